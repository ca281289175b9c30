#pragma once

// The bytes of one fuzz input, taken apart front to back. Past the end every answer is empty or
// zero, so that a target never reads beyond what it was given.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }
    size_t remaining() const { return m_size - m_at; }

    uint8_t byte()
    {
        return m_at < m_size ? m_data[m_at++] : 0;
    }

    // A number from 0 to `limit` inclusive.
    int upTo(int limit)
    {
        // Two statements: the order of two calls within one expression is the compiler's choice.
        const int low = byte();
        const int value = low | (byte() << 8);
        return limit <= 0 ? 0 : value % (limit + 1);
    }

    QByteArray bytes(size_t count)
    {
        count = std::min(count, remaining());
        QByteArray taken(reinterpret_cast<const char*>(m_data + m_at), static_cast<qsizetype>(count));
        m_at += count;
        return taken;
    }

    QByteArray rest() { return bytes(remaining()); }

    // A text: a length byte, then that many bytes read as UTF-8 (the way output reaches the model),
    // or, when the length's top bit is set, as raw UTF-16 code units, lone surrogates included.
    QString text()
    {
        const uint8_t head = byte();
        const QByteArray raw = bytes(head & 0x7f);
        if (!(head & 0x80))
            return QString::fromUtf8(raw);
        QString units;
        for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
            units.append(QChar(char16_t(uint8_t(raw[i]) | (uint8_t(raw[i + 1]) << 8))));
        return units;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Stops the run with a message naming the broken property; the fuzzer and the replay both take an
// abort as a find.
[[noreturn]] void fuzzFailure(const char* property, const QString& detail = {});

#define FUZZ_CHECK(condition, detail)            \
    do {                                         \
        if (!(condition))                        \
            fuzzFailure(#condition, (detail));   \
    } while (false)

// The application object that Qt's processes and timers need, made once for the whole run.
void fuzzCoreApplication();
