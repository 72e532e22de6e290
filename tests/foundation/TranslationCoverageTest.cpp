// Every key the code hands to the localisation lookup must have a translation
// in all 17 UI languages (resources/translations/README.md).
//
// The scan reads every file under src/ and collects the string literal passed
// as the single argument of
//     rozAppLocalizedString(LIT)   rozLocalizedString(LIT)   ROZ_NOOP(LIT)
// where LIT is "…", u"…", u8"…" or QStringLiteral(<one of those>), and several
// adjacent literals are joined as the compiler joins them. Comments, character
// literals and raw strings are skipped; escapes \" \\ \' \n \t \r \? \uXXXX and
// \UXXXXXXXX are decoded (any other escape fails the test). An argument that is
// not a literal (a variable) is not checked: mark such keys with ROZ_NOOP where
// they are written. scripts/update-translations extracts with the same rules.
#include "foundation/ROZLocalizedString.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One lexical unit of the scanned text; line is the 1-based line where the token starts, which for
// a string is the line of its opening quote.
struct Token {
    enum Kind { Ident, String, Punct } kind;
    std::string text; // identifier, decoded literal (UTF-8) or punctuation
    int line;
};

// What one file yields: each key with the line of its call name, in source order and with
// duplicates kept (keysInCode collapses them), plus messages for unterminated strings and
// unsupported escapes.
struct ScanResult {
    std::vector<std::pair<QString, int>> keys; // key, line
    std::vector<QString> errors;
};

// ASCII only: a byte of a UTF-8 sequence is neither an identifier start nor an identifier
// character, so outside a literal it falls through to a punctuation token.
bool isIdentStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isIdentChar(char c)
{
    return isIdentStart(c) || (c >= '0' && c <= '9');
}

// Picks the length from the code point's range: one byte below 0x80, two below 0x800, three below
// 0x10000, otherwise four. Example: U+4F60 is below 0x10000, so it gives 0xE4, 0x80|0x3D = 0xBD
// and 0x80|0x20 = 0xA0.
void appendUtf8(std::string &out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Splits C++ source into identifiers, decoded string literals and single
// punctuation characters; comments, character literals, numbers and raw
// strings are dropped.
std::vector<Token> tokenize(const std::string &s, std::vector<QString> &errors, const QString &where)
{
    std::vector<Token> tokens;
    // Each path that consumes a newline must bump this counter (this branch, block comments, raw
    // strings), or later keys would report the wrong line.
    int line = 1;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n')
                    ++line;
                ++i;
            }
            i += 2;
        } else if (isIdentStart(c)) {
            size_t j = i;
            while (j < n && isIdentChar(s[j]))
                ++j;
            std::string word = s.substr(i, j - i);
            // A prefix counts only when a quote follows at once, so a variable named u or L stays
            // an identifier.
            const bool prefix = word == "u" || word == "u8" || word == "U" || word == "L";
            const bool rawPrefix = word == "R" || word == "uR" || word == "u8R" || word == "UR" || word == "LR";
            // The text between the quote and the parenthesis is the delimiter. For R"src( the
            // terminator is )src". Lines inside the skipped body are still counted, and a missing
            // terminator skips to the end of input.
            if (rawPrefix && j < n && s[j] == '"') {
                // Raw string: R"delim( ... )delim" - skipped.
                size_t open = s.find('(', j);
                const std::string delim = ")" + s.substr(j + 1, open - j - 1) + "\"";
                size_t close = s.find(delim, open);
                for (size_t k = i; k < close && k < n; ++k)
                    if (s[k] == '\n')
                        ++line;
                i = close == std::string::npos ? n : close + delim.size();
                continue;
            }
            // The loop comes back to the quote and reads the literal as a plain string, so u"…",
            // u8"…" and "…" give the same key.
            if (prefix && j < n && s[j] == '"') {
                i = j; // the literal follows; the prefix does not change the text
                continue;
            }
            tokens.push_back({Token::Ident, word, line});
            i = j;
        } else if (c >= '0' && c <= '9') {
            while (i < n && (isIdentChar(s[i]) || s[i] == '.' || s[i] == '\''))
                ++i;
        } else if (c == '\'') {
            ++i;
            while (i < n && s[i] != '\'' && s[i] != '\n') {
                if (s[i] == '\\')
                    ++i;
                ++i;
            }
            ++i;
        } else if (c == '"') {
            std::string text;
            const int startLine = line;
            ++i;
            while (i < n && s[i] != '"') {
                if (s[i] == '\n') {
                    errors.push_back(QStringLiteral("%1:%2: unterminated string").arg(where).arg(startLine));
                    break;
                }
                if (s[i] == '\\' && i + 1 < n) {
                    const char e = s[i + 1];
                    i += 2;
                    switch (e) {
                    case 'n':
                        text += '\n';
                        break;
                    case 't':
                        text += '\t';
                        break;
                    case 'r':
                        text += '\r';
                        break;
                    case '\\':
                        text += '\\';
                        break;
                    case '"':
                        text += '"';
                        break;
                    case '\'':
                        text += '\'';
                        break;
                    case '?':
                        text += '?';
                        break;
                    case 'u':
                    case 'U': {
                        const size_t len = e == 'u' ? 4 : 8;
                        text += "";
                        appendUtf8(text, uint32_t(std::stoul(s.substr(i, len), nullptr, 16)));
                        i += len;
                        break;
                    }
                    // Any other escape, such as \x41 or octal, is kept as a backslash plus its
                    // letter and also reported, so the test fails instead of comparing a key that
                    // was decoded wrongly.
                    default:
                        text += '\\';
                        text += e;
                        errors.push_back(QStringLiteral("%1:%2: unsupported escape \\%3 in a string")
                                             .arg(where)
                                             .arg(line)
                                             .arg(QLatin1Char(e)));
                    }
                    // The escape is already consumed, so this skips the plain copy below.
                    continue;
                }
                text += s[i++];
            }
            // Steps over the closing quote. Adjacent literals stay separate tokens and are joined
            // only in scanSource.
            ++i;
            tokens.push_back({Token::String, text, startLine});
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else {
            // Everything else, including each byte of non-ASCII text outside a literal, becomes a
            // one-character token.
            tokens.push_back({Token::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

// Accepts only NAME ( STRINGS ) or NAME ( QStringLiteral ( STRINGS ) ), where NAME is one of the
// three entry names. Any other shape is skipped without an error, e.g. rozAppLocalizedString("a" +
// key) stops at '+'.
ScanResult scanSource(const std::string &source, const QString &where)
{
    ScanResult result;
    std::vector<QString> tokenErrors;
    const std::vector<Token> t = tokenize(source, tokenErrors, where);
    const std::set<std::string> entry{"rozAppLocalizedString", "rozLocalizedString", "ROZ_NOOP"};
    // Bounds-checked, so lookahead past the last token is simply false.
    auto isPunct = [&](size_t k, char c) { return k < t.size() && t[k].kind == Token::Punct && t[k].text[0] == c; };
    // Reads one or more adjacent literals from k; returns the index after them.
    auto literals = [&](size_t k, std::string &text) {
        size_t j = k;
        while (j < t.size() && t[j].kind == Token::String)
            text += t[j++].text;
        return j;
    };
    // Stops one short of the end, because a match needs at least the name and its '('.
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k].kind != Token::Ident || !entry.count(t[k].text) || !isPunct(k + 1, '('))
            continue;
        std::string text;
        size_t j = k + 2;
        // The wrapper needs its own '(' literals ')' before the outer ')' is checked below.
        if (j < t.size() && t[j].kind == Token::Ident && t[j].text == "QStringLiteral" && isPunct(j + 1, '(')) {
            size_t end = literals(j + 2, text);
            // An empty QStringLiteral() or one that holds more than literals gives no key.
            if (end == j + 2 || !isPunct(end, ')'))
                continue;
            j = end + 1;
        } else {
            // A variable or expression argument gives no literal here, so it is skipped without a
            // message.
            size_t end = literals(j, text);
            if (end == j)
                continue;
            j = end;
        }
        // Rejects a literal followed by anything but ')', e.g. "a" + key or a second argument.
        if (!isPunct(j, ')'))
            continue;
        // The reported line is that of the call name, not of the literal.
        result.keys.push_back({QString::fromUtf8(text.data(), qsizetype(text.size())), t[k].line});
    }
    for (const QString &e : tokenErrors)
        result.errors.push_back(e);
    return result;
}

// The macro must expand to a string literal, since QStringLiteral wraps it.
QString sourceDir()
{
    return QStringLiteral(QUELLIX_SOURCE_DIR);
}

// Every key used in src/, with the first place it is used.
std::map<QString, QString> keysInCode(std::vector<QString> &errors)
{
    std::map<QString, QString> keys;
    // Walks every file below src/ recursively; the suffix filter below keeps only C++ sources and
    // headers.
    QDirIterator it(sourceDir() + QStringLiteral("/src"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString suffix = QFileInfo(path).suffix();
        if (suffix != QLatin1String("cpp") && suffix != QLatin1String("h") && suffix != QLatin1String("hpp"))
            continue;
        QFile file(path);
        // An unreadable file is skipped without adding an error.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Paths are made relative to the source root so failure messages read src/….
        const QString where = QDir(sourceDir()).relativeFilePath(path);
        const ScanResult r = scanSource(bytes.toStdString(), where);
        for (const auto &[key, line] : r.keys)
            keys.emplace(key, QStringLiteral("%1:%2").arg(where).arg(line));
        errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    }
    return keys;
}

// Quotes a key for failure messages and writes newlines as \n, so multi-line keys stay on one
// line.
QString show(const QString &s)
{
    QString out = s;
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Opens every table file of every folder under resources/translations.
void forEachTableFile(const std::function<void(const QString &folder, const QString &table, QFile &file)> &visit)
{
    const QDir root(sourceDir() + QStringLiteral("/resources/translations"));
    // Folders are visited in name order.
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QString &table : ROZLocalization::tableNames()) {
            QFile file(root.filePath(folder + QLatin1Char('/') + table + QStringLiteral(".ts")));
            // A table that does not exist in a folder is skipped here; EveryFolderHasAll17Tables
            // reports it instead.
            if (file.open(QIODevice::ReadOnly))
                visit(folder, table, file);
        }
    }
}

// Only vanished and obsolete entries are dropped; one with no type attribute or marked unfinished
// is kept.
bool isFinished(const QXmlStreamReader &translation)
{
    const QStringView type = translation.attributes().value(QLatin1String("type"));
    return type != QLatin1String("vanished") && type != QLatin1String("obsolete");
}

// The finished entries of every table: [table][key][folder] = translation.
// Vanished and obsolete entries are left out, as lrelease leaves them out.
using FolderTexts = std::map<QString, QString>;
// Each <translation> is filed under the latest <source> read before it, so this relies on the
// source coming first in each message.
std::map<QString, std::map<QString, FolderTexts>> tableEntries()
{
    std::map<QString, std::map<QString, FolderTexts>> entries;
    forEachTableFile([&entries](const QString &folder, const QString &table, QFile &file) {
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The type must be read before readElementText, which moves the reader to the end
                // element, where the attributes are gone.
                const bool finished = isFinished(xml);
                const QString text = xml.readElementText();
                if (finished)
                    entries[table][source][folder] = text;
            }
        }
    });
    return entries;
}

// The Han characters (CJK ideographs of every block) of a text.
QString hanCharacters(const QString &text)
{
    QString han;
    // Works on code points rather than UTF-16 units, so an extension B ideograph (a surrogate
    // pair) is tested as one character.
    for (const char32_t c : text.toUcs4())
        if (QChar::script(c) == QChar::Script_Han)
            han += QString::fromUcs4(&c, 1);
    return han;
}

} // namespace

// The fixture covers each accepted form and each thing that must not yield a key: comments, a
// variable, a literal plus a variable, a raw string, a character literal holding a quote, and a
// declaration whose argument is const.
TEST(TranslationScan, FindsTheAcceptedFormsAndSkipsCommentsAndVariables)
{
    const std::string source = R"src(
        // rozAppLocalizedString("in a line comment")
        /* rozAppLocalizedString("in a block comment") */
        auto a = rozAppLocalizedString("知道了");
        auto b = rozAppLocalizedString(u"小时");
        auto c = rozAppLocalizedString(QStringLiteral("秒"));
        auto d = rozAppLocalizedString(QStringLiteral(u8"分"));
        auto e = rozAppLocalizedString(key);
        auto f = rozAppLocalizedString("第一行\n第二行 \"引号\"");
        static const char *g[] = {ROZ_NOOP("百度"), ROZ_NOOP("谷" "歌")};
        auto h = rozAppLocalizedString("a" + key);
        auto i = rozLocalizedString("\u4F60\u597D");
        char q = '"'; auto j = rozAppLocalizedString("after a quote char");
        auto r = R"(rozAppLocalizedString("in a raw string"))";
        QString rozAppLocalizedString(const QString &key);
    )src";
    // The fixture is scanned as text, so its own raw string in this file does not matter.
    const ScanResult r = scanSource(source, QStringLiteral("fixture"));
    std::vector<QString> keys;
    for (const auto &k : r.keys)
        keys.push_back(k.first);
    EXPECT_EQ(keys, (std::vector<QString>{"知道了", "小时", "秒", "分", "第一行\n第二行 \"引号\"", "百度", "谷歌",
                                          "你好", "after a quote char"}));
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(r.keys[0].second, 4);
}

TEST(TranslationScan, ReportsAnUnsupportedEscape)
{
    // \x is outside the decoded set, so exactly one error is expected.
    const ScanResult r = scanSource("rozAppLocalizedString(\"a\\x41\");", QStringLiteral("fixture"));
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_TRUE(r.errors[0].contains(QLatin1String("unsupported escape")));
}

TEST(Translations, EveryFolderHasAll17Tables)
{
    const QDir root(sourceDir() + QStringLiteral("/resources/translations"));
    QStringList folders;
    // A folder without any table is not counted (git does not keep empty folders).
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!QDir(root.filePath(folder)).entryList({QStringLiteral("*.ts")}, QDir::Files).isEmpty())
            folders.append(folder);
    ASSERT_FALSE(folders.isEmpty());
    // The embedded folder list must match the folders on disk exactly and in the same name order.
    EXPECT_EQ(ROZLocalization::tableFolders(), folders) << "every source folder is embedded (re-run CMake?)";
    for (const QString &folder : folders) {
        for (const QString &table : ROZLocalization::tableNames()) {
            EXPECT_TRUE(QFile::exists(root.filePath(folder + QLatin1Char('/') + table + QStringLiteral(".ts"))))
                << qPrintable(folder) << "/" << qPrintable(table) << ".ts is missing";
            // Each table must also be compiled into the resource tree under
            // :/i18n/<folder>/<table>.qm.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/%1/%2.qm").arg(folder, table)))
                << qPrintable(folder) << "/" << qPrintable(table) << ".qm is not embedded";
        }
        // Checks the other direction: every .ts file present must carry one of the known table
        // names, with completeBaseName dropping ".ts".
        const QStringList extra = QDir(root.filePath(folder)).entryList({QStringLiteral("*.ts")}, QDir::Files);
        for (const QString &file : extra)
            EXPECT_TRUE(ROZLocalization::tableNames().contains(QFileInfo(file).completeBaseName()))
                << qPrintable(folder) << "/" << qPrintable(file) << " is not one of the 17 table names";
    }
}

namespace {

// Keys whose own wording is wrong: the key stays as the code and the other
// tables know it, and the simplified-Chinese table shows the right text.
QString zhHansTextOf(const QString &key)
{
    // The one key whose simplified-Chinese text differs from the key itself; every other key maps
    // to itself.
    static const std::map<QString, QString> mended{
        {QStringLiteral("找回秘密"), QStringLiteral("找回密码")}, // the reset sheet's button: "password", not "secret"
    };
    const auto it = mended.find(key);
    return it == mended.end() ? key : it->second;
}

} // namespace

// Each table may hold at most one <context>, its <name> must be empty, the file must parse, and in
// zh_Hans each kept translation must equal zhHansTextOf(source).
TEST(Translations, EveryTableHasOneEmptyContextAndZhHansMapsKeysToThemselves)
{
    forEachTableFile([](const QString &, const QString &table, QFile &file) {
        QXmlStreamReader xml(&file);
        QString source;
        int contexts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("context")) {
                ++contexts;
            } else if (xml.name() == QLatin1String("name")) {
                EXPECT_TRUE(xml.readElementText().isEmpty())
                    << qPrintable(file.fileName()) << ": context must be empty";
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation") && table == QLatin1String("zh_Hans")) {
                const bool finished = isFinished(xml);
                const QString translation = xml.readElementText();
                if (finished)
                    EXPECT_EQ(translation, zhHansTextOf(source)) << qPrintable(file.fileName());
            }
        }
        // A parse error would end the loop early and hide the missing checks, so it fails
        // explicitly.
        EXPECT_FALSE(xml.hasError()) << qPrintable(file.fileName()) << ": " << qPrintable(xml.errorString());
        EXPECT_LE(contexts, 1) << qPrintable(file.fileName());
    });
}

TEST(Translations, EveryKeyInTheCodeIsTranslatedInAll17Languages)
{
    std::vector<QString> errors;
    const std::map<QString, QString> keys = keysInCode(errors);
    // Scanner errors fail the test, so an unsupported escape cannot silently produce the wrong
    // key.
    for (const QString &e : errors)
        ADD_FAILURE() << qPrintable(e);
    // Guards against a scan of the wrong folder passing with nothing to check.
    ASSERT_FALSE(keys.empty());
    int missing = 0;
    // The language index also selects the table name used in the messages, so the table list and
    // kLanguageCount must agree.
    for (int language = 0; language < ROZLocalization::kLanguageCount; ++language) {
        const QString table = ROZLocalization::tableNames().at(language);
        for (const auto &[key, where] : keys) {
            bool found = false;
            const QString text = ROZLocalization::lookup(key, language, &found);
            // A key that is present with an empty text counts as missing as well.
            if (!found || text.isEmpty()) {
                ++missing;
                ADD_FAILURE() << qPrintable(table) << ".ts: no translation of " << qPrintable(show(key)) << " (used at "
                              << qPrintable(where) << ")";
            }
        }
    }
    EXPECT_EQ(missing, 0) << "add the keys to resources/translations/<folder>/<table>.ts "
                             "(scripts/update-translations adds them as unfinished entries)";
}

TEST(Translations, AKeyInSeveralFoldersHasTheSameTextInEachLanguage)
{
    // The lookup answers from the first folder that holds a key, so a second
    // wording elsewhere would never be seen: one text per key and language.
    const auto entries = tableEntries();
    // A table appears only if some folder has at least one kept entry for it, so this also catches
    // a table with no translations anywhere.
    ASSERT_EQ(entries.size(), size_t(ROZLocalization::kLanguageCount));
    for (const auto &[table, keys] : entries) {
        for (const auto &[key, folders] : keys) {
            for (const auto &[folder, text] : folders) {
                // The inner map is sorted by folder name, so each text is compared with the
                // alphabetically first folder's text.
                EXPECT_EQ(text, folders.begin()->second)
                    << qPrintable(table) << ".ts: " << qPrintable(show(key)) << " reads " << qPrintable(show(text))
                    << " in " << qPrintable(folder) << " but " << qPrintable(show(folders.begin()->second)) << " in "
                    << qPrintable(folders.begin()->first);
            }
        }
    }
}

TEST(Translations, OnlyTheChineseAndJapaneseTablesWriteHanCharacters)
{
    const QStringList hanWriting{QStringLiteral("zh_Hans"), QStringLiteral("zh_Hant"), QStringLiteral("ja")};
    const auto entries = tableEntries();
    ASSERT_EQ(entries.size(), size_t(ROZLocalization::kLanguageCount));
    for (const auto &[table, keys] : entries) {
        // Only these three tables may contain Han characters; every other table must have none in
        // any translation.
        if (hanWriting.contains(table))
            continue;
        for (const auto &[key, folders] : keys) {
            for (const auto &[folder, text] : folders)
                EXPECT_EQ(hanCharacters(text), QString())
                    << qPrintable(folder) << "/" << qPrintable(table) << ".ts: the translation of "
                    << qPrintable(show(key)) << " is " << qPrintable(show(text));
        }
    }
}

TEST(Translations, HanCharactersAreFoundInEveryIdeographBlock)
{
    // The check above relies on this: ideographs of the basic block, extension
    // A, the compatibility block and extension B are Han; kana, Hangul, Thai,
    // Arabic, Cyrillic, Latin and full-width punctuation are not.
    EXPECT_EQ(hanCharacters(QStringLiteral("a中b")), QStringLiteral("中"));
    // One ideograph each from the basic-block start region's neighbours: extension A, the
    // compatibility block and extension B, given as code points so the two extension B ones need
    // surrogate pairs.
    for (const char32_t ideograph : {U'\u3400', U'\uF900', U'\U00020000', U'\U0002A6D6'}) {
        const QString one = QString::fromUcs4(&ideograph, 1);
        EXPECT_EQ(hanCharacters(QStringLiteral("x") + one), one) << std::hex << quint32(ideograph);
    }
    // No character here is Han, so the result must be empty.
    EXPECT_EQ(hanCharacters(QStringLiteral("ひらカタ 한국어 ภาษาไทย العربية Русский Français（）、。")), QString());
}
