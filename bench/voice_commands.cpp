// Matching the final text of a voice search against the command lists: the
// whole of both lists is searched when nothing matches, before the web
// search opens.
#include "cloud/QXHttpRequestManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/VEZSqliteOperation.h"
#include "mmkit/UserDefaults.h"
#include "platform/Service.h"
#include "platform/Workspace.h"
#include "voice/QXCmdService.h"
#include "voice/QXCommandViewModel.h"
#include "voice/QXHotWordViewModel.h"
#include "voice/QXVoiceCommandMatcher.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Counts what would open in the browser.
struct CountingWorkspace : Workspace {
    // Each call to openUrl adds one, and the benchmark checks this count against the number of
    // iterations once the loop ends.
    qint64 opened = 0;
    // No application is found or launched, so nothing leaves the process.
    QString applicationPathForId(const QString &) const override { return {}; }
    bool launchApplication(const QString &) override { return false; }
    bool openUrl(const QUrl &) override
    {
        ++opened;
        return true;
    }
};

// Builds `count` website commands whose phrase has its %1 replaced by the index, so every text and
// target differs: with i = 3 the target is "site3.example". Custom items fill the custom fields;
// common ones fill the word and execute fields.
QXVoiceCommandList commands(const char *phrase, bool isCustom, int count)
{
    QXVoiceCommandList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<QXVoiceCommandItem>();
        item->setCmdType(QStringLiteral("website"));
        const QString text = QString::fromUtf8(phrase).arg(i);
        const QString target = QStringLiteral("site%1.example").arg(i);
        if (isCustom) {
            item->setCustomCmd(text);
            item->setCustomName(target);
        } else {
            item->setCmdWord(text);
            item->setCmdExecute(target);
        }
        list.append(item);
    }
    return list;
}

void BM_requestMatchingCmd_NoHit(benchmark::State &state)
{
    const int count = int(state.range(0));
    // Installed before the view models are built and reset to null after the loop, while
    // `defaults` is still alive.
    UserDefaults defaults; // in memory: the run leaves the user's settings alone
    UserDefaults::setStandard(&defaults);
    QTemporaryDir dir;
    VEZSqliteOperation store(dir.path() + QStringLiteral("/commands.sqlite"));
    QXHttpRequestManager requests;
    QXHotWordViewModel hotWords(store);
    QXCommandViewModel model({&store, &requests, &hotWords});
    model.setCustomizeCmdListArray(commands("打开我的第%1个网站", true, count));
    model.setCommonCmdListArray(commands("常用网站%1号", false, count));
    CountingWorkspace workspace;
    // Uninstalled before `workspace` goes out of scope, so the service never points at a destroyed
    // object.
    Service<Workspace>::install(&workspace);
    QXVoiceCommandMatcher matcher({&model, &QXCmdService::sharedInstance(), &QXLanguageManager::sharedInstance(), {}});
    // Shares no text with either list, so each request searches both lists before opening the web
    // search.
    const QString spoken = QStringLiteral("今天北京的天气怎么样");
    for (auto _ : state)
        matcher.requestMatchingCmd(spoken);
    // A match would skip the web search, so anything other than one opened address per search
    // marks the run as failed.
    if (workspace.opened != qint64(state.iterations()))
        state.SkipWithError("every search must open one address");
    Service<Workspace>::install(nullptr);
    UserDefaults::setStandard(nullptr);
    // Two lists of `count` commands are searched per request: 20000 commands each time with the
    // argument 10000.
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_requestMatchingCmd_NoHit)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
