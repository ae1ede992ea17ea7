#pragma once

// Helpers the test-project generators share: typed access to a cue's or group's setting by name,
// and the file address an authoring path is stored as.

#include "Orbisk/model/cue.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/scene.h"

#include <QFileInfo>
#include <QUrl>

#include <memory>
#include <optional>

namespace orbisk::project_building {

template <class T>
std::shared_ptr<T> valueOf(const Cue& cue, const QString& name) {
    return std::dynamic_pointer_cast<T>(cue.settingNamed(name));
}

template <class T>
std::shared_ptr<T> valueOf(const GroupSetting& group, const QString& name) {
    return std::dynamic_pointer_cast<T>(group.settingTypeNamed(name));
}

// The group a cue's group reference setting of that name points at.
inline std::shared_ptr<GroupSetting> groupOf(Scene& scene, const Cue& cue, const QString& name) {
    const auto reference = valueOf<GroupSettingReference>(cue, name);
    return reference ? scene.groupSettingManager()->groupSettingNamed(reference->groupName()) : nullptr;
}

inline std::optional<QUrl> fileUrl(const QString& path) { return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()); }

}  // namespace orbisk::project_building
