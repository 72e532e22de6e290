/*
 * Tracks the editable text field under the pointer through the accessibility interface and
 * rewrites its contents with recognized text. startMonitorUIElement checks the bus and then calls
 * updateCurrentUIElement, which finds the field and lets updateUIElementInfo record its text and
 * caret. showTextToCurrentTextArea splices each result into that recorded text at the recorded
 * caret. Only when isLast reports true does it re-read the field and move the caret, so until then
 * each result replaces the previous one.
 */
#include "voice/QXTextAreaManager.h"

#include "foundation/QXToolManager.h"
#include "mmkit/NotificationCenter.h"
#include "platform/Service.h"
#include "voice/QXVoiceNotifications.h"
#include "voice/QXVoicePopupOnTool.h"
#include "voice/QXVoiceServices.h"

namespace {

// Text and offsets in characters (code points), as the accessibility
// interface counts them.
QList<uint> characters(const QString &text)
{
    // toUcs4 gives one entry per code point, so a surrogate pair counts once, the way the
    // interface's offsets do.
    return text.toUcs4();
}

QString fromCharacters(const QList<uint> &chars, qsizetype from, qsizetype count)
{
    const QList<uint> part = chars.mid(from, count);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(part.constData()), part.size());
}

} // namespace

QXTextAreaManager::QXTextAreaManager(AccessibleText *accessibility, std::function<bool()> isLast)
    : m_accessibility(accessibility), m_isLast(std::move(isLast))
{
}

QXTextAreaManager &QXTextAreaManager::sharedInstance()
{
    // Without an installed AccessibleText service the manager gets null, and startMonitorUIElement
    // then marks it unsupported.
    static QXTextAreaManager manager(Service<AccessibleText>::isInstalled() ? &Service<AccessibleText>::get() : nullptr,
                                     [] { return QXVoiceServices::shared().popup().isLast(); });
    return manager;
}

void QXTextAreaManager::registerNotification(NotificationCenter &center)
{
    center.addObserver(this, QXVoiceNotifications::ASRStartNotification,
                       [this](const Notification &) { startMonitorUIElement(); });
    center.addObserver(this, QXVoiceNotifications::ASRFinishNotification, [](const Notification &) {});
}

void QXTextAreaManager::startMonitorUIElement()
{
    m_supported = m_accessibility && m_accessibility->isAvailable();
    if (!m_supported) {
        QXToolManager::writeLog(QStringLiteral("无障碍总线不可用,无法直接写入文本框"));
        // With no target, showTextToCurrentTextArea does nothing.
        m_textElementRef.reset();
        return;
    }
    updateCurrentUIElement();
}

void QXTextAreaManager::updateCurrentUIElement()
{
    // The target is cleared first, so any failed step below leaves no target.
    m_textElementRef.reset();
    if (!m_supported)
        return;
    const std::optional<QPoint> point = m_accessibility->pointerPosition();
    if (!point)
        return;
    if (const std::optional<AccessibleText::Field> field = m_accessibility->editableTextAt(*point))
        updateUIElementInfo(*field);
    // The pointer is recorded even when no editable field lies under it.
    m_lastMousePoint = *point;
}

void QXTextAreaManager::updateUIElementInfo(const AccessibleText::Field &field)
{
    const std::optional<QString> value = m_accessibility->text(field);
    // If the text cannot be read, the target stays cleared from updateCurrentUIElement.
    if (!value)
        return;
    m_textElementRef = field;
    m_textElementRefValue = *value;
    // An unknown caret becomes 0, so text is inserted at the start.
    m_insertTextPos = m_accessibility->caretOffset(field).value_or(0);
}

void QXTextAreaManager::showTextToCurrentTextArea(const QString &text)
{
    if (!m_textElementRef)
        return;
    const QList<uint> value = characters(m_textElementRefValue);
    QString before = m_textElementRefValue;
    QString after;
    // A caret at the end, past it or negative leaves the whole text as before, so the result is
    // appended. E.g. "abc" with caret 1 and text "X" gives "aXbc"; caret 3 gives "abcX".
    if (m_insertTextPos >= 0 && m_insertTextPos < value.size()) {
        before = fromCharacters(value, 0, m_insertTextPos);
        after = fromCharacters(value, m_insertTextPos, value.size() - m_insertTextPos);
    }
    // A failed write changes no recorded state, so the next result uses the same splice.
    if (!m_accessibility->setTextContents(*m_textElementRef, before + text + after))
        return;
    if (m_isLast && m_isLast()) {
        m_textElementRefValue = m_accessibility->text(*m_textElementRef).value_or(QString());
        // The caret goes just after the inserted text.
        const qint64 caret = characters(before).size() + characters(text).size();
        m_accessibility->setCaretOffset(*m_textElementRef, int(caret));
        m_insertTextPos = caret;
    }
}
