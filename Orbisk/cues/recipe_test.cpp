/*
 * Tests listing recipes from a folder and dropping them into scenes. The first tests use loose
 * files, whose content does not matter because listing never opens them. The RecipeDrop tests
 * write real project files or open the built-in ones, drop them and compare the outline by export
 * tags.
 */
#include "Orbisk/cues/recipe.h"

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/camera_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/messages_cues.h"
#include "Orbisk/model/cue_classes.h"
#include "Orbisk/model/scene.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace orbisk {
namespace {

// Sorted because the directory iterator promises no order; duplicates are kept.
QStringList titlesOf(const std::vector<SceneFileRecipe>& recipes) {
    QStringList titles;
    for (const auto& recipe : recipes) titles << recipe.title;
    titles.sort();
    return titles;
}

TEST(Recipe, ListsEveryPathBelowTheFolderTitledAfterItsName) {
    // The icon lookup is shared by the whole program. This one knows a single name, so a recipe
    // gets an icon only if it asks for the blank screen.
    CueClasses::setIconLookup([](const QString& name) -> std::optional<QImage> {
        if (name != "CueIcon_BlankScreen") return std::nullopt;
        QImage image(2, 2, QImage::Format_ARGB32);
        image.fill(Qt::white);
        return image;
    });
    const testsupport::TempFolder folder;
    folder.write("Recipe_Intro Call.vkosceneproj", "x");
    folder.write("More/Intro Call.vkosceneproj", "x");
    folder.write("More/My Recipe_Outro.vkosceneproj", "x");

    const auto recipes = Recipe::loadRecipesIn(folder.path());
    // Three files and the folder "More" make four entries. Equal titles from different folders
    // both stay, and a "Recipe_" in the middle of a name is not cut.
    EXPECT_EQ(titlesOf(recipes), QStringList({"Intro Call", "Intro Call", "More", "My Recipe_Outro"}));
    for (const auto& recipe : recipes) {
        ASSERT_TRUE(recipe.url);
        // Turning the URL back into a path must lead to something that exists, here also for the
        // folder entry.
        EXPECT_TRUE(QFileInfo::exists(recipeFilePath(*recipe.url))) << recipe.title.toStdString();
        EXPECT_TRUE(recipe.icon) << recipe.title.toStdString();
        EXPECT_TRUE(recipe.cueTags.isEmpty());
    }
    // Puts back a lookup that finds nothing, so the white test image does not reach later tests.
    CueClasses::setIconLookup([](const QString&) { return std::optional<QImage>(); });
}

TEST(Recipe, AnEmptyOrMissingFolderGivesNoRecipes) {
    const testsupport::TempFolder folder;
    EXPECT_TRUE(Recipe::loadRecipesIn(folder.path()).empty());
    // The subfolder "Recipes" was never created, so this is the missing folder case.
    EXPECT_TRUE(Recipe::loadRecipesIn(folder.filePath("Recipes")).empty());
}

TEST(Recipe, AResourceUrlNamesTheResourcePath) {
    const SceneFileRecipe recipe = SceneFileRecipe::initWithURL(QUrl("qrc:/Recipes/Recipe_Intro.vkosceneproj"));
    EXPECT_EQ(recipe.title, "Intro");
    // The colon form has to come back, since that is how Qt's file classes address resources.
    EXPECT_EQ(recipeFilePath(*recipe.url), ":/Recipes/Recipe_Intro.vkosceneproj");
}

class RecipeDrop : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so the cue classes are registered by the time a
    // project file is read.
    void SetUp() override { registerAllCueClasses(); }

    // A project file holding the cues, each made fresh.
    SceneFileRecipe writeRecipe(const std::vector<CuePtr>& cues) {
        auto scene = Scene::make();
        for (const auto& cue : cues) scene->insertCues(cue);
        // The name is fixed, so a second call within one test would overwrite the first recipe.
        const QString path = folder_.filePath("Recipe_Test.vkosceneproj");
        EXPECT_TRUE(writeProjectFile(scene, path).has_value());
        return SceneFileRecipe::initWithURL(QUrl::fromLocalFile(path));
    }

    static QStringList outlineTags(const Scene& scene) {
        QStringList tags;
        for (const auto& cue : scene.root()->cues()) tags << cue->exportTypeTag();
        return tags;
    }

    testsupport::TempFolder folder_;
};

TEST_F(RecipeDrop, InsertsTheRecipesOutlineAsOneBlock) {
    const SceneFileRecipe recipe = writeRecipe({makeCue<MessagesCue>(), makeCue<CameraCue>()});
    struct Case {
        qsizetype index;
        bool append;
        QStringList expected;
    };
    // The scene starts as Wait, Alert. Index 1 puts the block between them and index 0 before
    // them; append overrides index 0 and puts it last; index 7 is clamped to 2, which is also the
    // end.
    for (const auto& c : {Case{1, false, {"Wait", "Messages", "Photo", "Alert"}},
                          Case{0, false, {"Messages", "Photo", "Wait", "Alert"}},
                          Case{0, true, {"Wait", "Alert", "Messages", "Photo"}},
                          Case{7, false, {"Wait", "Alert", "Messages", "Photo"}}}) {
        auto scene = Scene::make();
        scene->insertCues(makeCue<DelayCue>());
        scene->insertCues(makeCue<AlertCue>());
        const auto uniqueCount = scene->uniqueCues().size();
        ASSERT_TRUE(dropRecipe(*scene, recipe, c.index, c.append).has_value());
        EXPECT_EQ(outlineTags(*scene), c.expected) << c.index << c.append;
        // The recipe file was saved from a whole scene with unique cues of its own. An unchanged
        // count shows that they were not brought along.
        EXPECT_EQ(scene->uniqueCues().size(), uniqueCount);
        // Imported cues must belong to the target scene, not to the temporary one they were read
        // into.
        for (const auto& cue : scene->root()->cues()) EXPECT_EQ(cue->scene(), scene);
    }
}

// Both scenes hold a freshly made incoming call, so their groups are expected to carry the same
// name.
TEST_F(RecipeDrop, KeepsBothGroupsWhenTheirNamesClash) {
    const SceneFileRecipe recipe = writeRecipe({makeCue<IncomingCallCue>()});
    auto scene = Scene::make();
    scene->insertCues(makeCue<IncomingCallCue>());
    const auto groupsBefore = scene->groupSettingManager()->instances().size();
    ASSERT_TRUE(dropRecipe(*scene, recipe, 1, false).has_value());
    // One more instance means the imported group was neither merged into the existing one nor
    // dropped.
    EXPECT_EQ(scene->groupSettingManager()->instances().size(), groupsBefore + 1);
}

TEST_F(RecipeDrop, BuiltInRecipesOpenFromTheResourcesAndDropTheirCues) {
    const auto recipes = Recipe::loadBuiltInRecipes();
    // Adding or renaming a built-in recipe needs an edit here and in the map below, where at
    // throws for an unknown title.
    EXPECT_EQ(titlesOf(recipes), QStringList({"Answered Call", "Conversation"}));
    const std::map<QString, QStringList> expectedTags{{"Answered Call", {"Incoming", "Progress"}},
                                                      {"Conversation", {"Wait", "Messages"}}};
    for (const auto& recipe : recipes) {
        auto scene = Scene::make();
        ASSERT_TRUE(dropRecipe(*scene, recipe, 0, true).has_value()) << recipe.title.toStdString();
        EXPECT_EQ(outlineTags(*scene), expectedTags.at(recipe.title));
    }
}

TEST_F(RecipeDrop, AnUnreadableRecipeChangesNothing) {
    auto scene = Scene::make();
    scene->insertCues(makeCue<DelayCue>());
    const QUrl missingFile = QUrl::fromLocalFile(folder_.filePath("none.vkosceneproj"));
    // Building a recipe does not check that the file exists, so the failure comes from the read
    // inside dropRecipe.
    const SceneFileRecipe missing = SceneFileRecipe::initWithURL(missingFile);
    EXPECT_FALSE(dropRecipe(*scene, missing, 0, false).has_value());
    // A recipe without a URL is refused before any read is tried.
    EXPECT_FALSE(dropRecipe(*scene, SceneFileRecipe{}, 0, false).has_value());
    // After both failures the scene still holds just its first cue.
    EXPECT_EQ(outlineTags(*scene), QStringList({"Wait"}));
}

}  // namespace
}  // namespace orbisk
