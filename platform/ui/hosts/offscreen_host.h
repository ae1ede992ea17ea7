#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <expected>
#include <memory>
#include <vector>

namespace ui {

class FrameRenderer;
class View;

// Shows a root view nowhere: lays it out and renders it on demand, for tests and file output. It
// keeps the last frame and paints again only what changed since.
class OffscreenHost {
public:
    // size in points and scale 0 take the current device's screen.
    explicit OffscreenHost(std::shared_ptr<View> root, Size size = {}, double scale = 0);
    ~OffscreenHost();

    const std::shared_ptr<View>& root() const { return root_; }
    Size size() const { return size_; }
    double scale() const { return scale_; }

    // Lays the tree out, then paints it at the clock's present time over the background. The image
    // shares the kept frame's pixels until the next render.
    QImage render(const Color& background = Color::black()) const;
    // The same into the kept frame, without a copy; damage() tells which pixels were painted again.
    const QImage& renderFrame(const Color& background = Color::black()) const;
    const std::vector<QRect>& damage() const;
    FrameRenderer& renderer() const { return *renderer_; }
    // Renders and writes a PNG; the error says what failed.
    std::expected<void, QString> renderPng(const QString& path, const Color& background = Color::black()) const;

private:
    std::shared_ptr<View> root_;
    Size size_;
    double scale_;
    std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace ui
