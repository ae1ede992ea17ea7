// Pictures of the imitated status bar per device and look, for looking at beside the phone:
//   status-bar-gallery OUTDIR
// Each PNG is the top band of the screen at native scale, light content over a dark screen and dark
// content over a light one.
#include "Velkaro/chrome/status_bar_preview.h"
#include "platform/foundation/display.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace velkaro;

namespace {

// The name becomes the middle part of the file name, so each entry needs its own.
struct LookName {
    Appearance look;
    const char* name;
};

constexpr LookName looks[] = {
    {Appearance::os12, "os12"}, {Appearance::os15, "os15"}, {Appearance::os16, "os16"},
    {Appearance::os17, "os17"}, {Appearance::os26, "os26"}, {Appearance::os27, "os27"},
};

// In points; it is multiplied by the device's scale before cropping, so a 3× device gives a band
// 180 pixels high.
constexpr double bandHeight = 60;

}  // namespace

int main(int argc, char** argv) {
    // Comes before the application object is built, as Qt settles on its display platform in that
    // constructor.
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: status-bar-gallery OUTDIR\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself together with missing parents, and also succeeds when it is already
    // there.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create the output folder\n");
        return 1;
    }
    // Style and background are paired so that the content contrasts with what lies behind it.
    const std::pair<StatusBarStyle, ui::Color> styles[] = {
        {StatusBarStyle::lightContent, ui::Color(0.11, 0.2, 0.36)},
        {StatusBarStyle::darkContent, ui::Color(0.93, 0.93, 0.95)},
    };
    for (const SampleDevice& sample : sampleStatusBarDevices()) {
        for (const LookName& look : looks) {
            for (const auto& [style, background] : styles) {
                StatusBarPreview preview(sample.device, background);
                StatusBarValues values;
                values.look = look.look;
                values.style = style;
                // The two styles also differ in their levels: light content shows 80, 3 and 4,
                // dark content 15, 2 and 2, so each look is seen with a fuller and an emptier set
                // of symbols.
                values.batteryLevel = style == StatusBarStyle::lightContent ? 80 : 15;
                values.wifiLevel = style == StatusBarStyle::lightContent ? 3 : 2;
                values.signalLevel = style == StatusBarStyle::lightContent ? 4 : 2;
                preview.apply(values);
                // The crop is in pixels from the top left corner, hence the native width and the
                // scaled height.
                const QImage band = preview.render().copy(
                    0, 0, static_cast<int>(sample.device.nativeSize.width),
                    static_cast<int>(bandHeight * sample.device.scale));
                // "light" and "dark" name the content, not the screen behind it: a "light" picture
                // has the dark background.
                const QString path = out.filePath(QStringLiteral("%1-%2-%3.png")
                                                      .arg(sample.name, QLatin1String(look.name),
                                                           style == StatusBarStyle::lightContent ? "light" : "dark"));
                // The first picture that can't be written ends the run; those already saved stay
                // in the folder.
                if (!band.save(path)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                    return 1;
                }
                std::printf("%s\n", qPrintable(path));
            }
        }
    }
    return 0;
}
