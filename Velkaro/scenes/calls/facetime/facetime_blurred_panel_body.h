#pragma once

#include "Velkaro/scenes/calls/facetime/facetime_classic_body.h"

namespace velkaro {

// os9 to os15: the bar is a dark blurred panel with messages, speaker, mute, camera and share cells, and
// a red "End" button right of the caller's name.
class FaceTimeBlurredPanelBody final : public FaceTimeClassicBody {
public:
    using FaceTimeClassicBody::FaceTimeClassicBody;

protected:
    bool blursBar() const override { return true; }
    std::vector<Cell> cells() const override;
    void placeNameArea(const std::shared_ptr<ui::View>& root, std::vector<ui::LayoutConstraintPtr>& constraints) override;
};

}  // namespace velkaro
