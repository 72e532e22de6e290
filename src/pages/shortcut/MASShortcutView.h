#pragma once

#include "pages/shortcut/MASShortcut.h"
#include "pages/shortcut/MASShortcutValidator.h"

#include <QKeySequenceEdit>

#include <functional>
#include <optional>

class ShortcutBinder;

// The shortcut recorder. A click starts recording; the next valid chord
// becomes the value, Backspace or Delete alone clears it, Escape alone stops
// recording without a change. While it records, the binder's global grabs are
// released so that a bound chord reaches the recorder. Tied to a user-defaults
// key, the view shows what is stored there and stores what the user records
// or clears, through the binder, which grabs the new chord of a bound key.
class MASShortcutView : public QKeySequenceEdit {
    Q_OBJECT
  public:
    static constexpr int kFlatStyle = 3;

    // binder: null uses ShortcutBinder::shared().
    explicit MASShortcutView(QWidget *parent = nullptr, ShortcutBinder *binder = nullptr);
    ~MASShortcutView() override;

    using QKeySequenceEdit::setStyle;
    void setStyle(int style);
    int shortcutStyle() const { return m_style; }

    void setAssociatedUserDefaultsKey(const QString &key);
    QString associatedUserDefaultsKey() const { return m_key; }

    std::optional<MASShortcut> shortcutValue() const { return m_value; }
    void setShortcutValue(const std::optional<MASShortcut> &value);
    // Runs after the shown value changed.
    void setShortcutValueChange(std::function<void(MASShortcutView *)> change) { m_change = std::move(change); }

    MASShortcutValidator &shortcutValidator() { return m_validator; }

    bool isRecording() const { return m_recording; }
    // How wide the recorder must be to show either of its prompts whole.
    int promptWidth() const;
    void startRecording();
    void stopRecording();

  protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    void configTitle();
    void showValue();

    ShortcutBinder &m_binder;
    MASShortcutValidator m_validator;
    std::optional<MASShortcut> m_value;
    std::function<void(MASShortcutView *)> m_change;
    QString m_key;
    int m_style = 0;
    bool m_recording = false;
};
