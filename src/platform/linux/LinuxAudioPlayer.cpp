#include "platform/linux/LinuxAudioPlayer.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

class ProcessPlayback : public AudioPlayback {
  public:
    ProcessPlayback(QString program, QString path) : m_program(std::move(program)), m_path(std::move(path))
    {
        QObject::connect(&m_process, &QProcess::finished, [this](int exitCode, QProcess::ExitStatus status) {
            if (m_stopped)
                return;
            if (status == QProcess::NormalExit && exitCode == 0) {
                start(); // the end of the file: once more from the top
                return;
            }
            qWarning("audio player: %s ended with status %d playing %s", qPrintable(m_program), exitCode,
                     qPrintable(m_path));
            m_stopped = true;
        });
        QObject::connect(&m_process, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                qWarning("audio player: %s could not be started", qPrintable(m_program));
                m_stopped = true;
            }
        });
        start();
    }
    ~ProcessPlayback() override { stop(); }

    QString path() const override { return m_path; }
    bool isPlaying() const override { return !m_stopped; }
    void stop() override
    {
        m_stopped = true;
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(1000);
    }

  private:
    void start()
    {
        m_process.setProgram(m_program);
        m_process.setArguments({m_path});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start();
    }

    QString m_program;
    QString m_path;
    QProcess m_process;
    bool m_stopped = false;
};

} // namespace

LinuxAudioPlayer::LinuxAudioPlayer(QStringList programs) : m_programs(std::move(programs)) {}

QString LinuxAudioPlayer::program() const
{
    for (const QString &name : m_programs) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

std::unique_ptr<AudioPlayback> LinuxAudioPlayer::playLooping(const QString &path)
{
    const QFileInfo file(path);
    // An empty file would finish at once and be restarted without end.
    if (!file.isFile() || !file.isReadable() || file.size() == 0)
        return nullptr;
    const QString player = program();
    if (player.isEmpty())
        return nullptr;
    auto playback = std::make_unique<ProcessPlayback>(player, file.absoluteFilePath());
    if (!playback->isPlaying())
        return nullptr;
    return playback;
}
