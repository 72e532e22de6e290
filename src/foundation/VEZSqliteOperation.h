#pragma once

#include "foundation/VEZSqliteTool.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

// Small lists of records in one local SQLite database (the
// SQLite 3 C API, no ORM). A table is made from a record class (see
// VEZSqliteTool): its columns are the class's own property names, untyped,
// every value stored as text. Main thread only.
//
// Safety and batches:
// - every value (inserted, updated, compared) reaches SQLite as a bound
//   parameter, so quotes or SQL in a value are stored as text; table and
//   column names, which cannot be bound, are written as quoted identifiers;
// - the batch operations (insertsDataBaseWithtableName, the batch
//   updataTableWithtableName) try every record, then call their completion
//   exactly once with the records that failed (also for an empty list); they
//   wait on no lock, run the batch as one transaction and release it before
//   the completion runs, so a completion may start another batch.
class VEZSqliteOperation {
  public:
    // Success flag and the database's last error message (null on success).
    using Completion = std::function<void(bool success, const QString &error)>;
    // The records of the batch that failed, in batch order (empty: all stored).
    using BatchCompletion = std::function<void(const QList<QObject *> &failed)>;

    // A condition written in SQL by the caller, with its values bound to the
    // "?" placeholders in order.
    struct SqlCondition {
        QString sql;
        QVariantList arguments;
    };

    // The store on <data folder>/QXSqliteDataBase.sqlite, created on first use.
    static VEZSqliteOperation &shareOperation();
    static QString defaultDatabasePath();

    // A store on its own file (tests). The file is opened by the first operation.
    explicit VEZSqliteOperation(const QString &databasePath);
    ~VEZSqliteOperation();
    VEZSqliteOperation(const VEZSqliteOperation &) = delete;
    VEZSqliteOperation &operator=(const VEZSqliteOperation &) = delete;

    QString databasePath() const { return m_path; }
    // The database's last error message.
    QString lastErrorMessage() const;

    // "create table if not exists T(c1,c2,...)" from the record's own properties.
    bool createTableWithtableName(const QString &table, const QObject &fieldNameModel);
    // "insert into T(c...) values(?...)" of the record's non-nil properties.
    void insertDataBaseWithtableName(const QString &table, const QObject &model, const Completion &completed);
    void insertsDataBaseWithtableName(const QString &table, const QList<QObject *> &modelArr,
                                      const BatchCompletion &completed);
    // Deletes every row of T and inserts the records in order, as one
    // transaction: either all of them replace the old rows, or (any failure)
    // the old rows stay. The completion reports which.
    void replaceAllDataBaseWithtableName(const QString &table, const QList<QObject *> &modelArr,
                                         const Completion &completed);
    // "delete from T where field = ?".
    void delectDataBaseWithtableName(const QString &table, const QString &fieldName, const QVariant &fieldNameValue,
                                     const Completion &completed);
    // "delete from T".
    void delectAllDataBaseWithtableName(const QString &table, const Completion &completed);
    // "update T set c1 = ?,... where field = ?", the condition comparing the
    // key column with the record's own value of that property.
    void updataTableWithtableName(const QString &table, const QString &fieldName, const QObject &model,
                                  const Completion &completed);
    void updataTableWithtableName(const QString &table, const QString &fieldName, const QList<QObject *> &modelArr,
                                  const BatchCompletion &completed);
    // "select * from T": one new record per row, in the database's order.
    template <class T> std::vector<std::unique_ptr<T>> selectAllDataBaseWithtableName(const QString &table)
    {
        return restore<T>(selectRows(table, {}));
    }

    // Operations nothing in the system calls.
    bool delectTableWithtableName(const QString &table); // "drop table T"
    bool cleanTableWithtableName(const QString &table);  // "delete from T"
    // selectType 0 joins the "column = ?" terms with " and ", 1 with " or ".
    void delectDataBaseWithtableName(const QString &table, const QVariantMap &parameter, int selectType,
                                     const Completion &completed);
    template <class T>
    std::vector<std::unique_ptr<T>> selectAllDataBaseWithtableName(const QString &table, const QVariantMap &parameter,
                                                                   int selectType)
    {
        return restore<T>(selectRows(table, conditionFrom(parameter, selectType)));
    }
    // "delete from T where <condition>".
    void delectDataBaseWithtableName(const QString &table, const SqlCondition &condition, const Completion &completed);
    // "select * from T where <condition>" ("select * from T" for an empty one).
    template <class T>
    std::vector<std::unique_ptr<T>> selectAllDataBaseWithtableName(const QString &table, const SqlCondition &condition)
    {
        return restore<T>(selectRows(table, condition));
    }
    // Rows as dictionaries from column name to text (a NULL column is absent).
    QList<QVariantMap> selectAllDataBaseWithtableName(const QString &table);
    // "alter table T add column integer".
    void addNewPropertyWithtableName(const QString &table, const QString &propertyName, const Completion &completed);

    // A row: column names and texts in column order (null text for NULL).
    using Row = QList<QPair<QString, QString>>;
    QList<Row> selectRows(const QString &table, const SqlCondition &condition);

    // Writes a name as an SQL identifier: in double quotes, inner quotes doubled.
    static QString quoted(const QString &identifier);

  private:
    template <class T> static std::vector<std::unique_ptr<T>> restore(const QList<Row> &rows)
    {
        std::vector<std::unique_ptr<T>> records;
        records.reserve(size_t(rows.size()));
        for (const Row &row : rows) {
            auto record = std::make_unique<T>();
            for (const auto &[column, text] : row)
                VEZSqliteTool::setPropertyFromText(*record, column, text);
            records.push_back(std::move(record));
        }
        return records;
    }
    static SqlCondition conditionFrom(const QVariantMap &parameter, int selectType);

    bool open();
    // Prepares, binds (text or NULL), runs to the end; false on any error.
    bool execute(const QString &sql, const QVariantList &arguments = {});
    bool insertOne(const QString &table, const QObject &model);
    bool updateOne(const QString &table, const QString &fieldName, const QObject &model);
    void report(bool ok, const Completion &completed) const;
    void runBatch(const QList<QObject *> &records, const std::function<bool(QObject &)> &one,
                  const BatchCompletion &completed);

    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_openTried = false;
    QString m_openError;
};
