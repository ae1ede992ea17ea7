/*
 * Covers the os26 voice bubble at two levels: the measurements, time texts and bar picture first,
 * then whole rows played on a virtual clock. The row fixture owns that clock and builds rows
 * through one helper, which configures them and lays them out. The tests then start or pause a row
 * and move time with clock.advance, so playback is checked without waiting in real time.
 */
#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "Velkaro/scenes/messages/conversation/audio_message_row_os26.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/rendering/renderer.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(AudioMessageOS26Test, BubbleHeightsTable) {
    // Long enough to pass two lines at the caption's width of 230.55 points, so the case meets the
    // upper limit of captionLineCount.
    const QString threeLines = QStringLiteral("A caption long enough to wrap over the width of the bubble more than twice, "
                                              "so that it would take three lines or more were it not cut at two");
    struct Case {
        const char* name;
        bool outgoing;
        double audioExpand;
        QString caption;
        bool useRoundCrop;
        double height;
    };
    const Case cases[] = {
        {"no caption", false, 0, "", true, 76.34},
        {"only white space, without the round crop", false, 0, " \n\t ", false, 83.34},
        {"one line", false, 0, "Listen", true, 99.17},
        {"one line without the round crop", false, 0, "Listen", false, 106.17},
        {"three lines count as two", false, 0, threeLines, true, 115.17},
        {"outgoing without expansion hides its caption", true, 0, "Listen", true, 76.34},
        {"outgoing with expansion shows it", true, 1, threeLines, true, 115.17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The heights are sums of decimal constants, so they are compared within a small margin
        // and not for equality.
        EXPECT_NEAR(AudioMessageOS26::bubbleHeight(c.outgoing, c.audioExpand, c.caption, c.useRoundCrop), c.height, 1e-9);
    }
}

TEST(AudioMessageOS26Test, WidthsTimesAndTheWaveform) {
    EXPECT_EQ(AudioMessageOS26::bubbleWidth(Appearance::os18), 280.0);
    EXPECT_EQ(AudioMessageOS26::bubbleWidth(Appearance::os26), 268.67);
    EXPECT_EQ(AudioMessageOS26::bubbleWidth(Appearance::os27), 268.67);
    EXPECT_EQ(AudioMessageOS26::timeText(0), "00:00");
    EXPECT_EQ(AudioMessageOS26::timeText(125), "02:05");
    EXPECT_EQ(AudioMessageOS26::timeText(3600), "60:00");

    ASSERT_EQ(AudioMessageOS26::incomingBarHeights().size(), 37u);
    // Index 9 is bar 10: 105 thirds are 35 points, the full height of the picture.
    EXPECT_NEAR(AudioMessageOS26::incomingBarHeights()[9], 35.0, 1e-9);
    const ui::Image wave = AudioMessageOS26::incomingWaveImage();
    EXPECT_EQ(wave.size(), (ui::Size{146, 35}));
    EXPECT_EQ(wave.renderingMode(), ui::ImageRenderingMode::AlwaysTemplate);
    // Bar 10 (35 points) fills its column top to bottom; the gap after it stays clear; bar 1 (11/3 points)
    // leaves the top clear.
    const QImage pixels = wave.pixels();
    // Points times 3 give pixels, so (39, 17.5) reads pixel (117, 52), between the bars at 36 and
    // 40 points.
    const auto alphaAt = [&pixels](double x, double y) { return qAlpha(pixels.pixel(int(x * 3), int(y * 3))); };
    EXPECT_GT(alphaAt(36.9, 0.5), 0);
    EXPECT_EQ(alphaAt(39, 17.5), 0);
    EXPECT_GT(alphaAt(1, 17.5), 0);
    EXPECT_EQ(alphaAt(1, 5), 0);
}

// The row on the virtual clock: what the time label and the badge show through a playback.
class AudioMessageRowOS26Test : public ::testing::Test {
protected:
    // The message pointer serves as the message's identity; without one the fixture itself stands
    // in, so such rows of one test share the same identity.
    std::shared_ptr<AudioMessageRowOS26> row(Appearance look, bool outgoing, int duration, const void* message = nullptr) {
        auto made = ui::make<AudioMessageRowOS26>(ui::Rect(0, 0, 268.67, AudioMessageRowOS26::height));
        made->configure({message ? message : this, duration, std::nullopt}, outgoing, look, false, {}, {});
        made->layoutIfNeeded();
        return made;
    }
    // Held by the fixture so that time is virtual before a row is made and stays so until the row
    // is gone.
    foundation::ScopedVirtualClock clock;
};

TEST_F(AudioMessageRowOS26Test, TheSpeedBadgeShowsOnlyForIncomingRowsFromTheOs27Look) {
    struct Case {
        Appearance look;
        bool outgoing;
        bool badge;
    };
    for (const Case c : {Case{Appearance::os26, false, false}, Case{Appearance::os27, false, true}, Case{Appearance::os27, true, false}}) {
        // Doubling the look leaves the last bit free for outgoing, so each case has its own
        // number.
        SCOPED_TRACE(int(c.look) * 2 + c.outgoing);
        const auto shown = row(c.look, c.outgoing, 125);
        EXPECT_EQ(shown->timeLabel()->text(), "02:05");
        shown->togglePlay();
        EXPECT_TRUE(shown->isPlaying());
        EXPECT_EQ(shown->isShowingPlaybackSpeed(), c.badge);
        // With the badge the label counts up from 00:00; without it the label still shows the full
        // length when playback starts.
        EXPECT_EQ(shown->timeLabel()->text(), c.badge ? "00:00" : "02:05");
        clock.advance(0.5);
        EXPECT_EQ(shown->speedBadge()->isHidden(), !c.badge);
        if (c.badge) {
            // Centred under the badge and lower by a line.
            const double trailing = shown->bounds().size.width;
            EXPECT_NEAR(shown->timeLabel()->frame().midX(), trailing - AudioMessageRowOS26::badgeCenterInset, 0.01);
            EXPECT_NEAR(shown->speedBadge()->frame().size.height, AudioMessageRowOS26::badgeHeight, 0.01);
        }
    }
}

// The conversation lays rows out before they join a window and draws them straight away.
TEST_F(AudioMessageRowOS26Test, ARowLaidOutOnceDrawsItsWaveformInTheNextFrame) {
    for (const bool outgoing : {false, true}) {
        SCOPED_TRACE(outgoing);
        const auto shown = row(Appearance::os26, outgoing, 4);
        // Taken without a window and without advancing the clock, so anything the row put off to a
        // later frame would be missing here.
        const QImage frame = ui::Renderer::snapshot(*shown->waveView()->layer(), 1);
        ASSERT_FALSE(frame.isNull());
        int stencil = 0, blue = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                stencil += qAlpha(pixel) > 0;
                // A pixel counts as blue only when blue leads red by more than 64, which a grey
                // never does.
                blue += qAlpha(pixel) > 0 && qBlue(pixel) > qRed(pixel) + 64;
            }
        // The incoming rest colour is a grey; the waveform's default blue means the colour came late.
        if (!outgoing) { EXPECT_EQ(blue, 0); }
        // Bars and gaps: some of the area, never all of it.
        EXPECT_GT(stencil, frame.width() * frame.height() / 20);
        EXPECT_LT(stencil, frame.width() * frame.height());
    }
}

TEST_F(AudioMessageRowOS26Test, APlaybackCountsUpPausesWithoutCountingTheWaitAndEndsAtRest) {
    const auto shown = row(Appearance::os27, false, 10);
    int finished = 0;
    shown->didFinishPlaying = [&finished] { ++finished; };
    shown->togglePlay();
    clock.advance(3);
    EXPECT_EQ(shown->timeLabel()->text(), "00:03");
    shown->togglePlay();
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_TRUE(shown->isPaused());
    // The wait is longer than the whole 10-second message, so if it were counted the playback
    // would be over.
    clock.advance(20);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(shown->timeLabel()->text(), "00:03");
    shown->togglePlay();
    EXPECT_TRUE(shown->isPlaying());
    // The 3 seconds before the pause and these 4 make 7.
    clock.advance(4);
    EXPECT_EQ(shown->timeLabel()->text(), "00:07");
    // This makes 10.5 seconds played, just past the end: the callback has come once and the
    // progress is back at 0.
    clock.advance(3.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_EQ(shown->timeLabel()->text(), "00:10");
    EXPECT_FALSE(shown->isShowingPlaybackSpeed());
    EXPECT_DOUBLE_EQ(shown->waveView()->progress(), 0);
}

TEST_F(AudioMessageRowOS26Test, ReconfiguringKeepsTheSameMessagePlayingAndStopsForAnother) {
    int first = 0, second = 0;
    const auto shown = row(Appearance::os26, false, 30, &first);
    shown->togglePlay();
    clock.advance(1);
    // The same pointer means the same message, so the playback goes on; the other pointer below
    // ends it, and the label shows the new length.
    shown->configure({&first, 30, std::nullopt}, false, Appearance::os26, false, {}, {});
    EXPECT_TRUE(shown->isPlaying());
    shown->configure({&second, 42, std::nullopt}, false, Appearance::os26, false, {}, {});
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_FALSE(shown->isPaused());
    EXPECT_EQ(shown->timeLabel()->text(), "00:42");
}

TEST_F(AudioMessageRowOS26Test, ALengthOfZeroEndsOnTheNextFrame) {
    const auto shown = row(Appearance::os26, true, 0);
    int finished = 0;
    shown->didFinishPlaying = [&finished] { ++finished; };
    shown->togglePlay();
    // A short advance is enough to end an empty message, and its callback still has to come,
    // exactly once.
    clock.advance(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shown->timeLabel()->text(), "00:00");
}

}  // namespace
}  // namespace velkaro
