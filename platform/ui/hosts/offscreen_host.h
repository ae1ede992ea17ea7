#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/values/geometry.h"

#include <QImage>
#include <QString>

#include <expected>
#include <memory>

namespace ui {

class View;

// Shows a root view nowhere: lays it out and renders it on demand, for tests and file output.
class OffscreenHost {
public:
    // size in points and scale 0 take the current device's screen.
    explicit OffscreenHost(std::shared_ptr<View> root, Size size = {}, double scale = 0);

    const std::shared_ptr<View>& root() const { return root_; }
    Size size() const { return size_; }
    double scale() const { return scale_; }

    // Lays the tree out, then paints it at the clock's present time over the background.
    QImage render(const Color& background = Color::black()) const;
    // Renders and writes a PNG; the error says what failed.
    std::expected<void, QString> renderPng(const QString& path, const Color& background = Color::black()) const;

private:
    std::shared_ptr<View> root_;
    Size size_;
    double scale_;
};

}  // namespace ui
