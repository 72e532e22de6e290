#pragma once

class MASShortcut;
class ShortcutBinder;

// Which recorded chords a recorder accepts: any with Control or Command
// (Super), a function key alone or with modifiers, and, when the binder
// allows it, any with Option (Alt). Other chords would steal ordinary typing.
class MASShortcutValidator {
  public:
    explicit MASShortcutValidator(ShortcutBinder &binder);

    // The validator over the process-wide binder.
    static MASShortcutValidator &sharedValidator();

    // The setting lives in the binder, so every recorder shares it.
    void setAllowAnyShortcutWithOptionModifier(bool allow);
    bool allowAnyShortcutWithOptionModifier() const;

    bool isShortcutValid(const MASShortcut &shortcut) const;

  private:
    ShortcutBinder &m_binder;
};
