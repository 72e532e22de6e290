#pragma once

#include "platform/HidBackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A recorded (or written) session with a USB receiver: which interfaces the
// receiver shows, which reports it sends, which reports the application is
// expected to write and what the receiver answers. tests/peers/README.md
// describes the text form; parse() reads it.
struct HidTranscriptLine {
    enum class Kind {
        Arrive,  // '+': an interface appears
        Remove,  // '-': an interface goes away
        Input,   // '<': the receiver sends an input report
        Output,  // '>': the application writes an output report
        Feature, // 'f': the receiver answers feature-report reads with these bytes from now on
        Wait,    // '=': time passes; ends the answer of the '>' line above
    };
    qint64 offsetMs = 0; // after the line before it
    Kind kind = Kind::Input;
    QString interfaceName;
    QByteArray bytes;
    HidInterfaceInfo info; // Arrive only; path left empty
    int lineNumber = 0;
};

class HidTranscript {
public:
    // Bounds on what one transcript may hold, so a damaged or hostile file
    // cannot make the reader take unbounded memory.
    static constexpr int kMaxLines = 100000;
    static constexpr int kMaxLineLength = 16384;
    static constexpr int kMaxReportBytes = 4096;
    static constexpr int kMaxInterfaces = 16;
    static constexpr qint64 kMaxOffsetMs = 24LL * 3600 * 1000;

    // Reads the text; on the first bad line returns false and names it in error().
    bool parse(const QByteArray &text);
    bool load(const QString &filePath);

    const QList<HidTranscriptLine> &lines() const { return m_lines; }
    QString error() const { return m_error; }
    // Names of the interfaces in the order the transcript declares them.
    QStringList interfaceNames() const { return m_names; }

private:
    bool fail(int lineNumber, const QString &why);

    QList<HidTranscriptLine> m_lines;
    QStringList m_names;
    QString m_error;
};
