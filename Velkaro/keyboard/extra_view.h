#pragma once

#include "Velkaro/keyboard/global_colors.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/views/view.h"

#include <QString>

#include <memory>

namespace velkaro {

// Posted after the keyboard's own preference writes; the keyboard redraws its caps on it.
inline const QString userDefaultsDidChangeNotification = QStringLiteral("NSUserDefaultsDidChangeNotification");

// The base of the keyboard's extra strips (banner, settings panel): they know the colour table and
// the modes.
class ExtraView : public ui::View {
public:
    ExtraView(std::shared_ptr<GlobalColors> globalColors, bool darkMode, bool solidColorMode);

    const std::shared_ptr<GlobalColors>& globalColors() const { return globalColors_; }
    bool darkMode() const { return darkMode_; }
    virtual void setDarkMode(bool dark) { darkMode_ = dark; }
    bool solidColorMode() const { return solidColorMode_; }

private:
    std::shared_ptr<GlobalColors> globalColors_;
    bool darkMode_;
    bool solidColorMode_;
};

// The legacy keyboard's banner: one switch bound to the "kCatTypeEnabled" preference.
class CatboardBanner : public ExtraView {
public:
    static inline const QString catTypeEnabledKey = QStringLiteral("kCatTypeEnabled");

    using ExtraView::ExtraView;

    const std::shared_ptr<ui::SwitchControl>& catSwitch() const { return catSwitch_; }
    const std::shared_ptr<ui::Label>& catLabel() const { return catLabel_; }
    void respondToSwitch();
    void refreshCatLabel();
    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    std::shared_ptr<ui::SwitchControl> catSwitch_;
    std::shared_ptr<ui::Label> catLabel_;
};

}  // namespace velkaro
