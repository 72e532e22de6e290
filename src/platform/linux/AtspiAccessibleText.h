#pragma once

#include "platform/AccessibleText.h"

#include <QByteArray>
#include <QDBusConnection>

#include <memory>

// AccessibleText over AT-SPI with QtDBus. The application is the one owning
// the X window under the point (its _NET_WM_PID), matched to the registry's
// applications by their bus connection's process id; the element is found by
// Component.GetAccessibleAtPoint from each of its windows down to the
// deepest, then the nearest editable text at or below it.
class AtspiAccessibleText : public AccessibleText {
  public:
    static constexpr int kCallTimeoutMs = 1000;

    // sessionBus: where the accessibility bus is asked for; displayName: the
    // X display (empty: the default one).
    AtspiAccessibleText(QDBusConnection sessionBus, QByteArray displayName = {});
    ~AtspiAccessibleText() override;

    bool isAvailable() override;
    std::optional<QPoint> pointerPosition() override;
    std::optional<Field> editableTextAt(QPoint point) override;
    std::optional<QString> text(const Field &field) override;
    std::optional<int> caretOffset(const Field &field) override;
    bool setTextContents(const Field &field, const QString &text) override;
    bool setCaretOffset(const Field &field, int offset) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
