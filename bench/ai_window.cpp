// What the AI window costs. Two measures:
//
// BM_IdleWithoutEngine launches the application (no device) and, once
// start-up has settled, reads its resident memory and checks that nothing of
// the web engine is there: its library is not mapped and no engine process
// runs. The engine is a plugin loaded on the window's first show, so the
// idle figure is that of a build without it.
//
// BM_ShowToLoadFinished shows the AI window in this process, over the real
// plugin, with the maker's chat address on a loopback server of its own, and
// times the show until the page has loaded (the first show pays for loading
// the plugin and starting the engine; later iterations reload the page).
//
// Both need a display: Xvfb named by QUELLIX_BENCH_DISPLAY, or Qt's
// offscreen platform.
#include "support/LaunchedApp.h"

#include "ai/QXAIWebPlugin.h"
#include "ai/QXAIWebWindowController.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/UserDefaults.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSettleMs = 8000;

bool engineMapped(qint64 pid)
{
    QFile maps(QString("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

int engineProcesses()
{
    int count = 0;
    QDirIterator procs("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (procs.hasNext()) {
        QFile comm(procs.next() + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QtWebEngineProc"))
            ++count;
    }
    return count;
}

void BM_IdleWithoutEngine(benchmark::State &state)
{
    const int before = engineProcesses();
    double rssMiB = 0, mapped = 0, processes = 0;
    for (auto _ : state) {
        bench::LaunchedApp app(QUELLIX_EXECUTABLE, "quellix", {});
        QString error;
        if (!app.startAndWaitUntilReady(&error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        QThread::msleep(kSettleMs);
        rssMiB = double(bench::residentKiB(app.pid())) / 1024.0;
        mapped = engineMapped(app.pid()) ? 1 : 0;
        processes = engineProcesses() - before;
        state.SetIterationTime(1);
    }
    state.counters["rss_MiB"] = rssMiB;
    state.counters["engine_mapped"] = mapped;
    state.counters["engine_processes"] = processes;
}
BENCHMARK(BM_IdleWithoutEngine)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Answers every request with one small page.
class LoopbackPage {
  public:
    LoopbackPage()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body = "<!DOCTYPE html><html><body><h1>AI</h1>"
                                            "<script>function handlInputValue(t){}</script></body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QString("http://127.0.0.1:%1/chat").arg(m_server.serverPort()); }

  private:
    QTcpServer m_server;
};

struct TimedClient {
    QXUserInfoData info;
    std::unique_ptr<QXAIWebWindowController> web;
    bool loaded = false;
};

void BM_ShowToLoadFinished(benchmark::State &state)
{
    QXAIWebPlugin::setPathForTesting(QUELLIX_AIWEB_PLUGIN);
    LoopbackPage page;
    TimedClient t;
    t.info.setProductCode("7");
    t.info.setChatGPTURL(page.url());
    QXAIWebWindowController::Collaborators c;
    c.info = &t.info;
    c.webViews = &QXAIWebPlugin::factory;
    c.uiLanguageCode = [] { return QStringLiteral("ZH_CN"); };
    c.log = [&t](const QString &line) {
        if (line.startsWith("didFinishNavigation:") || line.startsWith("didFailProvisionalNavigation:"))
            t.loaded = true;
    };
    c.storagePath = QDir::temp().filePath("quellix-bench-ai-profile");
    t.web = std::make_unique<QXAIWebWindowController>(std::move(c));
    bool first = true;
    for (auto _ : state) {
        t.loaded = false;
        QElapsedTimer clock;
        clock.start();
        if (first)
            t.web->initSubViews();
        else
            t.web->refresh();
        t.web->showWindow();
        while (!t.loaded && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!t.loaded || t.web->webView() == nullptr) {
            state.SkipWithError("the page did not load");
            break;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (first)
            state.counters["first_show_ms"] = double(clock.nsecsElapsed()) / 1e6;
        first = false;
    }
    t.web->orderOut();
}
BENCHMARK(BM_ShowToLoadFinished)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const QByteArray display = qgetenv("QUELLIX_BENCH_DISPLAY");
    if (display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QXAIWebPlugin::prepareEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    UserDefaults defaults; // in memory
    UserDefaults::setStandard(&defaults);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UserDefaults::setStandard(nullptr);
    return 0;
}
