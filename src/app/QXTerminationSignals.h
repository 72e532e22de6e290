#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Turns the signals that ask a process to end (SIGTERM at logout, SIGINT from
// Ctrl+C) into a call on the main loop, so that they run the application's
// own quit path. The handler only writes the signal's number to a pipe; a
// socket notifier on the main thread reads it and calls back there.
//
// One instance at a time: the handlers write to the pipe of the instance
// that installed them, and the previous handlers come back when it goes.
class QXTerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit QXTerminationSignals(std::function<void(int signalNumber)> onSignal,
                                  const QList<int> &signalNumbers = defaultSignals());
    ~QXTerminationSignals() override;
    QXTerminationSignals(const QXTerminationSignals &) = delete;
    QXTerminationSignals &operator=(const QXTerminationSignals &) = delete;

    // False when the pipe could not be made or another instance holds the
    // handlers; the signals then keep their previous action.
    bool isInstalled() const { return m_installed; }

    static QList<int> defaultSignals();

  private:
    void readPending();

    std::function<void(int)> m_onSignal;
    QList<int> m_signals;
    int m_readFd = -1;
    int m_writeFd = -1;
    bool m_installed = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct Previous;
    std::unique_ptr<Previous> m_previous;
};
