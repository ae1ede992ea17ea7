#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/scenes/media/series/series_scene_screen.h"
#include "Velkaro/scenes/media/series/swipe_action.h"

#include <QImage>

#include <vector>

namespace velkaro {

// An app's list whose rows swipe open: the pictures of a folder as wide as the screen on white, repeated a
// million rows long when looping; every row reveals a red and a yellow button titled "normal", in white,
// that only close it again.
class EditableListSceneViewController : public SeriesSceneScreen<> {
public:
    static inline const QString& sceneKey = scene_keys::editableList;
    static void registerScreen();

    static constexpr int loopLength = 1'000'000;
    static inline const QString swipeTitle = QStringLiteral("normal");

    std::vector<QImage> images;

    EditableListSceneViewController() : SeriesSceneScreen(SeriesCue::editableListTable()) {}

    void viewDidLoad() override;

    int numberOfRowsInSection(ui::TableView&, int) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;

protected:
    void play(const Step& step) override;

private:
    const QImage* imageForRow(int row) const;
    std::vector<SwipeAction> swipeActions() const;

    ui::Color swipeTitleColor_ = ui::Color::whiteColor();
    ui::Color redColor_, yellowColor_;
};

}  // namespace velkaro
