#pragma once

#include "Velkaro/uikit/call_scene_button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/stack_view.h"
#include "platform/ui/views/view.h"

#include <QString>

#include <memory>
#include <vector>

namespace velkaro {

// The in-call keypad both call screens swap in for their button grid: four rows of three momentary
// keys, each key's tag its digit, 10 for "*" and 11 for "#". The screen places the panel and wires the keys.
class CallKeypadPanel {
public:
    static constexpr int keyCount = 12;

    // Builds the panel into root in the screen's look, hidden behind alpha 0 until a screen shows it.
    CallKeypadPanel(ui::View& root, const KitLook& look);

    const std::shared_ptr<ui::View>& view() const { return view_; }
    // The rows, each a horizontal stack of keys.
    const std::shared_ptr<ui::StackView>& stackView() const { return stack_; }
    // By tag.
    const std::vector<std::shared_ptr<CallSceneButton>>& keys() const { return keys_; }
    // The first key's width; the others follow it.
    const ui::LayoutConstraintPtr& keySize() const { return keySize_; }
    // Spreads the keys of a panel's rows apart by gap.
    static void setColumnGap(const ui::StackView& rows, double gap);

    // The character a key's tag types; empty for any other tag.
    static QString keyText(int tag);
    // The letters under a digit key ("ABC" under 2, "+" under 0); empty for 1, "*", "#" and any other tag.
    static QString keyLetters(int tag);
    // The letters' labels by tag (none for "*" and "#").
    const std::vector<std::shared_ptr<ui::Label>>& letters() const { return letters_; }

private:
    std::shared_ptr<ui::View> view_;
    std::shared_ptr<ui::StackView> stack_;
    std::vector<std::shared_ptr<CallSceneButton>> keys_;
    std::vector<std::shared_ptr<ui::Label>> letters_;
    ui::LayoutConstraintPtr keySize_;
};

}  // namespace velkaro
