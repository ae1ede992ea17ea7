// Writes the phone app projects (testdata/phone), one per look: for each a light and a dark theme, and
// under each the dialer typing a plain local number, a country-code number written with punctuation,
// and "*#" codes, the Recents cue of each "Type" over thirty calls, five voicemails opening on the one
// of "Start on Message", and the contact card full, empty and without a phone number.
//
//   make_phone_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/phone_app_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/media/test_audio_fixture.h"
#include "tools/project_building.h"

#include <QFile>

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

// What lies under a screen's status bar: the theme's page, or a ground of its own in either theme.
enum class Ground { theme, light, dark };

struct Look {
    const char* title;
    const char* file;
    // The newer keypad is a white page in either theme.
    bool whiteKeypad;
    // The classic card's header is a light grey gradient, the newest one's a dark picture.
    Ground cardHeader;
    // The older list opens a message in place, under a light grey bar in either theme.
    bool voicemailOpensInPlace;
};

struct Dialed {
    const char* number;
    bool bold;
};

// One battery level for every theme, so the status bar stays the same from cue to cue and run to run.
void setBatteryLevel(const GroupSetting& theme) { valueOf<NumberSetting>(theme, "Battery Level")->setDefaultValue(100); }

void addTheme(Scene& scene, const Look& look, bool dark) {
    if (const auto group = project_building::addTheme(scene, look.title, dark)) setBatteryLevel(*group);
}

// Black status texts on a light page, white ones on a dark page.
void setStatusBar(Cue& cue, bool dark) { valueOf<EnumSetting>(cue, "StatusBar")->setSelectedTitle(dark ? "White" : "Black"); }

void setStatusBar(Cue& cue, Ground ground, bool dark) { setStatusBar(cue, ground == Ground::theme ? dark : ground == Ground::dark); }

void addDialers(Scene& scene, const Look& look, bool dark) {
    for (const Dialed dialed : {Dialed{"5551234567", false}, Dialed{"+1 (555) 123-4567", true}, Dialed{"*#25#", false}}) {
        auto dialer = makeCue<DialerCue>();
        scene.insertCues(dialer);
        valueOf<TextSetting>(*dialer, "Number to Dial")->setText(dialed.number);
        valueOf<SwitchSetting>(*dialer, "Bold Font")->setIsOn(dialed.bold);
        setStatusBar(*dialer, dark && !look.whiteKeypad);
    }
}

// Thirty calls: names of one, two and three words, accents and digits among them, every direction.
QList<QStringList> callRows() {
    const char* const names[] = {"Anna Zeller", "Ben Adams", "Carla", "Dan Brooks", "\u00c9mile Roux", "Fay Bell", "911",
                                 "Gus Hart", "Hana Ito", "Ivy Lane", "Jon Park", "Kim Sato", "Lea Moreau", "Mary Ann Zeller",
                                 "Noah Quinn", "Olga Petrova", "Paul Young", "Quincy Reed", "Rosa Diaz", "Sam Cole", "Tia Wong",
                                 "Uma Fox", "Vic Stone", "Walt Green", "Xena Cruz", "Yuri Gold", "Zoe King", "amy zhou",
                                 "Leo Grant", "Mia Hale"};
    const char* const kinds[] = {"outgoing", "incoming", "missed", "facetime"};
    const char* const sources[] = {"mobile", "home", "iPhone", "work"};
    const char* const dates[] = {"9:41", "Yesterday", "Monday", "12/24/26"};
    QList<QStringList> rows;
    int index = 0;
    for (const char* name : names) {
        // Every fifth caller has a photo; the others show their initials.
        rows << QStringList{QString::fromUtf8(name), sources[index % 4], kinds[index % 4], dates[index % 4],
                            index % 5 == 1 ? QStringLiteral("caller.png") : QString()};
        ++index;
    }
    return rows;
}

void addRecents(Scene& scene, const QString& assets, bool dark) {
    for (const char* type : {"Recents", "Favorites", "Contacts"}) {
        auto recents = makeCue<RecentsCue>();
        scene.insertCues(recents);
        valueOf<EnumSetting>(*recents, "Type")->setSelectedTitle(type);
        valueOf<AssetFolderSetting>(*recents, "Asset Files")->setAuthoringPath(fileUrl(assets));
        QList<QStringList> rows = callRows();
        // The blank row a table ends with, as one read in has: the export leaves the last row out.
        rows << QStringList(5, QString());
        valueOf<TableDataSetting>(*recents, "Data")->setDataList(rows);
        valueOf<TextSetting>(*recents, "User Name")->setText("Dana Fox");
        valueOf<TextSetting>(*recents, "Voicemail Badge")->setText("2");
        setStatusBar(*recents, dark);
    }
}

// Five messages: one unread, one without sound, one with a phone number for a name.
void addVoicemails(Scene& scene, const Look& look, const QString& assets, bool dark) {
    auto cue = makeCue<VoicemailCue>();
    scene.insertCues(cue);
    // It starts on a message.
    setStatusBar(*cue, look.voicemailOpensInPlace ? Ground::light : Ground::theme, dark);
    valueOf<AssetFolderSetting>(*cue, "Asset Files")->setAuthoringPath(fileUrl(assets));
    valueOf<TableDataSetting>(*cue, "Data")->setDataList({
        {"Anna Zeller", "mobile", "0:05", "Today", "true", "Call me back when you land.", "message_short.wav", "9:41 AM", "caller.png"},
        {"Ben Adams", "home", "2:30", "Yesterday", "false", "", "", "8:02 PM", ""},
        {"+1 (555) 010-0199", "unknown", "0:12", "Monday", "false", "Your package is waiting.", "message_long.wav", "7:15 AM", ""},
        {"Carla", "iPhone", "0:45", "Sunday", "false", "", "message_long.wav", "6:30 PM", ""},
        {"Dan Brooks", "work", "1:05", "12/24/26", "false", "Merry Christmas!", "message_short.wav", "11:00 AM", ""},
        QStringList(9, QString()),
    });
    valueOf<NumberSetting>(*cue, "Start on Message")->setDefaultValue(1);
}

bool writeSound(const QString& path, double seconds) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(media::testing::wavBytes(media::testing::tone(seconds), 44100)) > 0;
}

void addContactCards(Scene& scene, const Look& look, const QString& assets, bool dark) {
    struct Card {
        bool full, phone;
    };
    for (const Card card : {Card{true, true}, Card{false, true}, Card{true, false}}) {
        auto cue = makeCue<ContactCardCue>();
        scene.insertCues(cue);
        setStatusBar(*cue, look.cardHeader, dark);
        if (!card.full) continue;
        valueOf<TextSetting>(*cue, "Contact Name")->setText("Anna Maria");
        valueOf<TextSetting>(*cue, "Phone Label")->setText("mobile");
        valueOf<TextSetting>(*cue, "Phone Number")->setText(card.phone ? "+1 (555) 123-4567" : "");
        valueOf<TextSetting>(*cue, "Email Label")->setText("home");
        valueOf<TextSetting>(*cue, "Email Address")->setText("anna@example.com");
        valueOf<TextSetting>(*cue, "Street Address Label")->setText("home");
        valueOf<TextSetting>(*cue, "Street Address Line 1")->setText("1 Main Street");
        valueOf<TextSetting>(*cue, "Street Address Line 2")->setText("Springfield");
        valueOf<SwitchSetting>(*cue, "FaceTime Available")->setIsOn(true);
        valueOf<ImageFileSetting>(*cue, "Map Thumbnail")->setAuthoringPath(fileUrl(QDir(assets).filePath("caller.png")));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_phone_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::printf("make_phone_project: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    const QString assets = out.filePath("media");
    if (!QDir().mkpath(assets) ||
        !writeGradientPicture(QDir(assets).filePath("caller.png"), {120, 120}, QColor(240, 160, 90), QColor(90, 40, 120)) ||
        !writeSound(QDir(assets).filePath("message_short.wav"), 1) || !writeSound(QDir(assets).filePath("message_long.wav"), 2)) {
        std::printf("make_phone_project: cannot make %s\n", qPrintable(assets));
        return 1;
    }
    registerCoreCueClasses();
    const Look looks[] = {{"iOS 15", "os15", false, Ground::light, true},
                          {"iOS 17", "os17", false, Ground::light, false},
                          {"iOS 18", "os18", false, Ground::light, false},
                          {"iOS 26", "os26", true, Ground::theme, false},
                          {"iOS 27", "os27", true, Ground::dark, false}};
    for (const Look& look : looks) {
        auto scene = Scene::make();
        if (const auto current = scene->groupSettingManager()->groupSettingNamed("currentTheme")) setBatteryLevel(*current);
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Phone");
        valueOf<TextSetting>(*data, "Scene name")->setText(QStringLiteral("The phone app in %1, light and dark").arg(look.title));
        valueOf<TextSetting>(*data, "Version")->setText("1");
        for (const bool dark : {false, true}) {
            addTheme(*scene, look, dark);
            addDialers(*scene, look, dark);
            addRecents(*scene, assets, dark);
            addVoicemails(*scene, look, assets, dark);
            addContactCards(*scene, look, assets, dark);
        }
        const QString projectPath = out.filePath(QStringLiteral("phone_%1.vkosceneproj").arg(look.file));
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_phone_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_phone_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
