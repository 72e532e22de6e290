#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

#include <stdexcept>
#include <vector>

// Multicast invocation: a listener set that holds its members weakly and
// sends one message, with arguments, to every member that implements it.
//
// A member "implements" a message when its class has an invokable method
// (a slot or Q_INVOKABLE) of that name taking that many arguments; the
// optional methods of a listener protocol are simply left out by listeners
// that do not want them. A message is the method's name, and the number of
// arguments picks among its overloads: the message
// speechManagerRecognitionStatusChangeRecognizingAsr sent with three
// arguments reaches the three-parameter one.
// A full signature ("name(QString,int)") picks one overload exactly.
//
// Arguments travel as QVariants and are converted to the parameter types of
// the method, so a float parameter receives the value the sender passed as a
// double, narrower integers their value, and structures (QRectF, QPointF,
// QSizeF, QTransform, ...) arrive whole at every member.
class MMHashTable {
  public:
    // Thrown when a member implements the message but an argument cannot be
    // converted to its parameter type; the members after it are not called.
    struct UnrecognizedSelector : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Adding a member twice has no effect; members that are destroyed drop
    // out by themselves.
    void addObject(QObject *object);
    void removeObject(QObject *object);
    bool containsObject(const QObject *object) const;
    void removeAllObjects();
    // The live members, in the order they were added.
    QList<QObject *> allObjects() const;
    int count() const;

    // Sends the message to every live member that implements it, in table
    // order, each with the same arguments; results are ignored. The members
    // are taken before the first call, so a listener may add or remove
    // listeners from inside the call (those added are not called this time;
    // those removed or destroyed before their turn are not called).
    void makeObjectsPerformSelectorWithObjects(const char *selector, const QVariantList &arguments) const;
    template <class... Args> void makeObjectsPerformSelector(const char *selector, const Args &...arguments) const
    {
        makeObjectsPerformSelectorWithObjects(selector, QVariantList{QVariant::fromValue(arguments)...});
    }

    // Whether the object implements the message with that many arguments.
    static bool respondsToSelector(const QObject *object, const char *selector, qsizetype argumentCount);
    // Fills the converted arguments of one call for the method: one value per
    // parameter, each converted to the parameter's type. False when one cannot be converted.
    static bool setInv(const QMetaMethod &method, const QVariantList &arguments, std::vector<QVariant> &converted);

  private:
    void prune() const;
    mutable QList<QPointer<QObject>> m_members;
};
