/*
 * Checks that what a layer's property rows claim matches what happens when a value is set. The
 * first test takes its keys and kinds from the tables themselves, while the typed setters are
 * listed by hand. Both read two stamps around a write: the change stamp, which must move for a new
 * value and stay put for a repeated one, and the contents stamp, which must move only where the
 * row carries InvalidatesContents. The remaining tests cover setNeedsDisplay(), unknown keys and
 * comparing two layers with some keys left out.
 */
#include "platform/ui/layers/layer_property.h"

#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/replicator_layer.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/layers/text_layer.h"

#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

// Hands its input back unchanged; the setter test only needs an effect object to assign, not a
// visible result.
class PlainBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override { return beneath; }
};

// A value of the row's kind that differs from what a fresh layer holds.
AnimatableValue otherValue(std::size_t kind) {
    // The labels are variant indices computed at compile time, so reordering the alternatives of
    // AnimatableValue needs no change here.
    switch (kind) {
    case animatableKind<double>(): return 0.375;
    case animatableKind<Point>(): return Point{3, 4};
    case animatableKind<Size>(): return Size{5, 6};
    case animatableKind<Rect>(): return Rect(1, 2, 30, 40);
    case animatableKind<Color>(): return Color(0.1, 0.2, 0.3);
    case animatableKind<Transform3D>(): return Transform3D::scale(2, 3);
    case animatableKind<QPainterPath>(): {
        QPainterPath path;
        path.addEllipse(0, 0, 10, 10);
        return path;
    }
    case animatableKind<QImage>(): {
        QImage image(2, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        return image;
    }
    case animatableKind<std::vector<Color>>(): return std::vector<Color>{Color(1, 0, 0), Color(0, 0, 1)};
    case animatableKind<std::vector<double>>(): return std::vector<double>{0, 0.5};
    }
    // A kind without a case ends here with the variant's default value, which the ASSERT_TRUE on
    // setValue() then reports for the row concerned. A new animatable kind therefore needs its own
    // case.
    return {};
}

// Every animatable row of every layer class: a change through its key reads back, moves the
// change stamp, and moves the contents stamp exactly when the row says the contents go stale.
TEST(LayerPropertyTable, EveryAnimatableRowReadsWritesAndMarksAsItsRowSays) {
    // New rows in these classes are picked up through their tables; a further layer class with
    // animatable rows has to be added to this list.
    const std::vector<std::function<std::shared_ptr<Layer>()>> makers = {
        [] { return ui::make<Layer>(); }, [] { return ui::make<ShapeLayer>(); }, [] { return ui::make<TextLayer>(); },
        [] { return ui::make<GradientLayer>(); }};
    for (const auto& make : makers) {
        auto probe = make();
        std::vector<const LayerPropertyTable*> tables{&Layer::baseProperties()};
        // ownProperties() may be null for a class that adds no rows to the base table.
        if (probe->ownProperties()) tables.push_back(probe->ownProperties());
        for (const LayerPropertyTable* table : tables)
            for (const LayerProperty& row : table->rows()) {
                SCOPED_TRACE(row.key.toStdString());
                if (row.kind == fixedKind) {
                    EXPECT_FALSE(row.read || row.write) << "fixed rows have typed setters";
                    continue;
                }
                // A fresh layer for each row, so that the value is new to it and no earlier write
                // has moved its stamps.
                auto layer = make();
                layer->setActionDisabled(row.key, true);
                const auto stamp = layer->changeStamp(), contents = layer->contentsStamp();
                const AnimatableValue value = otherValue(row.kind);
                ASSERT_TRUE(layer->setValue(row.key, value));
                EXPECT_EQ(layer->value(row.key)->index(), row.kind);
                // Component rows are held to the right kind only, not to reading back an equal
                // value.
                if (!row.component) {
                    EXPECT_TRUE(valuesEqual(*layer->value(row.key), value));
                }
                EXPECT_NE(layer->changeStamp(), stamp);
                // For a row with InvalidatesContents (1) the mask gives 1 and the stamp must move;
                // for one with only InvalidatesGeometry (2) it gives 0 and the stamp must stay.
                EXPECT_EQ(layer->contentsStamp() != contents, bool(row.invalidates & InvalidatesContents));
                const auto settled = layer->changeStamp();
                // setValue() returns whether the value was accepted, not whether anything changed,
                // so writing back the current value still gives true.
                EXPECT_TRUE(layer->setValue(row.key, *layer->value(row.key)));
                EXPECT_EQ(layer->changeStamp(), settled) << "setting the same value changes nothing";
                // Relies on a default AnimatableValue holding an alternative that no animatable
                // row uses.
                EXPECT_FALSE(layer->setValue(row.key, AnimatableValue{})) << "a value of another kind is refused";
            }
    }
}

// The typed setters of values that do not animate mark through their rows too.
TEST(LayerPropertyTable, TypedSettersMarkTheLayer) {
    // These objects are shared by the cases below and keep what earlier cases set, so each case
    // must set a value its property does not hold yet, such as instanceCount going from 1 to 4.
    auto shape = ui::make<ShapeLayer>();
    auto text = ui::make<TextLayer>();
    auto replicator = ui::make<ReplicatorLayer>();
    auto mask = ui::make<Layer>();
    auto backdrop = std::make_shared<PlainBackdrop>();
    const struct {
        const char* key;
        std::shared_ptr<Layer> layer;
        std::function<void()> set;
    } cases[] = {
        {"hidden", shape, [&] { shape->setHidden(true); }},
        {"cornerCurve", shape, [&] { shape->setCornerCurve(CornerCurve::Continuous); }},
        {"maskedCorners", shape, [&] { shape->setMaskedCorners(MinXMinYCorner); }},
        {"masksToBounds", shape, [&] { shape->setMasksToBounds(true); }},
        {"mask", shape, [&] { shape->setMask(mask); }},
        {"contentsScale", shape, [&] { shape->setContentsScale(3); }},
        {"contentsGravity", shape, [&] { shape->setContentsGravity(ContentsGravity::Center); }},
        {"shouldRasterize", shape, [&] { shape->setShouldRasterize(true); }},
        {"compositingFilter", shape, [&] { shape->setCompositingFilter("multiplyBlendMode"); }},
        {"backdropEffect", shape, [&] { shape->setBackdropEffect(backdrop); }},
        {"fillRule", shape, [&] { shape->setFillRule(FillRule::EvenOdd); }},
        {"lineDashPattern", shape, [&] { shape->setLineDashPattern({2, 2}); }},
        {"string", text, [&] { text->setString(QString("hello")); }},
        {"wrapped", text, [&] { text->setWrapped(true); }},
        {"instanceCount", replicator, [&] { replicator->setInstanceCount(4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const LayerProperty* row = c.layer->property(c.key);
        // A setter whose key has no row stops the whole test here, before the row is dereferenced.
        ASSERT_TRUE(row);
        const auto stamp = c.layer->changeStamp(), contents = c.layer->contentsStamp();
        c.set();
        EXPECT_NE(c.layer->changeStamp(), stamp);
        EXPECT_EQ(c.layer->contentsStamp() != contents, bool(row->invalidates & InvalidatesContents));
        const auto settled = c.layer->changeStamp();
        // The same lambda runs twice; for the mask and the backdrop effect that means the very
        // same shared pointer, which must count as no change.
        c.set();
        EXPECT_EQ(c.layer->changeStamp(), settled);
    }
}

TEST(LayerPropertyTable, NeedsDisplayMakesTheContentsStale) {
    auto layer = ui::make<Layer>();
    const auto contents = layer->contentsStamp();
    layer->setNeedsDisplay();
    EXPECT_NE(layer->contentsStamp(), contents);
    // Marking the contents stale is itself a change, and afterwards both stamps hold the same
    // number.
    EXPECT_EQ(layer->contentsStamp(), layer->changeStamp());
    // A double is a valid animatable value, so it is the unknown key that gets refused.
    EXPECT_FALSE(layer->setValue("noSuchKey", 1.0));
    EXPECT_FALSE(layer->value("noSuchKey"));
}

TEST(LayerPropertyTable, SameValuesBesidesLeavesOutOnlyTheKeysGiven) {
    const struct {
        const char* name;
        std::function<void(Layer&)> change;
        bool sameBesidesPlacement;
    } cases[] = {
        {"moved", [](Layer& l) { l.setPosition({40, 50}); }, true},
        {"turned and faded", [](Layer& l) { l.setTransform(Transform3D::rotation(0.3, 0, 0, 1)); l.setOpacity(0.5); }, true},
        {"resized", [](Layer& l) { l.setBounds(Rect(0, 0, 30, 30)); }, false},
        {"recoloured", [](Layer& l) { l.setBackgroundColor(Color(1, 0, 0)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Plain local objects rather than ui::make: setUp() never runs, which is enough for layers
        // that are only compared.
        Layer before, after;
        c.change(after);
        // Only "position" is named, so a row such as "position.x" must not count as a difference
        // of its own, or the moved case would fail.
        EXPECT_EQ(before.hasSameValuesBesides(after, {u"position", u"transform", u"opacity"}), c.sameBesidesPlacement);
        // No case touches zPosition, so leaving it out must not hide the real change.
        EXPECT_FALSE(before.hasSameValuesBesides(after, {u"zPosition"}));
    }
}

}  // namespace
}  // namespace ui
