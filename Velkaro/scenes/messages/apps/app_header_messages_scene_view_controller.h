#pragma once

#include "Velkaro/scenes/messages/apps/app_header_bar.h"
#include "Velkaro/scenes/messages/apps/skinned_messages_scene_view_controller.h"

#include <memory>

namespace velkaro {

// A skinned conversation under the app's own header, laid over the top at the safe area under a
// cover of the status bar's area; the Messages header is hidden.
class AppHeaderMessagesSceneViewController : public SkinnedMessagesSceneViewController {
public:
    using SkinnedMessagesSceneViewController::SkinnedMessagesSceneViewController;

    std::shared_ptr<AppHeaderBar> toolbar;
    std::shared_ptr<ui::View> cover;
    // The bar along the screen's bottom, under the keyboard; white unless the app says.
    std::shared_ptr<ui::View> bottomBar;
    static constexpr double bottomBarHeight = 44;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

protected:
    virtual double headerHeight() const = 0;
    // The header's y: at the safe area's top, unless it follows the list.
    virtual double headerY() const { return topInset(); }
    // Room above the first row besides the header's.
    virtual double extraTopRoom() const { return 0; }
    // Places the header and keeps the rows clear of it; after the base set-up.
    void placeHeader();
    double topInset() const;
};

}  // namespace velkaro
