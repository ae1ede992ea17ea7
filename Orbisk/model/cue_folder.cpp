/*
 * Holds an ordered list of child cues and maps the rows of the cue list onto it. The row methods
 * share one walk: a counter gives the row of each child, and an expanded folder is asked with row
 * - counter - 1, because its own rows count from 0. Insertion and removal follow this walk down to
 * the folder that holds the row, change its children through setCues and register the undo on that
 * folder. Export and flattening pass through folders whether they are expanded or not.
 */
#include "Orbisk/model/cue_folder.h"

#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/removed_cue.h"
#include "Orbisk/model/scene.h"

#include <algorithm>

namespace orbisk {

namespace {

// Part of the stored format: a folder archived under another key would be read as empty, since a
// missing key is not an error.
const QString cuesKey = QStringLiteral("Cues");

// Null for a plain cue, so callers test the result before using it.
CueFolderPtr asFolder(const CuePtr& cue) { return std::dynamic_pointer_cast<CueFolder>(cue); }

// An expanded folder without children does not count as open. insertCues accepts row 0 in an empty
// folder, so without this check a cue dropped on the row below such a folder would slip into it.
bool isOpenFolder(const CueFolderPtr& folder) { return folder && folder->isExpanding() && !folder->cues().empty(); }

}  // namespace

CueFolderPtr CueFolder::make() {
    auto folder = makeCue<CueFolder>();
    folder->setTitle(QStringLiteral("FOLDER"));
    return folder;
}

// Old children are cleared before the new ones are marked. A child in both lists ends up marked
// correctly; in the reverse order it would lose its flag.
void CueFolder::setCues(std::vector<CuePtr> cues) {
    if (!isRoot_) {
        for (const auto& child : cues_) child->setInFolder(false);
    }
    cues_ = std::move(cues);
    for (const auto& child : cues_) child->setInFolder(!isRoot_);
}

QString CueFolder::cellIdentifier() const { return QStringLiteral("Folder"); }

// The folder never adds itself, so a nested folder leaves only its children in the list.
std::vector<CuePtr> CueFolder::flattenedCues() {
    std::vector<CuePtr> flat;
    for (const auto& child : cues_) {
        auto childCues = child->flattenedCues();
        flat.insert(flat.end(), childCues.begin(), childCues.end());
    }
    return flat;
}

scenefile::EntryMap CueFolder::assetFiles() {
    scenefile::EntryMap files;
    for (const auto& child : cues_) {
        // When two children supply the same entry, the later child's source wins.
        for (auto& [entry, source] : child->assetFiles()) files.insert_or_assign(entry, source);
    }
    return files;
}

foundation::JsonArray CueFolder::exportDictionaries() {
    foundation::JsonArray records;
    for (const auto& child : cues_) {
        for (auto& record : child->exportDictionaries()) records.push_back(std::move(record));
    }
    return records;
}

// Counts the rows below this folder, not its own: A, F(B, C), D gives 5 for the root, and 3 once F
// is collapsed.
qsizetype CueFolder::visibleRowCount() const {
    qsizetype count = 0;
    for (const auto& child : cues_) {
        ++count;
        auto folder = asFolder(child);
        if (folder && folder->isExpanding()) count += folder->visibleRowCount();
    }
    return count;
}

int CueFolder::levelOfRow(qsizetype row, bool droppingOnRow) const {
    qsizetype counter = 0;
    for (const auto& child : cues_) {
        auto folder = asFolder(child);
        // Dropping on a folder's row means going inside it, hence level 1 although the row itself
        // is at level 0.
        if (counter == row) return folder && droppingOnRow ? 1 : 0;
        if (folder && folder->isExpanding()) {
            const int level = folder->levelOfRow(row - counter - 1, false);
            // Each enclosing folder adds one, so the level is the nesting depth of the row.
            if (level != -1) return level + 1;
            counter += folder->visibleRowCount();
        }
        ++counter;
    }
    return -1;
}

CuePtr CueFolder::cueAtRow(qsizetype row) const {
    qsizetype counter = 0;
    for (const auto& child : cues_) {
        if (counter == row) return child;
        auto folder = asFolder(child);
        if (folder && folder->isExpanding()) {
            // In A, F(B, C), D, row 3 meets F at counter 1 and asks it for row 3 - 1 - 1 = 1,
            // which is C.
            if (auto inner = folder->cueAtRow(row - counter - 1)) return inner;
            counter += folder->visibleRowCount();
        }
        ++counter;
    }
    return nullptr;
}

// The set is ordered, so the cues come back in outline order; rows past the end are skipped.
std::vector<CuePtr> CueFolder::cuesAtRows(const std::set<qsizetype>& rows) const {
    std::vector<CuePtr> found;
    for (qsizetype row : rows) {
        if (auto cue = cueAtRow(row)) found.push_back(std::move(cue));
    }
    return found;
}

// A cue inside a collapsed child folder has no row and gives -1.
qsizetype CueFolder::rowOfCue(const CuePtr& cue) const {
    qsizetype counter = 0;
    for (const auto& child : cues_) {
        if (child == cue) return counter;
        auto folder = asFolder(child);
        if (folder && folder->isExpanding()) {
            const qsizetype inner = folder->rowOfCue(cue);
            if (inner >= 0) return counter + 1 + inner;
            counter += folder->visibleRowCount();
        }
        ++counter;
    }
    return -1;
}

// Filters this level first, then descends only into the folders that stay, collapsed ones
// included. A removed folder therefore keeps its own children. No groups are released and no undo
// is registered here.
void CueFolder::removeCuesRecursively(const std::vector<CuePtr>& cues) {
    std::vector<CuePtr> kept;
    for (const auto& child : cues_) {
        if (std::find(cues.begin(), cues.end(), child) == cues.end()) kept.push_back(child);
    }
    setCues(std::move(kept));
    for (const auto& child : cues_) {
        if (auto folder = asFolder(child)) folder->removeCuesRecursively(cues);
    }
}

void CueFolder::replaceCue(const CuePtr& placeholder, const std::vector<CuePtr>& cues) {
    auto found = std::find(cues_.begin(), cues_.end(), placeholder);
    if (found != cues_.end()) {
        // The new list is built in full before setCues, because found points into cues_ and would
        // not survive the assignment. An empty replacement simply drops the placeholder.
        std::vector<CuePtr> updated(cues_.begin(), found);
        updated.insert(updated.end(), cues.begin(), cues.end());
        updated.insert(updated.end(), found + 1, cues_.end());
        setCues(std::move(updated));
        return;
    }
    for (const auto& child : cues_) {
        if (auto folder = asFolder(child)) folder->replaceCue(placeholder, cues);
    }
}

// The index is a position among the direct children, from 0 to their count, and not a row.
void CueFolder::insertChild(const CuePtr& cue, qsizetype index) {
    std::vector<CuePtr> updated = cues_;
    updated.insert(updated.begin() + index, cue);
    setCues(std::move(updated));
}

bool CueFolder::insertCues(const CuePtr& cue, qsizetype row, bool noUndo, bool intoFolder, bool atEnd) {
    qsizetype counter = 0;
    qsizetype index = -1;
    for (qsizetype position = 0; position < static_cast<qsizetype>(cues_.size()); ++position) {
        auto folder = asFolder(cues_[position]);
        if (intoFolder && counter == row && folder) {
            // Appends to the folder: with plain children its child count is the row just past the
            // last one, and atEnd makes the folder accept that row.
            return folder->insertCues(cue, static_cast<qsizetype>(folder->cues().size()), noUndo, false, true);
        }
        if (counter == row) {
            index = position;
            break;
        }
        if (isOpenFolder(folder)) {
            // A false answer means the row lies beyond this folder, so the walk skips its rows and
            // goes on. In A, F(B, C), D, row 4 asks F for row 2; F refuses it, and the cue lands
            // before D.
            if (folder->insertCues(cue, row - counter - 1, noUndo, intoFolder, false)) return true;
            counter += folder->visibleRowCount();
        }
        ++counter;
    }
    if (index < 0) {
        // The row just below a folder's last child is also the row of whatever follows the folder.
        // A filled child folder refuses it so that the cue goes beside the folder; the root has
        // nothing after it and accepts.
        const bool acceptsEnd = isRoot_ || atEnd || cues_.empty();
        if (counter != row || !acceptsEnd) return false;
        index = static_cast<qsizetype>(cues_.size());
    }
    insertChild(cue, index);
    if (!noUndo) registerRemovalUndo(cue);
    return true;
}

void CueFolder::registerRemovalUndo(const CuePtr& cue) {
    std::weak_ptr<CueFolder> weakSelf = std::static_pointer_cast<CueFolder>(shared_from_this());
    registerUndo([weakSelf, cue] {
        auto self = weakSelf.lock();
        if (!self) return;
        // The row is looked up when the undo runs, because other edits may have moved the cue
        // since. The weak pointer makes the action do nothing once the folder is gone.
        const qsizetype cueRow = self->rowOfCue(cue);
        if (cueRow >= 0) self->removeCues(cueRow, false);
    });
}

bool CueFolder::removeCues(qsizetype row, bool noUndo) {
    qsizetype counter = 0;
    qsizetype index = -1;
    for (qsizetype position = 0; position < static_cast<qsizetype>(cues_.size()); ++position) {
        if (counter == row) {
            index = position;
            break;
        }
        auto folder = asFolder(cues_[position]);
        if (isOpenFolder(folder)) {
            // The folder that holds the row does the whole removal, including the undo, so this
            // level has nothing left to do.
            if (folder->removeCues(row - counter - 1, noUndo)) return true;
            counter += folder->visibleRowCount();
        }
        ++counter;
    }
    if (index < 0) return false;

    // Holds the cue while it leaves the list; the undo action then keeps it alive so that the same
    // object can return.
    CuePtr removed = cues_[index];
    std::vector<CuePtr> updated = cues_;
    updated.erase(updated.begin() + index);
    setCues(std::move(updated));
    runUpdateCueAction();

    auto manager = sceneManager();
    if (manager) {
        for (const auto& reference : removed->groupReferences()) {
            if (auto pair = std::dynamic_pointer_cast<GroupSettingPairReference>(reference)) {
                // A pair without a group setting has no instance to remove.
                if (!pair->groupSetting()) continue;
                manager->removeInstance(pair->groupSetting()->setting()->groupName());
                manager->notifyDidUpdate();
            } else {
                manager->releaseReference(*reference);
            }
        }
    }

    if (!noUndo) {
        std::weak_ptr<CueFolder> weakSelf = std::static_pointer_cast<CueFolder>(shared_from_this());
        // Back at the same place by index: a folder refuses the row below its last child.
        registerUndo([weakSelf, removed, index] {
            auto self = weakSelf.lock();
            if (!self) return;
            // The removal released the cue's groups: bind them again so they come back with it.
            if (auto manager = self->sceneManager()) {
                for (const auto& reference : removed->groupReferences()) manager->bindReference(*reference);
            }
            // The folder may have become shorter since the removal, so the index is limited to its
            // current end.
            self->insertChild(removed, std::min(index, static_cast<qsizetype>(self->cues_.size())));
            self->runUpdateCueAction();
            // Registering the opposite action during the undo is what makes redo possible.
            self->registerRemovalUndo(removed);
        });
    }
    return true;
}

// Without a scene, window or undo manager the edit stands but cannot be undone.
void CueFolder::registerUndo(std::function<void()> action) const {
    auto owner = scene();
    if (!owner) return;
    auto window = owner->windowController();
    if (window && window->undoManager) window->undoManager->registerUndo(std::move(action));
}

void CueFolder::runUpdateCueAction() const {
    if (auto owner = scene()) owner->runUpdateCueAction();
}

GroupSettingManagerPtr CueFolder::sceneManager() const {
    auto owner = scene();
    return owner ? owner->groupSettingManager() : nullptr;
}

QString CueFolder::archiveClassName() const { return className; }

// The expanded state is not written, so a folder that is read back starts expanded.
void CueFolder::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    Cue::encodeWithCoder(coder);
    std::vector<foundation::CodingPtr> children(cues_.begin(), cues_.end());
    coder.encodeObjectList(cuesKey, children);
}

void CueFolder::initWithCoder(foundation::KeyedUnarchiver& coder) {
    // The base must come first: it restores the stored settings and merges the declared ones into
    // them.
    Cue::initWithCoder(coder);
    if (!coder.containsValue(cuesKey)) return;
    auto children = coder.decodeObjectListOfClass<Cue>(cuesKey);
    if (!children) {
        // Children that are not cues make a damaged project, not an empty folder.
        coder.failWithError(QStringLiteral("a folder's \"%1\" is not a list of cues").arg(cuesKey));
        return;
    }
    std::vector<CuePtr> kept;
    for (auto& child : *children) {
        if (!std::dynamic_pointer_cast<RemovedCue>(child)) kept.push_back(std::move(child));
    }
    cues_ = std::move(kept);
    for (const auto& child : cues_) child->setInFolder(true);
}

}  // namespace orbisk
