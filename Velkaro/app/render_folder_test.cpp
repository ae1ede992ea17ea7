/*
 * Puts two renders of a thousand steps into one output folder and checks that the second replaces
 * the first while a file of another name stays, then checks the name rule this rests on. The
 * renders are small files under picture names, whose contents tell which render they came from.
 */
#include "Velkaro/app/render_folder.h"

#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// What a render of `steps` steps writes, named as the render names its pictures, each file holding `contents`.
QStringList writeRender(const RenderFolder& folder, int steps, const QByteArray& contents) {
    QStringList names;
    for (int step = 1; step <= steps; ++step) {
        // The width is a minimum: step 7 gives "007", step 1000 gives "1000".
        names << QString::asprintf("%03d-Text.png", step);
        // Steps 250, 500, 750 and 1000 get a second picture, so with the list a thousand steps
        // make 1005 files.
        if (step % 250 == 0) names << QString::asprintf("%03d-Text_001.png", step);
    }
    names << RenderFolder::unresolvedListName;
    for (const QString& name : names) {
        QFile file(QDir(folder.path()).filePath(name));
        // A fatal assertion needs a function returning void, so a failed write is only recorded
        // here.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()) << name.toStdString();
    }
    return names;
}

TEST(RenderFolderTest, ASceneOfAThousandStepsRenderedTwiceIntoOneFolderLeavesTheSecondRenderAndTheUsersFile) {
    const testsupport::TempFolder work;
    const QString output = work.filePath(QStringLiteral("render"));
    work.write(QStringLiteral("render/notes.txt"), "the user's");
    for (const QByteArray& render : {QByteArray("first"), QByteArray("second")}) {
        auto folder = RenderFolder::beside(output);
        ASSERT_TRUE(folder) << folder.error().toStdString();
        QStringList expected = writeRender(*folder, 1000, render);
        // QFile::rename does not overwrite. On the second pass an earlier picture that
        // isRenderFile missed, such as "1000-Text.png", would still be in the way and make this
        // fail.
        const auto placed = folder->putInPlace();
        ASSERT_TRUE(placed) << render.constData() << ": " << placed.error().toStdString();

        expected << QStringLiteral("notes.txt");
        expected.sort();
        // Hidden files are listed too, so a stray one left in the output folder would break the
        // comparison.
        QStringList there = QDir(output).entryList(QDir::Files | QDir::Hidden);
        there.sort();
        EXPECT_EQ(there, expected) << render.constData();
        // These names straddle the change from three digits to four. Both renders use the same
        // names, so only the contents show that the second took over.
        for (const QString& name : {QStringLiteral("999-Text.png"), QStringLiteral("1000-Text.png"), QStringLiteral("1000-Text_001.png")}) {
            QFile file(QDir(output).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == render) << render.constData() << ": " << name.toStdString();
        }
    }
    QFile notes(QDir(output).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "the user's");
}

TEST(RenderFolderTest, TellsTheRendersFilesFromOthers) {
    const struct {
        const char* name;
        // "12345-Text_002.png" passes because \w also matches the underscore; "01-Text.png" fails
        // for having two digits.
        bool rendered;
    } cases[] = {{"001-Text.png", true},     {"1000-Text.png", true}, {"12345-Text_002.png", true}, {"unresolved-assets.txt", true},
                 {"01-Text.png", false},     {"notes.txt", false},    {"1000-Text.jpg", false},     {"abc-Text.png", false}};
    for (const auto& one : cases) EXPECT_EQ(RenderFolder::isRenderFile(QString::fromUtf8(one.name)), one.rendered) << one.name;
}

}  // namespace
}  // namespace velkaro
