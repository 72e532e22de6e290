#pragma once

#include <functional>

// The single thread of control: state is touched only on the main thread, and
// work finished elsewhere hops here before it does.
namespace MainThread {

// True when called on the thread that owns the application object (or when no
// application object exists yet, which only happens before start-up).
bool isCurrent();

// Queues fn to run on the main thread's event loop, always later, never inline.
void post(std::function<void()> fn);

// Runs fn on the main thread and waits for it; inline when already there.
void runSync(const std::function<void()> &fn);

} // namespace MainThread
