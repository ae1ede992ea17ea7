#pragma once

#include "Velkaro/scenes/phone/card/contact_card_fields.h"
#include "Velkaro/scenes/phone/card/contact_card_look.h"
#include "Velkaro/scenes/phone/common/screen_look_source.h"
#include "Velkaro/scenes/phone/card/contact_card_sections.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The contact card of the classic looks: a tall header with the picture, the name and five action
// buttons, a compact header once the card scrolls up, and the grouped rows of the contact's data. A
// selectable row, an action button or a FaceTime icon ends the step.
class ContactCardMainViewController : public ui::ViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ContactCardFields {
public:
    // One action button of a header: a picture over a title on a dark plate.
    class Button : public ui::Control {
    public:
        std::shared_ptr<ui::ImageView> imageView;
        std::shared_ptr<ui::Label> titleLabel;
        std::function<void()> didTap;
        bool isEnabled = true;
        static std::shared_ptr<Button> make(const ui::Image& image, const QString& title);
        void tapped() {
            if (isEnabled && didTap) didTap();
        }
        // The picture 8 below the top, the title 2 under it, both centred.
        void layoutSubviews() override;
    };

    static constexpr double smallHeaderHeight = 250, largeHeaderHeight = 400;

    std::shared_ptr<ui::TableView> tableView;
    std::function<void()> didEndAction;
    std::shared_ptr<ui::View> headerView;
    std::optional<ui::Image> userIcon;
    std::shared_ptr<ui::View> overlayHeaderView;
    std::shared_ptr<Button> emailButton;
    std::shared_ptr<ui::Label> headerNameLabel, overlayNameLabel;
    std::shared_ptr<ui::ImageView> headerImageView, overlayImageView;
    double headerImageSize = 80;
    double headerHeight = smallHeaderHeight;

    ContactCardSections sections() const;
    // The look and device the card draws with: its screen hands them over before the card loads and
    // at every step.
    void useLook(const ScreenLookSource& looks, const ContactCardMetrics& metrics) {
        looks_ = &looks;
        metrics_ = metrics;
    }
    // Fills the card from a cue's settings; what a cue leaves out keeps its value.
    void setupContent(const ContactCardStep& step);
    void layoutHeader();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    int numberOfSections(ui::TableView&) override { return sections().count(); }
    int numberOfRowsInSection(ui::TableView&, int section) override { return sections().rowsIn(section); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    ui::Color calibrated(const ui::Color& color) const { return looks_->currentLook().color(color); }
    ui::Image picture(const QString& name) const { return looks_->currentLook().picture(name); }
    std::shared_ptr<ui::View> makeButtonRow();
    void layoutHeaderContents();
    // The large header at the top of the content, stretched up to the table's top when pulled past it.
    void placeHeaderForOffset();
    void endStep() const {
        if (didEndAction) didEndAction();
    }

    const ScreenLookSource* looks_ = nullptr;
    ContactCardMetrics metrics_;
    std::shared_ptr<ui::View> headerButtons_, overlayButtons_;
    std::shared_ptr<ui::ImageView> backImageView_, editImageView_;
    bool overlayShown_ = true;
};

}  // namespace velkaro
