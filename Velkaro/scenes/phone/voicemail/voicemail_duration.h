#pragma once

#include <QString>

#include <cstdint>

namespace velkaro {

// A message's stated length read as whole seconds: "m:ss", or seconds alone. A part that does not
// read as a number counts 0; a negative result, or one too large to hold, counts 0 as well.
std::int64_t parseVoicemailDuration(const QString& text);

// How the playback rows and the player write a time: "m:ss", or "mm:ss" when padded. Negative
// seconds read as 0.
QString voicemailTimeText(std::int64_t seconds, bool padded);
// The remaining time, "-" before it.
QString voicemailRemainingText(std::int64_t seconds, bool padded);

}  // namespace velkaro
