/*
 * Checks both outputs of the catalogue: the project file by writing and reopening it, and the JSON
 * lines by parsing them again. Each is compared with the tags taken straight from the catalogue,
 * which settles both content and order.
 */
#include "Orbisk/cues/catalogue_scene.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/json.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

QStringList catalogueTags() {
    QStringList tags;
    for (const auto& entry : CueData::catalog()) tags << entry.cue->exportTypeTag();
    return tags;
}

TEST(CatalogueScene, ReopensWithOneCuePerEntryInCatalogueOrder) {
    registerAllCueClasses();
    const testsupport::TempFolder folder;
    const QString path = folder.filePath("catalogue.vkosceneproj");
    ASSERT_TRUE(writeCatalogueScene(path).has_value());

    auto scene = readProjectFile(path);
    ASSERT_TRUE(scene.has_value()) << scene.error().message.toStdString();
    QStringList tags;
    for (const auto& cue : (*scene)->root()->cues()) {
        tags << cue->exportTypeTag();
        EXPECT_EQ(cue->title(), cue->defaultTitle().toUpper());
    }
    // The fixed count catches an entry lost from the catalogue itself, which comparing tags alone
    // would miss since both sides would shrink together. Adding or removing an entry means
    // changing this number and the one in the next test.
    EXPECT_EQ(tags.size(), 73);
    EXPECT_EQ(tags, catalogueTags());
    // Each cue reopens with exactly its declared settings.
    const auto catalogue = CueData::catalog();
    for (size_t index = 0; index < catalogue.size(); ++index) {
        const auto& read = (*scene)->root()->cues()[index]->settings();
        const auto& declared = catalogue[index].cue->settings();
        // Checked first because the loop below indexes both lists with the same row number.
        ASSERT_EQ(read.size(), declared.size()) << tags[index].toStdString();
        for (size_t row = 0; row < read.size(); ++row) {
            EXPECT_EQ(read[row]->settingName(), declared[row]->settingName());
            // Names and types are compared here, but not the values.
            EXPECT_EQ(read[row]->settingType()->typeID(), declared[row]->settingType()->typeID());
        }
    }
}

TEST(CatalogueScene, PrintsOneJsonLinePerEntry) {
    const QByteArrayList lines = catalogueJsonLines();
    ASSERT_EQ(lines.size(), 73);
    QStringList tags;
    for (const auto& line : lines) {
        EXPECT_FALSE(line.contains('\n'));
        auto parsed = foundation::parseJson(line);
        ASSERT_TRUE(parsed.has_value());
        // A line without a tag still adds an entry, so the list keeps one element per line.
        tags << parsed->toObject().string("tag").value_or("");
    }
    EXPECT_EQ(tags, catalogueTags());

    // The wait cue: its two settings with their types and defaults.
    const auto wait = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) {
        return foundation::parseJson(line)->toObject().string("tag") == "Wait";
    });
    ASSERT_NE(wait, lines.end());
    const foundation::JsonObject line = foundation::parseJson(*wait)->toObject();
    EXPECT_EQ(line.string("title"), "Wait");
    const auto* settings = line.array("settings");
    ASSERT_TRUE(settings);
    // DelayCue declares just these two rows. The count therefore also shows that its rotation and
    // screen flags keep the common settings out.
    ASSERT_EQ(settings->size(), 2u);
    const auto& delay = (*settings)[0].toObject();
    EXPECT_EQ(delay.string("name"), "Delay seconds");
    EXPECT_EQ(delay.string("TypeID"), "FloatSetting");
    ASSERT_TRUE(delay.object("default"));
    // The type ID was checked one level up and must not be repeated inside the value record.
    EXPECT_FALSE(delay.object("default")->contains("TypeID"));
    EXPECT_EQ(delay.object("default")->number("DefaultValue"), 5.0);
    EXPECT_EQ((*settings)[1].toObject().string("name"), "After previous cue");
}

}  // namespace
}  // namespace orbisk
