#include "platform/linux/LinuxAlerts.h"

#include <QMessageBox>
#include <QPushButton>

LinuxAlerts::LinuxAlerts(std::function<QWidget *()> mainWindow) : m_mainWindow(std::move(mainWindow)) {}

void LinuxAlerts::showInformational(const QString &message, const QString &informativeText,
                                    const QString &buttonTitle)
{
    QWidget *parent = m_mainWindow ? m_mainWindow() : nullptr;
    auto *box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setText(message);
    box->setInformativeText(informativeText);
    box->addButton(buttonTitle, QMessageBox::AcceptRole);
    if (parent) {
        box->setWindowFlag(Qt::Sheet);
        box->setWindowModality(Qt::WindowModal);
    }
    box->open();
}
