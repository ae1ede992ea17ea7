#include "Velkaro/keyboard/default_settings.h"

#include "platform/foundation/notification_center.h"
#include "platform/foundation/preferences.h"

namespace velkaro {

namespace {

constexpr double margin = 16;
constexpr double rowGap = 8;
constexpr double topBarHeight = 44;

const ui::Color cellBackgroundColorDark = ui::Color::white(1, 0.25);
const ui::Color cellBackgroundColorLight = ui::Color::white(1, 1);
const ui::Color cellLabelColorDark = ui::Color::whiteColor();
const ui::Color cellLabelColorLight = ui::Color::black();
const ui::Color cellLongLabelColorDark = ui::Color::white(2.0 / 3);
const ui::Color cellLongLabelColorLight = ui::Color::white(0.5);

}  // namespace

const std::vector<DefaultSettings::Section>& DefaultSettings::sections() {
    static const std::vector<Section> table{
        {QStringLiteral("General Settings"),
         {{QStringLiteral("kAutoCapitalization"), QStringLiteral("Auto-Capitalization"), {}},
          {QStringLiteral("kPeriodShortcut"), QStringLiteral("“.” Shortcut"), {}},
          {QStringLiteral("kKeyboardClicks"), QStringLiteral("Keyboard Clicks"),
           QStringLiteral("Please note that keyboard clicks will work only if “Allow Full Access” is enabled in the keyboard "
                          "settings. Unfortunately, this is a limitation of the operating system.")}}},
        {QStringLiteral("Extra Settings"),
         {{QStringLiteral("kSmallLowercase"), QStringLiteral("Allow Lowercase Key Caps"),
           QStringLiteral("Changes your key caps to lowercase when Shift is off, making it easier to tell what mode you are in.")}}},
    };
    return table;
}

void DefaultSettingsTableViewCell::setUp() {
    ui::View::setUp();
    sw_ = ui::make<ui::SwitchControl>();
    label_ = ui::make<ui::Label>();
    longLabel_ = ui::make<ui::Label>();
    longLabel_->setNumberOfLines(0);
    longLabel_->setFont(ui::Font::systemFont(13));
    sw_->setTag(1);
    label_->setTag(2);
    longLabel_->setTag(3);
    addSubview(sw_);
    addSubview(label_);
    addSubview(longLabel_);
}

double DefaultSettingsTableViewCell::heightForWidth(double width) const {
    const double switchHeight = sw_->sizeThatFits({}).height;
    if (longLabel_->text().isEmpty()) return switchHeight + 2 * rowGap;
    return rowGap + switchHeight + rowGap + longLabel_->sizeThatFits({width - 2 * margin, 10000}).height + rowGap;
}

void DefaultSettingsTableViewCell::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Size size = bounds().size;
    const ui::Size switchSize = sw_->sizeThatFits({});
    sw_->setFrame({size.width - margin - switchSize.width, rowGap, switchSize.width, switchSize.height});
    const double labelHeight = label_->sizeThatFits({size.width, size.height}).height;
    label_->setFrame({margin, sw_->center().y - labelHeight / 2, sw_->frame().minX() - 2 * margin, labelHeight});
    const double below = sw_->frame().maxY() + rowGap;
    longLabel_->setFrame({margin, below, size.width - 2 * margin, std::max(0.0, size.height - below - rowGap)});
}

void DefaultSettings::setUp() {
    ExtraView::setUp();
    backButton_ = ui::make<ui::Button>();
    backButton_->setTitle(QStringLiteral("Back"), ui::ControlStateNormal);
    settingsLabel_ = ui::make<ui::Label>();
    settingsLabel_->setText(QStringLiteral("Settings"));
    settingsLabel_->setTextAlignment(ui::TextAlignment::Center);
    pixelLine_ = ui::make<ui::View>();
    for (const auto& part : {std::static_pointer_cast<ui::View>(backButton_), std::static_pointer_cast<ui::View>(settingsLabel_), pixelLine_})
        addSubview(part);
    std::weak_ptr<DefaultSettings> weak = std::static_pointer_cast<DefaultSettings>(shared_from_this());
    for (const Section& section : sections()) {
        auto header = ui::make<ui::Label>();
        header->setText(section.title.toUpper());
        header->setFont(ui::Font::systemFont(13));
        headers_.push_back(header);
        addSubview(header);
        for (const Setting& setting : section.settings) {
            auto cell = ui::make<DefaultSettingsTableViewCell>();
            cell->sw()->setOn(foundation::Preferences::standard().boolValue(setting.key));
            cell->label()->setText(setting.title);
            cell->longLabel()->setText(setting.explanation);
            std::weak_ptr<DefaultSettingsTableViewCell> weakCell = cell;
            cell->sw()->addAction([weak, weakCell](ui::Control&) {
                const auto panel = weak.lock();
                const auto row = weakCell.lock();
                if (panel && row) panel->toggleSetting(*row);
            }, ui::ControlEventValueChanged, QStringLiteral("toggleSetting:"));
            cells_.push_back(cell);
            cellKeys_.push_back(setting.key);
            addSubview(cell);
        }
    }
    setBackgroundColor(ui::Color::white(1, 0.01));
    applyColors(darkMode());
}

void DefaultSettings::toggleSetting(const DefaultSettingsTableViewCell& cell) {
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        if (cells_[row].get() != &cell) continue;
        foundation::Preferences::standard().setValue(cellKeys_[row], cell.sw()->isOn());
        foundation::NotificationCenter::defaultCenter().post(userDefaultsDidChangeNotification);
        return;
    }
}

void DefaultSettings::setDarkMode(bool dark) {
    ExtraView::setDarkMode(dark);
    applyColors(dark);
}

void DefaultSettings::applyColors(bool dark) {
    const ui::Color tint = dark ? ui::Color(135.0 / 255, 206.0 / 255, 250.0 / 255) : ui::Color(0, 122.0 / 255, 1);
    pixelLine_->setBackgroundColor(ui::Color(tint.red(), tint.green(), tint.blue(), 0.5));
    backButton_->setTitleColor(tint, ui::ControlStateNormal);
    settingsLabel_->setTextColor(dark ? ui::Color::whiteColor() : ui::Color::white(0.5));
    for (const auto& cell : cells_) {
        cell->setBackgroundColor(dark ? cellBackgroundColorDark : cellBackgroundColorLight);
        cell->label()->setTextColor(dark ? cellLabelColorDark : cellLabelColorLight);
        cell->longLabel()->setTextColor(dark ? cellLongLabelColorDark : cellLongLabelColorLight);
    }
}

void DefaultSettings::layoutSubviews() {
    ExtraView::layoutSubviews();
    const double width = bounds().size.width;
    backButton_->setFrame({margin, 0, 80, topBarHeight});
    settingsLabel_->setFrame({0, 0, width, topBarHeight});
    pixelLine_->setFrame({0, topBarHeight, width, 1 / KeyboardEnvironment::screenScale()});
    double y = topBarHeight;
    std::size_t row = 0;
    for (std::size_t section = 0; section < sections().size(); ++section) {
        headers_[section]->setFrame({margin, y + headerHeight - 22, width - 2 * margin, 18});
        y += headerHeight;
        for (std::size_t i = 0; i < sections()[section].settings.size(); ++i, ++row) {
            const double height = cells_[row]->heightForWidth(width);
            cells_[row]->setFrame({0, y, width, height});
            y += height;
        }
        y += footerHeight(section);
    }
}

}  // namespace velkaro
