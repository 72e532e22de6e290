#pragma once

#include <QtGlobal>

#include <functional>

// Watches every key press on the desktop, whichever application has the
// focus, and reports the modifiers held with it in the stored-shortcut
// numbering (Shift 0x20000, Control 0x40000, Option 0x80000, Command
// 0x100000), plus 0x1 while the left Control key is the Control held and
// 0x100 for every event. Modifier keys themselves are not reported.
class QXKeyDownTap {
  public:
    using Callback = std::function<void(quint64 flags)>;

    virtual ~QXKeyDownTap() = default;
    // Starts delivering to callback on the main thread; false when the
    // desktop cannot be watched. Called once.
    virtual bool create(Callback callback) = 0;
};
