#pragma once

#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"

#include <QPointer>
#include <QString>

#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

namespace orbisk::editor {

// Observes notifications for a pane: a post queues the reaction on the main queue (several
// posts of one name before it runs queue it once), and the reaction is skipped once the pane
// is gone. The registrations end with the returned list.
template <class Pane, class Reaction>
std::vector<foundation::ScopedObserver> observeQueued(Pane* pane, std::initializer_list<QLatin1String> names,
                                                      Reaction reaction) {
    auto& center = foundation::NotificationCenter::defaultCenter();
    std::vector<foundation::ScopedObserver> observers;
    QPointer<Pane> weakPane(pane);
    auto pending = std::make_shared<std::set<QString>>();
    for (QLatin1String name : names) {
        observers.emplace_back(center, center.addObserver(name, [weakPane, reaction, name, pending](const foundation::Notification&) {
            if (!pending->insert(name).second) return;
            foundation::DispatchQueue::main().async([weakPane, reaction, name, pending] {
                pending->erase(name);
                if (weakPane) reaction(*weakPane, name);
            });
        }));
    }
    return observers;
}

}  // namespace orbisk::editor
