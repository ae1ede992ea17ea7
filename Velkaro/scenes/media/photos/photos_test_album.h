#pragma once

#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/media/images/media_test_pictures.h"
#include "Velkaro/scenes/media/photos/thumbnails_view_controller.h"
#include "platform/ui/layers/make.h"

#include <QDir>
#include <QFile>

namespace velkaro::testing {

// Five photos of their own colours in a folder, and the data table that lists them: "Photo 0" to
// "Photo 4", taken at "0:00" to "4:00", of the types RAW, live, PORTRAIT, none and LIVE; between them a
// row of three fields, one of a missing file and one of a file that is no picture, which give no photo.
class PhotosTestAlbum {
public:
    static constexpr int count = 5;
    static inline const QColor colors[count] = {{230, 20, 20}, {20, 200, 40}, {20, 40, 220}, {230, 200, 20}, {200, 20, 200}};

    PhotosTestAlbum() {
        QDir(pictures.folder()).mkdir(QStringLiteral("photos"));
        QStringList rows;
        const char* types[count] = {"RAW", "live", "PORTRAIT", "", "LIVE"};
        for (int photo = 0; photo < count; ++photo) {
            pictures.write(QStringLiteral("photos/%1.png").arg(photo), 90, 160, colors[photo]);
            // The first row names its file without the extension.
            rows << QStringLiteral("%1\tPhoto %2\t%2:00\t%3").arg(photo == 0 ? QStringLiteral("0") : QStringLiteral("%1.png").arg(photo)).arg(photo).arg(types[photo]);
        }
        rows.insert(2, QStringLiteral("1.png\tthree fields\tonly"));
        rows.insert(3, QStringLiteral("missing.png\tnot there\t9:00\tRAW"));
        // A file that is there but is no picture.
        QFile broken(QDir(pictures.folder()).filePath(QStringLiteral("photos/broken.png")));
        if (broken.open(QIODevice::WriteOnly)) broken.write("not a picture");
        rows.insert(4, QStringLiteral("broken.png\tbroken\t9:00\tRAW"));
        writeTable(QStringLiteral("photos.txt"), rows);
    }

    void writeTable(const QString& name, const QStringList& rows) {
        QFile file(QDir(pictures.folder()).filePath(name));
        if (file.open(QIODevice::WriteOnly)) file.write(rows.join(u'\n').toUtf8());
    }

    // A Photos cue over the album, with its own settings after.
    std::shared_ptr<Cue> cue(const QString& label, QStringList settings = {}, const QString& table = QStringLiteral("photos.txt")) const {
        settings.prepend(setting("Image Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(table)));
        settings.prepend(setting("Image Assets", R"({"TypeID": "AssetFolderSetting", "FileName": "photos"})"));
        return pictures.cue("Photos", label, settings);
    }
    static QString startIndex(int index) {
        return setting("Start Index", QStringLiteral(R"({"TypeID": "NumberSetting", "Minimum": -9, "Maximum": 999, "DefaultValue": %1})").arg(index));
    }

    MediaTestPictures pictures;
};

// A status bar that draws nothing, so hiding the controls has one to fade.
class PlainStatusBar : public StatusBarHost {
public:
    std::shared_ptr<ui::View> view() override { return view_; }
    void update(const StatusBarState&, const ScenePlayer&) override {}

private:
    std::shared_ptr<ui::View> view_ = ui::make<ui::View>();
};

// A swipe across the photo, towards the next page or back.
inline void swipe(ScreenStage& stage, bool forward) {
    const ui::Rect bounds = stage.window()->bounds();
    const ui::Point right{bounds.maxX() - 30, bounds.midY()}, left{30, bounds.midY()};
    stage.fingers().pan(forward ? right : left, forward ? left : right, 0.2);
    stage.pump(1);
}

inline void doubleTapMiddle(ScreenStage& stage) {
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().tap({bounds.midX(), bounds.midY()}, 2);
}

inline void tapMiddle(ScreenStage& stage) {
    const ui::Rect bounds = stage.window()->bounds();
    stage.fingers().tap({bounds.midX(), bounds.midY()});
}

// The album's photo in the middle of the screen, by its colour; -1 for none.
inline int shownPhoto(ScreenStage& stage) {
    const ui::Rect bounds = stage.window()->bounds();
    const QColor shown = colorAt(stage.render(), bounds.midX(), bounds.midY());
    for (int photo = 0; photo < PhotosTestAlbum::count; ++photo) {
        if (near(shown, PhotosTestAlbum::colors[photo])) return photo;
    }
    return -1;
}

// The thumbnail drawn square, or -1 when none is.
inline int expandedThumbnail(const ThumbnailsViewController& strip) {
    const auto& view = strip.collectionView;
    for (int item = 0; item < view->numberOfItemsInSection(0); ++item) {
        const auto cell = view->cellForItem(ui::IndexPath::forItem(item, 0));
        if (cell && std::abs(cell->frame().size.width - cell->frame().size.height) < 0.01) return item;
    }
    return -1;
}

}  // namespace velkaro::testing
