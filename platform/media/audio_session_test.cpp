/*
 * Runs setCategory over accepted and refused pairs and checks that a refusal changes neither the
 * category nor the options. A last check confirms that shared() keeps returning one object.
 */
#include "platform/media/audio_session.h"

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(AudioSessionTest, SetsKnownCategoriesAndRefusesOthersUnchangedTable) {
    struct Case {
        const char* name;
        QString category;
        unsigned options;
        bool accepted;
    };
    const Case cases[] = {
        {"playback, ducking, bluetooth, speaker", AudioSession::categoryPlayback,
         AudioSession::duckOthers | AudioSession::allowBluetooth | AudioSession::defaultToSpeaker, true},
        {"every known option", AudioSession::categoryPlayAndRecord, AudioSession::knownOptions, true},
        {"unknown category", QStringLiteral("Loud"), 0, false},
        {"empty category", QString(), 0, false},
        {"unknown option bit", AudioSession::categoryAmbient, 0x100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case, not the shared one, so every case starts from the defaults
        // and a refused call can be compared with them.
        AudioSession session;
        EXPECT_EQ(session.category(), AudioSession::categorySoloAmbient);
        const auto result = session.setCategory(c.category, c.options);
        EXPECT_EQ(result.has_value(), c.accepted);
        EXPECT_EQ(session.category(), c.accepted ? c.category : AudioSession::categorySoloAmbient);
        EXPECT_EQ(session.categoryOptions(), c.accepted ? c.options : 0u);
        // A refusal must also carry a reason; the exact wording is left open.
        if (!result) {
            EXPECT_FALSE(result.error().isEmpty());
        }
    }
    EXPECT_EQ(&AudioSession::shared(), &AudioSession::shared());
}

}  // namespace
}  // namespace media
