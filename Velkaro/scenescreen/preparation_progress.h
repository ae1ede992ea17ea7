#pragma once

#include "platform/foundation/notification_center.h"

#include <memory>

namespace ui {
class ProgressHUD;
}

namespace velkaro {

class ProgressStack;

// The three observers of a scene preparation's progress reports, drawing the fraction and message into the
// overlay. They run on the posting thread; the overlay is touched on the main thread only, and a report
// that arrives there turns the event loop briefly so the overlay is drawn while preparation holds the thread.
class PreparationProgress {
public:
    // The stack must outlive the observers (the scene screen owns both).
    PreparationProgress(ProgressStack& stack, std::weak_ptr<ui::ProgressHUD> hud);
    ~PreparationProgress();
    PreparationProgress(const PreparationProgress&) = delete;
    PreparationProgress& operator=(const PreparationProgress&) = delete;

    void remove();

private:
    void showProgress(double value, const QString& message) const;

    ProgressStack& stack_;
    std::weak_ptr<ui::ProgressHUD> hud_;
    foundation::ObserverToken begin_, step_, end_;
};

}  // namespace velkaro
