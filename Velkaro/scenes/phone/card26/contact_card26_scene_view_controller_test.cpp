/*
 * Plays cues on a test stage and inspects the card that comes up, from its data and taps to its
 * scrolling, section plates and release. Most tests start a stage, take the card out of the shown
 * screen and then compare its public views with expected values. Time moves when the stage is
 * pumped, so a check made before a pump sees the state ahead of the next display link tick. The
 * blur function and the radius formula are also tested directly, without a stage.
 */
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/phone/card/contact_card_test_support.h"
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"
#include "platform/ui/values/device.h"
#include "platform/ui/bars/tab_bar_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = ContactCard26SceneViewController;
using Card = ContactCard26MainViewController;

class ContactCard26Test : public ::testing::Test {
protected:
    // Screens are looked up by key, so the registration has to come before the first stage starts.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    static std::shared_ptr<Card> cardOf(ScreenStage& stage) { return shownCard<Card, Screen>(stage); }

    // How sharp a picture is: the largest step in grey between neighbouring pixels.
    static int edgeStrength(const QImage& picture) {
        // Compares horizontal neighbours. Greys 10, 200, 190 in a row give 190, while an even or
        // null picture gives 0.
        int largest = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x + 1 < picture.width(); ++x)
                largest = std::max(largest, std::abs(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x + 1, y))));
        return largest;
    }
};

TEST_F(ContactCard26Test, ACueWithoutSettingsShowsTheCardsOwnDataUnderTheContactsTab) {
    // The cue carries no settings at all, so whatever shows comes from the card's own defaults.
    ScreenStage stage({makeCue("ContactCard", "a")}, Appearance::os26);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headerNameLabel->text(), "name");
    EXPECT_EQ(card->tableView->numberOfSections(), 5);
    // Phone, FaceTime, e-mail, address and notes make the five rows.
    EXPECT_EQ(card->tableView->numberOfRowsInSection(1), 5);
    EXPECT_TRUE(card->emailButton->isEnabled);
    const auto tabs = stage.shown<Screen>()->fakeTabBarController;
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(PhoneTab::contacts));
    // Tapping the first tab must leave the selection on contacts.
    stage.tap(static_cast<const ui::View&>(*tabs->tabBar()->buttons()[0]));
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(PhoneTab::contacts));
}

TEST_F(ContactCard26Test, ASecondCardStandsAsTheFirstDidAfterItselfAndAfterAnotherScreen) {
    expectTheSecondCardToStandAsTheFirstDid<Card, Screen>(Appearance::os26);
}

TEST_F(ContactCard26Test, SettingsFillTheCardAndTrimTheAddress) {
    // The second address line has text and the third is a single space, so the joined address
    // needs trimming to come out as "Springfield". The phone number is set but empty, which
    // differs from leaving the setting out.
    ScreenStage stage({makeCue("ContactCard", "a",
                               {setting("Contact Name", text("Anna Maria")), setting("Street Address Line 2", text("Springfield")),
                                setting("Street Address Line 3", text(" ")), setting("Phone Number", text(""))})},
                      Appearance::os26);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headerNameLabel->text(), "Anna Maria");
    EXPECT_FALSE(card->headerImageView2->image().isNull());
    // The resting offset is minus the top inset, not 0, because the list starts below the bar.
    EXPECT_DOUBLE_EQ(card->tableView->contentOffset().y, -card->tableView->adjustedContentInset().top);
    // The name scrolls with the table header and the picture does not, so the name's rectangle is
    // brought into the card view's coordinates before the two are compared.
    EXPECT_GT(card->headerNameLabel->convertRect(card->headerNameLabel->bounds(), card->view().get()).minY(), card->headerImageView2->frame().maxY());
    EXPECT_EQ(card->mapAddress, "Springfield");
    // Without a phone number the data section holds the notes row alone and mail is dimmed.
    EXPECT_EQ(card->tableView->numberOfRowsInSection(1), 1);
    EXPECT_FALSE(card->emailButton->isEnabled);
    EXPECT_DOUBLE_EQ(card->emailButton->imageView->alpha(), 0.25);
}

TEST_F(ContactCard26Test, RowsAndEnabledButtonsEndTheStepAndTheBackButtonDoesNot) {
    struct Tap {
        const char* name;
        QStringList settings;
        std::function<std::shared_ptr<ui::View>(Card&)> target;
        bool ends;
    };
    // Returns a function instead of a cell, because the table of taps is written before any card
    // exists. The section and index are copied in, so they outlive this call.
    const auto row = [](int section, int index = 0) {
        return [=](Card& card) -> std::shared_ptr<ui::View> { return cardCellAt(card, section, index); };
    };
    const auto button = [](int index) {
        // The other buttons have no member of their own and are reached through the mail button's
        // parent, where index 3 is the mail button itself.
        return [=](Card& card) -> std::shared_ptr<ui::View> { return card.emailButton->superview()->subviews()[static_cast<std::size_t>(index)]; };
    };
    const Tap taps[] = {
        {"picture row", {}, row(0), true},
        {"Block Caller", {}, row(4), true},
        {"message button", {}, button(0), true},
        {"mail button", {}, button(3), true},
        {"dimmed mail button", {setting("Email Address", text(""))}, button(3), false},
        {"back button", {}, [](Card& card) -> std::shared_ptr<ui::View> { return card.backButton; }, false},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.name);
        // The second cue gives the step somewhere to go: the current cue is "after" if the tap
        // ended the step and still "a" if it did not.
        ScreenStage stage({makeCue("ContactCard", "a", tap.settings), makeCue("Instructions", "after")}, Appearance::os26);
        stage.start();
        const auto card = cardOf(stage);
        ASSERT_TRUE(card);
        const auto target = tap.target(*card);
        ASSERT_TRUE(target);
        stage.tap(*target);
        stage.pump(1);
        EXPECT_EQ(stage.current(), tap.ends ? "after" : "a");
    }
}

TEST_F(ContactCard26Test, ScrollingBlursTheCopyOnTheNextTickOnly) {
    // The radius grows evenly over the 462 points from -62 to 400. At 169 that is 231 / 462 * 20 =
    // 10, and offsets outside the range stay at 0 or 20.
    const std::pair<double, double> radii[] = {{-300, 0}, {-62, 0}, {169, 10}, {400, 20}, {900, 20}};
    for (const auto& [offset, radius] : radii) EXPECT_DOUBLE_EQ(Card::blurRadiusForOffset(offset), radius) << offset;

    // Both cues show a contact card, so stepping on reuses the same card and the test can see
    // whether its scroll state is cleared.
    ScreenStage stage({makeCue("ContactCard", "a", {setting("Contact Name", text("Anna"))}), makeCue("ContactCard", "b")}, Appearance::os26);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    const auto shown = [&card] { return card->blurredHeaderImageView->image().pixels(); };
    const QImage before = shown();
    // An even picture has no edges to lose, so the later comparisons need one with some contrast.
    ASSERT_GT(edgeStrength(before), 0);
    // The scroll puts the copy in the sharp picture's place at once; its blur comes with the tick.
    card->tableView->setContentOffset({0, 169});
    EXPECT_DOUBLE_EQ(card->blurredHeaderImageView->alpha(), 1);
    EXPECT_DOUBLE_EQ(card->headerImageView2->alpha(), 0);
    // The picture is still the unblurred one, since no time has passed since the scroll.
    EXPECT_EQ(shown(), before);
    // At 10 frames a second, 0.2 s leaves room for a tick to fall inside.
    stage.pump(0.2);
    // The blurred copy is a small one: compared with the sharp picture brought to its size.
    const QImage blurred = shown();
    ASSERT_FALSE(blurred.isNull());
    const QImage sharpAtItsSize = before.scaled(blurred.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An edge of 100 in the scaled sharp picture has to drop below 25 in the blurred one.
    EXPECT_LT(edgeStrength(blurred), edgeStrength(sharpAtItsSize) / 4);
    // Further down the largest radius blurs it more.
    card->tableView->setContentOffset({0, 900});
    stage.pump(0.2);
    EXPECT_LT(edgeStrength(shown()), edgeStrength(blurred));
    // The next cue starts at the top with the sharp picture showing.
    stage.next();
    // Without this the checks below could pass on a fresh card that was never scrolled.
    ASSERT_EQ(cardOf(stage), card);
    EXPECT_DOUBLE_EQ(card->headerImageView2->alpha(), 1);
    EXPECT_DOUBLE_EQ(card->blurredHeaderImageView->alpha(), 0);
    EXPECT_FALSE(card->headerImageView2->image().isNull());
    EXPECT_DOUBLE_EQ(card->tableView->contentOffset().y, -card->tableView->adjustedContentInset().top);
    EXPECT_GT(card->headerNameLabel->convertRect(card->headerNameLabel->bounds(), card->view().get()).minY(), card->headerImageView2->frame().maxY());
}

TEST_F(ContactCard26Test, SectionPlatesLieBehindEveryRowAndSpanTheirSection) {
    ScreenStage stage({makeCue("ContactCard", "a")}, Appearance::os26);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    // Rows the table adds while scrolling come in after the first plates were made.
    card->tableView->scrollToRow({4, 0}, ui::TableViewScrollPosition::Bottom, false);
    card->view()->layoutIfNeeded();
    ASSERT_TRUE(card->sectionBlurViews.contains(1));
    const auto& views = card->tableView->subviews();
    // Subviews are drawn in order from back to front, so the highest plate index has to be lower
    // than the lowest cell index.
    std::size_t lastPlate = 0, firstCell = views.size();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const bool plate = std::any_of(card->sectionBlurViews.begin(), card->sectionBlurViews.end(), [&](const auto& entry) { return entry.second == views[i]; });
        if (plate) lastPlate = std::max(lastPlate, i);
        if (!plate && std::dynamic_pointer_cast<ui::TableViewCell>(views[i])) firstCell = std::min(firstCell, i);
    }
    EXPECT_LT(lastPlate, firstCell);
    // The first and last of the five data rows together span the section. The plate must match
    // that rectangle exactly, without the header and footer spacing.
    const ui::Rect section = card->tableView->rectForRow({1, 0}).united(card->tableView->rectForRow({1, 4}));
    EXPECT_EQ(card->sectionBlurViews.at(1)->frame(), section);
}

TEST_F(ContactCard26Test, APlateGoesWithItsSectionAndComesBackWithIt) {
    ScreenStage stage({makeCue("ContactCard", "a")}, Appearance::os26);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    // Lists the sections that have a plate now and checks on the way that each plate still hangs
    // in the table.
    const auto plates = [&] {
        std::vector<int> sections;
        for (const auto& [section, plate] : card->sectionBlurViews) {
            EXPECT_EQ(plate->superview().get(), card->tableView.get());
            sections.push_back(section);
        }
        return sections;
    };
    ASSERT_TRUE(card->sectionBlurViews.contains(0));
    // A short table, so that the first sections can leave it.
    const auto table = card->tableView;
    table->setFrame({0, 0, table->bounds().width(), 300});
    table->scrollToRow({4, 0}, ui::TableViewScrollPosition::Bottom, false);
    table->layoutIfNeeded();
    // The picture row's section has scrolled away; the last one shows.
    EXPECT_FALSE(card->sectionBlurViews.contains(0));
    EXPECT_TRUE(card->sectionBlurViews.contains(4));
    const auto away = plates();
    // Counts the blur views really in the table. One dropped from the map but left in the view
    // tree would make this count larger than the map.
    EXPECT_EQ(std::count_if(table->subviews().begin(), table->subviews().end(),
                            [](const auto& view) { return std::dynamic_pointer_cast<CustomBlurEffectView>(view) != nullptr; }),
              static_cast<long>(away.size()));
    card->scrollToTop();
    table->layoutIfNeeded();
    EXPECT_TRUE(card->sectionBlurViews.contains(0));
    EXPECT_FALSE(card->sectionBlurViews.contains(4));
    // Called for the parent checks inside it; the returned list is not needed.
    plates();
    // The rows' separators are half-white on the dark plates.
    const auto row = cardCellAt(*card, 1, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->separatorColor(), ui::Color::white(1, 0.5));
}

TEST_F(ContactCard26Test, OnTheNewerSystemTheOs26CardFadesRowsUnderItsBarSoftlyAndTheOs27CardLeavesThatToItsBand) {
    // The soft edge is expected for one pairing alone, system 26 with the os26 look. The other
    // three cover an older system, the newer look and both together.
    const struct {
        int system;
        Appearance look;
        bool shown;
    } cases[] = {{26, Appearance::os26, true}, {25, Appearance::os26, false}, {26, Appearance::os27, false}, {25, Appearance::os27, false}};
    for (const auto& c : cases) {
        // Puts system and look into one number, so a failure names its case.
        SCOPED_TRACE(c.system * 1000 + appearanceRawValue(c.look));
        ui::ScopedDevice device(ui::Device::current().profile());
        ui::Device::current().setSystemVersion(QVersionNumber(c.system));
        ScreenStage stage({makeCue("ContactCard", "a", {setting("Contact Name", text("Anna"))})}, c.look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        screen->view()->layoutIfNeeded();
        std::shared_ptr<ui::TableView> table;
        // The two cards are separate classes with a table each, so both casts are tried and the
        // one that fits supplies the table.
        if (const auto card = std::dynamic_pointer_cast<Card>(screen->fakeContacts)) table = card->tableView;
        if (const auto card = std::dynamic_pointer_cast<ContactCard27MainViewController>(screen->fakeContacts)) table = card->tableView;
        ASSERT_TRUE(table);
        EXPECT_EQ(table->isTopEdgeEffectHidden(), !c.shown);
        if (!c.shown) {
            // A hidden edge may have no layer at all or a hidden one, and both count.
            EXPECT_TRUE(!table->topEdgeEffectLayer() || table->topEdgeEffectLayer()->isHidden());
            continue;
        }
        EXPECT_EQ(table->topEdgeEffectStyle(), ui::ScrollEdgeEffectStyle::Soft);
        const auto edge = table->topEdgeEffectLayer();
        ASSERT_TRUE(edge);
        // The card opens at the top, where nothing lies under the bar yet.
        EXPECT_EQ(edge->opacity(), 0);
        table->setContentOffset({0, 200});
        screen->view()->layoutIfNeeded();
        EXPECT_EQ(edge->opacity(), 1);
        // The layer is placed in the table's scrolling coordinates, so it has to move down by the
        // offset of 200 to stay at the top of what is visible.
        EXPECT_EQ(edge->frame().minY(), 200);
        EXPECT_EQ(edge->frame().height(), table->adjustedContentInset().top + ui::ScrollView::softEdgeExtent);
    }
}

TEST(ContactCard26BlurTest, TheBlurredCopyRepeatsItsEdgesInsteadOfFadingThem) {
    // Left half red, right half blue: the blur mixes them in the middle but the corners keep their colour.
    QImage copy(100, 100, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) copy.setPixel(x, y, x < 50 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QImage blurred = Card::blurredCopy(copy, Card::maximumBlurRadius);
    ASSERT_EQ(blurred.size(), copy.size());
    // Full opacity in the corners shows that the blur took in repeated edge pixels. Transparent
    // surroundings would have lowered the alpha there.
    for (const QPoint corner : {QPoint(0, 0), QPoint(0, 99), QPoint(99, 0), QPoint(99, 99)}) EXPECT_EQ(qAlpha(blurred.pixel(corner)), 255) << corner.x();
    EXPECT_GT(qRed(blurred.pixel(0, 50)), 200);
    EXPECT_GT(qBlue(blurred.pixel(99, 50)), 200);
    const QRgb middle = blurred.pixel(50, 50);
    // Both colours must be present at the seam, which an unblurred copy would fail, as pixel 50
    // there is pure blue.
    EXPECT_GT(qRed(middle), 60);
    EXPECT_GT(qBlue(middle), 60);
}

TEST_F(ContactCard26Test, RepeatedScenesFreeEveryCard) {
    // Weak pointers, so that the list itself keeps no card alive.
    std::vector<std::weak_ptr<Card>> cards;
    for (int run = 0; run < 3; ++run) {
        ScreenStage stage({makeCue("ContactCard", "a", {setting("Contact Name", text("Anna"))})}, Appearance::os26);
        stage.start();
        const auto card = cardOf(stage);
        ASSERT_TRUE(card);
        // A display link that is not running could hide a leak, so the test first makes sure it
        // is.
        ASSERT_TRUE(card->displayLink && card->displayLink->isValid());
        // Scrolling and pumping puts the link and the blur to work before the card is dropped.
        card->tableView->setContentOffset({0, 100});
        stage.pump(0.3);
        cards.push_back(card);
    }
    // By now each run's stage and local pointer are gone. A card still alive would have to be held
    // by a callback or by the display link.
    for (const auto& card : cards) EXPECT_TRUE(card.expired());
}

}  // namespace
}  // namespace velkaro
