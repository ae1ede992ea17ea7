#pragma once

// Helpers of the model's tests: records from JSON text and scene folders written by hand.

#include "platform/foundation/json.h"
#include "testsupport/temp_folder.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace velkaro::testing {

// Bounds the CPU time of this test process, so that a fault that makes work quadratic or endless kills the
// test (SIGXCPU) instead of hanging the suite; restored on leaving.
class ScopedCpuTimeLimit {
public:
    explicit ScopedCpuTimeLimit(rlim_t seconds) {
        getrlimit(RLIMIT_CPU, &previous_);
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        rlimit limited = previous_;
        limited.rlim_cur = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + seconds;
        if (previous_.rlim_max != RLIM_INFINITY && limited.rlim_cur > previous_.rlim_max)
            limited.rlim_cur = previous_.rlim_max;
        setrlimit(RLIMIT_CPU, &limited);
    }
    ~ScopedCpuTimeLimit() { setrlimit(RLIMIT_CPU, &previous_); }
    ScopedCpuTimeLimit(const ScopedCpuTimeLimit&) = delete;
    ScopedCpuTimeLimit& operator=(const ScopedCpuTimeLimit&) = delete;

private:
    rlimit previous_{};
};

inline foundation::JsonObject record(const char* json) {
    auto parsed = foundation::parseJson(QByteArray(json));
    EXPECT_TRUE(parsed.has_value()) << json;
    return parsed ? parsed->toObject() : foundation::JsonObject{};
}

// A scene folder below folder: the description and the given media files (relative path -> bytes).
inline QString writeSceneFolder(const testsupport::TempFolder& folder, const QString& relativePath,
                                const QByteArray& description,
                                std::initializer_list<std::pair<QString, QByteArray>> media = {}) {
    const QString path = folder.filePath(relativePath);
    folder.write(relativePath + QStringLiteral("/output.json"), description);
    for (const auto& [name, bytes] : media) folder.write(relativePath + u'/' + name, bytes);
    return path;
}

// A small playable description: one cue with a text setting.
inline QByteArray oneCueDescription(const char* labelTag = "") {
    return QByteArray(R"({"UserID": "", "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01",
        "GroupSettings": [], "Cues": [{"TypeTag": "Wait", "LabelTag": ")") +
           labelTag + R"(", "Settings": [{"SettingName": "Delay seconds",
        "SettingType": {"TypeID": "FloatSetting", "DefaultValue": 2.5}, "CanEdit": true}]}]})";
}

}  // namespace velkaro::testing

#include "Velkaro/model/recent_scenes.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "platform/foundation/preferences.h"

#include <memory>

namespace velkaro::testing {

// A library in a fresh documents folder, with preferences of its own.
struct TestLibrary {
    testsupport::TempFolder documents;
    std::unique_ptr<foundation::Preferences> preferences =
        std::make_unique<foundation::Preferences>(documents.filePath("preferences.ini"));
    SceneFileCoordinator coordinator{RecentScenes(*preferences)};

    TestLibrary() {
        coordinator.recents().registerDefaults();
        EXPECT_TRUE(coordinator.useDocumentsDirectory(documents.filePath("Documents")));
    }

    QString addLooseScene(const QString& name, const QByteArray& description = oneCueDescription()) const {
        return writeSceneFolder(documents, "Documents/scenes/" + name, description);
    }
    QString addFolderScene(const QString& folder, const QString& name,
                           const QByteArray& description = oneCueDescription()) const {
        return writeSceneFolder(documents, "Documents/folders/" + folder + u'/' + name, description);
    }
};

inline QStringList sceneNames(const std::vector<std::shared_ptr<Scene>>& scenes) {
    QStringList names;
    for (const auto& scene : scenes) names.append(scene->name());
    return names;
}

}  // namespace velkaro::testing
