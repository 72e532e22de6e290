#pragma once

#include <QRect>
#include <QWidget>

// The base of most composite views. A view made with the plain constructor
// re-sets its texts whenever the UI language changes
// (kUpdateTitleNotification); one made with a frame does not. Subclasses
// call configUI and configData themselves.
class QXBaseView : public QWidget {
    Q_OBJECT
  public:
    explicit QXBaseView(QWidget *parent = nullptr);
    explicit QXBaseView(const QRect &frame, QWidget *parent = nullptr);
    ~QXBaseView() override;

    // Creates and lays out the subviews.
    virtual void configUI() {}
    // Loads data, adds observers, sends first requests.
    virtual void configData() {}
    // Sets every user-visible text; safe to call again at any time.
    virtual void configTitle() {}
};
