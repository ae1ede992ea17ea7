#pragma once

#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/views/view.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace velkaro {

// The os27 call screen's "More" menu: a full-screen dimming that grows a rounded glass sheet out of the
// button that opened it, listing what the call could do next. The rows are pictures only; a tap
// anywhere closes the menu.
class CallMoreMenuView : public ui::View {
public:
    struct Row {
        struct Symbol {
            QStringList names;  // tried in order
            ui::Color color;
            double scale = 0.5;  // of the icon's side
        };
        struct Monogram {
            QString initials;
        };
        struct Record {};
        using Icon = std::variant<Symbol, Monogram, Record>;

        QString title;
        std::optional<QString> detail;
        std::optional<QString> badge;
        Icon icon;
    };
    using Calibration = std::function<ui::Color(const ui::Color&)>;

    static constexpr double cornerRadius = 42.67;
    static constexpr double rowHeight = 65.33;
    static constexpr double sheetPadding = 17.67;
    static constexpr double iconSide = 42.67;
    static constexpr double backdropBlurSigma = 220;

    const std::shared_ptr<ui::View> backdrop;
    std::shared_ptr<ui::View> sheet;
    const std::shared_ptr<ui::ImageView> sheetBackdrop;
    const std::shared_ptr<ui::View> sheetDim, sheetVeil;
    const std::shared_ptr<ui::ImageView> sheetEdge;
    std::function<void()> didDismiss;

    CallMoreMenuView();

    // The seven rows a call offers, the contact card with the caller's initials.
    static std::vector<Row> defaultRows(const QString& callerName);
    // The first letters of the first two words, letters only, upper-cased.
    static QString monogram(const QString& name);
    // The sheet's rim for a size and radius at a screen scale, drawn once per process for each.
    static ui::Image rimImage(double width, double height, double radius, double scale);

    // Fills the menu: the rows laid out in the sheet over the backdrop picture, every colour through
    // calibrate; keeps whether it is presented.
    void configure(const std::vector<Row>& rows, const ui::Image& backdropImage, Calibration calibrate);
    // Blurs the screen's background on a worker, once per picture, and shows it through the sheet when it
    // arrives, unless another picture has come since.
    void blurBackdrop(const QImage& background);
    // The queue the blurs run on, the global one unless a test hands in a queue that runs them in an order
    // of its choosing; it must outlive the menu's blurs.
    void setBlurQueue(foundation::DispatchQueue& queue) { blurQueue_ = &queue; }
    // The blur of the latest picture; none until it has arrived.
    const ui::Image& blurredBackdrop() const { return blurredBackdrop_; }
    // Grows out of from; a menu that bounces springs into place.
    void present(const ui::View& from, bool bounces);
    void dismiss();
    // Closes at once, without animation and without telling didDismiss.
    void hideImmediately();
    void setPresentationProgress(double progress);
    void applyPresentationTransform(double progress);

    bool isPresented() const { return isPresented_; }
    const std::vector<Row>& rows() const { return rows_; }
    const ui::Rect& sheetFrame() const { return sheetFrame_; }
    ui::Point origin() const { return origin_; }

protected:
    void setUp() override;
    void dropDeferredWork() override { didDismiss = nullptr; }

private:
    std::shared_ptr<ui::View> makeRowView(const Row& row, double width) const;
    ui::Image iconPicture(const Row::Icon& icon) const;
    void didTap();

    std::vector<Row> rows_;
    ui::Rect sheetFrame_;
    bool isPresented_ = false;
    ui::Point origin_;
    Calibration calibrate_ = [](const ui::Color& color) { return color; };
    QImage backdropSource_;
    ui::Image blurredBackdrop_;
    foundation::DispatchQueue* blurQueue_ = &foundation::DispatchQueue::global();
};

}  // namespace velkaro
