// What keeping a text's ink inside its widget costs: a label's size hint
// (asked by every layout pass), next to a plain QLabel's, for a Latin, a
// Chinese and a Thai text; and the first measure of a text not seen before,
// which lays it out and reads its glyphs' outlines. Runs on Qt's offscreen
// platform with the application's own font.
#include "ui/QXFont.h"
#include "ui/QXLabel.h"
#include "ui/QXTextInk.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <array>

namespace {

const std::array<QString, 3> kTexts = {QStringLiteral("Auxiliary setting"), QStringLiteral("辅助设置"),
                                       QStringLiteral("คำสั่งเสียง")};

template <class Label> void labelSizeHint(benchmark::State &state)
{
    Label label;
    label.setFont(QXFont::systemFontOfSize(14));
    label.setText(kTexts.at(size_t(state.range(0))));
    benchmark::DoNotOptimize(label.sizeHint());
    for (auto _ : state)
        benchmark::DoNotOptimize(label.sizeHint());
}

void BM_QXLabelSizeHint(benchmark::State &state)
{
    labelSizeHint<QXLabel>(state);
}
BENCHMARK(BM_QXLabelSizeHint)->DenseRange(0, 2);

// The same without the ink check: what Qt's own label asks of the font.
void BM_QLabelSizeHint(benchmark::State &state)
{
    labelSizeHint<QLabel>(state);
}
BENCHMARK(BM_QLabelSizeHint)->DenseRange(0, 2);

// A text measured for the first time (each round a new one).
void BM_InkFirstMeasure(benchmark::State &state)
{
    const QFont font = QXFont::systemFontOfSize(14);
    const QString text = kTexts.at(size_t(state.range(0)));
    qint64 round = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(QXTextInk::verticalExtent(font, text + QString::number(round++), 0, false));
}
BENCHMARK(BM_InkFirstMeasure)->DenseRange(0, 2);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
