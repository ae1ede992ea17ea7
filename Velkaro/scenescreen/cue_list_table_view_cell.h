#pragma once

#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>

namespace ui {
class GestureRecognizer;
class ImageView;
class Label;
class LongPressGestureRecognizer;
}  // namespace ui

namespace velkaro {

// A row of the scene screen's cue list: the cue's list title, a long press that asks for the cue's
// actions (once per press, when it is recognised), and in the skip mode a tick mark that follows selection.
class CueListTableViewCell : public ui::TableViewCell {
public:
    static constexpr double markSize = 24;
    static constexpr double margin = 16;

    using ui::TableViewCell::TableViewCell;

    const std::shared_ptr<ui::Label>& cueNameLabel() const { return cueNameLabel_; }
    const std::shared_ptr<ui::ImageView>& selectionMark() const { return selectionMark_; }
    const std::shared_ptr<ui::LongPressGestureRecognizer>& longPress() const { return longPress_; }
    std::function<void()> didLongTap;

    // The recogniser's callback: the action runs when the press begins, not again while it moves or ends.
    void handleLongPress(ui::GestureRecognizer& recognizer);
    void setShowsSelectionMark(bool shows);
    bool showsSelectionMark() const { return showsMark_; }

    void setSelected(bool selected, bool animated = false) override;
    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void refreshMark();

    std::shared_ptr<ui::Label> cueNameLabel_;
    std::shared_ptr<ui::ImageView> selectionMark_;
    std::shared_ptr<ui::LongPressGestureRecognizer> longPress_;
    bool showsMark_ = false;
};

}  // namespace velkaro
