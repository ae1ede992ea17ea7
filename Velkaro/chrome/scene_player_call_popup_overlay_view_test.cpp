/*
 * Drives the call pop-up in its different looks as a scene would: configure, lay out, show, tap,
 * and let virtual time run. Most tests go through PopupStage, which holds a player, a parent view
 * and the pop-up, and counts how often the call's end is reported. Delays and animations move only
 * when a test advances the clock, so each check falls at a known moment. The tests on island
 * frames first install the overlays and choose a device, because pictures and scale depend on
 * both.
 */
#include "Velkaro/chrome/scene_player_call_popup_overlay_base_view.h"

#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/chrome/chrome_test_support.h"
#include "Velkaro/chrome/scene_player_call_popup_overlay_view_os17.h"
#include "Velkaro/chrome/scene_player_status_bar_view.h"
#include "Velkaro/chrome/status_bar_preview.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/uikit/aspect_ratio_image_view.h"
#include "Velkaro/uikit/circle_image_view.h"
#include "platform/devices/proximity_sensor.h"
#include "platform/foundation/clock.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// A pop-up in a parent of 393 by 852 points, with the end action resolved by hand, so a test needs
// no scene around it.
struct PopupStage {
    PopupStage(Appearance look, const QString& endAction, bool callScreenNext = false) {
        player->setAppearance(look);
        parent->setFrame({{0, 0}, {393, 852}});
        popup = makeCallPopupOverlay(look, player);
        parent->addSubview(popup);
        // Comes after addSubview, since the constraints need a superview to attach to.
        popup->attachToSuperview();
        // How the cue resolves "End Action".
        popup->moveToNextCue = endAction == "Next Cue" || (endAction == "Automatic" && callScreenNext);
        // Just an explicit "Next Cue" advances at the answer. "Automatic" before a call screen
        // sets moveToNextCue alone, so the call can still be answered and goes on until it is
        // ended.
        popup->advanceOnAnswer = endAction == "Next Cue";
        // Counts in this very object, so a stage must not be copied or moved after it is built.
        popup->didEndAction = [this] { ++ends; };
    }
    void configure(const QStringList& records) {
        // Passes the settings but no cue, so in the island looks the banner has no frames; tests
        // that look at the frames use showPreparedCue.
        popup->configure(nullptr, makeCue("IncomingCallPopup", "call", records)->settingsByName());
        parent->layoutIfNeeded();
        popup->show();
        // One second outlasts the opening, so taps meet a banner at rest.
        clock.advance(1);
    }
    // A pop-up cue prepared as the scene prepares it, with its own island frames, shown for a second.
    void showPreparedCue() {
        const auto cue = std::static_pointer_cast<IncomingCallPopupCue>(makeCue("IncomingCallPopup", "call", {}));
        // Has to come before configure, which copies the frame lists out of the cue; an unprepared
        // cue would hand over empty ones.
        cue->prepare(*player, nullptr);
        popup->configure(cue, cue->settingsByName());
        parent->layoutIfNeeded();
        popup->show();
        clock.advance(1);
    }
    void tap(const std::shared_ptr<ui::View>& button) {
        const ui::Rect bounds = button->bounds();
        // didTap takes a point in the pop-up's own coordinates, so the middle of the button is
        // converted to them. This goes past the gesture recognizer and tests just the choice made
        // from the point.
        popup->didTap(button->convertPoint({bounds.width() / 2, bounds.height() / 2}, popup.get()));
    }

    // Declared first, so virtual time is in place before the player and the pop-up are made, and
    // is still there while they are destroyed.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    std::shared_ptr<ui::View> parent = ui::make<ui::View>();
    std::shared_ptr<ScenePlayerCallPopupOverlayBaseView> popup;
    int ends = 0;
};

// Plays each row's taps and then checks three separate things: how often the end was reported,
// whether the call was answered, and whether the banner is still up. A call that moves on reports
// its end and stays shown; one that hides reports nothing.
TEST(ScenePlayerCallPopupOverlay, EndActionPerLook) {
    // left is the volume button, which declines while the call is unanswered; right is the call
    // button; answerByBanner is a tap beside both, which the table uses for os16 alone.
    enum Tap { left, right, answerByBanner };
    struct Case {
        Appearance look;
        QString endAction;
        bool callScreenNext;
        std::vector<Tap> taps;
        int ends;
        bool answered;
        bool stillShown;
    };
    // Take os17, "Hide", right, left, right: the first tap answers, the second switches the
    // volume, the third hangs up. The banner hides, so 0 ends, answered, not shown. With os26 and
    // "Next Cue" one tap on the right ends the call before it counts as answered, hence 1, false,
    // true.
    const Case cases[] = {
        // Before os17 a tap on the card answers; the next tap ends.
        {Appearance::os16, "Next Cue", false, {answerByBanner, answerByBanner}, 1, true, true},
        {Appearance::os16, "Hide", false, {left}, 0, false, false},
        {Appearance::os16, "Automatic", true, {left}, 1, false, true},
        {Appearance::os16, "Automatic", false, {answerByBanner, left}, 0, true, false},
        // From os17 the right button answers, then hangs up.
        {Appearance::os17, "Next Cue", false, {right}, 0, true, true},
        {Appearance::os17, "Next Cue", false, {right, right}, 1, true, true},
        {Appearance::os17, "Hide", false, {right, left, right}, 0, true, false},
        // From os26 "Next Cue" moves on at the first answer.
        {Appearance::os26, "Next Cue", false, {right}, 1, false, true},
        {Appearance::os26, "Automatic", true, {right, right}, 1, true, true},
        {Appearance::os27, "Hide", false, {left}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(appearanceRawValue(c.look)).arg(c.endAction).toStdString());
        PopupStage stage(c.look, c.endAction, c.callScreenNext);
        stage.configure({setting("Caller name", text("Anna Maria"))});
        for (const Tap tap : c.taps) {
            if (tap == left) stage.tap(stage.popup->volumeButton);
            else if (tap == right) stage.tap(stage.popup->callButton);
            else stage.popup->didTap({5, 60});
            // Half a second between taps keeps them apart, as a person's would be.
            stage.clock.advance(0.5);
        }
        // Lets the delayed steps of hiding, the last at 0.82 seconds, run before the checks, so an
        // end reported late would be counted too.
        stage.clock.advance(2);
        EXPECT_EQ(stage.ends, c.ends);
        EXPECT_EQ(stage.popup->isReceived, c.answered);
        EXPECT_EQ(stage.popup->isVisible, c.stillShown);
    }
}

// The pop-up holds the sensor on while it asks for it, in both looks, and lets it go when it hides.
TEST(ScenePlayerCallPopupOverlay, UseProximitySwitchesTheSensorUntilThePopupHides) {
    const struct {
        Appearance look;
        QStringList records;
        bool monitoring;
    } cases[] = {
        {Appearance::os16, {setting("Use proximity", toggle(true))}, true},
        {Appearance::os17, {setting("Use proximity", toggle(true))}, true},
        {Appearance::os16, {setting("Use proximity", toggle(false))}, false},
        {Appearance::os17, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const auto sensor = std::make_shared<devices::FakeProximitySensor>();
        // Put in place before the stage exists, and outlives it, so the pop-up meets the fake from
        // its first call to its last.
        const devices::ScopedProximitySensor scoped(sensor);
        // Starts switched on, so the rows that expect false prove that configuring turns the
        // sensor off and doesn't merely leave it alone.
        sensor->setMonitoringEnabled(true);
        PopupStage stage(c.look, "Hide");
        stage.configure(c.records);
        EXPECT_EQ(sensor->isMonitoringEnabled(), c.monitoring);
        // Switched on again for the same reason: in the rows where it is already off, the check
        // after hide would otherwise pass without hide doing anything.
        sensor->setMonitoringEnabled(true);
        stage.popup->hide();
        EXPECT_FALSE(sensor->isMonitoringEnabled());
    }
}

// Checks where the label's time comes from: counted from the answer in the first block, from the
// player's global start in the second.
TEST(ScenePlayerCallPopupOverlay, CallTimeFromThePopupOrTheGlobalClock) {
    {
        PopupStage stage(Appearance::os17, "Automatic", true);
        stage.configure({setting("Call Source", text("mobile"))});
        // Until the answer the label shows the call's source; the timer then takes its place.
        EXPECT_EQ(stage.popup->timeLabel->text(), QStringLiteral("mobile"));
        stage.tap(stage.popup->callButton);
        EXPECT_EQ(stage.popup->timeLabel->text(), QStringLiteral("00:00"));
        // 75 seconds are one minute and 15 seconds, so the label reads 01:15.
        stage.clock.advance(75);
        EXPECT_EQ(stage.popup->timeLabel->text(), QStringLiteral("01:15"));
        stage.tap(stage.popup->callButton);
        // The player keeps the time reached when the call ends; the next prepareForCall sets it
        // back to zero.
        EXPECT_EQ(stage.player->currentCallTime, 75);
        EXPECT_EQ(stage.ends, 1);
    }
    {
        PopupStage stage(Appearance::os16, "Next Cue");
        // The global call began 89 seconds ago, and the label is expected to read 01:30 at once,
        // one second more than has passed, with no tick of the clock needed.
        stage.player->globalCallStartTimer = foundation::Clock::shared().currentDateTime().addSecs(-89);
        stage.configure({setting("Use Global Timer", toggle(true))});
        stage.popup->didTap({5, 60});
        EXPECT_EQ(stage.popup->timeLabel->text(), QStringLiteral("01:30"));
    }
    // Minutes run on past the hour: 6000 / 60 = 100, with no hours part.
    EXPECT_EQ(ScenePlayerCallPopupOverlayBaseView::formattedTime(6000), QStringLiteral("100:00"));
}

// The settings are not point sizes. A name size of 34 gives the same 16 points as no setting, and
// doubling it to 68 doubles the result to 32; a source size of 19 gives 15 against a default of
// 14.
TEST(ScenePlayerCallPopupOverlay, NameAndSourceSizesDefaultToThePhonesOwn) {
    struct Case {
        QStringList records;
        double name, source;
    };
    const Case cases[] = {
        {{}, 16, 14},
        {{setting("Name Font Size", number(34)), setting("Source Font Size", number(19))}, 16, 15},
        {{setting("Name Font Size", number(68, 99)), setting("Call Source", text("x"))}, 32, 14},
    };
    for (const Case& c : cases) {
        PopupStage stage(Appearance::os17, "Hide");
        QStringList records = c.records;
        records << setting("Call Source", text("mobile"));
        stage.configure(records);
        EXPECT_DOUBLE_EQ(stage.popup->senderLabel->font().pointSize(), c.name);
        EXPECT_DOUBLE_EQ(stage.popup->timeLabel->font().pointSize(), c.source);
    }
}

// The island's frames are kept packed at the island phones' scale, and the catalogue lets go of its decoded copies:
// a waiting pop-up cue holds a small part of their pixels, and unpacks them to the pictures it was given.
TEST(ScenePlayerCallPopupOverlay, PreparedIslandFramesAreHeldPackedAndUnpackToTheDecodedPictures) {
    // The player installs its overlays, and with them their pictures, before any cue prepares.
    installChromeOverlays();
    // The device is chosen before the player and the cue are made, so everything after it works at
    // this phone's scale.
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    const auto player = std::make_shared<ScenePlayer>();
    const auto cue = std::static_pointer_cast<IncomingCallPopupCue>(makeCue("IncomingCallPopup", "call", {}));
    const auto nameOf = [](int index) {
        return IncomingCallPopupCue::islandFrameName(QStringLiteral("incoming_popup_island_start_os17_"), false, index);
    };
    std::vector<QImage> decoded;
    qsizetype decodedBytes = 0;
    for (int index = 0; index < IncomingCallPopupCue::islandFrameCount; ++index) {
        // Holding the decoded pictures keeps their pixels for the comparison below, whatever the
        // catalogue does with its own copies.
        decoded.push_back(player->namedPicture(nameOf(index)));
        decodedBytes += decoded.back().sizeInBytes();
    }
    cue->prepare(*player, nullptr);
    // Stops the test here if a frame is missing, because the loop below indexes the list without
    // checking.
    ASSERT_EQ(cue->dynamicIslandStartImages.size(), std::size_t(IncomingCallPopupCue::islandFrameCount));
    ASSERT_EQ(cue->dynamicIslandStopImages.size(), std::size_t(IncomingCallPopupCue::islandFrameCount));
    // Less than a quarter of the decoded size, so a list that merely kept the raw pixels would
    // fail.
    EXPECT_LT(cue->dynamicIslandStartImages.byteCount(), decodedBytes / 4);
    const auto frames = cue->dynamicIslandStartImages.unpacked();
    for (int index = 0; index < IncomingCallPopupCue::islandFrameCount; ++index) {
        const ui::Image& frame = frames[std::size_t(index)];
        // The frames carry their own scale, so the pop-up's scaling step leaves them as they are.
        EXPECT_EQ(frame.scale(), 3) << index;
        EXPECT_EQ(frame.pixels(), decoded[std::size_t(index)]) << index;
        // Asking again gives a picture with another cache key, which shows that it was made anew:
        // had the catalogue kept the first copy, the key would be the same.
        EXPECT_NE(player->namedPicture(nameOf(index)).cacheKey(), decoded[std::size_t(index)].cacheKey()) << index;
    }
}

// The island holds unpacked only the frames it plays: the opening ones while it opens, the closing ones, in
// their place, once it hides.
TEST(ScenePlayerCallPopupOverlay, TheIslandHoldsOnlyTheFramesItPlays) {
    installChromeOverlays();
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone16,1")));
    PopupStage stage(Appearance::os17, "Hide");
    stage.showPreparedCue();
    // The cast holds because the os17 look makes this class; the image view isn't part of the
    // base.
    const auto island = std::static_pointer_cast<ScenePlayerCallPopupOverlayViewOS17>(stage.popup)->backgroundImageView;
    const auto firstOf = [&](const char* prefix) {
        return stage.player->namedPicture(IncomingCallPopupCue::islandFrameName(QLatin1String(prefix), false, 0));
    };
    // Has to stop the test on an empty list, since front() on one is undefined.
    ASSERT_EQ(island->animationImages().size(), std::size_t(IncomingCallPopupCue::islandFrameCount));
    EXPECT_EQ(island->animationImages().front().pixels(), firstOf("incoming_popup_island_start_os17_"));
    // The lists change places inside hide itself, so the check needs no time to pass.
    stage.popup->hide();
    ASSERT_EQ(island->animationImages().size(), std::size_t(IncomingCallPopupCue::islandFrameCount));
    EXPECT_EQ(island->animationImages().front().pixels(), firstOf("incoming_popup_island_stop_os17_"));
}

// A phone of two pixels a point without an island shows the opened banner at its size in points, inside
// the screen: at the screen's own scale the frames drawn at three grew half as large again, past both edges.
TEST(ScenePlayerCallPopupOverlay, TheOpenedBannerFitsAPhoneOfAnotherScale) {
    installChromeOverlays();
    ui::ScopedDevice device(ui::Device::profileFor(QStringLiteral("iPhone12,8")));
    PopupStage stage(Appearance::os26, "Hide");
    // Replaces the stage's 393 by 852 with this phone's size, before anything is laid out against
    // it.
    stage.parent->setFrame({{0, 0}, {375, 667}});
    stage.showPreparedCue();
    stage.parent->layoutIfNeeded();
    const auto banner = std::static_pointer_cast<ScenePlayerCallPopupOverlayViewOS17>(stage.popup)->backgroundImageView;
    ASSERT_FALSE(banner->image().isNull());
    // Measured in the parent's coordinates, so both the banner's size and its place count.
    const ui::Rect shown = banner->convertRect(banner->bounds(), stage.parent.get());
    // Without a lower limit, an empty or tiny banner would pass the checks on the two edges.
    EXPECT_GT(shown.width(), 300);
    EXPECT_GE(shown.x(), 0);
    EXPECT_LE(shown.x() + shown.width(), stage.parent->bounds().width());
}

// Into the call screen the caller's name morphs from the banner's name before os17; from os17 on it
// grows in from nothing.
TEST(ScenePlayerCallPopupOverlay, NameEntersTheCallScreenFromTheBannerOnlyBeforeOS17) {
    // The 0 comes from the beginOpacity that the os17 look sets on its name label in
    // prepareForCall; os16 is expected to start at full opacity.
    const std::pair<Appearance, double> cases[] = {{Appearance::os16, 1}, {Appearance::os17, 0}, {Appearance::os26, 0}};
    for (const auto& [look, startOpacity] : cases) {
        SCOPED_TRACE(appearanceOrder(look));
        PopupStage stage(look, "Hide");
        stage.configure({setting("Caller name", text("Anna Maria"))});
        const auto container = ui::make<ui::View>(ui::Rect{0, 0, 393, 852});
        const auto callScreen = ui::make<ui::View>(container->bounds());
        const auto name = ui::make<ui::Label>();
        name->setFrame({100, 200, 200, 40});
        name->setText(QStringLiteral("Anna Maria"));
        callScreen->addSubview(name);
        // The transition pairs views by identifier, so this one has to match the identifier on the
        // banner's name.
        ui::SharedElementTransition::setIdentifier(*name, QStringLiteral("CallSenderLabel"));
        container->addSubview(stage.parent);
        container->addSubview(callScreen);
        ui::SharedElementTransition::Options options;
        options.type = ui::SharedElementAnimationType::Fade;
        const auto transition = ui::SharedElementTransition::run(container, stage.parent, callScreen, options, {});
        const auto matched = std::find_if(transition->matchedElements().begin(), transition->matchedElements().end(),
                                          [](const auto& element) { return element.identifier == "CallSenderLabel"; });
        // Checked before matched is used: with no pair found it would be the end of the list.
        ASSERT_NE(matched, transition->matchedElements().end());
        // The clock hasn't moved since the transition began, so the presentation layer still shows
        // the starting opacity.
        EXPECT_DOUBLE_EQ(matched->overlay->layer()->presentationLayer(stage.clock.clock().now())->opacity(), startOpacity);
        stage.clock.advance(1);
        EXPECT_TRUE(transition->isFinished());
        // Once the transition is over, the banner's own name must be visible again and not left
        // faded.
        EXPECT_DOUBLE_EQ(stage.popup->senderLabel->alpha(), 1);
    }
}

// The pop-up was shown for one cue and the player has since gone on to another. Ending the call
// then must not report an end, which would complete the wrong cue, and the callback is dropped so
// that it can't fire later.
TEST(ScenePlayerCallPopupOverlay, EndingAfterTheSceneMovedOnCompletesNothing) {
    PopupStage stage(Appearance::os26, "Next Cue");
    const auto shownFor = makeCue("IncomingCallPopup", "call");
    stage.player->currentCue = shownFor;
    stage.popup->configure(shownFor, {});
    stage.popup->show();
    stage.player->currentCue = makeCue("Wait", "later");
    // Makes sure that there really is a different current cue; with none, the test would cover
    // another case.
    ASSERT_TRUE(stage.player->currentCue);
    stage.tap(stage.popup->callButton);
    EXPECT_EQ(stage.ends, 0);
    EXPECT_FALSE(stage.popup->didEndAction);
}


// Covers both ways out, since each queues the bar's return by its own path: endCall when the scene
// moves on, hide otherwise.
TEST(ScenePlayerCallPopupOverlay, StatusBarComesBackEvenWhenThePopupIsGone) {
    for (const bool endsByMovingOn : {true, false}) {
        SCOPED_TRACE(endsByMovingOn ? "moved on" : "hidden");
        StatusBarPreview preview(sampleStatusBarDevice("island"), ui::Color::black());
        const auto bar = preview.bar();
        // The maker has to be set while the scene is built, so that the scene takes the bar the
        // test watches. It is reset straight afterwards so that later tests don't inherit it.
        StatusBarHost::setMaker([bar] { return std::make_shared<PreviewBarHost>(bar); });
        testing::PreparedScene scene(CueList{});
        StatusBarHost::setMaker({});
        scene.player->setAppearance(Appearance::os17);
        scene.root->loadViewIfNeeded();
        auto popup = makeCallPopupOverlay(Appearance::os17, scene.player);
        scene.root->view()->addSubview(popup);
        popup->attachToSuperview();
        popup->moveToNextCue = endsByMovingOn;
        popup->configure(nullptr, makeCue("IncomingCallPopup", "call", {})->settingsByName());
        popup->show();
        scene.pump(1);
        // Confirms that opening hid the bar; otherwise its being visible at the end would prove
        // nothing.
        EXPECT_FALSE(bar->visible());
        if (endsByMovingOn) popup->endCall();
        else popup->hide();
        // The screen goes, and the pop-up with it, before the delayed steps run.
        popup->removeFromSuperview();
        // Lets go of the test's own pointer after the view has left its parent. The queued steps
        // hold the player weakly, and the scene keeps that player alive.
        popup.reset();
        // One second takes in the steps at both 0.5 and 0.82.
        scene.pump(1);
        EXPECT_TRUE(bar->visible());
    }
}

}  // namespace
}  // namespace velkaro
