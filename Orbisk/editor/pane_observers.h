#pragma once

#include "platform/foundation/dispatch.h"
#include "platform/foundation/notification_center.h"

#include <QPointer>

#include <initializer_list>
#include <vector>

namespace orbisk::editor {

// Observes notifications for a pane: each post queues the reaction on the main queue, and
// the reaction is skipped once the pane is gone. The registrations end with the returned list.
template <class Pane, class Reaction>
std::vector<foundation::ScopedObserver> observeQueued(Pane* pane, std::initializer_list<QLatin1String> names,
                                                      Reaction reaction) {
    auto& center = foundation::NotificationCenter::defaultCenter();
    std::vector<foundation::ScopedObserver> observers;
    QPointer<Pane> weakPane(pane);
    for (QLatin1String name : names) {
        observers.emplace_back(center, center.addObserver(name, [weakPane, reaction, name](const foundation::Notification&) {
            foundation::DispatchQueue::main().async([weakPane, reaction, name] {
                if (weakPane) reaction(*weakPane, name);
            });
        }));
    }
    return observers;
}

}  // namespace orbisk::editor
