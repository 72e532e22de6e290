#pragma once

#include <QString>

// Addresses of the maker's cloud and of the outside services the application
// talks to. Each has a built-in default on a placeholder host (there is no
// public server to point at) and can be replaced through one user-defaults
// key; a value read at each request, so a change takes effect at once.
//
// The two API bases are what comes before the endpoint path ("…/api", no
// trailing slash); every other key holds the whole address of its endpoint.
namespace QXCloudURLs {

inline constexpr char kApiBaseURLKey[] = "QX_ApiBaseURL_Key";
inline constexpr char kAuxApiBaseURLKey[] = "QX_AuxApiBaseURL_Key";
inline constexpr char kOcrURLKey[] = "QX_OcrURL_Key";
inline constexpr char kChatURLKey[] = "QX_ChatURL_Key";
inline constexpr char kChipTokenURLKey[] = "QX_ChipTokenURL_Key";
inline constexpr char kAppVersionURLKey[] = "QX_AppVersionURL_Key";
inline constexpr char kAsrServerURLKey[] = "QX_AsrServerURL_Key";
inline constexpr char kNetworkCheckURLKey[] = "QX_NetworkCheckURL_Key";
inline constexpr char kTranslatorURLKey[] = "QX_TranslatorURL_Key";
inline constexpr char kOAuthTokenURLKey[] = "QX_OAuthTokenURL_Key";
inline constexpr char kShortSpeechURLKey[] = "QX_ShortSpeechURL_Key";
inline constexpr char kDictationURLKey[] = "QX_DictationURL_Key";
inline constexpr char kSemanticURLKey[] = "QX_SemanticURL_Key";
inline constexpr char kWebOcrURLKey[] = "QX_WebOcrURL_Key";
inline constexpr char kOnlineSpeechURLKey[] = "QX_OnlineSpeechURL_Key";

QString apiBaseURL();      // the cloud API
QString auxApiBaseURL();   // the cloud's second host (app keys, language lists)
QString ocrURL();          // screenshot OCR upload; default <api base>/ocr
QString chatURL();         // AI chat; default <api base>/chat
QString chipTokenURL();    // speech-chip access tokens
QString appVersionURL();   // the text file naming the newest application version
QString asrServerURL();    // websocket speech recognizer
QString networkCheckURL(); // public JSON page used as a connectivity probe
QString translatorURL();   // text translator, up to and including its api-version query
QString oauthTokenURL();   // speech-service token endpoint
QString shortSpeechURL();  // short-speech recognition
QString dictationURL();    // web dictation
QString semanticURL();     // semantic analysis
QString webOcrURL();       // document OCR of the dictation vendor
QString onlineSpeechURL(); // online text-to-speech host, before its endpoint paths (no trailing slash)

} // namespace QXCloudURLs
