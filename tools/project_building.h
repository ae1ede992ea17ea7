#pragma once

// Helpers the test-project generators share: typed access to a cue's or group's setting by name,
// the look's theme cue, the file address an authoring path is stored as, and cues more than one
// project shows.

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/notification_cues.h"
#include "Orbisk/cues/scene_wide_cues.h"
#include "Orbisk/model/cue.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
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

// A theme cue in the look; dark mode is set only when asked for, so light themes keep their defaults.
// The theme's group, for a caller that sets more of it.
inline std::shared_ptr<GroupSetting> addTheme(Scene& scene, const QString& look, bool dark = false) {
    auto theme = makeCue<ThemeCue>();
    scene.insertCues(theme);
    const auto group = groupOf(scene, *theme, "Theme");
    if (group) {
        valueOf<EnumSetting>(*group, "Appearance")->setSelectedTitle(look);
        valueOf<TextSetting>(*group, "Time")->setText("9:41");
        if (dark) valueOf<SwitchSetting>(*group, "Dark Mode")->setIsOn(true);
    }
    return group;
}

inline std::optional<QUrl> fileUrl(const QString& path) { return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()); }

// The file address of path relative to the project folder ("media/x.png"). A project stores it as both of
// its places, so it finds its media beside itself wherever the clone stands, and a copy with a file removed
// finds none rather than the file in the folder it was generated in.
inline std::optional<QUrl> besideProjectUrl(const QString& path, const QString& projectFolder) {
    return QUrl::fromLocalFile(QDir(QFileInfo(projectFolder).absoluteFilePath()).relativeFilePath(QFileInfo(path).absoluteFilePath()));
}

// A PNG of a vertical gradient; band (0 to 7) darkens one eighth of it, so frames of a sequence differ.
inline bool writeGradientPicture(const QString& path, QSize size, QColor top, QColor bottom, int band = -1) {
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    if (band >= 0) painter.fillRect(QRect(0, band * size.height() / 8, size.width(), size.height() / 8), QColor(0, 0, 0, 90));
    painter.end();
    return image.save(path, "PNG");
}

// A message banner from Anna Maria, then her incoming call as a pop-up that hides when it ends.
inline void addBannerAndCallPopup(Scene& scene, const QString& message, const QString& avatarPath,
                                  const QString& attachmentPath) {
    auto banner = makeCue<NotificationOverlayCue>();
    valueOf<TextSetting>(*banner, "Sender name")->setText("Anna Maria");
    valueOf<TextSetting>(*banner, "Message")->setText(message);
    valueOf<TextSetting>(*banner, "App Name")->setText("MESSAGES");
    valueOf<EnumSetting>(*banner, "Icon type")->setSelectedTitle("Phone");
    valueOf<ImageFileSetting>(*banner, "Custom icon")->setAuthoringPath(fileUrl(avatarPath));
    valueOf<ImageFileSetting>(*banner, "Attachment Image")->setAuthoringPath(fileUrl(attachmentPath));
    valueOf<NumberSetting>(*banner, "Time to Stay")->setDefaultValue(1);
    valueOf<EnumSetting>(*banner, "On Dismiss")->setSelectedTitle("None");
    scene.insertCues(banner);

    auto popup = makeCue<IncomingCallPopupCue>();
    valueOf<EnumSetting>(*popup, "End Action")->setSelectedTitle("Hide");
    scene.insertCues(popup);
    if (const auto call = scene.groupSettingManager()->groupSettingNamed("call 1")) {
        valueOf<TextSetting>(*call, "Caller name")->setText("Anna Maria");
        valueOf<ImageFileSetting>(*call, "BubbleProfilePic")->setAuthoringPath(fileUrl(avatarPath));
    }
}

}  // namespace orbisk::project_building
