#pragma once

#include <QByteArray>

#include <limits>

namespace foundation {

// Whether the containers of a binary or XML property list nest no deeper than maximumDepth and,
// for binary data, whether the tree the reader builds has no more than maximumNodes nodes and
// maximumBytes of texts and data (a small file can use one container, text or data many times
// over, and the reader copies it for every use).
// The property-list reader descends recursively and copies shared objects, so hostile shapes are
// refused before it. Binary data whose object table is malformed or whose containers form a
// cycle is refused too.
bool plistWithinLimits(const QByteArray& data, int maximumDepth, quint64 maximumNodes,
                       quint64 maximumBytes = std::numeric_limits<quint64>::max());

}  // namespace foundation
