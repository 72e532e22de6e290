/*
 * Tests a line-based text transcript of HID traffic and a replay backend that plays it back on a
 * virtual scheduler. Each line is a time offset, a direction mark and its data: `+` arrival, `<`
 * input, `>` output, `f` feature, `=` wait and `-` removal. Offsets add up from line to line, so
 * `10 +`, `20 <`, `30 -` happen at 10, 30 and 60 ms. The parsing tests check every line kind, the
 * "line N:" error messages and the limits on report length and interface count. The Replay fixture
 * builds a ReplayHidBackend over the shared VirtualScheduler and records events and reports
 * stamped with virtual time.
 */
#include "mmkit/Scheduler.h"
#include "platform/HidTranscript.h"
#include "platform/fake/ReplayHidBackend.h"

#include <gtest/gtest.h>

namespace {

using Kind = HidTranscriptLine::Kind;

// The text mixes a comment line, a blank line, a trailing `# reply` comment, spaced and unspaced
// hex, and upper- and lower-case digits. Only the six real lines become entries.
TEST(HidTranscript, ReadsEveryKindOfLine)
{
    HidTranscript t;
    // parse() returns false on the first bad line, and error() then holds the reason. The message
    // is streamed only when the assertion fails.
    ASSERT_TRUE(t.parse("# a receiver\n"
                        "0 + @ctl vid=3151 pid=22AB page=ff05 usage=0 version=0x0300 product=\"Quellix Receiver\" "
                        "serial=SN1 interface=2\n"
                        "\n"
                        "5 < 0d5a 4d 69 00 4c   # reply\n"
                        "0 > @ctl 0D A5 4D 04 69 4C\n"
                        "7 f 0d0102\n"
                        "100 =\n"
                        "3 - @ctl\n"))
        << t.error().toStdString();
    const auto &lines = t.lines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].kind, Kind::Arrive);
    EXPECT_EQ(lines[0].info.vendorId, 0x3151);
    EXPECT_EQ(lines[0].info.productId, 0x22AB);
    EXPECT_EQ(lines[0].info.usagePage, 0xFF05);
    // Keys without `0x` are still read as hex (vid=3151 becomes 0x3151), and version= fills
    // releaseNumber.
    EXPECT_EQ(lines[0].info.releaseNumber, 0x0300);
    EXPECT_EQ(lines[0].info.product, "Quellix Receiver");
    EXPECT_EQ(lines[0].info.serialNumber, "SN1");
    EXPECT_EQ(lines[0].info.interfaceNumber, 2);
    EXPECT_EQ(lines[1].kind, Kind::Input);
    EXPECT_EQ(lines[1].offsetMs, 5);
    EXPECT_EQ(lines[1].interfaceName, "ctl"); // the first interface when none is named
    // The spaced groups "0d5a 4d 69 00 4c" are joined into one six-byte report, and the trailing
    // comment is dropped.
    EXPECT_EQ(lines[1].bytes.toHex(), "0d5a4d69004c");
    // lineNumber counts the comment line and the blank line too, so this fourth line of text
    // reports 4.
    EXPECT_EQ(lines[1].lineNumber, 4);
    EXPECT_EQ(lines[2].kind, Kind::Output);
    EXPECT_EQ(lines[2].bytes.toHex(), "0da54d04694c");
    EXPECT_EQ(lines[3].kind, Kind::Feature);
    EXPECT_EQ(lines[4].kind, Kind::Wait);
    EXPECT_EQ(lines[4].offsetMs, 100);
    EXPECT_EQ(lines[5].kind, Kind::Remove);
    // Declared names are listed without their `@`.
    EXPECT_EQ(t.interfaceNames(), QStringList{"ctl"});
}

// Each row names the 1-based line of the first fault. Time offsets must be non-negative numbers
// within range (99999999999 is refused), and vid=10000 does not fit in 16 bits.
TEST(HidTranscript, RejectsBadLinesNamingThem)
{
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"0 < 0d", "line 1: no interface declared yet"},
        {"0 + @a vid=1\nx < 0d", "line 2: bad time offset"},
        {"0 + @a vid=1\n-4 < 0d", "line 2: bad time offset"},
        {"0 + @a vid=1\n99999999999 < 0d", "line 2: bad time offset"},
        {"0 + @a vid=1\n0 ? 0d", "line 2: unknown direction"},
        {"0 + @a vid=1\n0 < 0g", "line 2: not hexadecimal"},
        {"0 + @a vid=1\n0 < 0d5", "line 2: odd number of hex digits"},
        {"0 + @a vid=1\n0 <", "line 2: a report needs at least one byte"},
        {"0 + @a vid=1\n0 < @b 0d", "line 2: unknown interface @b"},
        {"0 + @a vid=10000", "line 1: bad value for vid"},
        {"0 + @a colour=1", "line 1: unknown key"},
        {"0 + @a product=\"open", "line 1: unterminated quote"},
        {"0 + vid=1", "line 1: an arrival needs an @name"},
        {"0 + @a vid=1\n0 - @a 0d", "line 2: a removal takes no bytes"},
        {"0 + @a vid=1\n0 = 0d", "line 2: a wait takes nothing but its time"},
        {"0", "line 1: expected a time offset and a direction"},
    };
    // A fresh transcript is used per case, so an earlier failure cannot leave state behind.
    for (const auto &c : cases) {
        HidTranscript t;
        EXPECT_FALSE(t.parse(c.text)) << c.text;
        // Only the prefix is compared, so a message may add detail after it.
        EXPECT_TRUE(t.error().startsWith(QString::fromUtf8(c.error))) << c.text << " -> " << t.error().toStdString();
    }
}

// Two limits are checked. Either can trip first on the long line, so both wordings are accepted.
TEST(HidTranscript, BoundsHoldAgainstOversizedInput)
{
    HidTranscript t;
    QByteArray longReport = "0 + @a vid=1\n0 < ";
    // Each of the kMaxReportBytes + 1 'x' characters becomes "00", giving a report exactly one
    // byte over the limit.
    longReport += QByteArray(HidTranscript::kMaxReportBytes + 1, 'x').replace('x', "00");
    EXPECT_FALSE(t.parse(longReport));
    EXPECT_TRUE(t.error().contains("line too long") || t.error().contains("longer than"));

    QByteArray many;
    // i runs from 0 to kMaxInterfaces inclusive, declaring @i0 and onwards: one interface more
    // than allowed. The same transcript object is parsed again after its failure.
    for (int i = 0; i <= HidTranscript::kMaxInterfaces; ++i)
        many += QStringLiteral("0 + @i%1 vid=1\n").arg(i).toUtf8();
    EXPECT_FALSE(t.parse(many));
    EXPECT_TRUE(t.error().contains("too many interfaces"));
}

// make() still builds a backend when parsing fails; only the EXPECT records the failure. watch()
// defaults to the 3151/22AB receiver and logs "+path@ms" and "-path@ms".
class Replay : public ::testing::Test {
protected:
    std::unique_ptr<ReplayHidBackend> make(const QByteArray &text)
    {
        HidTranscript t;
        EXPECT_TRUE(t.parse(text)) << t.error().toStdString();
        return std::make_unique<ReplayHidBackend>(t, scheduler);
    }
    void watch(ReplayHidBackend &r, QList<HidDeviceIds> ids = {{0x3151, 0x22AB}})
    {
        r.startWatching(
            ids, [this](const HidInterfaceInfo &i) { events << QStringLiteral("+%1@%2").arg(i.path).arg(scheduler.nowMs()); },
            [this](const HidInterfaceInfo &i) { events << QStringLiteral("-%1@%2").arg(i.path).arg(scheduler.nowMs()); });
    }
    // All replay timing runs on this clock. Nothing moves until advance() or runDue() is called.
    VirtualScheduler scheduler;
    QStringList events;
    QStringList reports;
};

// @other is present but not watched, so it raises no event, yet enumerate() still finds it.
// Interface paths are "replay:" followed by the name.
TEST_F(Replay, PlaysInTimeAndOnlyTheWatchedReceivers)
{
    auto r = make("10 + @a vid=3151 pid=22ab page=ff05\n"
                  "0 + @other vid=1 pid=2\n"
                  "20 < @a 0d01\n"
                  "30 - @a\n");
    watch(*r);
    // Handlers are never called from within startWatching(), only later from the scheduler.
    EXPECT_TRUE(events.isEmpty()); // never inside the call
    scheduler.advance(10);
    EXPECT_EQ(events, QStringList{"+replay:a@10"});
    ASSERT_TRUE(r->open("replay:a", [this](const QByteArray &b) { reports << b.toHex() + "@" + QString::number(scheduler.nowMs()); }));
    scheduler.advance(100);
    // The input is due at 10 + 0 + 20 = 30, after the open at 10, so it is delivered.
    EXPECT_EQ(reports, QStringList{"0d01@30"});
    EXPECT_EQ(events.last(), "-replay:a@60");
    // The removal at 60 also closes the open interface.
    EXPECT_FALSE(r->isOpen("replay:a"));
    EXPECT_TRUE(r->isFinished());
    EXPECT_EQ(r->enumerate(1, 2).size(), 1);
    EXPECT_TRUE(r->enumerate(0x3151, 0x22AB).isEmpty());
}

// The first input is due at 5, before the open at 6, so it is dropped and counted. The second, at
// 10, is delivered.
TEST_F(Replay, InputToAClosedInterfaceIsLost)
{
    auto r = make("0 + @a vid=3151 pid=22ab\n5 < 0d01\n5 < 0d02\n");
    watch(*r);
    scheduler.advance(6);
    r->open("replay:a", [this](const QByteArray &b) { reports << b.toHex(); });
    scheduler.advance(10);
    EXPECT_EQ(reports, QStringList{"0d02"});
    EXPECT_EQ(r->droppedInputCount(), 1);
}

// A `>` line holds the script until a matching write arrives, and the later lines are timed from
// that write. Here the write at 1000 gives 1000 + 8, then + 2, then + 0 + 50: 1008, 1010 and 1060.
TEST_F(Replay, WaitsForTheExpectedWriteThenAnswersItAgainAndAgain)
{
    auto r = make("0 + @a vid=3151 pid=22ab\n"
                  "0 > 0da54d04694c\n"
                  "8 < 0d5a4d69004c\n"
                  "2 < 0d5a4d6900ff\n"
                  "0 =\n"
                  "50 < 0d77\n");
    watch(*r);
    scheduler.runDue();
    r->open("replay:a", [this](const QByteArray &b) { reports << b.toHex() + "@" + QString::number(scheduler.nowMs()); });
    scheduler.advance(1000);
    EXPECT_TRUE(reports.isEmpty()); // waiting for the write

    QByteArray poll = QByteArray::fromHex("0da54d04694c");
    // The six scripted bytes are padded with 58 zeros to 64. The match ignores zero bytes beyond
    // the scripted ones, and write() returns the full 64.
    poll.append(QByteArray(58, '\0'));
    EXPECT_EQ(r->write("replay:a", poll), 64);
    scheduler.advance(100);
    EXPECT_EQ(reports, (QStringList{"0d5a4d69004c@1008", "0d5a4d6900ff@1010", "0d77@1060"}));

    // The same write later gets the same answer, not the unsolicited report.
    reports.clear();
    // Once the script has passed, a repeated matching write replays only the inputs between its
    // `>` line and the `=` line.
    r->write("replay:a", poll);
    scheduler.advance(100);
    EXPECT_EQ(reports, (QStringList{"0d5a4d69004c@1108", "0d5a4d6900ff@1110"}));
    EXPECT_EQ(r->unansweredWriteCount(), 0);

    // A write that differs beyond the bytes (not zeros) is not the same report.
    poll[10] = 1;
    r->write("replay:a", poll);
    scheduler.advance(100);
    EXPECT_EQ(reports.size(), 2);
    EXPECT_EQ(r->unansweredWriteCount(), 1);
    EXPECT_EQ(r->writes().size(), 3u);
    EXPECT_FALSE(r->writes().back().answered);
}

// The acknowledgement is written during delivery of each report. Each one must still satisfy the
// next `>` line, so the inputs arrive at 5, 15 and 25.
TEST_F(Replay, AnAnswerWrittenWhileAReportIsDeliveredMeetsTheLineAfterIt)
{
    // The receiver wants every report acknowledged; the application answers
    // from inside its report handler, before the script has moved on to the
    // '>' line that waits for the acknowledgement.
    auto r = make("0 + @a vid=3151 pid=22ab\n"
                  "5 < 0d01\n"
                  "0 > 0da54d04104c\n"
                  "0 =\n"
                  "10 < 0d02\n"
                  "0 > 0da54d04104c\n"
                  "0 =\n"
                  "10 < 0d03\n"
                  "0 > 0da54d04104c\n");
    watch(*r);
    scheduler.runDue();
    const QByteArray ack = QByteArray::fromHex("0da54d04104c");
    ASSERT_TRUE(r->open("replay:a", [&](const QByteArray &b) {
        reports << b.toHex() + "@" + QString::number(scheduler.nowMs());
        // write() is called again from inside the delivery callback of the same backend.
        r->write("replay:a", ack);
    }));
    scheduler.advance(100);
    EXPECT_EQ(reports, (QStringList{"0d01@5", "0d02@15", "0d03@25"}));
    EXPECT_TRUE(r->isFinished());
    EXPECT_EQ(r->unansweredWriteCount(), 0);
    ASSERT_EQ(r->writes().size(), 3u);
    for (const auto &w : r->writes())
        EXPECT_TRUE(w.answered);
}

// The removal handler below ends the watch it is called from; these tell
// whether the function it runs in was destroyed meanwhile (the handler reads
// nothing of its own captures after stopWatching()).
std::weak_ptr<int> g_handlerToken;
// These live outside the closure, so the handler reads no state of its own after stopWatching().
bool g_handlerOutlivedStop = false;

TEST_F(Replay, AHandlerMayEndTheWatchItIsCalledFrom)
{
    // Arrival at 0, removal at 10, re-arrival at 20. Advancing 15 ms runs only the removal, whose
    // handler ends the watch.
    auto r = make("0 + @a vid=3151 pid=22ab\n10 - @a\n10 + @a\n");
    ReplayHidBackend *backend = r.get();
    // The token is moved into the removal handler, which becomes its only owner. Its expiry
    // therefore shows when that closure is destroyed.
    auto token = std::make_shared<int>(1);
    g_handlerToken = token;
    g_handlerOutlivedStop = false;
    r->startWatching(
        {{0x3151, 0x22AB}}, [](const HidInterfaceInfo &) {},
        [backend, token = std::move(token)](const HidInterfaceInfo &) {
            backend->stopWatching();
            g_handlerOutlivedStop = !g_handlerToken.expired();
        });
    scheduler.advance(15);
    EXPECT_TRUE(g_handlerOutlivedStop);
    EXPECT_FALSE(r->isWatching());
    EXPECT_TRUE(g_handlerToken.expired()); // dropped once the call was over
    // The re-arrival at 20 runs with no watcher, and the script still reaches its end.
    scheduler.advance(20);
    EXPECT_TRUE(r->isFinished());
}

// Before runDue() the arrival at 0 has not happened. Afterwards, writes fail until open()
// succeeds. A null input handler is accepted, and a one-byte write returns 1.
TEST_F(Replay, WritesToAbsentOrClosedInterfacesFail)
{
    auto r = make("0 + @a vid=3151 pid=22ab\n");
    watch(*r);
    EXPECT_EQ(r->write("replay:a", "x"), -1);
    EXPECT_FALSE(r->open("replay:nope", nullptr));
    scheduler.runDue();
    EXPECT_EQ(r->write("replay:a", "x"), -1);
    ASSERT_TRUE(r->open("replay:a", nullptr));
    EXPECT_EQ(r->write("replay:a", "x"), 1);
}

// The report ID is matched against the first byte of the feature bytes. An unknown ID returns -1,
// and a shorter buffer length cuts the copy (2 gives "0d03"). The line at 10 replaces the bytes
// for ID 0x0D.
TEST_F(Replay, FeatureReportsAnswerWithTheLatestBytes)
{
    auto r = make("0 + @a vid=3151 pid=22ab\n0 f 0d0102\n10 f 0d0304\n");
    watch(*r);
    scheduler.runDue();
    r->open("replay:a", nullptr);
    QByteArray out;
    EXPECT_EQ(r->getFeatureReport("replay:a", 0x0D, 64, out), 3);
    EXPECT_EQ(out.toHex(), "0d0102");
    EXPECT_EQ(r->getFeatureReport("replay:a", 0x0E, 64, out), -1);
    scheduler.advance(10);
    EXPECT_EQ(r->getFeatureReport("replay:a", 0x0D, 2, out), 2);
    EXPECT_EQ(out.toHex(), "0d03");
}

// A new watch is told again of interfaces still present, but only once the scheduler runs, so the
// second event also carries time 0.
TEST_F(Replay, ANewWatchHearsOfThePresentInterfacesAgain)
{
    auto r = make("0 + @a vid=3151 pid=22ab\n");
    watch(*r);
    scheduler.runDue();
    r->stopWatching();
    watch(*r);
    EXPECT_EQ(events.size(), 1);
    scheduler.runDue();
    EXPECT_EQ(events, (QStringList{"+replay:a@0", "+replay:a@0"}));
}

} // namespace
