// Prints the udev rules for the known receivers, generated from the receiver
// table, so the committed rules file never drifts from the code.
#include "device/QXReceiverTable.h"

#include <cstdio>

int main()
{
    const QByteArray rules = QXReceiverTable::udevRules().toUtf8();
    std::fwrite(rules.constData(), 1, size_t(rules.size()), stdout);
    return 0;
}
