// The UI localisation lookup: every label on every rebuild goes
// through it, so a lookup must stay a table lookup in opened tables.
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void setUiLanguage(quint64 index)
{
    QXLanguageManager::sharedInstance().setUiLanguageIndex(index);
}

// A key every table holds, in English: the common case.
void BM_rozAppLocalizedString_Hit(benchmark::State &state)
{
    setUiLanguage(2);
    const QString key = QStringLiteral("自动检测");
    for (auto _ : state)
        benchmark::DoNotOptimize(rozAppLocalizedString(key));
}
BENCHMARK(BM_rozAppLocalizedString_Hit);

// The zh-Hans table, which maps keys to themselves.
void BM_rozAppLocalizedString_HitSimplifiedChinese(benchmark::State &state)
{
    setUiLanguage(0);
    const QString key = QStringLiteral("自动检测");
    for (auto _ : state)
        benchmark::DoNotOptimize(rozAppLocalizedString(key));
}
BENCHMARK(BM_rozAppLocalizedString_HitSimplifiedChinese);

// A key no table holds: every folder is asked, then the key comes back.
void BM_rozAppLocalizedString_Miss(benchmark::State &state)
{
    setUiLanguage(2);
    const QString key = QStringLiteral("这个键不在任何表里");
    for (auto _ : state)
        benchmark::DoNotOptimize(rozAppLocalizedString(key));
}
BENCHMARK(BM_rozAppLocalizedString_Miss);

// One lookup in each of the 17 languages (each table opened once before).
void BM_lookup_All17Languages(benchmark::State &state)
{
    const QString key = QStringLiteral("小时");
    for (int i = 0; i < ROZLocalization::kLanguageCount; ++i)
        ROZLocalization::lookup(key, i);
    for (auto _ : state)
        for (int i = 0; i < ROZLocalization::kLanguageCount; ++i)
            benchmark::DoNotOptimize(ROZLocalization::lookup(key, i));
    state.SetItemsProcessed(state.iterations() * ROZLocalization::kLanguageCount);
}
BENCHMARK(BM_lookup_All17Languages);

// What a page does after a language change: rebuild the 17 + 3 names.
void BM_shouldRefreshData(benchmark::State &state)
{
    setUiLanguage(3);
    QXLanguageManager &manager = QXLanguageManager::sharedInstance();
    for (auto _ : state) {
        manager.shouldRefreshData();
        benchmark::DoNotOptimize(manager.readUiLanguageNameList());
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_shouldRefreshData);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    UserDefaults defaults; // in memory: the benchmark leaves the user's settings alone
    UserDefaults::setStandard(&defaults);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UserDefaults::setStandard(nullptr);
    return 0;
}
