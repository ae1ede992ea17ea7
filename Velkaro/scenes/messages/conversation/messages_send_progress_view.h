#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/progress_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// The thin bar under the header while a picture goes out: it fills to the script's share, then
// completes and fades, or fails the row it was started for. The row is held weakly, so a reply or
// a later cue is never the one marked; a new start or a reset drops what the former run scheduled.
class MessagesSendProgressView : public ui::ProgressView {
public:
    struct Send {
        double duration = 0;
        double progress = 0.75;
        double waitToComplete = 1.0;
        bool canComplete = true;
    };
    static constexpr double completeDuration = 0.5;
    static constexpr double fadeDuration = 0.5;

    MessagesSendProgressView();

    // Without a positive duration nothing runs. Hidden, the bar still runs, unseen.
    void start(const Send& send, const std::weak_ptr<KvtMessage>& row, const foundation::LifetimeToken& step, bool hidden);
    // Stops a run: nothing it scheduled happens any more.
    void reset();
    // From the start until the bar has faded out; sending waits meanwhile.
    bool isSending() const { return sending_; }

    // The row a failed run leaves unsent, while it still exists.
    std::function<void(KvtMessage& row)> failed;

private:
    std::weak_ptr<MessagesSendProgressView> weakSelf();
    void later(double delay, void (MessagesSendProgressView::*step)());
    void fill();
    void settle();
    void complete();
    void fail();
    void fadeOut();
    void animateProgress(double progress, double duration, std::function<void()> then);

    Send send_;
    std::weak_ptr<KvtMessage> row_;
    foundation::LifetimeToken step_;
    int generation_ = 0;
    bool sending_ = false;
};

}  // namespace velkaro
