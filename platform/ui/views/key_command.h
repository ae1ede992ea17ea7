#pragma once

#include "platform/ui/views/event.h"

#include <QString>

#include <functional>
#include <memory>

namespace ui {

// A key input plus an exact modifier set bound to an action. Responders list theirs in keyCommands();
// a match is handled before the press does anything else.
class KeyCommand {
public:
    using Action = std::function<void(const KeyCommand& sender)>;

    KeyCommand(QString input, unsigned modifierFlags, Action action, QString title = {});

    const QString& input() const { return input_; }
    unsigned modifierFlags() const { return modifierFlags_; }
    const QString& title() const { return title_; }
    bool wantsPriorityOverSystemBehavior() const { return wantsPriority_; }
    void setWantsPriorityOverSystemBehavior(bool wants) { wantsPriority_ = wants; }

    // The input equal and the modifier set the same; caps lock and the keypad bit do not count.
    bool matches(const QString& input, unsigned modifierFlags) const;
    void perform() const;

    // The modifier bits that take part in matching.
    static unsigned significantModifiers(unsigned modifierFlags);

private:
    QString input_;
    unsigned modifierFlags_;
    Action action_;
    QString title_;
    bool wantsPriority_ = false;
};

}  // namespace ui
