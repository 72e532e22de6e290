#pragma once

#include "cloud/QXNetError.h"
#include "voice/QXVoiceCommandItem.h"

class QObject;
class QXHotWordViewModel;
class QXHttpRequestManager;
class VEZSqliteOperation;

// The common voice commands of the cloud and the device's custom commands
// and hot words: fetched from the cloud, kept in memory, and kept in two
// tables so that they survive a restart. Main thread; every callback runs on
// the main thread.
class QXCommandViewModel {
  public:
    static constexpr const char *kCommonTable = "DBCommonCmdList";
    static constexpr const char *kCustomizeTable = "DBCustomizeCmdList";

    struct Collaborators {
        VEZSqliteOperation *store = nullptr;
        QXHttpRequestManager *requests = nullptr;
        QXHotWordViewModel *hotWords = nullptr;
    };

    static QXCommandViewModel &sharedInstance();
    explicit QXCommandViewModel(const Collaborators &c);

    // Creates the table, with the record's properties as columns, when it
    // does not exist.
    bool createSQLTableWithtableName(const QString &tableName, const QObject &fieldNameModel);

    // The lists in memory; an empty list is reloaded from its table on read
    // (the custom list without the hot words).
    QXVoiceCommandList &commonCmdListArray();
    QXVoiceCommandList &customizeCmdListArray();
    void setCommonCmdListArray(const QXVoiceCommandList &list) { m_common = list; }
    void setCustomizeCmdListArray(const QXVoiceCommandList &list) { m_customize = list; }

    // Fetches the common list; failures change nothing.
    void requestNetCommonCmdList();
    // Fetches the device's custom list. Success: (true, the custom commands
    // as a list of JSON objects); failure: (false, the request's error).
    void requestNetCustomizeCmdList(const QXNetCallback &callback);
    // Creates a custom command or hot word on the cloud; success hands back
    // the reply's data (the whole custom list) once the table holds it.
    void requestCreateCustomizeCmd(const QXVoiceCommandItemPtr &item, const QXNetCallback &callback);
    // Deletes one by its phrase.
    void requestDeleteCustomizeCmd(const QXVoiceCommandItemPtr &item, const QXNetCallback &callback);

  private:
    QXVoiceCommandList loadTable(const char *table, bool hotWords, bool commands);
    // Takes a whole custom list from the cloud: memory gets it at once, the
    // table is rewritten when its rows differ.
    void adoptCustomList(const QXVoiceCommandList &list, bool alwaysWrite);
    void replaceTableIfChanged(const char *table, const QXVoiceCommandList &list, bool alwaysWrite);

    Collaborators m_c;
    QXVoiceCommandList m_common;
    QXVoiceCommandList m_customize;
};
