#pragma once

#include "Velkaro/cues/player_look.h"
#include "platform/ui/images/image.h"

#include <vector>

namespace velkaro {

// Several photos of one message drawn once as a single picture: the first card upright in front,
// each later one smaller, behind the ones before it and turned a further 3 degrees about its
// bottom-right corner. Four cards at most before the os26 look, five from it. Pictures without area
// are left out; none at all gives an empty picture.
ui::Image makePhotoStackPicture(const std::vector<ui::Image>& pictures, Appearance look);

// The stack's cards, front first, in the stack picture's own points.
struct PhotoStackCard {
    ui::Rect rect;     // untilted
    double degrees;    // about the rect's bottom-right corner
};
std::vector<PhotoStackCard> photoStackCards(int count, Appearance look);

}  // namespace velkaro
