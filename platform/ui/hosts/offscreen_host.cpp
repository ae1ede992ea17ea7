/*
 * Lays out a view tree and paints it into an image held by a frame renderer, with no window
 * involved. The PNG and image calls both go through renderFrame(), which runs layout first so that
 * the layers are painted with current geometry.
 */
#include "platform/ui/hosts/offscreen_host.h"

#include "platform/ui/values/device.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/views/view.h"

#include <QImageWriter>

namespace ui {

OffscreenHost::OffscreenHost(std::shared_ptr<View> root, Size size, double scale)
    : root_(std::move(root)),
      size_(size.isEmpty() ? Device::current().screenSize() : size),
      scale_(scale > 0 ? scale : Device::current().scale()),
      renderer_(std::make_unique<FrameRenderer>()) {
    // Only a root without a superview is resized; a view inside another tree keeps the frame it
    // has there. Animation is off so that the new frame applies at once.
    if (root_ && !root_->superview()) View::performWithoutAnimation([&] { root_->setFrame(Rect(Point{}, size_)); });
}

// Defined here because the unique_ptr needs the complete FrameRenderer, which the header only
// declares.
OffscreenHost::~OffscreenHost() = default;

const QImage& OffscreenHost::renderFrame(const Color& background) const {
    if (root_) {
        root_->layoutIfNeeded();
        renderer_->render(*root_->layer(), size_, scale_, background);
    }
    return renderer_->frame();
}

QImage OffscreenHost::render(const Color& background) const {
    // The null image is what renderPng() turns into its "nothing to render" error.
    if (!root_) return {};
    return renderFrame(background);
}

const std::vector<QRect>& OffscreenHost::damage() const { return renderer_->damage(); }

std::expected<void, QString> OffscreenHost::renderPng(const QString& path, const Color& background) const {
    QImage image = render(background);
    if (image.isNull()) return std::unexpected(QStringLiteral("nothing to render"));
    QImageWriter writer(path, "png");
    if (!writer.write(image)) return std::unexpected(writer.errorString());
    return {};
}

}  // namespace ui
