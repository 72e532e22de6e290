#pragma once

// Spoken English for the offline engine's tests and benchmarks: the
// sentences of tests/voice/data/dictation.txt said by espeak-ng with a pause
// after each, resampled by sox to 16 kHz mono 16-bit PCM (no dither, so the
// same text always gives the same samples); the engine's model decoding a
// whole recording as one utterance, the yardstick for decoding it stretch by
// stretch; and the word error rate between two texts.

#include "../common/ChildHome.h" // also reached from bench/

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <pocketsphinx.h>

#include <algorithm>
#include <vector>

namespace SpokenDictation {

inline QStringList sentences()
{
    QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/voice/data/dictation.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Lower case, no punctuation, single spaces: how the engine writes its text.
inline QStringList wordsOf(const QString &text)
{
    QString plain = text.toLower();
    plain.remove(QRegularExpression(QStringLiteral("[^a-z' ]")));
    return plain.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Empty when a tool is missing; `why` then says which.
inline QByteArray speak(const QStringList &sentences, int pauseMs, QString *why = nullptr)
{
    for (const char *tool : {"espeak-ng", "sox"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            if (why)
                *why = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return {};
        }
    }
    QString ssml = QStringLiteral("<speak>");
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        ssml += sentences[i].toHtmlEscaped();
        if (i + 1 < sentences.size())
            ssml += QStringLiteral(" <break time=\"%1ms\"/> ").arg(pauseMs);
    }
    ssml += QStringLiteral("</speak>");
    // espeak-ng's sound library makes a runtime folder and a cookie even when
    // it only writes a file; they go with this home.
    const ChildHome home;
    QProcess espeak;
    QProcess sox;
    espeak.setProcessEnvironment(home.environment());
    sox.setProcessEnvironment(home.environment());
    espeak.setStandardOutputProcess(&sox);
    espeak.start(QStringLiteral("espeak-ng"), {"-m", "-v", "en-us", "--stdout", ssml});
    sox.start(QStringLiteral("sox"),
              {"-q", "-t", "wav", "-", "-t", "raw", "-r", "16000", "-e", "signed", "-b", "16", "-c", "1", "-D", "-"});
    // sox's output is read while waiting for sox; waiting for espeak-ng
    // first would leave sox blocked on a full pipe, and espeak-ng behind it.
    sox.waitForFinished(60000);
    espeak.waitForFinished(60000);
    const QByteArray pcm = sox.readAllStandardOutput();
    if (why && pcm.isEmpty())
        *why = QStringLiteral("espeak-ng and sox made no audio: %1").arg(QString::fromUtf8(sox.readAllStandardError()));
    return pcm;
}

// The whole recording as one utterance, fed in the blocks a session writes.
inline QString decodeInOnePass(const QString &modelDir, const QByteArray &pcm)
{
    const QByteArray hmm = (modelDir + QStringLiteral("/en-us/en-us")).toLocal8Bit();
    const QByteArray lm = (modelDir + QStringLiteral("/en-us/en-us.lm.bin")).toLocal8Bit();
    const QByteArray dict = (modelDir + QStringLiteral("/en-us/cmudict-en-us.dict")).toLocal8Bit();
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                   dict.constData(), "-logfn", "/dev/null", nullptr);
    if (!config)
        return {};
    ps_decoder_t *ps = ps_init(config);
    cmd_ln_free_r(config);
    if (!ps)
        return {};
    ps_start_utt(ps);
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 1280) {
        const QByteArray block = pcm.mid(at, 1280);
        ps_process_raw(ps, reinterpret_cast<const int16 *>(block.constData()), size_t(block.size() / 2), FALSE, FALSE);
    }
    ps_end_utt(ps);
    int32 score = 0;
    const char *hyp = ps_get_hyp(ps, &score);
    const QString text = hyp ? QString::fromUtf8(hyp).simplified() : QString();
    ps_free(ps);
    return text;
}

// Word-level edit distance over the reference's length.
inline double wordErrorRate(const QString &reference, const QString &hypothesis)
{
    const QStringList ref = wordsOf(reference);
    const QStringList hyp = wordsOf(hypothesis);
    if (ref.isEmpty())
        return hyp.isEmpty() ? 0.0 : 1.0;
    std::vector<int> row(size_t(hyp.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= ref.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= hyp.size(); ++j) {
            const int above = row[size_t(j)];
            const int substitution = diagonal + (ref[i - 1] == hyp[j - 1] ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, substitution});
            diagonal = above;
        }
    }
    return double(row.back()) / double(ref.size());
}

} // namespace SpokenDictation
