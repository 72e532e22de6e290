/*
 * Turns a QKeySequenceEdit into a one-chord recorder. A mouse press or focus-in starts recording,
 * keyPressEvent turns the chord into a MASShortcut and checks it with the validator, and
 * stopRecording followed by setShortcutValue commits it. Recording and the binder's paused grabs
 * go together, so every way out of recording, destruction included, resumes the grabs. The line
 * edit's placeholder carries the localized prompt and is set again after each sequence change and
 * on the title notification.
 */
#include "pages/shortcut/MASShortcutView.h"

#include "foundation/ROZLocalizedString.h"
#include "mmkit/NotificationCenter.h"
#include "platform/ShortcutBinder.h"
#include "ui/QXUiNotifications.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// These presses carry no key of their own, so recording keeps waiting while modifiers are held. 0
// and Key_unknown count too, so a press Qt cannot name is ignored rather than beeped.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_unknown:
    case 0:
        return true;
    default:
        return false;
    }
}

} // namespace

// m_validator is built from m_binder, so m_binder must stay declared before it; a null binder
// falls back to the shared one.
MASShortcutView::MASShortcutView(QWidget *parent, ShortcutBinder *binder)
    : QKeySequenceEdit(parent), m_binder(binder ? *binder : ShortcutBinder::shared()), m_validator(m_binder)
{
    // Click focus keeps Tab from moving focus in, which would start a recording through
    // focusInEvent.
    setFocusPolicy(Qt::ClickFocus);
    NotificationCenter::defaultCenter().addObserver(this, kUpdateTitleNotification,
                                                    [this](const Notification &) { configTitle(); });
    configTitle();
}

MASShortcutView::~MASShortcutView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    // A view destroyed mid-recording would otherwise leave the global grabs paused.
    if (m_recording)
        m_binder.resumeGrabs();
}

void MASShortcutView::setStyle(int style)
{
    m_style = style;
    // The padding of 6 and the border of 1 here are the figures promptWidth adds, so they must
    // change together.
    if (style == kFlatStyle) {
        setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid rgb(220, 223, 230); border-radius: 4px;"
                                     " background: white; padding: 0 6px; }"));
    } else {
        setStyleSheet({});
    }
}

void MASShortcutView::setAssociatedUserDefaultsKey(const QString &key)
{
    m_key = key;
    // An empty key means no value; a stored value the binder cannot read also shows as none.
    m_value = key.isEmpty() ? std::nullopt : MASShortcut::fromStoredValue(m_binder.storedShortcut(key));
    showValue();
}

void MASShortcutView::setShortcutValue(const std::optional<MASShortcut> &value)
{
    // changed is computed before the assignment. The value is stored even when it is unchanged,
    // but the change callback runs only on a real change.
    const bool changed = value != m_value;
    m_value = value;
    showValue();
    if (!m_key.isEmpty())
        m_binder.storeShortcut(m_key, value ? value->storedValue() : QVariantMap{});
    if (changed && m_change)
        m_change(this);
}

void MASShortcutView::startRecording()
{
    // Both mouse presses and focus-ins call this, so the guard keeps pauseGrabs from running
    // twice.
    if (m_recording)
        return;
    m_recording = true;
    m_binder.pauseGrabs();
    clear(); // the prompt shows while the next chord is awaited
    configTitle();
}

void MASShortcutView::stopRecording()
{
    if (!m_recording)
        return;
    m_recording = false;
    m_binder.resumeGrabs();
    showValue();
    configTitle();
    // clearFocus leads into focusOutEvent, where the m_recording guard makes the second
    // stopRecording do nothing; with focus gone, a later click starts recording again.
    if (hasFocus())
        clearFocus();
}

bool MASShortcutView::event(QEvent *event)
{
    // While recording every key belongs to the recorder: Tab must not move
    // the focus and no shortcut of the window may fire.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (m_recording) {
            event->accept();
            return true;
        }
        break;
    // Every key press, recording or not, is handled by keyPressEvent and ends here, so the base
    // edit never records a sequence of its own.
    case QEvent::KeyPress:
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    // Releases are swallowed as well, so the base class never sees them.
    case QEvent::KeyRelease:
        event->accept();
        return true;
    default:
        break;
    }
    return QKeySequenceEdit::event(event);
}

void MASShortcutView::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (!m_recording)
        return;
    const int key = event->key();
    if (isModifierKey(key))
        return;
    // Only Control, Alt, Shift and Meta decide whether Backspace, Delete or Escape act as
    // commands; fromKeyCombination below still gets the full modifiers, keypad flag included.
    const Qt::KeyboardModifiers chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    if (chord == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        // stopRecording runs first, so the grabs resume before the binder stores the empty value.
        stopRecording();
        setShortcutValue(std::nullopt);
        return;
    }
    if (chord == Qt::NoModifier && key == Qt::Key_Escape) {
        stopRecording();
        return;
    }
    const auto shortcut = MASShortcut::fromKeyCombination(QKeyCombination(event->modifiers(), Qt::Key(key)));
    // An unmappable or rejected chord beeps and leaves recording on, so the user can try another.
    if (!shortcut || !m_validator.isShortcutValid(*shortcut)) {
        QApplication::beep();
        return;
    }
    stopRecording();
    setShortcutValue(shortcut);
}

void MASShortcutView::mousePressEvent(QMouseEvent *event)
{
    QKeySequenceEdit::mousePressEvent(event);
    // The base handler runs first; startRecording's guard makes the extra call from a click's
    // focus-in harmless.
    startRecording();
}

void MASShortcutView::focusInEvent(QFocusEvent *event)
{
    QKeySequenceEdit::focusInEvent(event);
    startRecording();
}

void MASShortcutView::focusOutEvent(QFocusEvent *event)
{
    stopRecording();
    QKeySequenceEdit::focusOutEvent(event);
    // showValue runs again after the base handler, so the stored value and the idle prompt are
    // what stays shown.
    showValue();
}

void MASShortcutView::showValue()
{
    setKeySequence(m_value ? m_value->keySequence() : QKeySequence());
    // Setting a sequence puts back the line edit's own English prompt.
    configTitle();
}

// Measures both prompts in the inner line edit's font and takes the wider. Example: with the wider
// prompt 84 wide, the result is 84 + 18 + 2 = 104. It returns 0 when there is no line edit child.
int MASShortcutView::promptWidth() const
{
    const QLineEdit *edit = findChild<QLineEdit *>();
    if (!edit)
        return 0;
    const QFontMetrics metrics(edit->font());
    const int text = std::max(metrics.horizontalAdvance(rozAppLocalizedString("请按下快捷键")),
                              metrics.horizontalAdvance(rozAppLocalizedString("点击录制快捷键")));
    // The flat style's 6 of padding and 1 of border at each side, and the
    // line edit's own 2.
    return text + 2 * (6 + 1 + 2) + 2;
}

// While recording it shows the press-a-key prompt, otherwise the click-to-record prompt; a
// placeholder only shows while the edit is empty.
void MASShortcutView::configTitle()
{
    if (auto *edit = findChild<QLineEdit *>()) {
        edit->setPlaceholderText(m_recording ? rozAppLocalizedString("请按下快捷键")
                                             : rozAppLocalizedString("点击录制快捷键"));
    }
}
