/*
 * Links archived class names to the static functions that rebuild the objects, so that an
 * unarchiver can turn a stored name into the right C++ type. A registry has to pass through here
 * before it decodes settings, because a name it does not know fails the decoding. Callers may add
 * classes of their own to the same registry afterwards.
 */
#include "Orbisk/model/setting_classes.h"

#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/table_data_setting.h"

namespace orbisk {

void registerSettingClasses(foundation::ClassRegistry& registry) {
    // Each name must stand beside the factory of its own class. Static functions are inherited, so
    // a subclass that lacks its own initWithCoder still compiles here but is rebuilt as its
    // parent. A new value class needs a row here before archives that hold it can be read.
    const std::pair<QLatin1String, foundation::DecodeFactory> classes[] = {
        {Setting::className, &Setting::initWithCoder},
        {SettingType::className, &SettingType::initWithCoder},
        {SwitchSetting::className, &SwitchSetting::initWithCoder},
        {NumberSetting::className, &NumberSetting::initWithCoder},
        {FloatSetting::className, &FloatSetting::initWithCoder},
        {SliderSetting::className, &SliderSetting::initWithCoder},
        {ColorSetting::className, &ColorSetting::initWithCoder},
        {TextSetting::className, &TextSetting::initWithCoder},
        {EnumSetting::className, &EnumSetting::initWithCoder},
        {GroupSetting::className, &GroupSetting::initWithCoder},
        {GroupSettingInstance::className, &GroupSettingInstance::initWithCoder},
        {GroupSettingManager::className, &GroupSettingManager::initWithCoder},
        {GroupSettingReference::className, &GroupSettingReference::initWithCoder},
        {GroupSettingPairReference::className, &GroupSettingPairReference::initWithCoder},
        {FileSetting::className, &FileSetting::initWithCoder},
        {ImageFileSetting::className, &ImageFileSetting::initWithCoder},
        {ScreenCaptureImageFileSetting::className, &ScreenCaptureImageFileSetting::initWithCoder},
        {AudioFileSetting::className, &AudioFileSetting::initWithCoder},
        {VideoFileSetting::className, &VideoFileSetting::initWithCoder},
        {TextFileSetting::className, &TextFileSetting::initWithCoder},
        {TableDataSetting::className, &TableDataSetting::initWithCoder},
        {AssetFolderSetting::className, &AssetFolderSetting::initWithCoder},
        {OrderedAssetFolderSetting::className, &OrderedAssetFolderSetting::initWithCoder},
    };
    for (const auto& [name, factory] : classes) registry.registerClass(name, factory);
}

}  // namespace orbisk
