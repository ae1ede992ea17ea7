/*
 * Shows file names in an order the user can change by dragging rows. A drag carries only row
 * numbers, written by positionsPayload(); on a drop readPositions() reads them back and
 * moveFileNames() works out the new order. filenames_ holds the order, and the list widget is
 * rebuilt from it after each change, so the widget never moves rows itself.
 */
#include "Orbisk/editor/ordered_asset_editor.h"

#include "Orbisk/editor/editor_names.h"
#include "platform/foundation/keyed_archive.h"

#include <QDropEvent>
#include <QMimeData>
#include <QVBoxLayout>

namespace orbisk::editor {

namespace {

const QString rootKey = QStringLiteral("root");
// Far more names than any folder of a scene holds; a larger list is no position list.
constexpr qsizetype maximumPositions = 100000;

}  // namespace

OrderedAssetList::OrderedAssetList(OrderedAssetFolderViewController& editor, QWidget* parent)
    : DragSourceList({QString(orderIndexSetType)}, [this](const QList<QListWidgetItem*>& items) { return payloadFor(items); }, parent),
      editor_(editor) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QMimeData* OrderedAssetList::payloadFor(const QList<QListWidgetItem*>& items) const {
    std::set<int> positions;
    for (auto* item : items) positions.insert(row(item));
    auto* data = new QMimeData;
    data->setData(orderIndexSetType, OrderedAssetFolderViewController::positionsPayload(positions));
    return data;
}

void OrderedAssetList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(orderIndexSetType)) event->acceptProposedAction();
    else event->ignore();
}

void OrderedAssetList::dropEvent(QDropEvent* event) {
    // A drop onto a row is a drop above it.
    const QModelIndex index = indexAt(event->position().toPoint());
    // The drop is a gap number from 0 to count(). On row 2 the upper half gives 2 and the lower
    // half gives 3; below the last row it is count().
    int drop = index.isValid() ? index.row() : count();
    if (index.isValid() && event->position().y() > visualRect(index).center().y()) ++drop;
    editor_.acceptDrop(event->mimeData()->data(orderIndexSetType), drop);
    event->setDropAction(Qt::CopyAction);  // the list is rebuilt; the view removes nothing
    event->accept();
}

OrderedAssetFolderViewController::OrderedAssetFolderViewController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    list_ = new OrderedAssetList(*this, this);
    layout->addWidget(list_);
}

void OrderedAssetFolderViewController::setFilenames(const QStringList& names) {
    filenames_ = names;
    reload();
}

void OrderedAssetFolderViewController::reload() {
    list_->clear();
    list_->addItems(filenames_);
}

// drop counts gaps in the list as it was before the move. With A B C D, dragged {0, 2} and drop 3,
// the block is A C and the rest B D; D is the first kept name at or after 3, so the block goes in
// before it: B A C D. Positions outside the list match no name and have no effect.
QStringList OrderedAssetFolderViewController::moveFileNames(const QStringList& names, const std::set<int>& dragged, int drop) {
    QStringList block;
    QStringList rest;
    int before = -1;  // index in rest where the block goes
    for (int i = 0; i < names.size(); ++i) {
        if (dragged.contains(i)) {
            block << names[i];
            continue;
        }
        if (before < 0 && i >= drop) before = int(rest.size());
        rest << names[i];
    }
    if (before < 0) before = int(rest.size());
    for (int i = 0; i < block.size(); ++i) rest.insert(before + i, block[i]);
    return rest;
}

QByteArray OrderedAssetFolderViewController::positionsPayload(const std::set<int>& positions) {
    QStringList texts;
    for (int position : positions) texts << QString::number(position);
    foundation::KeyedArchiver archiver;
    archiver.encodeStringList(rootKey, texts);
    return archiver.encodedData();
}

std::optional<std::set<int>> OrderedAssetFolderViewController::readPositions(const QByteArray& data) {
    static const foundation::ClassRegistry noClasses;
    auto archive = foundation::KeyedUnarchiver::open(data, noClasses);
    if (!archive) return std::nullopt;
    auto texts = (*archive)->decodeStringList(rootKey);
    if (!texts || (*archive)->error() || texts->size() > maximumPositions) return std::nullopt;
    std::set<int> positions;
    for (const QString& text : *texts) {
        bool ok = false;
        const int position = text.toInt(&ok);
        // One text that is not an int refuses the whole payload, so a drop never moves just a part
        // of the rows.
        if (!ok) return std::nullopt;
        positions.insert(position);
    }
    return positions;
}

// An unreadable payload changes nothing and calls no one. didUpdateAction runs last, so its
// receiver finds the new order already in place; setFilenames() does not call it.
void OrderedAssetFolderViewController::acceptDrop(const QByteArray& data, int drop) {
    auto positions = readPositions(data);
    if (!positions) return;
    filenames_ = moveFileNames(filenames_, *positions, drop);
    reload();
    if (didUpdateAction) didUpdateAction(*this);
}

}  // namespace orbisk::editor
