/*
 * Builds the cue a conversation test plays: it writes the script to a text file named after the
 * label, creates the assets folder beside it, passes the settings to makeCue and then points the
 * finished cue's file and folder settings at what was written. The paths come last because they
 * belong to setting objects that are reached through the built cue.
 */
#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro::testing {

// A Messages cue (or one of another messaging type) playing the script from the folder, its pictures
// in the folder's "assets", "Me" typing; the settings given come after the defaults.
inline std::shared_ptr<Cue> messagesConversationCue(const testsupport::TempFolder& folder, const QString& label, const QByteArray& script,
                                                    const QStringList& extra = {}, const QString& tag = QStringLiteral("Messages")) {
    // Two cues in one folder need different labels: the same label opens the same file again and
    // replaces the first script.
    const QString file = folder.filePath(label + ".txt");
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(script);
    out.close();
    const QString assets = folder.filePath("assets");
    QDir().mkpath(assets);
    QStringList settings{
        setting("Message Thread Data", R"({"TypeID": "TextFileSetting", "FileName": "thread.txt"})"),
        setting("Asset Files", R"({"TypeID": "AssetFolderSetting", "FileName": "assets"})"),
        setting("User Name", text("Me")),
        setting("Reply Delay", number(2)),
        setting("Bubbles Delay", number(1)),
        setting("Status Delay", number(1)),
        setting("Show Keyboard at Start", toggle(true)),
    };
    settings << extra;
    auto cue = makeCue(tag, label, settings);
    for (const auto& entry : cue->settings) {
        // Settings are picked by type, not by name, so a text file setting passed in extra gets
        // the script's path as well.
        if (const auto thread = std::dynamic_pointer_cast<TextFileSetting>(entry->settingType)) thread->path = file;
        if (const auto pictures = std::dynamic_pointer_cast<AssetFolderSetting>(entry->settingType)) pictures->path = assets;
    }
    return cue;
}

}  // namespace velkaro::testing
