#pragma once

// Whether a compositing manager runs: only then do translucent windows let
// the screen below show through (without one they show black).
class Compositing {
  public:
    virtual ~Compositing() = default;

    virtual bool isCompositing() = 0;
};
