#pragma once

#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>

namespace ui {
class GestureRecognizer;
class GestureRecognizerDelegate;
class ImageView;
class Label;
class PanGestureRecognizer;
}  // namespace ui

namespace velkaro {

// A scene's row in the library: its name over as many lines as it needs, and the order handle at the
// left end, the only place where a row can be long-pressed or dragged.
class SceneListTableViewCell : public ui::TableViewCell {
public:
    static const QString reuseIdentifier;  // "SceneListTableViewCell"
    static constexpr double handleWidth = 50;
    static constexpr double minimumHeight = 52;

    explicit SceneListTableViewCell(const QString& identifier = reuseIdentifier);

    const std::shared_ptr<ui::Label>& sceneNameLabel() const { return sceneNameLabel_; }
    // The order handle's picture; empty for rows that cannot be edited.
    const std::shared_ptr<ui::ImageView>& orderImageView() const { return orderImageView_; }
    const std::shared_ptr<ui::PanGestureRecognizer>& panGesture() const { return panGesture_; }

    // Runs once per press, when the press is recognised.
    std::function<void()> didLongTap;
    std::function<void(ui::GestureRecognizer&)> didPan;

    void prepareForReuse() override;
    ui::Size sizeThatFits(ui::Size size) const override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> sceneNameLabel_;
    std::shared_ptr<ui::ImageView> orderImageView_;
    std::shared_ptr<ui::PanGestureRecognizer> panGesture_;
    std::shared_ptr<ui::GestureRecognizerDelegate> handleGate_;
};

}  // namespace velkaro
