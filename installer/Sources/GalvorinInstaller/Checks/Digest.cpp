#include "Checks/Digest.h"

#include "Checks/RegularFile.h"

#include <QFile>
#include <QMutex>

#if defined(GALVORIN_COMMONCRYPTO)
#include <CommonCrypto/CommonDigest.h>
#else
#include <openssl/evp.h>
#endif

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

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

QMutex observerLock;
DigestReadObserver observer;

}  // namespace

void setDigestReadObserver(DigestReadObserver next)
{
    QMutexLocker lock(&observerLock);
    observer = std::move(next);
}

std::optional<QString> sha256OfFile(const QString& path, Cancellation::Token stop)
{
    DigestReadObserver observe;
    {
        QMutexLocker lock(&observerLock);
        observe = observer;
    }

    // Ordinary reads, never a mapping: a mapped file that shrinks while it is hashed kills the
    // process with a bus error.
    const int fd = RegularFile::open(path);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#if defined(POSIX_FADV_SEQUENTIAL)
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif

    Sha256 hash;
    QByteArray piece(digestPieceSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (stop.stopRequested())
            return std::nullopt;
        const qint64 count = file.read(piece.data(), piece.size());
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        if (!hash.update(reinterpret_cast<const uchar*>(piece.constData()), count))
            return std::nullopt;
        total += count;
        if (observe)
            observe(path, total);
    }

    uchar digest[Sha256::size];
    if (!hash.final(digest))
        return std::nullopt;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), Sha256::size).toHex());
}
