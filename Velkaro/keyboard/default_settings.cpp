/*
 * Shows a keyboard settings panel: a top bar and a table with one switch for each entry of a fixed
 * list. The table asks Rows, which takes counts and titles from the list and has the panel make
 * the cells. Each cell reads its switch from the preferences under the setting's key; a flip goes
 * back through toggleSetting(), which stores the value and posts a notification. Colours are set
 * in two places, makeCell() and applyColors(), which have to agree.
 */
#include "Velkaro/keyboard/default_settings.h"

#include "platform/foundation/notification_center.h"
#include "platform/foundation/preferences.h"

namespace velkaro {

namespace {

constexpr double margin = 16;
// The cell's sizeThatFits() and layoutSubviews() both add up these gaps; a change to one sum needs
// the same change in the other, or explanations are cut off or leave a hole.
constexpr double rowGap = 8;
constexpr double topBarHeight = 44;

const ui::Color cellBackgroundColorDark = ui::Color::white(1, 0.25);
const ui::Color cellBackgroundColorLight = ui::Color::white(1, 1);
const ui::Color cellLabelColorDark = ui::Color::whiteColor();
const ui::Color cellLabelColorLight = ui::Color::black();
const ui::Color cellLongLabelColorDark = ui::Color::white(2.0 / 3);
const ui::Color cellLongLabelColorLight = ui::Color::white(0.5);

// Null for a path outside the list, which both callers check. Otherwise the pointer leads into the
// static table and stays valid.
const DefaultSettings::Setting* settingAt(const ui::IndexPath& path) {
    const auto& sections = DefaultSettings::sections();
    if (path.section < 0 || path.section >= int(sections.size())) return nullptr;
    const auto& settings = sections[path.section].settings;
    if (path.row() < 0 || path.row() >= int(settings.size())) return nullptr;
    return &settings[path.row()];
}

}  // namespace

// The table's rows and sizes, answered from the fixed list of sections.
class DefaultSettings::Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // The panel makes and keeps this object, so a strong pointer back would keep both alive for
    // good.
    explicit Rows(std::weak_ptr<DefaultSettings> panel) : panel_(std::move(panel)) {}
    int numberOfSections(ui::TableView&) override { return int(sections().size()); }
    int numberOfRowsInSection(ui::TableView&, int section) override {
        return section >= 0 && section < int(sections().size()) ? int(sections()[section].settings.size()) : 0;
    }
    QString titleForHeaderInSection(ui::TableView&, int section) override {
        return section >= 0 && section < int(sections().size()) ? sections()[section].title : QString();
    }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& path) override {
        const auto panel = panel_.lock();
        // A table that outlives its panel still gets a cell, though an empty one.
        return panel ? panel->makeCell(table, path) : ui::make<ui::TableViewCell>();
    }
    std::optional<double> heightForHeaderInSection(ui::TableView&, int) override { return headerHeight; }
    std::optional<double> heightForFooterInSection(ui::TableView&, int section) override { return footerHeight(section); }

private:
    std::weak_ptr<DefaultSettings> panel_;
};

const std::vector<DefaultSettings::Section>& DefaultSettings::sections() {
    // An empty explanation is what selects the short row, with the switch and title only. The
    // first string of each entry is the preferences key, so changing it loses the value a user has
    // stored.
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
    ui::TableViewCell::setUp();
    sw_ = ui::make<ui::SwitchControl>();
    label_ = ui::make<ui::Label>();
    longLabel_ = ui::make<ui::Label>();
    // Zero lines means no limit, so the explanation wraps to as many lines as the width needs.
    longLabel_->setNumberOfLines(0);
    longLabel_->setFont(ui::Font::systemFont(13));
    longLabel_->setBackgroundColor(ui::Color::clear());
    // applyColors() finds the two labels by tags 2 and 3, so these numbers must stay in step with
    // it.
    sw_->setTag(1);
    label_->setTag(2);
    longLabel_->setTag(3);
    // The switch must be a direct child of the cell, because toggleSetting() takes the switch's
    // superview to be the cell.
    addSubview(sw_);
    addSubview(label_);
    addSubview(longLabel_);
}

ui::Size DefaultSettingsTableViewCell::sizeThatFits(ui::Size size) const {
    const double switchHeight = sw_->sizeThatFits({}).height;
    // With a switch 31 high, a row without an explanation is 31 + 2 * 8 = 47 high.
    if (longLabel_->text().isEmpty()) return {size.width, switchHeight + 2 * rowGap};
    // The height of 10000 is just room enough for the text to wrap freely at the given width. A
    // text 48 high then gives a row of 8 + 31 + 8 + 48 + 8 = 103.
    const double explanation = longLabel_->sizeThatFits({size.width - 2 * margin, 10000}).height;
    return {size.width, rowGap + switchHeight + rowGap + explanation + rowGap};
}

void DefaultSettingsTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // With an explanation the switch sits at the top and the text below it; without, the row is the switch's.
    const ui::Size size = bounds().size;
    // The switch is placed first, as the title and the explanation are both positioned from its
    // frame.
    const ui::Size switchSize = sw_->sizeThatFits({});
    sw_->setFrame({size.width - margin - switchSize.width, rowGap, switchSize.width, switchSize.height});
    const double labelHeight = label_->sizeThatFits({size.width, size.height}).height;
    // The title is centred on the switch and ends one margin before it. In a row 320 wide with a
    // switch 51 wide, the switch starts at 253 and the title runs from 16 to 237.
    label_->setFrame({margin, sw_->center().y - labelHeight / 2, sw_->frame().minX() - 2 * margin, labelHeight});
    const double below = sw_->frame().maxY() + rowGap;
    longLabel_->setHidden(longLabel_->text().isEmpty());
    // In the row of 103 the text starts at 47 and gets 103 - 47 - 8 = 48, the height it was
    // measured at. In a row of 47 the sum is -8, which is raised to 0.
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
    tableView_ = ui::make<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Grouped);
    // The casts give the list one element type, which the braces need.
    for (const auto& part : {std::static_pointer_cast<ui::View>(backButton_), std::static_pointer_cast<ui::View>(settingsLabel_),
                             pixelLine_, std::static_pointer_cast<ui::View>(tableView_)})
        addSubview(part);
    rows_ = std::make_shared<Rows>(std::static_pointer_cast<DefaultSettings>(shared_from_this()));
    // makeCell() dequeues by this identifier and casts to this class; with another class here it
    // would return blank cells.
    tableView_->registerCell(cellIdentifier, [](const QString& identifier) {
        return ui::make<DefaultSettingsTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    tableView_->setEstimatedRowHeight(44);
    tableView_->setRowHeight(ui::TableView::automaticDimension);
    tableView_->setBackgroundColor(ui::Color::white(1, 0.01));
    tableView_->setDataSource(rows_);
    tableView_->setTableDelegate(rows_);
    // Comes last because it uses the line, the button, the label and the table made above.
    applyColors(darkMode());
}

std::shared_ptr<ui::TableViewCell> DefaultSettings::makeCell(ui::TableView& table, const ui::IndexPath& path) {
    const auto cell = std::dynamic_pointer_cast<DefaultSettingsTableViewCell>(table.dequeueReusableCell(cellIdentifier, path));
    const Setting* setting = settingAt(path);
    // A blank cell stands in for an unknown path, so the table always has something to show.
    if (!cell || !setting) return ui::make<ui::TableViewCell>();
    // A reused cell keeps its wiring.
    if (cell->sw()->allTargets().empty()) {
        // Wired only once per cell: a second target would store the value and post the
        // notification twice for one flip. The closure holds the panel weakly, since the panel
        // owns the table and, through it, the cells and their switches.
        cell->sw()->addTarget(shared_from_this(), QStringLiteral("toggleSetting:"), ui::ControlEventValueChanged,
                              [weak = std::weak_ptr<DefaultSettings>(std::static_pointer_cast<DefaultSettings>(shared_from_this()))](
                                  ui::Control& sender) {
                                  const auto panel = weak.lock();
                                  const auto* toggle = dynamic_cast<ui::SwitchControl*>(&sender);
                                  if (panel && toggle) panel->toggleSetting(*toggle);
                              });
    }
    // Read afresh each time, since a reused cell still shows the switch of the setting it had
    // before.
    cell->sw()->setOn(foundation::Preferences::standard().boolValue(setting->key));
    cell->label()->setText(setting->title);
    cell->longLabel()->setText(setting->explanation);
    // Set on every request, because applyColors() reaches only visible cells; a cell that was off
    // screen when the mode changed gets its colours here.
    cell->setBackgroundColor(darkMode() ? cellBackgroundColorDark : cellBackgroundColorLight);
    cell->label()->setTextColor(darkMode() ? cellLabelColorDark : cellLabelColorLight);
    cell->longLabel()->setTextColor(darkMode() ? cellLongLabelColorDark : cellLongLabelColorLight);
    // A reused cell may go from a setting with an explanation to one without, which changes its
    // layout.
    cell->setNeedsLayout();
    return cell;
}

void DefaultSettings::toggleSetting(const ui::SwitchControl& sender) {
    // The sender carries no key, so the setting is found from its place: switch to cell, cell to
    // index path, path to entry. If a link is missing, the flip is not stored.
    const auto cell = std::dynamic_pointer_cast<ui::TableViewCell>(sender.superview());
    if (!cell) return;
    const auto path = tableView_->indexPathForCell(*cell);
    const Setting* setting = path ? settingAt(*path) : nullptr;
    if (!setting) return;
    // Stored before the post, so that an observer reading the preferences at once finds the new
    // value.
    foundation::Preferences::standard().setValue(setting->key, sender.isOn());
    foundation::NotificationCenter::defaultCenter().post(userDefaultsDidChangeNotification);
}

void DefaultSettings::setDarkMode(bool dark) {
    ExtraView::setDarkMode(dark);
    applyColors(dark);
}

// Needs the subviews that setUp() makes, so it must not run before them.
void DefaultSettings::applyColors(bool dark) {
    const ui::Color tint = dark ? ui::Color(135.0 / 255, 206.0 / 255, 250.0 / 255) : ui::Color(0, 122.0 / 255, 1);
    pixelLine_->setBackgroundColor(ui::Color(tint.red(), tint.green(), tint.blue(), 0.5));
    backButton_->setTitleColor(tint, ui::ControlStateNormal);
    settingsLabel_->setTextColor(dark ? ui::Color::whiteColor() : ui::Color::white(0.5));
    for (const auto& cell : tableView_->visibleCells()) {
        cell->setBackgroundColor(dark ? cellBackgroundColorDark : cellBackgroundColorLight);
        if (const auto label = std::dynamic_pointer_cast<ui::Label>(cell->viewWithTag(2)))
            label->setTextColor(dark ? cellLabelColorDark : cellLabelColorLight);
        if (const auto longLabel = std::dynamic_pointer_cast<ui::Label>(cell->viewWithTag(3)))
            longLabel->setTextColor(dark ? cellLongLabelColorDark : cellLongLabelColorLight);
    }
}

void DefaultSettings::layoutSubviews() {
    ExtraView::layoutSubviews();
    const ui::Size size = bounds().size;
    backButton_->setFrame({margin, 0, 80, topBarHeight});
    settingsLabel_->setFrame({0, 0, size.width, topBarHeight});
    // One device pixel: at a screen scale of 3 this is a third of a point.
    const double line = 1 / KeyboardEnvironment::screenScale();
    pixelLine_->setFrame({0, topBarHeight, size.width, line});
    // The table takes what is left below the bar and the line, and no height at all when the panel
    // is shorter than those.
    tableView_->setFrame({0, topBarHeight + line, size.width, std::max(0.0, size.height - topBarHeight - line)});
}

}  // namespace velkaro
