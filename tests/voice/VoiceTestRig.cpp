#include "VoiceTestRig.h"

#include <QFile>

QByteArray voiceTestData(const QString &name)
{
    QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/voice/data/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
