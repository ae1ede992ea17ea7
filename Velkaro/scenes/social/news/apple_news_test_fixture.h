/*
 * Writes a two-coloured picture and a logo to a folder, builds AppleNews cues whose file settings
 * point there, and reads colours back from rendered frames. SetUp has to run before news, since
 * the cues hold paths to the files it saves. Tests play the cues on a stage, use arrive to get the
 * screen and Loads to wait for its web page, then compare pixel with the colours here.
 */
#pragma once

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/web/web_view.h"
#include "testsupport/temp_folder.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace velkaro::testing {

// An article picture, blue above and red below, and a green logo, in a folder of the test's own.
class AppleNewsFixture : public ::testing::Test {
protected:
    // These have no alpha bits, to match pixel, which masks the alpha off before it returns.
    static constexpr QRgb blue = 0x0000ff, red = 0xff0000, white = 0xffffff, black = 0x000000;

    void SetUp() override {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(red);
        QPainter(&image).fillRect(0, 0, 100, 50, QColor(blue));
        image.save(folder.filePath("a \"page\".png"), "PNG");
        QImage logo(40, 10, QImage::Format_RGB32);
        logo.fill(Qt::green);
        logo.save(folder.filePath("logo.png"), "PNG");
    }

    std::shared_ptr<Cue> news(const QString& label, QStringList settings = {}, bool withPicture = true) const {
        if (withPicture) settings << setting("Scrolling image file", R"({"TypeID": "ImageFileSetting", "FileName": "a \"page\".png"})");
        auto cue = makeCue("AppleNews", label, settings);
        // The JSON gives a bare file name; the path is joined to the test folder here. Settings of
        // other kinds fail the cast and stay as they are.
        for (const auto& entry : cue->settings)
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder.filePath(file->fileName);
        return cue;
    }
    static QString colorValue(double red, double green, double blue) {
        return QStringLiteral(R"({"TypeID": "ColorSetting", "Red": %1, "Green": %2, "Blue": %3, "Alpha": 1})").arg(red).arg(green).arg(blue);
    }
    QString logoSetting() const { return setting("logo image file", R"({"TypeID": "ImageFileSetting", "FileName": "logo.png"})"); }

    static QRgb pixel(ScreenStage& stage, ui::View& view, ui::Point at) {
        const QImage frame = stage.render();
        // Pixels per point: a frame 1170 wide over a view 390 wide gives 3, so point (10, 20)
        // reads pixel (30, 60).
        const double scale = frame.width() / view.bounds().size.width;
        return frame.pixel(int(at.x * scale), int(at.y * scale)) & 0xffffff;
    }

    // The page's loads that have ended, counted from when it is watched.
    struct Loads {
        int ended = 0;
        foundation::Lifetime lifetime;
        // The observer captures this object's address, so a Loads has to stay in place once it
        // watches.
        void watch(web::WebView& view) {
            view.observe(web::loadingKeyPath, lifetime.token(), [this, &view](const QString&) {
                // The key path reports starts as well as ends; only a change that leaves the view
                // idle counts.
                if (!view.isLoading()) ++ended;
            });
        }
        void waitFor(ScreenStage& stage, int count) {
            EXPECT_TRUE(stage.turnUntil([&] { return ended >= count; })) << ended << " of " << count << " loads ended";
        }
    };

    template <class Screen>
    static std::shared_ptr<Screen> arrive(ScreenStage& stage) {
        EXPECT_TRUE(stage.turnUntil([&] { return stage.shown<Screen>() != nullptr; })) << "the screen never showed";
        stage.pump(1);
        return stage.shown<Screen>();
    }

    testsupport::TempFolder folder;
};

}  // namespace velkaro::testing
