/*
 * Shows settings in table cells and writes the user's edits back into the shared model objects.
 * makeCell picks a cell class by identifier, and setObjectValue binds the cell to a setting and
 * fills its controls. An edit changes the setting first and then registers an undo step carrying
 * the value from before. That step owns the setting but holds the cell weakly, so it still works
 * when the cell is destroyed or shows something else. Cells that remember a last value must renew
 * it after a commit, because the next undo step starts from it.
 */
#include "Orbisk/editor/setting_cells.h"

#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/ordered_asset_editor.h"
#include "Orbisk/editor/whole_text.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting_reference.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/setting.h"
#include "Orbisk/model/table_data_setting.h"
#include "platform/foundation/notification_center.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <cmath>
#include <limits>

namespace orbisk::editor {

namespace {

// Passing the cell to the constructor installs the layout and gives the cell ownership, so callers
// just add their widgets.
QHBoxLayout* rowLayout(QWidget* cell) {
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(4, 2, 4, 2);
    return layout;
}

// Registers the value step of a cell's edit: restore puts a value into the target and answers
// the one it replaced; refresh shows it in the cell when the cell still exists.
template <class Value, class Target, class Cell>
void registerCellUndo(MainWindowController* window, const std::shared_ptr<Target>& target, Value previous, Cell* cell,
                      std::function<Value(Target&, const Value&)> put) {
    // Without a window there is no undo manager: the edit stays in the model and simply has no
    // undo step.
    if (!window || !target) return;
    QPointer<Cell> weakCell(cell);
    // The value given back is what makes the step reversible. After an edit from "a" to "b" the
    // step carries "a"; undo puts "a" and answers "b", which redo puts back. The shared pointer
    // keeps the setting alive as long as the step exists.
    window->mainUndoManager().registerValueUndo<Value>(std::move(previous), [target, weakCell, put](const Value& value) {
        Value replaced = put(*target, value);
        // The cell may be bound to another setting by now, so it compares the target with its own
        // before it redraws.
        if (weakCell) weakCell->setObjectValueIfShowing(target);
        return replaced;
    });
}

}  // namespace

// ---- base

BaseCellView::BaseCellView(QWidget* parent) : QWidget(parent) {}

// Does nothing by default. The kinds with text fields override it and set canFocus_.
void BaseCellView::focus(bool) {}

// Looked up at each call, not stored. The result can be null, and the edits then go through
// without undo.
MainWindowController* BaseCellView::window() const { return MainWindowController::of(this); }

void BaseCellView::runNext() const {
    if (nextKeyAction_) nextKeyAction_();
}

void BaseCellView::runBack() const {
    if (backKeyAction_) backKeyAction_();
}

// An event filter sees the key before the field does, which lets the cell replace Qt's own focus
// change on Tab.
void BaseCellView::watchTabKeys(QWidget* field) { field->installEventFilter(this); }

bool BaseCellView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // The field's own end of editing runs first (it commits the edit), then the move.
            if (auto* line = qobject_cast<QLineEdit*>(watched)) emit line->editingFinished();
            // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier, and both mean
            // backwards.
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            handleTab(qobject_cast<QWidget*>(watched), !back);
            // Consuming the key keeps Qt from moving the focus a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// With a single field, Tab leaves the cell at once. The number cell overrides this to walk its own
// fields first.
void BaseCellView::handleTab(QWidget*, bool forward) {
    if (forward) runNext();
    else runBack();
}

// Several identifiers share a class, for example "NumberSetting" and "FloatSetting", so the
// identifier is kept on the cell. An unknown one gives null and no cell.
BaseCellView* BaseCellView::makeCell(const QString& identifier, QWidget* parent) {
    BaseCellView* cell = makeCellOfClass(identifier, parent);
    if (cell) cell->identifier_ = identifier;
    return cell;
}

BaseCellView* BaseCellView::makeCellOfClass(const QString& identifier, QWidget* parent) {
    if (identifier == QLatin1String("TextSetting")) return new TextSettingCellView(parent);
    if (identifier == QLatin1String("SwitchSetting")) return new SwitchCellView(parent);
    if (identifier == QLatin1String("EnumSetting")) return new EnumCellView(parent);
    if (identifier == QLatin1String("ColorSetting")) return new ColorCellView(parent);
    if (identifier == QLatin1String("NumberSetting") || identifier == QLatin1String("FloatSetting"))
        return new NumberSettingCellView(parent);
    if (identifier == QLatin1String("FileSetting") || identifier == QLatin1String("ImageFileSetting") ||
        identifier == QLatin1String("ScreenCaptureImageFileSetting") || identifier == QLatin1String("OrderedAssetFolderSetting"))
        return new FileSettingCellView(parent);
    if (identifier == QLatin1String("GroupSetting")) return new GroupReferenceCellView(parent);
    return nullptr;
}

// ---- text

TextSettingCellView::TextSettingCellView(QWidget* parent) : BaseCellView(parent) {
    field_ = new QLineEdit(this);
    holdWholeText(*field_);
    field_->setPlaceholderText(QStringLiteral("Text"));
    rowLayout(this)->addWidget(field_);
    canFocus_ = true;
    watchTabKeys(field_);
    // textEdited comes from the user's typing and not from setText, so filling the field does not
    // write back. The setting follows the typing, while the undo step waits until editing ends.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (value_) value_->setText(text);
    });
    connect(field_, &QLineEdit::editingFinished, this, &TextSettingCellView::commitEdit);
}

void TextSettingCellView::focus(bool) { field_->setFocus(Qt::TabFocusReason); }

void TextSettingCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    // A value of another type unbinds the cell: value_ becomes null, and typing or committing then
    // changes no setting.
    value_ = std::dynamic_pointer_cast<TextSetting>(value);
    if (!value_) return;
    // Remembered at binding, because the typing overwrites the setting's text before the commit.
    lastValue_ = value_->text();
    field_->setText(value_->text());
    if (!value_->placeholder().isEmpty()) field_->setPlaceholderText(value_->placeholder());
}

// Compares the objects and not their texts: two settings may hold equal text, and just the bound
// one may refresh this cell.
void TextSettingCellView::setObjectValueIfShowing(const std::shared_ptr<TextSetting>& target) {
    if (target == value_) setObjectValue(target);
}

// The setting already holds the new text here, so the old one has to come from lastValue_. If "ab"
// was typed on to "abc", the step carries "ab" and lastValue_ then becomes "abc" for the next
// edit.
void TextSettingCellView::commitEdit() {
    if (!value_) return;
    registerCellUndo<QString, TextSetting>(window(), value_, lastValue_, this, [](TextSetting& target, const QString& text) {
        QString replaced = target.text();
        target.setText(text);
        return replaced;
    });
    lastValue_ = value_->text();
}

// ---- switch

SwitchCellView::SwitchCellView(QWidget* parent) : BaseCellView(parent) {
    check_ = new QCheckBox(this);
    rowLayout(this)->addWidget(check_);
    // clicked is sent for the user's action and not for setChecked, so binding a value or undoing
    // an edit registers no new step.
    connect(check_, &QCheckBox::clicked, this, [this](bool on) {
        if (!value_) return;
        value_->setIsOn(on);
        commitEdit();
    });
}

void SwitchCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    value_ = std::dynamic_pointer_cast<SwitchSetting>(value);
    if (!value_) return;
    lastValue_ = value_->isOn();
    check_->setChecked(value_->isOn());
}

void SwitchCellView::setObjectValueIfShowing(const std::shared_ptr<SwitchSetting>& target) {
    if (target == value_) setObjectValue(target);
}

// Needs a bound setting, which the click handler has checked. The setting already holds the new
// state, so the step takes the old one from lastValue_.
void SwitchCellView::commitEdit() {
    registerCellUndo<bool, SwitchSetting>(window(), value_, lastValue_, this, [](SwitchSetting& target, const bool& on) {
        const bool replaced = target.isOn();
        target.setIsOn(on);
        return replaced;
    });
    lastValue_ = value_->isOn();
}

// ---- choice

EnumCellView::EnumCellView(QWidget* parent) : BaseCellView(parent) {
    popup_ = new QComboBox(this);
    rowLayout(this)->addWidget(popup_);
    // activated reports a choice by the user, even of the entry already shown. Changing the index
    // from code does not send it.
    connect(popup_, &QComboBox::activated, this, [this](int index) {
        if (!value_ || index < 0) return;
        value_->setSelectedTitle(popup_->itemText(index));
        commitEdit();
    });
}

void EnumCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    value_ = std::dynamic_pointer_cast<EnumSetting>(value);
    if (!value_) return;
    lastTitle_ = value_->selectedTitle();
    // Clearing and refilling moves the current index several times; the blocker keeps those
    // changes from being signalled.
    const QSignalBlocker blocker(popup_);
    popup_->clear();
    popup_->addItems(value_->list());
    // A title that is not in the list gives -1, which leaves the box with no entry selected.
    popup_->setCurrentIndex(int(value_->list().indexOf(value_->selectedTitle())));
}

void EnumCellView::setObjectValueIfShowing(const std::shared_ptr<EnumSetting>& target) {
    if (target == value_) setObjectValue(target);
}

void EnumCellView::commitEdit() {
    auto* controller = window();
    // The theme change below needs the earlier title, and lastTitle_ is overwritten before that
    // call.
    const QString before = lastTitle_;
    registerCellUndo<QString, EnumSetting>(controller, value_, lastTitle_, this, [](EnumSetting& target, const QString& title) {
        QString replaced = target.selectedTitle();
        target.setSelectedTitle(title);
        return replaced;
    });
    lastTitle_ = value_->selectedTitle();
    // Runs after the setting has its new title, so the scene gets both sides of the change: the
    // setting as it is now and the title before.
    if (controller && controller->currentScene()) controller->currentScene()->applyThemeChange(*value_, before);
}

// ---- colour

ColorCellView::ColorCellView(QWidget* parent) : BaseCellView(parent) {
    well_ = new QPushButton(this);
    well_->setFixedSize(56, 22);
    auto* layout = rowLayout(this);
    layout->addWidget(well_);
    layout->addStretch();
    connect(well_, &QPushButton::clicked, this, [this] {
        if (!value_) return;
        // open() returns at once and the choice arrives later through colorSelected, which a
        // cancelled dialog does not send. The dialog is a child of the cell and frees itself on
        // closing.
        auto* dialog = new QColorDialog(value_->color().toQColor(), this);
        dialog->setOption(QColorDialog::ShowAlphaChannel);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QColorDialog::colorSelected, this, &ColorCellView::chooseColor);
        dialog->open();
    });
}

void ColorCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    value_ = std::dynamic_pointer_cast<ColorSetting>(value);
    showColor();
}

// Redrawing is enough here: this cell remembers no last value, since chooseColor reads the old
// colour just before it writes the new one.
void ColorCellView::setObjectValueIfShowing(const std::shared_ptr<ColorSetting>& target) {
    if (target == value_) showColor();
}

void ColorCellView::showColor() {
    if (!value_) return;
    const QColor color = value_->color().toQColor();
    // HexArgb puts the alpha first, so a half-transparent red is "#80ff0000", a form style sheets
    // accept. The transparency therefore shows in the button too.
    well_->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #888;").arg(color.name(QColor::HexArgb)));
}

void ColorCellView::chooseColor(const QColor& color) {
    if (!value_) return;
    const ColorValue previous = value_->color();
    value_->setColor(ColorValue::fromQColor(color));
    registerCellUndo<ColorValue, ColorSetting>(window(), value_, previous, this, [](ColorSetting& target, const ColorValue& value) {
        ColorValue replaced = target.color();
        target.setColor(value);
        return replaced;
    });
    showColor();
}

// ---- number

NumberSettingCellView::NumberSettingCellView(QWidget* parent) : BaseCellView(parent) {
    auto* layout = rowLayout(this);
    layout->setSpacing(4);
    const char* labels[3] = {"min", "max", "default"};
    // The position is the meaning: 0 is the minimum, 1 the maximum and 2 the default, in the
    // fields as in the Whole and Decimal arrays. The commit and the Tab handling rely on this
    // order.
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(new QLabel(QLatin1String(labels[i]), this));
        fields_[std::size_t(i)] = new QLineEdit(this);
        // Narrow enough that the three labels and fields fit the values column of a laptop-sized window.
        fields_[std::size_t(i)]->setMinimumWidth(44);
        fields_[std::size_t(i)]->setMaximumWidth(120);
        layout->addWidget(fields_[std::size_t(i)]);
        watchTabKeys(fields_[std::size_t(i)]);
        connect(fields_[std::size_t(i)], &QLineEdit::editingFinished, this, [this, i] { commitField(i); });
    }
    canFocus_ = true;
}

// Coming forwards the focus enters at the minimum, coming backwards at the default, so Tab passes
// through the fields in reading order both ways.
void NumberSettingCellView::focus(bool forward) { fields_[forward ? 0 : 2]->setFocus(Qt::TabFocusReason); }

// Tab in the maximum (1) goes to the default (2), and Tab there falls through to the base class
// and leaves the cell. Shift+Tab leaves from the minimum in the same way. A widget that is none of
// the fields has index -1 and also goes to the base class.
void NumberSettingCellView::handleTab(QWidget* field, bool forward) {
    const auto found = std::find(fields_.begin(), fields_.end(), field);
    const int index = found == fields_.end() ? -1 : int(found - fields_.begin());
    if (forward && index >= 0 && index < 2) return fields_[std::size_t(index + 1)]->setFocus(Qt::TabFocusReason);
    if (!forward && index > 0) return fields_[std::size_t(index - 1)]->setFocus(Qt::BacktabFocusReason);
    BaseCellView::handleTab(field, forward);
}

// Reads the three numbers from the setting, not from the fields, so text not yet committed does
// not count. With nothing bound the last known numbers stand in.
NumberSettingCellView::Number NumberSettingCellView::current() const {
    if (auto whole = std::dynamic_pointer_cast<NumberSetting>(value_))
        return Whole{whole->minimum(), whole->maximum(), whole->defaultValue()};
    if (auto decimal = std::dynamic_pointer_cast<FloatSetting>(value_))
        return Decimal{decimal->minimum(), decimal->maximum(), decimal->defaultValue()};
    return lastNumber_;
}

void NumberSettingCellView::apply(const Number& number) { putNumber(value_, number); }

// Writes when the setting and the number are of the same kind, whole or decimal; a mismatch
// changes nothing. It takes its target as an argument, so an undo step can use it after the cell
// is gone.
void NumberSettingCellView::putNumber(const std::shared_ptr<SettingType>& target, const Number& number) {
    if (auto whole = std::dynamic_pointer_cast<NumberSetting>(target); whole && std::holds_alternative<Whole>(number)) {
        const auto& values = std::get<Whole>(number);
        whole->setMinimum(values[0]);
        whole->setMaximum(values[1]);
        whole->setDefaultValue(values[2]);
    } else if (auto decimal = std::dynamic_pointer_cast<FloatSetting>(target); decimal && std::holds_alternative<Decimal>(number)) {
        const auto& values = std::get<Decimal>(number);
        decimal->setMinimum(values[0]);
        decimal->setMaximum(values[1]);
        decimal->setDefaultValue(values[2]);
    }
}

// The counterpart of putNumber for undo: it reads the numbers about to be replaced. A target that
// is neither kind gives zeros.
NumberSettingCellView::Number NumberSettingCellView::numberOf(const std::shared_ptr<SettingType>& target) {
    if (auto whole = std::dynamic_pointer_cast<NumberSetting>(target))
        return Whole{whole->minimum(), whole->maximum(), whole->defaultValue()};
    if (auto decimal = std::dynamic_pointer_cast<FloatSetting>(target))
        return Decimal{decimal->minimum(), decimal->maximum(), decimal->defaultValue()};
    return Whole{0, 0, 0};
}

void NumberSettingCellView::showNumbers() {
    const Number number = current();
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::holds_alternative<Whole>(number)) fields_[i]->setText(QString::number(std::get<Whole>(number)[i]));
        else fields_[i]->setText(QString::number(double(std::get<Decimal>(number)[i]), 'g', 9));
    }
}

void NumberSettingCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    // Other types are ignored and the binding stays, so value_ is either null or one of the two
    // number kinds.
    if (!std::dynamic_pointer_cast<NumberSetting>(value) && !std::dynamic_pointer_cast<FloatSetting>(value)) return;
    value_ = value;
    lastNumber_ = current();
    showNumbers();
}

void NumberSettingCellView::setObjectValueIfShowing(const std::shared_ptr<SettingType>& target) {
    if (target == value_) setObjectValue(target);
}

// Replaces one of the three numbers in a copy of base. From {0, 10, 5} with index 1 and the text "
// 20 " comes {0, 20, 5}. Text that does not parse gives nullopt, such as "1.5" for a whole number
// or an empty field.
std::optional<NumberSettingCellView::Number> NumberSettingCellView::parsed(const Number& base, int index, const QString& text) {
    Number result = base;
    bool ok = false;
    if (std::holds_alternative<Whole>(result)) {
        const qint64 number = text.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
        std::get<Whole>(result)[std::size_t(index)] = number;
    } else {
        const float number = text.trimmed().toFloat(&ok);
        // toFloat also accepts "inf" and "nan", which must not become a limit or a default.
        if (!ok || !std::isfinite(number)) return std::nullopt;
        std::get<Decimal>(result)[std::size_t(index)] = number;
    }
    return result;
}

void NumberSettingCellView::commitField(int index) {
    if (!value_) return;
    auto changed = parsed(current(), index, fields_[std::size_t(index)]->text());
    // Unreadable text is dropped: the fields go back to the setting's numbers and no undo step is
    // made.
    if (!changed) return showNumbers();
    apply(*changed);
    auto* controller = window();
    if (controller) {
        auto target = value_;
        QPointer<NumberSettingCellView> weakCell(this);
        // The step carries all three numbers, not just the edited one. After {0, 10, 5} became {0,
        // 20, 5}, undo puts the first set back and answers the second for redo.
        controller->mainUndoManager().registerValueUndo<Number>(lastNumber_, [target, weakCell](const Number& number) {
            Number replaced = numberOf(target);
            putNumber(target, number);
            if (weakCell) weakCell->setObjectValueIfShowing(target);
            return replaced;
        });
    }
    // Renewed after the step has taken the old numbers; the other way round, undo would restore
    // the new ones.
    lastNumber_ = current();
}

// ---- editable

EditableCellView::EditableCellView(QWidget* parent) : QWidget(parent) {
    check_ = new QCheckBox(this);
    rowLayout(this)->addWidget(check_);
    connect(check_, &QCheckBox::clicked, this, [this](bool on) {
        if (!setting_) return;
        setting_->setUserChangeable(on);
        commitEdit();
    });
}

void EditableCellView::setObjectValue(const std::shared_ptr<Setting>& setting) {
    setting_ = setting;
    if (!setting_) return;
    lastValue_ = setting_->userChangeable();
    check_->setChecked(lastValue_);
    // A setting can ask for the box to be hidden. Visibility is set at each binding, so a reused
    // cell shows the box again for the next setting.
    check_->setVisible(!setting_->hideChangeableButton());
}

void EditableCellView::setObjectValueIfShowing(const std::shared_ptr<Setting>& target) {
    if (target == setting_) setObjectValue(target);
}

// Called with setting_ present and already changed by the click; lastValue_ still has the state to
// go back to.
void EditableCellView::commitEdit() {
    registerCellUndo<bool, Setting>(MainWindowController::of(this), setting_, lastValue_, this, [](Setting& target, const bool& on) {
        const bool replaced = target.userChangeable();
        target.setUserChangeable(on);
        return replaced;
    });
    lastValue_ = setting_->userChangeable();
}

// ---- file

FileSettingCellView::FileSettingCellView(QWidget* parent) : BaseCellView(parent) {
    auto* layout = rowLayout(this);
    name_ = new QLabel(this);
    load_ = new QPushButton(QStringLiteral("Choose\u2026"), this);
    order_ = new QPushButton(QStringLiteral("Order\u2026"), this);
    // The order button and the user image box start hidden, and showFile reveals them by the type
    // of the bound setting.
    order_->hide();
    userImage_ = new QCheckBox(QStringLiteral("User image"), this);
    userImage_->setToolTip(QStringLiteral("The performer may supply the picture on the device"));
    userImage_->hide();
    layout->addWidget(name_, 1);
    layout->addWidget(userImage_);
    layout->addWidget(order_);
    connect(userImage_, &QCheckBox::clicked, this, [this](bool allows) {
        if (auto image = std::dynamic_pointer_cast<ImageFileSetting>(value_)) {
            image->setAllowsUserImage(allows);
            commitUserImage();
        }
    });
    layout->addWidget(load_);
    connect(order_, &QPushButton::clicked, this, &FileSettingCellView::openOrderEditor);
    connect(load_, &QPushButton::clicked, this, [this] {
        auto* controller = window();
        // Table data is edited in the window and not chosen from disk, so this case comes before
        // the file panel.
        if (auto table = std::dynamic_pointer_cast<TableDataSetting>(value_); table && controller) {
            controller->setEditingTableData(table);
            return;
        }
        openPanel();
    });
}

void FileSettingCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    value_ = std::dynamic_pointer_cast<FileSetting>(value);
    // isOldEditable_ is the flag from before the next click, kept as the undo value for "User
    // image".
    if (auto image = std::dynamic_pointer_cast<ImageFileSetting>(value_)) isOldEditable_ = image->allowsUserImage();
    showFile();
}

// The click has already stored the new flag, so the step gets the old one from isOldEditable_,
// which is then renewed.
void FileSettingCellView::commitUserImage() {
    auto image = std::dynamic_pointer_cast<ImageFileSetting>(value_);
    if (!image) return;
    registerCellUndo<bool, ImageFileSetting>(window(), image, isOldEditable_, this, [](ImageFileSetting& target, const bool& allows) {
        const bool replaced = target.allowsUserImage();
        target.setAllowsUserImage(allows);
        return replaced;
    });
    isOldEditable_ = image->allowsUserImage();
}

void FileSettingCellView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();  // never reaches the settings table
    openSelectedFile();
}

void FileSettingCellView::openSelectedFile() {
    if (!value_ || !value_->authoringPath()) return;
    const QUrl url = *value_->authoringPath();
    // A folder goes to the desktop's handler whatever its setting type, so this is settled before
    // an application is looked up.
    if (QFileInfo(url.toLocalFile()).isDir()) {
        QDesktopServices::openUrl(url);
        return;
    }
    QString application;
    if (std::dynamic_pointer_cast<TextFileSetting>(value_))
        application = QSettings().value(textFileApplicationKey, QString(textFileApplicationDefault)).toString();
    else if (std::dynamic_pointer_cast<ImageFileSetting>(value_))
        application = QSettings().value(imageFileApplicationKey, QString(imageFileApplicationDefault)).toString();
    // Empty for a setting that is neither text nor image, or when the stored preference is an
    // empty string. Nothing is opened then.
    if (application.isEmpty()) return;
    // The defaults name applications of another desktop; where the named one is no program here, the
    // desktop's handler for the file's type stands in. A failure to start either is not reported.
    const QFileInfo program(application);
    if (program.isFile() && program.isExecutable())
        QProcess::startDetached(program.absoluteFilePath(), {url.toLocalFile()});
    else
        QDesktopServices::openUrl(url);
}

void FileSettingCellView::setObjectValueIfShowing(const std::shared_ptr<FileSetting>& target) {
    if (target == value_) setObjectValue(target);
}

// Fits the controls to the bound type. It sets visibility both ways, since the cell may have shown
// another kind before.
void FileSettingCellView::showFile() {
    if (!value_) return;
    order_->setVisible(std::dynamic_pointer_cast<OrderedAssetFolderSetting>(value_) != nullptr);
    auto image = std::dynamic_pointer_cast<ImageFileSetting>(value_);
    userImage_->setVisible(image != nullptr);
    if (image) userImage_->setChecked(image->allowsUserImage());
    if (std::dynamic_pointer_cast<TableDataSetting>(value_)) {
        load_->setText(QStringLiteral("Edit Data\u2026"));
        name_->setText(QStringLiteral("%1 rows").arg(std::dynamic_pointer_cast<TableDataSetting>(value_)->dataList().size()));
        // Table data shows its row count in place of a file name, so the path part below is
        // skipped.
        return;
    }
    const auto& path = value_->authoringPath();
    name_->setText(path ? QFileInfo(path->toLocalFile()).fileName() : QStringLiteral("(none)"));
    name_->setToolTip(path ? path->toLocalFile() : QString());
}

void FileSettingCellView::openPanel() {
    // Asset folders, the ordered kind included, choose a directory; other settings choose one
    // existing file.
    const bool folder = std::dynamic_pointer_cast<AssetFolderSetting>(value_) != nullptr;
    auto* panel = new QFileDialog(this);
    panel->setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, &FileSettingCellView::chooseFile);
    panel->open();
}

void FileSettingCellView::chooseFile(const QString& path) {
    if (!value_) return;
    // Copied before the write. It may be empty, and undoing the first choice then brings back
    // "(none)".
    const auto previous = value_->authoringPath();
    value_->setAuthoringPath(QUrl::fromLocalFile(path));
    registerCellUndo<std::optional<QUrl>, FileSetting>(window(), value_, previous, this,
                                                      [](FileSetting& target, const std::optional<QUrl>& url) {
                                                          auto replaced = target.authoringPath();
                                                          target.setAuthoringPath(url);
                                                          return replaced;
                                                      });
    showFile();
}

void FileSettingCellView::openOrderEditor() {
    auto ordered = std::dynamic_pointer_cast<OrderedAssetFolderSetting>(value_);
    if (!ordered) return;
    // The editor gets its own list of names once, below, so the order has to be reconciled before
    // it is read.
    ordered->reconcileOrder();
    // A popup closes on a click outside it, and WA_DeleteOnClose then frees the frame together
    // with the editor inside.
    auto* popover = new QFrame(this, Qt::Popup);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popover);
    auto* editor = new OrderedAssetFolderViewController(popover);
    editor->setFilenames(ordered->order());
    QPointer<FileSettingCellView> self(this);
    // Called after each readable drop, so one opening of the popup can make several undo steps,
    // one per drop.
    editor->didUpdateAction = [self](OrderedAssetFolderViewController& changed) {
        if (self) self->applyOrder(changed.filenames());
    };
    layout->addWidget(editor);
    popover->resize(260, 320);
    // Places the popup's top left corner at the button's lower left one, in screen coordinates.
    popover->move(order_->mapToGlobal(QPoint(0, order_->height())));
    popover->show();
}

void FileSettingCellView::applyOrder(const QStringList& order) {
    // The cast is repeated here because the cell can have been bound to another setting since the
    // popup opened.
    auto ordered = std::dynamic_pointer_cast<OrderedAssetFolderSetting>(value_);
    if (!ordered) return;
    const QStringList previous = ordered->order();
    ordered->setOrder(order);
    registerCellUndo<QStringList, OrderedAssetFolderSetting>(window(), ordered, previous, this,
                                                            [](OrderedAssetFolderSetting& target, const QStringList& names) {
                                                                QStringList replaced = target.order();
                                                                target.setOrder(names);
                                                                return replaced;
                                                            });
}

// ---- group reference

GroupReferenceCellView::GroupReferenceCellView(QWidget* parent) : BaseCellView(parent) {
    field_ = new QLineEdit(this);
    holdWholeText(*field_);
    rowLayout(this)->addWidget(field_);
    canFocus_ = true;
    watchTabKeys(field_);
    connect(field_, &QLineEdit::editingFinished, this, &GroupReferenceCellView::commitEdit);
}

void GroupReferenceCellView::focus(bool) { field_->setFocus(Qt::TabFocusReason); }

void GroupReferenceCellView::setObjectValue(const std::shared_ptr<SettingType>& value) {
    value_ = std::dynamic_pointer_cast<GroupSettingReference>(value);
    // Unlike the text cell, an unbound cell is emptied, so no name of an earlier group stays
    // visible.
    field_->setText(value_ ? value_->groupName() : QString());
}

void GroupReferenceCellView::setObjectValueIfShowing(const std::shared_ptr<GroupSettingReference>& target) {
    if (target == value_) setObjectValue(target);
}

// Typing does not touch the group; the name is written here, when editing ends. Surrounding spaces
// are cut first, so " Intro " and "Intro" are the same name. An unchanged name returns early, and
// merely passing through the field adds no undo step.
void GroupReferenceCellView::commitEdit() {
    if (!value_) return;
    const QString name = field_->text().trimmed();
    // A group needs a name: an emptied field shows the bound group's name again.
    if (name.isEmpty() || name == value_->groupName()) {
        field_->setText(value_->groupName());
        return;
    }
    // Edit, undo and redo share this function, so the group notification is posted for each of
    // them and observers see a name put back as well as a new one.
    const auto rename = [](GroupSettingReference& target, const QString& groupName) {
        QString replaced = target.groupName();
        target.setGroupName(groupName);
        foundation::NotificationCenter::defaultCenter().post(didChangeGroups);
        return replaced;
    };
    // Read before the rename, because the step needs the name to go back to.
    const QString previous = value_->groupName();
    rename(*value_, name);
    registerCellUndo<QString, GroupSettingReference>(window(), value_, previous, this, rename);
}

}  // namespace orbisk::editor
