#pragma once

// The settings pages' pictures (:/images/pages/<name>.png). Resources compiled
// into a static library register only when something refers to them, so
// every page calls initialize() before it looks a picture up.
namespace QXPagesResources {

void initialize();

} // namespace QXPagesResources
