/*
 * Decides whether a recorded chord may be kept; the Option setting is read from and written to the
 * binder, not held here.
 */
#include "pages/shortcut/MASShortcutValidator.h"

#include "pages/shortcut/MASShortcut.h"
#include "platform/GlobalHotKeys.h"
#include "platform/ShortcutBinder.h"

MASShortcutValidator::MASShortcutValidator(ShortcutBinder &binder) : m_binder(binder) {}

MASShortcutValidator &MASShortcutValidator::sharedValidator()
{
    static MASShortcutValidator validator(ShortcutBinder::shared());
    return validator;
}

void MASShortcutValidator::setAllowAnyShortcutWithOptionModifier(bool allow)
{
    m_binder.setAllowAnyShortcutWithOptionModifier(allow);
}

bool MASShortcutValidator::allowAnyShortcutWithOptionModifier() const
{
    return m_binder.allowAnyShortcutWithOptionModifier();
}

// The checks run in order: a function key passes alone, then any chord with Control or Command,
// then Option only when the binder allows it. Shift alone, or no modifier, fails.
bool MASShortcutValidator::isShortcutValid(const MASShortcut &shortcut) const
{
    if (shortcut.isFunctionKey())
        return true;
    const quint64 flags = shortcut.modifierFlags();
    if (flags & (GlobalHotKeys::kControlFlag | GlobalHotKeys::kCommandFlag))
        return true;
    return (flags & GlobalHotKeys::kOptionFlag) && allowAnyShortcutWithOptionModifier();
}
