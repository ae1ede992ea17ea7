// Writes the messages project (testdata/messages): a theme cue per look, each followed by a cue of the
// messages family (Messages, MessageThreads, CustomMessages, OnlyFanMessages, HingeMessages,
// InstagramMessages) with its thread script, the mouse look with a Messages cue, then a Messages
// conversation in every look it draws (light, and dark from os26 on) whose starting rows show each kind
// of row and whose next message is left to type, conversations showing photos, camera, voice and the
// attachment menu, three with an unread count on the back chevron, two held in landscape, and the
// pictures the scripts name in media/.
//
//   make_messages_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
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

bool writePicture(const QString& path, QColor sky, QColor ground) {
    QImage image(420, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawEllipse(QPointF(120, 340), 260, 130);
    painter.setBrush(QColor(250, 230, 120));
    painter.drawEllipse(QPointF(320, 80), 36, 36);
    painter.end();
    return image.save(path);
}

CuePtr familyCue(const QString& tag, const QString& assets, const QString& table, const QList<QStringList>& rows) {
    auto cue = CueData::makeCueForTypeTag(tag);
    if (!cue) return nullptr;
    if (auto folder = valueOf<AssetFolderSetting>(*cue, "Asset Files")) folder->setAuthoringPath(fileUrl(assets));
    if (auto data = valueOf<TableDataSetting>(*cue, table)) data->setDataList(rows);
    if (auto name = valueOf<TextSetting>(*cue, "User Name")) name->setText("Me");
    return cue;
}

// The mouse look's header picture is dark under the status bar: its glyphs light.
void lightGlyphsOverMouseHeader(Cue& cue) { valueOf<EnumSetting>(cue, "StatusBar")->setSelectedTitle("White"); }

// The authoring list does not offer the mouse look, but the player reads its name from the theme.
bool addMouseLook(Scene& scene, const QString& assets, const QList<QStringList>& rows) {
    addTheme(scene, "MouseOS");
    auto cue = familyCue("Messages", assets, "Message Thread Data", rows);
    if (!cue) return false;
    lightGlyphsOverMouseHeader(*cue);
    scene.insertCues(cue);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_messages_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media/assets");
    if (!QDir().mkpath(assets) || !writePicture(QDir(assets).filePath("hills.png"), QColor(90, 150, 230), QColor(40, 110, 60)) ||
        !writePicture(QDir(assets).filePath("Anna.jpg"), QColor(230, 150, 120), QColor(120, 60, 90)) ||
        !writePicture(QDir(assets).filePath("sunset.png"), QColor(240, 140, 80), QColor(90, 50, 70)) ||
        !writePicture(QDir(assets).filePath("field.png"), QColor(150, 200, 240), QColor(200, 170, 60)) ||
        !writePicture(QDir(assets).filePath("lake.png"), QColor(200, 220, 240), QColor(50, 90, 160)) ||
        !writePicture(QDir(assets).filePath("city.png"), QColor(60, 60, 110), QColor(30, 30, 40))) {
        std::printf("make_messages_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Messages");
    valueOf<TextSetting>(*data, "Scene name")->setText("Every messaging screen in the looks the kit draws");
    valueOf<TextSetting>(*data, "Version")->setText("1");

    const QList<QStringList> twoColumns{{"<time>", "Today 9:41"},
                                        {"Anna", "Are we still on for tonight?"},
                                        {"Anna", "<photo> hills"},
                                        {"Me", "Yes! 7:30 at the little place"},
                                        {"<status>", "Delivered"}};
    const QList<QStringList> threeColumns{{"Anna", "Are we still on for tonight?", "9:40"},
                                          {"Me", "Yes! 7:30 at the little place", "9:41"}};
    struct Step {
        QString look, tag, table;
        QList<QStringList> rows;
    };
    const QList<Step> steps{
        {"iOS 15", "Messages", "Message Thread Data", twoColumns},
        {"iOS 16", "MessageThreads", "Thread Data", {{"Anna", "See you at 7:30", "9:41", "Anna", "true"}, {"Bob", "Thanks!", "Monday"}}},
        {"iOS 18", "CustomMessages", "Message Thread Data", threeColumns},
        {"iOS 26", "OnlyFanMessages", "Message Thread Data", twoColumns},
        {"iOS 27", "HingeMessages", "Message Thread Data", twoColumns},
        {"iOS 27", "InstagramMessages", "Message Thread Data", twoColumns},
    };
    QString themed;
    for (const auto& step : steps) {
        if (step.look != themed) addTheme(*scene, themed = step.look);
        auto cue = familyCue(step.tag, assets, step.table, step.rows);
        if (!cue) {
            std::printf("make_messages_project: the catalogue has no %s cue\n", qPrintable(step.tag));
            return 1;
        }
        scene->insertCues(cue);
    }
    if (!addMouseLook(*scene, assets, twoColumns)) {
        std::printf("make_messages_project: the catalogue has no Messages cue\n");
        return 1;
    }

    // The conversation: a date, text both ways, a reaction each way, a photo, an edit, the status line,
    // an emoji, a voice message and a failed row start the thread; the performer's next message is typed.
    const QList<QStringList> conversation{{"<time>", "Today 9:41"},
                                          {"Anna", "Are we still on for tonight?"},
                                          {"Me", "<haha>"},
                                          {"Anna", "<hills> The view from here"},
                                          {"Me", "Yes! 7:30 at the little place"},
                                          {"Anna", "<heart>"},
                                          {"<edit>", "Yes! 7:45 at the little place"},
                                          {"<status>", "Delivered"},
                                          {"Anna", QString::fromUcs4(U"\U0001F600")},
                                          {"<audio,5,Anna>", "Voice message"},
                                          {"Me", "Running a bit late"},
                                          {"<error>", "Not Delivered"},
                                          {"Me", "See you there!"},
                                          {"Anna", "Perfect"}};
    // Then an unread count on the back chevron: a label beside it, or drawn into it on the glass header;
    // then the phone held across, on a notched look and on the newest.
    struct Conversation {
        QString look;
        bool dark = false;
        bool firstMessageTyped = false;
        int unread = 0;
        bool landscape = false;
    };
    const QList<Conversation> conversations{{"iOS 15"}, {"iOS 16"}, {"iOS 17"}, {"iOS 18", false, true}, {"iOS 26"},
                                            {"iOS 26", true}, {"iOS 27"}, {"iOS 27", true}, {"MouseOS"}, {"iOS 18", false, false, 3},
                                            {"iOS 26", false, false, 3}, {"iOS 27", true, false, 12},
                                            {"iOS 18", false, false, 0, true}, {"iOS 27", false, false, 0, true}};
    for (const auto& step : conversations) {
        addTheme(*scene, step.look, step.dark);
        auto cue = familyCue("Messages", assets, "Message Thread Data", conversation);
        valueOf<NumberSetting>(*cue, "Starting Message")->setDefaultValue(9);
        valueOf<SwitchSetting>(*cue, "Show Keyboard at Start")->setIsOn(true);
        valueOf<SwitchSetting>(*cue, "Start with first Message typed")->setIsOn(step.firstMessageTyped);
        valueOf<TextSetting>(*cue, "Recipient Name for Title")->setText("Anna");
        valueOf<NumberSetting>(*cue, "Unread Badge Number")->setDefaultValue(step.unread);
        if (step.landscape) valueOf<EnumSetting>(*cue, "Force Orientation")->setSelectedTitle("270");
        if (step.look == "MouseOS") lightGlyphsOverMouseHeader(*cue);
        scene->insertCues(cue);
    }

    // Media: one, three and five pictures as starting rows, then a photo message attached one press at a
    // time, a camera message, a voice message whose first press opens the attachment menu, and the newest
    // look's glass tapback on the last picture row.
    const QList<QStringList> pictures{{"Anna", "<hills>"},
                                      {"Me", "<sunset><field><lake> From the weekend"},
                                      {"Anna", "<hills><sunset><field><lake><city>"},
                                      {"<audio,4,Anna>", "Listen"}};
    struct MediaStep {
        QString look;
        QStringList next;
    };
    const QList<MediaStep> media{{"iOS 18", {"Me", "<lake><city> And these"}},
                                 {"iOS 26", {"Me", "<camera> Right now"}},
                                 {"iOS 27", {"<audio,3,Me>", "On my way"}},
                                 {"iOS 27", {"Me", "<heart>"}}};
    for (const auto& step : media) {
        addTheme(*scene, step.look);
        QList<QStringList> rows = pictures;
        rows << step.next << QStringList{"Anna", "Lovely"};
        auto cue = familyCue("Messages", assets, "Message Thread Data", rows);
        valueOf<NumberSetting>(*cue, "Starting Message")->setDefaultValue(int(pictures.size()));
        valueOf<SwitchSetting>(*cue, "Show Keyboard at Start")->setIsOn(true);
        valueOf<TextSetting>(*cue, "Recipient Name for Title")->setText("Anna");
        scene->insertCues(cue);
    }

    const QString projectPath = out.filePath("messages.vkosceneproj");
    if (auto written = writeProjectFile(scene, projectPath); !written) {
        std::printf("make_messages_project: %s\n", qPrintable(written.error().message));
        return 1;
    }
    std::printf("make_messages_project: wrote %s\n", qPrintable(projectPath));
    return 0;
}
