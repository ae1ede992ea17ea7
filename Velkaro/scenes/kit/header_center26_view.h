#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/kit/header_center_view_base.h"
#include "platform/ui/effects/visual_effect_view.h"

#include <memory>

namespace velkaro {

// The header middle of the os26 and later looks: a round 60 pt picture under the safe area's top,
// with the name in a capsule of glass overlapping its lower edge.
class HeaderCenter26View : public HeaderCenterViewBase {
public:
    HeaderCenter26View(Appearance look, const ui::Rect& frame);

    static constexpr double pictureEdge = 60;

    // The name capsule, its container (which casts the shadow) and the picture's holder.
    const std::shared_ptr<ui::VisualEffectView>& capsule() const { return capsule_; }
    const std::shared_ptr<ui::View>& capsuleContainer() const { return container_; }
    const std::shared_ptr<ui::View>& pictureHolder() const { return holder_; }

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    const Appearance look_;
    std::shared_ptr<ui::VisualEffectView> capsule_;
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::View> holder_;
};

}  // namespace velkaro
