/*
 * Makes one engine-backed web view per call, passing client, settings and parent straight through.
 */
#include "QXAIWebEnginePlugin.h"

#include "QXAIWebEngineView.h"

std::unique_ptr<QXAIWebView> QXAIWebEnginePlugin::createWebView(QXAIWebViewClient *client, const Settings &settings,
                                                                QWidget *parent)
{
    return std::make_unique<QXAIWebEngineView>(client, settings, parent);
}
