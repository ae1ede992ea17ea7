// Writes the messaging apps project (testdata/messaging-apps): in the os17, os18 and os26 looks the
// Messages conversation list, then the custom, OnlyFans, Hinge and Instagram conversations, each with
// rows already shown and the next message left to type; the custom skin brings its own typing box,
// send button and overlay pictures.
//
//   make_messaging_apps_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

bool writeFace(const QString& path, QColor colour) {
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(150));
    painter.drawEllipse(QPointF(60, 48), 26, 26);
    painter.drawEllipse(QPointF(60, 130), 50, 40);
    return image.save(path);
}

// The custom skin's pictures: a rounded typing box, a round send button and a banner overlay.
bool writeSkin(const QDir& folder) {
    QImage box(96, 96, QImage::Format_ARGB32);
    box.fill(Qt::transparent);
    QPainter boxPainter(&box);
    boxPainter.setRenderHint(QPainter::Antialiasing);
    boxPainter.setPen(QPen(QColor(255, 120, 60), 6));
    boxPainter.setBrush(QColor(255, 240, 230));
    boxPainter.drawRoundedRect(QRectF(3, 3, 90, 90), 30, 30);
    boxPainter.end();
    QImage send(63, 63, QImage::Format_ARGB32);
    send.fill(Qt::transparent);
    QPainter sendPainter(&send);
    sendPainter.setRenderHint(QPainter::Antialiasing);
    sendPainter.setPen(Qt::NoPen);
    sendPainter.setBrush(QColor(255, 120, 60));
    sendPainter.drawEllipse(QRectF(0, 0, 63, 63));
    sendPainter.end();
    QImage overlay(390, 40, QImage::Format_ARGB32);
    overlay.fill(QColor(255, 120, 60, 200));
    return box.save(folder.filePath("typing_box.png")) && send.save(folder.filePath("send.png")) &&
           overlay.save(folder.filePath("banner.png"));
}

void addTheme(Scene& scene, const QString& look) {
    auto theme = makeCue<ThemeCue>();
    scene.insertCues(theme);
    const auto reference = valueOf<GroupSettingReference>(*theme, "Theme");
    if (const auto group = reference ? scene.groupSettingManager()->groupSettingNamed(reference->groupName()) : nullptr) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look);
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
    }
}

CuePtr tableCue(const QString& tag, const QString& assets, const QString& table, QList<QStringList> rows) {
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return nullptr;
    if (auto folder = valueOf<AssetFolderSetting>(*cue, "Asset Files")) folder->setAuthoringPath(fileUrl(assets));
    // The export leaves the table's last row out: it is the editor's blank row.
    rows << QStringList{};
    if (auto data = valueOf<TableDataSetting>(*cue, table)) data->setDataList(rows);
    if (auto name = valueOf<TextSetting>(*cue, "User Name")) name->setText("Me");
    return cue;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_messaging_apps_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media/assets");
    const QDir pictures(assets);
    if (!QDir().mkpath(assets) || !writeFace(pictures.filePath("Anna.png"), QColor(230, 150, 120)) || !writeSkin(pictures)) {
        std::printf("make_messaging_apps_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Messaging apps");
    valueOf<TextSetting>(*data, "Scene name")->setText("The conversation list and the four skinned messaging apps");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    const QList<QStringList> threads{{"Anna Lopez", "See you at 7:30", "9:41 AM", "Anna", "true"},
                                     {"Ben Adams", "Thanks!", "Yesterday"},
                                     {"Anna Maria Lopez", "Where are you?", "Monday"}};
    const QList<QStringList> conversation{{"Anna", "Are we still on for tonight?"},
                                          {"Me", "Yes! 7:30 at the little place"},
                                          {"Anna", "Perfect, see you there"},
                                          {"Me", "On my way"}};
    const QString skinned[] = {"CustomMessages", "OnlyFanMessages", "HingeMessages", "InstagramMessages"};
    for (const QString look : {"iOS 17", "iOS 18", "iOS 26"}) {
        addTheme(*scene, look);
        auto list = tableCue("MessageThreads", assets, "Thread Data", threads);
        if (!list) {
            std::printf("make_messaging_apps_project: the catalogue has no MessageThreads cue\n");
            return 1;
        }
        scene->insertCues(list);
        for (const QString& tag : skinned) {
            auto cue = tableCue(tag, assets, "Message Thread Data", conversation);
            if (!cue) {
                std::printf("make_messaging_apps_project: the catalogue has no %s cue\n", qPrintable(tag));
                return 1;
            }
            valueOf<NumberSetting>(*cue, "Starting Message")->setDefaultValue(int(conversation.size()) - 1);
            valueOf<TextSetting>(*cue, "Recipient Name for Title")->setText("Anna");
            if (auto user = valueOf<TextSetting>(*cue, "Incoming User Name For Title")) user->setText("anna.lopez");
            if (tag == skinned[0]) {
                valueOf<ImageFileSetting>(*cue, "Typing Box Image")->setAuthoringPath(fileUrl(pictures.filePath("typing_box.png")));
                valueOf<ImageFileSetting>(*cue, "Send Button Image")->setAuthoringPath(fileUrl(pictures.filePath("send.png")));
                valueOf<ImageFileSetting>(*cue, "Overlay Image")->setAuthoringPath(fileUrl(pictures.filePath("banner.png")));
                for (const char* cap : {"Typing Box Left Cap", "Typing Box Right Cap", "Typing Box Top Cap", "Typing Box Bottom Cap"})
                    valueOf<FloatSetting>(*cue, cap)->setDefaultValue(14);
            }
            scene->insertCues(cue);
        }
    }

    const QString projectPath = out.filePath("messaging_apps.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_messaging_apps_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_messaging_apps_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
