// Writes the Messages input projects (testdata/messages-input): one project per look (os15, os16, os17,
// os18, os26 and os27 light and dark, and the mouse look), each with a conversation whose next message
// attaches photos from the panel beside pictures to open in the viewer, one that takes a shot with its
// preview, one that records a voice message, one that sends a reaction (the glass tapback from os27),
// the conversation list, and the four skinned apps.
//
//   make_messages_input_project OUT_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "tools/messaging_project_parts.h"

using namespace orbisk;
using namespace orbisk::project_building;

namespace {

bool writeLandscape(const QString& path, QColor sky, QColor ground) {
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

struct Look {
    QString theme, file;
    bool dark = false;
};

// The rows every conversation starts from: pictures to tap open, one incoming voice message.
const QList<QStringList> startingRows{{"Anna", "<hills>"}, {"Me", "<sunset><field> From the weekend"}, {"<audio,4,Anna>", "Listen"}};

struct Conversation {
    QStringList next;
    bool skipPreview = true;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::printf("usage: make_messages_input_project OUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString assets = out.filePath("media/assets");
    const QDir pictures(assets);
    if (!QDir().mkpath(assets) || !writeLandscape(pictures.filePath("hills.png"), QColor(90, 150, 230), QColor(40, 110, 60)) ||
        !writeLandscape(pictures.filePath("sunset.png"), QColor(240, 140, 80), QColor(90, 50, 70)) ||
        !writeLandscape(pictures.filePath("field.png"), QColor(150, 200, 240), QColor(200, 170, 60)) ||
        !writeLandscape(pictures.filePath("lake.png"), QColor(200, 220, 240), QColor(50, 90, 160)) ||
        !writeLandscape(pictures.filePath("city.png"), QColor(60, 60, 110), QColor(30, 30, 40)) ||
        !writeFace(pictures.filePath("Anna.png"), QColor(230, 150, 120)) || !writeSkin(pictures)) {
        std::printf("make_messages_input_project: cannot write the media below %s\n", qPrintable(out.path()));
        return 1;
    }
    registerAllCueClasses();

    const QList<Look> looks{{"iOS 15", "os15"}, {"iOS 16", "os16"}, {"iOS 17", "os17"}, {"iOS 18", "os18"}, {"iOS 26", "os26"},
                            {"iOS 26", "os26_dark", true}, {"iOS 27", "os27"}, {"iOS 27", "os27_dark", true}, {"MouseOS", "mouse"}};
    // Short next messages: the render presses a key a letter.
    const QList<Conversation> conversations{{{"Me", "<lake><city> Ok"}},
                                            {{"Me", "<camera>"}, false},
                                            {{"<audio,3,Me>", "Voice"}},
                                            {{"Me", "<heart>"}}};
    const QList<QStringList> threads{{"Anna Lopez", "See you at 7:30", "9:41 AM", "Anna", "true"},
                                     {"Ben Adams", "Thanks!", "Yesterday"},
                                     {"Anna Maria Lopez", "Where are you?", "Monday"}};
    const QList<QStringList> appThread{{"Anna", "Are we still on for tonight?"}, {"Me", "Yes! 7:30 at the little place"}, {"Me", "Ok"}};

    for (const Look& look : looks) {
        auto scene = Scene::make();
        const auto data = scene->sceneData();
        valueOf<TextSetting>(*data, "Project name")->setText("Messages input " + look.file);
        valueOf<TextSetting>(*data, "Scene name")->setText("The input side, media and reactions of the Messages conversation");
        valueOf<TextSetting>(*data, "Version")->setText("1");
        addTheme(*scene, look.theme, look.dark);
        for (const Conversation& step : conversations) {
            QList<QStringList> rows = startingRows;
            rows << step.next << QStringList{"Anna", "Lovely"};
            auto cue = tableCue("Messages", assets, "Message Thread Data", rows);
            if (!cue) {
                std::printf("make_messages_input_project: the catalogue has no Messages cue\n");
                return 1;
            }
            valueOf<NumberSetting>(*cue, "Starting Message")->setDefaultValue(int(startingRows.size()));
            valueOf<SwitchSetting>(*cue, "Show Keyboard at Start")->setIsOn(true);
            valueOf<SwitchSetting>(*cue, "Skip Preview After Taking A Shot")->setIsOn(step.skipPreview);
            valueOf<TextSetting>(*cue, "Recipient Name for Title")->setText("Anna");
            // The mouse look's header picture is dark under the status bar: its glyphs light.
            if (look.theme == "MouseOS") valueOf<EnumSetting>(*cue, "StatusBar")->setSelectedTitle("White");
            scene->insertCues(cue);
        }
        auto list = tableCue("MessageThreads", assets, "Thread Data", threads);
        if (!list) {
            std::printf("make_messages_input_project: the catalogue has no MessageThreads cue\n");
            return 1;
        }
        // The dark list is black under the status bar: its glyphs light.
        if (look.dark) valueOf<EnumSetting>(*list, "StatusBar")->setSelectedTitle("White");
        scene->insertCues(list);
        if (const auto missing = addSkinnedApps(*scene, assets, pictures, appThread)) {
            std::printf("make_messages_input_project: the catalogue has no %s cue\n", qPrintable(*missing));
            return 1;
        }
        const QString projectPath = out.filePath("messages_input_" + look.file + ".vkosceneproj");
        if (auto written = writeProjectFile(scene, projectPath); !written) {
            std::printf("make_messages_input_project: %s\n", qPrintable(written.error().message));
            return 1;
        }
        std::printf("make_messages_input_project: wrote %s\n", qPrintable(projectPath));
    }
    return 0;
}
