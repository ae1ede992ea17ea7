#pragma once

#include "Velkaro/scenes/calls/progress/call_audio_menu_morph.h"
#include "Velkaro/scenes/calls/progress/call_audio_menu_shadow_layer.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/images/image.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/views/responder_view.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velkaro {

// The os27 audio route menu: a transparent view over the whole call screen that grows a blurred panel
// out of the audio button, lists the routes its owner gives it with a check on the current one, and
// shrinks back into the button. A tap on a row, or a press slid onto a row and lifted there, chooses
// it; lifting outside the panel closes the menu. It knows nothing of audio: the owner hands it rows and
// hears which one was chosen.
class CallAudioMenuView : public ui::ResponderView {
public:
    struct Row {
        QString title;
        ui::Image icon;  // none when null
        bool isSelected = false;
    };
    using Calibration = std::function<ui::Color(const ui::Color&)>;

    static constexpr double panelWidth = 250;
    static constexpr double rowHeight = 42;
    static constexpr double rowsInset = 10;  // free space above the first row and below the last
    static constexpr double cornerRadius = 32;
    static constexpr double shadowBlur = 12;
    static constexpr double shadowOpacity = 0.12;
    static inline const QString checkMarkName = QStringLiteral("audio_menu_check_os27");
    static inline const QString plateName = QStringLiteral("audio_menu_bg_os27");

    const std::shared_ptr<ui::View> panel, shapeView;
    const std::shared_ptr<ui::ShapeLayer> shapeMask;
    const std::shared_ptr<ui::View> backdropClip;
    const std::shared_ptr<ui::VisualEffectView> backdrop;
    const std::shared_ptr<ui::ImageView> plate;
    const std::shared_ptr<ui::View> content;
    const std::shared_ptr<ui::ImageView> contentBlur;
    const std::shared_ptr<ui::View> pressVeil, whiteWash, shadow;
    const std::shared_ptr<CallAudioMenuShadowLayer> shadowLayer;

    std::function<void(int)> didSelect;
    std::function<void()> didDismiss;
    std::function<void()> didEndDismiss;

    CallAudioMenuView();

    // The check mark and the stretched plate, already calibrated; kept for every later build.
    void setPictures(const ui::Image& checkMark, const ui::Image& plateImage);
    // Builds the panel for the rows over the button's frame (menu coordinates); the same rows and
    // frame again change nothing, not even the calibration. Only the rows that fit between the button
    // and the menu's top are kept, and a cut is said once.
    void configure(const std::vector<Row>& rows, const ui::Rect& anchorFrame, Calibration calibrate);
    void present();
    // Closes without a choice; only didEndDismiss is told, when the closing has ended.
    void dismiss();
    // Closes at once, without animation.
    void hideImmediately();

    bool isPresented() const { return isPresented_; }
    bool isAnimating() const { return isAnimating_; }
    const std::vector<Row>& rows() const { return rows_; }
    const ui::Rect& panelFrame() const { return panelFrame_; }
    const ui::Rect& anchorFrame() const { return anchorFrame_; }
    // The row under a point in menu coordinates.
    std::optional<int> rowIndex(ui::Point point) const;
    // Fits an icon into 24 × 19 points, never above a third of its pixel size.
    static ui::Size iconSize(const ui::Image& image);
    // The one colour of a plate picture's middle between caps of these sizes (points), with a pixel
    // around it for the smoothing at its edges; none when its pixels differ or it has no middle.
    static std::optional<ui::Color> evenMiddleColour(const ui::Image& plateImage, double horizontalCap, double verticalCap);
    CallAudioMenuMorph morph() const { return {panelFrame_, anchorFrame_}; }

    void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;
    void touchesMoved(const ui::Touches& touches, const ui::Event& event) override;
    void touchesEnded(const ui::Touches& touches, const ui::Event& event) override;
    void touchesCancelled(const ui::Touches& touches, const ui::Event& event) override;

protected:
    void setUp() override;
    void dropDeferredWork() override;

private:
    enum class RowFade { fadeIn, fadeOut, none };

    static QString layoutKey(std::span<const Row> rows, const ui::Rect& anchorFrame);
    // How many rows the panel can hold above the button's lower edge and below the menu's top.
    std::size_t rowsThatFit(const ui::Rect& anchorFrame) const;
    std::shared_ptr<ui::View> makeRowView(const Row& row, int index) const;
    ui::Image backgroundPlate(double height) const;
    void layoutBackdrop(bool expanded);
    void restPaths();
    void reset();
    void highlight(bool on);
    void runSelection();
    void runMorph(const std::array<CollapseKey, 6>& keys, RowFade fade, bool whiteFlash, double duration, double delay,
                  std::function<void()> completion);
    void finishOpening();
    void finishClosing();
    bool insidePanel(ui::Point point) const;
    // The panel's rectangle in a view that lies in the panel's own space.
    ui::Rect panelIn(const ui::View& view) const;
    template <class Done>
    std::function<void()> weakly(Done done);

    bool isPresented_ = false;
    bool isAnimating_ = false;
    std::vector<Row> rows_;
    ui::Rect panelFrame_, anchorFrame_;
    Calibration calibrate_ = [](const ui::Color& color) { return color; };
    QString builtKey_;
    ui::Image checkMark_, plateImage_;
    // While morphing only the plate's middle shows: one colour of it is filled rather than its picture drawn.
    std::optional<ui::Color> plateMiddle_;
};

}  // namespace velkaro
