#pragma once

// The AI windows' pictures (:/images/ai/<name>.png) and local page. Resources
// compiled into a static library register only when something refers to
// them, so each window calls initialize() before it looks one up.
namespace QXAIResources {

void initialize();

} // namespace QXAIResources
