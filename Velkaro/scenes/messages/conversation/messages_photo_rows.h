#pragma once

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_taps.h"
#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_pictures.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// How the conversation draws the photo of a message: the form follows the look and the number of
// pictures; a tap on a photo reports the view and the message's own picture.
struct PhotoRowOptions {
    Appearance look = Appearance::os18;
    bool dark = false;
    bool outgoing = false;
    double sizeScale = 1;
    // The screen's pixels a point.
    double screenScale = 3;
    bool usesOS27Layout = false;
    ui::Image exportIcon;
    // The kit's pictures the items' bubble masks are cut from.
    KvtMessagesPictures kitPictures;
    // The picture a message asking for the last photo shows.
    std::optional<ui::Image> lastPhoto;
    std::function<void(const std::shared_ptr<ui::View>&, const ui::Image&)> tap;
    // A double tap that reacts, on every kind of photo item; none where the screen has none.
    std::optional<MessagesPhotoTaps::DoubleTap> doubleTap;
};

// The pictures of the message that can be drawn, in order; zero-size and empty ones are left out.
std::vector<ui::Image> drawablePictures(const MessageRecord& message, const std::optional<ui::Image>& lastPhoto);

// One picture: that photo; before the os26 look or beyond three pictures: one stack picture; else the
// fanned cards. None when the message has no drawable picture.
std::shared_ptr<KvtMessageMediaData> makePhotoMedia(const MessageRecord& message, const PhotoRowOptions& options);

}  // namespace velkaro
