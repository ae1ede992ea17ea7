#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <memory>
#include <utility>

namespace velkaro {

// Gives a reserved range of address space back.
struct AddressRangeUnmap {
    std::size_t length = 0;
    void operator()(char* start) const;
};

// The pending bytes of one connection's message. Address space is reserved as the message grows, doubling,
// and a larger range takes the pages over without copying them: none of the copies, nor the page faults
// on a fresh allocation, that a doubling array pays at every doubling. Memory is committed only as bytes
// arrive and given back when bytes are removed.
class MessageBuffer {
public:
    explicit MessageBuffer(qint64 maximumBytes);

    // Appends bytes; false, with nothing appended, when they would pass the maximum or no memory is
    // left for them.
    bool append(QByteArrayView bytes);
    // Drops the first count bytes; the rest moves to the front.
    void removeFront(qint64 count);
    void clear() { removeFront(size_); }
    // The first count bytes as a buffer of their own, gone from this one. Taking all of them hands the pages
    // over, so a large message leaves without a copy.
    MessageBuffer takeFront(qint64 count);

    const char* data() const { return mapping_.get(); }
    qint64 size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    qint64 maximumBytes() const { return maximumBytes_; }
    qint64 committedBytes() const { return committed_; }
    qint64 reservedBytes() const { return qint64(mapping_.get_deleter().length); }

    // All bytes without a copy, valid until the buffer next changes.
    QByteArray view() const { return view(size_); }
    // The first count bytes without a copy, valid until the buffer next changes: what is kept from them
    // must be copied.
    QByteArray view(qint64 count) const { return QByteArray::fromRawData(data(), count); }

private:
    bool reserve(qint64 bytes);
    bool commit(qint64 bytes);
    void releaseBeyond(qint64 bytes);

    qint64 maximumBytes_;
    std::unique_ptr<char, AddressRangeUnmap> mapping_;
    qint64 committed_ = 0;
    qint64 size_ = 0;
};

}  // namespace velkaro
