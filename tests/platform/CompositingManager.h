#pragma once

#include "common/ChildHome.h"
#include "platform/linux/X11Compositing.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// A compositing manager (xcompmgr) on an X display for one test, with a
// home of its own; stopped when the object goes.
class CompositingManager {
  public:
    explicit CompositingManager(const QByteArray &display) : m_display(display)
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        if (binary.isEmpty() || !m_home.isValid())
            return;
        QProcessEnvironment environment = m_home.environment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
        m_process.setProcessEnvironment(environment);
        m_process.start(binary, {});
        m_process.waitForStarted(5000);
    }
    ~CompositingManager() { stop(); }
    CompositingManager(const CompositingManager &) = delete;
    CompositingManager &operator=(const CompositingManager &) = delete;

    // Whether it runs and owns the display's compositing selection, waiting
    // at most 10 s for it to take it.
    bool running() { return m_process.state() == QProcess::Running && waitForCompositing(m_display, true); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Waits at most 10 s until the display has a compositing manager, or
    // has none.
    static bool waitForCompositing(const QByteArray &display, bool wanted)
    {
        X11Compositing probe(display);
        const QDeadlineTimer deadline(10000);
        while (probe.isCompositing() != wanted) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

  private:
    QByteArray m_display;
    ChildHome m_home;
    QProcess m_process;
};

// The message when a compositing manager would not start.
#define QX_COMPOSITING_MANAGER_MISSING "xcompmgr did not start (scripts/install-deps installs it)"
