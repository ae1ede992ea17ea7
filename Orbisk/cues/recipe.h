#pragma once

#include "Orbisk/model/project_file.h"

#include <QImage>
#include <QStringList>
#include <QUrl>

#include <expected>
#include <optional>
#include <vector>

namespace orbisk {

class Scene;
struct SceneFileRecipe;

// A ready-made group of cues the author drags from the library into a scene.
struct Recipe {
    // Where the application keeps its built-in recipes among its resources.
    static constexpr QLatin1String builtInFolder{":/Recipes"};

    QString title;
    std::optional<QImage> icon;
    QStringList cueTags;  // cue types to make, for a recipe that is only a list of types

    // Every path below the built-in folder, at any depth, files and folders alike, in the
    // order the listing gives them; empty when there is no such folder.
    static std::vector<SceneFileRecipe> loadBuiltInRecipes();
    // The same for any folder.
    static std::vector<SceneFileRecipe> loadRecipesIn(const QString& folderPath);
};

// A recipe held as a project file.
struct SceneFileRecipe : Recipe {
    std::optional<QUrl> url;

    // Titled after the file name without extension, less a leading "Recipe_"; the blank-screen icon.
    static SceneFileRecipe initWithURL(const QUrl& url);
};

// The file path of a recipe URL, resources ("qrc:") included.
QString recipeFilePath(const QUrl& url);

// Reads the recipe's project and merges its groups and outline into the scene: its top-level
// cues as one block at index among the scene's top-level items (or after them with append).
// Its scene-wide cues stay behind. A recipe without a URL or an unreadable file changes nothing.
std::expected<void, ProjectFileError> dropRecipe(Scene& scene, const SceneFileRecipe& recipe, qsizetype index,
                                                 bool append);

}  // namespace orbisk
