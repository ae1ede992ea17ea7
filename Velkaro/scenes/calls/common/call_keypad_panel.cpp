/*
 * Builds the in-call keypad as a vertical stack of four horizontal ones and hands its parts to the
 * screen. Keys are created in the order they are seen but stored by tag, so keys() and letters()
 * are indexed by tag and not by place. One width constraint sizes the whole pad. The panel sets
 * neither its own position nor what a key does.
 */
#include "Velkaro/scenes/calls/common/call_keypad_panel.h"

#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro {

namespace {

constexpr double rowGap = 14;
constexpr double columnGap = 28;
constexpr double startKeySide = 74;
// Tags in the order they are laid out. Each of 0 to 11 stands here once, which is what leaves no
// empty place in keys_.
constexpr int rowsOfKeys[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 0, 11}};
constexpr double digitSize = 34;
constexpr double lettersSize = 10;
// The digit rises to make room for the letters under it; the letters sit just below the key's middle.
constexpr double digitRise = 16;
constexpr double lettersBelowMiddle = 13;

}  // namespace

QString CallKeypadPanel::keyText(int tag) {
    if (tag >= 0 && tag <= 9) return QString::number(tag);
    if (tag == 10) return QStringLiteral("*");
    if (tag == 11) return QStringLiteral("#");
    return {};
}

// The table is indexed by the digit itself, so it starts with the "+" of 0 and the empty text of
// 1; the range check keeps other tags from reading past it.
QString CallKeypadPanel::keyLetters(int tag) {
    static const char* const letters[] = {"+", "", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
    return tag >= 0 && tag <= 9 ? QString::fromLatin1(letters[tag]) : QString();
}

CallKeypadPanel::CallKeypadPanel(ui::View& root, const KitLook& look) : view_(ui::make<ui::View>()), stack_(ui::make<ui::StackView>()) {
    view_->setTranslatesAutoresizingMaskIntoConstraints(false);
    view_->setAlpha(0);
    root.addSubview(view_);
    stack_->setAxis(ui::LayoutAxis::Vertical);
    stack_->setSpacing(rowGap);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The stack joins the view first, as the pins below need a superview to refer to.
    view_->addSubview(stack_);
    pinEdgesToSuperview(stack_);
    // Both lists get their full length up front because the keys arrive as 1, 2, 3 and on, with 0
    // near the end. The letters at 10 and 11 stay null, so a reader of letters() has to check for
    // that.
    keys_.assign(keyCount, nullptr);
    letters_.assign(keyCount, nullptr);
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
            key->titleLabel()->setFont(ui::Font::systemFont(digitSize));
            key->setTranslatesAutoresizingMaskIntoConstraints(false);
            // The round plate shows on every look, not only where the wallpaper is left unblurred.
            key->applyCalibratedColors();
            // The "*" and "#" keys keep their character in the middle and get no label. Key 1 does
            // get one, with empty text, so its digit rises level with its neighbours'.
            if (tag <= 9) {
                key->setTitleEdgeInsets({0, 0, digitRise, 0});
                const auto label = ui::make<ui::Label>();
                label->setText(keyLetters(tag));
                label->setFont(ui::Font::systemFont(lettersSize, ui::FontWeight::Semibold));
                label->setTextColor(ui::Color::whiteColor());
                label->setUserInteractionEnabled(false);
                label->setTranslatesAutoresizingMaskIntoConstraints(false);
                key->addSubview(label);
                const auto text = ui::anchors(label), round = ui::anchors(key);
                constraints.push_back(text.centerX.constraintEqualTo(round.centerX));
                constraints.push_back(text.top.constraintEqualTo(round.centerY, lettersBelowMiddle));
                letters_[static_cast<std::size_t>(tag)] = label;
            }
            line->addArrangedSubview(key);
            const auto own = ui::anchors(key);
            // The key of tag 1 comes first and alone has a constant width. The others copy that
            // width and each height copies its own width, so changing keySize_ resizes all twelve.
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
    // Activation waits until the rows are in the stack, so that keys tied across rows share an
    // ancestor.
    ui::LayoutConstraint::activate(constraints);
}

// Changes the gaps within the rows but not those between them; arranged views that are not stacks
// are passed over.
void CallKeypadPanel::setColumnGap(const ui::StackView& rows, double gap) {
    for (const auto& row : rows.arrangedSubviews()) {
        if (const auto line = std::dynamic_pointer_cast<ui::StackView>(row)) line->setSpacing(gap);
    }
}

}  // namespace velkaro
