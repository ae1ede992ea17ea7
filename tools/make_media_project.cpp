// Writes the media projects (testdata/media), one per look (os18, os26): one cue of each picture screen
// with small pictures of its own: a full-screen picture with a photo frame and a second one after it, a
// tall picture to scroll with a top inset, the same with headers that cross-fade, a picture to write on,
// and three pictures and a clip to page; then the video screens on two-second clips: a full-screen video,
// a video series with swipe buttons, an image series and an image stack over a video; last the camera
// scenes over the live camera: another app's camera with its two overlays and a shutter tap area, a video
// recorder with its overlays and timecode, and, after a theme of the newest look, the camera app in video
// mode. Beside them the Photos projects, one per look (os18, os26, os26 in dark mode): five photos listed
// by their "Image Data", shown from the third, then again from the first.
//
//   make_media_project OUT_FOLDER

#include <QGuiApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/table_data_setting.h"
#include "Orbisk/model/scene.h"
#include "platform/media/test_video_fixture.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// A landscape: sky, sun and two hills.
bool writeLandscape(const QString& path, QSize size, QColor sky, QColor hills) {
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, sky);
    gradient.setColorAt(1, sky.lighter(160));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(255, 214, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.75, size.height() * 0.3), size.height() * 0.12, size.height() * 0.12);
    painter.setBrush(hills);
    painter.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.6, size.width() * 0.9, size.height() * 0.8));
    painter.setBrush(hills.darker(130));
    painter.drawEllipse(QRectF(size.width() * 0.35, size.height() * 0.68, size.width() * 0.9, size.height() * 0.8));
    painter.end();
    return image.save(path, "PNG");
}

// A tall page of cards, each with a picture band and two grey lines, numbered so scrolling shows.
bool writeTallPage(const QString& path, QSize size, int cards) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(242, 242, 247));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cardHeight = double(size.height()) / cards;
    for (int card = 0; card < cards; ++card) {
        const QRectF frame(size.width() * 0.05, card * cardHeight + cardHeight * 0.06, size.width() * 0.9, cardHeight * 0.88);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(frame, 24, 24);
        painter.setBrush(QColor::fromHsv((card * 47) % 360, 120, 220));
        painter.drawRoundedRect(QRectF(frame.left() + 24, frame.top() + 24, frame.width() - 48, frame.height() * 0.55), 16, 16);
        painter.setBrush(QColor(200, 200, 206));
        painter.drawRoundedRect(QRectF(frame.left() + 24, frame.top() + frame.height() * 0.68, frame.width() * 0.7, 28), 14, 14);
        painter.drawRoundedRect(QRectF(frame.left() + 24, frame.top() + frame.height() * 0.68 + 48, frame.width() * 0.45, 28), 14, 14);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(int(cardHeight * 0.2));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(frame.left() + 24, frame.top() + 24, frame.width() - 48, frame.height() * 0.55), Qt::AlignCenter,
                         QString::number(card + 1));
    }
    painter.end();
    return image.save(path, "PNG");
}

// A header bar: a plain colour with a title.
bool writeHeader(const QString& path, QSize size, QColor color, const QString& title) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, title);
    painter.end();
    return image.save(path, "PNG");
}

// A photo frame: a white border with a round-cornered window.
bool writeFrame(const QString& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    QPainterPath window;
    window.addRoundedRect(QRectF(size.width() * 0.08, size.height() * 0.08, size.width() * 0.84, size.height() * 0.84), 30, 30);
    painter.fillPath(window, Qt::transparent);
    painter.end();
    return image.save(path, "PNG");
}

CuePtr cueOf(const QString& tag) {
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) std::printf("make_media_project: the catalogue has no %s cue\n", qPrintable(tag));
    return cue;
}

void setPicture(const Cue& cue, const QString& name, const QString& path) {
    if (auto file = valueOf<FileSetting>(cue, name)) file->setAuthoringPath(fileUrl(path));
}

void setNumber(const Cue& cue, const QString& name, int value) {
    if (auto number = valueOf<NumberSetting>(cue, name)) number->setDefaultValue(value);
}

// Five photos of the Photos projects, of all three shapes, with their rows: file (the first without its
// extension), title, time and type.
bool writePhotos(const QDir& folder, QList<QStringList>& rows) {
    struct Photo {
        const char* name;
        QSize size;
        QColor sky, hills;
        const char *title, *time, *type;
    };
    const Photo photos[] = {
        {"harbour", {600, 800}, QColor(80, 160, 230), QColor(60, 150, 90), "June 13, 2020", "1:18 PM", "LIVE"},
        {"meadow", {800, 600}, QColor(150, 200, 240), QColor(90, 170, 60), "Yesterday", "9:02 AM", "RAW"},
        {"sunset", {600, 900}, QColor(240, 130, 90), QColor(90, 60, 100), "Saturday", "7:45 PM", "portrait"},
        {"lake", {700, 700}, QColor(60, 110, 180), QColor(40, 90, 80), "March 2, 2021", "4:30 PM", ""},
        {"dunes", {900, 500}, QColor(250, 200, 120), QColor(200, 140, 70), "Today", "11:11 AM", "LIVE"},
    };
    if (!folder.mkpath(QStringLiteral("."))) return false;
    for (const Photo& photo : photos) {
        const QString file = QString::fromLatin1(photo.name) + QStringLiteral(".png");
        if (!writeLandscape(folder.filePath(file), photo.size, photo.sky, photo.hills)) return false;
        rows << QStringList{rows.isEmpty() ? QString::fromLatin1(photo.name) : file, QString::fromLatin1(photo.title),
                            QString::fromLatin1(photo.time), QString::fromLatin1(photo.type)};
    }
    return true;
}

// Black status texts over the light viewer, white ones over the dark one.
CuePtr photosCue(const QString& folder, const QList<QStringList>& rows, int startIndex, bool dark) {
    auto cue = cueOf("Photos");
    if (!cue) return nullptr;
    if (auto assets = valueOf<AssetFolderSetting>(*cue, "Image Assets")) assets->setAuthoringPath(fileUrl(folder));
    // A table keeps a blank last row for the next entry.
    if (auto data = valueOf<TableDataSetting>(*cue, "Image Data")) data->setDataList(rows + QList<QStringList>{{"", "", "", ""}});
    setNumber(*cue, "Start Index", startIndex);
    if (auto bar = valueOf<EnumSetting>(*cue, "StatusBar")) bar->setSelectedTitle(dark ? "White" : "Black");
    return cue;
}

// The Photos projects beside the media project, one per look and mode.
bool writePhotosProjects(const QDir& out, const QDir& files) {
    const QDir folder(files.filePath("Photos"));
    QList<QStringList> rows;
    if (!writePhotos(folder, rows)) {
        std::printf("make_media_project: cannot write the photos into %s\n", qPrintable(folder.path()));
        return false;
    }
    struct Project {
        const char* look;
        bool dark;
        const char* name;
    };
    for (const Project project : {Project{"iOS 18", false, "photos_os18"}, Project{"iOS 26", false, "photos_os26"},
                                  Project{"iOS 26", true, "photos_os26_dark"}}) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Photos");
        valueOf<TextSetting>(*data, "Scene name")->setText("Five photos in the Photos app");
        valueOf<TextSetting>(*data, "Version")->setText("1");
        auto theme = makeCue<ThemeCue>();
        scene->insertCues(theme);
        if (const auto group = groupOf(*scene, *theme, "Theme")) {
            valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(project.look);
            valueOf<TextSetting>(*group, "Time")->setText("9:41");
            valueOf<SwitchSetting>(*group, "Dark Mode")->setIsOn(project.dark);
        }
        const auto third = photosCue(folder.path(), rows, 2, project.dark), first = photosCue(folder.path(), rows, 0, project.dark);
        if (!third || !first) return false;
        scene->insertCues(third);
        scene->insertCues(first);
        const QString projectPath = out.filePath(QString::fromLatin1(project.name) + QStringLiteral(".vkosceneproj"));
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_media_project: %s\n", qPrintable(written.error().message));
            return false;
        }
        std::printf("make_media_project: wrote %s\n", qPrintable(projectPath));
    }
    return true;
}

// Two-second clips of two colours each, in a folder of their own, as the cues' videos.
bool writeClips(const QDir& folder) {
    const struct {
        const char* name;
        QSize size;
        QColor first, last;
    } clips[] = {{"sea.mov", {320, 180}, QColor(40, 120, 220), QColor(30, 180, 200)},
                 {"sunset.mov", {240, 320}, QColor(240, 130, 40), QColor(200, 60, 90)},
                 {"forest.mov", {320, 240}, QColor(40, 150, 70), QColor(120, 190, 60)}};
    for (const auto& clip : clips) {
        const media::testing::VideoFixture fixture{.size = clip.size, .firstColor = clip.first, .lastColor = clip.last, .framesPerColour = 10};
        if (const auto made = media::testing::makeVideoFixture(folder.filePath(clip.name), fixture); !made) {
            std::printf("make_media_project: %s\n", qPrintable(made.error()));
            return false;
        }
    }
    return true;
}

void setFolder(const Cue& cue, const QString& name, const QDir& folder, const QStringList& order) {
    if (auto ordered = valueOf<OrderedAssetFolderSetting>(cue, name)) {
        ordered->setAuthoringPath(fileUrl(folder.path()));
        ordered->setOrder(order);
    } else if (auto plain = valueOf<AssetFolderSetting>(cue, name)) {
        plain->setAuthoringPath(fileUrl(folder.path()));
    }
}

void setChoice(const Cue& cue, const QString& name, const QString& choice) {
    if (auto selected = valueOf<EnumSetting>(cue, name)) selected->setSelectedTitle(choice);
}

void setSwitch(const Cue& cue, const QString& name, bool on) {
    if (auto toggle = valueOf<SwitchSetting>(cue, name)) toggle->setIsOn(on);
}

// The video screens and the series: a full-screen video, a video series whose rows swipe open to a
// "Hide" that deletes and a "More" that ends the step, an image series and an image stack over a video.
// The pictures and clips are written beside the others.
bool addVideoAndSeriesCues(Scene& scene, const QDir& files) {
    const QDir clips(files.filePath("Clips")), actions(files.filePath("Actions")), stack(files.filePath("Stack"));
    for (const QDir& folder : {clips, actions, stack}) QDir().mkpath(folder.path());
    const bool drawn = writeClips(clips) && writeHeader(actions.filePath("trash.png"), {60, 60}, QColor(255, 59, 48), "X") &&
                       writeHeader(files.filePath("series_header.png"), {1179, 200}, QColor(20, 20, 24), "Clips") &&
                       writeFrame(stack.filePath("1.png"), {400, 800}) &&
                       writeLandscape(stack.filePath("2.png"), {400, 800}, QColor(120, 80, 200), QColor(60, 140, 90)) &&
                       writeLandscape(stack.filePath("3.png"), {400, 800}, QColor(240, 200, 80), QColor(200, 90, 40));
    if (!drawn) return false;
    const auto video = cueOf("FullscreenVideo"), videoSeries = cueOf("ScrollingVideoSeries"), imageSeries = cueOf("ScrollingImageSeries");
    const auto imageStack = cueOf("ImageStack");
    if (!video || !videoSeries || !imageSeries || !imageStack) return false;

    setPicture(*video, "Video file", clips.filePath("sea.mov"));
    setSwitch(*video, "Autoplay", true);

    const QStringList clipOrder = {"sea.mov", "sunset.mov", "forest.mov"};
    setFolder(*videoSeries, "Contents", clips, clipOrder);
    setPicture(*videoSeries, "Overlay Image", files.filePath("series_header.png"));
    setFolder(*videoSeries, "Action Assets", actions, {});
    if (auto list = valueOf<TableDataSetting>(*videoSeries, "Action List")) {
        list->setDataList({{"Hide", "255", "59", "48", "trash", "Delete"}, {"More", "0", "122", "255", "", "Next Cue"}, {}});
    }

    setFolder(*imageSeries, "Contents", QDir(files.filePath("Pages")), {"1.png", "2.png", "3.png"});
    setSwitch(*imageSeries, "Loop", true);
    // Its first page is a light sky under the bar.
    setChoice(*imageSeries, "StatusBar", "Black");

    setFolder(*imageStack, "Image Assets", stack, {"1.png", "2.png", "3.png"});
    // The light skies of the stack: the phone draws dark status glyphs over them.
    setChoice(*imageStack, "StatusBar", "Black");
    setChoice(*imageStack, "Image Scaling", "Aspect Fill");
    setPicture(*imageStack, "Background Video File", clips.filePath("forest.mov"));

    for (const auto& cue : {video, videoSeries, imageSeries, imageStack}) scene.insertCues(cue);
    return true;
}

// Another app's camera chrome over the live picture: a dark bar at the bottom with a round shutter, a
// white ring when standing by and a filled one as it fires; the mask is the shutter alone.
bool writeCameraChrome(const QString& path, QSize size, bool fired, bool maskOnly) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF shutter(size.width() / 2.0, size.height() * 0.88);
    const double radius = size.width() * 0.09;
    if (!maskOnly) {
        painter.fillRect(QRectF(0, size.height() * 0.8, size.width(), size.height() * 0.2), QColor(0, 0, 0, 170));
        painter.fillRect(QRectF(0, 0, size.width(), size.height() * 0.07), QColor(0, 0, 0, 170));
        painter.setPen(QPen(Qt::white, radius * 0.18));
        painter.setBrush(fired ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
    }
    painter.drawEllipse(shutter, radius, radius);
    painter.end();
    return image.save(path, "PNG");
}

// A recorder's overlay: a red record button at the bottom, round while idle and a square while recording.
bool writeRecorderOverlay(const QString& path, QSize size, bool recording) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2.0, size.height() * 0.86);
    const double radius = size.width() * 0.08;
    painter.setPen(QPen(Qt::white, radius * 0.15));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 1.25, radius * 1.25);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 59, 48));
    if (recording) {
        painter.drawRoundedRect(QRectF(centre.x() - radius * 0.55, centre.y() - radius * 0.55, radius * 1.1, radius * 1.1), radius * 0.15,
                                radius * 0.15);
    } else {
        painter.drawEllipse(centre, radius, radius);
    }
    painter.end();
    return image.save(path, "PNG");
}

void setDecimal(const Cue& cue, const QString& name, float value) {
    if (auto number = valueOf<FloatSetting>(cue, name)) number->setDefaultValue(value);
}

// The camera scenes, on whatever camera the player has (the test pattern where there is none). Nothing
// they take goes into the photo library.
bool addCameraCues(Scene& scene, const QDir& files) {
    const QDir camera(files.filePath("Camera"));
    const QSize screen(1179, 2556);
    const bool drawn = QDir().mkpath(camera.path()) && writeCameraChrome(camera.filePath("standby.png"), screen, false, false) &&
                       writeCameraChrome(camera.filePath("shutter.png"), screen, true, false) &&
                       writeCameraChrome(camera.filePath("tap_area.png"), {393, 852}, false, true) &&
                       writeRecorderOverlay(camera.filePath("idle.png"), screen, false) &&
                       writeRecorderOverlay(camera.filePath("recording.png"), screen, true);
    if (!drawn) return false;
    const auto custom = cueOf("Camera"), record = cueOf("VideoRecord"), videoCamera = cueOf("VideoCamera");
    if (!custom || !record || !videoCamera) return false;

    setPicture(*custom, "Standby Overlay", camera.filePath("standby.png"));
    setPicture(*custom, "Shutter Clicked", camera.filePath("shutter.png"));
    setPicture(*custom, "Shutter Tap Area Image", camera.filePath("tap_area.png"));
    setSwitch(*custom, "Save to Device", false);

    setPicture(*record, "Idle", camera.filePath("idle.png"));
    setPicture(*record, "Recording", camera.filePath("recording.png"));
    setSwitch(*record, "Show Timecode", true);
    const std::pair<const char*, float> timecode[] = {
        {"Timecode Origin X", 38}, {"Timecode Origin Y", 7}, {"Timecode Size Width", 16}, {"Timecode Size Height", 3}};
    for (const auto& [name, percent] : timecode) setDecimal(*record, name, percent);

    setSwitch(*videoCamera, "Save to Device", false);
    setSwitch(*videoCamera, "Default Selfie Camera", false);

    for (const auto& cue : {custom, record}) scene.insertCues(cue);
    // The camera app in video mode is the newest look's: a theme brings it in just before.
    auto theme = makeCue<ThemeCue>();
    scene.insertCues(theme);
    if (const auto group = groupOf(scene, *theme, "Theme")) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle("iOS 26");
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
    }
    scene.insertCues(videoCamera);
    return true;
}

// The media project in one look: the pictures, the paged pictures with a video, the video screens and
// the cameras.
bool writeMediaProject(const QDir& out, const QDir& files, const char* look, const char* name) {
    const QDir pages(files.filePath("Pages"));
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Media");
    valueOf<TextSetting>(*data, "Scene name")->setText("Pictures full screen, scrolled, written on and paged");
    valueOf<TextSetting>(*data, "Version")->setText("1");
    auto theme = makeCue<ThemeCue>();
    scene->insertCues(theme);
    if (const auto group = groupOf(*scene, *theme, "Theme")) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look);
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
    }

    const auto framed = cueOf("FullscreenImage"), second = cueOf("FullscreenImage"), scrolling = cueOf("ScrollingImage");
    const auto animated = cueOf("AnimatedScrollingImage"), writeOn = cueOf("WriteOnImage"), paged = cueOf("PagedImages");
    if (!framed || !second || !scrolling || !animated || !writeOn || !paged) return false;

    setPicture(*framed, "Image file", files.filePath("beach.png"));
    setPicture(*framed, "Overlay Image file", files.filePath("frame.png"));
    const std::pair<const char*, int> frame[] = {{"Photo Frame Origin X", 10}, {"Photo Frame Origin Y", 30},
                                                 {"Photo Frame Size Width", 80}, {"Photo Frame Size Height", 40}};
    for (const auto& [edge, percent] : frame) setNumber(*framed, edge, percent);
    setPicture(*second, "Image file", files.filePath("dusk.png"));
    if (auto mode = valueOf<EnumSetting>(*second, "Content Mode")) mode->setSelectedTitle("Aspect Fill");

    setPicture(*scrolling, "Scrolling Image", files.filePath("feed.png"));
    setNumber(*scrolling, "Content Inset Top", 40);

    setPicture(*animated, "Scrolling Image", files.filePath("feed.png"));
    setPicture(*animated, "Before Header Image", files.filePath("before.png"));
    setPicture(*animated, "After Header Image", files.filePath("after.png"));

    setPicture(*writeOn, "Background Image", files.filePath("paper.png"));
    setNumber(*writeOn, "Brush Size", 6);
    // The paper and the pages are light: the phone draws dark status glyphs over them.
    setChoice(*writeOn, "StatusBar", "Black");
    setChoice(*paged, "StatusBar", "Black");

    if (auto folder = valueOf<OrderedAssetFolderSetting>(*paged, "Image Assets")) {
        folder->setAuthoringPath(fileUrl(pages.path()));
        folder->setOrder({"1.png", "2.png", "clip.mov", "3.png"});
    }
    setNumber(*paged, "Spacing between pages", 20);
    // A video among the pages, played as its page comes into view.
    const media::testing::VideoFixture pageClip{.size = {360, 640}, .firstColor = QColor(220, 60, 120), .lastColor = QColor(60, 200, 220), .framesPerColour = 10};
    if (const auto made = media::testing::makeVideoFixture(pages.filePath("clip.mov"), pageClip); !made) {
        std::printf("make_media_project: %s\n", qPrintable(made.error()));
        return false;
    }

    for (const auto& cue : {framed, second, scrolling, animated, writeOn, paged}) scene->insertCues(cue);
    if (!addVideoAndSeriesCues(*scene, files) || !addCameraCues(*scene, files)) return false;

    const QString projectPath = out.filePath(QString::fromLatin1(name) + QStringLiteral(".vkosceneproj"));
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_media_project: %s\n", qPrintable(written.error().message));
        return false;
    }
    std::printf("make_media_project: wrote %s\n", qPrintable(projectPath));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_media_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir files(out.filePath("media_files"));
    const QDir pages(files.filePath("Pages"));
    if (!QDir().mkpath(pages.path())) {
        std::printf("make_media_project: cannot make %s\n", qPrintable(pages.path()));
        return 1;
    }
    const bool drawn = writeLandscape(files.filePath("beach.png"), {600, 400}, QColor(70, 150, 230), QColor(60, 160, 90)) &&
                       writeLandscape(files.filePath("dusk.png"), {400, 600}, QColor(200, 90, 120), QColor(70, 60, 110)) &&
                       writeFrame(files.filePath("frame.png"), {300, 300}) && writeTallPage(files.filePath("feed.png"), {600, 3000}, 6) &&
                       writeHeader(files.filePath("before.png"), {1179, 300}, QColor(40, 110, 220), "Feed") &&
                       writeHeader(files.filePath("after.png"), {1179, 180}, QColor(30, 30, 40), "Feed") &&
                       writeGradientPicture(files.filePath("paper.png"), {400, 800}, QColor(255, 252, 235), QColor(245, 238, 210)) &&
                       writeLandscape(pages.filePath("1.png"), {400, 700}, QColor(90, 170, 240), QColor(80, 170, 70)) &&
                       writeLandscape(pages.filePath("2.png"), {700, 400}, QColor(250, 160, 60), QColor(150, 90, 50)) &&
                       writeLandscape(pages.filePath("3.png"), {500, 500}, QColor(30, 40, 90), QColor(20, 80, 70));
    if (!drawn) {
        std::printf("make_media_project: cannot write the pictures into %s\n", qPrintable(files.path()));
        return 1;
    }

    registerAllCueClasses();
    for (const auto& [look, name] : {std::pair{"iOS 18", "media_os18"}, std::pair{"iOS 26", "media_os26"}}) {
        if (!writeMediaProject(out, files, look, name)) return 1;
    }
    return writePhotosProjects(out, files) ? 0 : 1;
}
