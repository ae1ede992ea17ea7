#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace foundation {

// A property-list value built for the binary writer below.
class PlistNode {
public:
    enum class Kind : std::uint8_t { Boolean, Integer, Real, String, Data, Uid, Array, Dictionary };

    static PlistNode boolean(bool value);
    // Stored in the integer's two's-complement bits.
    static PlistNode integer(std::uint64_t bits);
    static PlistNode real(double value);
    // Kept up to its first NUL, as the property-list reader's C strings hold it.
    static PlistNode string(const QString& text);
    static PlistNode data(QByteArray bytes);
    static PlistNode uid(std::uint64_t uid);
    static PlistNode array();
    static PlistNode dictionary();

    Kind kind() const { return kind_; }

    // Array only.
    void append(PlistNode element);
    // Dictionary only: a key set again keeps its place; the key is kept up to its first NUL.
    void set(QByteArray key, PlistNode value);
    // An array's elements or a dictionary's values in order, leaving it empty.
    std::vector<PlistNode> takeChildren();

private:
    friend class BinaryPlistLayout;

    explicit PlistNode(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::uint64_t bits_ = 0;  // a boolean, integer or UID, or a real's bits
    QByteArray bytes_;        // a string's UTF-8 or data
    std::vector<PlistNode> children_;
    std::vector<QByteArray> keys_;  // a dictionary's, one per child
};

// The binary property list ("bplist00") of root, byte for byte as the platform's property-list library
// writes it: objects numbered depth first from the root, dictionary keys before their values, each
// equal boolean, number, UID, key and string stored once, data and containers every time. Linear in the
// tree's size, where the library's own writer grows with the square of its distinct values.
QByteArray binaryPlist(const PlistNode& root);

}  // namespace foundation
