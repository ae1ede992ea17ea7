/*
 * Loads the panel against a preferences file in a temporary folder and checks its labels, stored
 * values and background, then drives appearance transitions and records the portrait holds they
 * cause. PanelStage swaps the standard preferences for the length of a test, so panels loaded from
 * one stage share their stored values while each test starts from an empty folder.
 */
#include "Velkaro/chrome/chroma_view_controller.h"

#include "Velkaro/chrome/slider_parent_view.h"
#include "Velkaro/engine/library_portrait_hold.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/device.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace velkaro {
namespace {

// Has to exist before a panel is loaded, since loading already reads and writes the standard
// preferences.
struct PanelStage {
    // Members are constructed before this body runs, so the folder exists by now; the destructor's
    // body likewise lets go of the preferences before the folder is removed.
    PanelStage() { foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("prefs.ini"))); }
    ~PanelStage() { foundation::Preferences::setStandard(nullptr); }
    std::shared_ptr<ChromaViewController> load() {
        auto panel = ui::make<ChromaViewController>();
        panel->loadViewIfNeeded();
        return panel;
    }
    QTemporaryDir folder;
};

TEST(ChromaViewController, FreshPanelShowsTheDefaultsAndTheirKeyColour) {
    PanelStage stage;
    const auto panel = stage.load();
    EXPECT_EQ(panel->redView->numberLabel->text(), QStringLiteral("75"));
    EXPECT_EQ(panel->brightView->numberLabel->text(), QStringLiteral("100"));
    EXPECT_EQ(panel->trackView->numberLabel->text(), QStringLiteral("30"));
    EXPECT_EQ(panel->trackSizeView->numberLabel->text(), QStringLiteral("60"));
    // 75 × 100 ÷ 10000 = 0.75 for each channel.
    EXPECT_EQ(panel->view()->backgroundColor(), (ui::Color{0.75, 0.75, 0.75, 1}));
}

TEST(ChromaViewController, EveryMoveStoresAllSixAndRecolours) {
    PanelStage stage;
    const auto panel = stage.load();
    panel->redView->slider->setValue(42.9);
    // The label drops the fraction, 42.9 becoming 42, while the stored value below keeps it.
    panel->redView->updateValue();
    EXPECT_EQ(panel->redView->numberLabel->text(), QStringLiteral("42"));
    auto& preferences = foundation::Preferences::standard();
    EXPECT_DOUBLE_EQ(preferences.doubleValue(ChromaKeys::red), 42.9);
    EXPECT_DOUBLE_EQ(preferences.doubleValue(ChromaKeys::trackSize), 60);
    EXPECT_TRUE(preferences.contains(ChromaKeys::bright));

    panel->brightView->slider->setValue(0);
    panel->brightView->updateValue();
    // Zero brightness turns each channel to 0 but leaves alpha at 1; the green percentage itself
    // stays stored as 75.
    EXPECT_EQ(panel->view()->backgroundColor(), (ui::Color{0, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(preferences.doubleValue(ChromaKeys::green), 75);

    // A panel opened later starts from what was stored.
    const auto again = stage.load();
    EXPECT_EQ(again->redView->numberLabel->text(), QStringLiteral("42"));
    EXPECT_EQ(again->brightView->numberLabel->text(), QStringLiteral("0"));
    // No chroma-key screen registered: opening it does nothing.
    again->presentChromaScreen();
    EXPECT_FALSE(again->presentedViewController());
}

// The panel holds the library in portrait while it shows, except on the phone that folds open; leaving
// releases the hold.
TEST(ChromaViewController, HoldsTheLibraryInPortraitWhileShown) {
    PanelStage stage;
    const auto panel = stage.load();
    const ui::DeviceProfile before = ui::Device::current().profile();
    for (const QString model : {"iPhone16,1", "iPhone19,4"}) {
        SCOPED_TRACE(model.toStdString());
        ui::Device::current().setProfile(ui::Device::profileFor(model));
        std::vector<bool> holds;
        LibraryPortraitHold::setHandler([&holds](bool portraitOnly) { holds.push_back(portraitOnly); });
        panel->beginAppearanceTransition(true, false);
        panel->endAppearanceTransition();
        panel->beginAppearanceTransition(false, false);
        panel->endAppearanceTransition();
        // One call on appearing and one on disappearing: iPhone16,1 gives {true, false},
        // iPhone19,4 gives {false, false}.
        EXPECT_EQ(holds, (std::vector<bool>{model != "iPhone19,4", false}));
    }
    // The handler refers to a vector that lived inside the loop, so it must not outlast it. The
    // device profile is shared state too and is put back.
    LibraryPortraitHold::setHandler(nullptr);
    ui::Device::current().setProfile(before);
}

}  // namespace
}  // namespace velkaro
