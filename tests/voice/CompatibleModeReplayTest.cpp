// Compatible mode over replayed receivers: the paste chord goes to a receiver
// that can type it, and is synthesised for one whose dialect has no
// key-command frame (the older chip-plan-1 receiver 25BA/24AB).
#include "VoiceTestRig.h"
#include "device/DeviceTestRig.h"

#include "foundation/QXToolManager.h"
#include "platform/fake/FakeKeyboardEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "voice/QXLoopbackHook.h"
#include "voice/QXTextDelivery.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// An unreadable or missing transcript yields an empty QByteArray rather than an error, and the rig
// is handed that as it stands.
QByteArray transcript(const char *name)
{
    QFile f(QStringLiteral(QUELLIX_SOURCE_DIR "/tests/peers/transcripts/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CompatibleModeReplay, TheReceiverTypesThePasteChordOnlyWhereItsDialectCan)
{
    // Each case pairs a replayed receiver with the chip plan the rig must read from it and the
    // report expected for Control+V.
    struct Case {
        const char *file;
        qint64 chipPlan;
        const char *keyFrame; // hex of the report that types Control+V; null: none can
    };
    const Case cases[] = {
        {"chip-plan-1-older-25ba-24ab.hid", 1, nullptr},
        {"chip-plan-2-mouse-3151-22ab.hid", 2, "0da54d062001194c"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // Delivery state is reset at the start of each case so that nothing the previous receiver
        // left behind carries into this one.
        QXTextDelivery::resetForTesting();
        DeviceRig rig(transcript(c.file));
        rig.hid->startMonitor();
        // 2500 ms of scheduler time lets the replayed exchange run far enough for the chip plan to
        // be known before it is checked.
        rig.scheduler.advance(2500);
        ASSERT_EQ(rig.info->chipPlan(), c.chipPlan);
        ASSERT_TRUE(rig.info->compatibleModeSwitch()) << "compatible mode is on by default";

        FakeKeyboardEvents keyboard;
        // Synthesised chords land in keyboard.posted; the service is uninstalled again before
        // keyboard leaves scope at the end of the iteration.
        Service<KeyboardEvents>::install(&keyboard);
        FakePasteboard pasteboard;
        QXLoopbackHook hook;
        QXTextDelivery::Collaborators d;
        d.info = rig.info.get();
        d.pasteboard = &pasteboard;
        d.facade = rig.facade.get();
        d.hook = &hook;
        QXTextDelivery delivery(d);

        // Only reports written after this count are compared, so those from the connection
        // exchange are left out.
        const qsizetype before = rig.sentHex().size();
        delivery.deliver("hello");
        delivery.deliver("world");
        rig.scheduler.advance(500);
        const QStringList written = rig.sentHex().mid(before);
        Service<KeyboardEvents>::install(nullptr);

        // Each delivery replaces the pasteboard text, so after "hello" then "world" it holds only
        // "world".
        EXPECT_EQ(pasteboard.text, "world");
        const QString cannotType = QStringLiteral("compatible mode: the receiver (chip plan %1) cannot type key "
                                                  "commands; paste and Enter are synthesised instead")
                                       .arg(c.chipPlan);
        if (c.keyFrame) {
            EXPECT_TRUE(keyboard.posted.isEmpty());
            // The key frame followed by any number of "00" byte pairs must be written exactly
            // twice, once per delivery; for example "0da54d062001194c0000" matches.
            EXPECT_EQ(written.filter(QRegularExpression(QStringLiteral("^%1(00)*$").arg(c.keyFrame))).size(), 2)
                << written.join('\n').toStdString();
            EXPECT_FALSE(appLogText().contains(cannotType));
        } else {
            EXPECT_EQ(keyboard.posted, QList<FakeKeyboardEvents::Key>(2, {QXKeyCodeV, QXEventFlagControl}));
            EXPECT_TRUE(written.isEmpty())
                << "no all-zero report stands in for the chord: " << written.join('\n').toStdString();
            // Two deliveries still log the message once.
            EXPECT_EQ(appLogText().count(cannotType), 1);
        }
    }
}

} // namespace
