/*
 * Builds a row of slider columns over a view whose background previews the key colour. Loading
 * lays out the columns, fills the sliders from the preferences and only then attaches their
 * callbacks; from there a slider change runs one method that recolours the background and writes
 * all six values back. The sliders themselves hold the current values, and the controller keeps no
 * copy. Appearing and disappearing switch the library's portrait hold, and a one-shot flag makes
 * the panel open the full-screen screen, whose closing is passed on to closeAction.
 */
#include "Velkaro/chrome/chroma_view_controller.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/chrome/slider_parent_view.h"
#include "Velkaro/uikit/view_constraints.h"
#include "Velkaro/cues/device_family.h"
#include "Velkaro/engine/library_portrait_hold.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/stack_view.h"

#include <utility>

namespace velkaro {

namespace {

const ui::Color systemRed{1, 59 / 255.0, 48 / 255.0};
const ui::Color systemGreen{52 / 255.0, 199 / 255.0, 89 / 255.0};
const ui::Color systemBlue{0, 122 / 255.0, 1};

// Takes the base column type, so trackSizeView goes through it too. An icon name the catalogue
// lacks leaves an empty image and is recorded as unresolved.
void style(SliderParentView& column, const ui::Color& tint, const QString& icon) {
    column.slider->setMinimumTrackTintColor(tint);
    column.imageView->setImage(ChromeAssets::image(icon));
}

}  // namespace

ChromaViewController::ChromaViewController()
    : stackView(ui::make<ui::StackView>()),
      redView(ui::make<SliderParentView>()),
      greenView(ui::make<SliderParentView>()),
      blueView(ui::make<SliderParentView>()),
      trackView(ui::make<SliderParentView>()),
      trackSizeView(ui::make<SliderParentView2>()),
      brightView(ui::make<SliderParentView>()) {}

void ChromaViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // The columns side by side, as wide as each other.
    stackView->setDistribution(ui::StackViewDistribution::FillEqually);
    view()->addSubview(stackView);
    pinEdgesToSuperview(stackView);

    style(*redView, systemRed, QStringLiteral("icon_chroma_red"));
    style(*greenView, systemGreen, QStringLiteral("icon_chroma_green"));
    style(*blueView, systemBlue, QStringLiteral("icon_chroma_blue"));
    for (const auto& column : {redView, greenView, blueView}) stackView->addArrangedSubview(column);

    // The two marker columns share the fourth of the row's five equal slots, one above the other.
    const auto markers = ui::make<ui::StackView>();
    markers->setAxis(ui::LayoutAxis::Vertical);
    markers->setDistribution(ui::StackViewDistribution::FillEqually);
    style(*trackView, ui::Color::black(), QStringLiteral("icon_chroma_track"));
    trackView->bottomSpace = 0;
    trackView->setNeedsLayout();
    style(*trackSizeView, ui::Color::black(), QStringLiteral("icon_chroma_track_size"));
    markers->addArrangedSubview(trackView);
    markers->addArrangedSubview(trackSizeView);
    stackView->addArrangedSubview(markers);

    style(*brightView, ui::Color::white(2.0 / 3), QStringLiteral("icon_chroma_bright"));
    stackView->addArrangedSubview(brightView);

    // Must come before the reads below, which rely on the registered defaults for keys that were
    // never stored.
    registerChromaDefaults();
    const auto& preferences = foundation::Preferences::standard();
    const std::pair<std::shared_ptr<SliderParentView>, QString> columns[] = {
        {redView, ChromaKeys::red},     {greenView, ChromaKeys::green},         {blueView, ChromaKeys::blue},
        {trackView, ChromaKeys::track}, {trackSizeView, ChromaKeys::trackSize}, {brightView, ChromaKeys::bright},
    };
    // No callback is attached yet, because applyChromaValues stores all six sliders at once: run
    // after red alone was filled, it would overwrite the stored green with a slider not yet
    // loaded.
    for (const auto& [column, key] : columns) {
        column->slider->setValue(preferences.doubleValue(key));
        column->updateValue();
    }
    // Gives the view its first background, since filling the sliders could not trigger it.
    applyChromaValues();
    // The panel owns the columns and the columns own their callbacks, so a strong pointer captured
    // here would form a cycle that keeps the panel alive.
    std::weak_ptr<ChromaViewController> weak = std::static_pointer_cast<ChromaViewController>(shared_from_this());
    for (const auto& [column, key] : columns) {
        column->callback = foundation::guard(weak, [](ChromaViewController& self) { self.applyChromaValues(); });
    }
}

void ChromaViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    LibraryPortraitHold::set(!DeviceFamily().isIphoneDuo());
}

void ChromaViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    // The flag is cleared before presenting, so appearing again, as when the full-screen screen
    // goes away, does not open it a second time.
    if (std::exchange(opensChromaScreen, false)) presentChromaScreen();
}

void ChromaViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    LibraryPortraitHold::set(false);
}

// Runs for a change to any slider without knowing which one moved, hence the six writes. The two
// marker sliders do not enter the colour. Values are stored unrounded.
void ChromaViewController::applyChromaValues() {
    view()->setBackgroundColor(chromaKeyColor(redView->slider->value(), greenView->slider->value(), blueView->slider->value(),
                                              brightView->slider->value()));
    auto& preferences = foundation::Preferences::standard();
    preferences.setValue(ChromaKeys::red, redView->slider->value());
    preferences.setValue(ChromaKeys::green, greenView->slider->value());
    preferences.setValue(ChromaKeys::blue, blueView->slider->value());
    preferences.setValue(ChromaKeys::bright, brightView->slider->value());
    preferences.setValue(ChromaKeys::track, trackView->slider->value());
    preferences.setValue(ChromaKeys::trackSize, trackSizeView->slider->value());
}

void ChromaViewController::presentChromaScreen() {
    const auto screen = ui::StoryboardRegistry::shared().instantiate(storyboardName, chromaScreenIdentifier);
    if (!screen) return;
    screen->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    present(screen, true);
}

void ChromaViewController::chromaScreenDidClose() {
    // Calls a copy, so the function stays alive until it returns even if it clears closeAction or
    // releases the panel. An empty action is skipped.
    if (const auto action = closeAction) action();
}

}  // namespace velkaro
