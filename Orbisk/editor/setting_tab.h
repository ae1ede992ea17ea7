#pragma once

#include "platform/foundation/notification_center.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStackedLayout;

namespace orbisk::editor {

class CueSettingsViewController;
class DataEditorViewController;
class GroupSettingsViewController;

// The settings pane: a header naming the selected cue and three tabs (cue settings, group
// settings, the data table being edited) that follow the window's selection.
class SettingTabViewController : public QWidget {
    Q_OBJECT
public:
    explicit SettingTabViewController(QWidget* parent);

    int selectedIndex() const { return selectedIndex_; }
    void selectCueTab();
    void selectGroupTab();
    void selectDataTab();
    void updateHeader();

    QLabel* cueTitleLabel() const { return title_; }
    QLabel* cueSubtitleLabel() const { return subtitle_; }
    QPushButton* dataSettingButton() const { return buttons_[2]; }
    CueSettingsViewController* cueSettings() const;
    GroupSettingsViewController* groupSettings() const;
    DataEditorViewController* dataEditor() const;

private:
    void showTab(int index);

    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QPushButton* buttons_[3] = {};
    QStackedLayout* stack_ = nullptr;
    int selectedIndex_ = 0;
    QPointer<CueSettingsViewController> cueSettings_;
    QPointer<GroupSettingsViewController> groupSettings_;
    QPointer<DataEditorViewController> dataEditor_;
    std::vector<foundation::ScopedObserver> observers_;
};

}  // namespace orbisk::editor
