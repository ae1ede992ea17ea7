/*
 * Builds the settings pane and keeps its header and three pages in step with the window. Window
 * notifications arrive queued and the tab buttons call in directly; both paths end in showTab,
 * which sets the stored index, the button states and the visible page together. The data page is
 * conditional: it is shown only while the window holds a table being edited. The header is filled
 * separately, from the window's selected cue or its scene-data state, when the cue or group
 * selection changes.
 */
#include "Orbisk/editor/setting_tab.h"

#include "Orbisk/editor/data_editor.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/pane_observers.h"
#include "Orbisk/editor/settings_table.h"
#include "Orbisk/editor/summary_line.h"
#include "Orbisk/model/cue_classes.h"
#include "Orbisk/model/cue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace orbisk::editor {

SettingTabViewController::SettingTabViewController(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    icon_ = new QLabel(this);
    icon_->setFixedSize(48, 48);
    icon_->setScaledContents(true);
    auto* texts = new QVBoxLayout;
    title_ = new QLabel(this);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title_->setFont(bold);
    subtitle_ = new QLabel(this);
    // One elided line each: the labels are laid out at every change of the window, and their text never
    // widens it.
    for (QLabel* line : {title_, subtitle_}) {
        line->setMinimumWidth(1);
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    header->addWidget(icon_);
    header->addLayout(texts, 1);
    layout->addLayout(header);

    auto* tabs = new QHBoxLayout;
    const char* titles[3] = {"Cue", "Group", "Data"};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(QLatin1String(titles[i]), this);
        buttons_[i]->setCheckable(true);
        tabs->addWidget(buttons_[i]);
    }
    tabs->addStretch();
    layout->addLayout(tabs);
    connect(buttons_[0], &QPushButton::clicked, this, &SettingTabViewController::selectCueTab);
    connect(buttons_[1], &QPushButton::clicked, this, &SettingTabViewController::selectGroupTab);
    connect(buttons_[2], &QPushButton::clicked, this, &SettingTabViewController::selectDataTab);

    stack_ = new QStackedLayout;
    cueSettings_ = new CueSettingsViewController(this);
    groupSettings_ = new GroupSettingsViewController(this);
    dataEditor_ = new DataEditorViewController(this);
    // Pages go in the same order as the buttons, because showTab uses one index for both: 0 cue, 1
    // group, 2 data.
    stack_->addWidget(cueSettings_);
    stack_->addWidget(groupSettings_);
    stack_->addWidget(dataEditor_);
    layout->addLayout(stack_, 1);

    observers_ = observeQueued(this, {didChangeSelectedCue, didChangeSelectedGroupSetting, didChangeEditingTableData},
                               [](SettingTabViewController& pane, QLatin1String name) {
                                   if (name == didChangeSelectedCue) {
                                       pane.selectCueTab();
                                       pane.updateHeader();
                                   } else if (name == didChangeSelectedGroupSetting) {
                                       pane.selectGroupTab();
                                       pane.updateHeader();
                                   } else {
                                       pane.selectDataTab();
                                       // selectDataTab leaves the index alone when no table is
                                       // edited, so this check skips the load while another page
                                       // is showing. Edits are stored first, before the load
                                       // refills the editor.
                                       if (pane.selectedIndex() == 2 && pane.dataEditor()) {
                                           pane.dataEditor()->storeEdits();
                                           pane.dataEditor()->loadEditingTable();
                                       }
                                   }
                               });
    // Has to come after the buttons and pages exist, since showTab touches both.
    showTab(0);
}

// These getters are defined here because turning a QPointer into a plain pointer needs the
// complete class, which the header only forward-declares. Each returns null once its page has been
// destroyed.
CueSettingsViewController* SettingTabViewController::cueSettings() const { return cueSettings_; }
GroupSettingsViewController* SettingTabViewController::groupSettings() const { return groupSettings_; }
DataEditorViewController* SettingTabViewController::dataEditor() const { return dataEditor_; }

void SettingTabViewController::showTab(int index) {
    selectedIndex_ = index;
    // A click on a checkable button flips it before the handler runs, so clicking the tab already
    // shown would uncheck it; setting all three states here checks it again.
    for (int i = 0; i < 3; ++i) buttons_[i]->setChecked(i == index);
    stack_->setCurrentIndex(index);
}

void SettingTabViewController::selectCueTab() { showTab(0); }
void SettingTabViewController::selectGroupTab() { showTab(1); }

void SettingTabViewController::selectDataTab() {
    auto* window = MainWindowController::of(this);
    if (window && window->editingTableData()) return showTab(2);
    // The click has already checked the button, so a refused switch must uncheck it. setChecked
    // does not emit clicked, so this handler is not entered again.
    buttons_[2]->setChecked(false);
}

void SettingTabViewController::updateHeader() {
    auto* window = MainWindowController::of(this);
    const auto cue = window ? window->selectedCue() : nullptr;
    if (cue) {
        // With no catalogue image the null image gives an empty pixmap, which removes the previous
        // cue's icon.
        const QImage image = CueClasses::catalogueImage(cue->iconName()).value_or(QImage());
        icon_->setPixmap(QPixmap::fromImage(image));
        // The text is fitted to the width the label has at this moment, so the result depends on
        // the current layout.
        title_->setText(summaryLine(cue->title(), title_->fontMetrics(), title_->width()));
        subtitle_->setText(summaryLine(cue->summary(), subtitle_->fontMetrics(), subtitle_->width()));
        return;
    }
    icon_->clear();
    title_->setText(window && window->isSceneDataSelected() ? QString(sceneDataHeader) : QString());
    subtitle_->clear();
}

}  // namespace orbisk::editor
