/*
 * Drives the selected-text capture through the rig's fake event source, in-memory clipboard and
 * the fixture's scheduler, checking what a drag in another application sets off. The clipboard is
 * cleared, a copy chord is posted or sent by the device, and the search icon appears near the
 * release point. After the restore delay the captured selection is recorded and the user's
 * clipboard is put back. SetUp installs the rig's source as the global one before the capture
 * starts its monitors, and TearDown destroys the capture before removing that source. Time moves
 * only through scheduler.advance, so timers fire at exactly the counts the tests give.
 */
#include "SelectedTextCaptureRig.h"

#include "ui/QXButton.h"
#include "ui/QXTranslateWindowing.h"

#include <QWidget>

namespace {

// A translation window with a real frame on the desktop.
class FakeTranslateWindow : public QXTranslateWindowing {
  public:
    QWidget widget;
    bool shown = false;
    int dismissals = 0;

    // The frame sits on the desktop from (900,100) to (1219,219), while contentBounds reports the
    // same size at the origin; the click test relies on the two differing.
    FakeTranslateWindow() { widget.setGeometry(900, 100, 320, 120); }
    bool isShow() const override { return shown; }
    void showInWindow() override { shown = true; }
    void setFanText(const QString &) override {}
    void setYiText(const QString &) override {}
    // Counts each call so every click case can check for exactly zero or one dismissal.
    void dismissWindow() override
    {
        shown = false;
        ++dismissals;
    }
    QRect contentBounds() const override { return QRect(QPoint(0, 0), widget.size()); }
    // window() is const but must hand out a mutable pointer to the member widget.
    QWidget *window() const override { return const_cast<QWidget *>(&widget); }
};

// Joins the frame fixture's info() and scheduler with the rig's fakes; the capture is held by
// pointer so TearDown can destroy it before the global source is cleared.
struct SelectedTextCaptureTest : FrameTest, SelectedTextCaptureRig {
    FakeTranslateWindow translateWindow;
    QWidget mainWindow;
    QList<QPointF> leftDowns;
    std::unique_ptr<QXSelectedTextCapture> capture;

    void SetUp() override
    {
        // Installed before the capture exists, so its monitors attach to the rig's source and
        // every send reaches them.
        MMEventMonitor::setGlobalSource(&others);
        QXSelectedTextCapture::Collaborators c = collaborators(info(), scheduler);
        c.translateWindow = [this] { return &translateWindow; };
        c.mainWindow = [this] { return &mainWindow; };
        // Records each left press the capture forwards, with its place; the click test checks the
        // whole list at the end.
        c.leftMouseDown = [this](const QPointF &at) { leftDowns << at; };
        capture = std::make_unique<QXSelectedTextCapture>(std::move(c));
        capture->startMouseMonitors();
        // Translation on, device connected and compatible mode off make a drag take the
        // posted-keystroke path; some tests change these per case.
        info().setWordInputSwitch(true);
        info().setMouseIsConnect(true);
        info().setCompatibleModeSwitch(false);
    }
    void TearDown() override
    {
        // Destroyed first so its monitors go while the fake source is still installed.
        capture.reset();
        MMEventMonitor::setGlobalSource(nullptr);
    }

    // What the other application does with the copy chord: its selection
    // becomes the clipboard.
    void applicationCopies(const QString &selection) { clipboard.setText(selection); }
};

} // namespace

// A full cycle with "mine" on the clipboard: the drag clears it, posts one keystroke, sets the
// manual-copy flag and remembers "mine". At 199 ms the application's copy still stands; at 200 the
// selection is recorded and "mine" is put back.
TEST_F(SelectedTextCaptureTest, DragCopiesRestoresAfter200msAndShowsTheIcon)
{
    clipboard.setText("mine");
    drag({100, 100}, {180, 104});
    EXPECT_EQ(clipboard.calls, QStringList{"clear"});
    EXPECT_EQ(posted, QStringList{"8 1 0x100000"});
    EXPECT_TRUE(info().isManualSendCopy());
    EXPECT_EQ(info().lastPasteboardContent(), "mine");
    EXPECT_FALSE(capture->isDragging());
    ASSERT_TRUE(capture->searchWindow()->isVisible());
    // The icon sits at the release x and 20 above the release y: (180, 84).
    EXPECT_EQ(capture->searchWindow()->pos(), QPoint(180, 104 - 20));

    applicationCopies("selected words");
    // One millisecond short of the delay nothing has fired, so the clipboard still holds the
    // application's copy.
    scheduler.advance(199);
    EXPECT_EQ(clipboard.string(), "selected words");
    scheduler.advance(1);
    EXPECT_FALSE(info().isManualSendCopy());
    EXPECT_EQ(info().pasteboardContent(), "selected words");
    EXPECT_EQ(clipboard.string(), "mine");
    // After a successful restore the remembered text and the saved snapshot are both emptied.
    EXPECT_EQ(info().lastPasteboardContent(), "");
    EXPECT_TRUE(capture->savedPasteboard().isEmpty());
}

// With compatible mode on, the chord goes through the device link instead of posted keystrokes:
// one sendKeyCommandData call with 1 6, and nothing posted.
TEST_F(SelectedTextCaptureTest, CompatibleModeHasTheDeviceTypeTheChord)
{
    info().setCompatibleModeSwitch(true);
    drag({100, 100}, {200, 100});
    EXPECT_EQ(device.calls, QStringList{"sendKeyCommandData 1 6"});
    EXPECT_TRUE(posted.isEmpty());
}

TEST_F(SelectedTextCaptureTest, WhatDoesNotCountAsACapture)
{
    // Each case breaks exactly one of translation on, device connected and a real drag, leaving
    // the other two as SetUp set them.
    struct Case {
        const char *what;
        bool on, connected, dragged;
    } cases[] = {
        {"translation off", false, true, true}, {"no device", true, false, true}, {"plain click", true, true, false}};
    for (const Case &c : cases) {
        info().setWordInputSwitch(c.on);
        info().setMouseIsConnect(c.connected);
        // Reset per case so one case's traces cannot leak into the next.
        clipboard.setText("mine");
        clipboard.calls.clear();
        posted.clear();
        if (c.dragged) {
            drag({100, 100}, {200, 100});
        } else {
            send(MMEventTypeLeftMouseDown, {100, 100});
            send(MMEventTypeLeftMouseUp, {100, 100});
        }
        EXPECT_TRUE(clipboard.calls.isEmpty()) << c.what;
        EXPECT_TRUE(posted.isEmpty()) << c.what;
        EXPECT_FALSE(capture->searchWindow()->isVisible()) << c.what;
        EXPECT_FALSE(capture->isDragging()) << c.what;
        // No timer is pending either, so no restore was scheduled.
        EXPECT_EQ(scheduler.pendingCount(), 0) << c.what;
    }
}

// The icon needs the release at least 5 pixels from the press on one axis, in either direction:
// (104,104) is 4 on both and shows none, while (105,100), (100,95) and (95,100) show it. Every
// case still posts exactly one keystroke.
TEST_F(SelectedTextCaptureTest, ShortDragCopiesWithoutTheIcon)
{
    struct Case {
        QPointF to;
        bool icon;
    } cases[] = {{{103, 100}, false}, {{100, 104}, false}, {{104, 104}, false},
                 {{105, 100}, true},  {{100, 95}, true},   {{95, 100}, true}};
    for (const Case &c : cases) {
        // Hidden before each drag so visibility reflects only this case.
        capture->searchWindow()->hide();
        posted.clear();
        drag({100, 100}, c.to);
        EXPECT_EQ(posted.size(), 1) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(capture->searchWindow()->isVisible(), c.icon) << c.to.x() << "," << c.to.y();
        // Lets the restore fire so the next drag starts with no copy in flight.
        scheduler.advance(200);
    }
}

TEST_F(SelectedTextCaptureTest, ImageOrFileListOnTheClipboardComesBackWhole)
{
    const QXClipboardStore::Snapshot image{{"image/png", QByteArray("\x89PNG\r\n\x1a\nfake", 12)},
                                           {"application/x-qt-image", QByteArray("raw")}};
    const QXClipboardStore::Snapshot files{{"text/uri-list", "file:///home/u/a.txt\r\nfile:///home/u/b.txt\r\n"},
                                           {"x-special/gnome-copied-files", "copy\nfile:///home/u/a.txt"}};
    // A clipboard holding non-text formats is not remembered as text, yet the whole snapshot,
    // every format, is back after the restore.
    for (const auto &held : {image, files}) {
        clipboard.content = held;
        drag({100, 100}, {200, 100});
        EXPECT_EQ(info().lastPasteboardContent(), "");
        applicationCopies("selected words");
        scheduler.advance(200);
        EXPECT_EQ(info().pasteboardContent(), "selected words");
        EXPECT_EQ(clipboard.content, held);
    }
}

// With nothing on the clipboard at the start, the restore leaves the application's copy in place.
TEST_F(SelectedTextCaptureTest, EmptyClipboardKeepsTheCopiedSelection)
{
    drag({100, 100}, {200, 100});
    applicationCopies("selected words");
    scheduler.advance(200);
    EXPECT_EQ(clipboard.string(), "selected words");
    EXPECT_EQ(info().pasteboardContent(), "selected words");
}

// When the application copies nothing, the captured text stays empty and "mine" is still restored.
TEST_F(SelectedTextCaptureTest, NothingSelectedLeavesNoCapturedTextAndRestores)
{
    clipboard.setText("mine");
    drag({100, 100}, {200, 100});
    scheduler.advance(200); // the application copied nothing
    EXPECT_TRUE(info().pasteboardContent().isEmpty());
    EXPECT_EQ(clipboard.string(), "mine");
}

// When the clipboard refuses the restore, the remembered text and saved snapshot are kept and the
// clipboard stays cleared.
TEST_F(SelectedTextCaptureTest, FailedRestoreKeepsTheSavedClipboard)
{
    clipboard.setText("mine");
    drag({100, 100}, {200, 100});
    clipboard.refuseRestore = true;
    scheduler.advance(200);
    EXPECT_EQ(info().lastPasteboardContent(), "mine");
    EXPECT_FALSE(capture->savedPasteboard().isEmpty());
    EXPECT_TRUE(clipboard.content.isEmpty());
}

// Only kCopyGuardFlags exactly, seen after the manual-copy flag has cleared, counts as the user's
// own copy and cancels the restore, so the user's cut survives. Other modifiers, or the same flags
// while the capture's own chord is in flight, leave the restore to bring back "mine".
TEST_F(SelectedTextCaptureTest, UsersOwnCopyWithTheLeftControlKeyWinsOverTheRestore)
{
    struct Case {
        const char *what;
        quint64 flags;
        bool whileOwnCopyInFlight;
        bool restored;
    } cases[] = {
        {"left Control alone", QXSelectedTextCapture::kCopyGuardFlags, false, false},
        {"right Control", 0x40000 | 0x100, false, true},
        {"left Control with Shift", QXSelectedTextCapture::kCopyGuardFlags | 0x20000, false, true},
        {"no modifier", 0x100, false, true},
        {"the application's own chord", QXSelectedTextCapture::kCopyGuardFlags, true, true},
    };
    for (const Case &c : cases) {
        clipboard.setText("mine");
        drag({100, 100}, {200, 100});
        applicationCopies("selected words");
        if (!c.whileOwnCopyInFlight)
            info().setIsManualSendCopy(false); // the chord already went out
        // Stands for the key tap reporting a copy keystroke with these flags.
        capture->copyKeyEventTapCallback(c.flags);
        applicationCopies("user's cut");
        scheduler.advance(200);
        EXPECT_EQ(clipboard.string(), c.restored ? "mine" : "user's cut") << c.what;
    }
    // The static check accepts the guard flags and rejects the right-Control case's flags.
    EXPECT_TRUE(QXSelectedTextCapture::isCopyKeyPressed(QXSelectedTextCapture::kCopyGuardFlags));
    EXPECT_FALSE(QXSelectedTextCapture::isCopyKeyPressed(0x40000 | 0x100));
}

// The second drag at 100 ms must not save the capture's own copy as the user's clipboard. At 299
// ms the first drag's restore, due at 200, has not ended the manual copy; only the second drag's
// timer at 300 finishes the cycle, bringing back "mine" and leaving no timer.
TEST_F(SelectedTextCaptureTest, SecondDragBeforeTheRestoreKeepsTheUsersClipboard)
{
    clipboard.setText("mine");
    drag({100, 100}, {200, 100});
    applicationCopies("first");
    scheduler.advance(100);
    drag({300, 300}, {400, 300});
    applicationCopies("second");
    scheduler.advance(199);
    EXPECT_TRUE(info().isManualSendCopy());
    scheduler.advance(1);
    EXPECT_EQ(info().pasteboardContent(), "second");
    EXPECT_EQ(clipboard.string(), "mine");
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Any left or right press hides the icon and records its place; the translation window closes only
// when the press lands outside its desktop frame, so (1219,219) keeps it and (1300,150) closes it.
TEST_F(SelectedTextCaptureTest, ClicksElsewhereHideTheIconAndCloseTheTranslationWindow)
{
    drag({100, 100}, {200, 100});
    scheduler.advance(200);
    translateWindow.shown = true;
    struct Case {
        int type;
        QPointF at;
        bool closes;
    } cases[] = {
        {MMEventTypeLeftMouseDown, {950, 150}, false}, // inside its frame on the desktop
        {MMEventTypeRightMouseDown, {1219, 219}, false},
        {MMEventTypeLeftMouseDown, {100, 100}, true}, // within its size from the origin, but elsewhere
        {MMEventTypeRightMouseDown, {1300, 150}, true},
    };
    for (const Case &c : cases) {
        // Reset before each press so every case's dismissal count stands alone.
        translateWindow.shown = true;
        translateWindow.dismissals = 0;
        capture->searchWindow()->show();
        pointer = c.at;
        send(c.type, c.at);
        EXPECT_FALSE(capture->searchWindow()->isVisible());
        EXPECT_EQ(capture->lastPoint(), c.at);
        EXPECT_EQ(translateWindow.dismissals, c.closes ? 1 : 0) << c.at.x() << "," << c.at.y();
    }
    // The drag's press and the two left presses, each with its place.
    EXPECT_EQ(leftDowns, (QList<QPointF>{{100, 100}, {950, 150}, {100, 100}}));
}

// Clicking the icon after a capture hides both the icon and the shown main window and asks the
// neighbours for a hyper translation, leaving the captured text in place.
TEST_F(SelectedTextCaptureTest, SearchIconTranslatesTheCapturedText)
{
    mainWindow.show();
    drag({100, 100}, {200, 100});
    applicationCopies("selected words");
    scheduler.advance(200);
    capture->searchBtn()->click();
    EXPECT_FALSE(capture->searchWindow()->isVisible());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_EQ(neighbours.calls, QStringList{"hyperTranslate"});
    EXPECT_EQ(info().pasteboardContent(), "selected words");
}

// A local source is installed to show the monitors ignore it. A second startMouseMonitors still
// leaves four monitors on the global source, together covering exactly left drag, left up, left
// down and right down.
TEST_F(SelectedTextCaptureTest, MonitorsWatchOnlyOtherApplications)
{
    FakeEventSource own;
    MMEventMonitor::setLocalSource(&own);
    capture->startMouseMonitors();
    EXPECT_TRUE(own.calls.isEmpty());
    EXPECT_EQ(others.monitorCount(), 4);
    const quint64 drag = MMEventMaskForType(MMEventTypeLeftMouseDragged);
    const quint64 up = MMEventMaskForType(MMEventTypeLeftMouseUp);
    const quint64 down = MMEventMaskForType(MMEventTypeLeftMouseDown);
    const quint64 right = MMEventMaskForType(MMEventTypeRightMouseDown);
    EXPECT_EQ(others.combinedMask(), drag | up | down | right);
    MMEventMonitor::setLocalSource(nullptr);
}
