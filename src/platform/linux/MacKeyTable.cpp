/*
 * Maps between stored macOS key codes and modifier flags and X keysyms, using two fixed tables
 * searched in a straight line. keysymForKeyCode and keyCodeForKeysym read the same key table in
 * opposite directions and return the first row that matches. modifierKeysymsForFlags turns each
 * known flag bit into the keysym of the left-hand modifier key, in table order.
 */
#include "platform/linux/MacKeyTable.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <array>

namespace {

// One key: its macOS virtual key code and the X keysym typed at that position on a US layout.
struct KeyRow {
    quint16 macKeyCode;
    quint32 keysym;
};

// Letters are stored only as lower-case keysyms, so an upper-case keysym finds no key code. Codes
// with no row give nullopt.
constexpr std::array kKeys{
    // Letters, digits and punctuation of the main block.
    KeyRow{0x00, XK_a}, KeyRow{0x01, XK_s}, KeyRow{0x02, XK_d}, KeyRow{0x03, XK_f}, KeyRow{0x04, XK_h},
    KeyRow{0x05, XK_g}, KeyRow{0x06, XK_z}, KeyRow{0x07, XK_x}, KeyRow{0x08, XK_c}, KeyRow{0x09, XK_v},
    KeyRow{0x0A, XK_section}, KeyRow{0x0B, XK_b}, KeyRow{0x0C, XK_q}, KeyRow{0x0D, XK_w}, KeyRow{0x0E, XK_e},
    KeyRow{0x0F, XK_r}, KeyRow{0x10, XK_y}, KeyRow{0x11, XK_t}, KeyRow{0x12, XK_1}, KeyRow{0x13, XK_2},
    KeyRow{0x14, XK_3}, KeyRow{0x15, XK_4}, KeyRow{0x16, XK_6}, KeyRow{0x17, XK_5}, KeyRow{0x18, XK_equal},
    KeyRow{0x19, XK_9}, KeyRow{0x1A, XK_7}, KeyRow{0x1B, XK_minus}, KeyRow{0x1C, XK_8}, KeyRow{0x1D, XK_0},
    KeyRow{0x1E, XK_bracketright}, KeyRow{0x1F, XK_o}, KeyRow{0x20, XK_u}, KeyRow{0x21, XK_bracketleft},
    KeyRow{0x22, XK_i}, KeyRow{0x23, XK_p}, KeyRow{0x24, XK_Return}, KeyRow{0x25, XK_l}, KeyRow{0x26, XK_j},
    KeyRow{0x27, XK_apostrophe}, KeyRow{0x28, XK_k}, KeyRow{0x29, XK_semicolon}, KeyRow{0x2A, XK_backslash},
    KeyRow{0x2B, XK_comma}, KeyRow{0x2C, XK_slash}, KeyRow{0x2D, XK_n}, KeyRow{0x2E, XK_m},
    KeyRow{0x2F, XK_period}, KeyRow{0x30, XK_Tab}, KeyRow{0x31, XK_space}, KeyRow{0x32, XK_grave},
    KeyRow{0x33, XK_BackSpace}, KeyRow{0x35, XK_Escape},
    // Modifier keys pressed on their own.
    KeyRow{0x36, XK_Super_R}, KeyRow{0x37, XK_Super_L}, KeyRow{0x38, XK_Shift_L}, KeyRow{0x39, XK_Caps_Lock},
    KeyRow{0x3A, XK_Alt_L}, KeyRow{0x3B, XK_Control_L}, KeyRow{0x3C, XK_Shift_R}, KeyRow{0x3D, XK_Alt_R},
    KeyRow{0x3E, XK_Control_R},
    // Keypad.
    KeyRow{0x41, XK_KP_Decimal}, KeyRow{0x43, XK_KP_Multiply}, KeyRow{0x45, XK_KP_Add}, KeyRow{0x47, XK_Num_Lock},
    KeyRow{0x4B, XK_KP_Divide}, KeyRow{0x4C, XK_KP_Enter}, KeyRow{0x4E, XK_KP_Subtract},
    KeyRow{0x51, XK_KP_Equal}, KeyRow{0x52, XK_KP_0}, KeyRow{0x53, XK_KP_1}, KeyRow{0x54, XK_KP_2},
    KeyRow{0x55, XK_KP_3}, KeyRow{0x56, XK_KP_4}, KeyRow{0x57, XK_KP_5}, KeyRow{0x58, XK_KP_6},
    KeyRow{0x59, XK_KP_7}, KeyRow{0x5B, XK_KP_8}, KeyRow{0x5C, XK_KP_9}, KeyRow{0x5F, XK_KP_Separator},
    // Media keys.
    KeyRow{0x48, XF86XK_AudioRaiseVolume}, KeyRow{0x49, XF86XK_AudioLowerVolume}, KeyRow{0x4A, XF86XK_AudioMute},
    // Function keys.
    KeyRow{0x7A, XK_F1}, KeyRow{0x78, XK_F2}, KeyRow{0x63, XK_F3}, KeyRow{0x76, XK_F4}, KeyRow{0x60, XK_F5},
    KeyRow{0x61, XK_F6}, KeyRow{0x62, XK_F7}, KeyRow{0x64, XK_F8}, KeyRow{0x65, XK_F9}, KeyRow{0x6D, XK_F10},
    KeyRow{0x67, XK_F11}, KeyRow{0x6F, XK_F12}, KeyRow{0x69, XK_F13}, KeyRow{0x6B, XK_F14}, KeyRow{0x71, XK_F15},
    KeyRow{0x6A, XK_F16}, KeyRow{0x40, XK_F17}, KeyRow{0x4F, XK_F18}, KeyRow{0x50, XK_F19}, KeyRow{0x5A, XK_F20},
    // Navigation; the Help key sits where PC keyboards have Insert.
    KeyRow{0x72, XK_Insert}, KeyRow{0x73, XK_Home}, KeyRow{0x74, XK_Page_Up}, KeyRow{0x75, XK_Delete},
    KeyRow{0x77, XK_End}, KeyRow{0x79, XK_Page_Down}, KeyRow{0x7B, XK_Left}, KeyRow{0x7C, XK_Right},
    KeyRow{0x7D, XK_Down}, KeyRow{0x7E, XK_Up},
    // Japanese keyboards.
    KeyRow{0x5D, XK_yen}, KeyRow{0x5E, XK_underscore}, KeyRow{0x66, XK_Eisu_toggle}, KeyRow{0x68, XK_Kana_Lock},
};

// One modifier: its macOS flag bit and the keysym of the key to hold for it.
struct ModifierRow {
    quint64 macFlag;
    quint32 keysym;
};

// Row order is the order in which the modifier keys go down, and only the left-hand keys are used.
constexpr std::array kModifiers{
    ModifierRow{0x20000, XK_Shift_L},
    ModifierRow{0x40000, XK_Control_L},
    ModifierRow{0x80000, XK_Alt_L},
    ModifierRow{0x100000, XK_Super_L},
};

} // namespace

namespace MacKeyTable {

std::optional<quint32> keysymForKeyCode(quint16 macKeyCode)
{
    // Example: 0x00 matches the first row and gives XK_a; 0x34 has no row and gives nullopt.
    for (const KeyRow &row : kKeys) {
        if (row.macKeyCode == macKeyCode)
            return row.keysym;
    }
    return std::nullopt;
}

std::optional<quint16> keyCodeForKeysym(quint32 keysym)
{
    // The first row with this keysym wins.
    for (const KeyRow &row : kKeys) {
        if (row.keysym == keysym)
            return row.macKeyCode;
    }
    return std::nullopt;
}

QList<quint32> modifierKeysymsForFlags(quint64 macFlags)
{
    QList<quint32> keysyms;
    for (const ModifierRow &row : kModifiers) {
        // Each flag is tested on its own and bits with no row are ignored. Example: 0x20000 |
        // 0x100000 gives [XK_Shift_L, XK_Super_L].
        if (macFlags & row.macFlag)
            keysyms.append(row.keysym);
    }
    return keysyms;
}

} // namespace MacKeyTable
