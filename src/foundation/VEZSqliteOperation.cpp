/*
 * Stores records as untyped text columns of one SQLite database through the C API. The connection
 * opens lazily on the first operation, which tries only once. `execute` is the common path: it
 * prepares a statement, binds each value as text or NULL and steps it to the end. Record classes
 * are turned into column names and value texts by VEZSqliteTool, and rows are turned back into
 * records by `restore`. Batches share one transaction when none is open, then report every record
 * that failed.
 */
#include "foundation/VEZSqliteOperation.h"

#include "mmkit/AppPaths.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

// A function-local static: made on first call and kept until exit; its file opens on the first
// operation.
VEZSqliteOperation &VEZSqliteOperation::shareOperation()
{
    static VEZSqliteOperation operation(defaultDatabasePath());
    return operation;
}

QString VEZSqliteOperation::defaultDatabasePath()
{
    // Gives "<data folder>/QXSqliteDataBase.sqlite".
    return AppPaths::dataDirectory() + QStringLiteral("/%1.sqlite").arg(QStringLiteral("QXSqliteDataBase"));
}

VEZSqliteOperation::VEZSqliteOperation(const QString &databasePath) : m_path(databasePath) {}

VEZSqliteOperation::~VEZSqliteOperation()
{
    // `sqlite3_close_v2` closes the connection even if statements are still unfinalized.
    if (m_db)
        sqlite3_close_v2(m_db);
}

QString VEZSqliteOperation::quoted(const QString &identifier)
{
    QString text = identifier;
    // Doubles inner quotes, e.g. `a"b` becomes `"a""b"`, so a name cannot end the identifier
    // early.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool VEZSqliteOperation::open()
{
    if (m_db)
        return true;
    // A failed open is not retried: every later operation fails, and `lastErrorMessage` keeps
    // reporting the saved error.
    if (m_openTried)
        return false;
    m_openTried = true;
    // ":memory:" and the empty name are SQLite's in-memory and private
    // temporary databases: no file of theirs needs a folder.
    if (!m_path.isEmpty() && m_path != QLatin1String(":memory:"))
        QDir().mkpath(QFileInfo(m_path).absolutePath());
    sqlite3 *db = nullptr;
    const int rc =
        sqlite3_open_v2(m_path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may hand back a handle even on failure; its message is the more precise one, and
        // the handle must still be closed.
        m_openError = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db)
            sqlite3_close_v2(db);
        return false;
    }
    m_db = db;
    return true;
}

QString VEZSqliteOperation::lastErrorMessage() const
{
    if (!m_db)
        return m_openError.isEmpty() ? QStringLiteral("database not open") : m_openError;
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool VEZSqliteOperation::execute(const QString &sql, const QVariantList &arguments)
{
    if (!open())
        return false;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // A preparation error leaves its message on the connection for `lastErrorMessage`.
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        return false;
    // SQLite numbers its parameters from 1.
    int index = 1;
    for (const QVariant &argument : arguments) {
        const QString value = VEZSqliteTool::textOf(argument);
        int rc;
        // A null text (see `VEZSqliteTool::textOf`) binds SQL NULL; an empty but non-null text
        // binds ''.
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, index);
        } else {
            const QByteArray utf8 = value.toUtf8();
            // `SQLITE_TRANSIENT` makes SQLite copy the bytes, since `utf8` is destroyed at the end
            // of each iteration.
            rc = sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            return false;
        }
        ++index;
    }
    int rc;
    // Rows returned by a select are discarded; the loop ends on SQLITE_DONE or on an error code.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // finalize keeps the error message of a failed step for sqlite3_errmsg.
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

void VEZSqliteOperation::report(bool ok, const Completion &completed) const
{
    // Success passes a null error; failure passes the connection's current message.
    if (completed)
        completed(ok, ok ? QString() : lastErrorMessage());
}

bool VEZSqliteOperation::createTableWithtableName(const QString &table, const QObject &fieldNameModel)
{
    QStringList columns;
    // Columns get no declared type, so every value is stored as the text it was bound with.
    for (const QString &name : VEZSqliteTool::allPropertyNamesFieldNameModel(fieldNameModel))
        columns.append(quoted(name));
    return execute(
        QStringLiteral("create table if not exists %1(%2)").arg(quoted(table), columns.join(QLatin1Char(','))));
}

bool VEZSqliteOperation::insertOne(const QString &table, const QObject &model)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    // One column, one "?" and one value per property, so placeholders and values stay aligned.
    for (const auto &[name, text] : VEZSqliteTool::orderedProperties(model)) {
        columns.append(quoted(name));
        marks.append(QStringLiteral("?"));
        values.append(text);
    }
    return execute(QStringLiteral("insert into %1(%2) values(%3)")
                       .arg(quoted(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   values);
}

void VEZSqliteOperation::insertDataBaseWithtableName(const QString &table, const QObject &model,
                                                     const Completion &completed)
{
    report(insertOne(table, model), completed);
}

void VEZSqliteOperation::runBatch(const QList<QObject *> &records, const std::function<bool(QObject &)> &one,
                                  const BatchCompletion &completed)
{
    // One transaction for the batch (when none is open): a failed statement
    // fails alone, the others are kept, and the disk is synced once.
    const bool transaction = open() && sqlite3_get_autocommit(m_db) != 0 && execute(QStringLiteral("begin"));
    QList<QObject *> failed;
    for (QObject *record : records) {
        // A null record counts as failed without running anything.
        if (!record || !one(*record))
            failed.append(record);
    }
    if (transaction && !execute(QStringLiteral("commit"))) {
        execute(QStringLiteral("rollback"));
        // A failed commit discards every record, so all of them are reported as failed.
        failed = records; // nothing was kept
    }
    // The batch holds nothing any more: the completion may start another.
    if (completed)
        completed(failed);
}

void VEZSqliteOperation::insertsDataBaseWithtableName(const QString &table, const QList<QObject *> &modelArr,
                                                      const BatchCompletion &completed)
{
    runBatch(
        modelArr, [&](QObject &record) { return insertOne(table, record); }, completed);
}

void VEZSqliteOperation::replaceAllDataBaseWithtableName(const QString &table, const QList<QObject *> &modelArr,
                                                         const Completion &completed)
{
    // Needs its own transaction: if one is already open, or "begin" fails, nothing is deleted and
    // failure is reported.
    bool ok = open() && sqlite3_get_autocommit(m_db) != 0 && execute(QStringLiteral("begin"));
    if (ok) {
        ok = execute(QStringLiteral("delete from %1").arg(quoted(table)));
        for (QObject *record : modelArr)
            ok = ok && record && insertOne(table, *record);
        // Reads the error before the rollback, whose own outcome would replace the connection's
        // message.
        const QString error = ok ? QString() : lastErrorMessage();
        if (ok && execute(QStringLiteral("commit"))) {
            report(true, completed);
            return;
        }
        execute(QStringLiteral("rollback"));
        if (completed)
            completed(false, error.isEmpty() ? lastErrorMessage() : error);
        return;
    }
    report(false, completed);
}

void VEZSqliteOperation::delectDataBaseWithtableName(const QString &table, const QString &fieldName,
                                                     const QVariant &fieldNameValue, const Completion &completed)
{
    report(
        execute(QStringLiteral("delete from %1 where %2 = ?").arg(quoted(table), quoted(fieldName)), {fieldNameValue}),
        completed);
}

void VEZSqliteOperation::delectAllDataBaseWithtableName(const QString &table, const Completion &completed)
{
    report(execute(QStringLiteral("delete from %1").arg(quoted(table))), completed);
}

bool VEZSqliteOperation::updateOne(const QString &table, const QString &fieldName, const QObject &model)
{
    QStringList assignments;
    QVariantList values;
    for (const auto &[name, text] : VEZSqliteTool::orderedProperties(model)) {
        assignments.append(quoted(name) + QStringLiteral(" = ?"));
        values.append(text);
    }
    // The key's value is appended last, matching the final "?" in the where clause; e.g. key "id"
    // with value 7 binds "7" there.
    values.append(VEZSqliteTool::textOf(model.property(fieldName.toLatin1().constData())));
    return execute(QStringLiteral("update %1 set %2 where %3 = ?")
                       .arg(quoted(table), assignments.join(QLatin1Char(',')), quoted(fieldName)),
                   values);
}

void VEZSqliteOperation::updataTableWithtableName(const QString &table, const QString &fieldName, const QObject &model,
                                                  const Completion &completed)
{
    report(updateOne(table, fieldName, model), completed);
}

void VEZSqliteOperation::updataTableWithtableName(const QString &table, const QString &fieldName,
                                                  const QList<QObject *> &modelArr, const BatchCompletion &completed)
{
    runBatch(
        modelArr, [&](QObject &record) { return updateOne(table, fieldName, record); }, completed);
}

bool VEZSqliteOperation::delectTableWithtableName(const QString &table)
{
    return execute(QStringLiteral("drop table %1").arg(quoted(table)));
}

bool VEZSqliteOperation::cleanTableWithtableName(const QString &table)
{
    return execute(QStringLiteral("delete from %1").arg(quoted(table)));
}

VEZSqliteOperation::SqlCondition VEZSqliteOperation::conditionFrom(const QVariantMap &parameter, int selectType)
{
    SqlCondition condition;
    QStringList terms;
    // QVariantMap iterates in key order, so terms and arguments match: {"a":1,"b":2} with
    // selectType 1 gives `"a" = ? or "b" = ?` bound to 1 and 2.
    for (auto it = parameter.cbegin(); it != parameter.cend(); ++it) {
        terms.append(quoted(it.key()) + QStringLiteral(" = ?"));
        condition.arguments.append(it.value());
    }
    condition.sql = terms.join(selectType == 1 ? QStringLiteral(" or ") : QStringLiteral(" and "));
    return condition;
}

void VEZSqliteOperation::delectDataBaseWithtableName(const QString &table, const QVariantMap &parameter, int selectType,
                                                     const Completion &completed)
{
    delectDataBaseWithtableName(table, conditionFrom(parameter, selectType), completed);
}

void VEZSqliteOperation::delectDataBaseWithtableName(const QString &table, const SqlCondition &condition,
                                                     const Completion &completed)
{
    report(execute(QStringLiteral("delete from %1 where %2").arg(quoted(table), condition.sql), condition.arguments),
           completed);
}

QList<VEZSqliteOperation::Row> VEZSqliteOperation::selectRows(const QString &table, const SqlCondition &condition)
{
    QList<Row> rows;
    if (!open())
        return rows;
    // An empty condition selects the whole table.
    QString sql = QStringLiteral("select * from %1").arg(quoted(table));
    if (!condition.sql.isEmpty())
        sql += QStringLiteral(" where ") + condition.sql;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK)
        return rows;
    int index = 1;
    for (const QVariant &argument : condition.arguments) {
        const QString value = VEZSqliteTool::textOf(argument);
        if (value.isNull()) {
            sqlite3_bind_null(statement, index++);
        } else {
            const QByteArray utf8 = value.toUtf8();
            sqlite3_bind_text(statement, index++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
    }
    // The column count is fixed for a prepared select, so it is read once for all rows.
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(statement, c));
            // NULL becomes a null QString, which keeps it apart from empty text.
            if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                row.append({name, QString()});
                continue;
            }
            const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
            QString value = QString::fromUtf8(bytes, sqlite3_column_bytes(statement, c));
            // Empty text can decode to a null string; it is replaced by an empty non-null one so
            // that only NULL columns read as null.
            if (value.isNull())
                value = QLatin1String("");
            row.append({name, value});
        }
        rows.append(row);
    }
    sqlite3_finalize(statement);
    return rows;
}

QList<QVariantMap> VEZSqliteOperation::selectAllDataBaseWithtableName(const QString &table)
{
    QList<QVariantMap> result;
    for (const Row &row : selectRows(table, {})) {
        QVariantMap map;
        for (const auto &[name, text] : row)
            if (!text.isNull())
                map.insert(name, text);
        result.append(map);
    }
    return result;
}

void VEZSqliteOperation::addNewPropertyWithtableName(const QString &table, const QString &propertyName,
                                                     const Completion &completed)
{
    // The new column is declared integer, unlike the untyped columns that
    // `createTableWithtableName` makes.
    report(execute(QStringLiteral("alter table %1 add %2 integer").arg(quoted(table), quoted(propertyName))),
           completed);
}
