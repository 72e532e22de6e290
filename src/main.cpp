#include "app/QuellixApplication.h"

int main(int argc, char **argv)
{
    return quellixMain(argc, argv);
}
