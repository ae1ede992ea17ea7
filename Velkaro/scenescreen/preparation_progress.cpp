/*
 * Listens for begin, progress and end notifications, moves the progress stack with them and draws
 * into the overlay. Begin and end change only the stack; a progress report also takes the next
 * fraction from it and shows that with its message.
 */
#include "Velkaro/scenescreen/preparation_progress.h"

#include "Velkaro/engine/setup_progress.h"
#include "Velkaro/scenescreen/progress_stack.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/progress_hud.h"

#include <QCoreApplication>
#include <QThread>

namespace velkaro {

namespace {

// Once this time has passed, processEvents takes up no further events and the preparation goes on.
constexpr int mainThreadDrawMilliseconds = 100;

// Without an application object the answer is false, and drawing then goes through the main queue.
bool onMainThread() { return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread(); }

}  // namespace

PreparationProgress::PreparationProgress(ProgressStack& stack, std::weak_ptr<ui::ProgressHUD> hud)
    : stack_(stack), hud_(std::move(hud)) {
    auto& center = foundation::NotificationCenter::defaultCenter();
    begin_ = center.addObserver(SetupProgress::beginStack, [this](const foundation::Notification& note) {
        // A begin without a dictionary changes nothing; one without a whole "Total" opens one step.
        if (note.userInfo.isEmpty()) return;
        const QVariant total = note.userInfo.value(SetupProgress::totalKey);
        const bool whole = total.typeId() == QMetaType::Int || total.typeId() == QMetaType::LongLong ||
                           total.typeId() == QMetaType::UInt || total.typeId() == QMetaType::ULongLong;
        // The extra step is the closing one: a "Total" of 4 opens 5 steps, so four reports reach
        // 4/5 of the range. A negative total counts as 0 and opens one step.
        stack_.beginRange(whole ? std::max(0LL, total.toLongLong()) + 1 : 1);
    });
    step_ = center.addObserver(SetupProgress::progress, [this](const foundation::Notification& note) {
        if (note.userInfo.isEmpty()) return;
        const QVariant message = note.userInfo.value(SetupProgress::messageKey);
        // A message that is not a string becomes an empty text, which clears the one shown before.
        showProgress(stack_.nextValue(), message.typeId() == QMetaType::QString ? message.toString() : QString());
    });
    end_ = center.addObserver(SetupProgress::endStack, [this](const foundation::Notification&) { stack_.endRange(); });
}

// The observers capture this unguarded, so they have to be gone before the object is.
PreparationProgress::~PreparationProgress() { remove(); }

void PreparationProgress::remove() {
    auto& center = foundation::NotificationCenter::defaultCenter();
    for (auto* token : {&begin_, &step_, &end_}) {
        // Tokens are emptied after removal, so the destructor may run remove again after an
        // explicit call.
        if (*token) center.removeObserver(*token);
        *token = {};
    }
}

void PreparationProgress::showProgress(double value, const QString& message) const {
    const auto apply = foundation::guard(hud_, [value, message](auto& overlay) {
        overlay.setProgress(float(value));
        overlay.setDetailsText(message);
    });
    if (onMainThread()) {
        apply();
        // AllEvents includes user input, so other handlers can run inside the post of a progress
        // notification.
        QCoreApplication::processEvents(QEventLoop::AllEvents, mainThreadDrawMilliseconds);
    } else {
        foundation::DispatchQueue::main().async(apply);
    }
}

}  // namespace velkaro
