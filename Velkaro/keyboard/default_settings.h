#pragma once

#include "Velkaro/keyboard/extra_view.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/switch_control.h"

#include <QString>

#include <memory>
#include <vector>

namespace velkaro {

// One row of the settings panel: a switch, its title and an optional explanation.
class DefaultSettingsTableViewCell : public ui::View {
public:
    const std::shared_ptr<ui::SwitchControl>& sw() const { return sw_; }
    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<ui::Label>& longLabel() const { return longLabel_; }
    // The row's height at a width.
    double heightForWidth(double width) const;
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::SwitchControl> sw_;
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::Label> longLabel_;
};

// The keyboard's settings panel: its four boolean preferences as switches in two sections.
class DefaultSettings : public ExtraView {
public:
    struct Setting {
        QString key;
        QString title;
        QString explanation;
    };
    struct Section {
        QString title;
        std::vector<Setting> settings;
    };
    static const std::vector<Section>& sections();
    static constexpr double headerHeight = 35;
    static double footerHeight(std::size_t section) { return section == 1 ? 50 : 0; }

    using ExtraView::ExtraView;

    void setDarkMode(bool dark) override;
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Label>& settingsLabel() const { return settingsLabel_; }
    const std::shared_ptr<ui::View>& pixelLine() const { return pixelLine_; }
    const std::vector<std::shared_ptr<DefaultSettingsTableViewCell>>& cells() const { return cells_; }
    // Writes the switch's state under its row's key.
    void toggleSetting(const DefaultSettingsTableViewCell& cell);
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void applyColors(bool dark);

    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Label> settingsLabel_;
    std::shared_ptr<ui::View> pixelLine_;
    std::vector<std::shared_ptr<ui::Label>> headers_;
    std::vector<std::shared_ptr<DefaultSettingsTableViewCell>> cells_;
    std::vector<QString> cellKeys_;
};

}  // namespace velkaro
