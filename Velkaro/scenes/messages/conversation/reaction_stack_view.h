#pragma once

#include "platform/ui/controls/image_view.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

// The earlier reactions of a row, as small round discs behind its tapback mark: each a slot further
// along the bubble's top and a little smaller, each showing one reaction's glyph. It lies directly
// under the mark, as large as the mark.
class ReactionStackView : public ui::View {
public:
    ReactionStackView();

    // The stack already beside the mark, else a new one put in right under it; none when the mark
    // has no superview.
    static std::shared_ptr<ReactionStackView> attach(const std::shared_ptr<ui::View>& reactionImageView);
    static std::shared_ptr<ReactionStackView> findSibling(const ui::View& view);

    // images: newest first; front: the picture the mark rests on, which sets the geometry; the discs
    // run away from the tail side. With animate, one more reaction put in front of the same row's
    // list slides every disc one slot on.
    void setReactions(std::vector<ui::Image> images, const ui::Image& front, bool tailOnRight, int row, const ui::Color& borderColor,
                      bool animate);
    void clear();

    const std::vector<ui::Image>& images() const { return images_; }
    int row() const { return row_; }
    bool tailOnRight() const { return tailOnRight_; }
    const std::vector<std::shared_ptr<ui::View>>& discs() const { return discs_; }
    int slotShift() const { return slotShift_; }

    struct Slot {
        double step;
        double scale;
    };
    static constexpr Slot slotTable[] = {{0.0, 1.0}, {1.578, 0.935}, {2.97, 0.877}, {3.325, 0.794}};
    static constexpr double designHeight = 155;
    static constexpr double stepUnit = 58.7;
    static constexpr double discRadius = 61.5;
    static constexpr double borderWidth = 2.8;
    static constexpr double glyphInset = 72.5;
    static constexpr double glyphDrop = 62;

    void layoutSubviews() override;

private:
    void layoutDiscs();

    std::vector<ui::Image> images_;
    int row_ = -1;
    ui::Image front_;
    bool tailOnRight_ = true;
    std::vector<std::shared_ptr<ui::View>> discs_;
    int slotShift_ = 1;
};

}  // namespace velkaro
