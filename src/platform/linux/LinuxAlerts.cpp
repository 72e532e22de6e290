/*
 * Shows alerts as non-blocking message boxes, attached to whatever window the callback returns at
 * the moment of each call. Both methods build the box through newBox, add their buttons, and open
 * it without waiting. Each box deletes itself on close. A two-button answer arrives later through
 * the answered callback.
 */
#include "platform/linux/LinuxAlerts.h"

#include <QMessageBox>
#include <QPushButton>

LinuxAlerts::LinuxAlerts(std::function<QWidget *()> mainWindow) : m_mainWindow(std::move(mainWindow)) {}

namespace {

// WA_DeleteOnClose frees the box when it closes, so callers keep no pointer; sheet and
// window-modal settings apply only when there is a parent.
QMessageBox *newBox(QWidget *parent, const QString &message, const QString &informativeText)
{
    auto *box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setText(message);
    box->setInformativeText(informativeText);
    if (parent) {
        box->setWindowFlag(Qt::Sheet);
        box->setWindowModality(Qt::WindowModal);
    }
    return box;
}

} // namespace

void LinuxAlerts::showInformational(const QString &message, const QString &informativeText,
                                    const QString &buttonTitle)
{
    // The window is looked up on every call, so a main window created or replaced later is still
    // used.
    QWidget *parent = m_mainWindow ? m_mainWindow() : nullptr;
    QMessageBox *box = newBox(parent, message, informativeText);
    box->addButton(buttonTitle, QMessageBox::AcceptRole);
    box->open();
}

void LinuxAlerts::showTwoButtons(const QString &message, const QString &informativeText, const QString &firstButton,
                                 const QString &secondButton, std::function<void(int)> answered)
{
    QWidget *parent = m_mainWindow ? m_mainWindow() : nullptr;
    QMessageBox *box = newBox(parent, message, informativeText);
    // The first button takes the reject role and is both default and escape button, so Enter and
    // Escape both pick it.
    QPushButton *first = box->addButton(firstButton, QMessageBox::RejectRole);
    QPushButton *second = box->addButton(secondButton, QMessageBox::AcceptRole);
    box->setDefaultButton(first);
    box->setEscapeButton(first);
    QObject::connect(box, &QMessageBox::buttonClicked, box,
                     [first, second, answered = std::move(answered)](QAbstractButton *pressed) {
                         // The first button answers 0 and the second 1; with no callback the click
                         // is ignored.
                         if (answered && (pressed == first || pressed == second))
                             answered(pressed == first ? 0 : 1);
                     });
    box->open();
}
