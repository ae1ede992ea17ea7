#pragma once

#include "Orbisk/editor/drag_source_list.h"

#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>

namespace orbisk::editor {

class OrderedAssetFolderViewController;

// The editor's list: rows are dragged as their positions, archived under the editor's type.
class OrderedAssetList : public DragSourceList {
    Q_OBJECT
public:
    OrderedAssetList(OrderedAssetFolderViewController& editor, QWidget* parent);

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QMimeData* payloadFor(const QList<QListWidgetItem*>& items) const;
    OrderedAssetFolderViewController& editor_;
};

// A list of file names put in order by dragging; after each drop the update action gets the
// editor, whose owner writes the order back. The editor knows no setting and no folder.
class OrderedAssetFolderViewController : public QWidget {
    Q_OBJECT
public:
    explicit OrderedAssetFolderViewController(QWidget* parent = nullptr);

    const QStringList& filenames() const { return filenames_; }
    void setFilenames(const QStringList& names);
    std::function<void(OrderedAssetFolderViewController&)> didUpdateAction;
    QListWidget* tableView() const { return list_; }

    // The names at the dragged positions, in position order, go as one block before the first
    // name at or after the drop position that was not dragged (or to the end). Positions
    // outside the list are ignored.
    static QStringList moveFileNames(const QStringList& names, const std::set<int>& dragged, int drop);
    // A drop of archived positions at a drop position; data that is no position list changes nothing.
    void acceptDrop(const QByteArray& data, int drop);

    static QByteArray positionsPayload(const std::set<int>& positions);
    static std::optional<std::set<int>> readPositions(const QByteArray& data);

private:
    void reload();
    QStringList filenames_;
    OrderedAssetList* list_ = nullptr;
};

}  // namespace orbisk::editor
