/*
 * Builds cues from a type tag and JSON settings with makeCue, then checks what they answer,
 * prepare and show. A cue is asked directly, prepared with calibrateSettings on a recording
 * player, or run on a staged one whose stored actions the test fires by hand to play the next step
 * or an overlay's end. Preparation reads the look and the neighbouring cues from the player, so a
 * test sets those first. The torch, the camera front end and the button drawing hook are shared by
 * the whole process, so a test that changes the torch or the hook sets a known start or puts the
 * old value back.
 */
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/cues/incoming_call_popup_cue.h"
#include "Velkaro/cues/overlay_cues.h"
#include "Velkaro/cues/screen_cues.h"
#include "Velkaro/cues/tap_to_advance_overlay_cue.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// Gives only the name of a group, without any settings, so the reference stays empty until
// linkGroup or the test fills it. The name goes into the JSON unescaped and must hold no quotes or
// backslashes.
QString groupReference(const QString& name) {
    return QStringLiteral(R"({"TypeID": "GroupSetting", "GroupName": "%1"})").arg(name);
}

// Builds a group from ready-made setting strings and hangs it on the cue's reference of that name.
// If the cue has no such reference, the group is still returned but linked to nothing. Callers
// keep the returned pointer in a local, so the group lives through the test whether or not the
// reference owns it.
std::shared_ptr<GroupSetting> linkGroup(const Cue& cue, const QString& settingName, const QStringList& settings) {
    const QString json = QStringLiteral(R"({"TypeID": "GroupSetting", "GroupName": "Caller", "Settings": [%1]})")
                             .arg(settings.join(u','));
    // The parse result is used unchecked, so the strings passed in must join up to valid JSON.
    auto group = std::make_shared<GroupSetting>(foundation::parseJson(json.toUtf8())->toObject());
    const auto reference = settingValue<GroupReferenceSetting>(cue.settings, settingName);
    if (reference) reference->groupSetting = group;
    return group;
}

// The scene key every look-dependent type asks for, look by look.
TEST(CueTypesTest, LookDependentSceneKeys) {
    struct Case {
        QString tag;
        Appearance look;
        QString key;
    };
    // The rows sit on both sides of each change of key. LockScreen keeps its plain key at os15,
    // takes LockScreenOS16 for os16 and os18, and LockScreenOS26 for mouse. ContactCard tells
    // mouse from os26, with 27 against 26, while ScrollingWebPage gives mouse its 26 key. The rows
    // from ImageStack on are asked at one look, and show where the key differs from the tag, as
    // with Incoming and IncomingCall.
    const Case cases[] = {
        {"ContactCard", Appearance::mouse, "ContactCard27"}, {"ContactCard", Appearance::os26, "ContactCard26"},
        {"ContactCard", Appearance::os18, "ContactCard"},     {"Dialer", Appearance::os26, "DialerOS26"},
        {"Dialer", Appearance::os18, "Dialer"},               {"LockScreen", Appearance::os15, "LockScreen"},
        {"LockScreen", Appearance::os16, "LockScreenOS16"},   {"LockScreen", Appearance::os18, "LockScreenOS16"},
        {"LockScreen", Appearance::mouse, "LockScreenOS26"},  {"MultipleNotification", Appearance::os15, "NotificationScreenOS13"},
        {"MultipleNotification", Appearance::os17, "NotificationScreenOS16"},
        {"MultipleNotification", Appearance::os27, "NotificationScreenOS26"},
        {"Alarm", Appearance::os15, "Alarm"},                 {"Alarm", Appearance::os18, "AlarmOS16"},
        {"Alarm", Appearance::quillon1, "AlarmOS26"},         {"ScrollingWebPage", Appearance::os18, "ScrollingWebPage"},
        {"ScrollingWebPage", Appearance::mouse, "ScrollingWebPage26"},
        {"ImageStack", Appearance::os16, "ImageStack"},       {"ScrollingImage", Appearance::os16, "ScrollingImage"},
        {"HingeMessages", Appearance::os16, "HingeMessages"}, {"InstagramMessages", Appearance::os16, "InstagramMessages"},
        {"PagedImages", Appearance::os16, "PagedImages"},     {"OnlyFanMessages", Appearance::os16, "OnlyFanMessages"},
        {"Photo", Appearance::os16, "Photo"},                 {"Camera", Appearance::os16, "Camera"},
        {"Incoming", Appearance::os16, "IncomingCall"},       {"Progress", Appearance::os16, "CallInProgress"},
        {"Special", Appearance::os16, "Special"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag.toStdString());
        const auto cue = makeCue(c.tag);
        // The next line dereferences the cue, so a tag that makes none has to end the test here
        // instead of crashing it.
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->sceneKey(c.look), c.key);
    }
}

// Only the plain home screen's zoom makes the screen after it apply the common settings late.
TEST(CueTypesTest, OnlyTheHomeScreenMakesTheNextScreenApplyItsCommonSettingsLate) {
    // ScrollingHomeScreen is a HomeScreenCue as well, yet its flag is false, so the flag has to
    // come from the row of the type and not from the class.
    for (const auto& [tag, late] : {std::pair{"HomeScreen", true}, std::pair{"ScrollingHomeScreen", false}, std::pair{"LockScreen", false},
                                    std::pair{"Messages", false}}) {
        SCOPED_TRACE(tag);
        const auto cue = makeCue(QString::fromUtf8(tag));
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->typeRow().flags.nextScreenAppliesCommonSettingsLate, late);
    }
}

// A name is a fixed title, followed by what the settings give: a file's base name in angle
// brackets, a URL or the names of the linked groups. Without such a setting the title stands
// alone, with no colon.
TEST(CueTypesTest, DisplayNamesFromTheirSettings) {
    struct Case {
        QString tag;
        QStringList settings;
        QString name;
    };
    // Holds a folder and an extension so that the expected name, beach, shows both are dropped.
    const QString beach = R"({"TypeID": "ImageFileSetting", "FileName": "shots/beach.jpg"})";
    // A web page with both a URL and a picture is named by the URL. With two calls the held one
    // comes first, giving Dad Mum, and a hold entry that is plain text instead of a group
    // reference is left out. The Photo tag is the one shown as Camera, while the Camera tag is
    // Custom Camera.
    const Case cases[] = {
        {"FullscreenImage", {setting("Image file", beach)}, "Full Screen Image: <beach>"},
        {"FullscreenImage", {}, "Full Screen Image"},
        {"FullscreenVideo", {setting("Video file", R"({"TypeID": "VideoFileSetting", "FileName": "clips/intro.mp4"})")},
         "Full Screen Video: <intro>"},
        {"ScrollingWebPage", {setting("URL", text("https://x.test")), setting("Scrolling image file", beach)},
         "Web Page: https://x.test"},
        {"ScrollingWebPage", {setting("Scrolling image file", R"({"TypeID": "ImageFileSetting", "FileName": "page.png"})")},
         "Web Page: <page>"},
        {"Camera", {}, "Custom Camera"},
        {"Photo", {}, "Camera"},
        {"AppleNews", {}, "Apple News"},
        {"Special", {setting("Type", choice("Smart Home Light Control"))}, "Smart Home Light Control"},
        {"Incoming", {}, "Incoming Call"},
        {"CallWaiting", {setting("Call data", groupReference("Mum"))}, "Call Waiting: Mum"},
        {"MultipleCallInProgress", {setting("Call data", groupReference("Mum")), setting("Hold Call data", groupReference("Dad"))},
         "Multiple Call In Progress: Dad Mum"},
        {"MultipleCallInProgress", {setting("Call data", groupReference("Mum")), setting("Hold Call data", text("Dad"))},
         "Multiple Call In Progress: Mum"},
        {"IncomingCallPopup", {setting("Call data", groupReference("Mum"))}, "Incoming Call Popup: Mum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto cue = makeCue(c.tag, {}, c.settings);
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->displayName(), c.name);
    }
}

// The starting mode is read while the cue is prepared. Viewing then adds Play to the scene key, as
// in InstagramLivePlay, and drops the need for camera and microphone.
TEST(CueTypesTest, LiveStreamsChooseTheViewersScreenWhenViewing) {
    for (const QString tag : {"InstagramLive", "TiktokLive"}) {
        RecordingPlayer player;
        const auto viewing = makeCue(tag, {}, {setting("Starting Mode", choice("Viewing"))});
        const auto broadcasting = makeCue(tag, {}, {setting("Starting Mode", choice("Streaming"))});
        // Asked before calibrateSettings, so the mode is still unread and even a viewing cue
        // answers that it needs the camera.
        EXPECT_TRUE(viewing->needsCamera()) << "until prepared";
        viewing->calibrateSettings(player);
        broadcasting->calibrateSettings(player);
        EXPECT_EQ(viewing->sceneKey(Appearance::os16), tag + "Play");
        EXPECT_FALSE(viewing->needsCamera());
        EXPECT_FALSE(viewing->needsMicrophone());
        EXPECT_EQ(broadcasting->sceneKey(Appearance::os16), tag);
        EXPECT_TRUE(broadcasting->needsMicrophone());
    }
}

// The zoom goes to the home screen that directly follows a lock screen. Here scrolling follows
// lock and gets it, home has a Wait between itself and lockAgain and does not, and forcedOff
// follows a lock screen but refuses by its own setting.
TEST(CueTypesTest, LockScreenGivesOnlyTheNextHomeScreenTheZoomIn) {
    RecordingPlayer player;
    const auto lock = makeCue("LockScreen");
    const auto scrolling = makeCue("ScrollingHomeScreen");
    const auto lockAgain = makeCue("LockScreen");
    const auto delay = makeCue("Wait");
    const auto home = makeCue("HomeScreen");
    const auto forcedOff = makeCue("HomeScreen", {}, {setting("Force Use Zoom In Transition", toggle(false))});
    // The list has to be complete before the first cue is prepared, because the player is all that
    // calibrateSettings gets to find a neighbour by.
    player.allCues = {lock, scrolling, lockAgain, delay, home, makeCue("LockScreen"), forcedOff};
    // List order matters for forcedOff: the lock screen before it is prepared first, and its own
    // switch then has the last word.
    for (const auto& cue : player.allCues) cue->calibrateSettings(player);
    EXPECT_TRUE(std::static_pointer_cast<HomeScreenCue>(scrolling)->useHomeScreenTransition);
    EXPECT_FALSE(std::static_pointer_cast<HomeScreenCue>(home)->useHomeScreenTransition);
    EXPECT_FALSE(std::static_pointer_cast<HomeScreenCue>(forcedOff)->useHomeScreenTransition)
        << "its own switch is read after the lock screen's";
}

// A picture of the initials stands in for a caller picture that cannot be found, but only when the
// name begins with a plain letter. A plus sign, a leading space or an accented capital at the
// start gives no initials and no picture at all.
TEST(CueTypesTest, CallerInitialsPictureOnlyWithoutAPictureOfItsOwn) {
    QTemporaryDir folder;
    const QString picturePath = folder.filePath("face.png");
    QImage face(4, 4, QImage::Format_ARGB32);
    face.fill(Qt::red);
    ASSERT_TRUE(face.save(picturePath));
    const QString withFile = QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "face.png"})");
    const QString missing = QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "none.png"})");
    struct Case {
        QString tag, name, picture;
        bool expectInitials;
    };
    const Case cases[] = {
        {"FaceTime", "Red Green Blue", missing, true}, {"Signal", "Red", missing, true},
        {"FaceTime", "+44 123", missing, false},       {"Signal", " Red", missing, false},
        {"FaceTime", "Émile", missing, false},         {"FaceTime", "Red Green", withFile, false},
    };
    CameraFrontEnd::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE((c.tag + " " + c.name).toStdString());
        // Nothing is called on the drawer, so it takes effect by being constructed and has to
        // stand before the cue is prepared. A new one for each case keeps the cases apart.
        FakeContactPictureDrawer drawer;
        RecordingPlayer player;
        const auto cue = makeCue(c.tag, {}, {setting("Caller name", text(c.name)), setting("BubbleProfilePic", c.picture)});
        const auto picture = settingValue<ImageFileSetting>(cue->settings, "BubbleProfilePic");
        // The path is filled in by hand only for the real file. For none.png it stays as parsed,
        // so the cue finds no picture there.
        if (c.picture == withFile) picture->path = picturePath;
        cue->calibrateSettings(player);
        // A picture may sit in either image. For Red Green with face.png this line asks for one of
        // them and the next check wants capturedImage null, so a picture read from file must be in
        // cacheImage. For initials either place will do.
        EXPECT_EQ(!picture->capturedImage.isNull() || !picture->cacheImage.isNull(), c.expectInitials || c.picture == withFile);
        if (!c.expectInitials) {
            EXPECT_TRUE(picture->capturedImage.isNull());
        }
        // Holds for each case, Signal as well as FaceTime, with or without a picture: preparing a
        // caller cue leaves the front camera chosen.
        EXPECT_EQ(CameraFrontEnd::shared().currentCameraPosition(), CameraPosition::front);
    }
    // A look without a background of its own takes that of an earlier look: os18 uses the os17
    // picture and mouse the os26 one.
    EXPECT_EQ(CallerPictureCue::faceTimeBackgroundName(Appearance::os18), "icon_background_initial_facetime_os17");
    EXPECT_EQ(CallerPictureCue::faceTimeBackgroundName(Appearance::mouse), "icon_background_initial_facetime_os26");
}

TEST(CueTypesTest, FlashlightSwitchesTheTorchAndTheSceneEndSwitchesItOff) {
    Torch& torch = Torch::shared();
    // The torch is shared by the process and Toggle depends on its state, so the test starts from
    // a known one.
    torch.setOn(false);
    RecordingPlayer player;
    int completions = 0;
    // Each call makes a new cue, so what Toggle turns round has to be the shared torch's state and
    // not something a cue remembers.
    const auto run = [&](const QString& value) {
        makeCue("Flashlight", {}, {setting("Flashlight", choice(value))})->run(player, true, [&](bool) { ++completions; });
    };
    run("Toggle");
    EXPECT_TRUE(torch.isOn());
    run("Toggle");
    EXPECT_FALSE(torch.isOn());
    run("On");
    // Blink is no value the cue knows. It leaves the torch as On left it, and still completes.
    run("Blink");
    EXPECT_TRUE(torch.isOn());
    run("Off");
    EXPECT_FALSE(torch.isOn());
    run("On");
    // This cue was never run, so clearing switches the torch off whoever switched it on.
    makeCue("Flashlight")->clearCaches();
    EXPECT_FALSE(torch.isOn());
    // One for each run, the unknown value included. Clearing the caches adds none.
    EXPECT_EQ(completions, 6);
}

// The overlay cues wait for the next step or their overlay's end, whichever comes first, and complete
// at once before a wait or a tap overlay.
TEST(CueTypesTest, OverlayCuesCompleteOnceByStepOrOverlayEnd) {
    for (const QString tag : {"Alert", "OverlayImage", "NotificationOverlay"}) {
        SCOPED_TRACE(tag.toStdString());
        StagedPlayer player;
        auto& stage = player.recording;
        // Returns a reference, because the test both calls the stored action and later sets it to
        // null in the stage itself. A copy would leave the stage's action in place.
        const auto overlayEnd = [&]() -> CueStage::Action& {
            if (tag == "Alert") return stage.alertEnd;
            if (tag == "OverlayImage") return stage.overlayEnd;
            return stage.bannerEnd;
        };
        int completions = 0;
        // Adds the flag and not 1, so only completions that ask to advance are counted.
        makeCue(tag)->run(player, true, [&](bool advance) { completions += advance; });
        EXPECT_EQ(stage.alerts + stage.overlayImages + stage.banners, 1);
        ASSERT_TRUE(overlayEnd());
        // The overlay ends first and the step follows. Both signals arrive, and the second must
        // not complete the cue again.
        overlayEnd()();
        stage.nextStep();
        EXPECT_EQ(completions, 1);

        // With a Wait as the next cue the same type completes inside run, taking the count from 1
        // to 2 without any signal from the stage.
        player.restCues = {makeCue("Wait")};
        // Clears what the first run left behind, so an end action found after the second run can
        // only come from that run.
        overlayEnd() = nullptr;
        makeCue(tag)->run(player, true, [&](bool advance) { completions += advance; });
        EXPECT_EQ(completions, 2);
        EXPECT_EQ(stage.alerts + stage.overlayImages + stage.banners, 2) << "the overlay stays up";
        if (tag == "NotificationOverlay") {
            EXPECT_FALSE(stage.bannerEnd) << "the banner has no end action";
        }
    }
}

// The settings shown are the group's with the cue's own laid over them. Caller name is in both and
// comes out as Own, while Source is only in the group and comes through as mobile.
TEST(CueTypesTest, CallCuesPresentTheirGroupMergedUnderTheCuesOwnValues) {
    StagedPlayer player;
    const auto cue = makeCue("Incoming", {}, {setting("Call data", groupReference("Caller")), setting("Caller name", text("Own"))});
    const auto group = linkGroup(*cue, "Call data", {setting("Caller name", text("Group")), setting("Source", text("mobile"))});
    int completions = 0;
    // Passes false for the animation on purpose, as the check on lastAnimated wants true
    // regardless.
    cue->run(player, false, [&](bool) { ++completions; });
    ASSERT_EQ(player.recording.presented.size(), 1u);
    EXPECT_TRUE(player.recording.lastAnimated) << "always animated";
    const auto& shown = player.recording.presentedSettings;
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(shown.at("Caller name"))->text, "Own");
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(shown.at("Source"))->text, "mobile");
    player.recording.nextStep();
    EXPECT_EQ(completions, 1);

    StagedPlayer orphan;
    // The reference names a group that is never linked. The cue then presents nothing but still
    // sets its next step, so the scene pauses here as it would with a call on screen.
    const auto gone = makeCue("CallFailed", {}, {setting("Call data", groupReference("Gone"))});
    gone->run(orphan, true, [&](bool) { ++completions; });
    EXPECT_TRUE(orphan.recording.presented.empty()) << "nothing shown without its group";
    ASSERT_TRUE(orphan.recording.nextStep) << "still waits";
    EXPECT_TRUE(makeCue("Progress")->needsMicrophone());
    EXPECT_FALSE(makeCue("Incoming")->needsMicrophone());
}

TEST(CueTypesTest, CallInProgressDrawsItsButtonsForTheLook) {
    struct Case {
        Appearance look;
        QString addCall;
        bool redMute;
    };
    // The looks cover three generations of button pictures. The red mute begins with os17, and the
    // check asks only whether a selected colour is set, not which one.
    for (const auto& c : {Case{Appearance::os16, "AddCallButton_off13", false}, Case{Appearance::os17, "AddCallButton_os17", true},
                          Case{Appearance::os26, "button_incoming_call_more_os26", true}}) {
        RecordingPlayer player;
        // The look goes in before calibrateSettings, since the button pictures are chosen there.
        player.setAppearance(c.look);
        const auto cue = std::static_pointer_cast<CallInProgressCue>(makeCue("Progress"));
        cue->calibrateSettings(player);
        ASSERT_TRUE(cue->callButtonCache && cue->muteButtonCache && cue->facetimeButtonCache);
        EXPECT_EQ(cue->callButtonCache->assetName, c.addCall);
        EXPECT_EQ(cue->muteButtonCache->selectedColor.has_value(), c.redMute);
    }
    const QStringList callData = {setting("Call data", groupReference("Caller"))};
    // The second value tells whether the group carries the Hide FaceTime Button setting at all;
    // when it does, its value is false. The off12 picture needs both that setting and the older
    // look: os16 without the setting and mouse with it both give off13.
    for (const auto& [look, hide, expected] : {std::tuple{Appearance::os16, true, "FacetimeButton_off12"},
                                               std::tuple{Appearance::mouse, true, "FacetimeButton_off13"},
                                               std::tuple{Appearance::os16, false, "FacetimeButton_off13"}}) {
        RecordingPlayer player;
        player.setAppearance(look);
        const auto cue = std::static_pointer_cast<CallInProgressCue>(makeCue("Progress", {}, callData));
        QStringList group = {setting("Unknown FaceTime Status", toggle(true))};
        if (hide) group << setting("Hide FaceTime Button", toggle(false));
        // Keeps the group alive until the buttons have been checked.
        const auto linked = linkGroup(*cue, "Call data", group);
        cue->calibrateSettings(player);
        EXPECT_EQ(cue->facetimeButtonCache->assetName, expected);
    }
}

// The icon keeps its own pixels in the middle of its margins, whatever its pixel ratio.
TEST(CueTypesTest, CallInProgressPadsItsButtonIconsInTheIconsOwnPixels) {
    class PicturePlayer : public RecordingPlayer {
    public:
        // Every asset name gives the same icon of 6 pixels at a ratio of 3, which is 2 points
        // wide. A ratio other than 1 is what shows whether the padding mixes up points and pixels.
        QImage namedPicture(const QString&) const override {
            QImage icon(6, 6, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::white);
            icon.setDevicePixelRatio(3);
            return icon;
        }
    } player;
    player.setAppearance(Appearance::os16);
    std::vector<ui::Image> padded;
    // The hook is swapped for one that keeps each padded image before it is drawn on. The old hook
    // is kept to be put back.
    const auto before = std::exchange(CallInProgressCue::drawButton(), [&padded](CallButtonPicture& cache) { padded.push_back(cache.image); });
    std::static_pointer_cast<CallInProgressCue>(makeCue("Progress"))->calibrateSettings(player);
    // Put back before the first ASSERT, because a failed one leaves the test and the hook would go
    // on pointing at a vector that is gone.
    CallInProgressCue::drawButton() = before;
    // One image for each button of the call. The first of them is taken as mute below, so the
    // order in which the buttons are drawn matters here.
    ASSERT_EQ(padded.size(), 6u);
    const ui::Image& mute = padded.front();
    EXPECT_EQ(mute.scale(), 3);
    // The arithmetic is 6 / 3 + 2 * 40 = 82 points, or 246 pixels a side, and the icon begins at
    // 40 * 3 = 120.
    EXPECT_EQ(mute.size(), (ui::Size{82, 82})) << "2 points and a margin of 40 on each side";
    const QImage pixels = mute.pixels();
    // The six pixels of the icon sit at 120 to 125 on each axis, not shrunk to a third.
    EXPECT_EQ(qAlpha(pixels.pixel(125, 125)), 255);
    EXPECT_EQ(qAlpha(pixels.pixel(126, 126)), 0);
    EXPECT_EQ(qAlpha(pixels.pixel(119, 119)), 0);
}

// A scene of a thousand calls draws each button once while it prepares, and every call shares it; the
// next preparation draws again.
TEST(CueTypesTest, CallsPreparedTogetherShareTheirDrawnButtons) {
    class IconPlayer : public RecordingPlayer {
    public:
        // A new QImage has undefined pixels until it is filled.
        IconPlayer() { icon_.fill(Qt::white); }
        // Hands out one stored image, whose copies share pixels and cache key. An image built on
        // each call, as in PicturePlayer, would have a new key every time.
        QImage namedPicture(const QString&) const override { return icon_; }

    private:
        QImage icon_{12, 12, QImage::Format_ARGB32_Premultiplied};
    } player;
    player.setAppearance(Appearance::os17);
    int drawn = 0;
    // Counts the drawings and passes the image on as the drawn one, because the sharing check at
    // the end reads normalImage.
    const auto before = std::exchange(CallInProgressCue::drawButton(), [&drawn](CallButtonPicture& cache) {
        ++drawn;
        cache.normalImage = cache.image;
    });
    std::vector<std::shared_ptr<CallInProgressCue>> calls;
    {
        // Sharing lasts as long as this scope. The braces end it before the count is taken, and
        // the second scope below starts with nothing drawn.
        const DecodedImageCache::Scope preparing;
        for (int i = 0; i < 1000; ++i) {
            calls.push_back(std::static_pointer_cast<CallInProgressCue>(makeCue("Progress")));
            calls.back()->calibrateSettings(player);
        }
    }
    const int firstPreparation = drawn;
    {
        const DecodedImageCache::Scope preparing;
        std::static_pointer_cast<CallInProgressCue>(makeCue("Progress"))->calibrateSettings(player);
    }
    CallInProgressCue::drawButton() = before;
    // Six buttons for a thousand calls, where drawing for each call would give 6000. The one call
    // of the second preparation brings the total to 12.
    EXPECT_EQ(firstPreparation, 6);
    EXPECT_EQ(drawn, 12);
    for (const auto& call : calls) {
        ASSERT_TRUE(call->muteButtonCache && !call->muteButtonCache->normalImage.isNull());
        // Equal cache keys mean the calls hold the same pixels and not equal copies. The scope has
        // ended by now, so the sharing outlives it.
        EXPECT_EQ(call->muteButtonCache->normalImage.pixels().cacheKey(), calls.front()->muteButtonCache->normalImage.pixels().cacheKey());
    }
}

TEST(CueTypesTest, CallPopupEndActionDecidesWhetherItsCallMovesOn) {
    struct Case {
        std::optional<QString> endAction;
        bool progressFollows;
        bool moveNext, advanceOnAnswer;
    };
    // Next Cue moves on whatever follows, and is the only choice that also advances on answer.
    // Hide never moves, even before a call in progress. Automatic moves when a call in progress
    // follows, and having no setting gives the same result there but stays put before a Sleep.
    const Case cases[] = {
        {"Next Cue", false, true, true}, {"Hide", true, false, false}, {"Automatic", true, true, false},
        {std::nullopt, false, false, false}, {std::nullopt, true, true, false},
    };
    for (const auto& c : cases) {
        StagedPlayer player;
        QStringList settings;
        if (c.endAction) settings << setting("End Action", choice(*c.endAction));
        const auto cue = std::static_pointer_cast<IncomingCallPopupCue>(makeCue("IncomingCallPopup", {}, settings));
        // The cue that follows is handed in here, and has to be known before run.
        cue->prepare(player, c.progressFollows ? makeCue("Progress") : makeCue("Sleep"));
        int completions = 0;
        cue->run(player, true, [&](bool) { ++completions; });
        EXPECT_EQ(cue->moveNextCue, c.moveNext);
        EXPECT_EQ(cue->advanceOnAnswer, c.advanceOnAnswer);
        EXPECT_EQ(player.recording.callOverlays, 1);
        // The popup's end and the next step both arrive, and only one completion may come of them.
        player.recording.screenEnd();
        player.recording.nextStep();
        EXPECT_EQ(completions, 1);
    }
    StagedPlayer first;
    // Without a screen to lie over, the popup is not shown, but the cue still waits for its step.
    first.recording.hasCurrentScreen = false;
    makeCue("IncomingCallPopup")->run(first, true, [](bool) {});
    EXPECT_EQ(first.recording.callOverlays, 0);
    EXPECT_TRUE(first.recording.nextStep) << "still waits for the next step";
    // The name is the prefix, then max_ when the flag is set, then the frame number filled up to
    // five digits, so 48 becomes 00048.
    EXPECT_EQ(IncomingCallPopupCue::islandFrameName("incoming_popup_island_start_os17_", true, 48),
              "incoming_popup_island_start_os17_max_00048");
}

// The area list names pictures of its folder only; a line without a tag names no area.
TEST(CueTypesTest, AreaListResolvesInsideItsFolderOnly) {
    QTemporaryDir scene;
    ASSERT_TRUE(QDir(scene.path()).mkpath("areas"));
    QImage opaque(2, 2, QImage::Format_ARGB32);
    opaque.fill(Qt::black);
    ASSERT_TRUE(opaque.save(scene.filePath("areas/door.png")));
    // A real picture outside the folder, so that its lines are refused for where they point and
    // not because the file does not exist.
    ASSERT_TRUE(opaque.save(scene.filePath("outside.png")));
    QFile list(scene.filePath("areas.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Four lines, of which one survives: door.png lies in the folder, the second climbs out with
    // two dots, the third is an absolute path and the last has no tab and so no tag.
    list.write("door.png\tKitchen\n../outside.png\tHall\n" + scene.filePath("outside.png").toUtf8() + "\tGarden\nlonely.png\n");
    list.close();
    const auto cue = std::static_pointer_cast<TapToAdvanceMultipleOverlayCue>(makeCue(
        "TapToAdvanceMultipleOverlay", {},
        {setting("Area Image Folder", R"({"TypeID": "AssetFolderSetting", "FileName": "areas"})"),
         setting("Area Image List", R"({"TypeID": "TextFileSetting", "FileName": "areas.txt"})")}));
    for (const auto& s : cue->settings) {
        // The settings carry only file names. The full paths are filled in here against the
        // temporary folder, and must be set before run reads the list.
        if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = scene.filePath(value->fileName);
    }
    StagedPlayer player;
    cue->run(player, true, [](bool) {});
    ASSERT_EQ(cue->areas().size(), 1u);
    EXPECT_EQ(cue->areas().front().tagName, "Kitchen");
    // run left the cue waiting for a tap. The player is declared after the cue and is destroyed
    // before it, so the wait is ended while both exist.
    cue->cancelWaiting();
}

// The custom camera's next step completes only after the command that ran it has been handled.
TEST(CueTypesTest, CustomCameraCompletesAfterTheCurrentCommand) {
    StagedPlayer player;
    int completions = 0;
    makeCue("Camera")->run(player, true, [&](bool) { ++completions; });
    ASSERT_EQ(player.recording.presented.size(), 1u);
    player.recording.nextStep();
    EXPECT_EQ(completions, 0);
    // The completion is queued by the step and is delivered when the event loop runs, which takes
    // the count from 0 to 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 1);
}

TEST(CueTypesTest, UntreatedAndSingleSettingCuesLeaveTheRestAlone) {
    const QString image = R"({"TypeID": "ImageFileSetting", "FileName": "a.png"})";
    // These types have no picture handling of their own, so clearing them must keep an image held
    // by a setting they do not know.
    for (const QString tag : {"Dialer", "Stopwatch", "Instructions"}) {
        const auto cue = makeCue(tag, {}, {setting("Picture", image)});
        const auto picture = settingValue<ImageFileSetting>(cue->settings, "Picture");
        picture->capturedImage = imaging::PackedPicture(QImage(1, 1, QImage::Format_ARGB32));
        cue->clearCaches();
        EXPECT_FALSE(picture->capturedImage.isNull()) << tag.toStdString();
    }
    // Both settings have the same type and file, so only the name tells them apart. Clearing
    // empties what belongs to Image file and leaves Other alone.
    const auto full = makeCue("FullscreenImage", {}, {setting("Image file", image), setting("Other", image)});
    const auto other = settingValue<ImageFileSetting>(full->settings, "Other");
    other->capturedImage = imaging::PackedPicture(QImage(1, 1, QImage::Format_ARGB32));
    full->clearCaches();
    EXPECT_FALSE(other->capturedImage.isNull());

    RecordingPlayer player;
    // Starts as true so that a change can be seen: a cue without the switch leaves the player's
    // value as it is, and one with the switch off sets it to false.
    player.requireVideoSave = true;
    makeCue("FullscreenVideo")->calibrateSettings(player);
    EXPECT_TRUE(player.requireVideoSave) << "kept without the switch";
    makeCue("FullscreenVideo", {}, {setting("Use Last Recorded Video", toggle(false))})->calibrateSettings(player);
    EXPECT_FALSE(player.requireVideoSave);
    EXPECT_TRUE(makeCue("VideoRecord")->needsMicrophone());
    EXPECT_TRUE(makeCue("Photo")->needsCamera());
    // The scene start asks for the photo library only when a cue's type row says so.
    for (const auto& [tag, needsPhotos] : std::vector<std::pair<QString, bool>>{
             {"InstagramPost", true}, {"Messages", true}, {"InstagramMessages", true}, {"Photo", false},
             {"FullscreenImage", false}}) {
        EXPECT_EQ(makeCue(tag)->needsPhotoLibrary(), needsPhotos) << tag.toStdString();
    }
    EXPECT_DOUBLE_EQ(makeCue("AppleNews")->presentationDelay(), 3.0);
    EXPECT_DOUBLE_EQ(makeCue("ScrollingWebPage")->presentationDelay(), 1.0);
}

}  // namespace
}  // namespace velkaro
