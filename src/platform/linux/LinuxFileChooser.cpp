#include "platform/linux/LinuxFileChooser.h"

#include <QFileDialog>

namespace {

void openModal(QFileDialog *dialog, FileChooser::Chosen done)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QList<QUrl> urls = dialog->selectedUrls();
        const QUrl chosen = result == QDialog::Accepted && !urls.isEmpty() ? urls.constFirst() : QUrl();
        if (done)
            done(chosen);
    });
    dialog->open();
}

} // namespace

LinuxFileChooser::LinuxFileChooser(std::function<QWidget *()> parent) : m_parent(std::move(parent)) {}

void LinuxFileChooser::openFile(const QString &prompt, const QStringList &fileTypes, Chosen done)
{
    auto *dialog = new QFileDialog(m_parent ? m_parent() : nullptr);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setLabelText(QFileDialog::Accept, prompt);
    // The types match whatever the letters' case, as a user expects.
    QStringList patterns;
    for (const QString &type : fileTypes)
        patterns << QStringLiteral("*.") + type.toLower() << QStringLiteral("*.") + type.toUpper();
    if (!patterns.isEmpty())
        dialog->setNameFilter(QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' '))));
    openModal(dialog, std::move(done));
}

void LinuxFileChooser::saveFile(const QString &fileName, Chosen done)
{
    auto *dialog = new QFileDialog(m_parent ? m_parent() : nullptr);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(fileName);
    openModal(dialog, std::move(done));
}
