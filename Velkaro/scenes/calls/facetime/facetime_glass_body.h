#pragma once

#include "Velkaro/scenes/calls/facetime/facetime_body.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/values/font.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

// The glass form: the caller's name capsule and the shutter at the top, a column (a row on an iPad) of
// round in-call buttons at the bottom right, glass accept and decline buttons. From os27 on the controls
// are smaller, the call buttons sit on plates that swell while held, and while the call connects the
// capsule reads "Connecting..." beside the portrait and centre-stage icons.
class FaceTimeGlassBody : public FaceTimeBody {
public:
    explicit FaceTimeGlassBody(FaceTimeSceneViewController& screen);

    void build(const std::shared_ptr<ui::View>& root) override;
    void prepareStep() override;
    void applyCallButtons() override;
    void beginConnecting(bool animated) override;
    void endConnecting() override;
    void layoutFlipButton(bool full, const ui::Rect& picture) override;
    std::optional<double> buttonColumnTop() const override;
    void callButtonHeld(ui::Control& sender, bool held) override;
    void endButtonHeld(bool held) override;
    void toggleMic(ui::Control& sender) override;

    // The os27 accept and decline buttons' plates, plain and held.
    const std::shared_ptr<ui::ImageView> declinePlateView, declineHeldPlateView, acceptPlateView, acceptHeldPlateView;
    // The os27 icons shown while connecting, and the end button's held plate.
    const std::shared_ptr<ui::ImageView> os27PortraitOffView, os27EndHeldView, os27CenterStageOffView;
    std::shared_ptr<ui::StackView> topIconCapsuleStack;
    // Video, mic, more and end, in the column's order.
    std::vector<std::shared_ptr<ui::Button>> inCallButtons;
    std::shared_ptr<ui::Button> inCallEndButton;
    bool isMicOn = true;

private:
    void buildInCallColumn(const std::shared_ptr<ui::View>& root);
    void buildCapsule();
    void installButtonPlates(ui::Button& button, const std::shared_ptr<ui::ImageView>& plate, const std::shared_ptr<ui::ImageView>& held,
                             const QString& name);
    void applyEndButtonHeldPlate();
    void applyInCallSymbols();
    void showOS27ConnectingIcons();
    void hideOS27ConnectingIcons();
    void layoutOS27FlipButton(bool isPill, const ui::Rect& rect);

    std::shared_ptr<ui::ImageView> connectingMark_;
    bool showedConnectingIcons_ = false;
    // The end button's glass, put back when a press ends.
    std::shared_ptr<ui::VisualEffectView> inCallEndGlass_;
    std::shared_ptr<ui::VisualEffect> inCallEndGlassEffect_;
    // The glyph of each in-call button, by name and weight, in the buttons' order.
    std::vector<std::pair<QString, ui::FontWeight>> inCallSymbols_;
    std::optional<bool> inCallSymbolsOS27_;
};

}  // namespace velkaro
