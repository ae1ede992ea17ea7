/*
 * Tests the row arithmetic, edits, export and archiving of folders on one small outline. The
 * fixture builds it through the scene and the root folder, then each test edits it and compares
 * the visible rows as a string such as "A F B C D". Undo actions go to a test stack that the scene
 * reaches through its window, so undo and redo run the folder's own actions.
 */
#include "Orbisk/model/cue_folder.h"

#include "Orbisk/model/cue_test_support.h"
#include "Orbisk/model/model_classes.h"
#include "Orbisk/model/removed_cue.h"
#include "Orbisk/model/scene.h"

#include <gtest/gtest.h>

namespace orbisk {
namespace {

// The outline A, F(B, C), D in a scene with a window.
class CueFolderTest : public ::testing::Test {
protected:
    // The window and its undo stack are attached before any cue is inserted. A goes in before the
    // folder, which puts the folder at row 1, where placeInFolder expects it.
    void SetUp() override {
        testcues::installTestCues();
        scene = Scene::make();
        window->currentScene = scene;
        window->undoManager = undo;
        scene->setWindowController(window);
        for (const auto& [cue, name] : {std::pair{a, "A"}, {b, "B"}, {c, "C"}, {d, "D"}}) cue->setLabelTag(name);
        scene->insertCues(a);
        scene->insertCues(folder);
        placeInFolder(b);
        placeInFolder(c);
        scene->insertCues(d);
        // Drops whatever the setup registered, so that undo in a test reaches only that test's
        // edits.
        undo->removeAllActions();
    }

    // As the editor drops a new cue on the folder row: into the folder, its groups bound.
    void placeInFolder(const CuePtr& cue) {
        // The root's insertCues neither sets the scene nor counts group references, so both are
        // done by hand here.
        cue->setScene(scene);
        scene->root()->insertCues(cue, 1, true, true, false);
        for (const auto& reference : cue->groupReferences()) scene->groupSettingManager()->addReference(*reference);
    }

    // The folder is recognised by identity and shown as F, since it has no label of its own here.
    // Rows of a collapsed folder do not appear.
    QString outline() const {
        QStringList rows;
        for (qsizetype row = 0; row < scene->root()->visibleRowCount(); ++row) {
            auto cue = scene->root()->cueAtRow(row);
            rows << (cue == folder ? QStringLiteral("F") : cue->labelTag());
        }
        return rows.join(' ');
    }

    CuePtr a = makeCue<testcues::WaitCue>();
    CuePtr b = makeCue<testcues::WaitCue>();
    // The cue that uses the group "call 1", which the removal test follows.
    CuePtr c = makeCue<testcues::CallCue>();
    CuePtr d = makeCue<testcues::WaitCue>();
    CueFolderPtr folder = CueFolder::make();
    ScenePtr scene;
    DocumentWindowPtr window = std::make_shared<DocumentWindow>();
    std::shared_ptr<testcues::UndoStack> undo = std::make_shared<testcues::UndoStack>();
};

TEST_F(CueFolderTest, RowsFollowExpandedFolders) {
    EXPECT_EQ(folder->title(), "FOLDER");
    EXPECT_EQ(outline(), "A F B C D");
    EXPECT_TRUE(b->isInFolder());
    EXPECT_FALSE(d->isInFolder());
    struct Level {
        qsizetype row;
        bool dropping;
        int level;
    };
    // Row 1 is the folder: level 0 as a row, level 1 as a drop target. Row 5 is one past the five
    // rows.
    for (const Level& expected : {Level{0, false, 0}, Level{1, false, 0}, Level{1, true, 1}, Level{2, false, 1},
                                  Level{3, false, 1}, Level{4, false, 0}, Level{5, false, -1}}) {
        EXPECT_EQ(scene->root()->levelOfRow(expected.row, expected.dropping), expected.level) << expected.row;
    }
    folder->setExpanding(false);
    EXPECT_EQ(outline(), "A F D");
    EXPECT_EQ(scene->root()->visibleRowCount(), 3);
}

TEST_F(CueFolderTest, InsertionRowsPlaceCuesBesideOrInsideFolders) {
    auto below = makeCue<testcues::WaitCue>();
    below->setLabelTag("X");
    // Row 4 is D's row and also the one just below C. The folder refuses it, so X lands beside the
    // folder and not in it.
    EXPECT_TRUE(scene->root()->insertCues(below, 4, false, false, false));
    EXPECT_EQ(outline(), "A F B C X D");
    EXPECT_FALSE(below->isInFolder());

    auto into = makeCue<testcues::WaitCue>();
    into->setLabelTag("Y");
    // The same folder row with intoFolder set appends Y after C.
    EXPECT_TRUE(scene->root()->insertCues(into, 1, false, true, false));
    EXPECT_EQ(outline(), "A F B C Y X D");
    EXPECT_TRUE(into->isInFolder());

    auto past = makeCue<testcues::WaitCue>();
    // The outline has seven rows by now, so 7 is the end and is accepted, while 8 leaves a gap and
    // is refused.
    EXPECT_FALSE(scene->root()->insertCues(past, 8, false, false, false));
    EXPECT_TRUE(scene->root()->insertCues(past, 7, false, false, false));
    EXPECT_EQ(scene->root()->cues().back(), past);

    // Undo takes the insertions back, also below the expanded folder.
    for (int step = 0; step < 3; ++step) undo->undo();
    EXPECT_EQ(outline(), "A F B C D");
}

TEST_F(CueFolderTest, RemovalReleasesGroupsAndUndoBringsThemBack) {
    EXPECT_EQ(scene->groupSettingManager()->instances().at("call 1")->referCount(), 1);
    // Row 3 is C, a child of the folder, so the root passes the removal down. C held the only
    // reference to "call 1", and the group goes with it.
    EXPECT_TRUE(scene->root()->removeCues(3, false));
    EXPECT_EQ(outline(), "A F B D");
    EXPECT_FALSE(c->isInFolder());
    EXPECT_FALSE(scene->groupSettingManager()->instances().contains("call 1"));

    undo->undo();
    EXPECT_EQ(outline(), "A F B C D");
    EXPECT_TRUE(c->isInFolder());
    // A count of 1 shows that the undo bound the reference again, and only once.
    EXPECT_EQ(scene->groupSettingManager()->instances().at("call 1")->referCount(), 1);
    // Redo works because the undo registered a removal of the same cue.
    undo->redo();
    EXPECT_EQ(outline(), "A F B D");
    undo->undo();
    EXPECT_EQ(outline(), "A F B C D");
    EXPECT_FALSE(scene->root()->removeCues(9, false));
}

TEST_F(CueFolderTest, MovingCuesKeepsThemAndUndoRestoresTheOrder) {
    // Rows 0 and 4 are A and D. Row 2 belongs to B, so both end up above B, in their old order.
    scene->moveCuesToRow({0, 4}, 2, false);
    EXPECT_EQ(outline(), "F A D B C");
    scene->moveCuesToRow({0}, 9, false);  // a refused row moves nothing
    EXPECT_EQ(outline(), "F A D B C");
    // One undo restores both cues, which also shows that the refused move registered nothing.
    undo->undo();
    EXPECT_EQ(outline(), "A F B C D");
}

TEST_F(CueFolderTest, ExportStandsInForTheChildren) {
    const foundation::JsonArray records = folder->exportDictionaries();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].toObject().string("LabelTag"), "B");
    EXPECT_EQ(records[1].toObject().string("TypeTag"), "IncomingCall");
    // An empty folder leaves no trace in the export.
    EXPECT_TRUE(CueFolder::make()->exportDictionaries().empty());
    EXPECT_EQ(folder->flattenedCues(), (std::vector<CuePtr>{b, c}));
}

// A folder met inside a folder (an old or hand-made project) gives its children's records too,
// never a record of its own.
TEST_F(CueFolderTest, NestedFoldersExportTheirChildren) {
    auto inner = CueFolder::make();
    auto innermost = CueFolder::make();
    auto e = makeCue<testcues::WaitCue>();
    auto f = makeCue<testcues::WaitCue>();
    e->setLabelTag("E");
    f->setLabelTag("F");
    innermost->setCues({e});
    inner->setCues({innermost, f});
    // The tree is B, inner(innermost(E), F), C. F is a plain cue's label here, not the folder sign
    // used by outline.
    folder->setCues({b, inner, c});
    const auto labelTags = [](const foundation::JsonArray& records) {
        QStringList tags;
        // A record without a label shows as "?" and so fails the comparison instead of vanishing
        // from it.
        for (const auto& record : records) tags << record.toObject().string("LabelTag").value_or("?");
        return tags.join(' ');
    };
    EXPECT_EQ(labelTags(folder->exportDictionaries()), "B E F C");
    const foundation::JsonObject description = scene->exportDictionary();
    ASSERT_TRUE(description.array("Cues"));
    // Only the tail is compared. The leading space requires some record ahead of A without fixing
    // which.
    EXPECT_TRUE(labelTags(*description.array("Cues")).endsWith(" A B E F C D"));
}

TEST_F(CueFolderTest, ReadingDropsRemovedCues) {
    // The removed cue sits between the two others, so the test also shows that the order of the
    // kept children survives.
    folder->setCues({b, std::make_shared<RemovedCue>(), c});
    folder->setTitle("Act one");
    foundation::ClassRegistry registry;
    registerModelClasses(registry);
    auto read = foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(folder), registry);
    ASSERT_TRUE(read.has_value()) << read.error().message.toStdString();
    auto readFolder = std::dynamic_pointer_cast<CueFolder>(*read);
    // Stops the test here if the count is wrong, before the children are indexed.
    ASSERT_EQ(readFolder->cues().size(), 2u);
    EXPECT_EQ(readFolder->cues()[0]->labelTag(), "B");
    EXPECT_TRUE(readFolder->cues()[1]->isInFolder());
    EXPECT_EQ(readFolder->title(), "Act one");
    EXPECT_TRUE(readFolder->isExpanding());
}

}  // namespace
}  // namespace orbisk
