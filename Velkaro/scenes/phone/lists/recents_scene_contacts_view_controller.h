#pragma once

#include "Velkaro/scenes/phone/lists/contact_sections.h"
#include "Velkaro/scenes/phone/lists/phone_list_style.h"
#include "Velkaro/scenes/phone/lists/recents_root_scene_view_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/bars/search_controller.h"
#include "platform/ui/controls/label.h"

namespace velkaro {

// The Contacts page: the records in letter sections by last or first name, the alphabet index along
// the right edge and, from os16 on, the performer's "My Card" above them.
class RecentsSceneContactsViewController : public RecentsRootSceneViewController {
public:
    static inline const QString myCardCaption = QStringLiteral("My Card");

    // A section's letter, centred 8 points inside its header or, from os27 on, with its baseline 10
    // above the header's bottom.
    class LabelHeaderView : public ui::View {
    public:
        static constexpr double centredInset = 8, baselineInset = 10, sideInset = 16;
        std::shared_ptr<ui::Label> titleLabel;
        bool isOnBaseline() const { return onBaseline_; }
        void alignToBaseline(bool onBaseline);
        void layoutSubviews() override;

    protected:
        void setUp() override;

    private:
        bool onBaseline_ = false;
    };

    bool sortByFirstName = false;
    const std::vector<ContactSection>& sections() const { return sections_; }
    std::shared_ptr<ui::View> headerView;
    std::shared_ptr<ui::ImageView> headerIconView;
    std::shared_ptr<ui::Label> headerTitleLabel, headerSubtitleLabel;
    // Under the bar's titles; searching finds nothing.
    std::shared_ptr<ui::SearchController> searchController = std::make_shared<ui::SearchController>();

    void setDataList(std::vector<RecentsCue::RecentsData> records) override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void applyLook(const PhoneListStep& step) override;

    int numberOfSections(ui::TableView&) override { return static_cast<int>(sections_.size()); }
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    QStringList sectionIndexTitles(ui::TableView&) override { return contactIndexTitles(); }
    int sectionForSectionIndexTitle(ui::TableView&, const QString& title, int) override { return sectionForIndexTitle(sections_, title); }
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return style().rowHeight; }
    std::optional<double> heightForHeaderInSection(ui::TableView&, int) override { return style().sectionHeaderHeight; }
    std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int section) override;

private:
    ContactsListStyle style() const;
    void showHeaderWhenNamed();

    std::vector<ContactSection> sections_;
};

}  // namespace velkaro
