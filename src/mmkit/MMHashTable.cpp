/*
 * Keeps a weakly held, insertion-ordered list of QObjects and calls a named invokable method on
 * each of them through Qt's meta-object system. Membership queries prune destroyed entries first,
 * so counts and lists show live objects only. A multicast resolves the method per member with
 * methodFor, converts the QVariant arguments with setInv, then invokes it directly on the calling
 * thread.
 */
#include "mmkit/MMHashTable.h"

#include <QMetaMethod>

#include <algorithm>

namespace {

// The method of the object that a message names, or an invalid one.
QMetaMethod methodFor(const QObject *object, const char *selector, qsizetype argumentCount,
                      const QVariantList *arguments = nullptr)
{
    const QMetaObject *meta = object->metaObject();
    const QByteArray name(selector);
    // A selector with parentheses is a full signature: it is normalized and looked up exactly, and
    // still rejected when its parameter count differs from the argument count.
    if (name.contains('(')) {
        const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(selector).constData());
        if (index < 0)
            return QMetaMethod();
        const QMetaMethod method = meta->method(index);
        return method.parameterCount() == argumentCount ? method : QMetaMethod();
    }
    QMetaMethod candidate;
    // methodCount() includes inherited methods, so a base-class slot also matches; signals and
    // constructors are skipped.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal || method.methodType() == QMetaMethod::Constructor)
            continue;
        if (method.name() != name || method.parameterCount() != argumentCount)
            continue;
        if (!arguments)
            return method;
        // Among overloads of the same arity, prefer the one whose parameter
        // types are exactly those of the arguments.
        bool exact = true;
        for (int p = 0; p < method.parameterCount(); ++p)
            if (method.parameterMetaType(p) != arguments->at(p).metaType())
                exact = false;
        // Example: with slots f(int) and f(QString) and one QString argument, f(int) becomes the
        // candidate and f(QString) is returned; with a double argument neither is exact and f(int)
        // is returned for setInv to convert.
        if (exact)
            return method;
        if (!candidate.isValid())
            candidate = method;
    }
    return candidate;
}

} // namespace

void MMHashTable::prune() const
{
    m_members.removeIf([](const QPointer<QObject> &p) { return p.isNull(); });
}

void MMHashTable::addObject(QObject *object)
{
    // containsObject prunes first, so a new object at the address of a destroyed member is not
    // taken for a duplicate.
    if (!object || containsObject(object))
        return;
    m_members.append(QPointer<QObject>(object));
}

void MMHashTable::removeObject(QObject *object)
{
    m_members.removeIf([object](const QPointer<QObject> &p) { return p.isNull() || p.data() == object; });
}

bool MMHashTable::containsObject(const QObject *object) const
{
    prune();
    return std::any_of(m_members.cbegin(), m_members.cend(),
                       [object](const QPointer<QObject> &p) { return p.data() == object; });
}

void MMHashTable::removeAllObjects()
{
    m_members.clear();
}

QList<QObject *> MMHashTable::allObjects() const
{
    prune();
    QList<QObject *> objects;
    for (const QPointer<QObject> &p : m_members)
        objects.append(p.data());
    return objects;
}

int MMHashTable::count() const
{
    prune();
    return int(m_members.size());
}

bool MMHashTable::respondsToSelector(const QObject *object, const char *selector, qsizetype argumentCount)
{
    return object && methodFor(object, selector, argumentCount).isValid();
}

bool MMHashTable::setInv(const QMetaMethod &method, const QVariantList &arguments, std::vector<QVariant> &converted)
{
    converted.clear();
    if (method.parameterCount() != arguments.size())
        return false;
    for (int i = 0; i < method.parameterCount(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        QVariant value = arguments.at(i);
        if (value.metaType() != type) {
            // A QVariant parameter receives the argument unchanged, even an invalid one; any other
            // mismatch needs a valid value that convert accepts, or the whole call is refused.
            if (type.id() == QMetaType::QVariant) {
                // The parameter takes the variant itself.
            } else if (!value.isValid() || !value.convert(type)) {
                return false;
            }
        }
        converted.push_back(std::move(value));
    }
    return true;
}

void MMHashTable::makeObjectsPerformSelectorWithObjects(const char *selector, const QVariantList &arguments) const
{
    // QMetaMethod::invoke takes at most ten arguments; this is checked before any member is
    // called.
    if (arguments.size() > 10)
        throw UnrecognizedSelector("multicast supports at most 10 arguments");
    const QList<QPointer<QObject>> members = m_members; // taken before the first call
    for (const QPointer<QObject> &member : members) {
        QObject *object = member.data();
        // Checked against the live list, so a member removed by an earlier listener's call is
        // skipped although the copy still holds it.
        if (!object || !m_members.contains(member))
            continue; // destroyed or removed before its turn
        const QMetaMethod method = methodFor(object, selector, arguments.size(), &arguments);
        if (!method.isValid())
            continue; // does not implement the optional method
        std::vector<QVariant> values;
        if (!setInv(method, arguments, values))
            throw UnrecognizedSelector(std::string("unrecognized selector ") + selector + " sent to instance of " +
                                       object->metaObject()->className());
        // Unused entries stay default and are ignored by invoke; filled ones point into values,
        // which lives until after the call.
        QGenericArgument args[10];
        for (size_t i = 0; i < values.size(); ++i) {
            const QVariant &v = values[i];
            // A QVariant parameter gets the variant object itself under the name QVariant; others
            // get the converted value's data under its type name.
            args[i] = QGenericArgument(
                method.parameterMetaType(int(i)).id() == QMetaType::QVariant ? "QVariant" : v.typeName(),
                method.parameterMetaType(int(i)).id() == QMetaType::QVariant ? &v : v.constData());
        }
        method.invoke(object, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5], args[6],
                      args[7], args[8], args[9]);
    }
}
