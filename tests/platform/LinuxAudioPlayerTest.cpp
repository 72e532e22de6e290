#include "platform/linux/LinuxAudioPlayer.h"

#include "common/RequireInstalled.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A stand-in for the sound server's player: a script that notes each run
// in a file and then does what the test asks.
class ScriptedPlayer : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString sound = dir.path() + QStringLiteral("/chime.wav");
    QString runs = dir.path() + QStringLiteral("/runs");

    void SetUp() override
    {
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF not really a sound, but not empty");
    }
    // A player program whose every run appends its argument to `runs` and
    // then runs `then` (shell).
    QString player(const QByteArray &then)
    {
        const QString path = dir.path() + QStringLiteral("/player");
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(runs) + "'\n" + then + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }
    QStringList runLines() const
    {
        QFile file(runs);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

} // namespace

TEST_F(ScriptedPlayer, PlaysTheFileAgainEachTimeItEndsUntilStopped)
{
    LinuxAudioPlayer audio({QStringLiteral("no-such-player-here"), player("exit 0")});
    auto playback = audio.playLooping(sound);
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(playback->path(), sound);
    ASSERT_TRUE(QTest::qWaitFor([this] { return runLines().size() >= 3; }, 10000));
    EXPECT_TRUE(playback->isPlaying());
    for (const QString &line : runLines())
        EXPECT_EQ(line, sound) << "the file is handed to the player";

    playback->stop();
    EXPECT_FALSE(playback->isPlaying());
    const qsizetype afterStop = runLines().size();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runLines().size(), afterStop) << "not restarted after stop";
}

TEST_F(ScriptedPlayer, DestroyingAPlaybackEndsThePlayerAtOnce)
{
    const QString pidFile = dir.path() + QStringLiteral("/pid");
    LinuxAudioPlayer audio({player("echo $$ > '" + QFile::encodeName(pidFile) + "'; exec sleep 60")});
    auto playback = audio.playLooping(sound);
    ASSERT_NE(playback, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&pidFile] { return QFileInfo(pidFile).size() > 0; }, 10000));
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const QString process = QStringLiteral("/proc/") + QString::fromLatin1(pid.readAll().trimmed());
    ASSERT_TRUE(QFileInfo::exists(process));
    playback.reset();
    EXPECT_FALSE(QFileInfo::exists(process)) << "the player is ended and reaped";
    EXPECT_EQ(runLines().size(), 1);
}

TEST_F(ScriptedPlayer, APlayerThatFailsEndsThePlayback)
{
    LinuxAudioPlayer audio({player("exit 3")});
    auto playback = audio.playLooping(sound);
    ASSERT_NE(playback, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&playback] { return !playback->isPlaying(); }, 10000));
    EXPECT_EQ(runLines().size(), 1) << "a failing player is not started again";
}

TEST_F(ScriptedPlayer, NothingPlaysWithoutAPlayableFileOrAPlayer)
{
    LinuxAudioPlayer audio({player("exit 0")});
    EXPECT_EQ(audio.playLooping(dir.path() + QStringLiteral("/missing.wav")), nullptr);
    QFile empty(dir.path() + QStringLiteral("/empty.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(audio.playLooping(empty.fileName()), nullptr) << "an empty file would restart without end";
    EXPECT_EQ(audio.playLooping(dir.path()), nullptr) << "a folder";

    LinuxAudioPlayer none({QStringLiteral("no-such-player-here")});
    EXPECT_TRUE(none.program().isEmpty());
    EXPECT_EQ(none.playLooping(sound), nullptr);
    EXPECT_TRUE(runLines().isEmpty());
}

TEST(LinuxAudioPlayer, PrefersTheSoundServersPlayer)
{
    const LinuxAudioPlayer audio;
    const QString program = audio.program();
    QX_REQUIRE_INSTALLED(!program.isEmpty(), "no command-line player installed (paplay comes with pulseaudio)");
    const QString name = program.section(QLatin1Char('/'), -1);
    EXPECT_TRUE(name == QLatin1String("paplay") || name == QLatin1String("pw-play") || name == QLatin1String("aplay"))
        << qPrintable(program);
    if (!QStandardPaths::findExecutable(QStringLiteral("paplay")).isEmpty())
        EXPECT_EQ(name, QStringLiteral("paplay"));
}
