#pragma once

#include "platform/AccessibleText.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class NotificationCenter;

// Writes recognized text straight into the editable text field under the
// pointer of another application, live while the user speaks: each partial
// result replaces the previous one at the caret, and the final one leaves
// the caret just after the inserted text.
class QXTextAreaManager {
  public:
    QXTextAreaManager(AccessibleText *accessibility, std::function<bool()> isLast);
    static QXTextAreaManager &sharedInstance();

    // Starts monitoring at each voice session start (nothing registers it
    // in this application).
    void registerNotification(NotificationCenter &center);
    // No accessibility bus: unsupported, nothing happens. Otherwise one
    // update.
    void startMonitorUIElement();
    void performTimerBasedUpdate() { updateCurrentUIElement(); }
    // Looks up the editable field under the pointer now. A pointer over
    // something else leaves no target, so text never goes into a field
    // found by an earlier update.
    void updateCurrentUIElement();
    void showTextToCurrentTextArea(const QString &text);

    bool isSupported() const { return m_supported; }
    std::optional<AccessibleText::Field> textElementRef() const { return m_textElementRef; }
    QString textElementRefValue() const { return m_textElementRefValue; }
    qint64 insertTextPos() const { return m_insertTextPos; }
    QPoint lastMousePoint() const { return m_lastMousePoint; }

  private:
    void updateUIElementInfo(const AccessibleText::Field &field);

    AccessibleText *m_accessibility;
    std::function<bool()> m_isLast;
    bool m_supported = false;
    std::optional<AccessibleText::Field> m_textElementRef;
    QString m_textElementRefValue;
    qint64 m_insertTextPos = 0; // in characters
    QPoint m_lastMousePoint;
};
