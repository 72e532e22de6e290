#include "app/QuellixApplication.h"

#include <QApplication>

int quellixMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    return 0;
}
