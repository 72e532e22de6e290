#pragma once

#include <QString>

// The app-wide transient tip (text and icon name). The UI kit registers its
// popup facade at start-up; until then QXNullTipService shows nothing.
class QXTipService {
public:
    virtual ~QXTipService() = default;
    virtual void showTipMessage(const QString &text, const QString &imageName) = 0;
};

class QXNullTipService final : public QXTipService {
public:
    void showTipMessage(const QString &, const QString &) override {}
};
