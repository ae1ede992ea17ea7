/*
 * Drives the cue list of an editor window through title edits, painted rows and drops, and checks
 * the model behind it. Row 0 shows the scene data, so the cue at index n of the root folder stands
 * at row n + 1. Drops are built as mime data and handed to acceptDrop with a row and a flag: on
 * the row means into it, otherwise before it. Work may be left on the main queue, so the tests
 * drain it before they look at most results.
 */
#include "Orbisk/editor/cue_outline.h"

#include "Orbisk/editor/editable_text_field.h"
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/pasteboard.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/file_setting.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orbisk::editor {
namespace {

using testing::drainQueue;

// The data is the UTF-8 text of the type tag. The caller owns it; in drop(*cueDrag(...), ...) the
// temporary lives to the end of the full expression, so also through the draining of the queue.
std::unique_ptr<QMimeData> cueDrag(const QString& tag) {
    auto data = std::make_unique<QMimeData>();
    data->setData(addCueType, tag.toUtf8());
    return data;
}

QStringList tagsOf(const std::vector<std::shared_ptr<Cue>>& cues) {
    QStringList tags;
    for (const auto& cue : cues) tags << cue->exportTypeTag();
    return tags;
}

class CueOutlineTest : public ::testing::Test {
protected:
    CueListViewController& outline() { return *fixture.window->cueList(); }
    // A reference to the live list, whose contents change with the scene. Copy the shared pointer
    // first when a cue has to be followed across a change, as the move between windows does.
    const std::vector<std::shared_ptr<Cue>>& top() { return fixture.window->currentScene()->root()->cues(); }
    // Takes an index into the root's cues, not a row. The result is null for a cue that is no
    // folder, and at() throws past the end.
    std::shared_ptr<CueFolder> folderAt(std::size_t index) { return std::dynamic_pointer_cast<CueFolder>(top().at(index)); }
    // The answer tells whether the drop was accepted, not whether a cue came of it: an ignored
    // file type still gives true.
    bool drop(const QMimeData& data, int row, bool onRow) {
        const bool accepted = outline().acceptDrop(&data, row, onRow);
        drainQueue();
        return accepted;
    }
    testing::WindowFixture fixture;
};

// A double click edits a cue's title in place: white while editing, written back with one undo step, the
// field's former colour afterwards; the scene-data row has no title to edit.
TEST_F(CueOutlineTest, ATitleIsEditedInPlaceWithOneUndoStep) {
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    outline().insertCue(cue, 0, false);
    drainQueue();
    // Clears whatever the insertion recorded, so the undo below has the title edit to revert and
    // nothing older.
    fixture.window->mainUndoManager().removeAllActions();
    const QString before = cue->title();
    auto* table = outline().tableView();
    fixture.window->show();
    const QModelIndex row = outline().model().index(1, 0);
    ASSERT_EQ(outline().model().cueAtRow(1), cue);
    table->edit(outline().model().index(0, 0));
    EXPECT_EQ(table->findChild<EditableTextField*>(), nullptr) << "the scene-data row is not renamed";

    table->edit(row);
    auto* field = table->findChild<EditableTextField*>();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::white));
    const QColor former = *field->currentColor();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Opening call"));
    QTest::keyClick(field, Qt::Key_Return);
    drainQueue();
    EXPECT_EQ(cue->title(), QStringLiteral("Opening call"));
    EXPECT_TRUE(fixture.window->isModified());
    EXPECT_EQ(outline().model().data(row, Qt::DisplayRole).toString(), QStringLiteral("Opening call"));
    fixture.window->undo();
    drainQueue();
    EXPECT_EQ(cue->title(), before);
    fixture.window->redo();
    EXPECT_EQ(cue->title(), QStringLiteral("Opening call"));

    // The field on its own: a second click while editing keeps the stored colour; the end of editing restores it.
    EditableTextField alone;
    const QColor ownColor = alone.palette().color(QPalette::Text);
    QTest::mouseClick(&alone, Qt::LeftButton);
    // By now the text is white. If this click stored the colour again, white would take the place
    // of ownColor and the end of editing would restore the wrong one.
    QTest::mouseClick(&alone, Qt::LeftButton);
    EXPECT_TRUE(alone.isEditing());
    EXPECT_EQ(*alone.currentColor(), ownColor);
    emit alone.editingFinished();
    EXPECT_FALSE(alone.isEditing());
    EXPECT_EQ(alone.palette().color(QPalette::Text), ownColor);
    EXPECT_NE(former, QColor());
}

// The rows of the lines a cue's row shows below its title that hold pixels of the colour.
std::vector<int> linesShowing(const QImage& picture, QRect text, int lineHeight, const std::function<bool(QColor)>& colour) {
    std::vector<int> lines;
    for (int line = 0; text.top() + 28 + (line + 1) * lineHeight <= text.bottom() + 1; ++line) {
        bool shows = false;
        for (int y = text.top() + 28 + line * lineHeight; !shows && y < text.top() + 28 + (line + 1) * lineHeight; ++y) {
            for (int x = text.left(); !shows && x <= text.right(); ++x) shows = colour(picture.pixelColor(x, y));
        }
        if (shows) lines.push_back(line);
    }
    return lines;
}

// A long summary takes two lines below the title, and a long label keeps to its own line, elided.
TEST_F(CueOutlineTest, ALongSummaryAndLabelKeepToLinesOfTheirOwn) {
    const QString words = QStringLiteral("The performer types a long message to Anna about the dinner plans for Saturday evening ");
    auto cue = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    cue->setSummary(words.repeated(3));
    outline().insertCue(cue, 0, false);
    auto labelled = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    labelled->setSummary(words.repeated(3));
    labelled->setLabelTag(words);
    outline().insertCue(labelled, 1, false);
    // Differs from the cue before it in the tail of the label alone, so rows 2 and 3 can be
    // compared pixel by pixel.
    auto otherTail = CueData::makeCueForTypeTag(QStringLiteral("Alert"));
    otherTail->setSummary(words.repeated(3));
    otherTail->setLabelTag(words + QStringLiteral("and then a tail of its own"));
    outline().insertCue(otherTail, 2, false);
    drainQueue();
    fixture.window->resize(1200, 800);
    fixture.window->show();
    drainQueue();
    auto* table = outline().tableView();
    const QImage picture = table->viewport()->grab().toImage();
    const int lineHeight = QFontMetrics(table->font()).height();
    const auto textOf = [&](int row) {
        // Rebuilds the rectangle in which a row's text is painted. Together the insets take
        // handleWidth + 84 pixels off the left, 12 off the right and 10 each off the top and
        // bottom. They have to follow the row's painting, or the wrong pixels are sampled.
        const QRect content = table->visualRect(outline().model().index(row, 0))
                                  .adjusted(0, 2, 0, -2)
                                  .adjusted(8, 0, -4, 0)
                                  .adjusted(CueListTableView::handleWidth, 8, -8, -8);
        return content.adjusted(76, 0, 0, 0);
    };
    // The two tests can't both hold for one pixel: grey needs blue above 120, orange needs blue
    // below 110. (200, 200, 200) counts as grey, (255, 165, 0) as orange. The ranges are wide, so
    // shades at the edges of glyphs can match too.
    const auto grey = [](QColor c) { return c.red() > 120 && c.blue() > 120 && std::abs(c.red() - c.green()) < 16; };
    const auto orange = [](QColor c) { return c.red() > 150 && c.green() > 100 && c.blue() < 110; };
    ASSERT_EQ(outline().model().cueAtRow(1), cue);
    EXPECT_EQ(linesShowing(picture, textOf(1), lineHeight, grey), (std::vector<int>{0, 1}));
    EXPECT_TRUE(linesShowing(picture, textOf(1), lineHeight, orange).empty());
    const QRect labelledText = textOf(2);
    const int lines = (labelledText.height() - 28) / lineHeight;
    const auto summaryLines = linesShowing(picture, labelledText, lineHeight, grey);
    ASSERT_FALSE(summaryLines.empty());
    EXPECT_EQ(linesShowing(picture, labelledText.adjusted(0, 0, 0, -(labelledText.height() - 28 - lines * lineHeight)), lineHeight, orange),
              std::vector<int>{lines - 1})
        << "the label on the last line alone";
    EXPECT_EQ(summaryLines, (std::vector<int>{0, 1})) << "the summary above the label";
    // A long label shows its start, elided: another tail changes nothing that shows.
    ASSERT_EQ(outline().model().cueAtRow(3), otherTail);
    const auto labelLine = [&](int row) {
        const QRect text = textOf(row);
        return picture.copy(text.left(), text.bottom() - lineHeight + 1, text.width(), lineHeight);
    };
    EXPECT_EQ(labelLine(2), labelLine(3));
}

// The folder stands at row 1. A drop on that row puts the cue inside it, whereas a drop before the
// row adds to the root and pushes the folder from index 0 to 1.
TEST_F(CueOutlineTest, LibraryCueGoesIntoAFolderOnItsRowAndBeforeTheRowAbove) {
    outline().createFolder();
    EXPECT_TRUE(drop(*cueDrag(QStringLiteral("Alarm")), 1, true));
    ASSERT_EQ(top().size(), 1u);
    EXPECT_EQ(tagsOf(folderAt(0)->cues()), QStringList{QStringLiteral("Alarm")});
    EXPECT_TRUE(folderAt(0)->cues().front()->isInFolder());

    EXPECT_TRUE(drop(*cueDrag(QStringLiteral("Alert")), 1, false));
    ASSERT_EQ(top().size(), 2u);
    EXPECT_EQ(top()[0]->exportTypeTag(), QStringLiteral("Alert"));
    EXPECT_TRUE(folderAt(1));
    EXPECT_EQ(top()[0]->title(), QStringLiteral("ALERT"));
    EXPECT_EQ(fixture.window->selectedCue(), top()[0]) << "the new cue is selected";
    EXPECT_FALSE(outline().model().canDropMimeData(cueDrag(QStringLiteral("Alarm")).get(), Qt::CopyAction, 0, 0, {}))
        << "the scene-data row takes no drop";
    // A single unknown tag refuses the drop; in a recipe an unknown tag is skipped and the drop
    // still counts as accepted.
    EXPECT_FALSE(drop(*cueDrag(QStringLiteral("NoSuchCue")), 1, false));
}

TEST_F(CueOutlineTest, RecipeCuesArriveInRecipeOrderSkippingUnknownTags) {
    EXPECT_TRUE(drop(*cueDrag(QStringLiteral("Alarm")), 1, false));
    QMimeData recipe;
    recipe.setData(addRecipeType, recipePayload({QStringLiteral("Alert"), QStringLiteral("Bogus"),
                                                 QStringLiteral("AnimatedScrollingImage")}));
    // Inserting the tags one after another at row 1 would turn the recipe round; the expected list
    // has them in recipe order, ahead of the Alarm already there, with no gap for Bogus.
    EXPECT_TRUE(drop(recipe, 1, false));
    EXPECT_EQ(tagsOf(top()), (QStringList{QStringLiteral("Alert"), QStringLiteral("AnimatedScrollingImage"), QStringLiteral("Alarm")}));
    EXPECT_EQ(fixture.window->selectedCue(), top()[0]) << "the recipe's first cue ends selected";

    QMimeData hostile;  // an archive that asks for object classes decodes to nothing
    hostile.setData(addRecipeType, QByteArrayLiteral("bplist00 not an archive"));
    EXPECT_TRUE(drop(hostile, 1, false));
    EXPECT_EQ(top().size(), 3u);
}

TEST_F(CueOutlineTest, PicturesAndMoviesBecomeFullScreenCuesByCaseSensitiveExtension) {
    const struct {
        const char* file;
        const char* expectedTag;  // nullptr: ignored
        const char* setting;
    } files[] = {{"/media/photo.jpg", "FullscreenImage", "Image file"},
                 {"/media/clip.mp4", "FullscreenVideo", "Video file"},
                 {"/media/movie.MOV", nullptr, nullptr},
                 {"/media/notes.txt", nullptr, nullptr}};
    // A new cue goes in at row 1, so the newest is top()[0]; an ignored file is accepted too but
    // leaves the count as it was.
    for (const auto& file : files) {
        const auto before = top().size();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QLatin1String(file.file))});
        EXPECT_TRUE(drop(data, 1, false)) << file.file;
        if (!file.expectedTag) {
            EXPECT_EQ(top().size(), before) << file.file;
            continue;
        }
        ASSERT_EQ(top().size(), before + 1) << file.file;
        EXPECT_EQ(top()[0]->exportTypeTag(), QLatin1String(file.expectedTag));
        auto value = std::dynamic_pointer_cast<FileSetting>(top()[0]->settingNamed(QLatin1String(file.setting)));
        ASSERT_TRUE(value && value->authoringPath());
        EXPECT_EQ(value->authoringPath()->toLocalFile(), QLatin1String(file.file));
    }
}

TEST_F(CueOutlineTest, AFolderIsNeverDroppedIntoAFolder) {
    outline().createFolder();
    outline().createFolder();
    drainQueue();
    // A move carries the source window and weak pointers to the cues beside the encoded payload;
    // here the payload is index 1 of window index 0.
    CueDragData move;
    move.source = fixture.window.get();
    move.cues = {top()[1]};
    move.setData(moveCueType, movePayload(1, 0));
    EXPECT_FALSE(drop(move, 1, true));
    EXPECT_EQ(top().size(), 2u);
    EXPECT_TRUE(folderAt(0)->cues().empty());

    // Moving the second folder above the first is a plain reorder.
    EXPECT_TRUE(drop(move, 1, false));
    EXPECT_EQ(top()[0], move.cues[0].lock());
}

TEST_F(CueOutlineTest, MovedRowsAreFoundByIdentityNotByTheirDragPositions) {
    // Row 4 lies past the end here (the outline has one row, then two, then three), and such a
    // drop appends, which gives the cues in the order of the loop.
    for (const char* tag : {"Alarm", "Alert", "AnimatedScrollingImage"}) drop(*cueDrag(QLatin1String(tag)), 4, false);
    ASSERT_EQ(tagsOf(top()), (QStringList{QStringLiteral("Alarm"), QStringLiteral("Alert"), QStringLiteral("AnimatedScrollingImage")}));
    // Drag the first and the third row to the top: the second item's position shifts after
    // the first move, yet the dragged cue itself is moved.
    CueDragData move;
    move.source = fixture.window.get();
    // Taken in this order to the top, AnimatedScrollingImage goes first and leaves Alarm at index
    // 1; Alarm then goes above it. Looking up Alarm by its old index 0 would by then find
    // AnimatedScrollingImage.
    move.cues = {top()[2], top()[0]};
    EXPECT_TRUE(drop(move, 1, false));
    EXPECT_EQ(tagsOf(top()), (QStringList{QStringLiteral("Alarm"), QStringLiteral("AnimatedScrollingImage"), QStringLiteral("Alert")}));
}

TEST_F(CueOutlineTest, AMoveBetweenWindowsKeepsBothHistoriesAndMarksBothEdited) {
    testing::WindowFixture other;
    drop(*cueDrag(QStringLiteral("Alarm")), 1, false);
    fixture.window->mainUndoManager().removeAllActions();
    const auto moved = top()[0];

    CueDragData move;
    move.source = fixture.window.get();
    move.cues = {moved};
    EXPECT_TRUE(other.window->cueList()->acceptDrop(&move, 1, false));
    drainQueue();
    EXPECT_TRUE(top().empty());
    ASSERT_EQ(other.window->currentScene()->root()->cues().size(), 1u);
    EXPECT_EQ(moved->scene(), other.window->currentScene());
    EXPECT_TRUE(fixture.window->isModified());
    EXPECT_TRUE(other.window->isModified());

    other.window->undo();  // moves it back where it came from
    drainQueue();
    EXPECT_TRUE(other.window->currentScene()->root()->cues().empty());
    ASSERT_EQ(top().size(), 1u);
    EXPECT_EQ(top()[0], moved);
    EXPECT_EQ(moved->scene(), fixture.window->currentScene());
    // Either window's undo only ever moves the one cue: it is never lost nor doubled.
    fixture.window->undo();
    drainQueue();
    // The sum is tested, not the place: whichever window holds the cue after both undos, there is
    // one.
    EXPECT_EQ(top().size() + other.window->currentScene()->root()->cues().size(), 1u);
}

}  // namespace
}  // namespace orbisk::editor
