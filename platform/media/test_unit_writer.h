/*
 * Collects payload bits in call order, then packs them into bytes behind a caller's header; unit()
 * comes last, because its stop bit and padding stay in the collected bits.
 */
#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

namespace media::testing {

// Writes bits of a unit's payload and gives them with the stop bit and emulation prevention bytes.
class UnitWriter {
public:
    void bits(quint32 value, int count) {
        for (int i = count - 1; i >= 0; --i) bits_.push_back((value >> i) & 1);
    }
    void unsignedCode(quint32 value) {
        // Widened so the largest value plus one doesn't wrap to 0; 3 becomes 4, written as two
        // zeros and then 100.
        const quint64 coded = quint64(value) + 1;
        int length = 0;
        while ((coded >> length) > 1) ++length;
        bits(0, length);
        for (int i = length; i >= 0; --i) bits_.push_back((coded >> i) & 1);
    }
    // Positives take odd codes, the rest even: 1 gives 1, -1 gives 2.
    void signedCode(qint32 value) { unsignedCode(value > 0 ? quint32(2 * value - 1) : quint32(-2 * qint64(value))); }
    QByteArray unit(unsigned char header) { return unit(QByteArray(1, char(header))); }
    QByteArray unit(const QByteArray& header) {
        bits(1, 1);
        while (bits_.size() % 8) bits_.push_back(false);
        QByteArray payload;
        for (std::size_t i = 0; i < bits_.size(); i += 8) {
            unsigned char byte = 0;
            for (std::size_t j = 0; j < 8; ++j) byte = (byte << 1) | bits_[i + j];
            payload.append(char(byte));
        }
        QByteArray unit = header;
        int zeros = 0;
        for (const char byte : payload) {
            // Payload 00 00 01 goes out as 00 00 03 01; header bytes aren't counted.
            if (zeros >= 2 && static_cast<unsigned char>(byte) <= 3) {
                unit.append('\x03');
                zeros = 0;
            }
            zeros = byte == 0 ? zeros + 1 : 0;
            unit.append(byte);
        }
        return unit;
    }

private:
    std::vector<bool> bits_;
};

}  // namespace media::testing
