#pragma once

#include <QString>

// Where a session's final text goes: the focused application (or the AI
// chat) and the loopback hook.
class QXTextDeliveryService {
  public:
    virtual ~QXTextDeliveryService() = default;
    virtual void copyAndPasteResult(const QString &text) = 0;
};
