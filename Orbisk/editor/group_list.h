#pragma once

#include "platform/foundation/notification_center.h"

#include <QListWidget>
#include <QWidget>

#include <memory>
#include <vector>

namespace orbisk {
class GroupSetting;
}

namespace orbisk::editor {

// The shared setting groups of the window's scene, sorted by name; choosing one makes it
// the window's selected group. The list only shows and selects.
class GroupListViewController : public QWidget {
    Q_OBJECT
public:
    explicit GroupListViewController(QWidget* parent);
    QListWidget* tableView() const { return list_; }
    std::vector<std::shared_ptr<GroupSetting>> groups() const;
    void reload();

private:
    QListWidget* list_ = nullptr;
    std::vector<foundation::ScopedObserver> observers_;
};

}  // namespace orbisk::editor
