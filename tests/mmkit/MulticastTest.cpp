/*
 * Tests MMHashTable as a multicast set that calls a method, by name, on each member QObject that
 * has a matching invokable method. The listener classes give the table differing signatures:
 * overloads, methods that are not invokable, parameters that need conversion, and a listener that
 * changes the table while a call is in progress. Members are held weakly and only once, so deleted
 * objects drop out and duplicates are ignored. Calls go through Qt's meta-object system, which is
 * why the listeners use Q_OBJECT and Q_INVOKABLE and the file includes its own moc output.
 */
#include "mmkit/MMHashTable.h"

#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

// Listeners of the recognizer front's optional protocol
// (QXSpeechManagerRecognitionStatusChangeProtocol).
class FullListener : public QObject {
    Q_OBJECT
  public:
    // Log of each call received, in order.
    QStringList calls;
    Q_INVOKABLE void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &text)
    {
        calls << QStringLiteral("recognizing:%1").arg(text);
    }
    // An overload picked by its three-argument form, separate from the one-argument form above.
    Q_INVOKABLE void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &text, const QString &newResult,
                                                                        qint64 status)
    {
        calls << QStringLiteral("recognizing:%1:%2:%3").arg(text, newResult).arg(status);
    }
    Q_INVOKABLE void speechManagerRecognitionStatusChangeEndAsr(const QString &text, bool success)
    {
        calls << QStringLiteral("end:%1:%2").arg(text).arg(success);
    }
    Q_INVOKABLE void speechManagerRecognitionUpdateTransferProgress(double progress, QObject *model)
    {
        // A null model is logged as "nil".
        calls
            << QStringLiteral("progress:%1:%2").arg(progress).arg(model ? model->objectName() : QStringLiteral("nil"));
    }
    Q_INVOKABLE void ping() { calls << QStringLiteral("ping"); }
};

class EndOnlyListener : public QObject {
    Q_OBJECT
  public:
    QStringList calls;
    // Implements only the end message, to show members without a method are skipped.
    Q_INVOKABLE void speechManagerRecognitionStatusChangeEndAsr(const QString &text, bool success)
    {
        calls << QStringLiteral("end:%1:%2").arg(text).arg(success);
    }
};

class SilentListener : public QObject {
    Q_OBJECT
  public:
    int calls = 0;
    // Not Q_INVOKABLE, so the meta-object cannot find it and the table never calls it.
    void speechManagerRecognitionStatusChangeEndAsr(const QString &, bool) { ++calls; } // not invokable
};

// Parameters whose types differ from the sent values, to test conversion.
class ValueListener : public QObject {
    Q_OBJECT
  public:
    float scale = 0;
    short small = 0;
    QRectF rect;
    QVariant any;
    Q_INVOKABLE void setScale(float value) { scale = value; }
    Q_INVOKABLE void setSmall(short value) { small = value; }
    Q_INVOKABLE void setRect(const QRectF &value) { rect = value; }
    Q_INVOKABLE void setAny(const QVariant &value) { any = value; }
};

// Adds and removes listeners of the table it is called from.
class MutatingListener : public QObject {
    Q_OBJECT
  public:
    // The table to change from inside ping(), and the listeners to remove and add there.
    MMHashTable *table = nullptr;
    QObject *toRemove = nullptr;
    QObject *toAdd = nullptr;
    int calls = 0;
    Q_INVOKABLE void ping()
    {
        ++calls;
        // Removal happens before the add, both during the table's own multicast.
        if (toRemove)
            table->removeObject(toRemove);
        if (toAdd)
            table->addObject(toAdd);
    }
};

TEST(Multicast, AnEmptyTableDoesNothing)
{
    MMHashTable table;
    table.makeObjectsPerformSelector("ping");
    // Sending to an empty table neither fails nor adds members.
    EXPECT_EQ(table.count(), 0);
}

TEST(Multicast, AMessageWithoutArgumentsCallsEachImplementingMemberOnce)
{
    MMHashTable table;
    FullListener a, b;
    EndOnlyListener c;
    table.addObject(&a);
    table.addObject(&b);
    table.addObject(&c);
    table.makeObjectsPerformSelector("ping");
    EXPECT_EQ(a.calls, QStringList{"ping"});
    EXPECT_EQ(b.calls, QStringList{"ping"});
    // c has no ping() and is skipped without an error.
    EXPECT_TRUE(c.calls.isEmpty());
}

TEST(Multicast, OnlyTheMemberThatImplementsTheMethodIsCalled)
{
    MMHashTable table;
    SilentListener silent;
    EndOnlyListener end;
    ValueListener other;
    table.addObject(&silent);
    table.addObject(&end);
    table.addObject(&other);
    table.makeObjectsPerformSelector("speechManagerRecognitionStatusChangeEndAsr", QStringLiteral("你好"), false);
    EXPECT_EQ(silent.calls, 0);
    // Only the invokable member is called; false is logged as 0.
    EXPECT_EQ(end.calls, QStringList{"end:你好:0"});
}

TEST(Multicast, TheProtocolsFourMessagesReachTheirOverloads)
{
    MMHashTable table;
    FullListener full;
    QObject record;
    record.setObjectName(QStringLiteral("transfer"));
    table.addObject(&full);
    // The overload is chosen by argument count: one text argument reaches the one-argument form.
    table.makeObjectsPerformSelector("speechManagerRecognitionStatusChangeRecognizingAsr", QStringLiteral(""));
    table.makeObjectsPerformSelector("speechManagerRecognitionStatusChangeRecognizingAsr", QStringLiteral("打开"),
                                     QStringLiteral("微信"), 2);
    table.makeObjectsPerformSelector("speechManagerRecognitionStatusChangeEndAsr", QStringLiteral("打开微信"), true);
    // The QObject pointer is cast so that it is sent as a QObject*, matching the parameter type.
    table.makeObjectsPerformSelector("speechManagerRecognitionUpdateTransferProgress", 1.0,
                                     static_cast<QObject *>(&record));
    // The WithObjects form takes the full signature and a list of arguments.
    table.makeObjectsPerformSelectorWithObjects("speechManagerRecognitionStatusChangeEndAsr(QString,bool)",
                                                {QStringLiteral("x"), true});
    EXPECT_EQ(full.calls, (QStringList{"recognizing:", "recognizing:打开:微信:2", "end:打开微信:1",
                                       "progress:1:transfer", "end:x:1"}));
}

TEST(Multicast, AFloatParameterReceivesTheValueSentAsADouble)
{
    MMHashTable table;
    ValueListener v;
    table.addObject(&v);
    // 0.75 is sent as a double and converted to the float parameter.
    table.makeObjectsPerformSelector("setScale", 0.75);
    EXPECT_EQ(v.scale, 0.75f);
    table.makeObjectsPerformSelector("setSmall", 300); // an int reaches a short parameter
    EXPECT_EQ(v.small, 300);
}

TEST(Multicast, ARectangleReachesEveryMemberWhole)
{
    MMHashTable table;
    ValueListener a, b, c;
    table.addObject(&a);
    table.addObject(&b);
    table.addObject(&c);
    // Values with fractions check that every field of the rectangle arrives intact.
    const QRectF rect(1.5, -2.25, 300, 200.125);
    table.makeObjectsPerformSelector("setRect", rect);
    EXPECT_EQ(a.rect, rect);
    EXPECT_EQ(b.rect, rect);
    EXPECT_EQ(c.rect, rect);
    table.makeObjectsPerformSelector("setAny", QStringLiteral("kept as a variant"));
    // A QVariant parameter receives the text unconverted.
    EXPECT_EQ(c.any, QVariant(QStringLiteral("kept as a variant")));
}

TEST(Multicast, MembersAreWeakAndUnique)
{
    MMHashTable table;
    FullListener kept;
    auto *gone = new FullListener;
    table.addObject(&kept);
    // A second add of the same object is ignored, so the count is 2.
    table.addObject(&kept);
    table.addObject(gone);
    EXPECT_EQ(table.count(), 2);
    delete gone;
    // Deleting a member removes it from the table without an explicit remove.
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.allObjects(), QList<QObject *>{&kept});
    table.makeObjectsPerformSelector("ping");
    EXPECT_EQ(kept.calls, QStringList{"ping"});
    table.removeObject(&kept);
    EXPECT_FALSE(table.containsObject(&kept));
}

TEST(Multicast, AnArgumentThatCannotBeConvertedStopsTheMulticast)
{
    MMHashTable table;
    ValueListener first, second;
    table.addObject(&first);
    table.addObject(&second);
    // Text cannot become a QRectF, so the call throws at the first member.
    EXPECT_THROW(table.makeObjectsPerformSelector("setRect", QStringLiteral("not a rectangle")),
                 MMHashTable::UnrecognizedSelector);
    // The throw ends the multicast, so the second member keeps its null rectangle.
    EXPECT_TRUE(second.rect.isNull());
}

TEST(Multicast, ListenersMayChangeTheTableDuringTheCall)
{
    MMHashTable table;
    MutatingListener first, later, added;
    first.table = &table;
    first.toRemove = &later;
    first.toAdd = &added;
    table.addObject(&first);
    table.addObject(&later);
    table.makeObjectsPerformSelector("ping");
    EXPECT_EQ(first.calls, 1);
    // A member removed during the call is not reached later in the same call.
    EXPECT_EQ(later.calls, 0) << "removed before its turn";
    // A member added during the call is first called on the next multicast.
    EXPECT_EQ(added.calls, 0) << "added during the call: not this time";
    EXPECT_TRUE(table.containsObject(&added));
    first.toRemove = nullptr;
    first.toAdd = nullptr;
    table.makeObjectsPerformSelector("ping");
    EXPECT_EQ(added.calls, 1);
}

TEST(Multicast, RespondsToSelector)
{
    FullListener full;
    EXPECT_TRUE(MMHashTable::respondsToSelector(&full, "speechManagerRecognitionStatusChangeRecognizingAsr", 1));
    EXPECT_TRUE(MMHashTable::respondsToSelector(&full, "speechManagerRecognitionStatusChangeRecognizingAsr", 3));
    // The method has one- and three-argument overloads only, so two arguments do not match.
    EXPECT_FALSE(MMHashTable::respondsToSelector(&full, "speechManagerRecognitionStatusChangeRecognizingAsr", 2));
    // A null object never responds.
    EXPECT_FALSE(MMHashTable::respondsToSelector(nullptr, "ping", 0));
}

#include "MulticastTest.moc"
