/*
 * A Compositing whose answer is the public compositing field, true unless a test sets it
 * otherwise.
 */
#pragma once

#include "platform/Compositing.h"

class FakeCompositing : public Compositing {
  public:
    bool compositing = true;
    bool isCompositing() override { return compositing; }
};
