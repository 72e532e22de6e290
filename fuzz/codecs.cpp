// Fuzz target for the codecs that read text from servers and devices:
// JSON replies, hexadecimal frames, hexadecimal numbers, base64
// and percent-encoded text, and the punctuation trim of recognizer results.
// The first byte picks nothing: every decoder sees the whole input as UTF-8
// text, and the hex and base64 readers also see its Latin-1 reading.
#include "foundation/MMString.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const QString latin1 = QString::fromLatin1(bytes);

    const QVariant parsed = MMString::dictionaryWithJsonString(text);
    if (parsed.isValid())
        (void)MMString::convertToJsonData(parsed);

    for (const QString &t : {text, latin1}) {
        const QByteArray frame = MMString::convertHexStrToData(t);
        if (!t.isEmpty() && frame.size() != (t.size() + 1) / 2)
            __builtin_trap();
        (void)MMString::convertDataToHexStr(frame);
        (void)MMString::numberWithHexString(t);
        (void)MMString::qx_base64DecodeString(t);
    }
    (void)MMString::URLDecodedStringWithEncodedStr(text);
    const QString trimmed = MMString::deleteCharacters(text);
    if (trimmed.size() > text.size())
        __builtin_trap();
    (void)MMString::ConvertStrToTime(text.left(32), QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS"));
    return 0;
}
