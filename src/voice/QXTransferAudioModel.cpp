/*
 * Stamps each new job's idStr with MMString::getTimeStr(), the key that finish's row update
 * matches on.
 */
#include "voice/QXTransferAudioModel.h"

#include "foundation/MMString.h"

QXTransferAudioModel::QXTransferAudioModel(QObject *parent)
    : QObject(parent), m_idStr(MMString::getTimeStr())
{
}
