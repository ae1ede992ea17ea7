#pragma once

#include "Velkaro/scenes/phone/common/phone_row_views.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// The base of the phone lists' rows: the two font sizes the list hands over before a row shows.
class RecentsSceneCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    double titleFontSize = 17;
    double subtitleFontSize = 15;
    bool isCalibrated = false;
    virtual void applyFontSizes() {}
};

// A row of a call list or of favourites: picture (or call icon), name, source, date and the info button.
class RecentsSceneRecentsCell : public RecentsSceneCell, public PhoneRowViews {
public:
    // With a photo the row shows the caller's picture at its start, as from os18 on.
    RecentsSceneRecentsCell(const QString& reuseIdentifier, bool withPhoto);

    // The photo's width and the info button's and date's spacing.
    double userIconWidth = 44, infoButtonTrailing = 14, dateSpacing = 12;

    void applyFontSizes() override;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    bool withPhoto_;
};

}  // namespace velkaro
