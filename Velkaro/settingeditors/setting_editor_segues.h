#pragma once

namespace velkaro {

// Registers the setting editors' destinations with the storyboard registry: the editor pages under their
// value's editor type id, the group chooser under "GroupSetting", and the chooser's own "GroupSetting".
void registerSettingEditorSegues();

}  // namespace velkaro
