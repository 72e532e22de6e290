/*
 * Resolves each service address at call time: a user-defaults override, once trimmed, wins when it
 * is non-empty, otherwise the built-in default is used. The two API bases and the speech host also
 * lose trailing slashes. The OCR and chat defaults are built on apiBaseURL(), so overriding the
 * API base moves them too unless their own keys are set.
 */
#include "cloud/QXCloudURLs.h"

#include "mmkit/UserDefaults.h"

namespace QXCloudURLs {

namespace {

QString configured(const char *key, const QString &fallback)
{
    // A value made only of spaces trims to empty and falls back to the default.
    const QString value = UserDefaults::standard().stringForKey(QString::fromLatin1(key)).trimmed();
    return value.isEmpty() ? fallback : value;
}

// Bases are joined with "/path", so a trailing slash would double up.
QString base(const char *key, const QString &fallback)
{
    QString value = configured(key, fallback);
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    return value;
}

} // namespace

QString apiBaseURL()
{
    return base(kApiBaseURLKey, QStringLiteral("https://api.quellix.invalid/api"));
}

QString auxApiBaseURL()
{
    return base(kAuxApiBaseURLKey, QStringLiteral("https://aux.quellix.invalid/api"));
}

QString ocrURL()
{
    // An override here is the whole address and keeps any trailing slash; only the default is
    // joined to the base.
    return configured(kOcrURLKey, apiBaseURL() + QStringLiteral("/ocr"));
}

QString chatURL()
{
    return configured(kChatURLKey, apiBaseURL() + QStringLiteral("/chat"));
}

QString chipTokenURL()
{
    return configured(kChipTokenURLKey, QStringLiteral("https://chip-auth.quellix.invalid/v1/auth/tokens"));
}

QString appVersionURL()
{
    return configured(kAppVersionURLKey, QStringLiteral("https://www.quellix.invalid/Quellix_BLE/update_mac.txt"));
}

QString asrServerURL()
{
    return configured(kAsrServerURLKey, QStringLiteral("wss://asr.quellix.invalid/v1/asr"));
}

QString networkCheckURL()
{
    return configured(kNetworkCheckURLKey, QStringLiteral("https://weather.quellix.invalid/data/sk/101010100.html"));
}

QString translatorURL()
{
    return configured(kTranslatorURLKey,
                      QStringLiteral("https://translator.quellix.invalid/translate?api-version=3.0"));
}

QString oauthTokenURL()
{
    // An override is used exactly as stored; nothing adds or strips the trailing '?' that the
    // default carries.
    return configured(kOAuthTokenURLKey, QStringLiteral("https://speech-auth.quellix.invalid/oauth/2.0/token?"));
}

QString shortSpeechURL()
{
    return configured(kShortSpeechURLKey, QStringLiteral("https://speech.quellix.invalid/server_api"));
}

QString dictationURL()
{
    return configured(kDictationURLKey, QStringLiteral("https://dictation.quellix.invalid/v1/service/v1/iat"));
}

QString semanticURL()
{
    return configured(kSemanticURLKey, QStringLiteral("https://semantic.quellix.invalid/v1/semantic"));
}

QString webOcrURL()
{
    return configured(kWebOcrURLKey,
                      QStringLiteral("https://webocr.quellix.invalid/v1/service/v1/ocr/recognize_document"));
}

QString onlineSpeechURL()
{
    return base(kOnlineSpeechURLKey, QStringLiteral("https://tts.quellix.invalid"));
}

} // namespace QXCloudURLs
