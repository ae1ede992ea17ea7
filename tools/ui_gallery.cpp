// ui-gallery OUTDIR: renders one picture per toolkit feature group at the imitated phone's size and
// scale, for people to look at.

#include "platform/foundation/clock.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "tools/gallery/gallery_screens.h"
#include "platform/foundation/display.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace ui;

namespace {

// Renders the view tree into folder/name.png and reports the outcome by name. The result holds an
// error text only when rendering failed, so error() is read in that branch alone.
bool write(const std::shared_ptr<View>& root, const QString& folder, const QString& name) {
    auto written = OffscreenHost(root).renderPng(QDir(folder).filePath(name + ".png"));
    if (!written) std::fprintf(stdout, "ui-gallery: %s: %s\n", qPrintable(name), qPrintable(written.error()));
    else std::fprintf(stdout, "ui-gallery: wrote %s.png\n", qPrintable(name));
    return written.has_value();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    foundation::useOffscreenDisplay();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stdout, "usage: ui-gallery OUTDIR\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stdout, "ui-gallery: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    // Set up before any screen is built. Time then moves by the advance calls below, not by how
    // fast the machine draws.
    foundation::ScopedVirtualClock clock;
    bool ok = true;
    // &= evaluates its right side even when ok is already false, so a failed picture doesn't stop
    // the others.
    for (const gallery::Screen& screen : gallery::stillScreens()) ok &= write(screen.root, folder, screen.name);
    {
        gallery::Screen scene = gallery::animationScreen();
        // Moments counted from the start of the animation; the loop turns them into steps of 0,
        // 0.1, 0.15 and 0.55 seconds, because advance takes a distance and not a point in time.
        const double times[] = {0, 0.1, 0.25, 0.8};
        double previous = 0;
        for (int i = 0; i < 4; ++i) {
            clock.advance(times[i] - previous);
            previous = times[i];
            // The same view tree is drawn four times, as animation-0 to animation-3, so each
            // picture continues from the state of the one before.
            ok &= write(scene.root, folder, QString("animation-%1").arg(i));
        }
    }
    return ok ? 0 : 1;
}
