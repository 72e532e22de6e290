#pragma once

// Installs the Linux implementation of every platform capability. Called once
// at start-up, before anything reaches the platform layer.
void installLinuxPlatform();
