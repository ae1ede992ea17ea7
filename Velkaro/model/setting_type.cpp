/*
 * Turns a value record into an object of the class its "TypeID" names. The factory looks the text
 * up in a fixed table of names and maker functions, lets the maker construct the object from the
 * whole record, then stamps the text on it. The base toDictionary writes that stamp back.
 */
#include "Velkaro/model/setting_type.h"

#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/description_keys.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"

#include <functional>
#include <utility>

namespace velkaro {

using foundation::JsonObject;

JsonObject SettingType::toDictionary() const { return {{keys::typeID, typeID}}; }

namespace {

// Gives every value class a plain function of one signature, since a constructor's address cannot
// be stored in the table.
template <typename Value>
std::shared_ptr<SettingType> make(const JsonObject& record) {
    return std::make_shared<Value>(record);
}

using Maker = std::shared_ptr<SettingType> (*)(const JsonObject&);

// Tested in this order; the first equal "TypeID" chooses the class.
const std::pair<QString, Maker> valueClasses[] = {
    {QStringLiteral("TextSetting"), make<TextSetting>},
    {QStringLiteral("SliderSetting"), make<SliderSetting>},
    {QStringLiteral("NumberSetting"), make<NumberSetting>},
    {QStringLiteral("FloatSetting"), make<FloatSetting>},
    {QStringLiteral("EnumSetting"), make<EnumSetting>},
    {keys::groupSettingTypeID, make<GroupReferenceSetting>},
    {keys::imageFileSettingTypeID, make<ImageFileSetting>},
    {QStringLiteral("VideoFileSetting"), make<VideoFileSetting>},
    {QStringLiteral("AudioFileSetting"), make<AudioFileSetting>},
    {QStringLiteral("SwitchSetting"), make<SwitchSetting>},
    {QStringLiteral("ColorSetting"), make<ColorSetting>},
    {QStringLiteral("TextFileSetting"), make<TextFileSetting>},
    {QStringLiteral("AssetFolderSetting"), make<AssetFolderSetting>},
    {QStringLiteral("OrderedAssetFolderSetting"), make<OrderedAssetFolderSetting>},
    {QStringLiteral("ScreenCaptureImageFileSetting"), make<ScreenCaptureImageFileSetting>},
};

}  // namespace

std::shared_ptr<SettingType> SettingType::fromDictionary(const JsonObject& record) {
    // A missing or non-text "TypeID" ends here silently; only unknown text reaches the diagnostic
    // line below.
    const auto typeText = record.string(keys::typeID);
    if (record.isEmpty() || !typeText) return nullptr;
    for (const auto& [name, maker] : valueClasses) {
        // The whole name must match, case included, so "textsetting" finds nothing.
        if (name == *typeText) {
            auto value = maker(record);
            // Set here after construction, so an object made without this factory does not get its
            // typeID from this step.
            value->typeID = *typeText;
            return value;
        }
    }
    writeDiagnosticLine(*typeText);
    return nullptr;
}

}  // namespace velkaro
