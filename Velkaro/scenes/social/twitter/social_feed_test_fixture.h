#pragma once

#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "testsupport/temp_folder.h"
#include "testsupport/test_images.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro::testing {

// A feed cue over a thread file of its own in a temporary asset folder, with a red picture "red.png".
class SocialFeedFixture : public ::testing::Test {
protected:
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void SetUp() override { writeFile(QStringLiteral("red.png"), testsupport::solidPng(40, 30, qRgb(255, 0, 0))); }

    // lines: the thread file's lines; every file setting resolves in the fixture's folder.
    std::shared_ptr<Cue> feedCue(const QString& tag, const QString& label, const QStringList& lines, QStringList settings = {}) const {
        const QString threadName = label + QStringLiteral(".tsv");
        writeFile(threadName, lines.join(u'\n').toUtf8());
        settings << setting("Thread Data", QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(threadName))
                 << setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "."})");
        auto cue = makeCue(tag, label, settings);
        for (const auto& entry : cue->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
                file->path = QDir(folder.path()).filePath(file->fileName);
            }
        }
        return cue;
    }

    // A thread line: avatar, name, handle, answered handle, text, picture and the three counts.
    static QString post(const QString& name, const QString& text, const QString& media = {}) {
        return QStringList{QString(), name, QStringLiteral("@") + name.toLower(), QString(), text, media,
                           QStringLiteral("1"), QStringLiteral("2.5K"), QStringLiteral("30")}
            .join(u'\t');
    }

    testsupport::TempFolder folder;
};

}  // namespace velkaro::testing
