#pragma once

class ApplicationServices;

// What the application's pages and controllers reach that is not a platform
// capability, installed by the start-up in two steps around the making of
// the frame. Anything that starts the application the way it starts calls
// both, in this order.
namespace QXApplicationWiring {

// Before the frame: the voice services (the voice session registers itself
// with the device link and the popup) and the frame's neighbours.
void installBeforeFrame();
// After the frame: the AI window tool, which serves the device's AI keys,
// the key actions, text delivery and the device settings page; its page's
// "go back" brings up the frame's main window on its first row.
void installAfterFrame(ApplicationServices &services);

} // namespace QXApplicationWiring
