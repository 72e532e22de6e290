#pragma once

#include <QByteArray>
#include <QString>

// The few text and byte codecs the cloud requests need, kept here so the
// requests do not wait on the foundation's codec collection.
namespace QXCloudCodec {

// MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
QString md5Hex(const QString &text);

// AES-128 in ECB mode with PKCS7 padding, no IV, as standard base64 without
// line breaks. The key text's UTF-8 bytes are placed in a zero-filled 16-byte
// buffer; a longer key is refused. Returns a null array on any failure.
QByteArray aes128EcbBase64(const QByteArray &plain, const QString &key);

// Whole seconds since 1970 (UTC) as decimal text.
QString timeStampText();

// The host's hardware address as six upper-case hexadecimal pairs joined by
// ':', or the empty text when it cannot be read.
QString macAddressText();

// Escapes a value for a URL query: everything but letters, digits, '-', '.',
// '_', '~', '/' and '?' becomes %XX of its UTF-8 bytes, so '&', '=', '+', '#'
// and '%' inside a value cannot change the query's structure.
QString queryEscaped(const QString &value);

} // namespace QXCloudCodec
