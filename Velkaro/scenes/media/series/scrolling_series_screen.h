#pragma once

#include "Velkaro/scenes/media/series/series_positions.h"
#include "Velkaro/scenes/media/series/series_scene_screen.h"
#include "Velkaro/scenes/media/series/swipe_action.h"
#include "Velkaro/scenes/media/series/swipe_button_list.h"
#include "Velkaro/scenes/media/series/swipe_row_cell.h"
#include "platform/ui/scrolling/collection_view.h"

#include <optional>
#include <vector>

namespace velkaro {

// The scrolling series of pictures or videos: the list, or a strip of screen-sized pages, of a folder's
// entries, repeated 10,000 positions long when looping; swipe buttons from the "Action List" on every row,
// one of which may delete its row, another end the step; a fixed background picture or colour behind.
template <class CueType = Cue>
class ScrollingSeriesScreen : public SeriesSceneScreen<CueType>, public ui::CollectionViewDataSource, public ui::CollectionViewDelegate {
public:
    static constexpr int loopLength = 10000;

    std::shared_ptr<ui::CollectionView> collectionView;
    bool horizontalScroll = true;
    std::vector<SwipeButtonRecord> actionList;
    SeriesPositions positions;

    void viewDidLoad() override;

    int numberOfRowsInSection(ui::TableView&, int) override;
    int numberOfItemsInSection(ui::CollectionView&, int) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& path) override;
    // The swipe buttons every row offers; none without an action list.
    std::vector<SwipeAction> swipeActions(const ui::IndexPath& path);
    // The row asks for the buttons of the row it shows when a swipe begins.
    void offerSwipeActions(SwipeRowCell& cell);
    // Records the displayed row's position as deleted.
    void removeRow(int row);

protected:
    using Series = SeriesSceneScreen<CueType>;
    using Step = typename Series::Step;
    using Series::Series;
    void setUp() override;

    // How many entries the series holds.
    virtual int entryCount() const = 0;
    // An entry's height over its width; none when it has no picture to tell.
    virtual std::optional<double> entryAspect(int entry) const = 0;
    // The entry a row or item shows; none without entries.
    std::optional<int> entryAt(const ui::IndexPath& path) const { return positions.entryOfRow(path.item, entryCount()); }

    // The steps of a set-up before and after the screen reads its own entries.
    void beginSetup(const Step& step);
    void finishSetup(const Step& step);

private:
    void applyBackground(const Step& step);
    void applyDirection(const Step& step);
    void applyActionList(const Step& step);
    void performSwipeAction(const QString& action, long long position, const SwipeAction::Completion& completion);
};

extern template class ScrollingSeriesScreen<Cue>;
extern template class ScrollingSeriesScreen<ScrollingVideoSeriesCue>;

}  // namespace velkaro
