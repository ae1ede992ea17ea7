#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orbisk {
class ColorSetting;
class EnumSetting;
class FileSetting;
class GroupSettingReference;
class Setting;
class SettingType;
class SwitchSetting;
class TextSetting;
}  // namespace orbisk

namespace orbisk::editor {

class MainWindowController;

// Base of the settings tables' cells. A cell shows one value object and writes the user's
// change straight into it; committing registers one value step on the window's undo
// manager with the value the cell remembered before, then remembers the new value.
class BaseCellView : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    explicit BaseCellView(QWidget* parent = nullptr);

    void setupNextKeyAction(Action action) { nextKeyAction_ = std::move(action); }
    void setupBackKeyAction(Action action) { backKeyAction_ = std::move(action); }
    bool canFocus() const { return canFocus_; }
    virtual void focus(bool forward);
    // Shows the object and remembers its current value.
    virtual void setObjectValue(const std::shared_ptr<SettingType>& value) = 0;

    // The cell for a value's cell identifier; nullptr when no cell serves it.
    static BaseCellView* makeCell(const QString& identifier, QWidget* parent);
    // The identifier it was made for: a table reuses the cell for any value of that identifier.
    const QString& identifier() const { return identifier_; }

protected:
    MainWindowController* window() const;
    void runNext() const;
    void runBack() const;
    // Tab and Backtab in the field run the next and back actions.
    void watchTabKeys(QWidget* field);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab (forward) or Backtab left the field: the base hands on to the next or previous cell.
    virtual void handleTab(QWidget* field, bool forward);

    bool canFocus_ = false;

private:
    static BaseCellView* makeCellOfClass(const QString& identifier, QWidget* parent);
    Action nextKeyAction_;
    Action backKeyAction_;
    QString identifier_;
};

class TextSettingCellView : public BaseCellView {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<TextSetting>& target);
    explicit TextSettingCellView(QWidget* parent = nullptr);
    void focus(bool forward) override;
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    QLineEdit* textField() const { return field_; }
    void commitEdit();

private:
    QLineEdit* field_ = nullptr;
    std::shared_ptr<TextSetting> value_;
    QString lastValue_;
};

class SwitchCellView : public BaseCellView {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<SwitchSetting>& target);
    explicit SwitchCellView(QWidget* parent = nullptr);
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    QCheckBox* checkButton() const { return check_; }
    void commitEdit();

private:
    QCheckBox* check_ = nullptr;
    std::shared_ptr<SwitchSetting> value_;
    bool lastValue_ = false;
};

class EnumCellView : public BaseCellView {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<EnumSetting>& target);
    explicit EnumCellView(QWidget* parent = nullptr);
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    QComboBox* popupButton() const { return popup_; }
    void commitEdit();

private:
    QComboBox* popup_ = nullptr;
    std::shared_ptr<EnumSetting> value_;
    QString lastTitle_;
};

class ColorCellView : public BaseCellView {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<ColorSetting>& target);
    explicit ColorCellView(QWidget* parent = nullptr);
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    QPushButton* colorWell() const { return well_; }
    // The colour well's change.
    void chooseColor(const QColor& color);

private:
    void showColor();
    QPushButton* well_ = nullptr;
    std::shared_ptr<ColorSetting> value_;
};

// The three numbers of a whole-number or decimal setting, remembered and undone together.
// Whole numbers stay whole numbers (no float detour), so large values come back exact.
class NumberSettingCellView : public BaseCellView {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<SettingType>& target);
    using Whole = std::array<qint64, 3>;
    using Decimal = std::array<float, 3>;
    using Number = std::variant<Whole, Decimal>;

    explicit NumberSettingCellView(QWidget* parent = nullptr);
    void focus(bool forward) override;
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    QLineEdit* field(int index) const { return fields_[std::size_t(index)]; }
    // A field's edit: a text that is no number (or not finite, or out of range) is refused
    // and the field shows the stored number again.
    void commitField(int index);

    static Number numberOf(const std::shared_ptr<SettingType>& target);
    static void putNumber(const std::shared_ptr<SettingType>& target, const Number& number);
    // The number with field index set from text; none for a text that is no usable number.
    static std::optional<Number> parsed(const Number& base, int index, const QString& text);

protected:
    void handleTab(QWidget* field, bool forward) override;

private:
    Number current() const;
    void apply(const Number& number);
    void showNumbers();

    std::array<QLineEdit*, 3> fields_{};
    std::shared_ptr<SettingType> value_;
    Number lastNumber_ = Whole{0, 0, 0};
};

// The "Editable" column: whether the performer may change the setting on the device.
class EditableCellView : public QWidget {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<Setting>& target);
    explicit EditableCellView(QWidget* parent = nullptr);
    void setObjectValue(const std::shared_ptr<Setting>& setting);
    QCheckBox* checkButton() const { return check_; }
    void commitEdit();

private:
    QCheckBox* check_ = nullptr;
    std::shared_ptr<Setting> setting_;
    bool lastValue_ = false;
};

// A file, image, folder or data-table setting: the chosen file and a button to choose one;
// a data table opens in the data tab instead.
class FileSettingCellView : public BaseCellView {
    Q_OBJECT
public:
    // An undo or redo changed the target: shown again when this cell shows it.
    void setObjectValueIfShowing(const std::shared_ptr<FileSetting>& target);
    explicit FileSettingCellView(QWidget* parent = nullptr);
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    QPushButton* loadButton() const { return load_; }
    QPushButton* orderButton() const { return order_; }
    QCheckBox* userImageButton() const { return userImage_; }
    // Sets the chosen file (a folder for folder settings) with one undo step.
    void chooseFile(const QString& path);
    // An ordered folder's new order of file names, with one undo step.
    void applyOrder(const QStringList& order);
    // The image flag the check box wrote, with one undo step.
    void commitUserImage();
    // Shows a chosen folder in the file browser; opens a text or image file with the application its
    // preference names (the desktop's own handler when that names no program here); other files stay shut.
    void openSelectedFile();

protected:
    // A secondary click opens the chosen file or folder.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showFile();
    void openPanel();
    void openOrderEditor();
    QLabel* name_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* order_ = nullptr;
    QCheckBox* userImage_ = nullptr;
    bool isOldEditable_ = false;
    std::shared_ptr<FileSetting> value_;
};

// A group reference: the name of the group it is bound to; a name typed here binds it to the group of
// that name (a new one from the template when none has it), with one undo step.
class GroupReferenceCellView : public BaseCellView {
    Q_OBJECT
public:
    explicit GroupReferenceCellView(QWidget* parent = nullptr);
    void setObjectValue(const std::shared_ptr<SettingType>& value) override;
    void setObjectValueIfShowing(const std::shared_ptr<GroupSettingReference>& target);
    void focus(bool forward) override;
    QLineEdit* textField() const { return field_; }
    void commitEdit();

private:
    QLineEdit* field_ = nullptr;
    std::shared_ptr<GroupSettingReference> value_;
};

}  // namespace orbisk::editor
