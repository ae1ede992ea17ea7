/*
 * Runs Preferences against INI files in a temporary folder, checking the lookup order, what a
 * reopened store still holds, and the replaceable process-wide instance.
 */
#include "platform/foundation/preferences.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

using namespace foundation;

TEST(Preferences, RegisteredDefaultsAnswerUntilAValueIsStored) {
    testsupport::TempFolder folder;
    Preferences preferences(folder.filePath("prefs.ini"));
    preferences.registerDefaults({{"Volume", 7}, {"Name", "first"}});
    // Name is in both maps, so this call overwrites it, while Volume stays from the first.
    preferences.registerDefaults({{"Name", "second"}, {"Enabled", true}});

    EXPECT_EQ(preferences.integerValue("Volume"), 7);
    EXPECT_EQ(preferences.stringValue("Name"), "second");
    EXPECT_TRUE(preferences.boolValue("Enabled"));
    EXPECT_FALSE(preferences.contains("Volume"));
    EXPECT_FALSE(preferences.value("Unknown").isValid());

    preferences.setValue("Volume", 3);
    EXPECT_TRUE(preferences.contains("Volume"));
    EXPECT_EQ(preferences.integerValue("Volume"), 3);
    // Removing uncovers the 7 that the stored 3 was hiding.
    preferences.remove("Volume");
    EXPECT_EQ(preferences.integerValue("Volume"), 7);
}

TEST(Preferences, StoredValuesSurviveInTheFileButDefaultsDoNot) {
    testsupport::TempFolder folder;
    const QString path = folder.filePath("prefs.ini");
    {
        Preferences preferences(path);
        preferences.registerDefaults({{"Default", "memory only"}});
        preferences.setValue("Recent", QStringList{"/a", "/b"});
        preferences.setValue("Enabled", false);
        preferences.setValue("Scale", 1.5);
        EXPECT_TRUE(preferences.sync());
    }
    // No defaults are registered on this instance, so its answers can only come from the store.
    Preferences reopened(path);
    EXPECT_EQ(reopened.stringListValue("Recent"), QStringList({"/a", "/b"}));
    // boolValue gives false for a missing key as well, so contains is what proves that false was
    // stored.
    EXPECT_TRUE(reopened.contains("Enabled"));
    EXPECT_FALSE(reopened.boolValue("Enabled"));
    EXPECT_DOUBLE_EQ(reopened.doubleValue("Scale"), 1.5);
    EXPECT_FALSE(reopened.value("Default").isValid());
}

TEST(Preferences, StandardCanBeReplacedAndRestored) {
    testsupport::TempFolder folder;
    auto installed = std::make_shared<Preferences>(folder.filePath("standard.ini"));
    Preferences::setStandard(installed);
    EXPECT_EQ(&Preferences::standard(), installed.get());
    // The test still holds installed, so its address cannot be reused and the inequality below
    // means a different object was made.
    Preferences::setStandard(nullptr);
    EXPECT_NE(&Preferences::standard(), installed.get());
}
