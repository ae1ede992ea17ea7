/*
 * Drives the undo manager through a small value holder whose setter registers its own inverse, so
 * playing back one group records the opposite one. Turns of the event loop are ended by hand,
 * which closes the automatic group; a test that calls undo without ending the turn relies on undo
 * to close it. The remaining tests cover explicit nesting, names, targets and disabled
 * registration.
 */
#include "platform/foundation/undo_manager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace foundation;

namespace {

// A value whose every change registers its own undo, the way documents use the manager.
struct Document {
    UndoManager& undo;
    int value = 0;

    void set(int newValue) {
        const int old = value;
        // Runs again during playback: set(old) registers the value being left, which is how undo
        // fills the redo group. The action keeps a plain this, so it may run only while the
        // document lives.
        undo.registerUndo([this, old] { set(old); }, this);
        value = newValue;
    }
};

// Delivers the pending end-of-turn call; without it later registrations would join the group still
// open.
void endTurn() { QCoreApplication::processEvents(); }

}  // namespace

TEST(UndoManager, RegistrationsOfOneTurnFormOneGroup) {
    UndoManager undo;
    Document doc{undo};
    doc.set(1);
    doc.set(2);
    EXPECT_TRUE(undo.canUndo());
    // The first registration opened the automatic group and the second joined it, so the level is
    // 1, not 2.
    EXPECT_EQ(undo.groupingLevel(), 1);
    endTurn();
    EXPECT_EQ(undo.groupingLevel(), 0);
    doc.set(3);
    endTurn();

    undo.undo();
    EXPECT_EQ(doc.value, 2);
    undo.undo();
    EXPECT_EQ(doc.value, 0);  // both changes of the first turn
    EXPECT_FALSE(undo.canUndo());
    EXPECT_TRUE(undo.canRedo());
}

TEST(UndoManager, UndoRegistersRedoAndRedoRegistersUndo) {
    UndoManager undo;
    Document doc{undo};
    doc.set(1);
    doc.set(2);
    undo.undo();  // closes the open group first
    EXPECT_EQ(doc.value, 0);
    EXPECT_FALSE(undo.canUndo());
    ASSERT_TRUE(undo.canRedo());

    undo.redo();
    // The undo ran set(1), set(0) and recorded set(2), set(1); redo runs those backwards and ends
    // on 2.
    EXPECT_EQ(doc.value, 2);  // replayed in reverse of the undo, as one group
    EXPECT_TRUE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    EXPECT_EQ(doc.value, 0);
    undo.redo();
    EXPECT_EQ(doc.value, 2);
}

TEST(UndoManager, ANewRegistrationForgetsTheRedoSteps) {
    UndoManager undo;
    Document doc{undo};
    doc.set(1);
    endTurn();
    undo.undo();
    ASSERT_TRUE(undo.canRedo());
    doc.set(5);
    // Checked with the turn still open: registering alone drops the redo steps.
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    EXPECT_EQ(doc.value, 0);
}

TEST(UndoManager, ReportsUndoingAndRedoingAndIgnoresReentrantUndo) {
    UndoManager undo;
    std::vector<std::string> seen;
    undo.registerUndo([&] {
        seen.push_back(undo.isUndoing() ? "undoing" : "not undoing");
        undo.undo();  // ignored while undoing
        undo.registerUndo([&] { seen.push_back(undo.isRedoing() ? "redoing" : "not redoing"); });
    });
    undo.undo();
    undo.redo();
    EXPECT_EQ(seen, (std::vector<std::string>{"undoing", "redoing"}));
    EXPECT_FALSE(undo.isUndoing());
    EXPECT_FALSE(undo.isRedoing());
}

TEST(UndoManager, ExplicitGroupsWithoutEventGrouping) {
    UndoManager undo;
    undo.setGroupsByEvent(false);
    Document doc{undo};
    doc.set(1);  // ungrouped: a group of its own
    undo.beginUndoGrouping();
    doc.set(2);
    // The inner pair only raises the level, so 3 and 2 are taken back in one step, leaving 1.
    undo.beginUndoGrouping();
    doc.set(3);
    undo.endUndoGrouping();
    EXPECT_EQ(undo.groupingLevel(), 1);
    undo.endUndoGrouping();
    undo.endUndoGrouping();  // unbalanced: ignored
    EXPECT_EQ(undo.groupingLevel(), 0);

    undo.undo();
    EXPECT_EQ(doc.value, 1);
    undo.undo();
    EXPECT_EQ(doc.value, 0);
}

TEST(UndoManager, ActionNamesFollowTheirGroups) {
    UndoManager undo;
    Document doc{undo};
    doc.set(1);
    undo.setActionName("Typing");
    EXPECT_EQ(undo.undoActionName(), "Typing");
    endTurn();
    undo.undo();
    EXPECT_EQ(undo.redoActionName(), "Typing");
    EXPECT_EQ(undo.undoActionName(), "");
}

TEST(UndoManager, RemovingActionsAndDisablingRegistration) {
    UndoManager undo;
    Document first{undo};
    Document second{undo};
    int changes = 0;
    undo.setChangeHandler([&] { ++changes; });

    undo.disableUndoRegistration();
    // Leaves 9 with no undo step, which makes 9 the value the later undo returns to.
    first.set(9);
    EXPECT_FALSE(undo.canUndo());
    undo.enableUndoRegistration();
    EXPECT_TRUE(undo.isUndoRegistrationEnabled());
    EXPECT_EQ(changes, 0);

    first.set(1);
    endTurn();
    second.set(1);
    endTurn();
    EXPECT_GE(changes, 2);
    // Matches the this pointer passed by set; with that action gone, undo reaches the first
    // document's group.
    undo.removeAllActionsWithTarget(&second);
    undo.undo();
    EXPECT_EQ(first.value, 9);
    EXPECT_EQ(second.value, 1);
    EXPECT_FALSE(undo.canUndo());

    first.set(2);
    undo.undo();
    const int before = changes;
    undo.removeAllActions();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
    EXPECT_GT(changes, before);
}
