/*
 * Tests the table that maps macOS virtual key codes and modifier flags to X keysyms, and keysyms
 * back to key codes. Parameterized rows check single lookups and flag sets. Sweeps over codes 0 to
 * 0x7F check that no keysym appears twice, that every letter and digit is covered, and that each
 * keysym maps back to its own code.
 */
#include "platform/linux/MacKeyTable.h"
#include "common/RowName.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <set>

struct KeyCase {
    quint16 macKeyCode;
    // Empty when the code has no counterpart, as for 0x3F, 0x34 and 0xFFFF.
    std::optional<quint32> keysym;
};

class MacKeyTableKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MacKeyTableKeys, KeyCodeNamesTheUsLayoutKeysym)
{
    EXPECT_EQ(MacKeyTable::keysymForKeyCode(GetParam().macKeyCode), GetParam().keysym);
}

// The codes the application posts itself, positions where the macOS
// numbering is not alphabetical, and codes without a counterpart.
INSTANTIATE_TEST_SUITE_P(Table, MacKeyTableKeys,
                         ::testing::Values(KeyCase{0, XK_a}, KeyCase{8, XK_c}, KeyCase{9, XK_v}, KeyCase{11, XK_b},
                                           KeyCase{48, XK_Tab}, KeyCase{51, XK_BackSpace}, KeyCase{76, XK_KP_Enter},
                                           KeyCase{123, XK_Left}, KeyCase{124, XK_Right}, KeyCase{0x16, XK_6},
                                           KeyCase{0x17, XK_5}, KeyCase{0x24, XK_Return}, KeyCase{0x75, XK_Delete},
                                           KeyCase{0x7A, XK_F1}, KeyCase{0x63, XK_F3}, KeyCase{0x6F, XK_F12},
                                           KeyCase{0x48, XF86XK_AudioRaiseVolume}, KeyCase{0x3F, std::nullopt},
                                           KeyCase{0x34, std::nullopt}, KeyCase{0xFFFF, std::nullopt}),
                         [](const auto &row) {
                             // Names each row by its index and key code.
                             return rowName(row.index, QStringLiteral("macKeyCode %1").arg(row.param.macKeyCode));
                         });

TEST(MacKeyTable, EveryLetterAndDigitHasItsOwnKey)
{
    std::set<quint32> seen;
    int found = 0;
    // Only codes below 0x80 are swept, so keysyms reached only through larger codes are not
    // checked for duplicates.
    for (quint16 code = 0; code < 0x80; ++code) {
        const auto keysym = MacKeyTable::keysymForKeyCode(code);
        if (!keysym)
            continue;
        ++found;
        // insert returns false when the keysym is already in the set, and the message names the
        // keysym and the second code that gave it.
        EXPECT_TRUE(seen.insert(*keysym).second) << "keysym " << *keysym << " twice, again at code " << code;
    }
    for (quint32 k = XK_a; k <= XK_z; ++k)
        EXPECT_TRUE(seen.count(k)) << "letter keysym " << k;
    for (quint32 k = XK_0; k <= XK_9; ++k)
        EXPECT_TRUE(seen.count(k)) << "digit keysym " << k;
}

struct FlagsCase {
    quint64 flags;
    QList<quint32> keysyms;
};

class MacKeyTableModifiers : public ::testing::TestWithParam<FlagsCase> {};

// The result lists Shift, Control, Alt and Super in that order, as the all-four row shows. Bits
// other than these four add no key: 0x100 alone gives an empty list.
TEST_P(MacKeyTableModifiers, FlagsNameTheModifierKeysInPressOrder)
{
    EXPECT_EQ(MacKeyTable::modifierKeysymsForFlags(GetParam().flags), GetParam().keysyms);
}

INSTANTIATE_TEST_SUITE_P(Table, MacKeyTableModifiers,
                         ::testing::Values(FlagsCase{0, {}}, FlagsCase{0x100, {}}, FlagsCase{0x20000, {XK_Shift_L}},
                                           FlagsCase{0x40000, {XK_Control_L}}, FlagsCase{0x80000, {XK_Alt_L}},
                                           FlagsCase{0x100000, {XK_Super_L}},
                                           FlagsCase{0xC0000, {XK_Control_L, XK_Alt_L}},
                                           FlagsCase{0x1E0108, {XK_Shift_L, XK_Control_L, XK_Alt_L, XK_Super_L}},
                                           // Caps Lock and the Fn and keypad bits are states, not keys to hold.
                                           FlagsCase{0x10000 | 0x800000 | 0x200000, {}}),
                         [](const auto &row) {
                             // Names each row by its index and flag value in decimal.
                             return rowName(row.index, QStringLiteral("flags %1").arg(row.param.flags));
                         });

TEST(MacKeyTable, EveryKeysymLeadsBackToItsKeyCode)
{
    for (quint16 code = 0; code < 0x80; ++code) {
        const auto keysym = MacKeyTable::keysymForKeyCode(code);
        if (keysym)
            EXPECT_EQ(MacKeyTable::keyCodeForKeysym(*keysym), std::optional<quint16>(code)) << "code " << code;
    }
    EXPECT_EQ(MacKeyTable::keyCodeForKeysym(XK_k), std::optional<quint16>(40));
    // A keysym the table has no key for gives no code.
    EXPECT_EQ(MacKeyTable::keyCodeForKeysym(XK_Greek_alpha), std::nullopt);
}
