/*
 * Runs the banner on a virtual clock and checks when and how it ends, how it follows a drag, when
 * it vibrates and what its card shows. BannerStage puts each banner into a parent, starts it
 * through the overlay interface and records the reported ends and vibration pulses. The tests then
 * advance the clock past the stay time and the 0.3 second hide, mostly repeated over several
 * looks. The last test sends real touches through the event dispatcher instead of calling the
 * banner's methods.
 */
#include "Velkaro/chrome/scene_player_notification_overlay_view.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/model/calibration_context.h"
#include "Velkaro/model/file_settings.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// A banner in a phone-sized parent with its player's look; counts ends and vibration pulses.
struct BannerStage {
    // The look is set before any banner exists, because a banner reads it while it is being set
    // up. The parent is taller than wide.
    explicit BannerStage(Appearance look) {
        player->setAppearance(look);
        parent->setFrame({{0, 0}, {393, 852}});
        // The vibration hook is shared by the whole process, so the earlier one is kept for the
        // destructor.
        previousVibrate = ScenePlayerViewController::vibrate();
        ScenePlayerViewController::vibrate() = [this] { ++pulses; };
    }
    // The installed hook captures this stage; left in place, it would point to a destroyed object
    // in the next test.
    ~BannerStage() { ScenePlayerViewController::vibrate() = previousVibrate; }

    std::shared_ptr<ScenePlayerNotificationOverlayView> show(const QStringList& records = {}) {
        return showSettings(makeCue("NotificationOverlay", "banner", records)->settingsByName());
    }
    std::shared_ptr<ScenePlayerNotificationOverlayView> showSettings(const SettingsByName& settings) {
        banner = ui::make<ScenePlayerNotificationOverlayView>(player);
        // The parent comes before show(), since the banner creates its constraints only when it
        // has a superview.
        parent->addSubview(banner);
        // Set before show() so that no end can be missed. The flag is stored as reported: false
        // for an ordinary end, true for a skipped or ignored one.
        banner->didEndAction = [this](bool skip) { ends.push_back(skip); };
        static_cast<NotificationOverlay&>(*banner).show(settings);
        // Runs the work posted with no delay, such as the start of the vibration, so a test can
        // count the first pulse right away.
        clock.clock().runPending();
        return banner;
    }

    // Declared first, so the virtual clock is in place before the other members are made and is
    // destroyed after them.
    foundation::ScopedVirtualClock clock;
    // The stage keeps the player alive; the banner is given only a weak pointer.
    std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    std::shared_ptr<ui::View> parent = ui::make<ui::View>();
    std::shared_ptr<ScenePlayerNotificationOverlayView> banner;
    std::vector<bool> ends;
    int pulses = 0;
    std::function<void()> previousVibrate;
};

const Appearance looks[] = {Appearance::os14, Appearance::os16, Appearance::os26, Appearance::os27};

TEST(ScenePlayerNotificationOverlayView, EndsOnceByTimerTapSkipOrDragInEveryLook) {
    for (const Appearance look : looks) {
        SCOPED_TRACE(appearanceRawValue(look));
        {
            BannerStage stage(look);
            const auto banner = stage.show({setting("On Dismiss", choice("Next Cue"))});
            EXPECT_TRUE(banner->isVisible);
            // The timer fires at 3.0 and the hide takes 0.3, so nothing is reported at 3.2 and the
            // end has come by 3.35.
            stage.clock.advance(3.2);
            EXPECT_TRUE(stage.ends.empty());
            stage.clock.advance(0.15);
            EXPECT_EQ(stage.ends, std::vector<bool>{false});
            EXPECT_TRUE(banner->isHidden());
            // Nothing after the end reaches the scene again.
            banner->dismissByTap();
            banner->hide(true);
            banner->show();
            // Long enough for the reopened banner to time out and hide again; by then the end
            // action is gone, so the count stays at one.
            stage.clock.advance(5);
            EXPECT_EQ(stage.ends.size(), 1u);
        }
        {
            BannerStage stage(look);
            const auto banner = stage.show({setting("On Dismiss", choice("Next Cue"))});
            stage.clock.advance(1);
            banner->dismissByTap();
            EXPECT_EQ(stage.ends, std::vector<bool>{false});  // at once, not after the hide
            // The banner is already leaving, so this upward release is ignored.
            banner->handlePan(ui::GestureRecognizerState::Ended, -40, -300);
            stage.clock.advance(5);
            EXPECT_EQ(stage.ends.size(), 1u);
        }
        {
            BannerStage stage(look);
            const auto banner = stage.show();
            banner->hide(true);
            // The second call finds the banner no longer visible and cannot replace the first
            // one's true.
            banner->hide(false);
            stage.clock.advance(0.35);
            EXPECT_EQ(stage.ends, std::vector<bool>{true});
        }
        {
            // "On Dismiss" other than "Next Cue": the banner's own end never advances the scene.
            BannerStage stage(look);
            stage.show({setting("On Dismiss", choice("Nothing")), setting("Time to Stay", number(2))});
            // Two seconds of stay and 0.3 of hiding make 2.3, just inside this step.
            stage.clock.advance(2.35);
            EXPECT_EQ(stage.ends, std::vector<bool>{true});
        }
    }
}

TEST(ScenePlayerNotificationOverlayView, DragDampsDownwardsAndReleaseRestartsTheTimer) {
    for (const Appearance look : looks) {
        SCOPED_TRACE(appearanceRawValue(look));
        BannerStage stage(look);
        const auto banner = stage.show({setting("On Dismiss", choice("Next Cue"))});
        // Half a second before the timer would fire, so the drag has to cancel it in time.
        stage.clock.advance(2.5);
        banner->handlePan(ui::GestureRecognizerState::Began, 0, 0);
        banner->handlePan(ui::GestureRecognizerState::Changed, 90, 0);
        // A downward pull of 90 is cut to a third; the upward one below is followed in full.
        EXPECT_EQ(banner->topSpaceConstraint->constant(), 30);
        banner->handlePan(ui::GestureRecognizerState::Changed, -20, 0);
        EXPECT_EQ(banner->topSpaceConstraint->constant(), -20);
        // Held past the old timer's end: the banner stays.
        stage.clock.advance(3);
        EXPECT_TRUE(stage.ends.empty());
        // A release with no speed sends the banner back and starts a fresh 3 second timer,
        // although the finger is 10 below its start.
        banner->handlePan(ui::GestureRecognizerState::Ended, 10, 0);
        EXPECT_TRUE(banner->isVisible);
        // Still 0.1 short of the new timer. The next step reaches 3.4, past the 3.3 that stay and
        // hide need together.
        stage.clock.advance(2.9);
        EXPECT_TRUE(stage.ends.empty());
        stage.clock.advance(0.5);
        EXPECT_EQ(stage.ends, std::vector<bool>{false});
    }
    BannerStage stage(Appearance::os16);
    const auto banner = stage.show({setting("On Dismiss", choice("Next Cue"))});
    banner->handlePan(ui::GestureRecognizerState::Began, 0, 0);
    // A negative speed at release hides the banner at once, without waiting for the timer.
    banner->handlePan(ui::GestureRecognizerState::Ended, -60, -500);
    EXPECT_FALSE(banner->isVisible);
    stage.clock.advance(0.35);
    EXPECT_EQ(stage.ends, std::vector<bool>{false});
}

TEST(ScenePlayerNotificationOverlayView, VibratesOnceOrEverySecondUntilItHides) {
    for (const Appearance look : looks) {
        SCOPED_TRACE(appearanceRawValue(look));
        {
            BannerStage stage(look);
            stage.show({setting("Vibrate", choice("Once"))});
            EXPECT_EQ(stage.pulses, 1);
            // Stays under the default 3 seconds, so the single pulse is due to the pattern and not
            // to the banner's hiding.
            stage.clock.advance(2.5);
            EXPECT_EQ(stage.pulses, 1);
        }
        {
            BannerStage stage(look);
            // The long stay keeps the timer from ending the vibration before the test does.
            const auto banner = stage.show({setting("Vibrate", choice("Continuously")), setting("Time to Stay", number(10))});
            EXPECT_EQ(stage.pulses, 1);
            stage.clock.advance(2.5);
            // Pulses at 0, 1 and 2 seconds; the fourth would come at 3.
            EXPECT_EQ(stage.pulses, 3);
            banner->hide(true);
            stage.clock.advance(3);
            EXPECT_EQ(stage.pulses, 3);
        }
    }
}

TEST(ScenePlayerNotificationOverlayView, ReadsItsTextsAndPlacesItselfPerLook) {
    {
        BannerStage stage(Appearance::os14);
        // No records are given, so the values below are the ones a banner has without any settings
        // of its own.
        const auto banner = stage.show();
        EXPECT_EQ(banner->card->titleLabel->text(), QStringLiteral("PHONE"));
        EXPECT_EQ(banner->card->contentLabel->font().pointSize(), 16);
        EXPECT_EQ(banner->card->timeLabel->font().pointSize(), 12);
        EXPECT_EQ(banner->card->titleLabel->font().pointSize(), 14);
        EXPECT_EQ(banner->autoHideTime, 3.0);
        EXPECT_FALSE(banner->ignoreAction);
        EXPECT_EQ(banner->card->attachmentWidthConstraint->constant(), 0);
        // This look has no picture beside the text: the phone picture is the icon itself and the
        // badge stays empty.
        EXPECT_EQ(banner->card->iconImageView->image().assetName(), QStringLiteral("Phone"));
        EXPECT_TRUE(banner->card->iconSubImageView->image().isNull());
    }
    {
        BannerStage stage(Appearance::os16);
        // The literal holds two backslashes before the n. The clean line break expected below
        // shows that a single one is left when withLineBreaks() gets the text.
        const auto banner = stage.show({setting("Message", text("first\\\\nsecond")), setting("Sender name", text("anna maria louise")),
                                        setting("Icon type", choice("Phone")), setting("On Dismiss", choice(""))});
        EXPECT_EQ(banner->card->contentLabel->text(), QStringLiteral("first\nsecond"));
        EXPECT_TRUE(banner->ignoreAction);
        EXPECT_EQ(banner->card->iconSubImageView->image().assetName(), QStringLiteral("Phone"));
        EXPECT_FALSE(banner->card->iconImageView->image().isNull());  // the initials picture
        // Shown: just under the safe-area top, the card's rounded background inset 8 on each side.
        stage.clock.advance(1);
        stage.parent->layoutIfNeeded();
        EXPECT_EQ(banner->topSpaceConstraint->constant(), banner->visibleTopOffset());
        EXPECT_EQ(banner->card->blurEffectView->frame().x(), 8);
        EXPECT_GT(banner->frame().height(), 40);
    }
}

// A "Phone" banner on the card looks shows its custom icon as the circular centre-square crop of the shared
// squareCropped; the classic looks keep the "Phone" picture.
TEST(ScenePlayerNotificationOverlayView, PhoneCardsShowTheCustomIconSquareCroppedInACircle) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.png"));
    // Wider than tall, so the crop has something to cut: the centre square is 200 by 200.
    QImage wide(300, 200, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(path));
    for (const Appearance look : looks) {
        SCOPED_TRACE(appearanceRawValue(look));
        BannerStage stage(look);
        SettingsByName settings = makeCue("NotificationOverlay", "banner", {setting("Icon type", choice("Phone"))})->settingsByName();
        // The image setting is put into the map directly, since it is built from a path on disk.
        settings[QStringLiteral("Custom icon")] = ImageFileSetting::withPath(path, CalibrationContext());
        const auto banner = stage.showSettings(settings);
        const ui::Image icon = banner->card->iconImageView->image();
        // The classic look ignores the custom icon for this type, so the crop checks do not apply.
        if (look == Appearance::os14) {
            EXPECT_EQ(icon.assetName(), QStringLiteral("Phone"));
            continue;
        }
        EXPECT_EQ(banner->card->iconSubImageView->image().assetName(), QStringLiteral("Phone"));
        ASSERT_EQ(icon.size(), ui::Size(200, 200));
        // The corner lies about 141 pixels from the centre, outside the circle's radius of 100,
        // and must be transparent; the centre keeps the red of the source.
        EXPECT_EQ(icon.pixels().pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(icon.pixels().pixelColor(100, 100), QColor(Qt::red));
    }
}

// The authoring side offers "Message"; data-file lines say "Messages": both give the Messages icon.
TEST(ScenePlayerNotificationOverlayView, BothSpellingsOfTheMessagesIconTypeShowIt) {
    for (const char* spelling : {"Message", "Messages"}) {
        SCOPED_TRACE(spelling);
        BannerStage stage(Appearance::os14);
        // If the first spelling were not mapped to the second, it would fall through to the phone
        // picture and fail here.
        const auto banner = stage.show({setting("Icon type", choice(spelling))});
        EXPECT_EQ(banner->card->iconImageView->image().assetName(), QStringLiteral("Messages"));
    }
}

// The recognisers reach the same operations as the calls above: a finger's tap ends the banner at once,
// a drag up and away hides it.
TEST(ScenePlayerNotificationOverlayView, FingersTapAndDragTheBanner) {
    for (const bool tap : {true, false}) {
        BannerStage stage(Appearance::os16);
        // The injector shares the stage's clock, so the finger's speed and the banner's timer are
        // measured in the same time.
        ui::TouchInjector fingers{ui::EventDispatcher::create(stage.parent), stage.clock.clock()};
        const auto banner = stage.show({setting("On Dismiss", choice("Next Cue"))});
        stage.clock.advance(1);
        // The frame is read next, so the banner must be laid out at its resting place or the
        // finger would miss it.
        stage.parent->layoutIfNeeded();
        const ui::Rect frame = banner->frame();
        const ui::Point middle{frame.x() + frame.width() / 2, frame.y() + frame.height() / 2};
        if (tap) {
            fingers.tap(middle);
            EXPECT_EQ(stage.ends, std::vector<bool>{false});
        } else {
            // Eighty points up in a tenth of a second is about 800 points per second upwards, so
            // the release hides the banner.
            fingers.pan(middle, {middle.x, middle.y - 80}, 0.1);
            EXPECT_FALSE(banner->isVisible);
            stage.clock.advance(0.35);
            EXPECT_EQ(stage.ends, std::vector<bool>{false});
        }
    }
}

}  // namespace
}  // namespace velkaro
