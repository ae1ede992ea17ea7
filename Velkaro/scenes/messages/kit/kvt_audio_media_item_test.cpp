/*
 * Exercises the audio item through what it shows and reports: label text, layout, the press that
 * toggles button and timer, the audio session and equality. The data is generated silence or text
 * that is no sound, so no test waits for playback. Tests that press the button run on a virtual
 * clock, and those that change the shared session hold a SessionRestorer.
 */
#include "Velkaro/scenes/messages/kit/kvt_audio_media_item.h"

#include "platform/foundation/clock.h"
#include "platform/media/audio_session.h"
#include "platform/media/wav_bytes.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The rows fix what happens to fractions: 12.4 of 45 shows 0:12 and 12.6 shows 0:13, 65.7 of 125
// shows 1:05, and 44.2 past a length of 44 goes up to 0:45. Hours appear once needed: 3725 is 3600
// + 2 * 60 + 5 and reads 1:02:05.
TEST(KvtAudioMediaItemTest, TimestampTable) {
    struct Case {
        double current, duration;
        bool fractional;
        const char* text;
    };
    const Case cases[] = {
        {45, 45, false, "0:45"},      {12.4, 45, false, "0:12"},    {12.6, 45, false, "0:13"},  {12.4, 45, true, "12.4"},
        {9.5, 9.5, true, "9.5"},      {44.2, 44, false, "0:45"},    {65.7, 125, false, "1:05"}, {3725, 4000, false, "1:02:05"},
        {0, 0, false, "0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(KvtAudioMediaItem::timestampString(c.current, c.duration, c.fractional), c.text) << c.text;
}

// Three to five characters take six points each, so 5 gives 30, while 7 and 8 both get 36.
TEST(KvtAudioMediaItemTest, ProvisionalLabelWidthTable) {
    for (const auto& [characters, width] : {std::pair{3, 18.0}, {4, 24.0}, {5, 30.0}, {7, 36.0}, {8, 36.0}})
        EXPECT_EQ(KvtAudioMediaItem::provisionalLabelWidth(characters), width) << characters;
}

// The default insets are 6 on the left and 18 on the right. An outgoing item uses them as they
// are, and an incoming one swaps them, so its button starts at 18 and its label ends 6 from the
// right edge.
TEST(KvtAudioMediaItemTest, ControlsKeepTheLargerInsetOnTheTailSide) {
    struct Case {
        bool outgoing;
        double buttonX, labelGap;
    };
    for (const auto& c : {Case{true, 6, 18}, Case{false, 18, 6}}) {
        KvtAudioMediaItem item(QByteArray("not a sound"));
        item.setAppliesMediaViewMaskAsOutgoing(c.outgoing);
        const auto view = item.mediaView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->frame().width(), 160);
        EXPECT_EQ(item.playButton()->frame().x(), c.buttonX);
        EXPECT_NEAR(KvtAudioMediaItem::width - item.progressLabel()->frame().maxX(), c.labelGap, 1e-9);
        EXPECT_EQ(item.progressLabel()->text(), QStringLiteral("0:00"));
    }
    EXPECT_EQ(KvtAudioMediaItem().mediaView(), nullptr) << "no data, no view";
}

// The first picture of a row is taken before the player has loaded the sound: the label shows the
// file's own length from the start, and a new sound brings its own.
TEST(KvtAudioMediaItemTest, TheLabelShowsTheFilesLengthBeforeThePlayerHasLoadedIt) {
    // One byte is one sample at 8 bits, and 128 is the midpoint of unsigned 8-bit WAV samples,
    // hence silence. At 8000 samples a second, 75 seconds are 600000 bytes and the label must read
    // 1:15.
    const auto silence = [](int seconds) { return media::monoWavBytes(QByteArray(8000 * seconds, char(128)), 8000, 8); };
    struct Case {
        QByteArray data;
        const char* shown;
    };
    const Case cases[] = {{silence(3), "0:03"}, {silence(75), "1:15"}, {QByteArray("not a sound"), "0:00"}};
    for (const auto& c : cases) {
        KvtAudioMediaItem item(c.data);
        ASSERT_NE(item.mediaView(), nullptr);
        EXPECT_EQ(item.progressLabel()->text(), QString::fromLatin1(c.shown));
    }
    // The view is first built after the change, so 0:09 proves that the length comes from the new
    // bytes and not from those given to the constructor.
    KvtAudioMediaItem item(silence(3));
    item.setAudioData(silence(9));
    ASSERT_NE(item.mediaView(), nullptr);
    EXPECT_EQ(item.progressLabel()->text(), QStringLiteral("0:09"));
}

TEST(KvtAudioMediaItemTest, PressesOnUnreadableDataKeepOneTimer) {
    // Declared before the item, so it is destroyed after it and outlives the item's timer.
    foundation::ScopedVirtualClock clock;
    KvtAudioMediaItem item(QByteArray("not a sound"));
    ASSERT_NE(item.mediaView(), nullptr);
    item.onPlayButton();
    EXPECT_TRUE(item.playButton()->isSelected());
    EXPECT_TRUE(item.isProgressTimerRunning());
    item.onPlayButton();
    EXPECT_FALSE(item.playButton()->isSelected());
    EXPECT_FALSE(item.isProgressTimerRunning()) << "the second press stops the timer although nothing played";
    // A third press starts the timer again, so that clearing the views has a running one to stop.
    item.onPlayButton();
    EXPECT_TRUE(item.isProgressTimerRunning());
    item.clearCachedMediaViews();
    EXPECT_FALSE(item.isProgressTimerRunning());
}

// Keeps the reports in order, as copies. The category and options are those from before the
// change, and an empty error means that it succeeded.
class CategoryRecorder : public KvtAudioMediaItemDelegate {
public:
    struct Change {
        QString category;
        unsigned options;
        std::optional<QString> error;
    };
    void audioMediaItemDidChangeAudioCategory(KvtAudioMediaItem&, const QString& category, unsigned options,
                                              const std::optional<QString>& error) override {
        changes.push_back({category, options, error});
    }
    std::vector<Change> changes;
};

// Puts the shared session back as it found it.
struct SessionRestorer {
    // Read when the object is made, so it must be declared before a test touches the session. The
    // destructor also runs when a failed ASSERT returns early, which keeps one test's category out
    // of the next.
    QString category = media::AudioSession::shared().category();
    unsigned options = media::AudioSession::shared().categoryOptions();
    ~SessionRestorer() { (void)media::AudioSession::shared().setCategory(category, options); }
};

TEST(KvtAudioMediaItemTest, APressSetsThePlaybackSessionOnceAndTellsTheDelegate) {
    foundation::ScopedVirtualClock clock;
    SessionRestorer restorer;
    ASSERT_TRUE(media::AudioSession::shared().setCategory(media::AudioSession::categoryAmbient, media::AudioSession::mixWithOthers));
    KvtAudioMediaItem item(QByteArray("not a sound"));
    // The item holds its delegate weakly, so the test keeps the owning pointer; a temporary would
    // be gone before the press.
    const auto recorder = std::make_shared<CategoryRecorder>();
    item.setDelegate(recorder);
    ASSERT_NE(item.mediaView(), nullptr);
    item.onPlayButton();
    EXPECT_EQ(media::AudioSession::shared().category(), media::AudioSession::categoryPlayback);
    EXPECT_EQ(media::AudioSession::shared().categoryOptions(), 14u);
    ASSERT_EQ(recorder->changes.size(), 1u);
    EXPECT_EQ(recorder->changes[0].category, media::AudioSession::categoryAmbient);
    EXPECT_EQ(recorder->changes[0].options, unsigned(media::AudioSession::mixWithOthers));
    EXPECT_EQ(recorder->changes[0].error, std::nullopt);
    item.onPlayButton();
    EXPECT_EQ(recorder->changes.size(), 1u) << "a session already in the category is left alone";
}

TEST(KvtAudioMediaItemTest, AFailedSessionChangeIsReportedAndPlayingIsTriedAnyway) {
    foundation::ScopedVirtualClock clock;
    SessionRestorer restorer;
    const auto attributes = KvtAudioMediaViewAttributes::defaults({});
    // A category the session is expected to refuse, so that the change fails and the report
    // carries an error.
    attributes->audioCategory = QStringLiteral("AVAudioSessionCategoryNone");
    KvtAudioMediaItem item(QByteArray("not a sound"), attributes);
    const auto recorder = std::make_shared<CategoryRecorder>();
    item.setDelegate(recorder);
    ASSERT_NE(item.mediaView(), nullptr);
    item.onPlayButton();
    ASSERT_EQ(recorder->changes.size(), 1u);
    EXPECT_TRUE(recorder->changes[0].error);
    EXPECT_EQ(media::AudioSession::shared().category(), restorer.category);
    EXPECT_TRUE(item.playButton()->isSelected());
    EXPECT_TRUE(item.isProgressTimerRunning());
}

TEST(KvtAudioMediaItemTest, EqualityByDataAndSide) {
    KvtAudioMediaItem a(QByteArray("abc")), b(QByteArray("abc")), c(QByteArray("abd")), empty;
    EXPECT_TRUE(a.isEqualToMedia(b));
    EXPECT_FALSE(a.isEqualToMedia(c));
    EXPECT_TRUE(empty.isEqualToMedia(a)) << "an item without data equals any audio item of its side";
    // Both start on the outgoing side, so moving b alone parts it from a although their bytes
    // still match.
    b.setAppliesMediaViewMaskAsOutgoing(false);
    EXPECT_FALSE(a.isEqualToMedia(b));
}

}  // namespace
}  // namespace velkaro
