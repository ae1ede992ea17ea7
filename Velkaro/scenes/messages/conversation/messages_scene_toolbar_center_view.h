#pragma once

#include "Velkaro/scenes/kit/header_center_view_base.h"

namespace velkaro {

// The header middle of the looks before os26: the other side's picture over the name, the picture
// round (no picture, a square one or cropRound) or a wide one across the whole width.
class MessagesSceneToolbarCenterView : public HeaderCenterViewBase {
public:
    MessagesSceneToolbarCenterView(bool notched, const ui::Rect& frame);

    bool showsRoundPicture() const;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    const bool notched_;
};

}  // namespace velkaro
