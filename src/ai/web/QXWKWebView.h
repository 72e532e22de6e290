#pragma once

#include "ai/QXFileDropTarget.h"

#include <QPointer>
#include <QWebEngineView>

// A web view that takes files dropped on it and hands them to its reader.
// Nothing in the application makes one yet.
class QXWKWebView : public QWebEngineView {
    Q_OBJECT
  public:
    explicit QXWKWebView(QWidget *parent = nullptr);

    SHReadFileViewDelegate *readDelegate() const { return m_readDelegate; }
    // Not owned; the reader outlives the view or is cleared first.
    void setReadDelegate(SHReadFileViewDelegate *delegate) { m_readDelegate = delegate; }

  protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    SHReadFileViewDelegate *m_readDelegate = nullptr;
};

// A window that holds one web view. Nothing in the application makes one yet.
class QXNewWebWindowController : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    QWebEngineView *webView() const { return m_webView; }
    void setWebView(QWebEngineView *view) { m_webView = view; }

  private:
    QPointer<QWebEngineView> m_webView;
};
