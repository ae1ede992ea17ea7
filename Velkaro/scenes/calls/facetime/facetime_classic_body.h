#pragma once

#include "Velkaro/scenes/calls/facetime/facetime_body.h"
#include "Velkaro/uikit/round_views.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <QString>

#include <vector>

namespace velkaro {

// The forms before glass: a top bar with a row of round buttons over the caller's name, the camera
// app's shutter above a bottom panel of effects, mute, flip and end (the controls before os15), and
// the look's pictures for accept and decline. The two forms differ in the bar's cells and name area.
class FaceTimeClassicBody : public FaceTimeBody {
public:
    explicit FaceTimeClassicBody(FaceTimeSceneViewController& screen);

    void build(const std::shared_ptr<ui::View>& root) override;
    void buildLowerControls(const std::shared_ptr<ui::View>& root) override;
    void applyCallButtons() override;
    void applyBarPictures() override;
    void beginConnecting(bool) override {}
    void endConnecting() override {}

    const std::shared_ptr<ui::StackView> topIconListStackView;
    const std::shared_ptr<RoundButton> topIconEndButton, topIconMessageButton, topIconVolumeButton, topIconMicButton,
        topIconVideoButton, topIconScreenButton;
    const std::shared_ptr<ui::Button> topIconEndButton2;

protected:
    struct Cell {
        std::shared_ptr<ui::Button> button;
        QString caption;
    };
    // The bar's blurred backing, its row of cells and the name area beside the caller's picture.
    virtual bool blursBar() const = 0;
    virtual std::vector<Cell> cells() const = 0;
    virtual void placeNameArea(const std::shared_ptr<ui::View>& root, std::vector<ui::LayoutConstraintPtr>& constraints) = 0;

private:
    void buildCell(const Cell& cell, std::vector<ui::LayoutConstraintPtr>& constraints);
    void buildBottomPanel(const std::shared_ptr<ui::View>& root);
    void buildShutter(const std::shared_ptr<ui::View>& root);
    void applyRoundButtonImages();
};

}  // namespace velkaro
