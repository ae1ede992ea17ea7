/*
 * Checks where a setting cell sends its file when asked to open it. One cell is given a text,
 * folder, video, image and empty setting in turn. A small shell script named in the preferences
 * records the path it was started with, and a handler for file URLs collects what would go to the
 * desktop, so no real application starts. The order matters, since the list of opened URLs grows
 * through the test.
 */
#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/setting_cells.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/file_setting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace orbisk::editor {
namespace {

// Stands in for the desktop's handler of file URLs.
class DesktopHandler : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its slot name, so open must stay a slot with this name; the
    // destructor takes the handler back before the object goes.
    DesktopHandler() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Gives the file's trimmed text, or an empty string if it has not appeared after ten seconds, so a
// missing opener shows up as a failed comparison and not as a hang.
QString written(const QString& path) {
    // The opener runs detached; wait for it, but not forever.
    const QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

TEST(FileCellOpenTest, ASecondaryClickOpensEachKindAsItsPreferenceSays) {
    testing::WindowFixture fixture;
    QTemporaryDir root;
    const QString text = root.filePath("notes.txt");
    const QString image = root.filePath("photo.png");
    const QString video = root.filePath("clip.mov");
    for (const QString& path : {text, image, video}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString folder = root.filePath("pictures");
    QDir().mkpath(folder);
    const QString received = root.filePath("received");
    const QString opener = root.filePath("opener.sh");
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The path goes to a temporary name first and is then renamed, so the waiting test, which
        // looks only for the file's existence, cannot read it half written.
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" " + received.toUtf8() + "\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QSettings().setValue(textFileApplicationKey, opener);
    // With no stored value the image setting falls back to its default application.
    QSettings().remove(imageFileApplicationKey);

    DesktopHandler desktop;
    auto* cell = new FileSettingCellView(fixture.window->centralWidget());
    // Goes through the same cell each time, so a new setting must fully replace the one before it.
    const auto open = [&](std::shared_ptr<FileSetting> setting, const QString& path) {
        setting->setAuthoringPath(QUrl::fromLocalFile(path));
        cell->setObjectValue(setting);
        cell->openSelectedFile();
    };

    open(std::make_shared<TextFileSetting>(), text);
    EXPECT_EQ(written(received), text) << "the text file goes to the program its preference names";
    EXPECT_TRUE(desktop.opened.isEmpty());

    open(std::make_shared<AssetFolderSetting>(), folder);
    open(std::make_shared<VideoFileSetting>(), video);
    // The image preference holds its default, an application of another desktop: the desktop's handler opens it.
    open(std::make_shared<ImageFileSetting>(), image);
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(folder), QUrl::fromLocalFile(image)}))
        << "the folder is shown, the video stays shut, the image opens";

    cell->setObjectValue(std::make_shared<TextFileSetting>());
    cell->openSelectedFile();
    // The count is still the folder and the image from above; the empty setting added nothing.
    EXPECT_EQ(desktop.opened.size(), 2) << "nothing chosen, nothing opened";
    QSettings().remove(textFileApplicationKey);
}

}  // namespace
}  // namespace orbisk::editor

#include "file_cell_open_test.moc"
