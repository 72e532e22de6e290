#pragma once

// The mouse pointer hidden while a screen effect stands in for it. Hiding is
// counted: the pointer shows again once every hide has been matched by a
// show, and a show with nothing hidden does nothing.
class CursorVisibility {
  public:
    virtual ~CursorVisibility() = default;

    virtual void hideCursor() = 0;
    virtual void showCursor() = 0;
    // Hides not yet matched by a show; 0 when the pointer is visible.
    virtual int hiddenCount() const = 0;
};
