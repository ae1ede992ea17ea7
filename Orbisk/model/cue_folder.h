#pragma once

#include "Orbisk/model/cue.h"
#include "Orbisk/model/group_setting_manager.h"

#include <set>

namespace orbisk {

class CueFolder;
using CueFolderPtr = std::shared_ptr<CueFolder>;

// A folder node of the cue outline, and the scene's root folder. It answers the row
// arithmetic of the cue list (one row per child, the children of an expanded folder
// below it) and stands in the export for the cues it holds. Folders hold only plain
// cues: the editor makes them at the top level and drops them nowhere else.
class CueFolder : public Cue {
public:
    static constexpr QLatin1String className{"CueFolder"};

    CueFolder() = default;
    // A new folder: the base settings and the title "FOLDER".
    static CueFolderPtr make();

    bool isRoot() const { return isRoot_; }
    void setRoot(bool isRoot) { isRoot_ = isRoot; }
    const std::vector<CuePtr>& cues() const { return cues_; }
    // Every change of the children goes through here: it keeps their isInFolder flags.
    void setCues(std::vector<CuePtr> cues);
    bool isExpanding() const { return isExpanding_; }
    void setExpanding(bool expanding) { isExpanding_ = expanding; }

    QString cellIdentifier() const override;
    std::vector<CuePtr> flattenedCues() override;
    scenefile::EntryMap assetFiles() override;
    foundation::JsonArray exportDictionaries() override;

    virtual qsizetype visibleRowCount() const;
    // 0 for a top-level row, 1 for a row inside a folder (or dropping on a folder row), -1 past the end.
    virtual int levelOfRow(qsizetype row, bool droppingOnRow) const;
    virtual CuePtr cueAtRow(qsizetype row) const;
    virtual std::vector<CuePtr> cuesAtRows(const std::set<qsizetype>& rows) const;
    virtual void removeCuesRecursively(const std::vector<CuePtr>& cues);
    // Puts cues in the place of the placeholder (a direct child, else searched in child folders).
    virtual void replaceCue(const CuePtr& placeholder, const std::vector<CuePtr>& cues);
    // Inserts one cue at a row; answers whether it did. Registers the undo unless noUndo.
    virtual bool insertCues(const CuePtr& cue, qsizetype row, bool noUndo, bool intoFolder, bool atEnd);
    // Removes the cue at a row and releases its shared groups; answers whether it did.
    virtual bool removeCues(qsizetype row, bool noUndo);

    QString archiveClassName() const override;
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    // Keeps every child read that is not a removed cue.
    void initWithCoder(foundation::KeyedUnarchiver& coder) override;

private:
    // Row of a child (or of a cue inside an expanded child folder) in this folder's rows, or -1.
    qsizetype rowOfCue(const CuePtr& cue) const;
    void insertChild(const CuePtr& cue, qsizetype index);
    // The undo of an insertion: removes this very cue again, wherever it stands by then.
    void registerRemovalUndo(const CuePtr& cue);
    void registerUndo(std::function<void()> action) const;
    void runUpdateCueAction() const;
    GroupSettingManagerPtr sceneManager() const;

    bool isRoot_ = false;
    std::vector<CuePtr> cues_;
    bool isExpanding_ = true;
};

}  // namespace orbisk
