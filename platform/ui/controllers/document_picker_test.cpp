/*
 * Checks which callback a DocumentPicker ends in for a given answer of the file dialog. A test
 * queues an answer on the fake dialog, presents the picker and compares the PickerRun that the
 * callbacks filled in. The answer has to be queued before the picker is presented, because the run
 * is read as soon as that call comes back. The tables of cases cover permitted files, files of
 * another kind, missing files, folders and an empty answer.
 */
#include "platform/ui/controllers/document_picker.h"

#include "platform/ui/controllers/document_picker_fake_dialog.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// picked stays unset unless didPickDocuments ran, which keeps an empty pick apart from no pick at
// all. cancelled is a count, so a callback that ran twice would show as 2.
struct PickerRun {
    std::optional<QList<QUrl>> picked;
    int cancelled = 0;
    QStringList refused;
};

// With refusing on, a file of another kind is handed to didRefuseDocument instead of cancelling.
PickerRun present(DocumentPicker& picker, bool refusing = false) {
    PickerRun run;
    picker.didPickDocuments = [&](const QList<QUrl>& urls) { run.picked = urls; };
    picker.wasCancelled = [&] { ++run.cancelled; };
    if (refusing) picker.didRefuseDocument = [&](const QString& path) { run.refused << path; };
    // The tests depend on the dialog answering before this call returns, since run is handed back
    // right after it.
    picker.present();
    return run;
}

class DocumentPickerTest : public ::testing::Test {
protected:
    // Declared before the paths: members are initialised in order of declaration, and the three
    // files are written through folder.
    testsupport::TempFolder folder;
    std::shared_ptr<FakeFileDialog> dialog = std::make_shared<FakeFileDialog>();
    QString scene = folder.write(QStringLiteral("Call.vkoscene"), "scene");
    QString upper = folder.write(QStringLiteral("Loud.VKOSCENE"), "scene");
    QString other = folder.write(QStringLiteral("notes.txt"), "text");
};

TEST_F(DocumentPickerTest, AsksTheDialogWithCaptionFolderAndFilter) {
    DocumentPicker picker(dialog, {QStringLiteral("vkoscene")});
    picker.setDirectory(folder.path());
    dialog->fileAnswers.push_back({scene});
    auto run = present(picker);
    // Asserted, not only expected, because the lines below index requests[0].
    ASSERT_EQ(dialog->requests.size(), 1u);
    EXPECT_EQ(dialog->requests[0].kind, FakeFileDialog::Kind::OpenFiles);
    EXPECT_EQ(dialog->requests[0].caption, DocumentPicker::caption);
    EXPECT_EQ(dialog->requests[0].directory, folder.path());
    EXPECT_EQ(dialog->requests[0].filter, QStringLiteral("Documents (*.vkoscene)"));
    ASSERT_TRUE(run.picked);
    EXPECT_EQ(*run.picked, QList<QUrl>{QUrl::fromLocalFile(scene)});
    EXPECT_EQ(run.cancelled, 0);
}

TEST_F(DocumentPickerTest, KeepsOnlyPermittedExistingFiles) {
    struct Case {
        QStringList answer;
        bool multiple;
        QStringList expected;  // empty = cancelled
    };
    // The first two rows give the same answer. With multiple on, both scenes are kept in the order
    // chosen, the upper-case extension included; with it off only scene is kept, although other
    // stands before it. In the remaining rows nothing is left to pick, so each ends in one cancel.
    const Case cases[] = {
        {{other, scene, upper}, true, {scene, upper}},
        {{other, scene, upper}, false, {scene}},
        {{other}, true, {}},
        {{folder.filePath(QStringLiteral("gone.vkoscene"))}, true, {}},
        {{folder.path()}, true, {}},
        {{}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.join(QLatin1Char(',')).toStdString());
        DocumentPicker picker(dialog, {QStringLiteral("vkoscene")}, c.multiple);
        // The fake dialog is shared by the cases while the picker is new in each, so one answer is
        // queued for one presentation.
        dialog->fileAnswers.push_back(c.answer);
        auto run = present(picker);
        if (c.expected.isEmpty()) {
            EXPECT_FALSE(run.picked);
            EXPECT_EQ(run.cancelled, 1);
            continue;
        }
        QList<QUrl> expected;
        for (const auto& path : c.expected) expected << QUrl::fromLocalFile(path);
        ASSERT_TRUE(run.picked);
        EXPECT_EQ(*run.picked, expected);
        EXPECT_EQ(run.cancelled, 0);
    }
}

TEST_F(DocumentPickerTest, AFileOfAnotherKindIsRefusedWhenNothingPermittedWasChosen) {
    struct Case {
        QStringList answer;
        QString refused;  // empty: cancelled, or picked when picked is set
        bool picked = false;
    };
    // A permitted file outweighs a refusal, so {other, scene} is a pick. A missing file is not
    // refused: {gone.txt, other} reports other, and gone.txt alone cancels, as a folder does.
    const Case cases[] = {
        {{other}, other},
        {{other, scene}, {}, true},
        {{folder.filePath(QStringLiteral("gone.txt")), other}, other},
        {{folder.filePath(QStringLiteral("gone.txt"))}, {}},
        {{folder.path()}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.join(QLatin1Char(',')).toStdString());
        DocumentPicker picker(dialog, {QStringLiteral("vkoscene")});
        dialog->fileAnswers.push_back(c.answer);
        auto run = present(picker, true);
        EXPECT_EQ(run.picked.has_value(), c.picked);
        EXPECT_EQ(run.refused, c.refused.isEmpty() ? QStringList() : QStringList{c.refused});
        // One outcome per case: {other} is refused, so 0 cancels are expected, while the empty
        // answer is neither picked nor refused, so 1 is.
        EXPECT_EQ(run.cancelled, !c.picked && c.refused.isEmpty() ? 1 : 0);
    }
}

TEST_F(DocumentPickerTest, WithoutExtensionsAnyFileGoes) {
    // An empty list of extensions lifts the check of the kind, so even the text file is picked.
    DocumentPicker picker(dialog, {}, true);
    EXPECT_EQ(picker.nameFilter(), QStringLiteral("Documents (*)"));
    dialog->fileAnswers.push_back({other});
    auto run = present(picker);
    ASSERT_TRUE(run.picked);
    EXPECT_EQ(run.picked->size(), 1);
}

}  // namespace
}  // namespace ui
