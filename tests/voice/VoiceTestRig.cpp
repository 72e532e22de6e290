/*
 * Loads input files from the source tree's voice data folder and reads today's application log;
 * each returns empty content when its file cannot be opened.
 */
#include "VoiceTestRig.h"

#include "foundation/QXToolManager.h"

#include <QFile>

QByteArray voiceTestData(const QString &name)
{
    QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/voice/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString appLogText()
{
    QFile file(QXToolManager::logFilePathForDate(QXToolManager::now().date()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
