#pragma once

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_rows.h"
#include "Velkaro/scenes/messages/conversation/messages_send_flight.h"
#include "Velkaro/scenes/messages/kit/kvt_message.h"

#include <memory>
#include <optional>

namespace velkaro {

class MessagesSceneViewController;

// Posts the thread's messages as the conversation's rows: text, photos and voice messages, reactions,
// edits, date lines and the typing bubble's end; marks failed rows and flies the performer's typed text
// into its bubble.
class MessagesRowPoster {
public:
    explicit MessagesRowPoster(MessagesSceneViewController& screen) : screen_(screen) {}

    // What the step's rows are drawn in.
    struct StepLook {
        // The scene's look the list was built for.
        Appearance builtLook = Appearance::os18;
        bool dark = false;
        bool glassSendFlight = false;
        bool glassSendProgress = false;
        // The screen's pixels a point.
        double scale = 3;
        std::optional<ScreenLook> shown;
    };
    void beginStep(StepLook look) { step_ = std::move(look); }

    void post(const std::shared_ptr<MessageRecord>& message, bool animated, bool quiet);
    void markRowFailed(KvtMessage& row, bool failed);
    // The typed text on its way up into its bubble; none between sends.
    const MessagesSendFlight* sendFlight() const { return sendFlight_ && sendFlight_->isFlying() ? sendFlight_.get() : nullptr; }
    void landSendFlight();

private:
    std::shared_ptr<KvtMessage> makeRow(const MessageRecord& message);
    void appendRow(const std::shared_ptr<KvtMessage>& row, const MessageRecord& message, bool animated);
    void applyRowError(const std::shared_ptr<KvtMessage>& row, const MessageRecord& message);
    void editRow(int row, const MessageRecord& message);
    void startSendFlight();
    PhotoRowOptions photoRowOptions(bool outgoing);

    MessagesSceneViewController& screen_;
    StepLook step_;
    std::shared_ptr<MessagesSendFlight> sendFlight_;
};

}  // namespace velkaro
