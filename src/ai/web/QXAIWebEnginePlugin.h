#pragma once

#include "ai/QXAIWebView.h"

#include <QObject>

// The plugin's export: makes the AI page's web views.
class QXAIWebEnginePlugin final : public QObject, public QXAIWebViewFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QXAIWebViewFactory_iid)
    Q_INTERFACES(QXAIWebViewFactory)
  public:
    std::unique_ptr<QXAIWebView> createWebView(QXAIWebViewClient *client, const Settings &settings,
                                               QWidget *parent) override;
};
