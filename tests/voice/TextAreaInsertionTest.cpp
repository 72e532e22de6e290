/*
 * Checks, against a fake accessibility backend, how QXTextAreaManager writes recognised text into
 * the text field under the pointer. Partial results replace each other at the caret, and the final
 * one leaves the caret after the text. Nothing is written when no field is found or no bus is
 * available. Each test starts the monitor, which finds the field, then calls
 * showTextToCurrentTextArea; the lambda given to the manager tells it whether the current text is
 * final.
 */
#include "platform/fake/FakeAccessibleText.h"
#include "voice/QXTextAreaManager.h"

#include <gtest/gtest.h>

namespace {

class TextAreaInsertion : public ::testing::Test {
  protected:
    TextAreaInsertion()
    {
        screen.fields["/field"] = {"abcdef", 3};
        screen.areas["/field"] = QRect(100, 100, 200, 30);
        // (150, 110) lies inside the area's rectangle (x 100 to 299, y 100 to 129), so the monitor
        // finds "/field".
        screen.pointer = QPoint(150, 110);
    }
    FakeAccessibleText screen;
    bool last = false;
    // Declared after screen, so the backend exists when the manager takes its address; the lambda
    // reads last on every call, so a test can flip it between the partials and the final.
    QXTextAreaManager manager{&screen, [this] { return last; }};
};

TEST_F(TextAreaInsertion, PartialsReplaceEachOtherAtTheCaretAndTheFinalLeavesTheCaretAfterTheText)
{
    manager.startMonitorUIElement();
    ASSERT_TRUE(manager.textElementRef());
    EXPECT_EQ(manager.insertTextPos(), 3);
    manager.showTextToCurrentTextArea("x");
    EXPECT_EQ(screen.fields["/field"].text, "abcxdef");
    // "xy" replaces the earlier partial "x" instead of adding to it, so the text is not
    // "abcxxydef".
    manager.showTextToCurrentTextArea("xy");
    EXPECT_EQ(screen.fields["/field"].text, "abcxydef");
    last = true;
    manager.showTextToCurrentTextArea("xy");
    EXPECT_EQ(screen.fields["/field"].text, "abcxydef");
    // The start caret 3 plus the two inserted characters.
    EXPECT_EQ(screen.fields["/field"].caret, 5);
    EXPECT_EQ(screen.calls.last(), "caret /field 5") << "the caret is set, not moved by keystrokes";
    EXPECT_EQ(manager.textElementRefValue(), "abcxydef");
}

TEST_F(TextAreaInsertion, OffsetsCountCharactersNotUtf16Units)
{
    screen.fields["/field"] = {"😀😀ab", 2}; // two characters outside the basic plane, then "ab"
    manager.startMonitorUIElement();
    last = true;
    manager.showTextToCurrentTextArea("文");
    EXPECT_EQ(screen.fields["/field"].text, "😀😀文ab");
    // Counted in characters: two emoji, then the inserted one. Counted in UTF-16 units, it would
    // be 5.
    EXPECT_EQ(screen.fields["/field"].caret, 3);
}

TEST_F(TextAreaInsertion, ACaretBeyondTheTextAppends)
{
    screen.fields["/field"] = {"abc", 9};
    manager.startMonitorUIElement();
    manager.showTextToCurrentTextArea("d");
    EXPECT_EQ(screen.fields["/field"].text, "abcd");
}

TEST_F(TextAreaInsertion, OnlyAFieldFoundByTheCurrentUpdateIsWritten)
{
    manager.startMonitorUIElement();
    // Outside the area's rectangle, so the timer-based update below drops the field it had found.
    screen.pointer = QPoint(5, 5); // over no text field now
    manager.performTimerBasedUpdate();
    EXPECT_FALSE(manager.textElementRef());
    manager.showTextToCurrentTextArea("x");
    EXPECT_EQ(screen.fields["/field"].text, "abcdef");
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(TextAreaInsertion, WithoutAnAccessibilityBusNothingIsSupported)
{
    screen.available = false;
    manager.startMonitorUIElement();
    EXPECT_FALSE(manager.isSupported());
    manager.showTextToCurrentTextArea("x");
    EXPECT_TRUE(screen.calls.isEmpty());
    QXTextAreaManager none(nullptr, [] { return true; });
    none.startMonitorUIElement();
    EXPECT_FALSE(none.isSupported());
}

} // namespace
