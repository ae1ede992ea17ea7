#include "Velkaro/scenes/phone/voicemail/voicemail_duration.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(VoicemailDurationTest, ReadsMinutesAndSecondsOrSecondsAlone) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1:05", 65},  {"2:30", 150}, {"45", 45},   {"1:02:03", 1}, {"", 0},     {"abc", 0},  {"0:05", 5},
        {"+1:00", 60}, {"x:07", 7},   {"3:", 180},  {"-0:05", 5},   {"0:-5", 0},   {"-5", 0},   {"-1:30", 0},
        // Minutes that overflow when counted in seconds, and a part beyond 64 bits.
        {"153722867280912931:00", 0}, {"9223372036854775807:1", 0}, {"99999999999999999999", 0},
        {"0:9223372036854775807", 9223372036854775807LL}};
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseVoicemailDuration(QString::fromLatin1(text)), seconds);
    }
}

TEST(VoicemailDurationTest, WritesTimesInBothFormsAndNeverANegativeOne) {
    const std::tuple<std::int64_t, bool, const char*, const char*> cases[] = {
        {0, false, "0:00", "-0:00"},     {5, false, "0:05", "-0:05"},   {150, false, "2:30", "-2:30"},
        {65, true, "01:05", "-01:05"},   {0, true, "00:00", "-00:00"},  {-5, false, "0:00", "-0:00"},
        {6000, true, "100:00", "-100:00"}};
    for (const auto& [seconds, padded, time, remaining] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(voicemailTimeText(seconds, padded), QString::fromLatin1(time));
        EXPECT_EQ(voicemailRemainingText(seconds, padded), QString::fromLatin1(remaining));
    }
}

}  // namespace
}  // namespace velkaro
