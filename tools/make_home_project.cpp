// Writes the home-screen projects, one per look (os15, os17, os18, os26): a home screen that zooms in
// with a target icon and a zoom-out index, a scrolling home screen over five pages, three of them
// filled, and two app switchers, the second over the current screen; with two dozen app icons, five
// app screenshots and a wallpaper of our own drawing beside them.
//
//   make_home_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <utility>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/table_data_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// An icon's place in this list is its number everywhere else: it gives the file name, the hue and
// the title, and the dock takes numbers 18 to 21, Phone to Calendar. Reordering the titles
// therefore changes the dock too. A list shorter than iconCount would still compile and leave null
// pointers that writeIcon reads through.
constexpr int iconCount = 24;
const char* const titles[iconCount] = {"Mail",   "Maps",    "Photos", "Camera",   "Clock",  "Weather", "Notes",  "Music",
                                       "Files",  "Wallet",  "News",   "Podcasts", "Books",  "Health",  "Home",   "Stocks",
                                       "Tips",   "Compass", "Phone",  "Messages", "Safari", "Calendar", "Fitness", "Translate"};

// Two digits with a leading zero, so 5 gives "app05.png". main writes the files under this name
// and the tables refer to them by it, so both sides stay in step.
QString iconName(int index) { return QStringLiteral("app%1.png").arg(index, 2, 10, QLatin1Char('0')); }

// A rounded square of its own hue with the title's first letter.
bool writeIcon(const QString& path, int index) {
    QImage image(180, 180, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hues are 15 degrees apart, 360 / 24: icon 5 runs from 75 to 95. Only the lower colour
    // can pass the end of the circle: icon 23 starts at 345 and its 365 wraps to 5, since fromHsv
    // takes hues up to 359.
    const QColor top = QColor::fromHsv((index * 360 / iconCount) % 360, 170, 250);
    const QColor bottom = QColor::fromHsv((index * 360 / iconCount + 20) % 360, 220, 200);
    QLinearGradient fill(0, 0, 0, 180);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(0, 0, 180, 180);
    p.setPen(Qt::white);
    // The size is in pixels, not points, so the letter fills the same part of the picture whatever
    // the screen's resolution.
    QFont font;
    font.setPixelSize(96);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 180, 180), Qt::AlignCenter, QString(QLatin1Char(titles[index][0])));
    // Painting has to be finished before the image is read for saving.
    p.end();
    return image.save(path);
}

// Page lines: picture, title, target, badge.
QList<QStringList> pageRows(int first, int count, int target) {
    // The target is an icon number, not a row on the page, so a page that does not hold that icon
    // has no target. Badges fall on icons 2, 9, 16 and 23 and show the icon's own number. first +
    // count must stay within iconCount.
    QList<QStringList> rows;
    for (int i = first; i < first + count; ++i) {
        rows.append({iconName(i), QString::fromLatin1(titles[i]), i == target ? QStringLiteral("true") : QString(),
                     i % 7 == 2 ? QString::number(i) : QString()});
    }
    return rows;
}

// The dock: four icons, the second a target with a badge.
const QList<QStringList> dockRows = {{iconName(18), "", ""}, {iconName(19), "true", "3"}, {iconName(20), "", ""}, {iconName(21), "", ""}};

// A data table as the editor keeps it: its rows, then the blank row it always ends with.
void fillTable(const Cue& cue, const QString& name, const QList<QStringList>& rows) {
    // The blank row takes its width from the last row, three empty cells for the dock of a home
    // screen, so the rows given must not be empty.
    const QStringList blankRow(rows.last().size(), QString());
    valueOf<TableDataSetting>(cue, name)->setDataList(rows + QList<QStringList>{blankRow});
}

// Adds the look through the shared helper of the same name, then sets the wallpaper only if that
// helper returned a group.
void addTheme(Scene& scene, const QString& look, const QString& wallpaper) {
    if (const auto group = project_building::addTheme(scene, look))
        valueOf<ImageFileSetting>(*group, "Home Screen Wallpaper")->setAuthoringPath(fileUrl(wallpaper));
}

// A screenshot of an app: its hue's bar over a light page with a few lines.
bool writeScreenshot(const QString& path, int index) {
    QImage image(390, 844, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 248));
    QPainter p(&image);
    p.fillRect(0, 0, 390, 120, QColor::fromHsv((index * 360 / iconCount) % 360, 170, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 216));
    // Nine lines from y = 160 down to 672, with widths repeating as 342, 282 and 222.
    for (int line = 0; line < 9; ++line) p.drawRoundedRect(24, 160 + line * 64, 342 - (line % 3) * 60, 28, 8, 8);
    p.end();
    return image.save(path);
}

// Both the icons and the screenshots are named relative to the one asset folder, so main writes
// them side by side. Apps 0, 2 and 4 carry "Open", the others an empty cell. Returns null when the
// tag gives no cue.
CuePtr switcherCue(const QString& assets, bool homeMode) {
    auto cue = CueData::makeCueForTypeTag("AppSwitcher");
    if (!cue) return nullptr;
    valueOf<AssetFolderSetting>(*cue, "Asset Files")->setAuthoringPath(fileUrl(assets));
    QList<QStringList> apps;
    for (int i = 0; i < 5; ++i) {
        apps.append({QString::fromLatin1(titles[i]), i % 2 ? QString() : QStringLiteral("Open"), iconName(i),
                     QStringLiteral("shot%1.png").arg(i)});
    }
    fillTable(*cue, "App Data", apps);
    fillTable(*cue, "Dock Data", {{iconName(18)}, {iconName(19)}, {iconName(20)}, {iconName(21)}});
    valueOf<SwitchSetting>(*cue, "Use Home Animation")->setIsOn(homeMode);
    return cue;
}

// Serves both home-screen tags, which take the same folder and dock settings. The caller fills the
// icon tables, whose names differ between the two.
CuePtr homeCue(const QString& tag, const QString& icons) {
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return nullptr;
    valueOf<AssetFolderSetting>(*cue, "Image Assets")->setAuthoringPath(fileUrl(icons));
    fillTable(*cue, "Dock Icon Names", dockRows);
    return cue;
}

}  // namespace

// Returns 2 for a wrong command line, 1 for the first failure and 0 when all four projects are
// written. The application object must be the GUI one because writeIcon draws text.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_home_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString icons = out.filePath("media/icons"), wallpaper = out.filePath("media/wallpaper.png");
    // mkpath also creates "media" on the way to "media/icons", so it must come before the
    // wallpaper is written there.
    bool written = QDir().mkpath(icons) &&
                   writeGradientPicture(wallpaper, {1179, 2556}, QColor(30, 60, 140), QColor(200, 90, 120));
    // The flag in each loop's condition stops the work at the first file that fails, and the one
    // check below reports it.
    for (int i = 0; i < iconCount && written; ++i) written = writeIcon(QDir(icons).filePath(iconName(i)), i);
    for (int i = 0; i < 5 && written; ++i) written = writeScreenshot(QDir(icons).filePath(QStringLiteral("shot%1.png").arg(i)), i);
    if (!written) {
        std::printf("make_home_project: cannot write into %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    const std::pair<QString, QString> looks[] = {
        {"iOS 15", "home_os15"}, {"iOS 17", "home_os17"}, {"iOS 18", "home_os18"}, {"iOS 26", "home_os26"}};
    // Each look gets a fresh scene, while the pictures under "media" are written once and used by
    // all four. A failure here leaves the projects already written on disk.
    for (const auto& [look, name] : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Home screens");
        valueOf<TextSetting>(*data, "Scene name")->setText("Icons, dock and the zoom");
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, look, wallpaper);

        auto home = homeCue("HomeScreen", icons);
        auto scrolling = homeCue("ScrollingHomeScreen", icons);
        if (!home || !scrolling) {
            std::printf("make_home_project: the catalogue has no home-screen cue\n");
            return 1;
        }
        fillTable(*home, "Icon Order Names", pageRows(0, 16, 5));
        valueOf<SwitchSetting>(*home, "Force Use Zoom In Transition")->setIsOn(true);
        valueOf<SwitchSetting>(*home, "Use Zoom Out Transition")->setIsOn(true);
        // The same number as the target given to pageRows above, Weather; change them together.
        valueOf<NumberSetting>(*home, "Zoom Out Index")->setDefaultValue(5);
        // The pages hold icons 0 to 11, 6 to 13 and 12 to 17, so neighbouring pages overlap or
        // meet. Target 1 appears on the first page only.
        for (int page = 0; page < 3; ++page) {
            fillTable(*scrolling, QStringLiteral("Page %1 Icon Order Names").arg(page + 1),
                      pageRows(page * 6, page == 2 ? 6 : 12 - page * 4, 1));
        }
        auto cards = switcherCue(icons, false);
        auto overHome = switcherCue(icons, true);
        if (!cards || !overHome) {
            std::printf("make_home_project: the catalogue has no app-switcher cue\n");
            return 1;
        }
        scene->insertCues(home);
        scene->insertCues(scrolling);
        scene->insertCues(cards);
        scene->insertCues(overHome);
        const QString projectPath = out.filePath(name + ".vkosceneproj");
        if (auto saved = writeProjectFile(scene, projectPath); !saved) {
            std::printf("make_home_project: %s\n", qPrintable(saved.error().message));
            return 1;
        }
        std::printf("make_home_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
