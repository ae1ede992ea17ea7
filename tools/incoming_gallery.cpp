// incoming-gallery OUTDIR [MODEL]: the incoming call's moving moments as pictures, on an island phone
// unless a model is given: the dial half way along the track (os16), the grown glass dial (os27), the
// accept button swollen under the finger (os27) and the call handed to voicemail (os18).
#include "Velkaro/scenes/calls/incoming/ringing_call_stage.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

using namespace velkaro;
using velkaro::testing::RingingCallStage;

namespace {

// One picture. main() runs act on a freshly built stage, before layout and rendering, so act only
// has to put the screen into the wanted state. name becomes the file name through fromLatin1(), so
// it has to be plain Latin-1 text, and a repeated one would overwrite the earlier picture.
struct Moment {
    const char* name;
    Appearance look;
    bool locked;
    std::function<void(IncomingCallSceneViewController&)> act;
};

}  // namespace

int main(int argc, char** argv) {
    // This has to come before the QGuiApplication, which picks its platform plugin while it is
    // constructed. A platform the caller has chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: incoming-gallery OUTDIR [MODEL]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const QString phone = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("iPhone16,1");
    const Moment moments[] = {
        {"dial_mid_slide_os16", Appearance::os16, true,
         [](IncomingCallSceneViewController& screen) {
             const auto dial = screen.slideDialConstraint();
             screen.track.beginPan(dial->constant(), screen.slideToAnswerView->frame().size);
             // The argument is half the difference between limit and start, without start added
             // back: a start of 10 and a limit of 210 would pass 100, not 110.
             dial->setConstant(screen.track.positionFor((screen.track.limit() - screen.track.start()) / 2));
             screen.slideToAnswerLabel->setAlpha(0);
             screen.slideToAnswerShimmeringView->setAlpha(0);
         }},
        {"glass_dial_grown_os27", Appearance::os27, true,
         [](IncomingCallSceneViewController& screen) { screen.setSlideDialDragging(true, false); }},
        {"accept_pressed_os27", Appearance::os27, false,
         [](IncomingCallSceneViewController& screen) { screen.pressCallButton(*screen.acceptButton); }},
        {"voicemail_hand_off_os18", Appearance::os18, false,
         [](IncomingCallSceneViewController& screen) { screen.sendToVoicemail(); }},
        {"at_rest_os16", Appearance::os16, true, [](IncomingCallSceneViewController&) {}},
    };
    int written = 0;
    for (const Moment& moment : moments) {
        // A new stage for each moment, so nothing one act() changes shows up in the next picture.
        RingingCallStage stage(moment.look, moment.locked, phone);
        moment.act(*stage.screen);
        // Layout follows act(), so that a changed constraint such as the dial's reaches the frames
        // before the picture is taken.
        stage.screen->view()->layoutIfNeeded();
        stage.scene->pump(1);
        const QString path = out.filePath(QString::fromLatin1(moment.name) + QStringLiteral(".png"));
        // The first picture that cannot be written ends the run. Those before it stay in the
        // folder, and the closing count is not printed.
        if (!stage.host->render().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures written to %s\n", written, qPrintable(out.path()));
    return 0;
}
