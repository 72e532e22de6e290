/*
 * Shows the update question as a window-modal message box and returns at once. The answer reaches
 * the callback when the box finishes, and the box deletes itself when it closes.
 */
#include "device/QXOTAAppUpdateAlertBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void QXOTAAppUpdateAlertBox::ask(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
                                 std::function<void(bool confirmed)> done)
{
    QWidget *parent = m_parent ? m_parent() : nullptr;
    auto *box = new QMessageBox(QMessageBox::Information, QString(), message, QMessageBox::NoButton,
                                parent ? parent : QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->addButton(cancelTitle, QMessageBox::RejectRole);
    QPushButton *confirm = box->addButton(confirmTitle, QMessageBox::AcceptRole);
    // Any close other than the confirm button reports false, including the cancel button and
    // Escape.
    QObject::connect(box, &QMessageBox::finished, box, [box, confirm, done = std::move(done)](int) {
        if (done)
            done(box->clickedButton() == confirm);
    });
    box->open();
}
