/*
 * Implements the small hashing, encryption, time and address helpers the cloud requests use, each
 * a thin call into Qt or a platform service.
 */
#include "cloud/QXCloudCodec.h"

#include "platform/Aes128Ecb.h"
#include "platform/Service.h"
#include "platform/SystemInfo.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUrl>

#include <memory>

namespace QXCloudCodec {

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray aes128EcbBase64(const QByteArray &plain, const QString &key)
{
    const std::optional<QByteArray> sealed = aes128EcbEncrypt(plain, key.toUtf8());
    return sealed ? sealed->toBase64() : QByteArray();
}

QString timeStampText()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QString macAddressText()
{
    // The result is empty when no SystemInfo service is installed or when the address text is not
    // exactly 12 characters. Example: "a1b2c3d4e5f6" gives "A1:B2:C3:D4:E5:F6".
    if (!Service<SystemInfo>::isInstalled())
        return QStringLiteral("");
    const QString hex = Service<SystemInfo>::get().primaryHardwareAddressHex();
    if (hex.size() != 12)
        return QStringLiteral("");
    QStringList pairs;
    for (int i = 0; i < 12; i += 2)
        pairs << hex.mid(i, 2).toUpper();
    return pairs.join(QLatin1Char(':'));
}

QString queryEscaped(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("/?")));
}

} // namespace QXCloudCodec
