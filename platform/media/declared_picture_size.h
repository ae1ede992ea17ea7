#pragma once

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace media {

// The size a JPEG picture's frame header declares, read from its header segments before any of its
// picture data; none when the bytes are no JPEG picture or end before a frame header.
std::optional<QSize> jpegDeclaredSize(QByteArrayView bytes);

// The coded size (before any cropping, as a decoder allocates it) an H.264 sequence parameter set
// declares, given as a whole unit with its header byte; none when the bytes are no such set or end early.
std::optional<QSize> h264SequenceDeclaredSize(QByteArrayView unit);
// The largest width and height the sequence parameter sets of an H.264 stream's codec data declare: a
// configuration record's, or those of units after start codes when the data is of no version 1;
// none when it holds none that reads.
std::optional<QSize> h264ConfigurationDeclaredSize(QByteArrayView record);
// The largest width and height the sequence parameter sets in a piece of an H.264 stream declare: units
// after start codes when lengthSize is 0, else each after a big-endian length of that many bytes.
std::optional<QSize> h264StreamDeclaredSize(QByteArrayView bytes, int lengthSize = 0);
// The length of each unit's length in a stream given with this codec data: 0 (start codes) when the
// data is of no version 1, 4 when a record is too short to say.
int h264UnitLengthSize(QByteArrayView record);

// The size in luma samples (before any cropping) an H.265 sequence parameter set declares, given as a
// whole unit with its two header bytes; none when the bytes are no such set, end early or declare none.
std::optional<QSize> h265SequenceDeclaredSize(QByteArrayView unit);
// The largest size the sequence parameter sets of an H.265 stream's codec data declare: a configuration
// record's arrays of units, or units after start codes when the data starts like one.
std::optional<QSize> h265ConfigurationDeclaredSize(QByteArrayView record);
// The largest size the sequence parameter sets in a piece of an H.265 stream declare, its units framed as
// for H.264.
std::optional<QSize> h265StreamDeclaredSize(QByteArrayView bytes, int lengthSize = 0);
// The length of each unit's length in a stream given with this codec data: 0 (start codes) when the data
// is units after start codes, 4 when a record is too short to say.
int h265UnitLengthSize(QByteArrayView record);

}  // namespace media
