#pragma once

#include "Velkaro/scenes/calls/facetime/facetime_classic_body.h"

namespace velkaro {

// From os16 on without glass: the bar is clear, its cells are speaker, camera, mute, share and end
// (captioned from os17 on), and an info mark stands right of the caller's name.
class FaceTimeRoundButtonsBody final : public FaceTimeClassicBody {
public:
    explicit FaceTimeRoundButtonsBody(FaceTimeSceneViewController& screen);

    void prepareStep() override;
    void beginConnecting(bool) override;

    // The info mark in the bar and its twin over it at the root, which stays while the bar hides.
    const std::shared_ptr<ui::Button> topIconInfoButton, topIconInfoButton2;

protected:
    bool blursBar() const override { return false; }
    std::vector<Cell> cells() const override;
    void placeNameArea(const std::shared_ptr<ui::View>& root, std::vector<ui::LayoutConstraintPtr>& constraints) override;
};

}  // namespace velkaro
