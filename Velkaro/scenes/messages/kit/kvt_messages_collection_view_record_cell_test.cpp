/*
 * Loads both record cells from their nibs and takes an incoming one through a whole playback on a
 * virtual clock. The playback tests toggle a cell and advance the clock in steps; the sum of the
 * steps decides which stage is expected: counting, paused, ended, hint or keep note. The last test
 * checks that the delayed follow-up neither holds a cell nor changes a reused one.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_incoming.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_outgoing.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "platform/foundation/clock.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Incoming = KvtMessagesCollectionViewRecordCellIncoming;

class KvtRecordCellTest : public ::testing::Test {
protected:
    // The raise label gets a grey of its own here, so a test can tell the hint's first run from
    // the blue expiry note.
    std::shared_ptr<Incoming> incoming(double duration) {
        auto cell = ui::make<Incoming>();
        cell->setFrame({0, 0, 390, 80});
        cell->audioDuration = duration;
        cell->raiseLabel->setTextColor(ui::Color::white(0.5));
        return cell;
    }
    // A fixture member, so it is in place before a test makes its cells and outlives the ones the
    // test body holds.
    foundation::ScopedVirtualClock clock;
};

TEST_F(KvtRecordCellTest, BothCellsComeFromTheirNibsAndTakeTheVoiceBubbleWidth) {
    registerMessageCellNibs();
    // The fractional width would show up a constraint that rounds to whole points.
    const double widths[] = {280, 268.67};
    for (const double width : widths) {
        for (const auto& [nib, identifier] : {std::pair{Incoming::nibName, Incoming::reuseIdentifier},
                                              std::pair{KvtMessagesCollectionViewRecordCellOutgoing::nibName,
                                                        KvtMessagesCollectionViewRecordCellOutgoing::reuseIdentifier}}) {
            const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCell>(loadMessageCell(nib, identifier));
            ASSERT_TRUE(cell) << nib.toStdString();
            EXPECT_EQ(cell->family(), KvtCellFamily::audio);
            cell->setBubbleWidth(width);
            EXPECT_DOUBLE_EQ(cell->messageBubbleContainerWidthConstraint->constant(), width);
            cell->applyLayoutAttributes(ui::CollectionViewLayoutAttributes{});
            EXPECT_DOUBLE_EQ(cell->messageBubbleContainerWidthConstraint->constant(), width) << "after a layout pass";
            EXPECT_EQ(cell->cellBottomLabel->textAlignment(), ui::TextAlignment::Right);
        }
    }
    // The other side's keep note waits for a playback; the performer's shows as the conversation says.
    EXPECT_TRUE(ui::make<Incoming>()->keepLabel->isHidden());
    EXPECT_EQ(ui::make<Incoming>()->keepLabel->alpha(), 0);
}

TEST_F(KvtRecordCellTest, APlaybackCountsUpPausesAndEndsInTheRaiseHintThenTheKeepNote) {
    const auto cell = incoming(7);
    cell->togglePlay();
    EXPECT_TRUE(cell->isPlaying());
    EXPECT_TRUE(cell->waveView->isAnimating());
    clock.advance(3.05);
    // 3.05 of 7 seconds is a progress of about 0.436. The label shows whole seconds passed, and
    // the extra 0.05 keeps the check clear of the moment it changes.
    EXPECT_NEAR(cell->waveView->progress(), 3.05 / 7, 0.02);
    EXPECT_EQ(cell->timeLabel->text(), "00:03");
    cell->togglePlay();
    EXPECT_FALSE(cell->isPlaying());
    EXPECT_TRUE(cell->waveView->isPaused());
    clock.advance(30);
    EXPECT_EQ(cell->timeLabel->text(), "00:03") << "a pause does not count";
    cell->togglePlay();
    // Played time is now 3.05 + 3 = 6.05 seconds; the 30 seconds of pause are left out.
    clock.advance(3);
    EXPECT_EQ(cell->timeLabel->text(), "00:06");
    EXPECT_EQ(cell->raiseLabel->text(), Incoming::raiseToListen);
    // This brings the played time to 7.15 seconds, just past the length of 7.
    clock.advance(1.1);
    // The reveal ended: at rest in grey, the hint fading in with the expiry note in blue.
    EXPECT_EQ(cell->timeLabel->text(), "00:07");
    EXPECT_FALSE(cell->isPlaying());
    EXPECT_FALSE(cell->waveView->isAnimating());
    EXPECT_DOUBLE_EQ(cell->waveView->progress(), 0);
    clock.advance(0.25);
    const ui::AttributedString hint = cell->raiseLabel->attributedText();
    EXPECT_EQ(hint.string(), "Raise to talk  Expires in 2m");
    EXPECT_EQ(hint.attributesAt(0).foregroundColor, ui::Color::white(0.5));
    EXPECT_EQ(hint.attributesAt(hint.length() - 1).foregroundColor, ui::Color::systemBlue());
    EXPECT_TRUE(cell->keepLabel->isHidden());
    clock.advance(0.3);
    EXPECT_DOUBLE_EQ(cell->raiseLabel->alpha(), 1);
    // Two seconds after the hint began: the plain hint and the keep note.
    clock.advance(1.2);
    // By now 8.9 seconds have run without the pause, 1.9 after the end at 7, so the follow-up is
    // still due; the next 0.3 takes it past two seconds.
    EXPECT_TRUE(cell->keepLabel->isHidden());
    clock.advance(0.3);
    EXPECT_EQ(cell->raiseLabel->text(), Incoming::raiseToTalk);
    EXPECT_FALSE(cell->keepLabel->isHidden());
    clock.advance(0.3);
    EXPECT_DOUBLE_EQ(cell->keepLabel->alpha(), 1);
}

TEST_F(KvtRecordCellTest, WithoutALengthSetTheWaveformRunsTenSeconds) {
    const auto cell = ui::make<Incoming>();
    EXPECT_DOUBLE_EQ(cell->audioDuration, Incoming::defaultAudioDuration);
    cell->togglePlay();
    // 9.9 and then 10.1 seconds bracket the default length of 10.
    clock.advance(9.9);
    EXPECT_TRUE(cell->isPlaying());
    clock.advance(0.2);
    EXPECT_FALSE(cell->isPlaying());
}

// The follow-up two seconds on belongs to the row the hint was shown for: a cell gone or reused by then
// is left alone.
TEST_F(KvtRecordCellTest, TheHintsFollowUpDiesWithTheCellAndSkipsAReusedOne) {
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse ? "reused" : "gone");
        auto cell = incoming(3);
        const std::weak_ptr<Incoming> weak = cell;
        // The labels are held on their own so that they can still be read once the cell is gone.
        const auto keep = cell->keepLabel;
        const auto raise = cell->raiseLabel;
        cell->showRaiseToTalkHint(ui::Color::systemBlue());
        clock.advance(0.5);
        if (reuse) {
            cell->prepareForReuse();
        } else {
            cell.reset();
            ASSERT_TRUE(weak.expired()) << "nothing pending holds the cell";
        }
        // With the 0.5 before, this is 3.5 seconds after the hint began, well past the follow-up's
        // two.
        clock.advance(3);
        EXPECT_TRUE(keep->isHidden());
        // The follow-up would have put the plain hint here. In the reuse case this also shows that
        // prepareForReuse() leaves the text as it was.
        EXPECT_EQ(raise->text(), QStringLiteral("Raise to talk  Expires in 2m"));
    }
}

}  // namespace
}  // namespace velkaro
