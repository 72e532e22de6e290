#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// Every language choice of the user and the lists those choices index: UI
// language, recognition language, translation target, selected-text and
// screenshot source and target, and the web search engine.
class QXLanguageManager {
  public:
    static QXLanguageManager &sharedInstance();
    // A fresh instance read from the standard store (tests; the shared one is
    // made the same way on first use).
    QXLanguageManager();

    static const QStringList &uiLanguageCodes();    // the 17 UI codes by index
    static const QStringList &uiLanguageNameKeys(); // "name", "nameTw", ...
    static QVariantList builtInLanguageRows();      // the six built-in rows

    void setAsrLanguageType(qint64 type);
    qint64 asrLanguageType() const { return m_asrLanguageType; }

    quint64 uiLanguageIndex() const { return m_uiLanguageIndex; }
    void setUiLanguageIndex(quint64 index);
    quint64 audioLanguageIndex();
    void setAudioLanguageIndex(quint64 index);
    quint64 toLanguageIndex() const { return m_toLanguageIndex; }
    void setToLanguageIndex(quint64 index);
    quint64 fromWordInputTag() const { return m_fromWordInputTag; }
    void setFromWordInputTag(quint64 tag);
    quint64 wordInputTag() const { return m_wordInputTag; }
    void setWordInputTag(quint64 tag);
    quint64 screenshotsFromTag() const { return m_screenshotsFromTag; }
    void setScreenshotsFromTag(quint64 tag);
    quint64 screenshotsTag() const { return m_screenshotsTag; }
    void setScreenshotsTag(quint64 tag);
    quint64 searchEngineTag() const { return m_searchEngineTag; }
    void setSearchEngineTag(quint64 tag);
    quint64 copyCmdIndex() const { return m_copyCmdIndex; }
    void setCopyCmdIndex(quint64 index);

    QVariantList audioLanguageArr();
    void setAudioLanguageArr(const QVariantList &rows);
    QVariantList toLanguageArr();
    void setToLanguageArr(const QVariantList &rows);
    QVariantList screenshotsTranslateFromLanguageArray() const { return m_screenshotsFrom; }
    void setScreenshotsTranslateFromLanguageArray(const QVariantList &rows) { m_screenshotsFrom = rows; }

    QString readAudioLanguageCode();
    QString readToLanguageCode();
    QString readFromHyperTranslateLanguageCode();
    QString readToHyperTranslateLanguageCode();
    QString readToScreenshotsTranslateFromLanguageCode();
    QString readToScreenshotsTranslateLanguageCode();
    QString readUILanguageCode();

    // Display names in the current UI language, for the settings pages.
    // The UI-language and search-engine lists are built on first use and kept
    // until shouldRefreshData(); the others are built on every call from the
    // rows, one entry per row (an empty entry for a row without a name).
    QStringList readUiLanguageNameList();
    QStringList readSearchEngineNameList();
    QStringList readAudioLanguageNameList();
    QStringList readToLanguageNameList();
    QStringList readWordInputNameList();
    QStringList readScreenshotsNameList();
    QStringList readFromWordInputNameList(); // localized "自动检测", then readToLanguageNameList()
    QStringList readToLanguageFromNameList();
    QStringList readScreenshotsFromNameList();
    // Rebuilds the UI-language and search-engine name lists; pages call it
    // after the UI language changed.
    void shouldRefreshData();

    // The Chinese source texts of the 17 UI-language names and the three
    // search engines (looked up through rozAppLocalizedString when listed).
    static const QStringList &uiLanguageNameSources();
    static const QStringList &searchEngineNameSources();
    // Name of one row in the current UI language: the row's name key of index
    // min(16, uiLanguageIndex), else "name", else "".
    QString rowName(const QVariantMap &row) const;

    static QString convertTranslateCodeWithFromLanguageCode(const QString &code);
    // The 64 translator codes; only the two operations below read them, and
    // nothing in the system calls those.
    static const QStringList &microsoftLanguageArray();
    // Position of the converted code in microsoftLanguageArray(); the held
    // toLanguageIndex when the code converts to nothing or is not listed.
    quint64 convertTranslateIndexWithFromLanguageCode(const QString &code) const;
    static bool isSameLanguageFromLanguageCode(const QString &fromCode, const QString &toCode);
    // The Chinese source texts of the names of the 64 translator languages,
    // in the order of microsoftLanguageArray().
    static const QStringList &translatorLanguageNameSources();
    // Those 64 names in the current UI language, looked up on every call.
    static QStringList getMy_ToLanguageArray();

  private:
    // Compares the new value with the one in the store, not only with the
    // held one, so an index that was reset in memory (audioLanguageIndex, or
    // an index not yet loaded) is still written when set to its held value.
    void setIndex(quint64 &field, const QString &key, quint64 value);
    QVariantList listFor(QVariantList &held, const QString &key);
    static QString codeAt(const QVariantList &rows, quint64 index);
    QStringList namesOf(const QVariantList &rows) const;

    quint64 m_uiLanguageIndex = 0;
    quint64 m_audioLanguageIndex = 0;
    quint64 m_toLanguageIndex = 0;
    quint64 m_fromWordInputTag = 0;
    quint64 m_wordInputTag = 0;
    quint64 m_screenshotsFromTag = 0;
    quint64 m_screenshotsTag = 1;
    quint64 m_searchEngineTag = 0;
    quint64 m_copyCmdIndex = 0;
    qint64 m_asrLanguageType = 0;
    QVariantList m_audioLanguageArr;
    QVariantList m_toLanguageArr;
    QVariantList m_screenshotsFrom;
    QStringList m_uiLanguageNames;
    QStringList m_searchEngineNames;
};
