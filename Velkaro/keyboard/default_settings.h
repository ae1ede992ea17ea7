#pragma once

#include "Velkaro/keyboard/extra_view.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/scrolling/table_view.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <QString>

#include <memory>
#include <vector>

namespace velkaro {

// One row of the settings panel: a switch (tag 1), its title (tag 2) and an optional explanation (tag 3).
class DefaultSettingsTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;

    const std::shared_ptr<ui::SwitchControl>& sw() const { return sw_; }
    const std::shared_ptr<ui::Label>& label() const { return label_; }
    const std::shared_ptr<ui::Label>& longLabel() const { return longLabel_; }
    ui::Size sizeThatFits(ui::Size size) const override;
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
    static inline const QString cellIdentifier = QStringLiteral("cell");
    static constexpr double headerHeight = 35;
    static double footerHeight(int section) { return section == 1 ? 50 : 0; }

    using ExtraView::ExtraView;

    void setDarkMode(bool dark) override;
    const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
    const std::shared_ptr<ui::Label>& settingsLabel() const { return settingsLabel_; }
    const std::shared_ptr<ui::View>& pixelLine() const { return pixelLine_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    std::shared_ptr<ui::TableViewCell> makeCell(ui::TableView& table, const ui::IndexPath& path);
    // Writes the switch's state under its row's key; a switch outside a known row changes nothing.
    void toggleSetting(const ui::SwitchControl& sender);
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    class Rows;
    void applyColors(bool dark);

    std::shared_ptr<ui::Button> backButton_;
    std::shared_ptr<ui::Label> settingsLabel_;
    std::shared_ptr<ui::View> pixelLine_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<Rows> rows_;
};

}  // namespace velkaro
