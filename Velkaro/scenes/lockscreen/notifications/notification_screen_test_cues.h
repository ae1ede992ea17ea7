#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/scrolling/table_view.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velkaro::testing {

// The notification cues the screens' tests play, with their data files in a folder of their own.
struct NotificationScreenTestCues {
    static std::shared_ptr<Cue> notification(const QString& label, QStringList extra = {}) {
        extra << setting("Message", text(QStringLiteral("Message of ") + label)) << setting("Sender name", text(label))
              << setting("When", text(QStringLiteral("now"))) << setting("Vibrate", choice(QStringLiteral("Once")));
        return makeCue(QStringLiteral("Notification"), label, extra);
    }

    // A multiple-notification cue over `lines` records, each sender named after its line.
    std::shared_ptr<Cue> multiple(const QString& label, int lines, QStringList extra = {}) {
        QFile data(folder.filePath(label + QStringLiteral(".txt")));
        EXPECT_TRUE(data.open(QIODevice::WriteOnly));
        for (int line = 0; line < lines; ++line) data.write(QStringLiteral("Line %1\tS%1\tnow\tPhone\n").arg(line).toUtf8());
        data.close();
        extra << setting("Notification Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1.txt"})").arg(label))
              << setting("Vibrate", choice(QStringLiteral("Once")));
        auto made = makeCue(QStringLiteral("MultipleNotification"), label, extra);
        for (const auto& s : made->settings) {
            if (auto value = std::dynamic_pointer_cast<FileSetting>(s->settingType)) value->path = folder.filePath(value->fileName);
        }
        return made;
    }

    // The senders of a screen's list, oldest first.
    template <class Screen>
    static QStringList titles(const Screen& screen) {
        QStringList shown;
        for (const auto& record : screen.list.rows()) shown << record->senderName;
        return shown;
    }

    // The first row, on the looks before os26, from the moment it starts to arrive: scaled in from a quarter and
    // faded in over half a second, easing in and out, so halfway it shows at five eighths of its size, half
    // opaque, and after it whole and opaque.
    template <class Screen>
    static void expectFirstRowScalesAndFadesIn(ScreenStage& stage) {
        std::shared_ptr<ui::TableViewCell> cell;
        for (int step = 0; step < 300 && !cell; ++step) {
            stage.pump(0.01);
            const auto screen = stage.shown<Screen>();
            const auto row = screen ? screen->tableView->cellForRow({0, 0}) : nullptr;
            if (row && !row->contentView()->layer()->animationKeys().isEmpty()) cell = row;
        }
        ASSERT_TRUE(cell) << "no row began to arrive";
        struct Moment {
            double after, scale, opacity;
        };
        double at = 0;
        for (const Moment& moment : {Moment{0.25, 0.625, 0.5}, Moment{0.6, 1, 1}}) {
            SCOPED_TRACE(moment.after);
            stage.pump(moment.after - at);
            at = moment.after;
            const auto shown = cell->contentView()->layer()->presentationLayer();
            ASSERT_TRUE(shown);
            EXPECT_NEAR(shown->transform().m11, moment.scale, 0.03);
            EXPECT_NEAR(shown->transform().m22, moment.scale, 0.03);
            EXPECT_NEAR(shown->opacity(), moment.opacity, 0.04);
        }
    }

    QTemporaryDir folder;
};

}  // namespace velkaro::testing
