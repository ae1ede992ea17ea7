/*
 * Adds three things to the keyboard controller: a default for the cat banner's setting, the banner
 * itself, and a picture of the keyboard saved as a PNG. The picture can be taken at once or after
 * a short delay on the shared clock; either way it ends in takeScreenshot().
 */
#include "Velkaro/keyboard/catboard.h"

#include "platform/foundation/preferences.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace velkaro {

// An empty folder name means the user's pictures folder.
Catboard::Catboard(std::weak_ptr<CuePlayer> player, QString screenshotFolder)
    : KeyboardViewController(std::move(player)),
      screenshotFolder_(screenshotFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                                   : std::move(screenshotFolder)) {}

void Catboard::setUp() {
    // Registered before the base set-up, so that code run from there can already read the setting.
    foundation::Preferences::standard().registerDefaults({{CatboardBanner::catTypeEnabledKey, true}});
    KeyboardViewController::setUp();
}

std::shared_ptr<ExtraView> Catboard::createBanner() {
    return ui::make<CatboardBanner>(std::make_shared<GlobalColors>(environment()), false, KeyboardEnvironment::reduceTransparency());
}

void Catboard::takeScreenshotDelay() {
    // The weak pointer keeps a pending timer from holding the keyboard alive for the length of the
    // delay.
    std::weak_ptr<Catboard> weak = std::static_pointer_cast<Catboard>(shared_from_this());
    foundation::Clock::shared().schedule(screenshotDelay, [weak] {
        if (const auto keyboard = weak.lock()) keyboard->takeScreenshot();
    }, lifetime());
}

void Catboard::takeScreenshot() {
    const auto& keyboardView = view();
    const ui::Rect bounds = keyboardView->bounds();
    if (bounds.size.width == 0 || bounds.size.height == 0) return;
    // The background is changed only for the picture. There must be no return between here and the
    // last line, or the keyboard would keep the screenshot colour.
    const auto remembered = keyboardView->backgroundColor();
    keyboardView->setBackgroundColor(ui::Color::hsb(0.6, 0.05, 0.86, 1));
    const QImage picture = keyboardView->snapshot(KeyboardEnvironment::screenScale());
    const bool portrait = !KeyboardEnvironment::isDeviceLandscape();
    if (!picture.isNull() && QDir().mkpath(screenshotFolder_)) {
        // QSaveFile replaces the target only on commit(), so a failed encoding leaves the previous
        // screenshot whole. Each orientation has one file, which the next picture overwrites.
        QSaveFile file(QDir(screenshotFolder_).filePath(portrait ? QStringLiteral("Screenshot-Portrait.png")
                                                                 : QStringLiteral("Screenshot-Landscape.png")));
        if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG")) file.commit();
    }
    keyboardView->setBackgroundColor(remembered);
}

}  // namespace velkaro
