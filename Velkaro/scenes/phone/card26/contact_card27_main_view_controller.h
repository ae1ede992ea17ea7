#pragma once

#include "Velkaro/scenes/kit/header_blur_view.h"
#include "Velkaro/scenes/phone/card26/contact_card_content.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/scrolling/table_view.h"

#include <QStringList>
#include <vector>

namespace velkaro {

// The contact card of the os27 look: a large round picture, the name and four shortcut buttons over
// a list of translucent panels that fades out under a progressive blur band at the top; past 96
// points of scroll the backdrop darkens and the panels change tint. Panels and enabled shortcuts end the step.
class ContactCard27MainViewController : public ContactCardContent, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // One table row: a data panel or a panel of action texts.
    struct Field {
        enum class Kind { actions, phone, faceTime, email, address, notes };
        Kind kind;
        QStringList actions;
        friend bool operator==(const Field&, const Field&) = default;
    };

    // One round shortcut under the name: a plate with a glyph.
    class ShortcutButton : public ui::View {
    public:
        std::shared_ptr<ui::ImageView> plateView, glyphView;
        std::function<void()> didTap;
        bool isEnabled = true;
        static std::shared_ptr<ShortcutButton> make(const ui::Image& plate, const ui::Image& glyph);
        void tapped() {
            if (isEnabled && didTap) didTap();
        }
        void layoutSubviews() override;
    };

    static constexpr double dimmingOffset = 96, dimmedBackdropAlpha = 0.25, dimmingDuration = 0.5;
    static constexpr double bandTopAboveSafeArea = 68, bandHeight = 200, bandBlurRadius = 267.0 / 167;
    static const ui::Color& panelColor(bool dimmed);
    // The blur band's strength and the list's fade share their offsets, points from the band's top.
    static std::vector<HeaderBlurStop> bandStops();
    static std::vector<HeaderBlurStop> fadeStops();
    // The fade's locations in a list of that height under that safe-area top, each kept inside 0...1
    // (a short safe area puts the first ones above the list), the last one 1.
    static std::vector<double> fadeLocations(double safeAreaTop, double listHeight);
    // The rows a card with that data shows: the data panels present, notes, then five action panels.
    static std::vector<Field> fieldsFor(const QString& phoneNumber, bool useFaceTime, const QString& email, const QString& mapHeader,
                                        const QString& mapAddress, const Language& language);

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<ui::View> contentView, dimView, headerView, topToolBarView;
    std::shared_ptr<ui::GradientLayer> contentFade;
    std::shared_ptr<HeaderBlurView> bandBlurView;
    std::shared_ptr<ui::ImageView> backgroundImageView, avatarView, editPlate;
    std::shared_ptr<ui::Label> nameLabel, editLabel;
    std::vector<std::shared_ptr<ShortcutButton>> shortcutButtons;
    std::vector<Field> fields;
    bool isDimmed = false;
    QString contactName, phoneHeader, phoneNumber, emailHeader, email, mapHeader, mapAddress;
    bool useFaceTime = true;

    void setupContent(const ContactCardStep& step) override;
    void updateContentFade();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    int numberOfRowsInSection(ui::TableView&, int) override { return static_cast<int>(fields.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& indexPath) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath&) override { endStep(); }
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;

private:
    std::weak_ptr<ContactCard27MainViewController> weakCard();
    void buildHeader();
    void buildTopToolBar();
    void layoutHeader(double width);
    void applyDimmed(bool dimmed, bool animated);

    std::shared_ptr<ui::View> shortcutRow_;
    std::shared_ptr<ui::ImageView> backPlate_, backGlyph_;
};

// The OS27 contact picture: the name's first run of Latin letters, kerned, over the card's disc, without
// them while the player hides texts; the shared initials picture where there is no such run or no disc.
ui::Image makeContactCard27InitialsImage(const QString& name, const ScreenLook& look, bool hidesTexts);

}  // namespace velkaro
