#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

// An insertion-ordered dictionary: a key list in order beside a hash of the
// values. Nothing in the application uses it yet. Keys must be hashable; the
// text of keys and values in descriptions comes from
// MMOrderedDictionaryText::describe() below.
//
// Index-based operations require an index below count() (for insertObject,
// at most the count after the removal) and throw std::out_of_range otherwise.
template <class Key = QString, class Value = QVariant> class MMOrderedDictionary;

namespace MMOrderedDictionaryText {
QString describe(const QString &text, const QLocale *locale, int level);
QString describe(const QVariant &value, const QLocale *locale, int level);
template <class T> QString describe(const T &value, const QLocale *, int)
{
    return QVariant::fromValue(value).toString();
}
} // namespace MMOrderedDictionaryText

template <class Key, class Value> class MMOrderedDictionary {
  public:
    using Block = std::function<void(const Key &key, const Value &value, qsizetype index, bool &stop)>;

    bool moveToLastWhenUpdateValue = false;

    MMOrderedDictionary() = default;
    explicit MMOrderedDictionary(qsizetype capacity)
    {
        m_dictionary.reserve(capacity);
        m_array.reserve(capacity);
    }
    static MMOrderedDictionary dictionary() { return MMOrderedDictionary(); }
    static MMOrderedDictionary dictionaryWithCapacity(qsizetype capacity) { return MMOrderedDictionary(capacity); }

    // Key first, then its value, then the next key and so on; the list ends at
    // its end or at the first invalid QVariant (the variable argument list's
    // terminating nil). A list that starts with none gives an empty
    // dictionary; an odd number of arguments or a key given twice gives none.
    static std::optional<MMOrderedDictionary> initWithKeysAndObjects(const QList<QVariant> &keysAndObjects)
    {
        MMOrderedDictionary result;
        qsizetype keys = 0;
        qsizetype values = 0;
        Key key{};
        for (qsizetype i = 0; i < keysAndObjects.size(); ++i) {
            const QVariant &argument = keysAndObjects.at(i);
            if (!argument.isValid())
                break;
            if (i % 2 == 0) {
                key = argument.value<Key>();
                result.m_array.append(key);
                ++keys;
            } else {
                result.m_dictionary.insert(key, argument.value<Value>());
                ++values;
            }
        }
        if (keys != result.m_dictionary.size() || keys != values)
            return std::nullopt;
        return result;
    }

    // None unless the key list has as many entries as the dictionary has keys;
    // else copies of both, the list giving the order.
    static std::optional<MMOrderedDictionary> initWithSortedKeys(const QList<Key> &sortedKeys,
                                                                 const QHash<Key, Value> &keysAndObjects)
    {
        if (sortedKeys.size() != keysAndObjects.size())
            return std::nullopt;
        MMOrderedDictionary result;
        result.m_array = sortedKeys;
        result.m_dictionary = keysAndObjects;
        return result;
    }

    // A new ordered dictionary with copies of both stores and the same flag.
    MMOrderedDictionary mutableCopy() const { return *this; }
    // A copy that cannot change is not offered (mutableCopy gives one that
    // can): throws std::logic_error with the reason
    // "-[MMOrderedDictionary copy] not supported, please use mutableCopy!".
    [[noreturn]] MMOrderedDictionary copy() const
    {
        throw std::logic_error("-[MMOrderedDictionary copy] not supported, please use mutableCopy!");
    }

    void setObject(const Value &value, const Key &key)
    {
        if (!m_dictionary.contains(key)) {
            m_array.append(key);
        } else if (moveToLastWhenUpdateValue) {
            m_array.removeOne(key);
            m_array.append(key);
        }
        m_dictionary.insert(key, value);
    }
    void setObject(const Value &value, qsizetype index) { m_dictionary.insert(keyAtIndex(index), value); }
    void insertObject(const Value &value, const Key &key, qsizetype index)
    {
        if (m_dictionary.contains(key))
            m_array.removeOne(key);
        if (index < 0 || index > m_array.size())
            throw std::out_of_range("MMOrderedDictionary: index beyond bounds");
        m_array.insert(index, key);
        m_dictionary.insert(key, value);
    }
    void removeObjectAtIndex(qsizetype index)
    {
        const Key key = keyAtIndex(index);
        m_array.removeAt(index);
        m_dictionary.remove(key);
    }
    void removeObjectForKey(const Key &key)
    {
        if (m_dictionary.remove(key))
            m_array.removeOne(key);
    }
    void removeAllObjects()
    {
        m_array.clear();
        m_dictionary.clear();
    }

    qsizetype count() const { return m_array.size(); }
    const Key &keyAtIndex(qsizetype index) const
    {
        if (index < 0 || index >= m_array.size())
            throw std::out_of_range("MMOrderedDictionary: index beyond bounds");
        return m_array.at(index);
    }
    Value objectAtIndex(qsizetype index) const { return m_dictionary.value(keyAtIndex(index)); }
    // The value, or a default-constructed one when the key is absent.
    Value objectForKey(const Key &key) const { return m_dictionary.value(key); }
    bool containsKey(const Key &key) const { return m_dictionary.contains(key); }

    QHash<Key, Value> keysAndObjects() const { return m_dictionary; }
    // Those of the underlying dictionary, in its unspecified order.
    QList<Key> allKeys() const { return m_dictionary.keys(); }
    QList<Value> allValues() const { return m_dictionary.values(); }
    QList<Key> sortedKeys() const { return m_array; }
    QList<Key> reverseSortedKeys() const
    {
        QList<Key> keys = m_array;
        std::reverse(keys.begin(), keys.end());
        return keys;
    }
    QList<Value> sortedValues() const
    {
        QList<Value> values;
        values.reserve(m_array.size());
        for (const Key &key : m_array)
            values.append(m_dictionary.value(key));
        return values;
    }
    QList<Value> reverseSortedValues() const
    {
        QList<Value> values = sortedValues();
        std::reverse(values.begin(), values.end());
        return values;
    }
    // The enumerators: the ordered keys (a snapshot).
    QList<Key> keyEnumerator() const { return sortedKeys(); }
    QList<Key> reverseKeyEnumerator() const { return reverseSortedKeys(); }

    void enumerateKeysAndObjectsUsingBlock(const Block &block) const
    {
        const QList<Key> keys = m_array;
        bool stop = false;
        for (qsizetype i = 0; i < keys.size() && !stop; ++i)
            block(keys.at(i), m_dictionary.value(keys.at(i)), i, stop);
    }
    void reverseEnumerateKeysAndObjectsUsingBlock(const Block &block) const
    {
        const QList<Key> keys = m_array;
        bool stop = false;
        for (qsizetype i = keys.size() - 1; i >= 0 && !stop; --i)
            block(keys.at(i), m_dictionary.value(keys.at(i)), i, stop);
    }

    QString description() const { return describe(nullptr, 0); }
    QString descriptionWithLocale(const QLocale &locale) const { return describe(&locale, 0); }
    QString descriptionWithLocale(const QLocale &locale, int level) const { return describe(&locale, level); }
    QString describe(const QLocale *locale, int level) const
    {
        using MMOrderedDictionaryText::describe;
        const QString prefix(level, QLatin1Char('\t'));
        QString text = prefix + QStringLiteral("{\n");
        for (qsizetype i = 0; i < m_array.size(); ++i) {
            const Key &key = m_array.at(i);
            text += prefix +
                    QStringLiteral("\t[%1] %2 = %3;\n")
                        .arg(i)
                        .arg(describe(key, locale, level + 1), describe(m_dictionary.value(key), locale, level + 1));
        }
        text += prefix + QLatin1Char('}');
        return text;
    }

    bool operator==(const MMOrderedDictionary &other) const
    {
        return m_array == other.m_array && m_dictionary == other.m_dictionary;
    }

  private:
    QHash<Key, Value> m_dictionary;
    QList<Key> m_array;
};

Q_DECLARE_METATYPE(MMOrderedDictionary<>)
