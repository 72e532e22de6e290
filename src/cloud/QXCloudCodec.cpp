#include "cloud/QXCloudCodec.h"

#include "platform/Service.h"
#include "platform/SystemInfo.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUrl>

#include <openssl/evp.h>

#include <memory>

namespace QXCloudCodec {

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QByteArray aes128EcbBase64(const QByteArray &plain, const QString &key)
{
    const QByteArray keyBytes = key.toUtf8();
    if (keyBytes.size() > 16)
        return {};
    unsigned char keyBuffer[16] = {};
    std::copy(keyBytes.cbegin(), keyBytes.cend(), keyBuffer);

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBuffer, nullptr) != 1)
        return {};
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char *>(plain.constData()),
                          int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), outBytes + written, &tail) != 1)
        return {};
    out.truncate(written + tail);
    return out.toBase64();
}

QString timeStampText()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QString macAddressText()
{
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
