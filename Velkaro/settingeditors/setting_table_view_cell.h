#pragma once

#include "platform/ui/scrolling/table_view_cell.h"

#include <functional>
#include <memory>

namespace ui {
class Control;
class Label;
class Slider;
class SwitchControl;
class TextField;
class ViewController;
}  // namespace ui

namespace velkaro {

class ColorSetting;
class FloatSetting;
class SettingType;
class Stepper;

// A row of the setting list that shows one value and, where it has a control, changes it in place. The list
// drives it: configure, then setCanEdit; a control's change reports through didUpdateAction, on which the
// list stores the control's state back into the value.
class SettingTableViewCell : public ui::TableViewCell {
public:
    static constexpr double rowHeight = 44;
    static constexpr double margin = 16;

    using ui::TableViewCell::TableViewCell;

    const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    std::function<void(SettingTableViewCell&)> didUpdateAction;

    virtual void refreshValueLabel() {}
    virtual void setCanEdit(bool canEdit) {}
    virtual void configure(const std::shared_ptr<SettingType>& value) { refreshValueLabel(); }
    virtual void storeValue(const std::shared_ptr<SettingType>& value) {}

    // The control's change action.
    void didUpdate();
    void prepareForReuse() override;
    void layoutSubviews() override;

protected:
    void setUp() override;
    // The right-hand control, laid out against the row's right edge; none for rows without one.
    virtual std::shared_ptr<ui::View> accessoryControl() const { return nullptr; }
    // Adds a control that reports its changes through didUpdate.
    void addReportingControl(const std::shared_ptr<ui::Control>& control, unsigned events);

private:
    std::shared_ptr<ui::Label> titleLabel_;
};

// A whole number or slider value written as the platform prints an integer cut toward zero.
QString truncatedValueText(double value);

class SwitchSettingTableViewCell : public SettingTableViewCell {
public:
    using SettingTableViewCell::SettingTableViewCell;
    const std::shared_ptr<ui::SwitchControl>& switchObj() const { return switch_; }
    void setCanEdit(bool canEdit) override;
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    std::shared_ptr<ui::SwitchControl> switch_;
};

// A control with a value label beside it (stepper, slider).
class ValueLabelSettingTableViewCell : public SettingTableViewCell {
public:
    using SettingTableViewCell::SettingTableViewCell;
    const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> subtitleLabel_;
};

class NumberSettingTableViewCell : public ValueLabelSettingTableViewCell {
public:
    using ValueLabelSettingTableViewCell::ValueLabelSettingTableViewCell;
    const std::shared_ptr<Stepper>& stepper() const { return stepper_; }
    void refreshValueLabel() override;
    void setCanEdit(bool canEdit) override;
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    std::shared_ptr<Stepper> stepper_;
};

class SliderSettingTableViewCell : public ValueLabelSettingTableViewCell {
public:
    static constexpr double sliderWidth = 140;
    using ValueLabelSettingTableViewCell::ValueLabelSettingTableViewCell;
    const std::shared_ptr<ui::Slider>& slider() const { return slider_; }
    void refreshValueLabel() override;
    void setCanEdit(bool canEdit) override;
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    std::shared_ptr<ui::Slider> slider_;
};

// A text field row; the field reports its edits and its start of editing.
class TextFieldSettingTableViewCell : public SettingTableViewCell {
public:
    static constexpr double fieldWidth = 160;
    using SettingTableViewCell::SettingTableViewCell;
    const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
    void setCanEdit(bool canEdit) override;

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    std::shared_ptr<ui::TextField> textField_;
};

class TextSettingTableViewCell : public TextFieldSettingTableViewCell {
public:
    using TextFieldSettingTableViewCell::TextFieldSettingTableViewCell;
    std::function<void(TextSettingTableViewCell&)> beginEditAction;
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;
    void prepareForReuse() override;

protected:
    void setUp() override;
};

// A decimal number typed into the field. Whatever is typed is read back within the value's range, so the
// scene always has a finite number to save: unreadable text counts as 0, "nan" as the minimum, infinities
// and other numbers out of range as the nearer bound.
class FloatSettingTableViewCell : public TextFieldSettingTableViewCell {
public:
    struct Normalized {
        float value;
        QString text;
    };
    static Normalized normalize(const QString& text, float minimum, float maximum);

    using TextFieldSettingTableViewCell::TextFieldSettingTableViewCell;
    const std::shared_ptr<FloatSetting>& setting() const { return setting_; }
    // Rewrites the field's text within the held value's range.
    void normalizeText();
    // The end of editing or the return key: the normalised text goes into the held value.
    void commitText();
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;

protected:
    void setUp() override;

private:
    std::shared_ptr<FloatSetting> setting_;
};

class GroupSettingTableViewCell : public SettingTableViewCell {
public:
    using SettingTableViewCell::SettingTableViewCell;
    const std::shared_ptr<ui::Label>& groupNameLabel() const { return groupNameLabel_; }
    void setCanEdit(bool canEdit) override;
    void configure(const std::shared_ptr<SettingType>& value) override;

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    std::shared_ptr<ui::Label> groupNameLabel_;
};

class EnumSettingTableViewCell : public SettingTableViewCell {
public:
    using SettingTableViewCell::SettingTableViewCell;
    const std::shared_ptr<ui::Label>& selectedTextLabel() const { return selectedTextLabel_; }
    void setCanEdit(bool canEdit) override;
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    std::shared_ptr<ui::Label> selectedTextLabel_;
};

// A colour swatch; choosing the row offers colours to pick from, which go into the held value at once.
class ColorSettingTableViewCell : public SettingTableViewCell {
public:
    static constexpr double swatchSize = 28;
    using SettingTableViewCell::SettingTableViewCell;
    bool canEdit() const { return canEdit_; }
    const std::shared_ptr<ColorSetting>& setting() const { return setting_; }
    const std::shared_ptr<ui::View>& colorView() const { return colorView_; }
    // Where the picker is presented from; the list sets itself.
    std::weak_ptr<ui::ViewController> presenter;

    void setCanEdit(bool canEdit) override;
    void configure(const std::shared_ptr<SettingType>& value) override;
    void storeValue(const std::shared_ptr<SettingType>& value) override;
    void setSelected(bool selected, bool animated = false) override;

    void presentColorPicker();
    void applyPickedColor(const ui::Color& color);
    void repaintSwatch();

protected:
    void setUp() override;
    std::shared_ptr<ui::View> accessoryControl() const override;

private:
    bool canEdit_ = true;
    std::shared_ptr<ColorSetting> setting_;
    std::shared_ptr<ui::View> colorView_;
};

// The plain name row of every value without a row of its own; the list fills it.
class SettingListTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    const std::shared_ptr<ui::Label>& settingNameLabel() const { return settingNameLabel_; }
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::Label> settingNameLabel_;
};

}  // namespace velkaro
