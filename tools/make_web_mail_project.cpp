// Writes the web page and mail projects (testdata/web-mail), one per look (os13, os17, os18, os26, os27):
// a tall picture as a looping page with an address, then shown once under another address; an e-mail with
// an HTML body, a sender picture and a body picture, then a plain one without pictures; and an inbox of
// five messages, once as it is and once looping; last, the page once more under an address too long for the
// field, which must stop short of the field's icons. Beside them the scene file editable_list.vkoscene: the
// editable list of the three pictures in media/list, pulled to refresh. The authoring program offers no such
// cue, so that scene goes out as an export only, with no project to open.
//
//   make_web_mail_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/app/app_delegate.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/cues/web_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/table_data_setting.h"
#include "tools/project_building.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

struct Look {
    const char* title;
    const char* file;
};

struct Pictures {
    QString page, sender, body;
};

// Under an address of 86 characters the lock and the text reach both of the field's icons.
const char* const longAddress = "www.harbour-lights-photography.example.com/galleries/2026/sunrise-over-the-old-harbour";

bool addWebPage(Scene& scene, const Pictures& pictures, const QString& url, bool loop) {
    auto cue = CueData::makeCueForTypeTag("ScrollingWebPage");
    if (!cue) return false;
    valueOf<ImageFileSetting>(*cue, "Scrolling image file")->setAuthoringPath(fileUrl(pictures.page));
    valueOf<TextSetting>(*cue, "URL")->setText(url);
    valueOf<SwitchSetting>(*cue, "Loop")->setIsOn(loop);
    valueOf<SwitchSetting>(*cue, "Encrypt Icon")->setIsOn(true);
    // The page is light: the phone draws dark status glyphs over it.
    valueOf<EnumSetting>(*cue, "StatusBar")->setSelectedTitle("Black");
    scene.insertCues(cue);
    return true;
}

bool addWebPages(Scene& scene, const Pictures& pictures) {
    for (const auto& [url, loop] : {std::pair{"example.com", true}, std::pair{"news.example.org", false}}) {
        if (!addWebPage(scene, pictures, QString::fromLatin1(url), loop)) return false;
    }
    return true;
}

void addEmails(Scene& scene, const Pictures& pictures) {
    auto html = makeCue<EmailCue>();
    valueOf<ImageFileSetting>(*html, "Sender Icon")->setAuthoringPath(fileUrl(pictures.sender));
    valueOf<TextSetting>(*html, "Back Button Label")->setText("Inbox");
    valueOf<TextSetting>(*html, "From")->setText("Zo\u00eb Laurent");
    valueOf<TextSetting>(*html, "To")->setText("Sam Rivera");
    valueOf<TextSetting>(*html, "Time")->setText("Yesterday at 18:04");
    valueOf<TextSetting>(*html, "Title")->setText("Photos from the caf\u00e9");
    valueOf<TextSetting>(*html, "Body Text")
        ->setText("<html><p>Hi Sam,</p><p>Here is the <b>picture</b> from <i>Saturday</i> \u2014 cr\u00e8me br\u00fbl\u00e9e "
                  "included.</p><p>See you soon,<br>Zo\u00eb</p></html>");
    valueOf<ImageFileSetting>(*html, "Body Image")->setAuthoringPath(fileUrl(pictures.body));
    scene.insertCues(html);

    auto plain = makeCue<EmailCue>();
    valueOf<TextSetting>(*plain, "From")->setText("Ben Adams");
    valueOf<TextSetting>(*plain, "To")->setText("Sam Rivera");
    valueOf<TextSetting>(*plain, "Time")->setText("Monday");
    valueOf<TextSetting>(*plain, "Title")->setText("Lunch on Friday?");
    valueOf<TextSetting>(*plain, "Body Text")->setText("Are you free for lunch on Friday? The usual place at noon.");
    scene.insertCues(plain);
}

void addInboxes(Scene& scene) {
    QList<QStringList> messages = {
        {"Zo\u00eb Laurent", "Photos from the caf\u00e9", "Here is the picture from Saturday, cr\u00e8me br\u00fbl\u00e9e included.",
         "Yesterday", "true", "true", "true"},
        {"Ben Adams", "Lunch on Friday?", "Are you free for lunch on Friday? The usual place at noon.", "Monday", "true", "false", "false"},
        {"Bank of Example", "Your statement is ready", "Your monthly statement for December is now available.", "Sunday", "false",
         "true", "false"},
        {"Carla", "Re: Tickets", "Got them! Row 12, seats 3 and 4.", "12/24/26", "false", "false", "false"},
        {"Dan Brooks", "Weekend plans", "Hiking if the weather holds, otherwise the museum.", "12/23/26", "false", "false", "false"},
    };
    // The blank row a table ends with, as one read in has: the export leaves the last row out.
    messages << QStringList(7, QString());
    for (const bool loop : {false, true}) {
        auto inbox = makeCue<EmailListCue>();
        valueOf<EnumSetting>(*inbox, "StatusBar")->setSelectedTitle("Black");
        valueOf<TableDataSetting>(*inbox, "Emails")->setDataList(messages);
        valueOf<SwitchSetting>(*inbox, "Loop")->setIsOn(loop);
        if (loop) valueOf<TextSetting>(*inbox, "Title of the inbox")->setText("VIP");
        scene.insertCues(inbox);
    }
}

// The editable list, a type only the player knows: exported, never saved as a project, since no authoring
// class reads it back.
class EditableListCue : public Cue {
public:
    QString exportTypeTag() const override { return QStringLiteral("EditableList"); }
    QString archiveClassName() const override { return QStringLiteral("ToolEditableListCue"); }
    void setupSettings() override {
        Cue::setupSettings();
        declareSettings(*this, {declare::orderedAssetFolder("Contents"), declare::toggle("Pull to Refresh", true)});
    }
};

// An export's questions answered on the terminal: a missing file stops it.
class StopOnMissingFile : public MissingFileQuestion {
public:
    Answer ask(const QString& message, const QString&) override {
        std::printf("make_web_mail_project: %s\n", qPrintable(message));
        return {.button = Button::cancel, .replacement = std::nullopt};
    }
};

class PrintedErrors : public ErrorReporter {
public:
    void showError(const QString& message) override { std::printf("make_web_mail_project: %s\n", qPrintable(message)); }
    void showNotice(const QString& message) override { showError(message); }
};

// The editable list of the three pictures, white with dark status glyphs, after a theme of the os18 look.
bool writeEditableListScene(const QString& destination, const QDir& list) {
    auto scene = Scene::make();
    const auto data = scene->sceneData();
    valueOf<TextSetting>(*data, "Project name")->setText("Web and mail");
    valueOf<TextSetting>(*data, "Scene name")->setText("An editable list");
    valueOf<TextSetting>(*data, "Version")->setText("1");
    addTheme(*scene, "iOS 18");
    auto cue = makeCue<EditableListCue>();
    const auto contents = valueOf<OrderedAssetFolderSetting>(*cue, "Contents");
    contents->setAuthoringPath(fileUrl(list.path()));
    contents->setOrder({"1.png", "2.png", "3.png"});
    valueOf<EnumSetting>(*cue, "StatusBar")->setSelectedTitle("Black");
    scene->insertCues(cue);
    AppDelegate exporter(std::make_shared<StopOnMissingFile>(), std::make_shared<PrintedErrors>());
    return exporter.exportScene(destination, *scene, false);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_web_mail_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir media(out.filePath("media"));
    const Pictures pictures{media.filePath("page.png"), media.filePath("sender.png"), media.filePath("body.png")};
    const QDir list(media.filePath("list"));
    if (!QDir().mkpath(list.path()) ||
        !writeGradientPicture(pictures.page, {1170, 2532}, QColor(250, 250, 245), QColor(70, 120, 200), 3) ||
        !writeGradientPicture(pictures.sender, {120, 120}, QColor(240, 160, 90), QColor(90, 40, 120)) ||
        !writeGradientPicture(pictures.body, {600, 400}, QColor(120, 190, 230), QColor(230, 200, 120)) ||
        !writeGradientPicture(list.filePath("1.png"), {1170, 780}, QColor(250, 210, 120), QColor(220, 90, 60)) ||
        !writeGradientPicture(list.filePath("2.png"), {1170, 1170}, QColor(150, 220, 170), QColor(40, 110, 90)) ||
        !writeGradientPicture(list.filePath("3.png"), {1170, 1560}, QColor(190, 180, 240), QColor(60, 60, 140))) {
        std::printf("make_web_mail_project: cannot write into %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();
    const Look looks[] = {{"iOS 13", "os13"}, {"iOS 17", "os17"}, {"iOS 18", "os18"}, {"iOS 26", "os26"}, {"iOS 27", "os27"}};
    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Web and mail");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("Web pages and mail in %1").arg(look.title));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, look.title);
        if (!addWebPages(*scene, pictures)) {
            std::printf("make_web_mail_project: the catalogue has no web page cue\n");
            return 1;
        }
        addEmails(*scene, pictures);
        addInboxes(*scene);
        addWebPage(*scene, pictures, QString::fromLatin1(longAddress), false);
        const QString projectPath = out.filePath(QStringLiteral("web_mail_%1.vkosceneproj").arg(look.file));
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_web_mail_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_web_mail_project: wrote %s\n", qPrintable(projectPath));
    }
    const QString listScene = out.filePath("editable_list.vkoscene");
    if (!writeEditableListScene(listScene, list)) return 1;
    std::printf("make_web_mail_project: wrote %s\n", qPrintable(listScene));
    return 0;
}
