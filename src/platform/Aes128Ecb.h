#pragma once

#include <QByteArray>

#include <optional>

// AES-128 in ECB mode with PKCS#7 padding, as the cloud services expect
// their sealed fields. The cipher library opens on first use (see
// LazyLibrary.h): the launch does not map it. A key longer than 16 bytes, a
// missing library or a failing cipher gives nothing; a shorter key is padded
// with zero bytes.
std::optional<QByteArray> aes128EcbEncrypt(const QByteArray &plain, const QByteArray &key);
