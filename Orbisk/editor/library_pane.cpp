/*
 * Shows a searchable grid of either cue kinds or built-in recipes and produces the data for
 * dragging an entry out. Both lists are loaded once in the constructor; a change of the search
 * text or of the mode only rebuilds the grid through refresh. The grid items carry no reference to
 * their entries: a grid row is an index into the currently filtered list, which pasteboardItem
 * computes again. Both must therefore use the same mode, search text and order.
 */
#include "Orbisk/editor/library_pane.h"

#include "Orbisk/editor/drag_source_list.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/pasteboard.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbisk::editor {

namespace {

// Keeps the order of entries and ignores case; an empty search shows everything. The result points
// into entries, so it is valid only while that vector is neither changed nor destroyed.
template <class Entry>
std::vector<const Entry*> filtered(const std::vector<Entry>& entries, const QString& search) {
    const QString needle = search.toLower();
    std::vector<const Entry*> shown;
    for (const Entry& entry : entries)
        if (needle.isEmpty() || entry.title.toLower().contains(needle)) shown.push_back(&entry);
    return shown;
}

// A missing or null image gets a plain grey square of the grid's icon size, so that the titles
// stay aligned.
QIcon iconOf(const std::optional<QImage>& image) {
    if (!image || image->isNull()) {
        QPixmap blank(64, 64);
        blank.fill(QColor(70, 72, 80));
        return QIcon(blank);
    }
    return QIcon(QPixmap::fromImage(*image));
}

}  // namespace

LibraryViewController::LibraryViewController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    recipeButton_ = new QPushButton(QStringLiteral("Recipes"), this);
    auto* grid = new DragSourceList({QString(addCueType), QString(addRecipeType), QString(addUrlType)},
                                    [this](const QList<QListWidgetItem*>& items) { return pasteboardItem(grid_->row(items.first())); },
                                    this);
    grid->setViewMode(QListView::IconMode);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setIconSize(QSize(64, 64));
    grid->setWordWrap(true);
    grid->setDragDropMode(QAbstractItemView::DragOnly);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_ = grid;
    layout->addWidget(search_);
    layout->addWidget(recipeButton_);
    layout->addWidget(grid_, 1);
    connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(recipeButton_, &QPushButton::clicked, this, &LibraryViewController::toggleRecipes);
    cueDataList_ = CueData::catalog();
    recipeList_ = Recipe::loadBuiltInRecipes();
    // Must come after both lists are loaded and grid_ is assigned, since it fills the grid from
    // them.
    refresh();
}

void LibraryViewController::toggleRecipes() {
    showsRecipes_ = !showsRecipes_;
    refresh();
}

// Goes through the search field, whose textChanged signal refreshes the grid.
void LibraryViewController::setSearchText(const QString& text) { search_->setText(text); }

std::vector<const CueData*> LibraryViewController::filteredCueDataList() const {
    return filtered(cueDataList_, search_->text());
}

std::vector<const SceneFileRecipe*> LibraryViewController::filteredRecipeList() const {
    return filtered(recipeList_, search_->text());
}

void LibraryViewController::refresh() {
    recipeButton_->setStyleSheet(showsRecipes_ ? QStringLiteral("color: rgb(226, 128, 0);") : QString());
    // Deletes the old items, so pointers to grid items must not be kept across a refresh.
    grid_->clear();
    grid_->setGridSize(showsRecipes_ ? QSize(138, 143) : QSize(133, 116));
    if (showsRecipes_) {
        for (const auto* recipe : filteredRecipeList()) grid_->addItem(new QListWidgetItem(iconOf(recipe->icon), recipe->title));
    } else {
        for (const auto* entry : filteredCueDataList()) grid_->addItem(new QListWidgetItem(iconOf(entry->icon), entry->title));
    }
}

// Returns a new object that the caller takes over. An index outside the shown list gives an object
// without any data.
QMimeData* LibraryViewController::pasteboardItem(int index) const {
    auto* data = new QMimeData;
    if (!showsRecipes_) {
        const auto shown = filteredCueDataList();
        // An entry without a cue still writes the cue type, with empty bytes.
        if (index >= 0 && index < int(shown.size()))
            data->setData(addCueType, shown[std::size_t(index)]->cue ? shown[std::size_t(index)]->cue->exportTypeTag().toUtf8() : QByteArray());
        return data;
    }
    const auto shown = filteredRecipeList();
    if (index < 0 || index >= int(shown.size())) return data;
    const SceneFileRecipe& recipe = *shown[std::size_t(index)];
    // A recipe with a URL is dragged as that URL even if it also has cue tags; with neither,
    // nothing is written.
    if (recipe.url) data->setData(addUrlType, urlPayload(*recipe.url));
    else if (!recipe.cueTags.isEmpty()) data->setData(addRecipeType, recipePayload(recipe.cueTags));
    return data;
}

}  // namespace orbisk::editor
