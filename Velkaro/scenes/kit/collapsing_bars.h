#pragma once

namespace velkaro {

// A page's bars that slide away as the page is pushed up and come back as it is pulled down. The top
// bar's offset runs from 0 (shown) to minus the collapse distance (slid away); a drag moves the bars by
// its travel, and when the finger lifts they settle wholly shown or wholly away, by the way it last went.
// The screen draws the bars from offset() and shownFraction() after each change.
class CollapsingBars {
public:
    // The look's distance; a landscape step collapses less far than a portrait one.
    void setCollapseDistance(double distance) { distance_ = distance; }
    double collapseDistance() const { return distance_; }

    double offset() const { return offset_; }
    // 1 shown, 0 slid away.
    double shownFraction() const { return (offset_ + distance_) / distance_; }
    bool isCollapsed() const { return collapsed_; }
    bool isExpanded() const { return expanded_; }

    // A positive delta moves the bars away, a negative one brings them back; false when they stand
    // already wholly where the delta would take them.
    bool scroll(double delta);
    // A drag's translation so far (down positive) and its velocity; whether the bars moved.
    bool drag(double translation, double velocity);
    // The finger has lifted: the next drag starts from nothing, and settle() places the bars.
    void lift() { lastTranslation_ = 0; }
    // Wholly shown when the drag last went down (pulled back by the reveal distance), else wholly away.
    void settle(double revealDistance);
    // Wholly shown, as a page comes up; the reveal distance is the bars' full height.
    bool reveal(double revealDistance);

private:
    double distance_ = 24;
    double offset_ = 0;
    bool collapsed_ = false;
    bool expanded_ = false;
    double lastTranslation_ = 0;
    double lastVelocity_ = 0;
};

}  // namespace velkaro
