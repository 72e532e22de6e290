#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// Collection helpers: block-driven map, filter and search over lists, the
// reverse of a dictionary, and the conversion of a record object to plain
// maps and lists. Nothing in the application calls them yet.
//
// Each array block receives the element, its index and a stop flag; setting
// the flag ends the enumeration after that element.
namespace MMCollections {

// The block's results in order; a none result is left out.
template <class T, class Fn> auto mm_map(const QList<T> &list, Fn block)
{
    using R = typename std::invoke_result_t<Fn, const T &, qsizetype, bool &>::value_type;
    QList<R> out;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i)
        if (std::optional<R> r = block(list.at(i), i, stop))
            out.append(std::move(*r));
    return out;
}

// The elements for which the block returns true.
template <class T, class Fn> QList<T> mm_where(const QList<T> &list, Fn block)
{
    QList<T> out;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i)
        if (block(list.at(i), i, stop))
            out.append(list.at(i));
    return out;
}

// The first non-none result of the block (not the element); the enumeration
// stops there. None when every result is none.
template <class T, class Fn>
auto mm_find(const QList<T> &list, Fn block) -> std::invoke_result_t<Fn, const T &, qsizetype, bool &>
{
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i)
        if (auto r = block(list.at(i), i, stop))
            return r;
    return std::nullopt;
}

// The concatenation of the lists the block returns.
template <class T, class Fn>
auto mm_combine(const QList<T> &list, Fn block) -> std::invoke_result_t<Fn, const T &, qsizetype, bool &>
{
    std::invoke_result_t<Fn, const T &, qsizetype, bool &> out;
    bool stop = false;
    for (qsizetype i = 0; i < list.size() && !stop; ++i)
        out.append(block(list.at(i), i, stop));
    return out;
}

// Element to its index; for equal elements the last index wins.
template <class T> QHash<T, quint64> mm_objectToIndexDictionary(const QList<T> &list)
{
    QHash<T, quint64> out;
    for (qsizetype i = 0; i < list.size(); ++i)
        out.insert(list.at(i), quint64(i));
    return out;
}

// Value to key; none when two keys share a value.
template <class K, class V> std::optional<QHash<V, K>> mm_reverseKeysAndObjectsDictionary(const QHash<K, V> &dictionary)
{
    QHash<V, K> out;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        out.insert(it.value(), it.key());
    if (out.size() != dictionary.size())
        return std::nullopt;
    return out;
}
template <class K, class V> std::optional<QMap<V, K>> mm_reverseKeysAndObjectsDictionary(const QMap<K, V> &dictionary)
{
    QMap<V, K> out;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        out.insert(it.value(), it.key());
    if (out.size() != dictionary.size())
        return std::nullopt;
    return out;
}
// A QVariantMap reversed by the values' text (values must be texts or numbers).
std::optional<QVariantMap> mm_reverseKeysAndObjectsDictionary(const QVariantMap &dictionary);

// The object's own declared properties (not its bases') as a map.
// Texts and numbers as they are; lists and maps through arrayOrDicWithObject;
// a QObject value becomes the map of its own properties, recursively; nil
// values (invalid, null text, null object) are left out. Nesting deeper than
// 64 objects (a cycle) stops with an empty map.
QVariantMap dicFromObject(const QObject *object);
// A list: its elements converted (texts and numbers as they are, lists and
// maps recursively, QObjects through dicFromObject, other values an empty
// map); a map: the same for its values; anything else the null placeholder
// (a QVariant holding nullptr).
QVariant arrayOrDicWithObject(const QVariant &value);

} // namespace MMCollections
