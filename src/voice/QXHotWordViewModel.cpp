/*
 * Keeps the hot-word list in memory, filling it from the custom-command table's hot-word rows
 * whenever it is empty, and joins their texts into one comma-separated string.
 */
#include "voice/QXHotWordViewModel.h"

#include "foundation/VEZSqliteOperation.h"
#include "voice/QXCommandViewModel.h"

QXHotWordViewModel &QXHotWordViewModel::sharedInstance()
{
    static QXHotWordViewModel model(VEZSqliteOperation::shareOperation());
    return model;
}

QXHotWordViewModel::QXHotWordViewModel(VEZSqliteOperation &store) : m_store(store) {}

QXVoiceCommandList &QXHotWordViewModel::hotWordListArray()
{
    if (m_list.isEmpty()) {
        // Reads the table only while the list is empty. A device with no hot words therefore
        // queries on each read.
        for (auto &row : m_store.selectAllDataBaseWithtableName<QXVoiceCommandItem>(
                 QLatin1String(QXCommandViewModel::kCustomizeTable)))
            if (row->isHotWord())
                m_list.append(QXVoiceCommandItemPtr(row.release()));
    }
    return m_list;
}

QString QXHotWordViewModel::getLocalHotWordListString()
{
    QStringList words;
    for (const QXVoiceCommandItemPtr &item : hotWordListArray())
        if (!item->customCmd().isEmpty())
            words.append(item->customCmd());
    // Texts "a", "" and "b" give "a,b"; no hot words give an empty string.
    return words.join(QLatin1Char(','));
}
