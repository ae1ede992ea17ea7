/*
 * Shows a menu of rows in a panel that grows upwards out of a button and shrinks back into it.
 * configure() builds the rows and resting layout, and present(), dismiss() and runSelection() each
 * hand a list of keyframes to runMorph(), which animates the outline, shadow and rows together. At
 * rest the panel is a plain rounded rectangle; during a morph its backdrop fills a larger view and
 * a mask cuts the outline from it. The closing paths clear isPresented_ before they animate, and
 * the completions check it, so a late completion does not undo a newer state. Touches arrive at
 * the menu itself, not at its rows.
 */
#include "Velkaro/scenes/calls/progress/call_audio_menu_view.h"

#include "Velkaro/model/diagnostics.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/views/event.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro {

namespace {

constexpr double highlightDuration = 0.085;
constexpr double veilAlpha = 0.21;
constexpr double selectionFlashDuration = 0.03;
constexpr double fadeDuration = 0.25;
constexpr double plateCap = 45;
constexpr double snapshotScale = 0.2;
constexpr double backdropBlurRadius = 301.0 / 15;
// How far past the outline the backdrop's blur reads what lies beneath: three deviations (30.1 points),
// rounded up to whole points so the panel stays on whole pixels.
constexpr double backdropSpread = 31;
constexpr ui::Point checkMarkCentre{27.83, 21};
constexpr ui::Point iconCentre{55.5, 21};
constexpr double titleLeft = 79.33;
constexpr double titleFontSize = 17;
// Starting from the current state lets a change of mind part way, such as a finger leaving and
// re-entering the panel, continue from what is on screen.
constexpr unsigned easeOutFromCurrent = ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionCurveEaseOut;

// Values and times pair up by index, with times as fractions of the duration. Filling backwards
// shows the first value until `begin`: runMorph() has already set the layers to their last key, so
// during runSelection()'s 0.03 s delay the outline would otherwise jump to the button's shape.
std::shared_ptr<ui::KeyframeAnimation> keyframes(const QString& keyPath, std::vector<ui::AnimatableValue> values,
                                                  std::vector<double> times, double duration, double begin) {
    auto animation = std::make_shared<ui::KeyframeAnimation>(keyPath);
    animation->values = std::move(values);
    animation->keyTimes = std::move(times);
    animation->duration = duration;
    animation->beginTime = begin;
    animation->fillMode = ui::FillMode::Backwards;
    return animation;
}

// One function for each gap between keys, so six keys need five. An outline's first gap may ease
// out alone, so that it sets off at once instead of gathering speed.
std::vector<ui::MediaTimingFunction> easedSegments(std::size_t segments, bool easeOutFirst) {
    std::vector<ui::MediaTimingFunction> functions(segments, ui::MediaTimingFunction::easeInEaseOut());
    if (easeOutFirst && !functions.empty()) functions.front() = ui::MediaTimingFunction::easeOut();
    return functions;
}

}  // namespace

// Only creates the pieces: setUp() joins them and configure() gives them frames, and present()
// does nothing until the panel has a width.
CallAudioMenuView::CallAudioMenuView()
    : panel(ui::make<ui::View>()), shapeView(ui::make<ui::View>()), shapeMask(ui::make<ui::ShapeLayer>()),
      backdropClip(ui::make<ui::View>()),
      backdrop(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Regular))),
      plate(ui::make<ui::ImageView>()), content(ui::make<ui::View>()), contentBlur(ui::make<ui::ImageView>()),
      pressVeil(ui::make<ui::View>()), whiteWash(ui::make<ui::View>()), shadow(ui::make<ui::View>()),
      shadowLayer(ui::make<CallAudioMenuShadowLayer>()) {}

void CallAudioMenuView::setUp() {
    ResponderView::setUp();
    setBackgroundColor(ui::Color::clear());
    // Off except while the menu is presented, so a hidden menu takes no touches.
    setUserInteractionEnabled(false);
    backdrop->setIntensity(backdropBlurRadius);
    for (const auto& view : {panel, shapeView, backdropClip, std::static_pointer_cast<ui::View>(backdrop),
                             std::static_pointer_cast<ui::View>(plate), content, std::static_pointer_cast<ui::View>(contentBlur),
                             pressVeil, whiteWash, shadow}) {
        // With the parts out of the way, touches land on the menu itself, whose handlers work out
        // the row from the position.
        view->setUserInteractionEnabled(false);
    }
    panel->setAlpha(0);
    addSubview(panel);
    shadow->setBackgroundColor(ui::Color::clear());
    // restPaths() and runMorph() set the path outright, and runMorph() adds its own animation, so
    // an implicit one would compete with it.
    shadowLayer->setActionDisabled(QStringLiteral("path"), true);
    shadowLayer->setFillColor(ui::Color(0, 0, 0, shadowOpacity));
    shadowLayer->setBlurRadius(shadowBlur);
    shadow->layer()->addSublayer(shadowLayer);
    // The shadow sits beside the shape view and behind it, not within, since that view's clipping
    // and mask would cut away what falls outside the outline.
    panel->addSubview(shadow);
    backdropClip->layer()->setCornerRadius(cornerRadius);
    backdropClip->setClipsToBounds(true);
    backdropClip->addSubview(backdrop);
    contentBlur->setContentMode(ui::ContentMode::ScaleToFill);
    contentBlur->setAlpha(0);
    for (const auto& sheet : {pressVeil, whiteWash}) {
        sheet->setAlpha(0);
        sheet->layer()->setCornerRadius(cornerRadius);
        sheet->setClipsToBounds(true);
    }
    // Back to front: the blurred backdrop, the plate, the sharp rows, their blurred picture, the
    // press veil, and the white wash over everything.
    for (const auto& view : {backdropClip, std::static_pointer_cast<ui::View>(plate), content,
                             std::static_pointer_cast<ui::View>(contentBlur), pressVeil, whiteWash}) {
        shapeView->addSubview(view);
    }
    // The mask keeps everything within the outline anyway; clipped, the expanded plate adds nothing to
    // what each frame paints.
    shapeView->setClipsToBounds(true);
    panel->addSubview(shapeView);
}

void CallAudioMenuView::setPictures(const ui::Image& checkMark, const ui::Image& plateImage) {
    // The owner hands them over at every layout: only new pictures make the next configure rebuild.
    if (checkMark.pixels().cacheKey() == checkMark_.pixels().cacheKey() && plateImage.pixels().cacheKey() == plateImage_.pixels().cacheKey()) return;
    checkMark_ = checkMark;
    plateImage_ = plateImage;
    // layoutKey() does not cover these pictures, so the key is cleared instead. A real key
    // contains at least the "@" part and so never equals the empty one.
    builtKey_.clear();
}

// Sums up what the layout depends on. A selected row "A" with a 24 by 24 icon over the button of
// the tests gives "A|1|24x24;@20,566,80,80".
QString CallAudioMenuView::layoutKey(std::span<const Row> rows, const ui::Rect& anchorFrame) {
    QString key;
    for (const Row& row : rows) {
        const ui::Size size = row.icon.isNull() ? ui::Size{} : row.icon.size();
        key += QStringLiteral("%1|%2|%3x%4;").arg(row.title).arg(row.isSelected).arg(size.width).arg(size.height);
    }
    return key + QStringLiteral("@%1,%2,%3,%4").arg(anchorFrame.x()).arg(anchorFrame.y()).arg(anchorFrame.width()).arg(anchorFrame.height());
}

// Counts the whole rows between the menu's top and the button's bottom, less the inset at both
// ends. For a button ending at 646 in a menu starting at 0, the room is 646 minus two insets.
// Before the menu has a height nothing can be measured, so no limit applies; with no room the
// count is 0.
std::size_t CallAudioMenuView::rowsThatFit(const ui::Rect& anchorFrame) const {
    if (!(bounds().height() > 0)) return std::numeric_limits<std::size_t>::max();
    const double room = anchorFrame.maxY() - bounds().minY() - 2 * rowsInset;
    return room > 0 ? static_cast<std::size_t>(std::floor(room / rowHeight)) : 0;
}

void CallAudioMenuView::configure(const std::vector<Row>& rows, const ui::Rect& anchorFrame, Calibration calibrate) {
    // The panel grows upwards from the button: rows past the screen's top could be neither seen nor
    // chosen, and a long list would build and snapshot them all.
    const std::span<const Row> kept(rows.data(), std::min(rows.size(), rowsThatFit(anchorFrame)));
    if (kept.size() < rows.size()) {
        // The room changes as the button settles: the line names only what does not.
        writeDiagnosticLineOnce(failureLine(QStringLiteral("the audio menu shows the first of its %1 routes, as many as fit above its button")
                                                .arg(rows.size())));
    }
    // The key is made from the kept rows, so a change among those cut off rebuilds nothing.
    const QString key = layoutKey(kept, anchorFrame);
    if (key == builtKey_) return;
    builtKey_ = key;
    rows_.assign(kept.begin(), kept.end());
    calibrate_ = std::move(calibrate);
    anchorFrame_ = anchorFrame;
    // Walks a copy of the list, because removing a row changes the original.
    for (const auto& row : std::vector(content->subviews())) row->removeFromSuperview();

    const double height = rowHeight * static_cast<double>(rows_.size()) + 2 * rowsInset;
    // The frame below is meant for an untransformed layer, so the transform goes first.
    panel->layer()->setTransform(ui::Transform3D::identity());
    // Left and bottom edges match the button's. With a button at y 566, 80 high, and a panel 146
    // high, the top lies at 646 - 146 = 500.
    panelFrame_ = {anchorFrame.minX(), anchorFrame.maxY() - height, panelWidth, height};
    panel->setFrame(panelFrame_);
    const ui::Rect reach = morph().reach();
    // A reach of (-1, -27, 258, 174) becomes (-32, -58, 320, 236): 31 points more on each side.
    // This frame must be set before panelIn() and restPaths() are used, as both derive their
    // offsets from it.
    shapeView->setFrame(reach.insetBy(-backdropSpread, -backdropSpread));
    shapeView->layer()->setMask(nullptr);
    shapeMask->setFrame(shapeView->bounds());
    shadow->setFrame(panel->bounds());
    shadowLayer->setFrame(shadow->bounds());
    const ui::Rect inner = panelIn(*shapeView);
    restPaths();
    // The caps must match those of backgroundPlate(), since only the part between them is
    // stretched over the panel.
    plateMiddle_ = evenMiddleColour(plateImage_, plateCap, std::min(std::floor(height / 2), plateCap));
    layoutBackdrop(false);
    for (const auto& view : {content, std::static_pointer_cast<ui::View>(contentBlur), pressVeil}) view->setFrame(inner);
    pressVeil->setBackgroundColor(calibrate_(ui::Color::white(1, veilAlpha)));
    // The wash covers the whole shape view because the outline overshoots the panel while it
    // moves; the veil above needs only the panel.
    whiteWash->setFrame(shapeView->bounds());
    whiteWash->setBackgroundColor(calibrate_(ui::Color::white(1, 1)));
    for (std::size_t i = 0; i < rows_.size(); ++i) content->addSubview(makeRowView(rows_[i], static_cast<int>(i)));
    // Taken once the rows are in place. At a scale of 0.2 a width of 250 points becomes 50 pixels,
    // and stretching that back over the panel gives the blurred look without a blur in each frame.
    const QImage snapshot = content->bounds().isEmpty() ? QImage() : content->snapshot(snapshotScale);
    contentBlur->setImage(snapshot.isNull() ? ui::Image() : ui::Image(snapshot, snapshotScale));
    // A rebuild while the menu is open leaves it visible, with plain rows and no veil or flash.
    panel->setAlpha(isPresented_ ? 1 : 0);
    for (const auto& view : {std::static_pointer_cast<ui::View>(contentBlur), pressVeil, whiteWash}) view->setAlpha(0);
    content->setAlpha(1);
}

// The index fixes the row's place from the top, and rowIndex() turns a touch back into the same
// index, so the two must use the same inset and height. Relies on calibrate_, which configure()
// stores before it builds rows.
std::shared_ptr<ui::View> CallAudioMenuView::makeRowView(const Row& row, int index) const {
    auto view = ui::make<ui::View>(ui::Rect(0, rowsInset + rowHeight * index, panelWidth, rowHeight));
    view->setUserInteractionEnabled(false);
    const ui::Color white = calibrate_(ui::Color::white(1, 1));
    const auto glyph = [&](const ui::Image& image, ui::Size size, ui::Point centre) {
        // As a template the image supplies only its shape; the colour comes from the tint.
        auto icon = ui::make<ui::ImageView>(image.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
        icon->setTintColor(white);
        icon->setContentMode(ui::ContentMode::ScaleAspectFit);
        icon->setFrame({centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height});
        icon->setUserInteractionEnabled(false);
        view->addSubview(icon);
    };
    if (row.isSelected && !checkMark_.isNull()) glyph(checkMark_, checkMark_.size(), checkMarkCentre);
    if (!row.icon.isNull()) glyph(row.icon, iconSize(row.icon), iconCentre);
    auto label = ui::make<ui::Label>();
    label->setFont(ui::Font::systemFont(titleFontSize));
    label->setTextColor(white);
    label->setText(row.title);
    label->sizeToFit();
    const ui::Size fitted = label->bounds().size;
    // The top is rounded so that the text starts on a whole point. The width is the text's own and
    // is not cut to the panel.
    label->setFrame({titleLeft, std::round(rowHeight / 2 - fitted.height / 2), fitted.width, fitted.height});
    label->setUserInteractionEnabled(false);
    view->addSubview(label);
    return view;
}

// Fits the icon's pixels into 24 by 19 points, at no more than a third of a point per pixel. 60 by
// 60 pixels take the factor 19/60 and become 19 by 19 points; 30 by 30 stop at one third and
// become 10 by 10. An image without pixels gives an empty size.
ui::Size CallAudioMenuView::iconSize(const ui::Image& image) {
    const double pixelWidth = image.size().width * image.scale(), pixelHeight = image.size().height * image.scale();
    if (!(pixelWidth > 0) || !(pixelHeight > 0)) return {};
    const double factor = std::min({24 / pixelWidth, 19 / pixelHeight, 1.0 / 3});
    return {pixelWidth * factor, pixelHeight * factor};
}

// Returns the colour of the plate's middle if it is the same throughout, so that a flat fill can
// stand in for the image during a morph. Returns nothing for a missing image, one too small to
// have a middle, or one with a pattern.
std::optional<ui::Color> CallAudioMenuView::evenMiddleColour(const ui::Image& plateImage, double horizontalCap, double verticalCap) {
    const QImage pixels = plateImage.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double scale = plateImage.scale();
    // One pixel of the caps is tested as well. A cap of 45 at scale 3 gives 134, and with a width
    // of 300 the columns 134 to 165 are compared.
    const int left = static_cast<int>(std::floor(horizontalCap * scale)) - 1, right = pixels.width() - left;
    const int top = static_cast<int>(std::floor(verticalCap * scale)) - 1, bottom = pixels.height() - top;
    // Also keeps the reads in range: right > left means the width is more than twice left.
    if (pixels.isNull() || left < 0 || top < 0 || right <= left || bottom <= top) return std::nullopt;
    const QRgb colour = pixels.pixel(left, top);
    for (int y = top; y < bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(row + left, row + right, [&](QRgb pixel) { return pixel != colour; })) return std::nullopt;
    }
    return ui::Color::fromQt(QColor::fromRgba(qUnpremultiply(colour)));
}

ui::Image CallAudioMenuView::backgroundPlate(double height) const {
    if (plateImage_.isNull()) return {};
    // Half the height at most, so the top and bottom caps never overlap: a height of 146 gives 45,
    // one of 60 gives 30.
    const double vertical = std::min(std::floor(height / 2), plateCap);
    return plateImage_.resizable({vertical, plateCap, vertical, plateCap}, ui::ImageResizingMode::Tile);
}

// Switches between the resting layout, where the clip view rounds the corners itself, and the
// expanded one, where the backdrop fills the shape view and runMorph()'s mask draws the outline.
// Whoever expands it must set the mask too, and removing the mask goes with a return to rest.
void CallAudioMenuView::layoutBackdrop(bool expanded) {
    if (!(panelFrame_.width() > 0)) return;
    if (expanded) {
        backdropClip->setFrame(shapeView->bounds());
        backdropClip->layer()->setCornerRadius(0);
        // The outline runs close to the shape view's edges: the plate's rim and corners stay beyond
        // them, so only its even middle shows through the outline.
        if (plateMiddle_) {
            plate->setImage({});
            plate->setBackgroundColor(*plateMiddle_);
            plate->setFrame(shapeView->bounds());
        } else {
            // The plate has a pattern, so its image stays and is enlarged by its caps: the
            // 45-point rim then falls outside the shape view, which clips it.
            plate->setFrame(shapeView->bounds().insetBy(-plateCap, -plateCap));
        }
    } else {
        const ui::Rect inner = panelIn(*shapeView);
        backdropClip->setFrame(inner);
        backdropClip->layer()->setCornerRadius(cornerRadius);
        plate->setBackgroundColor(ui::Color::clear());
        plate->setImage(backgroundPlate(panelFrame_.height()));
        plate->setFrame(inner.insetBy(-2.0 / 3, -2.0 / 3));
    }
    // Comes last because it copies the bounds that either branch has just set.
    backdrop->setFrame(backdropClip->bounds());
}

void CallAudioMenuView::restPaths() {
    const CallAudioMenuMorph shapes = morph();
    shapeMask->removeAllAnimations();
    // The mask works in the shape view's coordinates and needs the panel's offset; the shadow view
    // shares the panel's origin and needs none.
    shapeMask->setPath(shapes.morphPath(CallAudioMenuMorph::restKey, panelIn(*shapeView).origin));
    shadowLayer->removeAllAnimations();
    shadowLayer->setPath(shapes.morphPath(CallAudioMenuMorph::restKey));
}

// Returns each part to its hidden resting state, ready for the next present(). Leaves the flags
// and callbacks to the caller.
void CallAudioMenuView::reset() {
    panel->setAlpha(0);
    whiteWash->setAlpha(0);
    whiteWash->layer()->removeAllAnimations();
    pressVeil->setAlpha(0);
    contentBlur->setAlpha(0);
    content->setAlpha(1);
    shapeView->layer()->setMask(nullptr);
    layoutBackdrop(false);
    restPaths();
    for (const auto& rows : {content, std::static_pointer_cast<ui::View>(contentBlur)}) {
        rows->layer()->removeAllAnimations();
        rows->layer()->setTransform(ui::Transform3D::identity());
    }
}

// The panel's rectangle as seen from one of its direct subviews, whose frame is in panel
// coordinates. A view framed at (-32, -58) sees the panel at (32, 58).
ui::Rect CallAudioMenuView::panelIn(const ui::View& view) const {
    return {-view.frame().x(), -view.frame().y(), panelFrame_.width(), panelFrame_.height()};
}

bool CallAudioMenuView::insidePanel(ui::Point point) const {
    return panel->bounds().contains(convertPoint(point, panel.get()));
}

std::optional<int> CallAudioMenuView::rowIndex(ui::Point point) const {
    const ui::Point inPanel = convertPoint(point, panel.get());
    // The inset has to be ruled out before dividing: the cast truncates towards zero, so a point
    // just above the first row would count as row 0.
    if (!panel->bounds().contains(inPanel) || inPanel.y < rowsInset) return std::nullopt;
    const int index = static_cast<int>((inPanel.y - rowsInset) / rowHeight);
    // Catches the inset below the last row.
    if (index < 0 || index >= static_cast<int>(rows_.size())) return std::nullopt;
    return index;
}

void CallAudioMenuView::highlight(bool on) {
    ui::View::animate(highlightDuration, 0,
                      ui::AnimationOptionAllowUserInteraction | easeOutFromCurrent,
                      [veil = pressVeil, on] { veil->setAlpha(on ? 1 : 0); });
}

void CallAudioMenuView::touchesBegan(const ui::Touches& touches, const ui::Event&) {
    if (!isPresented_ || touches.empty()) return;
    // The whole panel lights up, not the touched row. Moves come through here too, so the veil
    // goes when the finger leaves the panel and returns with it.
    highlight(insidePanel(touches.front()->location(this)));
}

void CallAudioMenuView::touchesMoved(const ui::Touches& touches, const ui::Event& event) { touchesBegan(touches, event); }

void CallAudioMenuView::touchesCancelled(const ui::Touches&, const ui::Event&) { highlight(false); }

void CallAudioMenuView::touchesEnded(const ui::Touches& touches, const ui::Event&) {
    if (!isPresented_ || touches.empty()) return;
    highlight(false);
    const ui::Point location = touches.front()->location(this);
    const std::optional<int> row = rowIndex(location);
    if (!row) {
        // Lifting on the panel but off the rows, in the top or bottom inset, leaves the menu open.
        if (insidePanel(location)) return;
        dismiss();
        if (didDismiss) didDismiss();
        return;
    }
    // The closing starts before the owner is told, so the callback already finds the menu no
    // longer presented. The same holds for dismiss() above.
    runSelection();
    if (didSelect) didSelect(*row);
}

void CallAudioMenuView::present() {
    if (isPresented_ || !(panelFrame_.width() > 0)) return;
    isPresented_ = true;
    // Set before runMorph(), which may call the completion straight away when there is nothing to
    // animate; set afterwards, the flag would stay on.
    isAnimating_ = true;
    setUserInteractionEnabled(true);
    contentBlur->setAlpha(1);
    content->setAlpha(0);
    pressVeil->setAlpha(0);
    whiteWash->setAlpha(0);
    panel->setAlpha(1);
    runMorph(CallAudioMenuMorph::openKeys, RowFade::fadeIn, false, CallAudioMenuMorph::openDuration, 0,
             weakly([](CallAudioMenuView& menu) { menu.finishOpening(); }));
}

void CallAudioMenuView::dismiss() {
    if (!isPresented_) return;
    // Cleared first: it makes a second call do nothing and tells finishOpening(), should it still
    // arrive, to leave the layout alone.
    isPresented_ = false;
    setUserInteractionEnabled(false);
    isAnimating_ = true;
    ui::View::animate(CallAudioMenuMorph::closeDuration, 0, easeOutFromCurrent, [veil = pressVeil] { veil->setAlpha(0); });
    runMorph(CallAudioMenuMorph::closeKeys, RowFade::fadeOut, false, CallAudioMenuMorph::closeDuration, 0,
             weakly([](CallAudioMenuView& menu) { menu.finishClosing(); }));
}

// Closes with a white flash: the wash covers the panel and the rows vanish within 0.03 s, then the
// morph starts, so the closing takes 0.27 s before the final fade. The rows need no fade of their
// own by then, hence RowFade::none.
void CallAudioMenuView::runSelection() {
    if (!isPresented_) return;
    isPresented_ = false;
    setUserInteractionEnabled(false);
    isAnimating_ = true;
    ui::View::animate(selectionFlashDuration, 0, easeOutFromCurrent,
                      [wash = whiteWash, veil = pressVeil, rows = content, blur = contentBlur] {
                          wash->setAlpha(1);
                          for (const auto& view : {veil, rows, std::static_pointer_cast<ui::View>(blur)}) view->setAlpha(0);
                      });
    runMorph(CallAudioMenuMorph::closeKeys, RowFade::none, true, CallAudioMenuMorph::closeDuration, selectionFlashDuration,
             weakly([](CallAudioMenuView& menu) { menu.finishClosing(); }));
}

// Closes without animation. didEndDismiss still runs, after the reset, but didDismiss does not, as
// that one reports a touch outside the panel.
void CallAudioMenuView::hideImmediately() {
    if (!isPresented_) return;
    isPresented_ = false;
    setUserInteractionEnabled(false);
    isAnimating_ = false;
    reset();
    if (didEndDismiss) didEndDismiss();
}

template <class Done>
std::function<void()> CallAudioMenuView::weakly(Done done) {
    // shared_from_this() needs a menu already held by a shared_ptr, so nothing that leads here may
    // run in the constructor.
    return foundation::guard(std::static_pointer_cast<CallAudioMenuView>(shared_from_this()),
                             [done](CallAudioMenuView& menu) { done(menu); });
}

void CallAudioMenuView::finishOpening() {
    isAnimating_ = false;
    // A closing may have begun meanwhile, and it still needs the mask and the expanded backdrop
    // that the next two lines take away.
    if (!isPresented_) return;
    shapeView->layer()->setMask(nullptr);
    layoutBackdrop(false);
}

void CallAudioMenuView::finishClosing() {
    if (isPresented_) return;
    // The owner hears of the end when the outline has reached the button, before the remaining
    // disc fades for another 0.25 s.
    if (didEndDismiss) didEndDismiss();
    const auto weak = std::weak_ptr<CallAudioMenuView>(std::static_pointer_cast<CallAudioMenuView>(shared_from_this()));
    ui::View::animate(fadeDuration, 0, easeOutFromCurrent, [box = panel] { box->setAlpha(0); },
                      foundation::guard(weak, [](CallAudioMenuView& menu, bool) {
                          menu.isAnimating_ = false;
                          // The menu may have been presented again during the fade; a reset would
                          // then wipe out the open panel.
                          if (!menu.isPresented_) menu.reset();
                      }));
}

// Animates the mask, the shadow and both sets of rows through the same six keys on one clock, so
// that they stay in step, and adds the row fades or the white flash. The completion belongs to the
// transaction around them.
void CallAudioMenuView::runMorph(const std::array<CollapseKey, 6>& keys, RowFade fade, bool whiteFlash, double duration,
                                 double delay, std::function<void()> completion) {
    const CallAudioMenuMorph shapes = morph();
    if (!shapes.canRun()) {
        // Without a panel or button width there are no shapes to run between, so the completion
        // runs at once, inside this call.
        completion();
        return;
    }
    std::vector<double> times;
    std::vector<ui::AnimatableValue> outlines, shadows, squeezes;
    // The outline is built twice for each key, offset for the mask and in panel coordinates for
    // the shadow.
    for (const CollapseKey& key : keys) {
        times.push_back(key.time);
        outlines.emplace_back(shapes.morphPath(key, panelIn(*shapeView).origin));
        shadows.emplace_back(shapes.morphPath(key));
        squeezes.emplace_back(shapes.rowTransform(key));
    }
    const std::vector<ui::MediaTimingFunction> segments = easedSegments(keys.size() - 1, true);
    // Shared by the animations below; each reading the clock for itself could let them drift
    // apart.
    const double begin = foundation::Clock::shared().now() + delay;
    layoutBackdrop(true);
    shapeView->layer()->setMask(shapeMask);

    ui::Transaction::begin();
    ui::Transaction::setCompletionBlock(std::move(completion));
    const auto add = [&](const std::shared_ptr<ui::Layer>& layer, const QString& keyPath, const std::vector<ui::AnimatableValue>& values,
                         const QString& key) {
        auto animation = keyframes(keyPath, values, times, duration, begin);
        animation->timingFunctions = segments;
        layer->addAnimation(animation, key);
    };
    {
        // The layers take their final values without implicit animations. The keyframes play over
        // these, so when they end the shapes stay at the last key and do not spring back.
        ui::Transaction::setDisableActions(true);
        shapeMask->setPath(std::get<QPainterPath>(outlines.back()));
        shadowLayer->setPath(std::get<QPainterPath>(shadows.back()));
        for (const auto& rows : {content, std::static_pointer_cast<ui::View>(contentBlur)}) {
            rows->layer()->setTransform(std::get<ui::Transform3D>(squeezes.back()));
        }
        ui::Transaction::setDisableActions(false);
    }
    add(shapeMask, QStringLiteral("path"), outlines, QStringLiteral("morph"));
    add(shadowLayer, QStringLiteral("path"), shadows, QStringLiteral("morph"));
    add(content->layer(), QStringLiteral("transform"), squeezes, QStringLiteral("morph"));
    add(contentBlur->layer(), QStringLiteral("transform"), squeezes, QStringLiteral("morph"));

    // Opacities and times must have the same length. The times are fractions of the morph's
    // duration, so the fades stretch with it.
    const auto fadeRows = [&](const std::shared_ptr<ui::View>& view, std::vector<double> opacities, std::vector<double> at) {
        std::vector<ui::AnimatableValue> values(opacities.begin(), opacities.end());
        auto animation = keyframes(QStringLiteral("opacity"), std::move(values), std::move(at), duration, begin);
        animation->timingFunctions = easedSegments(animation->keyTimes.size() - 1, false);
        view->layer()->addAnimation(animation, QStringLiteral("rows"));
    };
    if (fade == RowFade::fadeIn) {
        content->setAlpha(1);
        contentBlur->setAlpha(0);
        // The two fades mirror each other: blurred rows give way to sharp ones between 0.25 and
        // 0.7 of the opening, about 0.10 to 0.29 s of its 0.41 s. The alphas set above equal the
        // last values here, so nothing jumps at the end.
        fadeRows(content, {0, 0, 1, 1}, {0, 0.25, 0.7, 1});
        fadeRows(contentBlur, {1, 1, 0, 0}, {0, 0.25, 0.7, 1});
    } else if (fade == RowFade::fadeOut) {
        content->setAlpha(0);
        contentBlur->setAlpha(0);
        fadeRows(content, {1, 0, 0}, {0, 0.3, 1});
        // The sharp rows are gone at 0.3 of the closing, 0.072 s, just as the blurred ones are
        // full; these hold until 0.108 s and are gone at 0.204 s, before the outline has finished
        // shrinking.
        fadeRows(contentBlur, {0, 1, 1, 0, 0}, {0, 0.3, 0.45, 0.85, 1});
    }
    if (whiteFlash) {
        // The curve starts and ends at opacity 1 and dips to 0.5 between. runSelection() has
        // already set the wash to 1, so it joins on at both ends and stays white until reset().
        const auto opacities = CallAudioMenuMorph::whiteFlashOpacities();
        std::vector<double> at;
        for (const auto& [time, level] : CallAudioMenuMorph::whiteCurve) at.push_back(time);
        auto animation = keyframes(QStringLiteral("opacity"), std::vector<ui::AnimatableValue>(opacities.begin(), opacities.end()),
                                         std::move(at), duration, begin);
        animation->timingFunctions = easedSegments(animation->keyTimes.size() - 1, false);
        whiteWash->layer()->addAnimation(animation, QStringLiteral("morphWhite"));
    }
    ui::Transaction::commit();
}

// Releases whatever the callbacks hold. A morph still running can finish, since each place that
// calls one checks first that it is set.
void CallAudioMenuView::dropDeferredWork() {
    didSelect = nullptr;
    didDismiss = nullptr;
    didEndDismiss = nullptr;
}

}  // namespace velkaro
