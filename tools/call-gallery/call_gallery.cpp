// call-gallery OUTDIR: renders the call screens to PNG for looking at: the call in progress in every
// look on an island, a notched and a home-button phone, with the keypad open ("12#" typed), with the
// audio route list open (on os27 the route menu, also caught as it starts to grow, mid-growth and mid-shrink), the os27 more menu open, hung up while muted,
// and the waiting call on a locked phone; and the incoming call's moving moments on each phone: the dial half
// way along the track (os16), the grown glass dial (os27), the accept button swollen under the finger (os27)
// and the call handed to voicemail (os18); FaceTime in each of its forms (the os26 look on system 25
// too) and Signal ringing in, ringing out, connecting and running, on the test pattern camera, two calls
// (one on hold, and the held one ended with "Second Call Only"), and the failed call.
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/scenes/calls/facetime/facetime_scene_view_controller.h"
#include "Velkaro/scenes/calls/failed/call_failed_scene_view_controller.h"
#include "Velkaro/scenes/calls/incoming/ringing_call_test_stage.h"
#include "Velkaro/scenes/calls/multiple/multiple_call_in_progress_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_in_progress_scene_view_controller.h"
#include "Velkaro/scenes/calls/progress/call_waiting_scene_view_controller.h"
#include "Velkaro/scenes/calls/signal/signal_scene_view_controller.h"
#include "platform/media/pattern_camera.h"
#include "platform/ui/hosts/offscreen_host.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

using namespace velkaro;
using namespace velkaro::testing;

namespace {

// The name goes into the picture's file name, so two looks sharing one would overwrite each
// other's pictures.
struct Look {
    Appearance appearance;
    const char* name;
};

const Look looks[] = {{Appearance::os12, "os12"}, {Appearance::os15, "os15"}, {Appearance::os16, "os16"}, {Appearance::os17, "os17"},
                      {Appearance::os18, "os18"}, {Appearance::os26, "os26"}, {Appearance::os27, "os27"}, {Appearance::mouse, "mouse"}};
// Each identifier picks the device and also opens the file name, comma included, as in
// "iPhone16,1-os12-call.png".
const char* const devices[] = {"iPhone16,1", "iPhone14,2", "iPhone12,8"};

// The four routes states begin with the same tap on the speaker button; they differ only in how
// long the scene then runs and, for routesClosing, in the dismissal that follows.
enum class State { calling, keypad, routes, routesStarting, routesGrowing, routesClosing, more, ended, waiting };

// A new state needs its own case here: without one the empty name below would give
// "iPhone16,1-os12-.png", the same file for each state left out.
const char* stateName(State state) {
    switch (state) {
    case State::calling: return "call";
    case State::keypad: return "keypad";
    case State::routes: return "routes";
    case State::routesStarting: return "routes-starting";
    case State::routesGrowing: return "routes-growing";
    case State::routesClosing: return "routes-closing";
    case State::more: return "more";
    case State::ended: return "ended";
    case State::waiting: return "waiting";
    }
    return "";
}

// Shoots the call in progress and the waiting call, one scene per picture, and counts the pictures
// that were saved. The media folder must already hold the avatar and the route list that
// writeMedia makes.
class Gallery {
public:
    Gallery(QString out, QString media) : out_(std::move(out)), media_(std::move(media)) {}

    // Builds a fresh scene, lets it run a second, brings it into the state, runs it on to the
    // wanted instant and saves the frame. False means only that the picture could not be saved.
    bool shoot(const char* device, const Look& look, State state) {
        // Declared first, so it is destroyed last: the scene, its window and the rendering all
        // live while this phone is the current device.
        const ui::ScopedDevice phone(*ui::Device::preset(QString::fromLatin1(device)));
        CallTestCues calls(media_);
        QStringList group{setting("Caller name", text("Anna Maria")), setting("Call Source", text("mobile")),
                          setting("Is incoming call", toggle(true)), setting("BubbleProfilePic", imageFile("avatar.png")),
                          setting("Call Ended Duration", number(5))};
        const bool routes = state == State::routes || state == State::routesStarting || state == State::routesGrowing || state == State::routesClosing;
        if (routes) {
            // The route list is a file rather than a plain value; routes.txt is the one writeMedia
            // puts in the media folder.
            group << setting("Audio Output List", R"({"TypeID": "TextFileSetting", "FileName": "routes.txt"})")
                  << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})");
        }
        if (state == State::waiting) group << setting("Was locked", toggle(true));
        PreparedScene scene({calls.make(state == State::waiting ? "CallWaiting" : "Progress", "call", group)}, look.appearance);
        const auto window = scene.showInWindow();
        scene.start();
        scene.pump(1);
        // The cast gives null for any other controller, and the picture then shows the screen as
        // it stands after its first second.
        if (const auto screen = std::dynamic_pointer_cast<CallInProgressSceneViewController>(scene.root->currentViewController())) {
            act(*screen, state);
            // These times choose the frame: 0.03 s after the tap the menu has barely started, at
            // 0.12 s it is partly grown, and the remaining states get a full second to come to
            // rest.
            scene.pump(state == State::routesStarting ? 0.03 : state == State::routesGrowing ? 0.12 : 1);
            // Closing needs an open menu first, so this state has used the full second above; the
            // frame is taken 0.08 s after the dismissal, 1.08 s after the tap.
            if (state == State::routesClosing && screen->os27Menus.routeMenu) {
                screen->os27Menus.routeMenu->dismiss();
                scene.pump(0.08);
            }
        }
        const QString name = QStringLiteral("%1-%2-%3.png").arg(QString::fromLatin1(device), look.name, stateName(state));
        const QString path = QDir(out_).filePath(name);
        // The format follows from the .png ending of the path.
        if (!ui::OffscreenHost(window).render().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        ++written_;
        return true;
    }

    int written() const { return written_; }

private:
    // Only triggers the change and runs no scene time itself; shoot advances the scene afterwards
    // and so decides which frame of the resulting animation is seen.
    static void act(CallInProgressSceneViewController& screen, State state) {
        switch (state) {
        case State::keypad:
            screen.showKeypad();
            // Tags index keypadButtons directly: 1, 2 and 11 type "12#", so the array must reach
            // at least index 11.
            for (const int tag : {1, 2, 11}) screen.didTapKey(*screen.keypadButtons[static_cast<std::size_t>(tag)]);
            break;
        case State::routes:
        case State::routesStarting:
        case State::routesGrowing:
        case State::routesClosing: screen.didTapVolume(*screen.speakerButton()); break;
        case State::more: openMoreOverWallpaper(screen); break;
        case State::ended:
            // With the call muted, so the ending of a selected button shows too.
            screen.muteButton()->setButtonSelected(true, false);
            screen.endCall();
            break;
        // Nothing to do, yet listed by name instead of under a default, so that a compiler warning
        // on unhandled enumerators can still point at a state added later.
        case State::calling:
        case State::waiting: break;
        }
    }

    // The more menu shows the blurred wallpaper through its sheet: give the call one and wait for the blur.
    static void openMoreOverWallpaper(CallInProgressSceneViewController& screen) {
        // The size is multiplied by the scale to get pixels: a screen of 390 by 844 at scale 3
        // needs a wallpaper of 1170 by 2532. The casts cut off any fraction.
        const ui::Size size = ui::Device::current().screenSize();
        const double scale = ui::Device::current().scale();
        // A new QImage has undefined contents; the gradient below fills the whole rectangle, so no
        // pixel is left unset.
        QImage wallpaper(static_cast<int>(size.width * scale), static_cast<int>(size.height * scale), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&wallpaper);
        QLinearGradient gradient(0, 0, wallpaper.width(), wallpaper.height());
        gradient.setColorAt(0, QColor(40, 90, 160));
        gradient.setColorAt(1, QColor(150, 60, 110));
        painter.fillRect(wallpaper.rect(), gradient);
        // Ends painting before the image is handed on, so no painter is still active on it once
        // the screen shares it.
        painter.end();
        screen.setBackgroundImage(wallpaper);
        // Comes after the wallpaper is set, since the blurred backdrop is made from it.
        screen.prepareMoreBackdrop();
        QElapsedTimer waited;
        waited.start();
        // The wait uses real time and the application's event loop, not scene time, so the scene
        // does not advance meanwhile. It ends as soon as the backdrop is there, or after 10
        // seconds, when the menu is opened regardless. moreMenu must exist by now; main asks for
        // this state on os27 alone.
        while (screen.os27Menus.moreMenu->blurredBackdrop().isNull() && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // Opens the menu only after the wait, so it does not start to appear before its backdrop
        // is ready.
        screen.didAddTap(*screen.addCallButton());
    }

    QString out_, media_;
    int written_ = 0;
};

// One picture of the incoming call. The function is called without a check, so a moment that
// changes nothing still needs an empty lambda: calling an empty std::function throws.
struct IncomingMoment {
    const char* name;
    Appearance look;
    bool locked;
    std::function<void(IncomingCallSceneViewController&)> act;
};

const IncomingMoment incomingMoments[] = {
    {"incoming-dial-mid-slide-os16", Appearance::os16, true,
     [](IncomingCallSceneViewController& screen) {
         // The constraint is read before the pan begins, because its current constant is where the
         // pan starts from.
         const auto dial = screen.ringing().slideDialConstraint();
         screen.ringing().track.beginPan(dial->constant(), screen.ringing().slideToAnswerView->frame().size);
         // Half the distance between the track's ends is given as the travel, and positionFor
         // turns it into the constant to set. With a start of 10 and a limit of 210 the travel is
         // 100.
         dial->setConstant(screen.ringing().track.positionFor((screen.ringing().track.limit() - screen.ringing().track.start()) / 2));
         // The dial is placed through its constraint rather than by a drag, so the text and its
         // shimmer are hidden by hand to match.
         screen.ringing().slideToAnswerLabel->setAlpha(0);
         screen.ringing().slideToAnswerShimmeringView->setAlpha(0);
     }},
    {"incoming-glass-dial-grown-os27", Appearance::os27, true,
     [](IncomingCallSceneViewController& screen) { screen.ringing().setSlideDialDragging(true, false); }},
    {"incoming-accept-pressed-os27", Appearance::os27, false,
     [](IncomingCallSceneViewController& screen) { screen.ringing().pressCallButton(*screen.ringing().acceptButton); }},
    {"incoming-voicemail-hand-off-os18", Appearance::os18, false,
     [](IncomingCallSceneViewController& screen) { screen.ringing().sendToVoicemail(); }},
    {"incoming-at-rest-os16", Appearance::os16, true, [](IncomingCallSceneViewController&) {}},
};

// The stage supplies phone, scene and host together. False means that it came up without an
// incoming call screen or that the picture could not be saved; the message on stderr tells which.
bool shootIncoming(const QString& out, const char* device, const IncomingMoment& moment) {
    testing::RingingCallStage stage(moment.look, moment.locked, QString::fromLatin1(device));
    if (!stage.screen) {
        std::fprintf(stderr, "no incoming call screen for %s\n", moment.name);
        return false;
    }
    moment.act(*stage.screen);
    // Applies constraints the moment has changed, such as the dial's, before the scene's time
    // moves on.
    stage.screen->view()->layoutIfNeeded();
    // Runs for a second, so an animation the moment started is seen at that point, not at its
    // first frame.
    stage.scene->pump(1);
    const QString path = QDir(out).filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(device), QString::fromLatin1(moment.name)));
    if (!stage.host->render().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// One picture of FaceTime, Signal, two calls or the failed call. The tag chooses how shootCall
// builds the cue, and the system version is held apart from the look so that the two can disagree,
// as in the os26 look on 25.
struct CallMoment {
    const char* name;
    Appearance look;
    int system;
    QString tag;
    QStringList settings;
    // Seconds after the answer; none for a call left as it starts.
    std::optional<double> answeredFor;
    // Two calls: the cue's own settings beside the running call's, which are settings.
    QStringList own{};
};

// Both the table's rows and the test in shootCall use this constant. It must stand above the
// table: globals of one file are initialised from top to bottom, and the rows copy it.
const QString twoCalls = QStringLiteral("MultipleCallInProgress");

QStringList runningCall() { return {setting("Is incoming call", toggle(true)), setting("Caller name", text("Ada Lovelace"))}; }

// Serves the Signal rows as well as the FaceTime ones; start decides whether the call rings in,
// rings out or is already running.
QStringList faceTime(const char* start) {
    return {setting("Where to Start", choice(start)), setting("Show Live Camera", toggle(true)), setting("Caller name", text("Ada Lovelace"))};
}

// Rows with an empty answer time are shot 1.5 s after the start. The two Signal rows that carry
// one are answered at that point and run on: 2.5 gives a picture at 4 s, still connecting, and 6
// one at 7.5 s, with the call running. The look is part of each name, as shootCall does not add
// it.
const CallMoment callMoments[] = {
    {"facetime-bottom-panel-os12", Appearance::os12, 26, "FaceTime", faceTime("Outgoing"), {}},
    {"facetime-blurred-panel-os15", Appearance::os15, 26, "FaceTime", faceTime("In progress"), {}},
    {"facetime-round-buttons-os17", Appearance::os17, 26, "FaceTime", faceTime("In progress"), {}},
    {"facetime-round-buttons-os26-on-25", Appearance::os26, 25, "FaceTime", faceTime("In progress"), {}},
    {"facetime-glass-os26", Appearance::os26, 26, "FaceTime", faceTime("In progress"), {}},
    {"facetime-glass-os27", Appearance::os27, 26, "FaceTime", faceTime("In progress"), {}},
    {"facetime-ringing-os27", Appearance::os27, 26, "FaceTime", faceTime("Incoming"), {}},
    {"signal-ringing-os17", Appearance::os17, 26, "Signal", faceTime("Incoming"), {}},
    {"signal-outgoing-os17", Appearance::os17, 26, "Signal", faceTime("Outgoing"), {}},
    {"signal-connecting-os17", Appearance::os17, 26, "Signal", faceTime("Incoming"), 2.5},
    {"signal-running-os17", Appearance::os17, 26, "Signal", faceTime("Incoming") << setting("Call Source", text("Signal")), 6},
    {"signal-running-os12", Appearance::os12, 26, "Signal", faceTime("In progress"), {}},
    {"two-calls-os15", Appearance::os15, 26, twoCalls, runningCall(), {}},
    {"two-calls-os16", Appearance::os16, 26, twoCalls, runningCall(), {}},
    {"two-calls-os17", Appearance::os17, 26, twoCalls, runningCall(), {}},
    {"two-calls-second-call-only-os17", Appearance::os17, 26, twoCalls, runningCall(), {}, {setting("Second Call Only", toggle(true))}},
    {"two-calls-os27", Appearance::os27, 26, twoCalls, runningCall(), {}},
    {"call-failed-os18", Appearance::os18, 26, "CallFailed", {setting("Caller name", text("Ada Lovelace"))}, {}},
};

// Each picture gets its own device, cues and scene. False means only that the picture could not be
// saved.
bool shootCall(const QString& out, const char* device, const CallMoment& moment) {
    const ui::ScopedDevice phone(ui::Device::profileFor(QString::fromLatin1(device)));
    // Must follow the line that makes the phone current, as it changes the current device, and
    // precede the scene, so the screen is built under this version.
    ui::Device::current().setSystemVersion(QVersionNumber(moment.system));
    CallTestCues calls;
    // Two calls need a second caller, Ben, and the cue's own settings beside those of the running
    // call. The failed call is also made through calls; FaceTime and Signal cues are made without
    // it.
    const auto cue = moment.tag == twoCalls       ? calls.makeTwoCalls("call", moment.settings, {setting("Caller name", text("Ben"))}, moment.own)
                     : moment.tag == "CallFailed" ? calls.make(moment.tag, "call", moment.settings)
                                                  : makeCue(moment.tag, "call", moment.settings);
    PreparedScene scene({cue}, moment.look);
    const auto window = scene.showInWindow();
    scene.start();
    scene.pump(1.5);
    // Only Signal screens are answered here; on another controller the cast gives null and the
    // answer time has no effect.
    if (moment.answeredFor) {
        if (const auto signal = std::dynamic_pointer_cast<SignalSceneViewController>(scene.root->currentViewController())) {
            // The handler takes its sender by reference, so a bare button that is on no screen is
            // passed.
            ui::Button sender;
            signal->fireOutgoing(sender);
            scene.pump(*moment.answeredFor);
        }
    }
    const QString path = QDir(out).filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(device), QString::fromLatin1(moment.name)));
    if (!ui::OffscreenHost(window).render().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Makes the avatar and route list that the call settings name, and a small car picture beside
// them. The folder must already exist, since nothing here creates it.
bool writeMedia(const QString& folder) {
    QImage avatar(120, 120, QImage::Format_ARGB32);
    avatar.fill(QColor(230, 120, 70));
    QImage car(48, 48, QImage::Format_ARGB32);
    car.fill(Qt::white);
    QFile routes(QDir(folder).filePath("routes.txt"));
    // The steps run from left to right and stop at the first failure. The route file is closed
    // when the function returns, so its text is flushed before main builds any scene.
    return avatar.save(QDir(folder).filePath("avatar.png")) && car.save(QDir(folder).filePath("car.png")) &&
           routes.open(QIODevice::WriteOnly) && routes.write("iPhone\nCar Kit\tcar\tcar\tcar\tCar\nSpeaker\n") > 0;
}

}  // namespace

// Exits with 0 when all pictures were saved, 1 when the folders or any picture failed, and 2 on
// wrong usage.
int main(int argc, char** argv) {
    // Set before the application object, which reads it when constructed; a platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, as Qt takes its own options out of argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: call-gallery OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Outlives the gallery and the camera controller that are given its path; the folder is
    // deleted when main returns.
    QTemporaryDir media;
    // mkpath also succeeds when the folder is already there, so the tool can run again into the
    // same one.
    if (!QDir().mkpath(out) || !media.isValid() || !writeMedia(media.path())) {
        std::fprintf(stderr, "cannot make %s or the pictures it shows\n", argv[1]);
        return 1;
    }
    CallInProgressSceneViewController::registerScreen();
    CallWaitingSceneViewController::registerScreen();
    Gallery gallery(out, media.path());
    bool ok = true;
    for (const char* device : devices) {
        for (const Look& look : looks) {
            for (const State state : {State::calling, State::keypad, State::routes, State::routesStarting, State::routesGrowing,
                                      State::routesClosing, State::more, State::ended, State::waiting}) {
                // Five states apply to each look and these four to os27 alone: 8 times 5 plus 4
                // makes 44 pictures a phone, 132 for the three.
                const bool os27Only = state == State::routesStarting || state == State::routesGrowing || state == State::routesClosing ||
                                      state == State::more;
                if (os27Only && look.appearance != Appearance::os27) continue;
                // The shot stands to the left of &&, so it is still taken after an earlier
                // failure; the other way round, the first failure would skip all later pictures.
                ok = gallery.shoot(device, look, state) && ok;
            }
        }
    }
    int incoming = 0;
    for (const char* device : devices) {
        for (const IncomingMoment& moment : incomingMoments) {
            const bool shot = shootIncoming(out, device, moment);
            incoming += shot ? 1 : 0;
            ok = shot && ok;
        }
    }
    // Puts the test pattern camera in place before the scenes below, whose settings ask for the
    // live camera.
    MessagesCameraController::setShared(
        MessagesCameraController::create(std::make_shared<media::PatternCameraSystem>(), {}, media.path()));
    FaceTimeSceneViewController::registerScreen();
    CallFailedSceneViewController::registerScreen();
    SignalSceneViewController::registerScreen();
    MultipleCallInProgressSceneViewController::registerScreen();
    int others = 0;
    for (const char* device : devices) {
        for (const CallMoment& moment : callMoments) {
            const bool shot = shootCall(out, device, moment);
            others += shot ? 1 : 0;
            ok = shot && ok;
        }
    }
    // Releases the shared controller while the application and the media folder still exist,
    // rather than leaving it to the end of the process.
    MessagesCameraController::setShared(nullptr);
    // Counts saved pictures only. A full run gives 132 from the gallery, 15 incoming and 54
    // others, 201 in all.
    std::printf("%d pictures written to %s\n", gallery.written() + incoming + others, qPrintable(out));
    return ok ? 0 : 1;
}
