/*
 * Drives the setting editors through real screens over a scene in a temporary folder, from the
 * selected row to the written file. Each fixture registers the destinations, opens a scene and
 * shows a controller in a ScreenStack. Tests then call the controllers' methods directly and let
 * the stack settle before they look at what is on top. Edits are checked twice: in the cue's live
 * value, where they show at once, and in the scene's description, which gets them when the list
 * disappears. The number cases at the end need no screen.
 */
#include "Velkaro/cues/cue.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/settingeditors/color_picker_view_controller.h"
#include "Velkaro/settingeditors/editor_test_support.h"
#include "Velkaro/settingeditors/enum_setting_view_controller.h"
#include "Velkaro/settingeditors/file_setting_view_controller.h"
#include "Velkaro/settingeditors/group_setting_list_view_controller.h"
#include "Velkaro/settingeditors/ordered_asset_folder_setting_view_controller.h"
#include "Velkaro/settingeditors/setting_editor_segues.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "Velkaro/settingeditors/setting_table_view_cell.h"
#include "Velkaro/settingeditors/stepper.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/ui/controllers/document_picker_fake_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_field.h"
#include "testsupport/test_images.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::cueRecord;
using testing::settingRecord;

// The value record of a cue's setting as the scene file has it now.
foundation::JsonObject writtenValue(const Scene& scene, int cue, const QString& name) {
    // Reads the description anew on each call, so calls before and after the list saves can be
    // compared.
    const auto description = testing::writtenDescription(scene);
    const auto* cues = description.array(QStringLiteral("Cues"));
    // Without a cue list, with a cue number past the end or with a name that no setting has, the
    // answer is an empty object.
    if (!cues || cue >= int(cues->size())) return {};
    for (const auto& setting : (*cues)[cue].toObject().value(QStringLiteral("Settings")).toArray()) {
        if (setting.toObject().string(QStringLiteral("SettingName")) == name) return setting.toObject().value(QStringLiteral("SettingType")).toObject();
    }
    return {};
}

// Drops the folders but keeps the order, so "Images/nested/three.png" becomes "three.png" and a
// position in the result is also a position in the scene's file list.
QStringList names(const QStringList& paths) {
    QStringList list;
    for (const auto& path : paths) list << QFileInfo(path).fileName();
    return list;
}

// One cue with a setting of every page kind, and the media the file pages choose among.
class EditorPagesTest : public ::testing::Test {
protected:
    // Registering comes first, because selecting a row finds its page through the registry.
    EditorPagesTest() {
        registerSettingEditorSegues();
        // Some records are shaped for one test: "Photos" excludes "b.png" twice, "Volume" has a
        // fraction to cut, and a trailing false makes a setting fixed. New settings can go
        // anywhere, as the tests find rows by name.
        const QStringList settings{
            settingRecord("Ringtone", R"({"TypeID": "EnumSetting", "SelectedValue": "Chime", "List": ["Bell", "Chime", "Horn"]})"),
            settingRecord("Photos", R"({"TypeID": "OrderedAssetFolderSetting", "FileName": "Shots", "Order": ["a.png", "b.png", "c.png"], "Excluded": ["b.png", "b.png"]})"),
            settingRecord("Wallpaper", R"({"TypeID": "ImageFileSetting", "FileName": "two.png"})"),
            settingRecord("Thread", R"({"TypeID": "TextFileSetting", "FileName": "chat.txt"})"),
            settingRecord("Clip", R"({"TypeID": "VideoFileSetting", "FileName": "clip.mov"})"),
            settingRecord("Sound", R"({"TypeID": "AudioFileSetting", "FileName": "b.mp3"})"),
            settingRecord("Delay seconds", R"({"TypeID": "FloatSetting", "Minimum": 0, "Maximum": 99, "DefaultValue": 2.5})"),
            settingRecord("Name", R"({"TypeID": "TextSetting", "Text": "Anna"})"),
            settingRecord("Locked", R"({"TypeID": "TextSetting", "Text": "fixed"})", false),
            settingRecord("Rings", R"({"TypeID": "NumberSetting", "Minimum": 0, "Maximum": 99, "DefaultValue": 5})"),
            settingRecord("Volume", R"({"TypeID": "SliderSetting", "Value": 42.9})"),
            settingRecord("Accent", R"({"TypeID": "ColorSetting", "Red": 1, "Green": 0, "Blue": 0, "Alpha": 1})"),
            settingRecord("Fixed Accent", R"({"TypeID": "ColorSetting", "Red": 0, "Green": 0, "Blue": 1, "Alpha": 1})", false)};
        // The counts matter: three pictures, one of them in a subfolder, and three sounds make
        // index 2 the last, while the single video leaves nowhere to step. Adding a file here
        // changes the expected ends.
        scene = testing::openScene(folder, "Show", testing::sceneDescription({cueRecord("Sleep", "one", settings)}),
                                   {{"Images/one.png", png()}, {"Images/two.png", png()}, {"Images/nested/three.png", png()},
                                    {"Texts/chat.txt", "Me\thello"}, {"Texts/other.txt", "You\thi"},
                                    {"Videos/clip.mov", "x"}, {"Audios/a.mp3", "x"}, {"Audios/b.mp3", "x"}, {"Audios/c.mp3", "x"}});
        cue = std::dynamic_pointer_cast<Cue>(scene->cues.front());
        list = ui::make<CueViewController>();
        // The cue is set before the stack shows the list, since both the bar's titles and the rows
        // are read from it.
        list->cue = cue;
        stack = std::make_unique<testing::ScreenStack>(list);
    }

    // One plain picture serves for each image file, as the tests ask only whether an image is
    // present, not what it shows.
    static QByteArray png() { return testsupport::solidPng(4, qRgb(255, 0, 0)); }

    // A setting's position in the cue is also its table row, because the list shows the settings
    // unsorted and unfiltered. An unknown name gives -1.
    int row(const QString& name) const {
        for (int index = 0; index < int(cue->settings.size()); ++index) {
            if (cue->settings[index]->settingName == name) return index;
        }
        return -1;
    }
    // Chooses the setting's row as the performer does and answers the page it opened.
    template <typename Page>
    std::shared_ptr<Page> open(const QString& name) {
        list->tableView()->layoutIfNeeded();
        const auto path = ui::IndexPath::forRow(row(name), 0);
        // didSelectRow asks the table for the row's cell and gives up without one, so the row is
        // brought into view and laid out first.
        list->tableView()->scrollToRow(path, ui::TableViewScrollPosition::Middle, false);
        list->tableView()->layoutIfNeeded();
        list->didSelectRow(*list->tableView(), path);
        // Lets the push finish, so that top is the new page and not the list.
        stack->settle();
        // Null when nothing opened or the page is of another kind, which is why the tests assert
        // the result before using it.
        return std::dynamic_pointer_cast<Page>(stack->top());
    }
    // Answers the live value held by the cue, where writtenValue answers the saved one. The name
    // must be one of the cue's settings, because its row is used directly as an index; a wrong
    // Value type gives null.
    template <typename Value>
    std::shared_ptr<Value> value(const QString& name) const {
        return std::dynamic_pointer_cast<Value>(cue->settings[row(name)]->settingType);
    }
    // Back from the page to the list, and from the list to the scene screen's place: the list writes then.
    void leaveListAfter(bool pageOpen = true) {
        // Pass false when the list is already on top, as after a choice that closed its own page
        // or when no page was opened.
        if (pageOpen) stack->pop();
        // Covering the list makes it disappear, and its viewWillDisappear is what saves the scene.
        stack->push(ui::make<ui::ViewController>());
    }

    // Declared first and so destroyed last: the stack, the list and the scene are released before
    // the folder they work on.
    testsupport::TempFolder folder;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Cue> cue;
    std::shared_ptr<CueViewController> list;
    std::unique_ptr<testing::ScreenStack> stack;
};

// Follows one choice through the page, the live value, the list's row and the file.
TEST_F(EditorPagesTest, ChoicePageTicksTheSelectionAndItsChoiceReachesTheRowAndTheFile) {
    const auto page = open<EnumSettingViewController>("Ringtone");
    ASSERT_TRUE(page);
    EXPECT_EQ(stack->bar->subtitleLabel()->text(), "EnumSetting");
    page->tableView()->layoutIfNeeded();
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 3);
    // "Chime" is entry 1 of Bell, Chime, Horn, so row 1 alone should carry the tick; row 0 stands
    // for the others.
    EXPECT_EQ(page->tableView()->cellForRow(ui::IndexPath::forRow(1, 0))->accessoryType(), ui::TableViewCellAccessoryType::Checkmark);
    EXPECT_EQ(page->tableView()->cellForRow(ui::IndexPath::forRow(0, 0))->accessoryType(), ui::TableViewCellAccessoryType::None);
    EXPECT_EQ(testing::writtenDescription(*scene).isEmpty(), false) << "opening the page wrote the scene";

    page->didSelectRow(*page->tableView(), ui::IndexPath::forRow(2, 0));
    stack->settle();
    EXPECT_EQ(stack->top(), list) << "a choice goes back";
    EXPECT_EQ(value<EnumSetting>("Ringtone")->selectedValue, "Horn");
    // Fetched only after the return, because the list reloads its table whenever it appears and an
    // earlier cell might no longer be the one shown.
    const auto rowCell = std::dynamic_pointer_cast<EnumSettingTableViewCell>(
        list->tableView()->cellForRow(ui::IndexPath::forRow(row("Ringtone"), 0)));
    ASSERT_TRUE(rowCell);
    EXPECT_EQ(rowCell->selectedTextLabel()->text(), "Horn");
    // The list last saved when the page was pushed over it, before the choice was made. Coming
    // back to the list does not save, so the file still has the old value.
    EXPECT_EQ(writtenValue(*scene, 0, "Ringtone").string("SelectedValue"), "Chime") << "not yet written";
    // The choice has already popped the page; popping here as well would be one screen too many.
    leaveListAfter(false);
    EXPECT_EQ(writtenValue(*scene, 0, "Ringtone").string("SelectedValue"), "Horn");
}

// Checks reordering and inclusion together, since both edit the same value: one its order, the
// other its excluded names.
TEST_F(EditorPagesTest, AssetOrderPageMovesNamesAndIncludesEveryCopy) {
    const auto page = open<OrderedAssetFolderSettingViewController>("Photos");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->tableView()->isEditing());
    page->tableView()->layoutIfNeeded();
    // Row 1 is "b.png", the name that the fixture excludes twice.
    const auto first = std::static_pointer_cast<OrderedAssetFolderSettingTableViewCell>(page->tableView()->cellForRow(ui::IndexPath::forRow(1, 0)));
    ASSERT_TRUE(first->didUpdateInclude);
    first->didUpdateInclude(true);
    // Moving row 2 to row 0 turns a, b, c into c, a, b: the moved name is taken out and put in
    // front, and the others keep their order.
    page->moveRowAt(*page->tableView(), ui::IndexPath::forRow(2, 0), ui::IndexPath::forRow(0, 0));
    const auto folderValue = value<OrderedAssetFolderSetting>("Photos");
    EXPECT_EQ(folderValue->order, (QStringList{"c.png", "a.png", "b.png"}));
    EXPECT_TRUE(folderValue->excluded.isEmpty()) << "both copies of the name leave";
    // Excluding the same name twice must list it once, so a repeated switch event cannot pile up
    // copies.
    OrderedAssetFolderSettingViewController::applyInclude(*folderValue, "a.png", false);
    OrderedAssetFolderSettingViewController::applyInclude(*folderValue, "a.png", false);
    EXPECT_EQ(folderValue->excluded, QStringList{"a.png"});
    // The page is still open here, so it is popped first; the list then saves both the order and
    // the exclusions.
    leaveListAfter();
    const auto written = writtenValue(*scene, 0, "Photos");
    EXPECT_EQ(written.value("Order").toStringList(), (QStringList{"c.png", "a.png", "b.png"}));
    EXPECT_EQ(written.value("Excluded").toStringList(), QStringList{"a.png"});
}

// Steps through the pictures to both ends, then picks one from the file list, and expects each
// move to change the setting without a confirmation.
TEST_F(EditorPagesTest, ImagePageBrowsesTheScenesPicturesAndBrowsingIsChoosing) {
    const auto page = open<ImageFileSettingViewController>("Wallpaper");
    ASSERT_TRUE(page);
    EXPECT_EQ(stack->bar->subtitleLabel()->text(), "Select Image");
    EXPECT_TRUE(stack->bar->subtitleLabel()->isUserInteractionEnabled());
    // Expected positions are looked up in the scene's own order, so the test does not depend on
    // how the folder is sorted.
    const QStringList images = names(scene->imageFiles());
    ASSERT_EQ(page->maximumCount, 3);
    EXPECT_EQ(page->currentIndex, images.indexOf("two.png")) << "the setting's file is found by name";
    EXPECT_TRUE(page->noFileLabel()->isHidden());
    EXPECT_FALSE(page->imageView()->image().isNull());
    while (page->currentIndex > 0) page->changeToPrevious();
    // At index 0 only the way forward is open; at the last index the reverse is checked below.
    EXPECT_FALSE(page->prevButton()->isEnabled());
    EXPECT_TRUE(page->nextButton()->isEnabled());
    // Two steps from index 0 reach index 2, the last of three.
    page->changeToNext();
    page->changeToNext();
    EXPECT_FALSE(page->nextButton()->isEnabled());
    EXPECT_TRUE(page->prevButton()->isEnabled());
    EXPECT_EQ(value<ImageFileSetting>("Wallpaper")->fileName, images[2]) << "a picture in a subfolder keeps only its name";
    // A step past the end has to stay at 2 and not wrap round to 0, even when the method is called
    // while its button is disabled.
    page->changeToNext();
    EXPECT_EQ(page->currentIndex, 2);

    page->presentFileList({10, 10});
    stack->settle();
    const auto chooser = page->fileChooser();
    ASSERT_TRUE(chooser);
    ASSERT_EQ(chooser->items.size(), 3u);
    EXPECT_FALSE(chooser->items[0].value(PopoverSelectionTableViewController::imageKey).value<ui::Image>().isNull()) << "rows show the picture";
    // The file list shows the pictures in the scene's order, so a position in images is also a row
    // of the chooser.
    const int one = images.indexOf("one.png");
    chooser->didSelectRow(*chooser->tableView(), ui::IndexPath::forRow(one, 0));
    // Checked before settling on purpose: the setting must not wait for the closing of the list.
    EXPECT_EQ(value<ImageFileSetting>("Wallpaper")->fileName, "one.png") << "chosen before the list has closed";
    stack->settle();
    EXPECT_FALSE(page->presentedViewController());
    leaveListAfter();
    // The bar outlives the page, so the page has to switch the subtitle's touch handling off again
    // when it goes.
    EXPECT_FALSE(stack->bar->subtitleLabel()->isUserInteractionEnabled()) << "the next screen does not open the list";
    EXPECT_EQ(writtenValue(*scene, 0, "Wallpaper").string("FileName"), "one.png");
}

// "Import from device" closes the list and opens the photo library; the page takes nothing from it.
TEST_F(EditorPagesTest, ImportFromDeviceOpensThePhotoLibraryAndChangesNothing) {
    const auto dialog = std::make_shared<ui::FakeFileDialog>();
    // An empty answer stands for a photo library closed without a pick.
    dialog->fileAnswers.push_back({});
    // The dialog is reached through a static function and so outlasts this page; the reset at the
    // end of the test keeps the fake from reaching later ones.
    ImageFileSettingViewController::photoLibraryDialog() = dialog;
    const auto page = open<ImageFileSettingViewController>("Wallpaper");
    ASSERT_TRUE(page);
    // Set before the list is presented, since the list's last entry is expected to be the import
    // one.
    page->enableDeviceImage = true;
    const QString before = value<ImageFileSetting>("Wallpaper")->fileName;
    page->presentFileList({10, 10});
    stack->settle();
    const auto chooser = page->fileChooser();
    ASSERT_TRUE(chooser);
    ASSERT_FALSE(chooser->items.empty());
    EXPECT_EQ(chooser->items.back().value(PopoverSelectionTableViewController::titleKey).toString(),
              ImageFileSettingViewController::importFromDeviceTitle);
    // Building the list must not open the library; only choosing the entry may.
    EXPECT_TRUE(dialog->requests.empty());
    chooser->didSelectRow(*chooser->tableView(), ui::IndexPath::forRow(int(chooser->items.size()) - 1, 0));
    // Settling runs the closing of the list and what follows it, so the checks below see the list
    // gone and exactly one request made.
    stack->settle();
    EXPECT_FALSE(page->presentedViewController()) << "the list has closed";
    ASSERT_EQ(dialog->requests.size(), 1u) << "then the photo library opened";
    EXPECT_TRUE(dialog->requests.front().filter.contains("*.png"));
    EXPECT_EQ(value<ImageFileSetting>("Wallpaper")->fileName, before);
    ImageFileSettingViewController::photoLibraryDialog().reset();
}

// Runs the text, audio and video pages one after another on the same list, each limited to the
// files of its own kind.
TEST_F(EditorPagesTest, TextAndMediaPagesStepWithinTheirOwnFolders) {
    const auto text = open<TextFileSettingViewController>("Thread");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->textView()->text(), "Me\thello");
    const QStringList texts = names(scene->textFiles());
    // With two texts, the other file is after "chat.txt" if that comes first and before it
    // otherwise, so the step is chosen from the actual order.
    if (texts.indexOf("chat.txt") == 0) text->changeToNext();
    else text->changeToPrevious();
    EXPECT_EQ(value<TextFileSetting>("Thread")->fileName, "other.txt");
    EXPECT_EQ(text->textView()->text(), "You\thi");
    // Back to the list, so that the next open selects a row on the screen in front.
    stack->pop();

    const auto sound = open<AudioFileSettingViewController>("Sound");
    ASSERT_TRUE(sound);
    EXPECT_EQ(stack->bar->subtitleLabel()->text(), "Select Audio");
    const QStringList sounds = names(scene->audioFiles());
    EXPECT_EQ(sound->currentIndex, sounds.indexOf("b.mp3"));
    while (sound->nextButton()->isEnabled()) sound->changeToNext();
    EXPECT_EQ(sound->currentIndex, 2);
    EXPECT_EQ(sound->fileNameLabel()->text(), sounds[2]);
    // The player must follow the steps: after the move to the last sound it holds that file, not
    // the one the page opened with.
    EXPECT_EQ(sound->player()->playerItem().fileName(), sounds[2]) << "the preview holds the file shown";
    EXPECT_FALSE(sound->player()->isPlaying()) << "and does not start by itself";
    stack->pop();

    const auto video = open<VideoFileSettingViewController>("Clip");
    ASSERT_TRUE(video);
    // With one video the first index is also the last, so both buttons are disabled.
    EXPECT_EQ(video->maximumCount, 1);
    EXPECT_FALSE(video->nextButton()->isEnabled());
    EXPECT_FALSE(video->prevButton()->isEnabled());
    // This one departure writes the edits made on the earlier pages too, as the whole scene is
    // saved.
    leaveListAfter();
    EXPECT_EQ(writtenValue(*scene, 0, "Thread").string("FileName"), "other.txt");
    EXPECT_EQ(writtenValue(*scene, 0, "Sound").string("FileName"), sounds[2]);
}

// Covers index -1, the state in which the page knows the folder's files but none of them is the
// setting's.
TEST_F(EditorPagesTest, AFileMissingFromTheFolderSelectsNothingUntilThePerformerSteps) {
    // The value is changed before the page opens, since the page looks for its file then. "B.MP3"
    // differs from the folder's "b.mp3" only in case, which must not count as a match.
    value<AudioFileSetting>("Sound")->path = QStringLiteral("/elsewhere/B.MP3");
    const auto sound = open<AudioFileSettingViewController>("Sound");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->currentIndex, -1) << "names differing in case do not match";
    EXPECT_FALSE(sound->noFileLabel()->isHidden());
    // Previous from -1 stays at -1, so stepping back can never choose a file out of nothing.
    sound->changeToPrevious();
    EXPECT_EQ(sound->currentIndex, -1);
    sound->changeToNext();
    EXPECT_EQ(value<AudioFileSetting>("Sound")->fileName, names(scene->audioFiles()).front()) << "next from none is the first";
}

// Edits values in the rows themselves, without opening a page, and checks that a fixed setting's
// field is disabled.
TEST_F(EditorPagesTest, RowsShowTheirValuesAndFixedSettingsCannotChange) {
    list->tableView()->layoutIfNeeded();
    const auto decimal = std::dynamic_pointer_cast<FloatSettingTableViewCell>(
        list->tableView()->cellForRow(ui::IndexPath::forRow(row("Delay seconds"), 0)));
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->textField()->text(), "2.5");
    // "nan" parses as a float but cannot be kept as a setting; with this row's minimum of 0 it
    // ends as 0.0, both in the value and in the file.
    decimal->textField()->setText("nan");
    decimal->commitText();
    EXPECT_EQ(value<FloatSetting>("Delay seconds")->defaultValue, 0.0f);
    const auto name = std::dynamic_pointer_cast<TextSettingTableViewCell>(list->tableView()->cellForRow(ui::IndexPath::forRow(row("Name"), 0)));
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->textField()->isEnabled());
    name->textField()->setText("Bea");
    // Reports the edit as the field would; the action that the list attached to the row then
    // stores the text in the setting.
    name->didUpdate();
    EXPECT_EQ(value<TextSetting>("Name")->text, "Bea");
    // "Locked" lies further down, so it is scrolled into view before its cell is asked for.
    list->tableView()->scrollToRow(ui::IndexPath::forRow(row("Locked"), 0), ui::TableViewScrollPosition::Middle, false);
    list->tableView()->layoutIfNeeded();
    const auto locked = std::dynamic_pointer_cast<TextSettingTableViewCell>(list->tableView()->cellForRow(ui::IndexPath::forRow(row("Locked"), 0)));
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->textField()->isEnabled());
    // No page was opened, so there is nothing to pop before the list is covered.
    leaveListAfter(false);
    EXPECT_EQ(writtenValue(*scene, 0, "Name").string("Text"), "Bea");
    EXPECT_EQ(writtenValue(*scene, 0, "Delay seconds").number("DefaultValue"), 0.0);
}

// Works the controls of three row kinds and compares the stored value with the text shown.
TEST_F(EditorPagesTest, StepperSliderAndColourRowsStoreTheirControlsState) {
    // Scrolls to a row and answers its cell. Scrolling may hand earlier cells to other rows, so
    // the checks on one row finish before the next is fetched.
    const auto cellOf = [this](const QString& name) {
        const auto path = ui::IndexPath::forRow(row(name), 0);
        list->tableView()->scrollToRow(path, ui::TableViewScrollPosition::Middle, false);
        list->tableView()->layoutIfNeeded();
        return list->tableView()->cellForRow(path);
    };
    const auto number = std::dynamic_pointer_cast<NumberSettingTableViewCell>(cellOf("Rings"));
    ASSERT_TRUE(number);
    EXPECT_EQ(number->subtitleLabel()->text(), "5");
    // One step up from 5 gives 6, and both the setting and the label must follow.
    number->stepper()->increment();
    EXPECT_EQ(value<NumberSetting>("Rings")->defaultValue, 6);
    EXPECT_EQ(number->subtitleLabel()->text(), "6");

    const auto slider = std::dynamic_pointer_cast<SliderSettingTableViewCell>(cellOf("Volume"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->subtitleLabel()->text(), "42") << "cut toward zero";
    slider->slider()->setValue(0.75);
    // The test sends the change event itself after setting the value, because the row stores the
    // slider's state in answer to that event.
    slider->slider()->sendActions(ui::ControlEventValueChanged);
    EXPECT_FLOAT_EQ(value<SliderSetting>("Volume")->value, 0.75f) << "the exact value, not the cut one";
    // The label cuts 0.75 to "0" while the setting keeps 0.75; storing the label's number would
    // lose the fraction.
    EXPECT_EQ(slider->subtitleLabel()->text(), "0");

    const auto fixed = std::dynamic_pointer_cast<ColorSettingTableViewCell>(cellOf("Fixed Accent"));
    ASSERT_TRUE(fixed);
    // Selecting the cell is what opens the picker for a colour row, so a fixed row has to ignore
    // it.
    fixed->setSelected(true);
    stack->settle();
    EXPECT_FALSE(list->presentedViewController()) << "a fixed colour opens no picker";
    const auto colour = std::dynamic_pointer_cast<ColorSettingTableViewCell>(cellOf("Accent"));
    ASSERT_TRUE(colour);
    colour->setSelected(true);
    stack->settle();
    auto picker = std::dynamic_pointer_cast<ColorPickerViewController>(list->presentedViewController());
    ASSERT_TRUE(picker);
    // After a cancel the colour must still be the fixture's red, and the picker has to open a
    // second time.
    picker->cancel();
    stack->settle();
    EXPECT_EQ(value<ColorSetting>("Accent")->red, 1.0f) << "a cancel changes nothing";
    colour->presentColorPicker();
    stack->settle();
    picker = std::dynamic_pointer_cast<ColorPickerViewController>(list->presentedViewController());
    ASSERT_TRUE(picker);
    picker->pick(ui::Color(0, 1, 0, 1));
    // Checked before settling, so the colour is shown to arrive with the pick and not with the
    // closing.
    EXPECT_EQ(value<ColorSetting>("Accent")->green, 1.0f) << "the colour is the setting's before the picker closes";
    EXPECT_EQ(value<ColorSetting>("Accent")->red, 0.0f);
    stack->settle();
    EXPECT_FALSE(list->presentedViewController());
}

// What the decimal row makes of typed text within the row's bounds: always a finite number to save.
TEST(FloatSettingNormalisationTest, TypedTextBecomesANumberWithinTheBounds) {
    // One typed text, the row's bounds and the text the field should show afterwards.
    struct Case {
        const char* typed;
        float minimum, maximum;
        const char* text;
    };
    // Text that is no number, including one with a space before or after it, counts as 0 and is
    // then held to the bounds: "abc" within 10 to 99 gives 10.0. "0x10" is read as sixteen, and
    // "1e40" is too large for a float and ends at the maximum, 5.0. When the bounds are crossed,
    // as with 10 and 5, the minimum wins.
    const Case cases[] = {
        {"12.50", 0, 99, "12.5"}, {"1000", 0, 99, "99.0"},  {"-3", 0, 99, "0.0"},   {"abc", 0, 99, "0.0"},
        {"", 0, 99, "0.0"},        {" 5", 0, 99, "0.0"},     {"5 ", 0, 99, "0.0"},   {"abc", 10, 99, "10.0"},
        {"5", 0, 99, "5.0"},       {"1e1", 0, 99, "10.0"},   {"0x10", 0, 99, "16.0"}, {"nan", 2, 99, "2.0"},
        {"NAN", 0, 99, "0.0"},     {"inf", 0, 99, "99.0"},   {"-infinity", 1, 99, "1.0"}, {"0.1", 0, 99, "0.1"},
        {"1e40", -5, 5, "5.0"},    {"7", 10, 5, "10.0"},
    };
    for (const auto& test : cases) {
        const auto result = FloatSettingTableViewCell::normalize(QString::fromUtf8(test.typed), test.minimum, test.maximum);
        EXPECT_EQ(result.text, QString::fromUtf8(test.text)) << test.typed;
        EXPECT_TRUE(std::isfinite(result.value)) << test.typed;
        // The shown text must read back as exactly the stored number, so the row never shows one
        // value and saves another.
        EXPECT_EQ(result.value, result.text.toFloat()) << test.typed;
    }
}

// A cue whose only setting refers to the contact group "Mum", and four groups to choose among: two
// contacts named "Mum", one named "Dad" and a wallpaper group. The shared name tests how the
// chooser deals with duplicates.
class GroupChooserTest : public ::testing::Test {
protected:
    GroupChooserTest() {
        registerSettingEditorSegues();
        // Builds a group's record; a null description leaves its settings empty, so only the first
        // "Mum" has one to show.
        const auto group = [](const char* name, const char* type, const char* description) {
            return QStringLiteral(R"({"GroupName": "%1", "GroupTypeID": "%2", "Settings": [%3]})")
                .arg(name, type, description ? settingRecord("Description", QStringLiteral(R"({"TypeID": "TextSetting", "Text": "%1"})").arg(description)) : QString());
        };
        scene = testing::openScene(
            folder, "Show",
            testing::sceneDescription({cueRecord("Sleep", "one", {settingRecord("Caller", R"({"TypeID": "GroupSetting", "GroupName": "Mum", "GroupTypeID": "Contact"})")})},
                                      {group("Mum", "Contact", "Her own number"), group("Wall", "Wallpaper", nullptr), group("Dad", "Contact", nullptr),
                                       group("Mum", "Contact", nullptr)}));
        cue = std::dynamic_pointer_cast<Cue>(scene->cues.front());
        chooser = ui::make<GroupSettingListViewController>();
        // Hands over the cue and the setting's index as CueViewController::prepareChooser does,
        // before the chooser is shown.
        chooser->cue = cue;
        chooser->index = 0;
        stack = std::make_unique<testing::ScreenStack>(chooser);
        // The chooser notes its selected row while drawing the cells, so the rows have to be laid
        // out before a test reads selectedIndexPath.
        chooser->tableView()->layoutIfNeeded();
    }
    // Reads the reference from the cue on each call, so a test sees what the chooser has stored
    // there.
    std::shared_ptr<GroupReferenceSetting> reference() const { return std::dynamic_pointer_cast<GroupReferenceSetting>(cue->settings[0]->settingType); }

    testsupport::TempFolder folder;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Cue> cue;
    std::shared_ptr<GroupSettingListViewController> chooser;
    std::unique_ptr<testing::ScreenStack> stack;
};

// Separates the two things a row can do: choosing it changes the reference, while opening its
// settings only shows them.
TEST_F(GroupChooserTest, ListsTheReferencesTypeAndRepointsIt) {
    // The wallpaper group drops out, which leaves Mum, Dad, Mum at rows 0, 1 and 2.
    ASSERT_EQ(chooser->filteredGroupSettings.size(), 3u) << "only the contact groups, in the scene's order";
    EXPECT_EQ(chooser->filteredGroupSettings[1]->groupName, "Dad");
    EXPECT_EQ(stack->bar->titleLabel()->text(), "Caller");
    EXPECT_EQ(stack->bar->subtitleLabel()->text(), "Her own number") << "the named group's own description";
    ASSERT_TRUE(chooser->selectedIndexPath);
    EXPECT_EQ(chooser->selectedIndexPath->row(), 2) << "both groups named Mum carry the mark; the last one drawn is kept";

    chooser->didSelectRow(*chooser->tableView(), ui::IndexPath::forRow(1, 0));
    EXPECT_EQ(reference()->groupName, "Dad");
    EXPECT_EQ(reference()->groupTypeID, "Contact");
    EXPECT_EQ(chooser->selectedIndexPath->row(), 1);

    // Goes through the chooser's own segue to the settings of the group at row 0, although the
    // reference now names row 1.
    chooser->openGroupSettings(0);
    stack->settle();
    const auto groupList = std::dynamic_pointer_cast<GroupSettingViewController>(stack->top());
    ASSERT_TRUE(groupList);
    EXPECT_EQ(groupList->groupSetting, chooser->filteredGroupSettings[0]);
    EXPECT_EQ(reference()->groupName, "Dad") << "opening a group's settings re-points nothing";
    EXPECT_EQ(stack->bar->subtitleLabel()->text(), "Contact");
}

}  // namespace
}  // namespace velkaro
