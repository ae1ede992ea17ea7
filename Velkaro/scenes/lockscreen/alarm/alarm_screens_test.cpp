/*
 * Plays short cue lists on a ScreenStage and checks the alarms by what they leave behind: the
 * shared player's sound, the vibration count, the label, rendered pixels and the cue that is
 * current. Tests that run over several looks reach the parts of a screen through shownLabel,
 * snoozeOf and stopOf, which sort out the three screen classes by cast. AlarmOS26Test builds on
 * the common fixture and starts its tests with an OS26 alarm already showing. The audio player and
 * the charging maker outlive a test, so TearDown and the charging test put them back.
 */
#include "Velkaro/scenes/lockscreen/alarm/alarm_screens.h"

#include "Velkaro/cues/screen_settings.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_look.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os16_view_controller.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_os26_view_controller.h"
#include "Velkaro/scenes/lockscreen/alarm/alarm_scene_view_controller.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/media/test_audio_fixture.h"
#include "platform/ui/images/asset_catalog.h"
#include "testsupport/temp_folder.h"
#include "platform/ui/layout/layout_guide.h"

#include <QDir>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The name goes into the JSON text unescaped, so it must hold no quotes or backslashes.
QString audio(const QString& fileName) { return setting("Audio", QStringLiteral(R"({"TypeID": "AudioFileSetting", "FileName": "%1"})").arg(fileName)); }

// The alarm's label, as each class shows it.
QString shownLabel(const ScenePlayerViewController& screen) {
    if (const auto* old = dynamic_cast<const AlarmSceneViewController*>(&screen)) return old->messageLabel->text();
    if (const auto* os16 = dynamic_cast<const AlarmSceneOS16ViewController*>(&screen)) return os16->messageLabel->text();
    // The OS26 alarm has no message label: its dateLabel, moved into the row beside the icon,
    // carries the alarm's label.
    if (const auto* os26 = dynamic_cast<const AlarmSceneOS26ViewController*>(&screen)) return os26->dateLabel->text();
    return {};
}

// Gives null for a screen that is none of the three classes. The caller dereferences the result at
// once, so a new alarm class needs its branch here before it joins everyAlarm.
std::shared_ptr<ui::View> snoozeOf(const ScenePlayerViewController& screen) {
    if (const auto* old = dynamic_cast<const AlarmSceneViewController*>(&screen)) return old->snoozeButton;
    if (const auto* os16 = dynamic_cast<const AlarmSceneOS16ViewController*>(&screen)) return os16->snoozeButton;
    if (const auto* os26 = dynamic_cast<const AlarmSceneOS26ViewController*>(&screen)) return os26->snoozeButton;
    return nullptr;
}

// Null for the OS26 alarm, which is stopped by sliding a knob and has no button to tap; the caller
// then moves on with the next command instead.
std::shared_ptr<ui::View> stopOf(const ScenePlayerViewController& screen) {
    if (const auto* old = dynamic_cast<const AlarmSceneViewController*>(&screen)) return old->stopButton;
    if (const auto* os16 = dynamic_cast<const AlarmSceneOS16ViewController*>(&screen)) return os16->stopButton;
    return nullptr;
}

class AlarmScreensTest : public ::testing::Test {
protected:
    // Runs once per test suite, and AlarmOS26Test inherits it as a suite of its own. One test run
    // can therefore register the screens twice, and registration has to bear that.
    static void SetUpTestSuite() {
        registerAlarmScreens();
    }
    // The player is shared by the whole process. A sound or a repeat flag left over from one test
    // would reach the next, whose checks count on an empty player.
    void TearDown() override {
        AudioPlayer::shared()->stop();
        AudioPlayer::shared()->enableRepeat = false;
    }

    // An alarm cue whose files are looked for in the test's folder.
    std::shared_ptr<Cue> alarm(const QString& label, const QStringList& settings) {
        auto cue = makeCue("Alarm", label, settings);
        for (const auto& entry : cue->settings) {
            // Points the setting at the temporary folder without checking that the file exists,
            // which is how "missing.wav" becomes a path to nothing. Settings of other types fail
            // the cast and are left as they are.
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = QDir(folder.path()).filePath(file->fileName);
        }
        return cue;
    }
    // Returns the file's URL in the form the player reports it, so a test can compare it directly
    // with playerItem().
    QUrl writeSound(const QString& name) {
        return QUrl::fromLocalFile(folder.write(name, media::testing::wavBytes(media::testing::tone(2), 44100)));
    }

    // Being a base member, it exists before the members of AlarmOS26Test, one of which writes its
    // sound file here while it is being initialised, and it is removed after they are gone.
    testsupport::TempFolder folder;
};

// One row of the look-by-look test: the look picks the screen class, the device decides whether
// there is a home button, and the name marks a failure in the log.
struct LookCase {
    const char* name;
    Appearance look;
    const char* device;
};

// Covers all three screen classes, with two looks each for the classic and the OS26 one. A new
// look that brings its own alarm class needs a row here.
const LookCase everyAlarm[] = {
    {"classic, os12", Appearance::os12, "iPhone16,1"},
    {"classic, os15, home button", Appearance::os15, "iPhone12,8"},
    {"OS16 lock screen, os17", Appearance::os17, "iPhone14,2"},
    {"OS26 lock screen, os26", Appearance::os26, "iPhone16,1"},
    {"OS26 lock screen, os27", Appearance::os27, "iPhone16,1"},
};

// The three alarms share one screen and differ in what they ring: A1 loops a sound and vibrates
// once, A2 has no sound and keeps vibrating, A3 names a file that does not exist and has vibration
// off. They also end in different ways: A1 by the next command, A2 by Snooze, A3 by Stop where
// there is such a button.
TEST_F(AlarmScreensTest, EachAlarmRingsVibratesAndEndsWithSnoozeOrTheNextCommandStoppingOnlyItsSound) {
    const QUrl sound = writeSound("alarm.wav");
    for (const auto& row : everyAlarm) {
        SCOPED_TRACE(row.name);
        // Declared before the stage, so the screen is built for this device and is destroyed
        // before the device is put back.
        ui::ScopedDevice device(ui::Device::profileFor(row.device));
        ScopedVibrationCount vibrations;
        ScreenStage stage({alarm("A1", {audio("alarm.wav"), setting("Loop", toggle(true)), setting("Vibrate", choice("Once")),
                                        setting("Label", text("Wake up"))}),
                           alarm("A2", {setting("Vibrate", choice("Continuously"))}),
                           alarm("A3", {audio("missing.wav"), setting("Vibrate", choice("Off"))}), makeCue("Instructions", "after")},
                          row.look);
        stage.start();
        const auto screen = stage.shown();
        ASSERT_TRUE(screen);
        EXPECT_EQ(shownLabel(*screen), "Wake up");
        const auto& sounds = AudioPlayer::shared();
        EXPECT_EQ(sounds->playerItem(), sound);
        EXPECT_TRUE(sounds->isPlaying());
        EXPECT_TRUE(sounds->enableRepeat);
        EXPECT_EQ(vibrations.count, 1);

        // The next command ends the step and the sound at once.
        stage.next();
        ASSERT_EQ(stage.current(), "A2");
        // The very same controller shows A2, so whatever A1 set is still there unless the new
        // set-up changes it. The checks below depend on this.
        EXPECT_EQ(stage.shown(), screen);
        EXPECT_TRUE(sounds->playerItem().isEmpty());
        // A cue without "Audio" or "Label" keeps the label and plays nothing of another's.
        EXPECT_EQ(shownLabel(*screen), "Wake up");
        EXPECT_TRUE(sounds->playerItem().isEmpty());
        EXPECT_TRUE(sounds->enableRepeat);
        // Counting starts here, so a vibration at the very start of A2 does not help: two seconds
        // of "Continuously" must add at least two more.
        const int before = vibrations.count;
        stage.pump(2);
        EXPECT_GE(vibrations.count - before, 2);

        // Snooze ends the step as Stop does.
        stage.tap(*snoozeOf(*screen));
        ASSERT_EQ(stage.current(), "A3");
        const int afterSnooze = vibrations.count;
        stage.pump(2);
        EXPECT_EQ(vibrations.count, afterSnooze) << "neither \"Off\" nor the ended step vibrates";
        // A file that is not there rings nothing; another screen's sound outlives the alarm's end.
        EXPECT_TRUE(sounds->playerItem().isEmpty());
        const QUrl other = writeSound("other.wav");
        sounds->playURL(other);
        if (const auto stop = stopOf(*screen)) stage.tap(*stop);
        else stage.next();
        EXPECT_EQ(stage.current(), "after");
        // An end that emptied the player no matter what it holds would fail here; the alarm may
        // take away only the sound it started itself.
        EXPECT_EQ(sounds->playerItem(), other);
    }
}

// Tests the numbers of the look first, on both sides of the change between os14 and os15, and then
// measures the OS16 button on a laid-out screen, so that a correct inset that is never applied
// fails too.
TEST_F(AlarmScreensTest, TheClassicStopIsLightGreyFromOS15AndTheOS16StopSitsHigherAboveAHomeButton) {
    const AlarmMetrics faceID{.homeButton = false}, homeButton{.homeButton = true};
    EXPECT_EQ(AlarmLook::forLook(Appearance::os14, faceID, {}).stopBackground, ui::Color::white(0.25, 0.25));
    EXPECT_EQ(AlarmLook::forLook(Appearance::os15, faceID, {}).stopBackground, ui::Color::white(0.67, 1));
    EXPECT_EQ(AlarmLook::forLook(Appearance::os17, faceID, {}).stopBottomInset, 20);
    EXPECT_EQ(AlarmLook::forLook(Appearance::os17, homeButton, {}).stopBottomInset, 40);

    for (const auto& [device, inset] : {std::pair{"iPhone12,8", 40.0}, std::pair{"iPhone14,2", 20.0}}) {
        SCOPED_TRACE(device);
        ui::ScopedDevice phone(ui::Device::profileFor(device));
        ScreenStage stage({alarm("A", {}), makeCue("Instructions", "after")}, Appearance::os17);
        stage.start();
        const auto screen = stage.shown<AlarmSceneOS16ViewController>();
        ASSERT_TRUE(screen);
        const auto& root = *screen->view();
        const ui::Rect stop = screen->stopButton->convertRect(screen->stopButton->bounds(), &root);
        // Both rectangles are in the root view's coordinates. The gap between their lower edges is
        // the inset: 40 above a home button, 20 without one, to within half a point.
        EXPECT_NEAR(ui::safeAreaLayoutGuide(screen->view())->layoutFrame().maxY() - stop.maxY(), inset, 0.5);
        EXPECT_NEAR(stop.size.width, 100, 0.5);
    }
}

// The classic alarm's padlock opens once, its delay after the set-up; a step that ends first never opens it.
TEST_F(AlarmScreensTest, TheClassicPadlockOpensAfterItsDelayUnlessTheStepEndsFirst) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone16,1"));
    ScreenStage stage({alarm("A1", {setting("Delay before unlock", decimal(3))}), alarm("A2", {setting("Delay before unlock", decimal(3))}),
                       makeCue("Instructions", "after")},
                      Appearance::os13);
    stage.start();
    const auto screen = stage.shown<AlarmSceneViewController>();
    ASSERT_TRUE(screen);
    // The reference stays good to the end of the test because screen keeps the controller alive,
    // also after the step has moved on to "after".
    const auto& padlock = *screen->faceUnlockImageView;
    ASSERT_FALSE(padlock.image().isNull());
    // A copy, since the view's own image is replaced when the padlock opens.
    const ui::Image closed = padlock.image();
    EXPECT_FALSE(padlock.isAnimating());
    // The delay counts from the set-up, which happens within start(), so the wait here is shorter
    // than the 3 of the setting. It has to end while the single run is still playing, or
    // isAnimating() would be false again.
    stage.pump(2.1);
    EXPECT_TRUE(padlock.isAnimating());
    EXPECT_NE(padlock.image().pixels(), closed.pixels()) << "it stays open on the last frame";

    stage.next();
    ASSERT_EQ(stage.current(), "A2");
    // A1 left the padlock open on this same screen, so the set-up of A2 has to close it.
    EXPECT_EQ(padlock.image().pixels(), closed.pixels());
    // A2 ends one second into its delay of 3. The later wait of 3 brings the total to 4, past the
    // moment the padlock would have opened, so an unlock that outlived its step would show.
    stage.pump(1);
    stage.next();
    ASSERT_EQ(stage.current(), "after");
    stage.pump(3);
    EXPECT_EQ(padlock.image().pixels(), closed.pixels());
}

// The charging moment's calls, in order.
class RecordedCharging : public LockScreenCharging {
public:
    // Keeps a reference to the test's list, so that list has to outlive the recorders that the
    // maker hands out.
    explicit RecordedCharging(QStringList& calls) : calls_(calls) {}
    bool setUp(bool chargingSwitch, std::optional<double>) override {
        calls_ << (chargingSwitch ? QStringLiteral("setUp on") : QStringLiteral("setUp off"));
        return false;
    }
    void showDynamicIslandCharging() override { calls_ << QStringLiteral("show"); }
    void hideDynamicIslandCharging(bool) override { calls_ << QStringLiteral("hide"); }

private:
    QStringList& calls_;
};

// The OS26 alarm plays the charging moment as its lock screen does, from its own set-up to its end.
TEST_F(AlarmScreensTest, TheOS26AlarmPlaysTheChargingMomentOfItsLockScreen) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone16,1"));
    QStringList calls;
    // The maker is held for the whole process and captures the list by reference. The inner block
    // destroys the stage first, then the maker is taken back while the list still exists.
    LockScreenCharging::setMaker([&](LockScreenCharging::Screen) { return std::make_shared<RecordedCharging>(calls); });
    {
        // The setting's name is looked up through its member in the settings table, so the test
        // follows a change of the visible name.
        ScreenStage stage({alarm("A", {setting(chargingSettingsTable().name(&ChargingSettings::dynamicIslandCharging), toggle(true))}),
                           makeCue("Instructions", "after")},
                          Appearance::os26);
        stage.start();
        ASSERT_TRUE(stage.shown<AlarmSceneOS26ViewController>());
        EXPECT_TRUE(calls.contains("setUp on"));
        // Exactly one: a moment started both at the set-up and at the appearance would be counted
        // twice.
        EXPECT_EQ(calls.filter("show").size(), 1);
        // Emptied so that the first entry afterwards is the first call made by the step's end.
        // value(0) gives an empty string if there is none, which fails the check instead of
        // reading out of range.
        calls.clear();
        stage.next();
        EXPECT_EQ(calls.value(0), "hide");
    }
    LockScreenCharging::setMaker(nullptr);
}

// However the alarm arrives, its clock and label show the same: the lock screen under it sets its own clock
// again at every set-up, also when the alarm follows itself.
TEST_F(AlarmScreensTest, TheOS26AlarmShowsItsOwnClockAndLabelHoweverItArrives) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone16,1"));
    // Filled on the first arrival and compared on the others, so Arrival::first has to come before
    // them; otherwise the optionals would be read while empty.
    std::optional<QImage> firstClock, firstLabel;
    forEachArrival([&](const QString& label) { return alarm(label, {setting("Label", text("Gym"))}); },
                   [&](ScreenStage& stage, Arrival arrival) {
                       const auto screen = stage.shown<AlarmSceneOS26ViewController>();
                       ASSERT_TRUE(screen);
                       const QImage shown = stage.render();
                       // Pixels per point. Frames are measured in points, so on a picture three
                       // times as wide as the window a label at x 20 is cut out from pixel 60.
                       const double scale = shown.width() / stage.window()->bounds().width();
                       const auto crop = [&](const ui::View& view) {
                           const ui::Rect frame = view.convertRect(view.bounds(), stage.window().get());
                           return shown.copy(QRectF(frame.minX() * scale, frame.minY() * scale, frame.width() * scale, frame.height() * scale).toRect());
                       };
                       const QImage clock = crop(*screen->timeLabel), label = crop(*screen->dateLabel);
                       ASSERT_FALSE(clock.isNull());
                       if (arrival == Arrival::first) {
                           firstClock = clock;
                           firstLabel = label;
                           return;
                       }
                       // Compared pixel for pixel, so a wrong font or a second clock showing
                       // through fails just as a wrong time does.
                       EXPECT_TRUE(clock == *firstClock);
                       EXPECT_TRUE(label == *firstLabel);
                   },
                   QStringLiteral("Instructions"), Appearance::os26);
}

// Above a home button the padlock hangs over the clock. The preload lays the screen out before the set-up
// moves the clock down from above the screen, and the padlock follows it there with its size whole.
TEST_F(AlarmScreensTest, TheOS26AlarmAboveAHomeButtonKeepsItsPadlockThroughThePreload) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone12,8"));
    ::testing::internal::CaptureStderr();
    // The capture is already running when the stage is made and ends after start(), so a
    // constraint conflict logged during the preload is caught as well as one at the set-up.
    ScreenStage stage({alarm("A", {setting("Label", text("Gym"))}), makeCue("Instructions", "after")}, Appearance::os26);
    stage.start();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("Constraints cannot all hold"), std::string::npos) << log;
    const auto screen = stage.shown<AlarmSceneOS26ViewController>();
    ASSERT_TRUE(screen);
    const auto inWindow = [&](const ui::View& view) { return view.convertRect(view.bounds(), stage.window().get()); };
    const ui::Rect padlock = inWindow(*screen->topLockImageView), clock = inWindow(*screen->timeLabel);
    // Constraints that pull the padlock between the screen's top and a clock still above it would
    // squash it, so both sides are checked for the full 38 points.
    EXPECT_NEAR(padlock.width(), 38, 1e-6);
    EXPECT_NEAR(padlock.height(), 38, 1e-6);
    EXPECT_GE(padlock.minY(), 32);
    // The screen is 667 points high, so the overlap is 143 / 12, about 11.9 points: the padlock's
    // lower edge lies that far below the top of the clock's frame.
    EXPECT_NEAR(padlock.maxY(), clock.minY() + (810 - 667) / 12.0, 1e-6);
}

// Begins with the alarm "A" ringing and labelled "Gym". The cue "after" waits behind it, so a test
// can tell by the current cue whether the slider has ended the step.
class AlarmOS26Test : public AlarmScreensTest {
protected:
    void SetUp() override {
        stage = std::make_unique<ScreenStage>(
            CueList{alarm("A", {audio("alarm.wav"), setting("Label", text("Gym"))}), makeCue("Instructions", "after")}, Appearance::os26);
        // The time and the wallpaper are set before start(), so that they are in place when the
        // alarm's set-up draws its clock and background.
        stage->scene().player->setTime(QStringLiteral("9:41 AM"));
        // A light wallpaper, so that dimming shows.
        QImage wallpaper(390, 844, QImage::Format_ARGB32_Premultiplied);
        wallpaper.fill(QColor(200, 160, 120));
        stage->scene().root->setLockImage(wallpaper);
        stage->start();
        screen = stage->shown<AlarmSceneOS26ViewController>();
        ASSERT_TRUE(screen);
    }
    // In window coordinates, where the fingers touch. It is worked out at each call because the
    // knob moves along the track.
    ui::Point knobCentre() const {
        const auto& knob = *screen->stopDragButton;
        return knob.convertPoint({knob.bounds().midX(), knob.bounds().midY()}, stage->window().get());
    }
    // Drags the knob by a share of its travel and lets go.
    void slide(double share) {
        const ui::Point from = knobCentre();
        // The distance counts from where the knob is now, so a share of 1 reaches the end of the
        // track only if the knob rests at the start.
        stage->fingers().pan(from, {from.x + share * screen->maximumTravel(), from.y}, 0.3);
    }

    // The members are built in this order, before SetUp runs: the device and the sound file are
    // ready when the stage is made. They are destroyed in reverse, so the screen and the stage go
    // before the device is put back.
    ui::ScopedDevice device{ui::Device::profileFor("iPhone16,1")};
    QUrl sound = writeSound("alarm.wav");
    std::unique_ptr<ScreenStage> stage;
    std::shared_ptr<AlarmSceneOS26ViewController> screen;
};

TEST_F(AlarmOS26Test, ShowsTheLabelBesideTheIconOverAClockOfDigitPictures) {
    EXPECT_EQ(screen->dateLabel->text(), "Gym");
    EXPECT_EQ(screen->dateLabel->superview(), screen->h);
    EXPECT_TRUE(screen->animationImageView->isAnimating());
    EXPECT_EQ(screen->animationImageView->animationImages().size(), 56u);
    // The duration is that of a whole run: 56 frames at 60 a second take about 0.93 seconds.
    EXPECT_NEAR(screen->animationImageView->animationDuration(), 56 / 60.0, 1e-9);
    QStringList digits;
    // Turns the clock back into characters: the picture in each run is compared by pixels with the
    // digit pictures of the catalogue. Runs without a picture are skipped, and returning true goes
    // on to the next run. "9:41 AM" must come out as 9, colon, 4, 1, with no picture for the AM.
    screen->timeLabel->attributedText().enumerateRuns([&](ui::TextRange, const ui::TextAttributes& attributes) {
        if (!attributes.attachment) return true;
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":"}) {
            if (attributes.attachment->image.pixels() == ui::AssetCatalog::shared().image(AlarmOS26Look::clockDigitPrefix + name).pixels()) {
                digits << name;
            }
        }
        return true;
    });
    EXPECT_EQ(digits, (QStringList{"9", ":", "4", "1"}));
    // The label itself shows them: the glass digits of the lock screen stay away.
    EXPECT_EQ(screen->timeLabel->alpha(), 1);
    EXPECT_TRUE(screen->glassClock()->view()->isHidden() || !screen->glassClock()->view()->superview());
    // The bell stands the row's spacing from its label, however wide the clock under them.
    stage->render();
    const auto inScreen = [this](const ui::View& part) { return part.convertRect(part.bounds(), screen->view().get()); };
    EXPECT_NEAR(inScreen(*screen->dateLabel).minX() - inScreen(*screen->animationImageView).maxX(), AlarmOS26Look::rowSpacing, 0.5);
}

TEST_F(AlarmOS26Test, AKnobPressedAndLetGoInPlaceGrowsAndComesBackWithoutEndingTheStep) {
    const int finger = stage->fingers().down(knobCentre());
    stage->pump(0.2);
    // The a of the transform is its horizontal scale, so a pressed knob is a tenth larger.
    EXPECT_NEAR(screen->stopDragButton->transform().a, 1.1, 1e-6);
    stage->fingers().up(finger, knobCentre());
    stage->pump(0.2);
    EXPECT_NEAR(screen->stopDragButton->transform().a, 1, 1e-6);
    // Waits well past the knob's return, so that a step ended late by a delayed completion would
    // be noticed.
    stage->pump(2);
    EXPECT_EQ(stage->current(), "A");
}

// The knob's travel dims what lies behind the slider as a whole: the wallpaper and the Snooze button read at
// the dimmed share of their own brightness, the wallpapers stacked under the lock screen showing nowhere through.
TEST_F(AlarmOS26Test, TheKnobsTravelDimsTheWallpaperAndSnoozeToTheirShareOfBrightnessAndLeavesTheTrack) {
    ASSERT_GT(screen->maximumTravel(), 0);
    // Takes x and y as shares of the view's frame: 0.1 and 0.5 mean a tenth of the width from the
    // left, halfway down.
    const auto inWindow = [&](const ui::View& view, double x, double y) {
        const ui::Rect frame = view.convertRect(view.bounds(), stage->window().get());
        return ui::Point{frame.minX() + x * frame.width(), frame.minY() + y * frame.height()};
    };
    const ui::Point wallpaper = inWindow(*screen->view(), 0.5, 0.62), snooze = inWindow(*screen->snoozeButton, 0.1, 0.5),
                    track = inWindow(*screen->stopButtonView, 0.9, 0.15);
    const auto levels = [&](const QImage& shown, ui::Point at) {
        const double scale = shown.width() / stage->window()->bounds().width();
        const QColor c = shown.pixelColor(int(at.x * scale), int(at.y * scale));
        return std::array{c.red(), c.green(), c.blue()};
    };
    const QImage rest = stage->render();
    for (const ui::Point at : {wallpaper, snooze}) {
        const auto lit = levels(rest, at);
        // Guards the comparison below. On a nearly black pixel the dimmed and the full value would
        // lie within the tolerance of 2, and the test would pass without any dimming.
        ASSERT_GT(*std::ranges::max_element(lit), 60) << at.x << "," << at.y;
    }
    for (const double progress : {0.5, 1.0}) {
        SCOPED_TRACE(progress);
        // Called directly and not through a finger, so the knob stays where it is and the dimming
        // is the only difference between the two pictures.
        screen->updateStopDragDimming(progress);
        const QImage dimmed = stage->render();
        const double share = AlarmOS26Look::dimmedAlpha(progress);
        for (const ui::Point at : {wallpaper, snooze}) {
            const auto lit = levels(rest, at), dark = levels(dimmed, at);
            // With a share of 0.5 a channel of 200 has to read 100, give or take 2. Dimming nested
            // views one by one could apply the share twice and read 50.
            for (std::size_t channel = 0; channel < 3; ++channel) EXPECT_NEAR(dark[channel], lit[channel] * share, 2) << at.x << "," << at.y;
        }
        // The track lies in front of the cover, so its pixels must be exactly equal, without a
        // tolerance.
        EXPECT_EQ(levels(dimmed, track), levels(rest, track));
    }
    screen->updateStopDragDimming(0);
    // Going back to 0 must restore the whole picture, so even a faint rest of the cover fails.
    EXPECT_TRUE(stage->render() == rest);
}

TEST_F(AlarmOS26Test, AKnobLetGoShortOfTheEndSlidesBackWhileOneNearTheEndStops) {
    const auto& sounds = AudioPlayer::shared();
    // The travel is 0 until the track is laid out, and a slide by a share of 0 would prove
    // nothing.
    ASSERT_GT(screen->maximumTravel(), 0);
    const QImage rest = stage->render();
    const ui::Rect snooze = screen->snoozeButton->convertRect(screen->snoozeButton->bounds(), stage->window().get());
    const double scale = rest.width() / stage->window()->bounds().width();
    const QPoint snoozePixel(int((snooze.minX() + 0.1 * snooze.width()) * scale), int(snooze.midY() * scale));

    // Even 0.97 of the travel counts as short of the end. The step goes on, and within 0.3 seconds
    // the knob is back at 0 and Snooze has its full brightness again, with the sound still
    // playing.
    slide(0.97);
    EXPECT_EQ(stage->current(), "A");
    stage->pump(0.3);
    EXPECT_DOUBLE_EQ(screen->stopDragLeadingConstraint->constant(), 0);
    EXPECT_EQ(stage->render().pixelColor(snoozePixel), rest.pixelColor(snoozePixel));
    EXPECT_EQ(sounds->playerItem(), sound);

    // Past the end the knob stays in the track; the sound stops as the finger lifts.
    stage->fingers().pan(knobCentre(), {knobCentre().x + screen->maximumTravel() + 60, knobCentre().y}, 0.3);
    EXPECT_TRUE(sounds->playerItem().isEmpty());
    EXPECT_DOUBLE_EQ(screen->stopDragLeadingConstraint->constant(), screen->maximumTravel());
    // The sound ends with the lift, but the step ends only once the knob has settled, so time has
    // to pass before the current cue changes.
    stage->pump(0.3);
    EXPECT_EQ(stage->current(), "after");
}

// A slide completed just before the next command: the knob settles while the same screen shows the next alarm,
// and that alarm keeps ringing.
TEST_F(AlarmScreensTest, AKnobSettlingAfterTheNextCommandLeavesTheNextAlarmRinging) {
    ui::ScopedDevice phone(ui::Device::profileFor("iPhone16,1"));
    const QUrl sound = writeSound("alarm.wav");
    // A1 has no sound of its own, so a sound found in the player at the end can only be that of
    // A2.
    ScreenStage stage({alarm("A1", {}), alarm("A2", {audio("alarm.wav")}), makeCue("Instructions", "after")}, Appearance::os26);
    stage.start();
    const auto screen = stage.shown<AlarmSceneOS26ViewController>();
    ASSERT_TRUE(screen);
    const auto& knob = *screen->stopDragButton;
    const ui::Point from = knob.convertPoint({knob.bounds().midX(), knob.bounds().midY()}, stage.window().get());
    const int finger = stage.fingers().down(from);
    // Moves the finger in ten steps of a tenth of the travel, with 0.02 seconds between them, so
    // the knob is at the end of the track before the finger lifts.
    for (int step = 1; step <= 10; ++step) {
        stage.fingers().move(finger, {from.x + step * 0.1 * screen->maximumTravel(), from.y});
        stage.pump(0.02);
    }
    stage.fingers().up(finger, {from.x + screen->maximumTravel(), from.y});
    // No time passes between the lift and this command, so the finished slide of A1 is still
    // settling when A2 takes over the screen.
    stage.next();
    ASSERT_EQ(stage.current(), "A2");
    // One second is longer than the 0.3 in which a completed slide ends its step in the test
    // above. If the settling of A1 still acted on the screen, it would by now have ended A2 or
    // cleared its sound.
    stage.pump(1);
    EXPECT_EQ(stage.current(), "A2");
    EXPECT_EQ(AudioPlayer::shared()->playerItem(), sound);
}

}  // namespace
}  // namespace velkaro
