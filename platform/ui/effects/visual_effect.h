#pragma once

#include "platform/ui/values/color.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/trait_collection.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ui {

// One step of a backdrop filter chain: a type ("gaussianBlur", "colorSaturate", "glass") and its
// named inputs ("inputRadius" in points, "inputAmount", "inputBlurRadius", "inputBlurOpacity0",
// "inputLensing").
struct BackdropFilter {
    QString type;
    QHash<QString, double> values;

    double value(const QString& key, double fallback = 0) const { return values.value(key, fallback); }
    friend bool operator==(const BackdropFilter&, const BackdropFilter&) = default;
};

namespace backdrop_filter {
inline const QString gaussianBlur = QStringLiteral("gaussianBlur");
inline const QString colorSaturate = QStringLiteral("colorSaturate");
inline const QString glass = QStringLiteral("glass");
inline const QString inputRadius = QStringLiteral("inputRadius");
inline const QString inputAmount = QStringLiteral("inputAmount");
inline const QString inputBlurRadius = QStringLiteral("inputBlurRadius");
inline const QString inputBlurOpacity0 = QStringLiteral("inputBlurOpacity0");
inline const QString inputLensing = QStringLiteral("inputLensing");
}  // namespace backdrop_filter

// Runs a filter chain over what lies beneath a layer; the chain stays editable on the layer that
// carries it, so screens can tune a material after it is applied.
class FilterBackdrop : public BackdropEffect {
public:
    const std::vector<BackdropFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BackdropFilter> filters);
    QImage filter(const QImage& beneath, double scale, const imaging::RowSplitter& split) const override;
    std::uint64_t revision() const override { return revision_; }
    std::uint64_t wholeStamp(double scale) const override;
    QImage filterWhole(const QImage& picture, double scale, const imaging::RowSplitter& split) const override;
    QImage cutFromWhole(const QImage& answer, const QRect& picture, const QRect& area, const QRect& whole, double scale) const override;
    // The backdrop of a layer, when it carries one of these.
    static std::shared_ptr<FilterBackdrop> of(const Layer& layer);

private:
    double widestSigma(double scale) const;
    // The factor the chain reduces a picture of that size by before it works.
    int reduction(double scale, QSize size) const;
    // The one lens the chain lays on, or 0.
    double lensing() const;
    // The chain over beneath; lensLater leaves the lens for the cut of a layer's own answer.
    QImage run(const QImage& beneath, double scale, const imaging::RowSplitter& split, bool lensLater) const;

    std::vector<BackdropFilter> filters_;
    std::uint64_t revision_ = 0;
};

// Colour saturation on premultiplied pixels around the Rec. 709 luminance: 0 grey, 1 unchanged.
QImage saturated(const QImage& image, double amount);

// What a visual-effect view shows: filters on the backdrop, then a colour over it.
class VisualEffect {
public:
    virtual ~VisualEffect() = default;
    virtual std::vector<BackdropFilter> backdropFilters(const TraitCollection& traits) const = 0;
    // Painted over the filtered backdrop; with reduced transparency it is shown opaque instead.
    virtual Color overlayColor(const TraitCollection& traits) const = 0;
    // A thin light edge, as glass has.
    virtual bool drawsRimHighlight() const { return false; }

    // Any object a screen keeps with this effect (held strongly, released with the effect).
    const std::shared_ptr<void>& effectSettings() const { return effectSettings_; }
    void setEffectSettings(std::shared_ptr<void> settings) { effectSettings_ = std::move(settings); }

private:
    std::shared_ptr<void> effectSettings_;
};

}  // namespace ui
