#pragma once

#include <QPointer>
#include <QWidget>

// What the floating windows (voice popup, tip) share: a borderless,
// transparent tool window above other windows that never takes keyboard
// focus, so that keys and synthesised pastes keep going to the window the
// user is in. It is ordered out, never closed.
class QXFloatingWindow : public QWidget {
    Q_OBJECT
  public:
    explicit QXFloatingWindow(QWidget *parent = nullptr);

    // Shows the window above the others without activating it.
    void orderFront();
    void orderOut();

  protected:
    // A platform that activates the window anyway (some window managers, the
    // offscreen platform) gets the activation handed back to the window that
    // had it.
    bool event(QEvent *event) override;

  private:
    QPointer<QWidget> m_userWindow;
};
