#pragma once

#include "voice/QXVoiceCommandItem.h"

class VEZSqliteOperation;

// The user's hot words: the custom commands of type "phrase", which the
// recognizer is asked to favour. The list is reloaded from the custom
// command table whenever it is empty on read. Main thread.
class QXHotWordViewModel {
  public:
    static QXHotWordViewModel &sharedInstance();
    // Over a store of its own (tests); the shared instance uses the
    // application's database.
    explicit QXHotWordViewModel(VEZSqliteOperation &store);

    QXVoiceCommandList &hotWordListArray();
    void setHotWordListArray(const QXVoiceCommandList &list) { m_list = list; }

    // The hot words joined by ",", in list order; hot words without text are
    // left out, so the text never holds ",," nor starts or ends with ",".
    QString getLocalHotWordListString();

  private:
    VEZSqliteOperation &m_store;
    QXVoiceCommandList m_list;
};
