#pragma once

#include "Orbisk/model/document_window.h"
#include "platform/foundation/undo_manager.h"

#include <functional>
#include <memory>

namespace orbisk::editor {

// A document window's undo manager. Action steps come from the document model's structural
// edits; value steps from the setting cells and editors: a value step puts its value back
// and registers the value it replaced, which the undo manager records as the redo (and a
// redo's registration as the next undo), so undo, redo and undo alternate the two values.
// Every change of the history runs the change action (edited mark, menus, status post).
class WindowUndo : public UndoRecorder {
public:
    explicit WindowUndo(std::function<void()> changed);

    foundation::UndoManager& manager() { return manager_; }
    bool canUndo() const { return manager_.canUndo(); }
    bool canRedo() const { return manager_.canRedo(); }

    void registerUndo(std::function<void()> action) override;
    // Drops every step (clearUndoHistory).
    void removeAllActions() override;

    // restore puts the given value into its target and answers the value it replaced.
    template <class Value>
    void registerValueUndo(Value previous, std::function<Value(const Value&)> restore) {
        registerUndo([this, previous = std::move(previous), restore = std::move(restore)] {
            registerValueUndo(restore(previous), restore);
        });
    }

private:
    foundation::UndoManager manager_;
    std::function<void()> changed_;
};

}  // namespace orbisk::editor
