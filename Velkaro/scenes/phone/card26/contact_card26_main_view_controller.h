/*
 * Declares a card page that acts as its own table's data source and delegate. The section count is
 * fixed, while row counts are asked from rows() whenever the table wants them. Header and footer
 * callbacks bring in or drop the plate behind their section, and the plates in use are kept by
 * section number. Scrolling decides how strongly the picture's copy should be blurred, and the
 * drawing waits for a display link tick, which is why a pending radius and a last applied one are
 * held apart.
 */
#pragma once

#include "Velkaro/scenes/phone/card/contact_card_fields.h"
#include "Velkaro/scenes/phone/card26/contact_card26_rows.h"
#include "Velkaro/scenes/phone/card26/contact_card_content.h"
#include "Velkaro/uikit/custom_blur_effect_view.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/scrolling/table_view.h"

#include <QImage>
#include <map>
#include <optional>

namespace velkaro {

// The contact card of the os26 look: the picture fixed near the top with a blurred copy that takes
// its place once the list scrolls, the name and four round action buttons in the table's header,
// the sections on translucent blurred plates. Rows, enabled buttons and the FaceTime icons end the step.
class ContactCard26MainViewController : public ContactCardContent,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public ContactCardFields {
public:
    // One round translucent action button of the header.
    class Button : public ui::View {
    public:
        std::shared_ptr<ui::ImageView> imageView;
        std::function<void()> didTap;
        bool isEnabled = true;
        static std::shared_ptr<Button> make(const ui::Image& glyph);
        // A disabled button swallows the tap, and so does one whose didTap was never set, because
        // calling an empty std::function would throw.
        void tapped() {
            if (isEnabled && didTap) didTap();
        }
        void layoutSubviews() override;
    };

    // At 10 frames a second a new blur can be up to 0.1 s behind the scroll position.
    static constexpr double blurredCopySide = 100, maximumBlurRadius = 20, blurFramesPerSecond = 10;
    static constexpr double sectionSpacing = 8;

    // The radius the blurred copy is drawn at for a scroll offset: 0 up to -62, growing to 20 at 400.
    static double blurRadiusForOffset(double offsetY);
    // The copy blurred with its edge pixels repeated outwards, cut to the copy's own size.
    static QImage blurredCopy(const QImage& copy, double radius);

    // Keyed by section number. A section that has left the screen has no entry, and the plates
    // held here are subviews of the table, so map and table must change together.
    std::map<int, std::shared_ptr<CustomBlurEffectView>> sectionBlurViews;
    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> headerView;
    std::optional<ui::Image> userIcon, userIcon2;
    // Kept by name because it depends on the card's data: it is disabled when the phone number or
    // the e-mail address is empty.
    std::shared_ptr<Button> emailButton;
    std::shared_ptr<ui::Label> headerNameLabel;
    std::shared_ptr<ui::ImageView> headerImageView, headerImageView2, blurredHeaderImageView;
    std::optional<ui::Image> blurredHeaderBaseImage;
    std::shared_ptr<ui::DisplayLink> displayLink;
    double pendingBlurRadius = 0;
    // Starts below the 0 to 20 range of blurRadiusForOffset, so no real radius equals it before
    // the first blur.
    double lastAppliedRadius = -1;
    double headerImageSize = 80;
    double headerHeight = 250;
    std::shared_ptr<ui::View> topToolBarView;
    std::shared_ptr<ui::Button> backButton, editButton;

    ContactCard26Rows rows() const;
    void setupContent(const ContactCardStep& step) override;
    void applyPendingBlurIfNeeded();
    void layoutSectionBackgrounds();
    void scrollToTop();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    int numberOfSections(ui::TableView&) override { return ContactCard26Rows::sectionCount; }
    int numberOfRowsInSection(ui::TableView&, int section) override { return rows().rowsIn(section); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath& indexPath) override;
    void didEndDisplayingCell(ui::TableView&, ui::TableViewCell&, const ui::IndexPath& indexPath) override;
    // With 8 points below one section and 8 above the next, the rows of neighbouring sections
    // stand 16 points apart.
    std::optional<double> heightForHeaderInSection(ui::TableView&, int) override { return sectionSpacing; }
    std::optional<double> heightForFooterInSection(ui::TableView&, int) override { return sectionSpacing; }
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int) override { return clearSectionEdge(); }
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView&, int) override { return clearSectionEdge(); }
    void willDisplayHeaderView(ui::TableView&, ui::View&, int section) override { showSectionEdge(section); }
    void willDisplayFooterView(ui::TableView&, ui::View&, int section) override { showSectionEdge(section); }
    // An edge can leave the screen while rows of its section still show, so both edges go through
    // the same conditional removal.
    void didEndDisplayingHeaderView(ui::TableView&, ui::View&, int section) override { removeSectionBackgroundIfOffscreen(section); }
    void didEndDisplayingFooterView(ui::TableView&, ui::View&, int section) override { removeSectionBackgroundIfOffscreen(section); }
    void didSelectRow(ui::TableView&, const ui::IndexPath&) override { endStep(); }
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    // For callbacks kept by views the card owns. A strong pointer there would close a ring from
    // card to view to callback and keep the card alive.
    std::weak_ptr<ContactCard26MainViewController> weakCard();
    void startDisplayLink();
    void ensureSectionBackground(int section);
    void removeSectionBackgroundIfOffscreen(int section);
    bool platesLieBeneathTheRows() const;
    void showSectionEdge(int section);
    static std::shared_ptr<ui::View> clearSectionEdge();
    void layoutHeaderContents();
    std::shared_ptr<ui::View> makeButtonRow();
    std::shared_ptr<ui::TableViewCell> faceTimeCell(double width);

    std::shared_ptr<ui::ImageView> backgroundView_;
    std::shared_ptr<ui::View> buttonRow_;
};

}  // namespace velkaro
