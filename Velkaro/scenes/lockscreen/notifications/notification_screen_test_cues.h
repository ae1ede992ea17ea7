#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/notification_cues.h"
#include "Velkaro/model/file_settings.h"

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
        for (const auto& record : screen.notifications) shown << record->senderName;
        return shown;
    }

    QTemporaryDir folder;
};

}  // namespace velkaro::testing
