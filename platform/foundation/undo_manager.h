#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace foundation {

// Records undo actions in groups and plays them back.
// With groupsByEvent (the default) the registrations of one event-loop turn form one group,
// closed on the next turn. Registrations made while undoing form the redo group, and those
// made while redoing the next undo group. A registration outside undo and redo forgets the redo steps.
class UndoManager {
public:
    UndoManager();
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // target identifies the object the action belongs to, for removeAllActionsWithTarget.
    void registerUndo(std::function<void()> action, const void* target = nullptr);
    // Names the group being recorded (the menu shows "Undo <name>").
    void setActionName(const QString& name);

    void beginUndoGrouping();
    void endUndoGrouping();
    int groupingLevel() const { return groupingLevel_; }
    bool groupsByEvent() const { return groupsByEvent_; }
    void setGroupsByEvent(bool groupsByEvent) { groupsByEvent_ = groupsByEvent; }

    // Registrations are ignored while disabled; calls nest.
    void disableUndoRegistration() { ++disabledCount_; }
    void enableUndoRegistration();
    bool isUndoRegistrationEnabled() const { return disabledCount_ == 0; }

    bool canUndo() const;
    bool canRedo() const;
    QString undoActionName() const;
    QString redoActionName() const;
    bool isUndoing() const { return mode_ == Mode::Undoing; }
    bool isRedoing() const { return mode_ == Mode::Redoing; }

    // Closes the group of the current turn, then runs the last group's actions in reverse order.
    void undo();
    void redo();
    void removeAllActions();
    void removeAllActionsWithTarget(const void* target);

    // Called after every change of what can be undone or redone (for menu updates).
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    struct Action {
        std::function<void()> run;
        const void* target = nullptr;
    };
    struct Group {
        std::vector<Action> actions;
        QString name;
    };
    enum class Mode { Normal, Undoing, Redoing };

    std::vector<Group> undoStack_;
    std::vector<Group> redoStack_;
    std::optional<Group> openGroup_;    // being recorded between begin and end (or within one turn)
    std::optional<Group> replayGroup_;  // collects registrations while undoing or redoing
    int groupingLevel_ = 0;
    bool automaticGroupOpen_ = false;
    bool groupsByEvent_ = true;
    int disabledCount_ = 0;
    Mode mode_ = Mode::Normal;
    std::function<void()> changeHandler_;
    QObject turnContext_;  // receives the end-of-turn call; dropped with the manager

    void openGroup();
    void closeGroup();
    void closeAutomaticGroup();
    void replay(std::vector<Group>& from, std::vector<Group>& to, Mode mode);
    void changed();
};

}  // namespace foundation
