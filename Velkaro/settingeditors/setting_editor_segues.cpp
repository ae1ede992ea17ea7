/*
 * Connects names to screens: each registration ties a storyboard name and an identifier to a
 * builder, which Segues::perform later reaches through the shared registry.
 */
#include "Velkaro/settingeditors/setting_editor_segues.h"

#include "Velkaro/settingeditors/enum_setting_view_controller.h"
#include "Velkaro/settingeditors/file_setting_view_controller.h"
#include "Velkaro/settingeditors/group_setting_list_view_controller.h"
#include "Velkaro/settingeditors/ordered_asset_folder_setting_view_controller.h"
#include "Velkaro/settingeditors/segue.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"

namespace velkaro {

namespace {

// Answers a builder, not a screen, so each visit to an editor gets a fresh controller with no
// state from the last one.
template <typename Screen>
ui::StoryboardRegistry::ControllerBuilder builder() {
    return [] { return ui::make<Screen>(); };
}

}  // namespace

void registerSettingEditorSegues() {
    auto& registry = ui::StoryboardRegistry::shared();
    // The identifier has to equal what the value's editorTypeID answers, because the settings list
    // passes that on to Segues::perform; an unknown one opens nothing.
    registry.registerController(Segues::storyboard, QStringLiteral("EnumSetting"), builder<EnumSettingViewController>());
    registry.registerController(Segues::storyboard, QStringLiteral("OrderedAssetFolderSetting"),
                                builder<OrderedAssetFolderSettingViewController>());
    registry.registerController(Segues::storyboard, QStringLiteral("ImageFileSetting"), builder<ImageFileSettingViewController>());
    registry.registerController(Segues::storyboard, QStringLiteral("TextFileSetting"), builder<TextFileSettingViewController>());
    registry.registerController(Segues::storyboard, QStringLiteral("VideoFileSetting"), builder<VideoFileSettingViewController>());
    registry.registerController(Segues::storyboard, QStringLiteral("AudioFileSetting"), builder<AudioFileSettingViewController>());
    registry.registerController(Segues::storyboard, QStringLiteral("GroupSetting"), builder<GroupSettingListViewController>());
    // Uses the chooser's own storyboard name, so a segue from the chooser leads to the group's
    // settings and not to another chooser.
    registry.registerController(GroupSettingListViewController::segueStoryboard, GroupSettingListViewController::groupSettingSegue,
                                builder<GroupSettingViewController>());
}

}  // namespace velkaro
