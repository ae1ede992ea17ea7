#pragma once

#include "Velkaro/engine/screen_host.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/media/photos/photos_look.h"
#include "Velkaro/scenes/media/photos/photos_os26_look.h"
#include "Velkaro/scenes/media/photos/photos_viewer.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velkaro {

// What one set-up of the browser plays with, handed down by its host.
struct PhotosBrowserStep {
    const PhotosCue::Settings& settings;
    const PhotosOS26Look& look;
    const ScreenLook& screenLook;
    std::shared_ptr<ScreenHost> host;
    foundation::LifetimeToken lifetime;
};

// The Photos app's photo viewer in the newest looks: the photos page sideways under glass buttons, a title
// capsule with the photo's date and time, its type icon and the spatial mark, and the thumbnail strip. In
// dark mode the buttons and title lie on dark plates; zooming in turns the backdrop black with clear glass.
// Below system 26 the buttons are plain icons and the title a bare pair of lines.
class PhotosSceneOS26MainViewController : public ui::ViewController, public PhotosViewer {
public:
    static constexpr double buttonHeight = 44, titleHeight = 42;

    std::shared_ptr<ui::Label> dateLabel, timeLabel;
    std::shared_ptr<ui::StackView> labelStackView;
    std::shared_ptr<ui::View> titleView, titleContainer;
    std::shared_ptr<ui::VisualEffectView> titleGlass;
    std::shared_ptr<ui::ImageView> titlePlate;
    ui::LayoutConstraintPtr titleWidthConstraint;
    bool showButtonShadow = false;
    std::shared_ptr<ui::ImageView> typeIcon, spatialIcon;
    std::map<PhotosButton, std::shared_ptr<ui::Button>> buttons;
    std::map<PhotosButton, std::shared_ptr<ui::ImageView>> buttonPlates;
    // The clear glass each button wears while zoomed, on systems that have it.
    std::map<PhotosButton, std::shared_ptr<ui::VisualEffectView>> buttonGlass;
    std::shared_ptr<ui::VisualEffectView> topBlurView, bottomBlurView;
    bool isDarkMode = false;
    // Runs the host's end action.
    std::function<void()> didEndAction;

    // The look the browser finds its pictures in and the system it draws for: before its view loads; each
    // set-up brings the step's look.
    void useLook(const ScreenLook& look, const PhotosOS26Metrics& metrics);
    void setupBrowser(const PhotosBrowserStep& step);
    // The host hands over to another screen: the status bar the hidden controls faded comes back.
    void restoreStatusBar();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void showPhotoInfo(const PhotosData& record) override;
    void updateTitleVisibility();
    void hideControls() override;
    void showControls() override;
    void enterZoomedLook() override;
    void leaveZoomedLook() override;
    void applyNormalLook();
    void applyInterfaceStyle();
    void applyButtonBackgrounds();
    void applyButtonIcons(bool dark);
    // A type's icon, or an empty picture for a type without one.
    ui::Image typeIconImage(PhotoType type, bool dark) const;
    // The dark capsule plate exactly height points high, its round ends kept at any width.
    ui::Image capsulePlateImage(double height) const;

protected:
    void setUp() override;
    std::weak_ptr<PhotosViewer> weakViewer() override;
    void afterStepDelay(double seconds, std::function<void(PhotosViewer&)> work) override;
    void endStep() override;

private:
    void setupButton(PhotosButton button, double width);
    void setButtonIcon(PhotosButton button, const QString& name);
    ui::Image buttonIcon(const QString& name) const;
    // The icon suffix: "_dark_os26" in dark mode, else "_dark" for a dark icon, else none.
    QString iconSuffix(bool dark) const;
    void addBlurBands(const std::shared_ptr<ui::View>& root);
    void addTitle(const std::shared_ptr<ui::View>& root);
    void addCropButton(const std::shared_ptr<ui::View>& root);
    void fitTitleWidth();
    std::vector<std::shared_ptr<ui::View>> controls() const;
    const ScreenLook& currentLook() const { return *look_; }
    void setStatusBarStyle(bool light);

    std::optional<ScreenLook> look_;
    PhotosOS26Metrics metrics_;
    std::shared_ptr<ScreenHost> host_ = ScreenHost::detached();
    foundation::LifetimeToken stepLifetime_;
};

}  // namespace velkaro
