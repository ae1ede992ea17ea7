/*
 * Builds the table rows that show one setting each and, where there is a control, change it in
 * place. A row is filled by configure, which checks by dynamic cast that the value is of the row's
 * own kind; another kind leaves the control as it was. Changes to a switch, stepper, slider or
 * plain text field travel through didUpdate to didUpdateAction, whose receiver can call storeValue
 * to copy the control's state back. Decimal and colour rows also hold their setting and write into
 * it directly. Layout relies on accessoryControl, which positions the right-hand control while
 * returning it.
 */
#include "Velkaro/settingeditors/setting_table_view_cell.h"

#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/settingeditors/color_picker_view_controller.h"
#include "Velkaro/settingeditors/stepper.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/controls/text_field.h"

#include <charconv>
#include <cmath>

namespace velkaro {

namespace {

// Gives control actions a weak handle to their own cell. The cell owns the control and the control
// keeps the action, so a strong handle would form a cycle and the cell would never be freed. The
// cell must already be owned by a shared_ptr, which is why this is called from setUp and not from
// a constructor.
template <typename Cell>
std::weak_ptr<Cell> weakCell(Cell& cell) {
    return std::static_pointer_cast<Cell>(cell.shared_from_this());
}

// Sets the control against the right margin and centres it vertically. In a content view 375 wide
// and 44 high, a 160 by 34 field gets x = 375 - 16 - 160 = 199 and y = (44 - 34) / 2 = 5.
void placeRight(const ui::View& content, ui::View& control, ui::Size size) {
    const auto b = content.bounds();
    control.setFrame({b.maxX() - SettingTableViewCell::margin - size.width, (b.height() - size.height) / 2, size.width, size.height});
}

}  // namespace

// Cuts toward zero and does not round: 3.9 gives "3" and -3.9 gives "-3". NaN and infinities are
// caught first, because converting them to an integer is undefined.
QString truncatedValueText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    return QString::number(static_cast<qint64>(std::trunc(value)));
}

// Base row.

void SettingTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    // Tapping a row shows no highlight by default; the colour row turns it back on, since there
    // the tap itself opens the picker.
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    titleLabel_ = ui::make<ui::Label>();
    titleLabel_->setFont(ui::Font::systemFont(17));
    contentView()->addSubview(titleLabel_);
}

void SettingTableViewCell::didUpdate() {
    if (didUpdateAction) didUpdateAction(*this);
}

void SettingTableViewCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    // The action belongs to the row the cell showed before. If it were kept, a change made after
    // reuse could be reported for that earlier row's value.
    didUpdateAction = nullptr;
}

// Subclasses call this from setUp, after the base setUp. The events mask decides which control
// events count as a change; a report does nothing while didUpdateAction is empty.
void SettingTableViewCell::addReportingControl(const std::shared_ptr<ui::Control>& control, unsigned events) {
    contentView()->addSubview(control);
    auto weak = weakCell(*this);
    control->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->didUpdate(); }, events);
}

void SettingTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    double right = b.maxX() - margin;
    // The call to accessoryControl also places the control, so it has to come before its frame is
    // read. A hidden control gives its space to the title, which then runs up to the right margin.
    if (const auto control = accessoryControl(); control && !control->isHidden()) right = control->frame().minX() - 8;
    titleLabel_->setFrame({margin, 0, std::max(0.0, right - margin), b.height()});
}

// Switch.

void SwitchSettingTableViewCell::setUp() {
    SettingTableViewCell::setUp();
    switch_ = ui::make<ui::SwitchControl>();
    addReportingControl(switch_, ui::ControlEventValueChanged);
}

std::shared_ptr<ui::View> SwitchSettingTableViewCell::accessoryControl() const {
    // Although const, this moves the switch on each call, so the frame follows the current content
    // bounds. The other rows' accessoryControl methods work the same way.
    placeRight(*contentView(), *switch_, ui::SwitchControl::defaultSize);
    return switch_;
}

// A row that can't be edited hides the switch altogether, so its on or off state isn't visible
// there.
void SwitchSettingTableViewCell::setCanEdit(bool canEdit) { switch_->setHidden(!canEdit); }

void SwitchSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<SwitchSetting>(value)) switch_->setOn(setting->on);
}

void SwitchSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<SwitchSetting>(value)) setting->on = switch_->isOn();
}

// Rows with a value label.

void ValueLabelSettingTableViewCell::setUp() {
    SettingTableViewCell::setUp();
    subtitleLabel_ = ui::make<ui::Label>();
    subtitleLabel_->setFont(ui::Font::systemFont(15));
    subtitleLabel_->setTextColor(ui::Color::white(0.45));
    subtitleLabel_->setTextAlignment(ui::TextAlignment::Right);
    contentView()->addSubview(subtitleLabel_);
}

void ValueLabelSettingTableViewCell::layoutSubviews() {
    // The base pass comes first because it places the control and gives the title its frame, which
    // is then narrowed to make room for the value label. With a content width of 375 and a 140
    // wide slider, the slider starts at 219, the label covers 151 to 211 and the title keeps 211 -
    // 60 - 16 = 135.
    SettingTableViewCell::layoutSubviews();
    const auto control = accessoryControl();
    const double right = control && !control->isHidden() ? control->frame().minX() - 8 : contentView()->bounds().maxX() - margin;
    subtitleLabel_->setFrame({right - 60, 0, 60, contentView()->bounds().height()});
    auto title = titleLabel()->frame();
    titleLabel()->setFrame({title.x(), title.y(), std::max(0.0, right - 60 - title.x()), title.height()});
}

// Number.

void NumberSettingTableViewCell::setUp() {
    ValueLabelSettingTableViewCell::setUp();
    stepper_ = ui::make<Stepper>();
    addReportingControl(stepper_, ui::ControlEventValueChanged);
    auto weak = weakCell(*this);
    // This second action keeps the label in step with the stepper on its own, whether or not a
    // didUpdateAction is set.
    stepper_->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->refreshValueLabel(); }, ui::ControlEventValueChanged);
}

std::shared_ptr<ui::View> NumberSettingTableViewCell::accessoryControl() const {
    placeRight(*contentView(), *stepper_, {Stepper::width, Stepper::height});
    return stepper_;
}

void NumberSettingTableViewCell::refreshValueLabel() { subtitleLabel()->setText(truncatedValueText(stepper_->value())); }

void NumberSettingTableViewCell::setCanEdit(bool canEdit) { stepper_->setHidden(!canEdit); }

void NumberSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<NumberSetting>(value)) {
        // The range goes in before the value, so the value meets this setting's limits and not
        // those left from the row's previous use.
        stepper_->setRange(double(setting->minimum), double(setting->maximum));
        stepper_->setValue(double(setting->defaultValue));
    }
    // Runs even when the cast fails, so the label agrees with whatever the stepper holds.
    refreshValueLabel();
}

void NumberSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<NumberSetting>(value)) {
        // Cut the same way as the label text, so the number stored is the number shown: 7.9 reads
        // "7" and is stored as 7.
        setting->defaultValue = static_cast<qint64>(std::trunc(stepper_->value()));
    }
}

// Slider.

void SliderSettingTableViewCell::setUp() {
    ValueLabelSettingTableViewCell::setUp();
    slider_ = ui::make<ui::Slider>();
    slider_->setMaximumValue(100);
    addReportingControl(slider_, ui::ControlEventValueChanged);
    auto weak = weakCell(*this);
    slider_->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->refreshValueLabel(); }, ui::ControlEventValueChanged);
}

std::shared_ptr<ui::View> SliderSettingTableViewCell::accessoryControl() const {
    placeRight(*contentView(), *slider_, {sliderWidth, 34});
    return slider_;
}

void SliderSettingTableViewCell::refreshValueLabel() { subtitleLabel()->setText(truncatedValueText(slider_->value())); }

void SliderSettingTableViewCell::setCanEdit(bool canEdit) { slider_->setHidden(!canEdit); }

void SliderSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<SliderSetting>(value)) slider_->setValue(setting->value);
    refreshValueLabel();
}

void SliderSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    // Unlike the stepper row, the fraction is kept: a slider at 42.7 shows "42" but stores 42.7 as
    // a float.
    if (const auto setting = std::dynamic_pointer_cast<SliderSetting>(value)) setting->value = float(slider_->value());
}

// Text field rows.

void TextFieldSettingTableViewCell::setUp() {
    SettingTableViewCell::setUp();
    textField_ = ui::make<ui::TextField>();
    textField_->setTextAlignment(ui::TextAlignment::Right);
    textField_->setTextColor(ui::Color::white(0.3));
    contentView()->addSubview(textField_);
}

std::shared_ptr<ui::View> TextFieldSettingTableViewCell::accessoryControl() const {
    placeRight(*contentView(), *textField_, {fieldWidth, 34});
    return textField_;
}

// The field is disabled and not hidden, because it is also the only place where the row shows its
// value.
void TextFieldSettingTableViewCell::setCanEdit(bool canEdit) { textField_->setEnabled(canEdit); }

void TextSettingTableViewCell::setUp() {
    TextFieldSettingTableViewCell::setUp();
    auto weak = weakCell(*this);
    // Fires on each edit, so the text is reported while typing and not just when editing ends.
    textField()->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->didUpdate(); }, ui::ControlEventEditingChanged);
    textField()->addAction(
        [weak](ui::Control&) {
            if (auto self = weak.lock(); self && self->beginEditAction) self->beginEditAction(*self);
        },
        ui::ControlEventEditingDidBegin);
}

void TextSettingTableViewCell::prepareForReuse() {
    TextFieldSettingTableViewCell::prepareForReuse();
    // Cleared for the same reason as didUpdateAction: it was set for the row shown before.
    beginEditAction = nullptr;
}

void TextSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<TextSetting>(value)) textField()->setText(setting->text);
}

void TextSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<TextSetting>(value)) setting->text = textField()->text();
}

// Decimal number.

FloatSettingTableViewCell::Normalized FloatSettingTableViewCell::normalize(const QString& text, float minimum, float maximum) {
    // Works on UTF-8 bytes because strtof takes a C string. Empty text, "12abc" and " 7" all leave
    // number at 0, which is then brought into the range like any other number: with a range of 5
    // to 10 they end as 5.
    const QByteArray bytes = text.toUtf8();
    float number = 0;
    // strtof's reading, but of the whole text only: a blank before or anything after makes it unreadable.
    if (!bytes.isEmpty() && !std::isspace(static_cast<unsigned char>(bytes.front()))) {
        char* end = nullptr;
        const float read = std::strtof(bytes.constData(), &end);
        if (end == bytes.constData() + bytes.size()) number = read;
    }
    // If the bounds are the wrong way round, the minimum wins: with a minimum of 5 and a maximum
    // of 2, upper is 5 and each input ends as 5.
    const float upper = std::max(minimum, maximum);
    // With a range of 0 to 10, "12.5" becomes 10, "-3" becomes 0 and "inf" becomes 10.
    float result = std::isnan(number) ? minimum : number > upper ? upper : std::max(minimum, number);
    if (!std::isfinite(result)) result = 0;  // only a bound itself can be infinite here
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // and the fixed format avoids an exponent. It adds no terminating zero, so the length comes
    // from written.ptr.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, result, std::chars_format::fixed);
    QString printed = QString::fromLatin1(buffer, written.ptr - buffer);
    // Whole numbers get a decimal part, so 5 shows as "5.0" while 2.5 stays "2.5".
    if (!printed.contains(u'.')) printed += QStringLiteral(".0");
    return {result, printed};
}

void FloatSettingTableViewCell::setUp() {
    TextFieldSettingTableViewCell::setUp();
    auto weak = weakCell(*this);
    // The end of editing writes to the held setting itself, without going through didUpdateAction.
    // The exit event below just rewrites the text and leaves the setting alone.
    textField()->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->commitText(); }, ui::ControlEventEditingDidEnd);
    textField()->addAction([weak](ui::Control&) { if (auto self = weak.lock()) self->normalizeText(); },
                           ui::ControlEventEditingDidEndOnExit);
}

void FloatSettingTableViewCell::normalizeText() {
    if (!setting_) return;
    textField()->setText(normalize(textField()->text(), setting_->minimum, setting_->maximum).text);
}

void FloatSettingTableViewCell::commitText() {
    if (!setting_) return;
    const auto normalized = normalize(textField()->text(), setting_->minimum, setting_->maximum);
    // The field is rewritten along with the setting, so the user sees the number that was kept and
    // not the one typed.
    textField()->setText(normalized.text);
    setting_->defaultValue = normalized.value;
}

void FloatSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    const auto setting = std::dynamic_pointer_cast<FloatSetting>(value);
    if (!setting) return;
    setting_ = setting;
    // Nine significant digits are enough to restore any float exactly, and normalize then shortens
    // them: 0.1f prints as "0.100000001" and shows as "0.1". An out-of-range default is shown at
    // the bound, while the setting keeps its own number until the text is committed or stored.
    textField()->setText(normalize(QString::number(setting->defaultValue, 'g', 9), setting->minimum, setting->maximum).text);
}

void FloatSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    const auto setting = std::dynamic_pointer_cast<FloatSetting>(value);
    if (!setting) return;
    // Uses the range of the value passed in, not of the held setting.
    const auto normalized = normalize(textField()->text(), setting->minimum, setting->maximum);
    textField()->setText(normalized.text);
    setting->defaultValue = normalized.value;
}

// Group reference.

void GroupSettingTableViewCell::setUp() {
    SettingTableViewCell::setUp();
    groupNameLabel_ = ui::make<ui::Label>();
    groupNameLabel_->setTextColor(ui::Color::white(0.45));
    groupNameLabel_->setTextAlignment(ui::TextAlignment::Right);
    contentView()->addSubview(groupNameLabel_);
}

std::shared_ptr<ui::View> GroupSettingTableViewCell::accessoryControl() const {
    placeRight(*contentView(), *groupNameLabel_, {160, SettingTableViewCell::rowHeight});
    return groupNameLabel_;
}

void GroupSettingTableViewCell::setCanEdit(bool canEdit) {
    // The name stays visible either way; only the arrow tells whether the row leads on to an
    // editor.
    setAccessoryType(canEdit ? ui::TableViewCellAccessoryType::DisclosureIndicator : ui::TableViewCellAccessoryType::None);
}

void GroupSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    // This row only displays the name. It doesn't override storeValue, so storing from it leaves
    // the reference unchanged.
    if (const auto reference = std::dynamic_pointer_cast<GroupReferenceSetting>(value)) groupNameLabel_->setText(reference->groupName);
}

// Choice.

void EnumSettingTableViewCell::setUp() {
    SettingTableViewCell::setUp();
    selectedTextLabel_ = ui::make<ui::Label>();
    selectedTextLabel_->setTextColor(ui::Color::white(0.45));
    selectedTextLabel_->setTextAlignment(ui::TextAlignment::Right);
    contentView()->addSubview(selectedTextLabel_);
}

std::shared_ptr<ui::View> EnumSettingTableViewCell::accessoryControl() const {
    placeRight(*contentView(), *selectedTextLabel_, {160, SettingTableViewCell::rowHeight});
    return selectedTextLabel_;
}

void EnumSettingTableViewCell::setCanEdit(bool canEdit) {
    setAccessoryType(canEdit ? ui::TableViewCellAccessoryType::DisclosureIndicator : ui::TableViewCellAccessoryType::None);
}

void EnumSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    if (const auto setting = std::dynamic_pointer_cast<EnumSetting>(value)) selectedTextLabel_->setText(setting->selectedValue);
}

void EnumSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    // The label's text is the row's only state, so whatever it shows is what gets stored.
    if (const auto setting = std::dynamic_pointer_cast<EnumSetting>(value)) setting->selectedValue = selectedTextLabel_->text();
}

// Colour.

void ColorSettingTableViewCell::setUp() {
    SettingTableViewCell::setUp();
    setSelectionStyle(ui::TableViewCellSelectionStyle::Default);
    colorView_ = ui::make<ui::View>();
    colorView_->layer()->setCornerRadius(6);
    colorView_->layer()->setBorderWidth(1);
    colorView_->layer()->setBorderColor(ui::Color::white(0.8));
    contentView()->addSubview(colorView_);
}

std::shared_ptr<ui::View> ColorSettingTableViewCell::accessoryControl() const {
    placeRight(*contentView(), *colorView_, {swatchSize, swatchSize});
    return colorView_;
}

// Only remembers the flag. The swatch stays visible, and presentColorPicker checks the flag when
// the row is chosen.
void ColorSettingTableViewCell::setCanEdit(bool canEdit) { canEdit_ = canEdit; }

void ColorSettingTableViewCell::configure(const std::shared_ptr<SettingType>& value) {
    const auto setting = std::dynamic_pointer_cast<ColorSetting>(value);
    if (!setting) return;
    setting_ = setting;
    repaintSwatch();
}

void ColorSettingTableViewCell::storeValue(const std::shared_ptr<SettingType>& value) {
    const auto setting = std::dynamic_pointer_cast<ColorSetting>(value);
    // The swatch has no colour of its own until a setting has been painted into it, so an
    // unpainted one must not overwrite the value.
    if (setting && colorView_->backgroundColor()) setting->setColor(colorView_->backgroundColor()->toQt());
}

void ColorSettingTableViewCell::setSelected(bool selected, bool animated) {
    SettingTableViewCell::setSelected(selected, animated);
    // Selection is the trigger for the picker; deselecting just passes through to the base.
    if (selected) presentColorPicker();
}

void ColorSettingTableViewCell::presentColorPicker() {
    const auto from = presenter.lock();
    // Nothing opens for a read-only row or once the presenting controller is gone, since presenter
    // is held weakly.
    if (!canEdit_ || !from) return;
    const auto picker = ui::make<ColorPickerViewController>(setting_ ? ui::Color::fromQt(setting_->color()) : ui::Color::whiteColor());
    auto weak = weakCell(*this);
    // The picker can outlast this cell, so both callbacks hold it weakly and a late pick is
    // dropped if the cell is gone.
    picker->didPick = [weak](const ui::Color& color) { if (auto self = weak.lock()) self->applyPickedColor(color); };
    picker->didCancel = [weak] { if (auto self = weak.lock()) self->repaintSwatch(); };
    from->present(picker, true);
}

void ColorSettingTableViewCell::applyPickedColor(const ui::Color& color) {
    // Writes first and repaints second, because the swatch is always painted from the setting.
    if (setting_) setting_->setColor(color.toQt());
    repaintSwatch();
}

void ColorSettingTableViewCell::repaintSwatch() {
    if (setting_) colorView_->setBackgroundColor(ui::Color::fromQt(setting_->color()));
}

// Name row.

void SettingListTableViewCell::setUp() {
    ui::TableViewCell::setUp();
    settingNameLabel_ = ui::make<ui::Label>();
    settingNameLabel_->setFont(ui::Font::systemFont(17));
    contentView()->addSubview(settingNameLabel_);
}

void SettingListTableViewCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const auto b = contentView()->bounds();
    // The name takes the width between both margins, and a view narrower than 32 gets width 0
    // instead of a negative one.
    settingNameLabel_->setFrame({SettingTableViewCell::margin, 0, std::max(0.0, b.width() - 2 * SettingTableViewCell::margin), b.height()});
}

}  // namespace velkaro
