#pragma once

#include "platform/ui/views/view.h"

#include <QPainterPath>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

// The four sides of a key outline; raw values run clockwise from the left side.
enum class Direction { left = 0, up = 1, right = 2, down = 3 };
Direction clockwise(Direction direction);
Direction counterclockwise(Direction direction);
Direction opposite(Direction direction);

using PointPair = std::pair<ui::Point, ui::Point>;

// A view another view can be joined to on one side.
class Connectable {
public:
    virtual ~Connectable() = default;
    // Where a joint on the side meets the outline, in the view's own coordinates.
    virtual PointPair joinPoints(Direction direction) const = 0;
};

// The rounded key face with its under-edge band and per-side edge strokes; one side may be left open
// where a pop-up is attached.
class KeyboardKeyBackground : public ui::View, public Connectable {
public:
    KeyboardKeyBackground(double cornerRadius, double underOffset);

    const std::optional<QPainterPath>& fillPath() const { return fillPath_; }
    const std::optional<QPainterPath>& underPath() const { return underPath_; }
    const std::optional<std::vector<QPainterPath>>& edgePaths() const { return edgePaths_; }
    double cornerRadius() const { return cornerRadius_; }
    double underOffset() const { return underOffset_; }

    std::optional<Direction> attached() const { return attached_; }
    // Marks the paths for rebuilding and asks for layout.
    void attach(std::optional<Direction> direction);
    bool hideDirectionIsOpposite() const { return hideDirectionIsOpposite_; }
    void setHideDirectionIsOpposite(bool hide) { hideDirectionIsOpposite_ = hide; }
    void markDirty() { dirty_ = true; setNeedsLayout(); }

    void layoutSubviews() override;
    PointPair joinPoints(Direction direction) const override;

protected:
    virtual void rebuildPaths(const ui::Rect& bounds);
    void replacePaths(std::optional<QPainterPath> fill, std::optional<std::vector<QPainterPath>> edges,
                      std::optional<QPainterPath> under);
    // Runs the layout pass's rebuild rule: only when dirty or the bounds changed.
    void rebuildIfNeeded();

    std::array<ui::Point, 4> startingPoints_{};
    std::array<PointPair, 4> segmentPoints_{};
    std::array<ui::Point, 4> arcCenters_{};
    std::array<double, 4> arcStartingAngles_{};

private:
    std::optional<QPainterPath> fillPath_;
    std::optional<QPainterPath> underPath_;
    std::optional<std::vector<QPainterPath>> edgePaths_;
    double cornerRadius_;
    double underOffset_;
    bool dirty_ = false;
    std::optional<Direction> attached_;
    bool hideDirectionIsOpposite_ = false;
    std::optional<ui::Rect> oldBounds_;
};

// The curved neck that joins a key's open side to its pop-up's open side.
class KeyboardConnector : public KeyboardKeyBackground {
public:
    KeyboardConnector(double cornerRadius, double underOffset, const std::shared_ptr<ui::View>& start,
                      const std::shared_ptr<ui::View>& end, const std::shared_ptr<KeyboardKeyBackground>& startConnectable,
                      const std::shared_ptr<KeyboardKeyBackground>& endConnectable, Direction startDir, Direction endDir);

    void didMoveToSuperview() override { setNeedsLayout(); }
    void layoutSubviews() override;
    void convertJoinPoints();
    void fitFrame();
    ui::Point offset() const { return offset_; }

protected:
    void rebuildPaths(const ui::Rect& bounds) override;

private:
    std::weak_ptr<ui::View> start_;
    std::weak_ptr<ui::View> end_;
    Direction startDir_;
    Direction endDir_;
    std::weak_ptr<KeyboardKeyBackground> startConnectable_;
    std::weak_ptr<KeyboardKeyBackground> endConnectable_;
    std::optional<PointPair> convertedStartPoints_;
    std::optional<PointPair> convertedEndPoints_;
    ui::Point offset_;
};

}  // namespace velkaro
