#pragma once

#include "Velkaro/cues/voicemail_cue.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_look.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>

namespace velkaro {

class VoicemailScenePlayCell;

// The os17 and os18 player: one message's playback row alone on a table, the back button leading to
// the list. With "Tap anywhere to toggle play" a tap below the row starts or pauses it; a tap on the
// row does that by itself, so the table leaves it alone.
class VoicemailPlayerSceneViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    explicit VoicemailPlayerSceneViewController(VoicemailListLook look) : look_(std::move(look)) {}

    std::shared_ptr<VoicemailCue::VoicemailData> data;
    std::shared_ptr<ui::TableView> tableView;
    // Kept whatever the cue says.
    static constexpr int titleFontSize = 17;
    static constexpr int subtitleFontSize = 15;
    bool toggleFromEverywhere = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int) override { return 1; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;

private:
    // The row starts below the bars.
    void scrollToTop();
    void didTap(ui::Point inTable);

    VoicemailListLook look_;
};

}  // namespace velkaro
