/*
 * Lets a list widget's owner decide what a drag carries by handing over the offered types and a
 * function that builds the data.
 */
#pragma once

#include <QListWidget>
#include <QMimeData>
#include <QStringList>

#include <functional>

namespace orbisk::editor {

// A list whose drags carry what its owner writes for the dragged items.
class DragSourceList : public QListWidget {
    Q_OBJECT
public:
    using Payload = std::function<QMimeData*(const QList<QListWidgetItem*>& items)>;
    DragSourceList(QStringList types, Payload payload, QWidget* parent)
        : QListWidget(parent), types_(std::move(types)), payload_(std::move(payload)) {
        setDragEnabled(true);
    }

protected:
    QStringList mimeTypes() const override { return types_; }
    // The drag takes ownership of the returned object, so the payload has to make a new one for
    // each call; null starts no drag.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        return items.isEmpty() ? nullptr : payload_(items);
    }

private:
    QStringList types_;
    Payload payload_;
};

}  // namespace orbisk::editor
