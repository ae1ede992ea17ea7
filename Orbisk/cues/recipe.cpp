/*
 * Lists the recipes below a folder and merges a chosen one into a scene. A listed path is turned
 * into a URL for the recipe, and dropRecipe turns that URL back into a path to read the project,
 * so urlOfPath and recipeFilePath must stay inverse to each other.
 */
#include "Orbisk/cues/recipe.h"

#include "Orbisk/cues/media_cue_rules.h"
#include "Orbisk/model/cue_classes.h"
#include "Orbisk/model/scene.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace orbisk {

namespace {

constexpr QLatin1String titlePrefix{"Recipe_"};
constexpr QLatin1String recipeIcon{"CueIcon_BlankScreen"};
constexpr QLatin1String resourceScheme{"qrc"};

// Qt resource paths start with a colon, which becomes the "qrc" scheme: ":/Recipes/A" gives
// "qrc:/Recipes/A". Other paths become file URLs.
QUrl urlOfPath(const QString& path) {
    if (path.startsWith(QLatin1Char(':'))) {
        QUrl url;
        url.setScheme(resourceScheme);
        url.setPath(path.mid(1));
        return url;
    }
    return QUrl::fromLocalFile(path);
}

}  // namespace

std::vector<SceneFileRecipe> Recipe::loadBuiltInRecipes() { return loadRecipesIn(builtInFolder); }

std::vector<SceneFileRecipe> Recipe::loadRecipesIn(const QString& folderPath) {
    std::vector<SceneFileRecipe> recipes;
    const QFileInfo folder(folderPath);
    // A missing folder, or a path that is a file, gives an empty list and no error.
    if (!folder.isDir() || !folder.isReadable()) return recipes;
    // Folders are listed as well as files, so a subfolder becomes a recipe entry of its own.
    QDirIterator entries(folderPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) recipes.push_back(SceneFileRecipe::initWithURL(urlOfPath(entries.next())));
    return recipes;
}

SceneFileRecipe SceneFileRecipe::initWithURL(const QUrl& url) {
    SceneFileRecipe recipe;
    recipe.url = url;
    recipe.title = nameWithoutExtension(QFileInfo(url.path()).fileName());
    // Cuts the prefix at the start only: "Recipe_Intro" becomes "Intro", but "My Recipe_Outro"
    // stays whole.
    if (recipe.title.startsWith(titlePrefix)) recipe.title.remove(0, titlePrefix.size());
    recipe.icon = CueClasses::catalogueImage(recipeIcon);
    return recipe;
}

QString recipeFilePath(const QUrl& url) {
    return url.scheme() == resourceScheme ? QLatin1Char(':') + url.path() : url.toLocalFile();
}

std::expected<void, ProjectFileError> dropRecipe(Scene& scene, const SceneFileRecipe& recipe, qsizetype index,
                                                 bool append) {
    if (!recipe.url) return std::unexpected(ProjectFileError{QStringLiteral("The recipe names no file")});
    // The project is read into a scene of its own, so a failed read returns before the target
    // scene is touched.
    auto recipeScene = readProjectFile(recipeFilePath(*recipe.url));
    if (!recipeScene) return std::unexpected(recipeScene.error());
    const auto topLevelCount = static_cast<qsizetype>(scene.root()->cues().size());
    // An index outside the outline is pulled to its nearest end: 7 in a scene with two top-level
    // cues becomes 2.
    scene.importScene(**recipeScene, std::clamp<qsizetype>(index, 0, topLevelCount), append);
    return {};
}

}  // namespace orbisk
