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

    static const QStringList &uiLanguageCodes();       // the 17 UI codes by index
    static const QStringList &uiLanguageNameKeys();    // "name", "nameTw", ...
    static QVariantList builtInLanguageRows();          // the six built-in rows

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

    static QString convertTranslateCodeWithFromLanguageCode(const QString &code);

private:
    void setIndex(quint64 &field, const QString &key, quint64 value);
    QVariantList listFor(QVariantList &held, const QString &key);
    static QString codeAt(const QVariantList &rows, quint64 index);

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
};
