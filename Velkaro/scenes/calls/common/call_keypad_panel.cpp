#include "Velkaro/scenes/calls/common/call_keypad_panel.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double rowGap = 14;
constexpr double columnGap = 28;
constexpr double startKeySide = 74;
constexpr int rowsOfKeys[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 0, 11}};

}  // namespace

QString CallKeypadPanel::keyText(int tag) {
    if (tag >= 0 && tag <= 9) return QString::number(tag);
    if (tag == 10) return QStringLiteral("*");
    if (tag == 11) return QStringLiteral("#");
    return {};
}

CallKeypadPanel::CallKeypadPanel(ui::View& root, const KitLook& look) : view_(ui::make<ui::View>()), stack_(ui::make<ui::StackView>()) {
    view_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view_->setAlpha(0);
    root.addSubview(view_);
    stack_->setAxis(ui::LayoutAxis::Vertical);
    stack_->setSpacing(rowGap);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view_->addSubview(stack_);
    pinEdgesToSuperview(stack_);
    keys_.assign(keyCount, nullptr);
    std::vector<ui::LayoutConstraintPtr> constraints;
    std::shared_ptr<CallSceneButton> first;
    for (const auto& row : rowsOfKeys) {
        const auto line = ui::make<ui::StackView>();
        line->setAxis(ui::LayoutAxis::Horizontal);
        line->setSpacing(columnGap);
        for (const int tag : row) {
            const auto key = ui::make<CallSceneButton>(look);
            key->setTag(tag);
            key->isToggleButton = false;
            key->setTitle(keyText(tag), ui::ControlStateNormal);
            key->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
            key->setTranslatesAutoresizingMaskIntoConstraints(false);
            line->addArrangedSubview(key);
            const auto own = ui::anchors(key);
            if (!first) {
                first = key;
                keySize_ = own.width.constraintEqualToConstant(startKeySide);
                constraints.push_back(keySize_);
            } else {
                constraints.push_back(own.width.constraintEqualTo(ui::anchors(first).width));
            }
            constraints.push_back(own.height.constraintEqualTo(own.width));
            keys_[static_cast<std::size_t>(tag)] = key;
        }
        stack_->addArrangedSubview(line);
    }
    ui::LayoutConstraint::activate(constraints);
}

void CallKeypadPanel::setColumnGap(const ui::StackView& rows, double gap) {
    for (const auto& row : rows.arrangedSubviews()) {
        if (const auto line = std::dynamic_pointer_cast<ui::StackView>(row)) line->setSpacing(gap);
    }
}

}  // namespace velkaro
