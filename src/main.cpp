#include "app/QuellixApplication.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    // Sent to the cloud with every request and compared with the published version.
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELLIX_VERSION));
    return quellixMain(argc, argv);
}
