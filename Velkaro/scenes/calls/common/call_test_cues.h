/*
 * Builds cues from JSON text and links their group references by hand, so a test can have a call
 * cue without loading a scene. The plain builder points each group reference at one new group; the
 * two-calls builder calls it first and then repoints the held reference. File settings get their
 * paths from the folder given at construction.
 */
#pragma once

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "platform/foundation/json.h"

#include <QDir>

#include <memory>
#include <vector>

namespace velkaro::testing {

// The name goes into the JSON as it is, so it must not contain a quote or a backslash.
inline QString imageFile(const QString& fileName) {
    return QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "%1"})").arg(fileName);
}

// Call cues with their "Call data" groups, as a loaded scene links them; the groups live as long as this.
class CallTestCues {
public:
    // Files the settings name are looked for in folder.
    explicit CallTestCues(QString folder = {}) : folder_(std::move(folder)) {}

    std::shared_ptr<Cue> make(const QString& tag, const QString& label, const QStringList& groupSettings,
                              QStringList cueSettings = {}) {
        cueSettings << setting(QStringLiteral("Call data"), QStringLiteral(R"({"TypeID": "GroupSetting", "GroupName": "call"})"));
        auto cue = makeCue(tag, label, cueSettings);
        const auto group = makeGroup(QStringLiteral("call"), groupSettings);
        for (const auto& entry : cue->settings) {
            // The group's name is not compared: each reference in the cue gets this group,
            // including a held one, which makeTwoCalls replaces afterwards.
            if (const auto reference = std::dynamic_pointer_cast<GroupReferenceSetting>(entry->settingType)) {
                reference->groupSetting = group;
            } else {
                resolve(entry->settingType);
            }
        }
        return cue;
    }

    // A two-calls cue whose "Hold Call data" names a group of heldSettings.
    std::shared_ptr<Cue> makeTwoCalls(const QString& label, const QStringList& groupSettings, const QStringList& heldSettings,
                                      QStringList cueSettings = {}) {
        const QString holdName = QStringLiteral("Hold Call data");
        cueSettings << setting(holdName, QStringLiteral(R"({"TypeID": "GroupSetting", "GroupName": "held"})"));
        auto cue = make(QStringLiteral("MultipleCallInProgress"), label, groupSettings, cueSettings);
        const auto held = makeGroup(QStringLiteral("held"), heldSettings);
        for (const auto& entry : cue->settings) {
            if (entry->settingName != holdName) continue;
            if (const auto reference = std::dynamic_pointer_cast<GroupReferenceSetting>(entry->settingType)) reference->groupSetting = held;
        }
        return cue;
    }

private:
    // Each entry must be a complete JSON object, since the entries are joined with commas and the
    // parse result is used directly; an empty list gives an empty Settings array.
    std::shared_ptr<GroupSetting> makeGroup(const QString& name, const QStringList& settings) {
        const QString json = QStringLiteral(R"({"TypeID": "GroupSetting", "GroupName": "%1", "Settings": [%2]})").arg(name, settings.join(u','));
        auto group = std::make_shared<GroupSetting>(foundation::parseJson(json.toUtf8())->toObject());
        for (const auto& entry : group->settings) resolve(entry->settingType);
        groups_.push_back(group);
        return group;
    }

    void resolve(const std::shared_ptr<SettingType>& value) const {
        // With folder "/tmp/a", a file named "x.png" gets the path "/tmp/a/x.png"; without a
        // folder the path stays as parsed.
        if (const auto file = std::dynamic_pointer_cast<FileSetting>(value); file && !folder_.isEmpty()) {
            file->path = QDir(folder_).filePath(file->fileName);
        }
    }

    QString folder_;
    std::vector<std::shared_ptr<GroupSetting>> groups_;
};

}  // namespace velkaro::testing
