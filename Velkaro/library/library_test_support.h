/*
 * Gives tests a working library on disk and on screen: writeTestSceneFile makes the files, and
 * LibraryScreens owns the services, library, importer, window and touch injector around the
 * screens. A test calls show() first, because it creates the root and the list that the table
 * helpers dereference. The touch helpers then pump the main loop after their gesture, so that the
 * test reads the screens once animations and installs have had their turn.
 */
#pragma once

// The library screens on a virtual clock over a test library, driven by synthetic touches.

#include "Velkaro/library/folder_header_view.h"
#include "Velkaro/library/root_view_controller.h"
#include "Velkaro/library/scene_folder_selection_view_controller.h"
#include "Velkaro/library/scene_importer.h"
#include "Velkaro/library/text_field_alert_controller.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "platform/devices/device_services.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "testsupport/main_loop.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/document_picker_fake_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "platform/ui/views/window.h"
#include "scenefile/scene_file_container.h"
#include "scenefile/zip.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro::testing {

// A scene file of the description (one cue unless told) below folder; bytes that are no scene file when broken.
inline QString writeTestSceneFile(const testsupport::TempFolder& folder, const QString& relativePath, bool broken = false,
                                  const QByteArray& cues = oneCueDescription()) {
    // A broken file is plain text written straight to its place; it skips the archive and the
    // scene file form.
    if (broken) return folder.write(relativePath, "not a scene file");
    const QString description = folder.write(QStringLiteral("scene-sources/output.json"), cues);
    const QString archive = folder.filePath(QStringLiteral("scene-sources/archive.zip"));
    EXPECT_TRUE(scenefile::Zip::createArchive({{"output.json", description}}, archive, scenefile::archivePassword()));
    const QString file = folder.filePath(relativePath);
    // The path may lead through folders that don't exist yet, such as the "files" folder that
    // sceneFile() puts in front.
    QDir().mkpath(QFileInfo(file).absolutePath());
    EXPECT_TRUE(scenefile::writeSceneFile(archive, file, scenefile::SceneFileForm::current));
    return file;
}

class LibraryScreens {
public:
    LibraryScreens() {
        // The permissions are granted up front, so the tests don't depend on the answer to a
        // permission request.
        for (const auto permission : {devices::Permission::Camera, devices::Permission::Microphone, devices::Permission::PhotoLibrary}) {
            services->setStatus(permission, devices::AuthorizationStatus::Authorized);
        }
        library.coordinator.setCueMaker(CueRecord::fromDictionary);
        // The root is looked up through a function because it is still null here; show() creates
        // it later. The function captures this object, which therefore has to stay where it is.
        importer = std::make_shared<SceneImporter>(library.coordinator, [this] { return root; });
        importer->setDownloadFolder(documents.filePath("downloads"));
        QDir().mkpath(documents.filePath("downloads"));
    }
    // Ends the screens and the watcher while the members they work with still exist. A test that
    // never called show() has no root to end.
    ~LibraryScreens() {
        if (root) root->endLifetime();
        library.coordinator.watcher.reset();
    }

    // The root screen with the list, in a window of the device's screen.
    void show() {
        root = ui::make<RootViewController>(library.coordinator, importer, dialog);
        root->showAsRoot(window);
        list = root->libraryList();
        // A failed ASSERT leaves only this method, not the test that called it.
        ASSERT_TRUE(list);
        pump(1);
    }

    // Settles installs first, so their results are there when time moves, and again afterwards,
    // since the pumped turns may start new ones. Layout comes last so that the rects read next are
    // current. The default of 0.1 s runs in two steps of 0.05 s.
    void pump(double seconds = 0.1) {
        constexpr double step = 0.05;
        settleInstalls();
        foundation::pumpMainLoop(clock.clock(), seconds, step);
        settleInstalls();
        window->layoutIfNeeded();
    }
    // Installs run on a worker: their ends arrive on later turns of the main loop.
    void settleInstalls() {
        // Waits for the importer's own count and not for an amount of virtual time. If the wait
        // fails, the failure is recorded and the test goes on.
        EXPECT_TRUE(testsupport::runMainLoopUntil([this] { return importer->installsUnderWay() == 0; }));
    }

    // The controller presented last, over the root.
    std::shared_ptr<ui::ViewController> presented() const {
        // Follows the chain of presentations to its end: with an alert over a screen over the
        // root, the alert is returned. Null when nothing is presented.
        std::shared_ptr<ui::ViewController> top = root ? root->presentedViewController() : nullptr;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return top;
    }
    // Null unless the topmost controller is an alert, so an alert with another controller over it
    // isn't found.
    std::shared_ptr<ui::AlertController> alert() const { return std::dynamic_pointer_cast<ui::AlertController>(presented()); }
    QStringList alertButtons() const {
        QStringList titles;
        if (const auto shown = alert()) {
            for (const auto& action : shown->actions()) titles << action->title();
        }
        return titles;
    }
    // Taps the button of the presented alert's action.
    void choose(const QString& title) {
        pump(1);  // a dialog still coming in takes no taps
        const auto shown = alert();
        ASSERT_TRUE(shown) << "no alert for " << title.toStdString();
        for (const auto& action : shown->actions()) {
            if (action->title() != title) continue;
            const auto button = shown->buttonForAction(action);
            ASSERT_TRUE(button);
            fingers.tap(button->convertPoint(button->bounds().center(), window.get()));
            pump(1);
            // Leaves at the first action with this title; reaching the end of the loop means that
            // no title matched.
            return;
        }
        FAIL() << "no button " << title.toStdString();
    }

    // Headers and rows as the table shows them.
    QStringList headers() const {
        QStringList titles;
        const auto& table = list->sceneListTableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            const auto header = std::dynamic_pointer_cast<FolderHeaderView>(list->viewForHeaderInSection(*table, section));
            // A section without a folder header adds an empty string, which keeps the positions in
            // the list equal to the section numbers.
            titles << (header ? header->titleLabel()->text() : QString());
        }
        return titles;
    }
    QStringList rows(int section) const {
        QStringList names;
        const auto& table = list->sceneListTableView();
        // The count comes from the table's data source and the names from the folders, so a
        // section that reports no rows gives an empty list even when its folder has scenes.
        for (int row = 0; row < list->numberOfRowsInSection(*table, section); ++row) {
            names << list->folders[std::size_t(section)]->scenes[std::size_t(row)]->name();
        }
        return names;
    }
    // The first folder of this name wins. The touch helpers pass the result on to the table
    // unchecked, so the name has to exist there.
    int section(const QString& folderName) const {
        for (std::size_t index = 0; index < list->folders.size(); ++index) {
            if (list->folders[index]->name == folderName) return int(index);
        }
        return -1;
    }
    // A point of the table's content in the window.
    ui::Point inWindow(const ui::Rect& tableRect, double x) const {
        const auto& table = list->sceneListTableView();
        // x counts from the rect's left edge and y is its middle. The conversion depends on the
        // scroll offset, so the point is taken after scrolling.
        return table->convertPoint({tableRect.minX() + x, tableRect.center().y}, window.get());
    }
    void scrollTo(const ui::Rect& tableRect) {
        // Leaves 100 points above the rect but never scrolls past the top: a rect at 400 gives an
        // offset of 300, one at 60 gives 0.
        list->sceneListTableView()->setContentOffset({0, std::max(0.0, tableRect.minY() - 100)}, false);
        pump();
    }
    void tapHeader(const QString& folderName) {
        pump();
        scrollTo(list->sceneListTableView()->rectForHeaderInSection(section(folderName)));
        // The rect is read again because scrollTo() pumps the loop, and a layout in between may
        // have moved the header.
        fingers.tap(inWindow(list->sceneListTableView()->rectForHeaderInSection(section(folderName)), 100));
        pump(1);
    }
    // A long press on a row's order handle (or further right).
    void longPressRow(int sectionIndex, int row, double x = 20) {
        const ui::Rect rect = list->sceneListTableView()->rectForRow(ui::IndexPath::forRow(row, sectionIndex));
        scrollTo(rect);
        const ui::Point point = inWindow(rect, x);
        const int finger = fingers.down(point);
        // Holds the finger for 20 steps of 0.1 s, two seconds in all, shifting it by one point
        // back and forth so that moves arrive while it stays on the row.
        for (int step = 0; step < 20; ++step) {
            fingers.wait(0.1);
            fingers.move(finger, {point.x + (step % 2), point.y});
        }
        fingers.up(finger, point);
        pump(1);
    }
    void typeIntoAlert(const QString& text) {
        // This local is the presented alert and hides the file dialog member of the same name.
        const auto dialog = std::dynamic_pointer_cast<TextFieldAlertController>(presented());
        ASSERT_TRUE(dialog);
        dialog->textFields().front()->setText(text);
    }

    QString sceneFile(const QString& fileName, bool broken = false) const {
        return writeTestSceneFile(documents, "files/" + fileName, broken);
    }

    // The order of the members matters: scopedServices takes services, and fingers takes window
    // and clock. Destruction runs backwards, so the list, root and importer go before the window,
    // clock and library.
    std::shared_ptr<devices::FakeDeviceServices> services = std::make_shared<devices::FakeDeviceServices>();
    devices::ScopedDeviceServices scopedServices{services};
    testsupport::TempFolder documents;
    TestLibrary library;
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::Window> window = ui::make<ui::Window>(ui::Rect{{0, 0}, ui::Device::current().screenSize()});
    ui::TouchInjector fingers{ui::EventDispatcher::create(window), clock.clock()};
    std::shared_ptr<ui::FakeFileDialog> dialog = std::make_shared<ui::FakeFileDialog>();
    std::shared_ptr<SceneImporter> importer;
    std::shared_ptr<RootViewController> root;
    std::shared_ptr<SceneFolderSelectionViewController> list;
};

}  // namespace velkaro::testing
