// Writes the data-file cue project (testdata/data-cues): a Messages conversation with its script and
// pictures, and the Instagram feed, voicemail, recents and conversation list cues with their data tables
// and asset folder, with the media beside the project.
//
//   make_data_cues_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// Draws a 48 by 48 tile with a white disc 24 across, which leaves 12 pixels on each side. The
// default pen gives the disc a thin black outline.
bool writePicture(const QString& path, QColor colour) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(12, 12, 24, 24);
    painter.end();
    // No format is named, so Qt takes it from the suffix: the same code writes PNG for photo.png
    // and JPEG for Ann.jpg.
    return image.save(path);
}

// A cue of the tag with its asset folder and one data table filled with rows (at least one).
CuePtr dataCue(const QString& tag, const QString& folder, const QString& table, const QList<QStringList>& rows) {
    // An unknown tag yields null, which is handed on for main to report.
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return nullptr;
    if (auto assets = valueOf<AssetFolderSetting>(*cue, "Asset Files")) assets->setAuthoringPath(fileUrl(folder));
    // The blank row a table ends with, as one read in has: the export leaves the last row out.
    const QStringList blankRow(rows.last().size(), QString());
    // The blank row is as wide as the last real one: the Voicemail rows have 9 and 2 cells, so
    // theirs gets 2. The seven Messages rows become eight, and leaving out the last one keeps all
    // seven.
    if (auto data = valueOf<TableDataSetting>(*cue, table)) data->setDataList(rows + QList<QStringList>{blankRow});
    return cue;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_data_cues_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media/assets");
    // The tables below use the base names of these pictures (Ann, beach, photo) in their cells, so
    // a file renamed here needs its cells changed as well.
    if (!QDir().mkpath(assets) || !writePicture(QDir(assets).filePath("photo.png"), QColor(40, 120, 220)) ||
        !writePicture(QDir(assets).filePath("Ann.jpg"), QColor(220, 80, 60)) ||
        !writePicture(QDir(assets).filePath("beach.png"), QColor(240, 200, 80))) {
        std::printf("make_data_cues_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    // Has to come before the dataCue calls, which look cue types up by tag.
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Data cues");
    valueOf<TextSetting>(*data, "Scene name")->setText("Every data-file cue once");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    // The first cell holds a sender or a marker in angle brackets, the second the text. In Bob's
    // row the doubled backslash puts a backslash and the letter n into the cell, not a line break.
    auto messages = dataCue("Messages", assets, "Message Thread Data",
                            {{"<time>", "Today 9:41"},
                             {"Ann", "Are you coming tonight?"},
                             {"Ann", "<photo> the view from here"},
                             {"Me", "On my way [link]see map[/link]"},
                             {"Me", "<heart>"},
                             {"<status>", "Delivered"},
                             {"Bob", "Bring snacks\\nplease"}});
    // "Me" repeats the sender of two rows above, so the two spellings must stay the same. A null
    // cue is passed over here and caught by the loop below.
    if (messages) valueOf<TextSetting>(*messages, "User Name")->setText("Me");
    // List order becomes scene order. Rows of one table may differ in length, as in Recents with 5
    // and 4 cells, and counts such as "2,501" are plain text.
    const QList<CuePtr> cues{
        messages,
        dataCue("Instagram", assets, "Thread Data",
                {{"ann", "Lisbon", "Ann", "beach", "2,501", "Sunny day", "2h", "14", "photo", "liked by bob", "Yes", "3"}}),
        dataCue("Voicemail", assets, "Data",
                {{"Ann Lee", "mobile", "0:24", "Yesterday", "true", "Call me back when you can", "", "9:41", "Ann"},
                 {"Bob", "home"}}),
        dataCue("Recents", assets, "Data", {{"Ann", "mobile", "missed", "Today", "Ann"}, {"Bob Ray", "home", "outgoing", "Monday"}}),
        dataCue("MessageThreads", assets, "Thread Data", {{"Ann", "See you soon", "9:41", "Ann", "true"}, {"Bob", "Thanks!", "Monday"}}),
    };
    // The first null cue ends the run with 1 before the project is written; the media are already
    // on disk by then.
    for (const auto& cue : cues) {
        if (!cue) {
            std::printf("make_data_cues_project: a cue type is missing from the catalogue\n");
            return 1;
        }
        scene->insertCues(cue);
    }

    const QString projectPath = out.filePath("data_cues.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_data_cues_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_data_cues_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
