#include "platform/foundation/plist_limits.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace foundation {

namespace {

const QByteArray binaryMagic("bplist00");
constexpr qsizetype trailerSize = 32;

class BinaryPlist {
public:
    explicit BinaryPlist(const QByteArray& data) : data_(data) {}

    bool within(int maximumDepth, quint64 maximumNodes, quint64 maximumBytes) {
        if (!readTrailer()) return false;
        // Objects are measured by where they are stored: table entries that share bytes share a
        // measure, so shared containers cost their size once here, however often they are used.
        struct Measure {
            bool visiting = true;
            int height = 0;       // levels from here down, itself included
            quint64 nodes = 0;    // nodes of the tree the reader builds from here, counting every use
            quint64 bytes = 0;    // bytes of its texts and data, counting every use
        };
        std::unordered_map<quint64, Measure> measures;
        struct Frame {
            quint64 offset;
            std::vector<quint64> children;
            size_t next = 0;
            int deepestChild = 0;
            quint64 nodes = 1;
            quint64 bytes = 0;
        };
        std::vector<Frame> stack;
        const auto enter = [&](quint64 object) {
            const std::optional<quint64> offset = offsetOf(object);
            if (!offset) return false;
            std::optional<std::vector<quint64>> children = childrenAt(*offset);
            const std::optional<quint64> bytes = payloadBytesAt(*offset);
            if (!children || !bytes || *bytes > maximumBytes) return false;
            measures[*offset] = Measure{};
            stack.push_back(Frame{*offset, std::move(*children), 0, 0, 1, *bytes});
            return static_cast<int>(stack.size()) <= maximumDepth;
        };
        const auto addMeasure = [&](Frame& frame, const Measure& child) {
            frame.deepestChild = std::max(frame.deepestChild, child.height);
            frame.nodes = std::min(frame.nodes + child.nodes, maximumNodes + 1);
            // Every measure so far is within maximumBytes, so the sum cannot wrap.
            if (child.bytes > maximumBytes - frame.bytes) return false;
            frame.bytes += child.bytes;
            return static_cast<int>(stack.size()) + child.height <= maximumDepth && frame.nodes <= maximumNodes;
        };
        if (!enter(topObject_)) return false;
        while (!stack.empty()) {
            Frame& frame = stack.back();
            if (frame.next == frame.children.size()) {
                const Measure finished{false, frame.deepestChild + 1, frame.nodes, frame.bytes};
                measures[frame.offset] = finished;
                stack.pop_back();
                if (!stack.empty() && !addMeasure(stack.back(), finished)) return false;
                continue;
            }
            const quint64 child = frame.children[frame.next++];
            const std::optional<quint64> childOffset = offsetOf(child);
            if (!childOffset) return false;
            const auto known = measures.find(*childOffset);
            if (known == measures.end()) {
                if (!enter(child)) return false;
                continue;
            }
            if (known->second.visiting) return false;  // a container inside itself
            if (!addMeasure(frame, known->second)) return false;
        }
        return true;
    }

private:
    const QByteArray& data_;
    int offsetSize_ = 0;
    int referenceSize_ = 0;
    quint64 objectCount_ = 0;
    quint64 topObject_ = 0;
    quint64 offsetTable_ = 0;

    quint64 size() const { return static_cast<quint64>(data_.size()); }

    std::optional<quint64> readUnsigned(quint64 position, int width) const {
        if (width < 1 || width > 8 || position > size() || size() - position < static_cast<quint64>(width))
            return std::nullopt;
        quint64 value = 0;
        for (int i = 0; i < width; ++i) value = (value << 8) | static_cast<unsigned char>(data_[static_cast<qsizetype>(position) + i]);
        return value;
    }

    bool readTrailer() {
        if (data_.size() < binaryMagic.size() + trailerSize) return false;
        const quint64 trailer = size() - trailerSize;
        offsetSize_ = static_cast<unsigned char>(data_[static_cast<qsizetype>(trailer) + 6]);
        referenceSize_ = static_cast<unsigned char>(data_[static_cast<qsizetype>(trailer) + 7]);
        objectCount_ = readUnsigned(trailer + 8, 8).value_or(0);
        topObject_ = readUnsigned(trailer + 16, 8).value_or(0);
        offsetTable_ = readUnsigned(trailer + 24, 8).value_or(0);
        if (offsetSize_ < 1 || offsetSize_ > 8 || referenceSize_ < 1 || referenceSize_ > 8) return false;
        if (objectCount_ == 0 || topObject_ >= objectCount_ || offsetTable_ >= trailer) return false;
        return objectCount_ <= (trailer - offsetTable_) / static_cast<quint64>(offsetSize_);
    }

    std::optional<quint64> offsetOf(quint64 object) const {
        if (object >= objectCount_) return std::nullopt;
        const std::optional<quint64> offset =
            readUnsigned(offsetTable_ + object * static_cast<quint64>(offsetSize_), offsetSize_);
        if (!offset || *offset >= size()) return std::nullopt;
        return offset;
    }

    int kindAt(quint64 offset) const { return static_cast<unsigned char>(data_[static_cast<qsizetype>(offset)]) >> 4; }

    struct Count {
        quint64 count;
        quint64 position;  // where the object's contents start
    };
    // The element or length count of the object at offset: the marker's low half, or the integer after it.
    std::optional<Count> countAt(quint64 offset) const {
        quint64 count = static_cast<unsigned char>(data_[static_cast<qsizetype>(offset)]) & 0x0F;
        quint64 position = offset + 1;
        if (count == 0x0F) {
            const std::optional<quint64> lengthMarker = readUnsigned(position, 1);
            if (!lengthMarker || (*lengthMarker >> 4) != 0x1 || (*lengthMarker & 0x0F) > 3) return std::nullopt;
            const int width = 1 << (*lengthMarker & 0x0F);
            const std::optional<quint64> length = readUnsigned(position + 1, width);
            if (!length) return std::nullopt;
            count = *length;
            position += 1 + static_cast<quint64>(width);
        }
        return Count{count, position};
    }

    // The bytes the reader copies out of a data or text object (a UTF-16 text becomes up to three
    // bytes a unit); none for any other object; nullopt when the object cannot hold them.
    std::optional<quint64> payloadBytesAt(quint64 offset) const {
        const int kind = kindAt(offset);
        if (kind != 0x4 && kind != 0x5 && kind != 0x6) return quint64(0);
        const std::optional<Count> length = countAt(offset);
        if (!length || length->count > size()) return std::nullopt;
        return kind == 0x6 ? length->count * 3 : length->count;
    }

    // The objects a container refers to; empty for any other object; nullopt when malformed.
    std::optional<std::vector<quint64>> childrenAt(quint64 offset) const {
        const int kind = kindAt(offset);
        const bool isArrayOrSet = kind == 0xA || kind == 0xC;
        const bool isDict = kind == 0xD;
        if (!isArrayOrSet && !isDict) return std::vector<quint64>();
        const std::optional<Count> elements = countAt(offset);
        if (!elements) return std::nullopt;
        const auto [count, position] = *elements;
        const quint64 references = isDict ? count * 2 : count;
        if (count > size() || references > (size() - position) / static_cast<quint64>(referenceSize_)) return std::nullopt;
        std::vector<quint64> children;
        children.reserve(static_cast<size_t>(references));
        for (quint64 i = 0; i < references; ++i)
            children.push_back(*readUnsigned(position + i * static_cast<quint64>(referenceSize_), referenceSize_));
        return children;
    }
};

// Depth of the elements inside the outer "plist" element, as an XML reader sees them: text in
// comments, CDATA sections and strings cannot pass for tags. A document the reader refuses is
// refused here too, since the property-list reader would see it differently.
bool xmlNestingWithin(const QByteArray& data, int maximumDepth) {
    QXmlStreamReader reader(data);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maximumDepth + 1) return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

}  // namespace

bool plistWithinLimits(const QByteArray& data, int maximumDepth, quint64 maximumNodes, quint64 maximumBytes) {
    // XML has no shared objects, so its tree is never larger than its text.
    if (data.startsWith(binaryMagic)) return BinaryPlist(data).within(maximumDepth, maximumNodes, maximumBytes);
    return xmlNestingWithin(data, maximumDepth);
}

}  // namespace foundation
