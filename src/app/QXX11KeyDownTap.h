#pragma once

#include "app/QXKeyDownTap.h"

#include <QByteArray>

#include <memory>

// Key presses from the X server's raw input events (XInput 2) on a
// connection and a reader thread of its own, handed to the main thread.
class QXX11KeyDownTap : public QXKeyDownTap {
  public:
    // displayName: an X display such as ":1"; empty takes $DISPLAY.
    explicit QXX11KeyDownTap(QByteArray displayName = {});
    ~QXX11KeyDownTap() override;

    bool create(Callback callback) override;

  private:
    struct Reader;
    QByteArray m_displayName;
    std::shared_ptr<Reader> m_reader;
};
