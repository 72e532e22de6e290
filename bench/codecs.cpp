// The codecs' hot paths, and the loose dictionary readers that every device
// report and server reply goes through.
#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "mmkit/MMDictionary.h"
#include "mmkit/UserDefaults.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// Repeats a mixed phrase until its UTF-8 form reaches bytes, then keeps the first bytes
// characters; the Chinese characters take 3 UTF-8 bytes each, so the UTF-8 size can exceed bytes,
// which is why the benchmarks count input.toUtf8().size().
QString text(qsizetype bytes)
{
    QString s;
    while (s.toUtf8().size() < bytes)
        s += QStringLiteral("语音鼠标 voice mouse 0123456789 ");
    return s.left(bytes);
}

void BM_qx_md5(benchmark::State &state)
{
    const QString input = text(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::qx_md5(input));
    // Bytes processed use the UTF-8 size, not the QString length.
    state.SetBytesProcessed(state.iterations() * input.toUtf8().size());
}
BENCHMARK(BM_qx_md5)->Arg(64)->Arg(4096);

// The chat request's body: a JSON text of a few hundred bytes.
void BM_AES128ECBEncryptWithKey(benchmark::State &state)
{
    const QString body = text(state.range(0));
    // 16 ASCII characters, the 16 bytes an AES-128 key needs.
    const QString key = QStringLiteral("1234567890abcdef");
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::AES128ECBEncryptWithKey(body, key));
    state.SetBytesProcessed(state.iterations() * body.toUtf8().size());
}
BENCHMARK(BM_AES128ECBEncryptWithKey)->Arg(256)->Arg(4096);

// HID reports are 64 bytes; the protocols log and compare them as hex text.
void BM_convertDataToHexStr_Report(benchmark::State &state)
{
    // i * 37 wraps modulo 256; as 37 is odd, the 64 values are all distinct, and many are not
    // printable.
    QByteArray report(64, '\0');
    for (int i = 0; i < report.size(); ++i)
        report[i] = char(i * 37);
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::convertDataToHexStr(report));
}
BENCHMARK(BM_convertDataToHexStr_Report);

void BM_convertHexStrToData_Frame(benchmark::State &state)
{
    // 4 + 124 = 128 hex digits, i.e. 64 bytes, the size of one report.
    const QString hex = QStringLiteral("0da5") + QString(124, QLatin1Char('7'));
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::convertHexStrToData(hex));
}
BENCHMARK(BM_convertHexStrToData_Frame);

void BM_numberWithHexString(benchmark::State &state)
{
    const QString hex = QStringLiteral("a5");
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::numberWithHexString(hex));
}
BENCHMARK(BM_numberWithHexString);

// A typical reply of the cloud API (about 1 KiB).
void BM_dictionaryWithJsonString_Reply(benchmark::State &state)
{
    QString json = QStringLiteral(R"({"code":200,"msg":"success","data":{"languages":[)");
    for (int i = 0; i < 8; ++i)
        json += QStringLiteral(R"({"code":"ZH_CN","name":"中文简体","nameTw":"中文簡體","nameEn":"Chinese"},)");
    // Removes the comma after the eighth entry so the array closes validly.
    json.chop(1);
    json += QStringLiteral(R"(],"functions":[{"name":"Voice","code":"true"},{"name":"DPI","code":"800,1600"}]}})");
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::dictionaryWithJsonString(json));
    state.SetBytesProcessed(state.iterations() * json.toUtf8().size());
}
BENCHMARK(BM_dictionaryWithJsonString_Reply);

void BM_deleteCharacters_Sentence(benchmark::State &state)
{
    const QString sentence = QStringLiteral("「打开微信，然后发送消息给张三」...");
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::deleteCharacters(sentence));
}
BENCHMARK(BM_deleteCharacters_Sentence);

void BM_secondToStr(benchmark::State &state)
{
    // 3661 seconds is 1 hour, 1 minute and 1 second.
    for (auto _ : state)
        benchmark::DoNotOptimize(MMString::secondToStr(3661));
}
BENCHMARK(BM_secondToStr);

void BM_intValueForKey_Text(benchmark::State &state)
{
    // battery is stored as the text "87", so the reader has to convert a string to an int rather
    // than read a number.
    const QVariantMap reply{{"code", "200"}, {"status", 1}, {"battery", "87"}, {"dpi", "1600"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(MMDictionary::intValueForKey(reply, QStringLiteral("battery"), 0));
}
BENCHMARK(BM_intValueForKey_Text);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    UserDefaults defaults;
    // Installed as the standard before the language manager is touched, and cleared after the run
    // so nothing keeps pointing at this stack object.
    UserDefaults::setStandard(&defaults);
    // Fixes the UI language to index 0 so every run uses the same language state.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    UserDefaults::setStandard(nullptr);
    return 0;
}
