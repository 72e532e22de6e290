/*
 * Decodes the fixed-position bytes of an older receiver's report into the mouse record and the
 * settings store. applyFields walks bytes 1 to 6 in order and reads most of them through
 * decimalDigits. Byte 4 must be handled before byte 5, because it sets the sensor type that
 * decides how byte 5 is read.
 */
#include "device/QXOlderReceiverReport.h"

#include "foundation/QXUserInfoData.h"

namespace QXOlderReceiverReport {

qint64 decimalDigits(quint8 byte)
{
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    // A high digit that is not decimal makes the whole byte 0, so 0xA5 gives 0.
    if (high > 9)
        return 0;
    return low > 9 ? high : high * 10 + low;
}

bool applyFields(const QByteArray &report, QXUserInfoData &info)
{
    QXMouseInfoItem &item = info.mouseInfoItem();
    bool changed = false;
    // Bytes past 6, or past the end of the report, are never read. A report of 3 bytes sets only
    // the connection and the battery.
    const int last = qMin(int(report.size()), 7);
    for (int i = 1; i < last; ++i) {
        const quint8 b = quint8(report[i]);
        switch (i) {
        case 1: {
            const bool connected = decimalDigits(b) == 1;
            if (connected != info.mouseIsConnect()) {
                info.setMouseIsConnect(connected);
                changed = true;
            }
            break;
        }
        case 2:
            item.setPowerPercent(double(decimalDigits(b)));
            break;
        case 3:
            item.setDeviceType(quint64(decimalDigits(b)));
            break;
        case 4: {
            const quint64 sensor = b & 0x0F;
            const quint64 model = b >> 4;
            // Sensor codes 1 and 2 swap places, and any other code is kept as sent.
            item.setIcType(sensor == 1 ? 2 : sensor == 2 ? 1 : sensor);
            // The high half is the model code plus one; 0 stays 0 rather than wrapping round.
            item.setMouseType(model > 0 ? model - 1 : 0);
            info.setMouseDpiArrayWithType(item.icType());
            break;
        }
        case 5: {
            qint64 dpi = b;
            // With sensor type 1, the byte is one of five raw values that become indexes 0 to 4,
            // so 48 becomes 2. Any other byte is stored unchanged.
            if (item.icType() == 1) {
                switch (b) {
                case 32: dpi = 0; break;
                case 42: dpi = 1; break;
                case 48: dpi = 2; break;
                case 54: dpi = 3; break;
                case 63: dpi = 4; break;
                default: break;
                }
            }
            item.setDpi(dpi);
            break;
        }
        case 6:
            item.setLed(decimalDigits(b));
            break;
        default:
            break;
        }
    }
    return changed;
}

} // namespace QXOlderReceiverReport
