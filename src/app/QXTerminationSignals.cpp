#include "app/QXTerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the installed instance's pipe; -1 when none. Read in the
// handler, so lock-free.
std::atomic<int> g_writeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void writeSignalNumber(int signalNumber)
{
    // Only async-signal-safe calls here: write(2), and errno put back.
    const int saved = errno;
    const int fd = g_writeFd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a wake-up; losing this byte loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

struct QXTerminationSignals::Previous {
    std::map<int, struct sigaction> actions;
};

QList<int> QXTerminationSignals::defaultSignals()
{
    return {SIGTERM, SIGINT};
}

QXTerminationSignals::QXTerminationSignals(std::function<void(int)> onSignal, const QList<int> &signalNumbers)
    : m_onSignal(std::move(onSignal)), m_signals(signalNumbers), m_previous(std::make_unique<Previous>())
{
    if (g_writeFd.load() >= 0)
        return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readFd = fds[0];
    m_writeFd = fds[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readPending(); });
    g_writeFd.store(m_writeFd);

    struct sigaction action = {};
    action.sa_handler = &writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : std::as_const(m_signals)) {
        struct sigaction previous = {};
        if (::sigaction(signalNumber, &action, &previous) == 0)
            m_previous->actions.emplace(signalNumber, previous);
    }
    m_installed = true;
}

QXTerminationSignals::~QXTerminationSignals()
{
    for (const auto &[signalNumber, previous] : m_previous->actions)
        ::sigaction(signalNumber, &previous, nullptr);
    if (m_installed)
        g_writeFd.store(-1);
    m_notifier.reset();
    if (m_readFd >= 0)
        ::close(m_readFd);
    if (m_writeFd >= 0)
        ::close(m_writeFd);
}

void QXTerminationSignals::readPending()
{
    unsigned char bytes[64];
    for (;;) {
        const ssize_t n = ::read(m_readFd, bytes, sizeof bytes);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return; // drained (EAGAIN) or closed
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (m_onSignal)
                m_onSignal(int(bytes[i]));
        }
    }
}
