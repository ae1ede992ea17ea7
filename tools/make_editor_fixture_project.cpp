// Writes the authoring program's test fixture (testdata/editor-fixture): a project file with a few
// cues, a call group shared by two of them, an image, a data table and an asset folder, with its media
// beside it.
//
//   make_editor_fixture_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <cstdio>

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/phone_app_cues.h"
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

// The setting found is used straight away, so name has to be the exact name of a TextSetting in
// the group.
void setText(const GroupSetting& group, const QString& name, const QString& text) {
    valueOf<TextSetting>(group, name)->setText(text);
}

// A small picture in two colours, diagonally split, so that a viewer can tell the files apart.
bool writePicture(const QString& path, QColor first, QColor second) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(first);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(second);
    // The triangle covers the lower right half, so first stays visible at the upper left and
    // second fills the rest.
    painter.drawPolygon(QPolygon({QPoint(64, 0), QPoint(64, 64), QPoint(0, 64)}));
    // Painting has to end before the save, so that the image is no longer held by the painter when
    // it is encoded.
    painter.end();
    return image.save(path, "PNG");
}

}  // namespace

// Exit code 2 means wrong arguments, 1 a failed write and 0 a finished project.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_editor_fixture_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString posterPath = out.filePath("media/poster.png");
    const QString iconsPath = out.filePath("media/icons");
    // Creating media/icons also creates media above it, so this one call has to come first for all
    // three pictures. The chain stops at the first failure.
    if (!QDir().mkpath(iconsPath) || !writePicture(posterPath, QColor(30, 90, 200), QColor(250, 200, 40)) ||
        !writePicture(QDir(iconsPath).filePath("ada.png"), Qt::white, QColor(200, 40, 60)) ||
        !writePicture(QDir(iconsPath).filePath("bob.png"), Qt::black, QColor(40, 180, 90))) {
        std::printf("make_editor_fixture_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }

    // The cue classes are registered before the first cue is made.
    registerCoreCueClasses();
    // The call cues' group template is registered by the first incoming-call cue.
    auto incoming = makeCue<IncomingCallCue>();
    auto scene = Scene::make();
    setText(*scene->sceneData(), "Project name", "Demo");
    setText(*scene->sceneData(), "Scene name", "A call and the recents");
    setText(*scene->sceneData(), "Description", "Fixture for the authoring program's tests");
    setText(*scene->sceneData(), "Version", "1");

    incoming->setLabelTag("ring");
    scene->insertCues(incoming);
    // The group is fetched after the cue has gone into the scene and is dereferenced at once, so
    // "call 1" must exist by this point.
    auto call = scene->groupSettingManager()->groupSettingNamed("call 1");
    setText(*call, "Caller name", "Ada");
    valueOf<ImageFileSetting>(*call, "LargeProfilePic")->setAuthoringPath(fileUrl(posterPath));

    // This cue gets no caller of its own here; the name and picture were set on the call group.
    auto talking = makeCue<CallInProgressCue>();
    scene->insertCues(talking);

    auto wait = makeCue<DelayCue>();
    valueOf<FloatSetting>(*wait, "Delay seconds")->setDefaultValue(2.5f);
    scene->insertCues(wait);

    auto recents = makeCue<RecentsCue>();
    recents->setLabelTag("recents");
    // The last column holds file names, which match the ada.png and bob.png written into
    // iconsPath. "Asset Files" is pointed at that same folder below, so renaming a picture means
    // changing both places.
    valueOf<TableDataSetting>(*recents, "Data")
        ->setDataList({{"Ada", "mobile", "missed", "Yesterday", "ada.png"},
                       {"Bob", "home", "outgoing", "Monday", "bob.png"},
                       {"", "", "", "", ""}});
    valueOf<AssetFolderSetting>(*recents, "Asset Files")->setAuthoringPath(fileUrl(iconsPath));
    scene->insertCues(recents);

    auto overlay = makeCue<OverlayImageCue>();
    // The overlay reuses the caller's poster, so two settings in the project refer to one media
    // file.
    valueOf<ImageFileSetting>(*overlay, "Image")->setAuthoringPath(fileUrl(posterPath));
    scene->insertCues(overlay);

    const QString projectPath = out.filePath("editor_fixture.vkosceneproj");
    // The project is written last, once its media is on disk and every cue is in the scene.
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_editor_fixture_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_editor_fixture_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
