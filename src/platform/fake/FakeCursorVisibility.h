#pragma once

#include "platform/CursorVisibility.h"

// Keeps the count the way the X11 implementation does and records every
// call, so tests can check that hides and shows balance.
class FakeCursorVisibility : public CursorVisibility {
  public:
    int hides = 0;
    int shows = 0; // shows that took effect (an extra show is not counted)

    void hideCursor() override
    {
        ++hides;
        ++m_hidden;
    }
    void showCursor() override
    {
        if (m_hidden == 0)
            return;
        ++shows;
        --m_hidden;
    }
    int hiddenCount() const override { return m_hidden; }

  private:
    int m_hidden = 0;
};
