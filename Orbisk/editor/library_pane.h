#pragma once

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/cues/recipe.h"

#include <QListWidget>
#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;

namespace orbisk::editor {

// The catalogue of cue kinds or the built-in recipes, filtered by the search text; items are
// dragged onto the outline.
class LibraryViewController : public QWidget {
    Q_OBJECT
public:
    explicit LibraryViewController(QWidget* parent);

    bool showsRecipes() const { return showsRecipes_; }
    void toggleRecipes();
    void setSearchText(const QString& text);
    QLineEdit* searchField() const { return search_; }
    QListWidget* collectionView() const { return grid_; }

    std::vector<const CueData*> filteredCueDataList() const;
    std::vector<const SceneFileRecipe*> filteredRecipeList() const;
    // What a drag of the shown item at index writes; nullptr for an item that writes nothing.
    QMimeData* pasteboardItem(int index) const;
    void refresh();

private:
    QLineEdit* search_ = nullptr;
    QPushButton* recipeButton_ = nullptr;
    QListWidget* grid_ = nullptr;
    bool showsRecipes_ = false;
    std::vector<CueData> cueDataList_;
    std::vector<SceneFileRecipe> recipeList_;
};

}  // namespace orbisk::editor
