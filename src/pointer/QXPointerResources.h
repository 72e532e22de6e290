#pragma once

// The pointer page's pictures (:/images/pointer/<name>.png). Resources
// compiled into a static library register only when something refers to
// them, so the page calls initialize() before it looks a picture up.
namespace QXPointerResources {

void initialize();

} // namespace QXPointerResources
