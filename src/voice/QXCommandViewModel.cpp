/*
 * Holds the common and custom voice command lists in memory, backed by two database tables and
 * refreshed from cloud requests. Reads reload an empty list from its table. Cloud replies replace
 * memory at once, and the table is rewritten only when its rows differ or a write is forced.
 * Custom hot words are split off into the hot-word model, but they share the custom table with the
 * commands. Create and delete requests update memory and the table only after a successful reply,
 * then call the caller's callback.
 */
#include "voice/QXCommandViewModel.h"

#include "cloud/QXHttpRequestManager.h"
#include "cloud/QXSceneCatalogue.h"
#include "foundation/QXToolManager.h"
#include "foundation/VEZSqliteOperation.h"
#include "voice/QXHotWordViewModel.h"

#include <QJsonObject>
#include <QVariantList>

namespace {

// The pointers are borrowed from the list's items for the store call; the list keeps ownership.
QList<QObject *> records(const QXVoiceCommandList &list)
{
    QList<QObject *> out;
    out.reserve(list.size());
    for (const QXVoiceCommandItemPtr &item : list)
        out.append(item.get());
    return out;
}

// Turns each item into its JSON form as a variant map, the shape handed to callbacks.
QVariantList variantList(const QXVoiceCommandList &list)
{
    QVariantList out;
    for (const QXVoiceCommandItemPtr &item : list)
        out.append(item->toJson().toVariantMap());
    return out;
}

} // namespace

QXCommandViewModel &QXCommandViewModel::sharedInstance()
{
    // Wired once to the application's shared store, request manager and hot-word model.
    static QXCommandViewModel model({&VEZSqliteOperation::shareOperation(), &QXHttpRequestManager::sharedInstance(),
                                     &QXHotWordViewModel::sharedInstance()});
    return model;
}

QXCommandViewModel::QXCommandViewModel(const Collaborators &c) : m_c(c) {}

bool QXCommandViewModel::createSQLTableWithtableName(const QString &tableName, const QObject &fieldNameModel)
{
    return m_c.store->createTableWithtableName(tableName, fieldNameModel);
}

QXVoiceCommandList QXCommandViewModel::loadTable(const char *table, bool hotWords, bool commands)
{
    QXVoiceCommandList list;
    // Ownership of each row moves into a list item. The flags pick the kinds kept: (true, true)
    // keeps all rows, and (false, true) keeps only rows that are not hot words.
    for (auto &row : m_c.store->selectAllDataBaseWithtableName<QXVoiceCommandItem>(QLatin1String(table)))
        if (row->isHotWord() ? hotWords : commands)
            list.append(QXVoiceCommandItemPtr(row.release()));
    return list;
}

QXVoiceCommandList &QXCommandViewModel::commonCmdListArray()
{
    // An empty list reloads on every read, so an empty table costs a query each time.
    if (m_common.isEmpty())
        m_common = loadTable(kCommonTable, true, true);
    return m_common;
}

QXVoiceCommandList &QXCommandViewModel::customizeCmdListArray()
{
    if (m_customize.isEmpty())
        m_customize = loadTable(kCustomizeTable, false, true);
    return m_customize;
}

void QXCommandViewModel::replaceTableIfChanged(const char *table, const QXVoiceCommandList &list, bool alwaysWrite)
{
    // A list of the same length can still differ in every row: compare the
    // contents, and rewrite the table as a whole so a failure leaves the old
    // rows rather than half of each.
    if (!alwaysWrite && sameCommandContent(loadTable(table, true, true), list))
        return;
    const QString name = QLatin1String(table);
    // A failed write is only logged, and memory already holds the new list.
    m_c.store->replaceAllDataBaseWithtableName(name, records(list), [name](bool ok, const QString &error) {
        if (!ok)
            QXToolManager::writeLog(QStringLiteral("voice commands: could not store %1: %2").arg(name, error));
    });
}

void QXCommandViewModel::adoptCustomList(const QXVoiceCommandList &list, bool alwaysWrite)
{
    QXVoiceCommandList commands;
    QXVoiceCommandList hotWords;
    for (const QXVoiceCommandItemPtr &item : list)
        (item->isHotWord() ? hotWords : commands).append(item);
    m_customize = commands;
    m_c.hotWords->setHotWordListArray(hotWords);
    replaceTableIfChanged(kCustomizeTable, list, alwaysWrite);
}

void QXCommandViewModel::requestNetCommonCmdList()
{
    m_c.requests->httpRequestWithScene(std::make_shared<QXCommonCmdListScene>(),
                                       [this](bool ok, const QVariant &result) {
                                           if (!ok)
                                               return;
                                           // An empty reply empties memory, and it also empties
                                           // the table when the table held rows, because the
                                           // comparison then differs.
                                           m_common = QXVoiceCommandListItem::fromReply(result).data;
                                           replaceTableIfChanged(kCommonTable, m_common, false);
                                       });
}

void QXCommandViewModel::requestNetCustomizeCmdList(const QXNetCallback &callback)
{
    m_c.requests->httpRequestWithScene(std::make_shared<QXCustomInstructionScene>(),
                                       [this, callback](bool ok, const QVariant &result) {
                                           if (!ok) {
                                               if (callback)
                                                   callback(false, result);
                                               return;
                                           }
                                           const QXVoiceCommandListItem reply =
                                               QXVoiceCommandListItem::fromReply(result);
                                           // The reply's data is preferred, and cmds is used when
                                           // data is empty.
                                           adoptCustomList(reply.data.isEmpty() ? reply.cmds : reply.data, false);
                                           if (callback)
                                               callback(true, variantList(customizeCmdListArray()));
                                       });
}

void QXCommandViewModel::requestCreateCustomizeCmd(const QXVoiceCommandItemPtr &item, const QXNetCallback &callback)
{
    // A null item returns without calling the callback.
    if (!item)
        return;
    QXStringMap parameters = QXNetBaseScene::commonParameters();
    // Null strings are sent as empty strings, so each parameter is always present.
    parameters.insert(QStringLiteral("customName"), item->customName().isNull() ? QStringLiteral("") : item->customName());
    parameters.insert(QStringLiteral("customCmd"), item->customCmd().isNull() ? QStringLiteral("") : item->customCmd());
    parameters.insert(QStringLiteral("cmdType"), item->cmdType().isNull() ? QStringLiteral("") : item->cmdType());
    auto scene = std::make_shared<QXAddCommandScene>();
    scene->setMyParameters(parameters);
    m_c.requests->httpRequestWithScene(scene, [this, callback](bool ok, const QVariant &result) {
        // The reply is the user's whole custom list; anything else is no
        // answer to go by, and must not empty the lists and the table.
        if (ok && result.typeId() != QMetaType::QVariantList) {
            QXToolManager::writeLog(QStringLiteral("voice commands: the create reply holds no list"));
            if (callback)
                callback(false, QXNetError::system(QXNetError::UnexpectedReply).toVariant());
            return;
        }
        if (ok)
            adoptCustomList(QXVoiceCommandListItem::listFrom(result), true);
        // A failed request hands on its result unchanged and leaves the lists and the table alone.
        if (callback)
            callback(ok, result);
    });
}

void QXCommandViewModel::requestDeleteCustomizeCmd(const QXVoiceCommandItemPtr &item, const QXNetCallback &callback)
{
    if (!item)
        return;
    QXStringMap parameters = QXNetBaseScene::commonParameters();
    parameters.insert(QStringLiteral("customCmd"), item->customCmd().isNull() ? QStringLiteral("") : item->customCmd());
    auto scene = std::make_shared<QXDeleteCommandScene>();
    scene->setMyParameters(parameters);
    m_c.requests->httpRequestWithScene(scene, [this, item, callback](bool ok, const QVariant &result) {
        if (ok) {
            // The memory list is chosen by kind. An entry is removed when it is the same object or
            // has the same content, so copies reloaded from the table are removed too.
            QXVoiceCommandList &list = item->isHotWord() ? m_c.hotWords->hotWordListArray() : customizeCmdListArray();
            list.removeIf([&](const QXVoiceCommandItemPtr &held) {
                return held == item || held->sameContent(*item);
            });
            const QString table = QLatin1String(kCustomizeTable);
            // Only rows of the item's kind: a hot word and a command may share the text.
            const VEZSqliteOperation::SqlCondition sameKind{
                item->isHotWord() ? QStringLiteral("customCmd = ? and cmdType = ?")
                                  : QStringLiteral("customCmd = ? and (cmdType is null or cmdType != ?)"),
                {item->customCmd(), QStringLiteral("phrase")}};
            // "phrase" marks hot words. Deleting the command "open" therefore keeps a hot word
            // "open", and deleting the hot word keeps the command.
            m_c.store->delectDataBaseWithtableName(table, sameKind,
                                                   [table](bool stored, const QString &error) {
                                                       if (!stored)
                                                           QXToolManager::writeLog(
                                                               QStringLiteral("voice commands: could not delete "
                                                                              "from %1: %2")
                                                                   .arg(table, error));
                                                   });
        }
        // Called on both outcomes, right after the table delete is issued; the delete's own result
        // is only logged.
        if (callback)
            callback(ok, result);
    });
}
