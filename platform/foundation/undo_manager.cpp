/*
 * Records actions in groups and replays a group backwards to undo or redo it. Registrations made
 * during a replay are collected apart and become a group on the opposite stack, which is how an
 * undo yields its redo. Otherwise groupingLevel_ counts the open groups, but nested ones all
 * record into the single openGroup_, which moves to the undo stack when the level returns to 0. A
 * group opened automatically is closed by a call queued on the event loop.
 */
#include "platform/foundation/undo_manager.h"

#include <cstdio>

namespace foundation {

namespace {

void diagnose(const char* message) {
    std::fprintf(stdout, "UndoManager: %s\n", message);
    std::fflush(stdout);
}

}  // namespace

UndoManager::UndoManager() = default;
UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(std::function<void()> action, const void* target) {
    // Disabling holds during a replay too: an undo run while registration is off leaves nothing to
    // redo.
    if (disabledCount_ > 0 || !action) return;
    if (mode_ != Mode::Normal) {
        replayGroup_->actions.push_back(Action{std::move(action), target});
        return;
    }
    // A new action invalidates what could be redone; registrations made by a replay have returned
    // above and leave this stack alone.
    redoStack_.clear();
    if (groupingLevel_ == 0 && !groupsByEvent_) {
        // Without event grouping an ungrouped registration is a group of its own.
        undoStack_.push_back(Group{{Action{std::move(action), target}}, QString()});
        changed();
        return;
    }
    if (groupingLevel_ == 0) {
        openGroup();
        automaticGroupOpen_ = true;
        // Ends the group when control returns to the event loop.
        QMetaObject::invokeMethod(&turnContext_, [this] { closeAutomaticGroup(); }, Qt::QueuedConnection);
    }
    openGroup_->actions.push_back(Action{std::move(action), target});
    changed();
}

void UndoManager::setActionName(const QString& name) {
    if (replayGroup_) replayGroup_->name = name;
    else if (openGroup_) openGroup_->name = name;
    else if (!undoStack_.empty()) undoStack_.back().name = name;
}

void UndoManager::beginUndoGrouping() {
    if (mode_ != Mode::Normal) return;  // an undo or redo is one group already
    openGroup();
}

void UndoManager::endUndoGrouping() {
    if (mode_ != Mode::Normal) return;
    // The level held by an automatic group is not the caller's to end: after register, begin, end
    // the level is 1 again, and one more end is ignored.
    if (groupingLevel_ == 0 || (groupingLevel_ == 1 && automaticGroupOpen_)) {
        diagnose("endUndoGrouping without a matching beginUndoGrouping ignored");
        return;
    }
    closeGroup();
}

void UndoManager::enableUndoRegistration() {
    if (disabledCount_ == 0) {
        diagnose("enableUndoRegistration without a matching disableUndoRegistration ignored");
        return;
    }
    --disabledCount_;
}

bool UndoManager::canUndo() const { return !undoStack_.empty() || (openGroup_ && !openGroup_->actions.empty()); }
bool UndoManager::canRedo() const { return !redoStack_.empty(); }

QString UndoManager::undoActionName() const {
    if (openGroup_ && !openGroup_->actions.empty()) return openGroup_->name;
    return undoStack_.empty() ? QString() : undoStack_.back().name;
}

QString UndoManager::redoActionName() const { return redoStack_.empty() ? QString() : redoStack_.back().name; }

void UndoManager::undo() {
    if (mode_ != Mode::Normal) return;
    if (groupingLevel_ > 1) {
        diagnose("undo inside a nested undo group ignored");
        return;
    }
    if (groupingLevel_ == 1) closeGroup();  // the group being recorded is the one to undo
    replay(undoStack_, redoStack_, Mode::Undoing);
}

void UndoManager::redo() {
    if (mode_ != Mode::Normal) return;
    if (groupingLevel_ > 0) {
        diagnose("redo inside an open undo group ignored");
        return;
    }
    replay(redoStack_, undoStack_, Mode::Redoing);
}

void UndoManager::replay(std::vector<Group>& from, std::vector<Group>& to, Mode mode) {
    if (from.empty()) return;
    // The group leaves the stack before its actions run, so an action that calls removeAllActions
    // cannot destroy the list being walked.
    Group group = std::move(from.back());
    from.pop_back();
    mode_ = mode;
    replayGroup_ = Group{{}, group.name};
    // Actions A, B run as B, A and register their inverses in that order; the opposite replay
    // reverses them again, so A is redone before B.
    for (auto action = group.actions.rbegin(); action != group.actions.rend(); ++action) action->run();
    mode_ = Mode::Normal;
    if (replayGroup_ && !replayGroup_->actions.empty()) to.push_back(std::move(*replayGroup_));
    replayGroup_.reset();
    changed();
}

void UndoManager::removeAllActions() {
    undoStack_.clear();
    redoStack_.clear();
    openGroup_.reset();
    // Emptied but kept, since a replay in progress still records through replayGroup_.
    if (replayGroup_) replayGroup_->actions.clear();
    groupingLevel_ = 0;
    automaticGroupOpen_ = false;
    changed();
}

void UndoManager::removeAllActionsWithTarget(const void* target) {
    const auto dropTarget = [target](Group& group) {
        std::erase_if(group.actions, [target](const Action& action) { return action.target == target; });
    };
    const auto dropFromStack = [&](std::vector<Group>& stack) {
        for (Group& group : stack) dropTarget(group);
        std::erase_if(stack, [](const Group& group) { return group.actions.empty(); });
    };
    dropFromStack(undoStack_);
    dropFromStack(redoStack_);
    // The open group stays even when emptied, because groupingLevel_ still counts it; closeGroup
    // discards it if nothing more is recorded.
    if (openGroup_) dropTarget(*openGroup_);
    if (replayGroup_) dropTarget(*replayGroup_);
    changed();
}

void UndoManager::openGroup() {
    if (groupingLevel_++ == 0) openGroup_ = Group{};
}

void UndoManager::closeGroup() {
    if (groupingLevel_ == 0) return;
    if (--groupingLevel_ > 0) return;
    automaticGroupOpen_ = false;
    if (openGroup_ && !openGroup_->actions.empty()) undoStack_.push_back(std::move(*openGroup_));
    openGroup_.reset();
    changed();
}

void UndoManager::closeAutomaticGroup() {
    // undo() or removeAllActions() may have ended the group before this queued call arrives.
    if (!automaticGroupOpen_) return;
    if (groupingLevel_ > 1) diagnose("undo groups left open at the end of the event; closed");
    // Lets the single decrement in closeGroup reach 0; from level 3 it would stop at 2 and leave
    // the group open.
    groupingLevel_ = 1;
    closeGroup();
}

void UndoManager::changed() {
    if (changeHandler_) changeHandler_();
}

}  // namespace foundation
