#pragma once

#include <QString>

class QXAIWebViewFactory;

// Loads the web plugin on first need. The plugin is the only part of the
// application that links the web engine, so nothing of the engine is mapped
// or started until the AI window is first shown.
namespace QXAIWebPlugin {

// The plugin's file name, installed beside the executable.
inline const QString kFileName = QStringLiteral("libquellix_aiweb.so");

// The factory of the plugin, or nullptr (logged) when it cannot be loaded.
// Loaded once.
QXAIWebViewFactory *factory();
// Whether factory() loaded the plugin.
bool isLoaded();
// The plugin file to load instead of the one beside the executable.
void setPathForTesting(const QString &path);

// The engine's sandbox does not run as root: it is turned off only then, and
// logged. Called before the plugin starts the engine.
void prepareEnvironment();

} // namespace QXAIWebPlugin
