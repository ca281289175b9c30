#include "Checks/Digest.h"

#include <QFile>
#include <QFileInfo>

#if defined(GALVORIN_COMMONCRYPTO)
#include <CommonCrypto/CommonDigest.h>
#else
#include <openssl/evp.h>
#endif

#include <algorithm>
#include <memory>

namespace {

// One SHA-256 computation in the system's crypto library.
class Sha256 {
public:
    static constexpr int size = 32;

#if defined(GALVORIN_COMMONCRYPTO)
    Sha256() { CC_SHA256_Init(&m_context); }
    bool update(const uchar* bytes, qint64 count)
    {
        // CommonCrypto takes 32-bit lengths.
        constexpr qint64 largest = qint64(1) << 30;
        while (count > 0) {
            const qint64 piece = std::min(count, largest);
            CC_SHA256_Update(&m_context, bytes, CC_LONG(piece));
            bytes += piece;
            count -= piece;
        }
        return true;
    }
    bool final(uchar* digest) { return CC_SHA256_Final(digest, &m_context) == 1; }

private:
    CC_SHA256_CTX m_context;
#else
    Sha256() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
    {
        m_ok = m_context && EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) == 1;
    }
    bool update(const uchar* bytes, qint64 count)
    {
        m_ok = m_ok && EVP_DigestUpdate(m_context.get(), bytes, size_t(count)) == 1;
        return m_ok;
    }
    bool final(uchar* digest)
    {
        unsigned int length = 0;
        return m_ok && EVP_DigestFinal_ex(m_context.get(), digest, &length) == 1 && length == size;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context;
    bool m_ok = false;
#endif
};

}  // namespace

std::optional<QString> sha256OfFile(const QString& path)
{
    // Only a regular file is read: a folder has no bytes, and opening a pipe could block for ever.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    Sha256 hash;
    const qint64 size = file.size();
    // A file of no bytes cannot be mapped; one that cannot be mapped for another reason is still
    // read, in pieces, in one pass.
    if (uchar* bytes = size > 0 ? file.map(0, size) : nullptr) {
        const bool hashed = hash.update(bytes, size);
        file.unmap(bytes);
        if (!hashed)
            return std::nullopt;
    } else {
        QByteArray piece(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 count = file.read(piece.data(), piece.size());
            if (count < 0)
                return std::nullopt;
            if (count == 0)
                break;
            if (!hash.update(reinterpret_cast<const uchar*>(piece.constData()), count))
                return std::nullopt;
        }
    }

    uchar digest[Sha256::size];
    if (!hash.final(digest))
        return std::nullopt;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), Sha256::size).toHex());
}
