/*
 * Tests a shortcut recorder view that reads and writes its value through a ShortcutBinder backed
 * by a UserDefaults store and a fake global hot-key service. The fixture declares its members in
 * the order they depend on one another: the binder takes the store and the hot keys, and the view
 * takes the binder. A click starts recording, and the next key either ends it or is refused by the
 * view's validator. A taken key is stored as a map of keyCode and modifierFlags. While the view
 * records, the hot-key grabs are released; they come back once a key is taken or the view is
 * destroyed.
 */
#include "common/RowName.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/UserDefaults.h"
#include "pages/shortcut/MASShortcut.h"
#include "pages/shortcut/MASShortcutView.h"
#include "platform/ShortcutBinder.h"
#include "platform/fake/FakeGlobalHotKeys.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Expected values are built from the hot-key service's own flag constants, not from literal
// numbers.
constexpr quint64 kShift = GlobalHotKeys::kShiftFlag;
constexpr quint64 kControl = GlobalHotKeys::kControlFlag;
constexpr quint64 kOption = GlobalHotKeys::kOptionFlag;
constexpr quint64 kCommand = GlobalHotKeys::kCommandFlag;

struct ShortcutRecorderTest : ::testing::Test {
    UserDefaults defaults;
    FakeGlobalHotKeys hotKeys;
    // Declared after defaults and hotKeys, which it points to, so both exist first; the view
    // likewise follows the binder it is given.
    ShortcutBinder binder{&defaults, &hotKeys};
    MASShortcutView view{nullptr, &binder};
    // Counts calls of the value-change callback, so tests can tell a stored change from a
    // cancelled recording.
    int changes = 0;

    ShortcutRecorderTest()
    {
        view.setStyle(MASShortcutView::kFlatStyle);
        view.setShortcutValueChange([this](MASShortcutView *) { ++changes; });
        // The view gets a nonzero size so that QTest's click, aimed at its centre, lands inside
        // it.
        view.resize(160, 26);
    }

    void record(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The click puts the view into recording, and the key press is what it records.
        QTest::mouseClick(&view, Qt::LeftButton);
        QTest::keyClick(&view, key, modifiers);
    }
};

} // namespace

TEST_F(ShortcutRecorderTest, AKeyThatHoldsNothingShowsNoShortcut)
{
    // Nothing has been stored under this key, so the view shows neither a value nor a key
    // sequence.
    view.setAssociatedUserDefaultsKey("SnipShortcutKey");
    EXPECT_EQ(view.shortcutValue(), std::nullopt);
    EXPECT_TRUE(view.keySequence().isEmpty());
}

TEST_F(ShortcutRecorderTest, ControlOptionKIsStoredAsMacKeyCodeAndFlagsWithGlyphs)
{
    view.setAssociatedUserDefaultsKey("idStr-7");
    // Control and Alt together; the stored flags come back as the glyphs ⌃⌥.
    record(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);

    ASSERT_TRUE(view.shortcutValue().has_value());
    EXPECT_EQ(view.shortcutValue()->keyCode(), 40);
    EXPECT_EQ(view.shortcutValue()->modifierFlags(), 786432u);
    EXPECT_EQ(view.shortcutValue()->modifierFlagsString(), QStringLiteral("⌃⌥"));
    // The store holds a plain map with the same two numbers the view reports, under the associated
    // key.
    const QVariantMap stored{{"keyCode", 40}, {"modifierFlags", qint64(786432)}};
    EXPECT_EQ(defaults.value("idStr-7").toMap(), stored);
    EXPECT_EQ(view.keySequence(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
    // Taking the chord ends recording and fires the callback exactly once.
    EXPECT_FALSE(view.isRecording());
    EXPECT_EQ(changes, 1);
}

// One row gives the key and modifiers pressed and whether any chord with Option is allowed. It
// also gives the shortcut expected, or nullopt when the chord must be refused.
struct ChordCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool allowOption;
    std::optional<MASShortcut> recorded;
};

class ShortcutRecorderChords : public ShortcutRecorderTest, public ::testing::WithParamInterface<ChordCase> {};

TEST_P(ShortcutRecorderChords, OnlyChordsThatCannotBeOrdinaryTypingAreTaken)
{
    const ChordCase &c = GetParam();
    // The validator setting is made before recording starts, so it applies to this key.
    view.shortcutValidator().setAllowAnyShortcutWithOptionModifier(c.allowOption);
    record(c.key, c.modifiers);
    EXPECT_EQ(view.shortcutValue(), c.recorded);
    EXPECT_EQ(view.isRecording(), !c.recorded.has_value()) << "a refused chord leaves the recorder listening";
}

// A plain or shifted letter is refused even with Option allowed. F5 alone is taken, and so is Meta
// with a letter, which is stored with the Command flag. Alt with a letter is taken only when
// Option is allowed. Keypad 5 with Control keeps only the Control flag, and Control with a
// non-Latin letter is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ShortcutRecorderChords,
    ::testing::Values(
        ChordCase{"lone letter", Qt::Key_K, Qt::NoModifier, true, std::nullopt},
        ChordCase{"shift letter", Qt::Key_K, Qt::ShiftModifier, true, std::nullopt},
        ChordCase{"lone F5", Qt::Key_F5, Qt::NoModifier, false, MASShortcut::shortcutWithKeyCode(0x60, 0)},
        ChordCase{"super letter", Qt::Key_A, Qt::MetaModifier, false, MASShortcut::shortcutWithKeyCode(0, kCommand)},
        ChordCase{"alt letter refused", Qt::Key_S, Qt::AltModifier, false, std::nullopt},
        ChordCase{"alt letter allowed", Qt::Key_S, Qt::AltModifier, true, MASShortcut::shortcutWithKeyCode(1, kOption)},
        // Shift turns 1 into ! on a US keyboard; the position is still 1's.
        ChordCase{"ctrl shift 1", Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, false,
                  MASShortcut::shortcutWithKeyCode(0x12, kControl | kShift)},
        ChordCase{"ctrl keypad 5", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, false,
                  MASShortcut::shortcutWithKeyCode(0x57, kControl)},
        ChordCase{"ctrl non-Latin key", Qt::Key_Adiaeresis, Qt::ControlModifier, false, std::nullopt}),
    [](const auto &row) { return rowName(row.index, row.param.name); });

TEST_F(ShortcutRecorderTest, BackspaceClearsAndEscapeKeepsTheValue)
{
    // The value is written straight into defaults in the binder's stored form before the view is
    // tied to the key, so the view loads it.
    defaults.setValue("SnipShortcutKey", ShortcutBinder::shortcutValue(1, kOption));
    view.setAssociatedUserDefaultsKey("SnipShortcutKey");
    ASSERT_EQ(view.shortcutValue(), MASShortcut::shortcutWithKeyCode(1, kOption));

    // Escape ends recording with no change: the old value stays, is shown again, and no callback
    // runs.
    record(Qt::Key_Escape);
    EXPECT_EQ(view.shortcutValue(), MASShortcut::shortcutWithKeyCode(1, kOption));
    EXPECT_FALSE(view.isRecording());
    EXPECT_EQ(view.keySequence(), QKeySequence(Qt::ALT | Qt::Key_S)) << "the value shows again";
    EXPECT_EQ(changes, 0);

    // Backspace clears the value, leaves nothing the store decodes to a shortcut, and counts as
    // one change.
    record(Qt::Key_Backspace);
    EXPECT_EQ(view.shortcutValue(), std::nullopt);
    EXPECT_TRUE(view.keySequence().isEmpty());
    EXPECT_EQ(MASShortcut::fromStoredValue(defaults.value("SnipShortcutKey")), std::nullopt);
    EXPECT_EQ(changes, 1);

    // Tied to the same key, a new recorder shows the cleared state.
    MASShortcutView again(nullptr, &binder);
    again.setAssociatedUserDefaultsKey("SnipShortcutKey");
    EXPECT_EQ(again.shortcutValue(), std::nullopt);
}

TEST_F(ShortcutRecorderTest, ABoundChordReachesTheRecorderAndTheNewOneIsBound)
{
    // registerDefault gives the key a chord of 1 with Option, and bindShortcut grabs it for the
    // counting callback.
    binder.registerDefault("SnipShortcutKey", 1, kOption);
    int snips = 0;
    binder.bindShortcut("SnipShortcutKey", [&] { ++snips; });
    view.setAssociatedUserDefaultsKey("SnipShortcutKey");

    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_TRUE(view.isRecording());
    EXPECT_TRUE(hotKeys.grabs.isEmpty()) << "the chord must come to the recorder";
    // F7 becomes the new chord; 0x62 is the code the binder then answers to for it.
    QTest::keyClick(&view, Qt::Key_F7);

    // The old chord reaches nothing any more, while the new one runs the callback once.
    EXPECT_FALSE(hotKeys.press(1, kOption));
    EXPECT_TRUE(hotKeys.press(0x62, 0));
    EXPECT_EQ(snips, 1);
}

TEST_F(ShortcutRecorderTest, ARecorderClosedWhileListeningGivesTheGrabsBack)
{
    defaults.setValue("WordShortcutKey", ShortcutBinder::shortcutValue(13, kControl));
    binder.bindShortcut("WordShortcutKey", [] {});
    {
        // This view has no associated key; it only starts recording, which frees the grab, and it
        // is destroyed while still listening.
        MASShortcutView listening(nullptr, &binder);
        QTest::mouseClick(&listening, Qt::LeftButton);
        EXPECT_TRUE(hotKeys.grabs.isEmpty());
    }
    // Destroying the listening view returns the binder's grab of 13 with Control.
    EXPECT_TRUE(hotKeys.isGrabbed(13, kControl));
}

TEST(MASShortcut, ModifierGlyphsComeControlOptionShiftCommand)
{
    // Flags passed in any order give glyphs in the fixed order control, option, shift, command.
    const MASShortcut all = MASShortcut::shortcutWithKeyCode(0, kCommand | kShift | kOption | kControl);
    EXPECT_EQ(all.modifierFlagsString(), QStringLiteral("⌃⌥⇧⌘"));
    EXPECT_EQ(MASShortcut::shortcutWithKeyCode(0x31, 0).keyCodeString(), QStringLiteral("Space"));
    EXPECT_TRUE(MASShortcut::shortcutWithKeyCode(0x3F, kControl).keySequence().isEmpty()) << "no key there";
}

// The prompt is the application's own, in the UI language, whatever the
// recorder went through: a value shown, recording, a recording ended.
TEST_F(ShortcutRecorderTest, ThePromptIsTheApplicationsOwnInTheUiLanguage)
{
    // Index 2 is English here; the placeholder is checked in each state the recorder passes
    // through.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(2);
    view.setAssociatedUserDefaultsKey("idStr-9");
    auto *edit = view.findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    // The expected prompts are looked up through the same localization function, with the Chinese
    // source text as key.
    const QString idle = rozAppLocalizedString("点击录制快捷键");
    EXPECT_NE(idle, QStringLiteral("点击录制快捷键")) << "English has its own text";
    EXPECT_EQ(edit->placeholderText(), idle);
    QTest::mouseClick(&view, Qt::LeftButton);
    EXPECT_EQ(edit->placeholderText(), rozAppLocalizedString("请按下快捷键"));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(edit->placeholderText(), idle);
    // Clearing the value from code keeps the idle prompt.
    view.setShortcutValue(std::nullopt);
    EXPECT_EQ(edit->placeholderText(), idle);
    // The language manager is shared, so it is put back to index 0 for later tests.
    QXLanguageManager::sharedInstance().setUiLanguageIndex(0);
}
