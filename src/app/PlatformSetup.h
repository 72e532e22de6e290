#pragma once

#include <QWidget>

#include <functional>

// Installs the Linux implementation of every platform capability.
// The early half needs no application object: what the log and the crash
// handler use. The rest needs the running application (clipboard, event
// filters, dialogs) and is installed right after it is made.
void installLinuxPlatformEarly();
void installLinuxPlatform(std::function<QWidget *()> mainWindow);
