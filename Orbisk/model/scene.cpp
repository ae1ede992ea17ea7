#include "Orbisk/model/scene.h"

#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene_description.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <set>

namespace orbisk {

namespace {

const QString rootKey = QStringLiteral("Root");
const QString uniqueCuesKey = QStringLiteral("UniqueCues");
const QString groupSettingsKey = QStringLiteral("GroupSettings");
const QString oldFormCuesKey = QStringLiteral("Cues");
const QString sceneDataSettingName = QStringLiteral("Scene data");

void setSceneOfFolders(const CueFolderPtr& folder, const ScenePtr& scene) {
    folder->setScene(scene);
    for (const auto& child : folder->cues()) {
        if (auto inner = std::dynamic_pointer_cast<CueFolder>(child)) setSceneOfFolders(inner, scene);
    }
}

void setSceneOfNodes(const std::vector<CuePtr>& cues, const ScenePtr& scene) {
    for (const auto& cue : Scene::flattenCues(cues)) cue->setScene(scene);
}

// Why the outline read from a project cannot be taken, if it cannot. Each cue must stand in one
// place: a cue or folder listed twice is flattened once per place, so a few folders that each
// list the same child folder ten times would unfold into a billion cues.
std::optional<QString> outlineFault(const CueFolderPtr& root) {
    static std::atomic<std::uint64_t> walks{0};
    const std::uint64_t walk = ++walks;
    root->meetInWalk(walk);
    std::vector<const CueFolder*> pending{root.get()};
    while (!pending.empty()) {
        const CueFolder* folder = pending.back();
        pending.pop_back();
        for (const auto& child : folder->cues()) {
            if (!child->meetInWalk(walk)) return QStringLiteral("a cue is listed in two places of the outline");
            if (auto inner = std::dynamic_pointer_cast<CueFolder>(child)) pending.push_back(inner.get());
        }
    }
    return std::nullopt;
}

bool hasUniqueKind(const std::vector<CuePtr>& cues, UniqueCueKind kind) {
    return std::any_of(cues.begin(), cues.end(), [kind](const CuePtr& cue) { return cue->uniqueKind() == kind; });
}

}  // namespace

Scene::Scene() : root_(makeCue<CueFolder>()), groupSettingManager_(std::make_shared<GroupSettingManager>()) {
    root_->setRoot(true);
}

ScenePtr Scene::make() {
    ScenePtr scene(new Scene());
    scene->root_->setScene(scene);
    scene->addDefaultUniqueCues();
    scene->installGroupCallback();
    return scene;
}

void Scene::addDefaultUniqueCues() {
    for (UniqueCueKind kind : {UniqueCueKind::sceneSettings, UniqueCueKind::theme, UniqueCueKind::color}) {
        if (auto cue = CueClasses::makeUniqueCue(kind)) registerGroupReferences(cue);
    }
}

void Scene::installGroupCallback() {
    std::weak_ptr<Scene> weakSelf = weak_from_this();
    groupSettingManager_->setDidUpdateCallback([weakSelf] {
        if (auto self = weakSelf.lock()) self->notifyGroupsChanged();
    });
}

void Scene::runUpdateCueAction() const {
    if (updateCueAction_) updateCueAction_();
}

void Scene::notifyGroupsChanged() const {
    if (updateGroupAction_) updateGroupAction_();
}

void Scene::registerUndo(std::function<void()> action) const {
    auto window = windowController();
    if (window && window->undoManager) window->undoManager->registerUndo(std::move(action));
}

foundation::CodingPtr Scene::initWithCoder(foundation::KeyedUnarchiver& coder) {
    ScenePtr scene(new Scene());
    // A key that is there but holds something else than its kind is a damaged project, not an
    // empty one: reading on would export a scene without its cues.
    const auto refuse = [&coder](const QString& key) {
        coder.failWithError(QStringLiteral("the scene's \"%1\" is not of its kind").arg(key));
        return nullptr;
    };
    if (coder.containsValue(groupSettingsKey)) {
        auto manager = coder.decodeObjectOfClass<GroupSettingManager>(groupSettingsKey);
        if (!manager) return refuse(groupSettingsKey);
        scene->groupSettingManager_ = std::move(manager);
    }
    if (coder.containsValue(oldFormCuesKey)) {
        auto oldFormCues = coder.decodeObjectListOfClass<Cue>(oldFormCuesKey);
        if (!oldFormCues) return refuse(oldFormCuesKey);
        scene->root_->setCues(std::move(*oldFormCues));
    } else if (coder.containsValue(rootKey)) {
        auto root = coder.decodeObjectOfClass<CueFolder>(rootKey);
        if (!root) return refuse(rootKey);
        scene->root_ = std::move(root);
        scene->root_->setRoot(true);
        scene->root_->setCues(scene->root_->cues());
        if (coder.containsValue(uniqueCuesKey)) {
            auto unique = coder.decodeObjectListOfClass<Cue>(uniqueCuesKey);
            if (!unique) return refuse(uniqueCuesKey);
            std::vector<CuePtr> children = std::move(*unique);
            children.insert(children.end(), scene->root_->cues().begin(), scene->root_->cues().end());
            scene->root_->setCues(std::move(children));
        }
    }
    if (auto fault = outlineFault(scene->root_)) {
        coder.failWithError(*fault);
        return nullptr;
    }

    for (const auto& cue : scene->root_->flattenedCues()) {
        cue->setScene(scene);
        scene->bindReadReferences(*cue);
        cue->setIcon(CueClasses::catalogueImage(cue->iconName()));
        cue->setTitle(cue->defaultTitle().toUpper());
        const UniqueCueKind kind = cue->uniqueKind();
        const bool firstTheme =
            kind == UniqueCueKind::theme && !hasUniqueKind(scene->uniqueCues_, UniqueCueKind::theme);
        if (kind == UniqueCueKind::sceneSettings || kind == UniqueCueKind::color || firstTheme) {
            scene->uniqueCues_.push_back(cue);
        }
    }

    std::vector<CuePtr> children = scene->root_->cues();
    for (const auto& unique : scene->uniqueCues_) {
        auto found = std::find(children.rbegin(), children.rend(), unique);
        if (found != children.rend()) children.erase(std::next(found).base());
    }
    scene->root_->setCues(std::move(children));
    // A scene-wide cue met inside a folder leaves it too, or it would be exported twice.
    for (const auto& child : scene->root_->cues()) {
        if (auto folder = std::dynamic_pointer_cast<CueFolder>(child))
            folder->removeCuesRecursively(scene->uniqueCues_);
    }
    setSceneOfFolders(scene->root_, scene);
    scene->installGroupCallback();
    if (scene->uniqueCues_.empty()) scene->addDefaultUniqueCues();
    scene->groupSettingManager_->removeUnreferencedGroups();
    return scene;
}

void Scene::bindReadReferences(Cue& cue) {
    for (const auto& reference : cue.groupReferences()) groupSettingManager_->bindReadReference(*reference);
}

QString Scene::archiveClassName() const { return className; }

void Scene::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    coder.encodeObject(rootKey, root_);
    coder.encodeObjectList(uniqueCuesKey, std::vector<foundation::CodingPtr>(uniqueCues_.begin(), uniqueCues_.end()));
    coder.encodeObject(groupSettingsKey, groupSettingManager_);
}

GroupSettingPtr Scene::sceneData() const {
    for (const auto& cue : uniqueCues_) {
        if (cue->uniqueKind() != UniqueCueKind::sceneSettings) continue;
        auto pair = std::dynamic_pointer_cast<GroupSettingPairReference>(cue->settingNamed(sceneDataSettingName));
        if (!pair) continue;
        return pair->groupSetting() ? pair->groupSetting()->setting() : nullptr;
    }
    return nullptr;
}

void Scene::registerGroupReferences(const CuePtr& cue) {
    uniqueCues_.push_back(cue);
    cue->setScene(shared_from_this());
    for (const auto& reference : cue->groupReferences()) groupSettingManager_->addReference(*reference);
}

void Scene::insertCues(const CuePtr& cue) {
    cue->setScene(shared_from_this());
    root_->insertCues(cue, root_->visibleRowCount(), false, false, false);
    runUpdateCueAction();
    for (const auto& reference : cue->groupReferences()) groupSettingManager_->addReference(*reference);
    updateOverwrittenSettings({cue});
}

void Scene::importScene(Scene& other, qsizetype index, bool append) {
    // Only the outline comes over, so only its references (folders included) take groups along:
    // the other scene's scene-wide groups would stay behind unreferenced.
    std::vector<std::shared_ptr<GroupSettingReference>> references;
    for (const auto& cue : other.root_->flattenedCues()) {
        auto cueReferences = cue->groupReferences();
        references.insert(references.end(), cueReferences.begin(), cueReferences.end());
    }
    groupSettingManager_->mergeManager(*other.groupSettingManager_, references);

    const std::vector<CuePtr> taken = other.root_->cues();
    std::vector<CuePtr> children = root_->cues();
    Q_ASSERT(append || (index >= 0 && index <= static_cast<qsizetype>(children.size())));
    const auto position =
        append ? children.end()
               : children.begin() + std::clamp<qsizetype>(index, 0, static_cast<qsizetype>(children.size()));
    children.insert(position, taken.begin(), taken.end());
    root_->setCues(std::move(children));
    const ScenePtr self = shared_from_this();
    setSceneOfNodes(taken, self);
    updateOverwrittenSettings(taken);
}

void Scene::dropCues(Scene& source, qsizetype sourceRow, qsizetype targetRow, bool intoFolder) {
    if (&source == this) {
        moveCuesToRow({sourceRow}, targetRow, intoFolder);
        return;
    }
    CuePtr cue = source.root_->cueAtRow(sourceRow);
    if (!cue) return;
    // A refused target row leaves the cue where it was.
    if (!root_->insertCues(cue, targetRow, true, false, false)) return;
    // Out of the source outline without its release: the groups move along below.
    source.root_->removeCuesRecursively({cue});
    source.runUpdateCueAction();

    // A dropped folder brings its children and their groups too.
    const ScenePtr self = shared_from_this();
    for (const auto& node : flattenCues({cue})) {
        node->setScene(self);
        for (const auto& reference : node->groupReferences()) takeGroupAlong(source, *reference);
    }
    source.notifyGroupsChanged();
    updateOverwrittenSettings({cue});
    registerMoveBack(source, cue, sourceRow);
}

// Both windows keep their histories and count as edited: each gets a step that moves the cue
// back, which does nothing once the cue has left this scene by other means.
void Scene::registerMoveBack(Scene& source, const CuePtr& cue, qsizetype sourceRow) {
    const std::weak_ptr<Scene> origin = source.shared_from_this();
    const std::weak_ptr<Scene> destination = shared_from_this();
    const std::weak_ptr<Cue> moved = cue;
    const auto back = [origin, destination, moved, sourceRow] {
        auto from = origin.lock();
        auto here = destination.lock();
        auto item = moved.lock();
        if (!from || !here || !item) return;
        for (qsizetype row = 0; row < here->root_->visibleRowCount(); ++row) {
            if (here->root_->cueAtRow(row) == item) {
                from->dropCues(*here, row, sourceRow, false);
                return;
            }
        }
    };
    source.registerUndo(back);
    registerUndo(back);
}

// A plain reference leaves the source's group (which stays while other source cues use it)
// and joins this scene's group of its name, made as a copy when there is none; a pair
// reference takes its own group along, under a free name when its name is taken here.
void Scene::takeGroupAlong(Scene& source, GroupSettingReference& reference) {
    source.groupSettingManager_->releaseReference(reference);
    reference.setManager(groupSettingManager_);
    auto* pair = dynamic_cast<GroupSettingPairReference*>(&reference);
    if (!pair) {
        groupSettingManager_->bindReference(reference);
        return;
    }
    if (!pair->groupSetting()) {
        groupSettingManager_->addReference(*pair);
        return;
    }
    const QString name = groupSettingManager_->freeNumberedName(pair->groupName());
    pair->storeGroupName(name);
    pair->groupSetting()->setting()->setGroupName(name);
    groupSettingManager_->bindReference(*pair);
}

void Scene::moveCuesToRow(const std::set<qsizetype>& rows, qsizetype targetRow, bool intoFolder) {
    const std::vector<CuePtr> moved = root_->cuesAtRows(rows);
    if (moved.empty()) return;
    const OutlineSnapshot before = outlineSnapshot();
    auto placeholder = std::make_shared<Cue>();
    // A target row the outline refuses would leave no place to put the cues back: nothing moves.
    if (!root_->insertCues(placeholder, targetRow, true, intoFolder, false)) return;
    root_->removeCuesRecursively(moved);
    root_->replaceCue(placeholder, moved);
    const OutlineSnapshot after = outlineSnapshot();
    std::weak_ptr<Scene> weakSelf = weak_from_this();
    registerUndo([weakSelf, before, after] {
        if (auto self = weakSelf.lock()) self->restoreRootCues(before, after);
    });
    runUpdateCueAction();
}

// The whole outline, not only the root's list: a move also changes the folders' children.
Scene::OutlineSnapshot Scene::outlineSnapshot() const {
    OutlineSnapshot snapshot{{root_, root_->cues()}};
    for (const auto& cue : flattenCues(root_->cues())) {
        if (auto folder = std::dynamic_pointer_cast<CueFolder>(cue)) snapshot.emplace_back(folder, folder->cues());
    }
    return snapshot;
}

void Scene::restoreRootCues(const OutlineSnapshot& outline, const OutlineSnapshot& redoOutline) {
    // Every list is emptied first, so the in-folder flags of cues that changed folders end right.
    for (const auto& [folder, cues] : outline) folder->setCues({});
    for (const auto& [folder, cues] : outline) folder->setCues(cues);
    std::weak_ptr<Scene> weakSelf = weak_from_this();
    registerUndo([weakSelf, redoOutline, outline] {
        if (auto self = weakSelf.lock()) self->restoreRootCues(redoOutline, outline);
    });
    runUpdateCueAction();
}

std::vector<CuePtr> Scene::flattenCues(const std::vector<CuePtr>& cues) {
    std::vector<CuePtr> all;
    for (const auto& cue : cues) {
        all.push_back(cue);
        if (auto folder = std::dynamic_pointer_cast<CueFolder>(cue)) {
            auto inner = flattenCues(folder->cues());
            all.insert(all.end(), inner.begin(), inner.end());
        }
    }
    return all;
}

std::vector<CuePtr> Scene::allCues() const {
    std::vector<CuePtr> all = uniqueCues_;
    auto outline = flattenCues(root_->cues());
    all.insert(all.end(), outline.begin(), outline.end());
    return all;
}

scenefile::EntryMap Scene::assetFiles() const {
    scenefile::EntryMap files;
    auto merge = [&files](scenefile::EntryMap more) {
        for (auto& [entry, source] : more) files.insert_or_assign(entry, source);
    };
    for (const auto& cue : uniqueCues_) merge(cue->assetFiles());
    for (const auto& child : root_->cues()) merge(child->assetFiles());
    merge(groupSettingManager_->assetFiles());
    return files;
}

std::vector<std::shared_ptr<FileSetting>> Scene::fileSettings() const {
    std::vector<std::shared_ptr<FileSetting>> files;
    const auto collect = [&files](const std::vector<SettingPtr>& settings) {
        for (const auto& setting : settings) {
            if (auto file = std::dynamic_pointer_cast<FileSetting>(setting->settingType())) files.push_back(std::move(file));
        }
    };
    for (const auto& cue : uniqueCues_) collect(cue->settings());
    for (const auto& cue : root_->flattenedCues()) collect(cue->settings());
    for (const auto& [name, instance] : groupSettingManager_->instances()) {
        if (instance->setting()) collect(instance->setting()->settings());
    }
    return files;
}

foundation::JsonObject Scene::exportDictionary() const {
    return sceneDescription(*this, QDate::currentDate(), orbiskBuildVersion());
}

}  // namespace orbisk
