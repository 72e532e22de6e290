/*
 * Encrypts with AES-128 in ECB mode through OpenSSL's EVP functions, which are resolved at run
 * time from the crypto library through LazyLibrary. The function table is resolved once into a
 * static. If resolution fails, its error text is logged once as a warning and every call returns
 * nothing. Keys up to 16 bytes are zero-padded to a full key, and the output is padded, so its
 * length is always a multiple of 16.
 */
#include "platform/Aes128Ecb.h"

#include "platform/LazyLibrary.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace {

// Each pointer has the exact type of the OpenSSL function it stands for, taken from the header
// with decltype. The table is usable only when error is empty.
struct Cipher {
    decltype(&::EVP_CIPHER_CTX_new) EVP_CIPHER_CTX_new;
    decltype(&::EVP_CIPHER_CTX_free) EVP_CIPHER_CTX_free;
    decltype(&::EVP_CIPHER_CTX_set_padding) EVP_CIPHER_CTX_set_padding;
    decltype(&::EVP_aes_128_ecb) EVP_aes_128_ecb;
    decltype(&::EVP_EncryptInit_ex) EVP_EncryptInit_ex;
    decltype(&::EVP_EncryptUpdate) EVP_EncryptUpdate;
    decltype(&::EVP_EncryptFinal_ex) EVP_EncryptFinal_ex;
    QString error; // why the table is empty
};

const Cipher &cipher()
{
    // A function-local static is initialized exactly once, even with concurrent first calls, so
    // the library is resolved on first use only.
    static const Cipher table = [] {
        Cipher t{};
        t.error = LazyLibrary::resolve(QUELLIX_CRYPTO_SONAME,
                                       {QX_LAZY_SYMBOL(t, EVP_CIPHER_CTX_new), QX_LAZY_SYMBOL(t, EVP_CIPHER_CTX_free),
                                        QX_LAZY_SYMBOL(t, EVP_CIPHER_CTX_set_padding),
                                        QX_LAZY_SYMBOL(t, EVP_aes_128_ecb), QX_LAZY_SYMBOL(t, EVP_EncryptInit_ex),
                                        QX_LAZY_SYMBOL(t, EVP_EncryptUpdate), QX_LAZY_SYMBOL(t, EVP_EncryptFinal_ex)});
        if (!t.error.isEmpty())
            qWarning("encryption: %s", qPrintable(t.error));
        return t;
    }();
    return table;
}

} // namespace

std::optional<QByteArray> aes128EcbEncrypt(const QByteArray &plain, const QByteArray &key)
{
    // Longer keys are rejected. Shorter ones fill the start of the zeroed 16-byte buffer below.
    if (key.size() > 16)
        return std::nullopt;
    const Cipher &c = cipher();
    if (!c.error.isEmpty())
        return std::nullopt;
    unsigned char keyBuffer[16] = {};
    std::copy(key.cbegin(), key.cend(), keyBuffer);

    // The unique_ptr frees the context through the resolved free function on every return path
    // below.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(c.EVP_CIPHER_CTX_free)> ctx(c.EVP_CIPHER_CTX_new(), c.EVP_CIPHER_CTX_free);
    if (!ctx || c.EVP_EncryptInit_ex(ctx.get(), c.EVP_aes_128_ecb(), nullptr, keyBuffer, nullptr) != 1)
        return std::nullopt;
    // Padding 1 pads every input to the next whole block. A 20-byte input gives 32 bytes, and a
    // 16-byte input also gives 32.
    c.EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Room for the input plus one block, which is the most that update and final together write.
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    if (c.EVP_EncryptUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char *>(plain.constData()),
                            int(plain.size())) != 1 ||
        c.EVP_EncryptFinal_ex(ctx.get(), outBytes + written, &tail) != 1)
        return std::nullopt;
    // Cut to the bytes actually written by update and final.
    out.truncate(written + tail);
    return out;
}
