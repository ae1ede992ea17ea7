/*
 * Builds property-list trees and turns them into binary bytes in two passes. The first walks the
 * tree, numbers its objects and collects the references of each container; the second writes the
 * objects in that order, noting their offsets, then the offset table and the trailer. Numbering
 * has to finish first because the width of a reference depends on how many objects there are. The
 * layout holds pointers into the tree, so the tree must stay alive and unchanged until the bytes
 * are written.
 */
#include "platform/foundation/binary_plist.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <utility>

namespace foundation {

namespace {

QByteArray upToNul(QByteArray bytes) {
    if (const auto nul = bytes.indexOf('\0'); nul >= 0) bytes.truncate(nul);
    return bytes;
}

// Bytes that hold value: 1, 2, 3, 4 or 8.
int neededBytes(std::uint64_t value) {
    if (value < (1ull << 8)) return 1;
    if (value < (1ull << 16)) return 2;
    // Three bytes are used as they are for references and offsets; integers and UIDs round them up
    // to four.
    if (value < (1ull << 24)) return 3;
    if (value < (1ull << 32)) return 4;
    return 8;
}

// Expects 1, 2, 4 or 8. Any other size yields 0, so a size of 3 has to be rounded up before the
// call.
int log2OfSize(int size) { return size == 8 ? 3 : size == 4 ? 2 : size == 2 ? 1 : 0; }

void appendBigEndian(QByteArray& out, std::uint64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xff));
}

void appendInteger(QByteArray& out, std::uint64_t value) {
    int size = neededBytes(value);
    if (size == 3) size = 4;  // integers come in powers of two
    // The low half holds the power of two, not the byte count: 256 needs two bytes and becomes
    // 0x11 0x01 0x00.
    out.append(char(0x10 | log2OfSize(size)));
    appendBigEndian(out, value, size);
}

// A marker with a count in its low half, or 0xf and the count as an integer after it.
void appendMarker(QByteArray& out, int kind, std::uint64_t count) {
    // For kind 0x50 a count of 14 gives 0x5e alone, while 15 gives 0x5f followed by the integer
    // 0x10 0x0f.
    out.append(char(kind | (count < 15 ? int(count) : 0xf)));
    if (count >= 15) appendInteger(out, count);
}

void appendText(QByteArray& out, const QByteArray& utf8) {
    if (std::ranges::all_of(utf8, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        appendMarker(out, 0x50, std::uint64_t(utf8.size()));
        out.append(utf8);
        return;
    }
    const QString text = QString::fromUtf8(utf8);
    // The count is in UTF-16 units, neither bytes nor characters: a character beyond the basic
    // plane counts as two.
    appendMarker(out, 0x60, std::uint64_t(text.size()));
    for (const QChar unit : text) appendBigEndian(out, unit.unicode(), 2);
}

void appendReal(QByteArray& out, double value) {
    // Four bytes are enough when the value survives the trip through float: 0.5 does, 0.1 does
    // not. NaN is unequal even to itself and so takes eight.
    if (value == double(float(value))) {
        out.append(char(0x22));
        appendBigEndian(out, std::bit_cast<std::uint32_t>(float(value)), 4);
    } else {
        out.append(char(0x23));
        appendBigEndian(out, std::bit_cast<std::uint64_t>(value), 8);
    }
}

}  // namespace

PlistNode PlistNode::boolean(bool value) {
    PlistNode node(Kind::Boolean);
    node.bits_ = value ? 1 : 0;
    return node;
}

PlistNode PlistNode::integer(std::uint64_t bits) {
    PlistNode node(Kind::Integer);
    node.bits_ = bits;
    return node;
}

PlistNode PlistNode::real(double value) {
    PlistNode node(Kind::Real);
    node.bits_ = std::bit_cast<std::uint64_t>(value);
    return node;
}

PlistNode PlistNode::string(const QString& text) {
    PlistNode node(Kind::String);
    node.bytes_ = upToNul(text.toUtf8());
    return node;
}

PlistNode PlistNode::data(QByteArray bytes) {
    PlistNode node(Kind::Data);
    node.bytes_ = std::move(bytes);
    return node;
}

PlistNode PlistNode::uid(std::uint64_t uid) {
    PlistNode node(Kind::Uid);
    node.bits_ = uid;
    return node;
}

PlistNode PlistNode::array() { return PlistNode(Kind::Array); }
PlistNode PlistNode::dictionary() { return PlistNode(Kind::Dictionary); }

void PlistNode::append(PlistNode element) { children_.push_back(std::move(element)); }

void PlistNode::set(QByteArray key, PlistNode value) {
    // Cut before the search, so that keys differing only after a NUL count as the same key.
    key = upToNul(std::move(key));
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            children_[i] = std::move(value);
            return;
        }
    }
    keys_.push_back(std::move(key));
    children_.push_back(std::move(value));
}

std::vector<PlistNode> PlistNode::takeChildren() {
    // The keys go with the children, which keeps the two lists the same length if the node is
    // filled again.
    keys_.clear();
    return std::exchange(children_, {});
}

// The objects of a tree in the order they are written, and each container's references.
class BinaryPlistLayout {
public:
    explicit BinaryPlistLayout(const PlistNode& root) { number(root); }

    QByteArray write() const {
        // Sized by the count, not the highest number: 256 objects already take two-byte
        // references, although their last index is 255.
        const int refSize = neededBytes(objects_.size());
        QByteArray out("bplist00");
        std::vector<std::uint64_t> offsets;
        offsets.reserve(objects_.size());
        for (const Object& object : objects_) {
            offsets.push_back(std::uint64_t(out.size()));
            writeObject(out, object, refSize);
        }
        const auto tableOffset = std::uint64_t(out.size());
        // The table starts after the last object, so a width that holds its position holds every
        // object's offset too.
        const int offsetSize = neededBytes(tableOffset);
        for (const std::uint64_t offset : offsets) appendBigEndian(out, offset, offsetSize);
        // The trailer is 32 bytes: six zeros, the two widths and three eight-byte numbers.
        out.append(6, '\0');
        out.append(char(offsetSize));
        out.append(char(refSize));
        appendBigEndian(out, objects_.size(), 8);
        appendBigEndian(out, 0, 8);  // the root is the first object
        appendBigEndian(out, tableOffset, 8);
        return out;
    }

private:
    // A dictionary's key is an object of its own kind, stored apart from the strings.
    enum class Slot : std::uint8_t { Node, Key };
    struct Object {
        Slot slot;
        const PlistNode* node;    // for a node
        const QByteArray* key;    // for a key
        std::size_t firstRef = 0;  // a container's references in refs_: keys first, then values
    };

    std::uint64_t add(Object object) {
        objects_.push_back(object);
        return objects_.size() - 1;
    }

    std::uint64_t numberKey(const QByteArray& key) {
        const auto found = keys_.constFind(key);
        if (found != keys_.cend()) return *found;
        const std::uint64_t index = add({Slot::Key, nullptr, &key});
        keys_.insert(key, index);
        return index;
    }

    std::uint64_t numberValue(const PlistNode& node, std::unordered_map<std::uint64_t, std::uint64_t>& seen) {
        // The number offered is the one the object gets if it is added next, so one lookup both
        // finds an equal value and reserves its place. Comparing bits keeps 0.0 and -0.0 apart.
        const auto [found, inserted] = seen.try_emplace(node.bits_, objects_.size());
        if (inserted) add({Slot::Node, &node, nullptr});
        return found->second;
    }

    std::uint64_t number(const PlistNode& node) {
        using Kind = PlistNode::Kind;
        switch (node.kind_) {
        case Kind::Boolean: return numberValue(node, booleans_);
        case Kind::Integer: return numberValue(node, integers_);
        case Kind::Real: return numberValue(node, reals_);
        case Kind::Uid: return numberValue(node, uids_);
        case Kind::String: {
            const auto found = strings_.constFind(node.bytes_);
            if (found != strings_.cend()) return *found;
            const std::uint64_t index = add({Slot::Node, &node, nullptr});
            strings_.insert(node.bytes_, index);
            return index;
        }
        case Kind::Data: return add({Slot::Node, &node, nullptr});
        case Kind::Array:
        case Kind::Dictionary: break;
        }
        // The container takes its number before its children take theirs, which makes the root
        // object 0.
        const std::uint64_t index = add({Slot::Node, &node, nullptr});
        const std::size_t count = node.children_.size();
        const bool dictionary = node.kind_ == Kind::Dictionary;
        // Numbered as met, key then value, but written all keys first.
        std::vector<std::uint64_t> refs(dictionary ? 2 * count : count);
        // For a dictionary a=1, b=2 at the root, the numbers are a 1, its value 2, b 3, its value
        // 4, and refs becomes 1, 3, 2, 4.
        for (std::size_t i = 0; i < count; ++i) {
            if (dictionary) refs[i] = numberKey(node.keys_[i]);
            refs[dictionary ? count + i : i] = number(node.children_[i]);
        }
        // Looked up again by index because numbering the children grows objects_ and may move its
        // elements. The references were gathered in a local list since nested containers add
        // theirs to refs_ meanwhile; each container's run stays unbroken.
        objects_[index].firstRef = refs_.size();
        refs_.insert(refs_.end(), refs.begin(), refs.end());
        return index;
    }

    void writeObject(QByteArray& out, const Object& object, int refSize) const {
        using Kind = PlistNode::Kind;
        if (object.slot == Slot::Key) return appendText(out, *object.key);
        const PlistNode& node = *object.node;
        switch (node.kind_) {
        case Kind::Boolean: out.append(char(node.bits_ ? 0x09 : 0x08)); return;
        case Kind::Integer: appendInteger(out, node.bits_); return;
        case Kind::Real: appendReal(out, std::bit_cast<double>(node.bits_)); return;
        case Kind::String: appendText(out, node.bytes_); return;
        case Kind::Data:
            appendMarker(out, 0x40, std::uint64_t(node.bytes_.size()));
            out.append(node.bytes_);
            return;
        case Kind::Uid: {
            int size = neededBytes(node.bits_);
            if (size == 3) size = 4;
            // Unlike an integer's marker, this one holds the size less one: 70000 needs three
            // bytes, is given four, and is marked 0x83.
            out.append(char(0x80 | (size - 1)));
            appendBigEndian(out, node.bits_, size);
            return;
        }
        case Kind::Array:
        case Kind::Dictionary: {
            const std::size_t count = node.children_.size();
            appendMarker(out, node.kind_ == Kind::Array ? 0xa0 : 0xd0, count);
            // A dictionary's marker counts pairs, so twice as many references follow it.
            const std::size_t refCount = node.kind_ == Kind::Array ? count : 2 * count;
            for (std::size_t i = 0; i < refCount; ++i) appendBigEndian(out, refs_[object.firstRef + i], refSize);
            return;
        }
        }
    }

    std::vector<Object> objects_;
    std::vector<std::uint64_t> refs_;
    QHash<QByteArray, std::uint64_t> strings_;
    QHash<QByteArray, std::uint64_t> keys_;
    // One map per kind, because only the raw bits are compared: true, the integer 1 and UID 1 all
    // hold the same bits.
    std::unordered_map<std::uint64_t, std::uint64_t> booleans_, integers_, reals_, uids_;
};

QByteArray binaryPlist(const PlistNode& root) { return BinaryPlistLayout(root).write(); }

}  // namespace foundation
