/*
 * Builds the header middle from two unclipped holders, one around the round picture and one around
 * the name's capsule. setUp makes the views and ties them with constraints: the name sizes the
 * capsule, the capsule sizes its container, and the container hangs from the picture's lower edge.
 * layoutSubviews then rounds the picture from the holder's laid-out width.
 */
#include "Velkaro/scenes/kit/header_center26_view.h"

#include "Velkaro/scenes/kit/header_center26_style.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

namespace {

// The shadow falls outside the view's bounds, so the view must not clip. That is why the picture
// and the capsule, which do clip, sit inside separate holders that cast it.
void castShadow(ui::View& view) {
    view.layer()->setShadowOpacity(0.2);
    view.layer()->setShadowColor(ui::Color::black());
    view.layer()->setShadowRadius(30);
    view.layer()->setShadowOffset({0, 1});
    view.setClipsToBounds(false);
}

}  // namespace

HeaderCenter26View::HeaderCenter26View(Appearance look, const ui::Rect& frame)
    : HeaderCenterViewBase(frame), look_(look) {}

void HeaderCenter26View::setUp() {
    HeaderCenterViewBase::setUp();
    capsule_ = ui::make<ui::VisualEffectView>();
    // Read once here, so a view keeps the glass chosen when it was set up.
    const auto glass = headerCapsuleGlass(look_, currentMetrics<HeaderCapsuleMetrics>());
    if (glass) capsule_->setEffect(ui::GlassEffect::withStyle(*glass));
    container_ = ui::make<ui::View>();
    container_->addSubview(capsule_);
    pinEdgesToSuperview(capsule_);
    addSubview(container_);

    const auto& label = titleLabel();
    addSubview(label);
    capsule_->contentView()->addSubview(label);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The content view follows the capsule's frame, so the name is tied to the capsule itself: its
    // size then comes from the name.
    const auto name = ui::anchors(label), content = ui::anchors(capsule_);
    // The capsule ends up 18 points wider and 12 points higher than the name; the left inset is 2
    // points larger than the right.
    ui::LayoutConstraint::activate({name.top.constraintEqualTo(content.top, 6), name.bottom.constraintEqualTo(content.bottom, -6),
                                    name.left.constraintEqualTo(content.left, 10), name.right.constraintEqualTo(content.right, -8)});

    holder_ = ui::make<ui::View>();
    holder_->addSubview(imageView());
    pinEdgesToSuperview(imageView());
    addSubview(holder_);
    // Feeds the base's intrinsic size, which becomes 200 x 200.
    viewHeight = 200;

    // Otherwise constraints derived from the holders' frames would compete with the ones below.
    holder_->setTranslatesAutoresizingMaskIntoConstraints(false);
    container_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Works only once a shared pointer owns the view, so this cannot move into the constructor.
    const auto self = std::static_pointer_cast<ui::View>(shared_from_this());
    const auto picture = ui::anchors(holder_), band = ui::anchors(container_), own = ui::anchors(self);
    // The band gets no width or height here: both come from the name through the capsule pinned to
    // its edges. The -6 lets it overlap the picture by 6 points.
    ui::LayoutConstraint::activate({
        picture.top.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(self)).top),
        picture.centerX.constraintEqualTo(own.centerX),
        picture.width.constraintEqualToConstant(pictureEdge),
        picture.height.constraintEqualToConstant(pictureEdge),
        band.centerX.constraintEqualTo(own.centerX),
        band.top.constraintEqualTo(picture.bottom, -6),
    });
    imageView()->setContentMode(ui::ContentMode::ScaleAspectFill);

    // Without an effect the capsule gets neither a shape nor clipping.
    if (glass) {
        capsule_->setCornerConfiguration(ui::CornerConfiguration::capsuleShape());
        capsule_->setClipsToBounds(true);
    }
    castShadow(*holder_);
    castShadow(*container_);
}

void HeaderCenter26View::layoutSubviews() {
    HeaderCenterViewBase::layoutSubviews();
    // The picture fills its holder, which the constraints have just placed; the picture itself is
    // placed only when the holder lays out.
    imageView()->layer()->setCornerRadius(holder_->bounds().size.width / 2);
    // The radius alone would not cut the picture's content to a circle.
    imageView()->setClipsToBounds(true);
}

}  // namespace velkaro
