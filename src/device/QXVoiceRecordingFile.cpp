#include "device/QXVoiceRecordingFile.h"

#include "foundation/QXToolManager.h"
#include "mmkit/AppPaths.h"

QString QXVoiceRecordingFile::defaultPath()
{
    return AppPaths::dataDirectory() + QStringLiteral("/%1.pcm").arg(QStringLiteral("Test"));
}

QXVoiceRecordingFile::QXVoiceRecordingFile(const QString &path) : m_path(path) {}

QXVoiceRecordingFile::~QXVoiceRecordingFile() = default;

QString QXVoiceRecordingFile::path() const
{
    return m_path.isEmpty() ? defaultPath() : m_path;
}

bool QXVoiceRecordingFile::open(bool isAppend)
{
    close();
    m_file = QXToolManager::createFileHandleWithPath(path(), isAppend);
    return m_file != nullptr;
}

void QXVoiceRecordingFile::close()
{
    m_file.reset();
}

void QXVoiceRecordingFile::writeData(const QByteArray &data)
{
    // A failed write loses this bit of the copy only; the audio itself
    // still reaches the recognizer.
    if (m_file && !data.isEmpty())
        m_file->write(data);
}
