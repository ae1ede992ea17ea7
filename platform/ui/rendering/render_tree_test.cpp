/*
 * Checks that a capture which reuses the last frame's nodes through a RenderMemory decides the
 * same as one that starts from nothing. The fixture holds one root layer, a virtual clock and the
 * memory. Two tests change the layers step by step and compare a kept capture with a fresh one
 * node by node; a third counts what is reused after a few changes. The memory carries state from
 * one captureKept to the next, so a first capture has to fill it before reuse can show. Equal
 * trees alone would not prove reuse, so the counts of kept spaces and nodes are checked too.
 */
#include "platform/ui/rendering/render_tree.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/transaction.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace ui {
namespace {

constexpr double scale = 2;
// The root's 200 by 300 points at 2 pixels a point fill these 400 by 600 pixels exactly. A shift
// of 0.25 points is half a pixel, which the steps below use to move a layer off the pixel grid.
const QRect frame(0, 0, 400, 600);

// The fill is smaller than the layer it is used on: in a layer of 60 by 20 points it leaves 3
// points free at the left, 36 at the right, 2 above and 7 below.
class FilledDrawing : public LayerDelegate {
public:
    std::shared_ptr<Animation> actionForLayer(Layer&, const QString&, const AnimatableValue&) override { return nullptr; }
    void drawLayer(const Layer&, QPainter& painter) override { painter.fillRect(QRectF(3, 2, 21, 11), Qt::darkGreen); }
};

// Shows what lies beneath as it is.
class PlainBackdrop : public BackdropEffect {
public:
    // QImage::copy() makes a deep copy, so the result shares no pixels with the image that was
    // read.
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override { return beneath.copy(); }
};

// Everything a fresh capture decides about a node, and the same of its subtree.
void expectSameNodes(const RenderNode& kept, const RenderNode& fresh, const std::string& where) {
    // The recursion nests these traces, so a failure names the path to the node, such as
    // root/0/2/mask.
    SCOPED_TRACE(where);
    // With different keys the two nodes stand for different layers and comparing further would
    // only add noise, so this one stops the function. The EXPECT lines go on and report every
    // field that differs.
    ASSERT_EQ(kept.key, fresh.key);
    // Compared by value, since two captures may hold separate copies of the same look.
    EXPECT_TRUE(kept.look->hasSameValues(*fresh.look));
    EXPECT_EQ(kept.space, fresh.space);
    EXPECT_EQ(kept.pictureSpace, fresh.pictureSpace);
    EXPECT_EQ(kept.deviceTransform, fresh.deviceTransform);
    EXPECT_EQ(kept.placed, fresh.placed);
    EXPECT_EQ(kept.placement, fresh.placement);
    EXPECT_EQ(kept.copyOpacity, fresh.copyOpacity);
    // QImage compares pixels, not shared storage, so a kept drawing equals one painted anew. Two
    // null images are equal too, which covers layers that draw nothing.
    EXPECT_EQ(kept.drawing, fresh.drawing);
    EXPECT_EQ(kept.drawingTransform, fresh.drawingTransform);
    EXPECT_EQ(kept.transitionContent, fresh.transitionContent);
    EXPECT_EQ(kept.clip, fresh.clip);
    EXPECT_EQ(kept.ownRect, fresh.ownRect);
    EXPECT_EQ(kept.subtreeRect, fresh.subtreeRect);
    EXPECT_EQ(kept.groupRect, fresh.groupRect);
    EXPECT_EQ(kept.backdropArea, fresh.backdropArea);
    EXPECT_EQ(kept.composited, fresh.composited);
    EXPECT_EQ(kept.spreads, fresh.spreads);
    EXPECT_EQ(kept.order, fresh.order);
    EXPECT_EQ(kept.work, fresh.work);
    EXPECT_EQ(kept.phaseBegin, fresh.phaseBegin);
    EXPECT_EQ(kept.phaseEnd, fresh.phaseEnd);
    EXPECT_EQ(kept.barrier, fresh.barrier);
    EXPECT_EQ(kept.backdropsBegin, fresh.backdropsBegin);
    EXPECT_EQ(kept.backdropsEnd, fresh.backdropsEnd);
    // The loop indexes both lists with the same i, so the sizes must match before it runs.
    ASSERT_EQ(kept.children.size(), fresh.children.size());
    for (std::size_t i = 0; i < kept.children.size(); ++i)
        expectSameNodes(*kept.children[i], *fresh.children[i], where + "/" + std::to_string(i));
    // Both masks are there or neither is; after this, testing kept.mask alone is enough to
    // dereference both.
    ASSERT_EQ(bool(kept.mask), bool(fresh.mask));
    if (kept.mask) expectSameNodes(*kept.mask, *fresh.mask, where + "/mask");
}

class RenderTreeTest : public ::testing::Test {
protected:
    // The transaction opened here stays open through the test body, so the setters a test calls
    // run inside it with actions disabled. The destructor commits it, which keeps begin and commit
    // paired.
    RenderTreeTest() {
        Transaction::begin();
        Transaction::setDisableActions(true);
        root->setFrame(Rect(0, 0, 200, 300));
        root->setBackgroundColor(Color::whiteColor());
    }
    ~RenderTreeTest() override { Transaction::commit(); }

    // Reads what the last call left in memory and leaves this frame's nodes there for the next
    // one. Calling it an extra time therefore changes what the following capture can reuse.
    RenderTree captureKept() { return captureRenderTree(*root, foundation::Clock::shared().now(), Transform3D::scale(scale, scale), frame, &memory); }
    // Takes the same root, clock, space and canvas as captureKept but no memory, so a difference
    // between the two results comes from what was kept.
    RenderTree captureFresh() const { return captureRenderTree(*root, foundation::Clock::shared().now(), Transform3D::scale(scale, scale), frame, nullptr); }

    // The frame parameter is in the parent's points and hides the constant of the same name, which
    // is in pixels. Boxes are appended, so a later box is painted over an earlier sibling while
    // their z positions are equal.
    static std::shared_ptr<Layer> addBox(Layer& parent, const Rect& frame, const Color& color) {
        auto box = ui::make<Layer>();
        box->setFrame(frame);
        box->setBackgroundColor(color);
        parent.addSublayer(box);
        return box;
    }

    // As the first member it is in place before root is made, and it outlives both root and
    // memory.
    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> root = ui::make<Layer>();
    RenderMemory memory;
};

// Frames in which layers move, animate, change look, come and go, change order, and a transform
// turns above a subtree that stays: each kept capture decides what a fresh one decides.
TEST_F(RenderTreeTest, EachFrameCapturedWithWhatTheLastKeptIsAFreshCapture) {
    FilledDrawing drawing;
    auto panel = addBox(*root, Rect(10, 10, 180, 200), Color(0.9, 0.9, 1));
    auto rows = std::vector<std::shared_ptr<Layer>>{};
    // The rows start at y 5, 45, 85 and 125 and are 30 high, which leaves 10 points between
    // neighbours.
    for (int i = 0; i < 4; ++i) rows.push_back(addBox(*panel, Rect(5, 5 + 40 * i, 160, 30), Color(0.2 * i, 0.3, 0.5)));
    auto drawn = ui::make<Layer>();
    drawn->setFrame(Rect(8, 4, 60, 20));
    drawn->setDelegate(&drawing);
    drawn->setNeedsDisplay();
    rows[1]->addSublayer(drawn);
    auto glass = ui::make<Layer>();
    glass->setFrame(Rect(20, 220, 120, 50));
    glass->setBackdropEffect(std::make_shared<PlainBackdrop>());
    root->addSublayer(glass);
    auto faded = addBox(*root, Rect(150, 230, 40, 40), Color(1, 0, 0));
    faded->setOpacity(0.5);
    std::shared_ptr<Layer> newcomer;
    auto hiddenRow = addBox(*panel, Rect(90, 165, 70, 20), Color(0.5, 0, 0.5));
    // Stays hidden until the last step, when showing it is the one change in a panel that has
    // otherwise come to rest.
    hiddenRow->setHidden(true);
    // Along the bottom, layers that stay, each read by a glass after it: a border, a fill and a group. Whether a
    // glass waits for a phase of its own depends on what the layer before it paints.
    auto ledge = addBox(*root, Rect(5, 276, 50, 16), Color::clear());
    ledge->setBorderWidth(1);
    ledge->setBorderColor(Color(0, 0, 0));
    auto plate = addBox(*root, Rect(70, 276, 50, 16), Color(0, 0.5, 0));
    auto shade = addBox(*root, Rect(135, 276, 50, 16), Color(0, 0, 0.5));
    shade->setOpacity(0.5);
    // Each glass goes in right above its own box, so painting order alternates box and glass. The
    // loop runs over a separate vector, so inserting into root does not disturb it.
    for (const auto& beneath : std::vector{ledge, plate, shade}) {
        auto reader = ui::make<Layer>();
        reader->setFrame(beneath->frame().insetBy(0, -2));
        reader->setBackdropEffect(std::make_shared<PlainBackdrop>());
        root->insertSublayerAbove(reader, beneath);
    }

    // Adds the animation without setting the model's position, so only the presentation value
    // moves. Its 0.5 seconds last thirty of the loop's frames of 1/60 second.
    const auto slide = [](Layer& layer, double from, double to) {
        auto move = std::make_shared<BasicAnimation>(QStringLiteral("position.x"));
        move->fromValue = from;
        move->toValue = to;
        move->duration = 0.5;
        layer.addAnimation(move);
    };
    // The steps build on one another and their order matters: newcomer is null until its row
    // comes, and rows[1] is removed before it returns under root. The slide starts at the seventh
    // step and the transition at the eighteenth, and both still run at the twentieth. The step
    // after that advances the clock by a whole second, past both durations.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"nothing changes", [] {}},
        {"a row moves by a fraction of a point", [&] { rows[2]->setFrame(Rect(5.25, 85, 160, 30)); }},
        {"a row changes colour", [&] { rows[0]->setBackgroundColor(Color(0, 1, 0)); }},
        {"the panel turns above rows that stay", [&] { panel->setTransform(Transform3D::rotation(std::numbers::pi / 12, 0, 0, 1)); }},
        {"the panel's sublayers shift together", [&] { panel->setSublayerTransform(Transform3D::translation(0, -12)); }},
        {"the panel slides back", [&] { panel->setTransform(Transform3D::translation(3, 0)); }},
        {"a row starts sliding", [&] { slide(*rows[3], 40, 120); }},
        {"the slide goes on", [] {}},
        {"a row comes", [&] { newcomer = addBox(*panel, Rect(5, 165, 80, 20), Color(0, 0, 0)); }},
        {"rows change order", [&] { rows[0]->setZPosition(2); }},
        {"a row goes", [&] { rows[1]->removeFromSuperlayer(); }},
        {"the removed row comes back elsewhere", [&] { root->addSublayer(rows[1]); }},
        {"a box comes beneath the panel", [&] { root->insertSublayer(ui::make<Layer>(), 0); }},
        {"nothing changes again", [] {}},
        {"the drawing is made anew", [&] { drawn->setNeedsDisplay(); }},
        {"the faded box fades further", [&] { faded->setOpacity(0.25); }},
        {"the glass moves over the panel", [&] { glass->setFrame(Rect(20, 120, 120, 50)); }},
        {"a transition starts on the panel", [&] {
             auto fade = std::make_shared<Transition>();
             fade->duration = 0.3;
             // A fifth of the panel's 180 by 200 points each way, so the snapshot keeps the
             // panel's proportions. A new QImage of a given size has undefined pixels until it is
             // filled.
             QImage earlier(36, 40, QImage::Format_ARGB32_Premultiplied);
             earlier.fill(Qt::blue);
             fade->snapshot = earlier;
             panel->addAnimation(fade);
         }},
        {"the transition goes on", [] {}},
        {"the panel changes beneath its transition", [&] { newcomer->setBackgroundColor(Color(1, 1, 0)); }},
        {"the transition and the slide end", [&] { clock.advance(1); }},
        {"nothing changes after the end", [] {}},
        {"a hidden row shows in the still panel", [&] { hiddenRow->setHidden(false); }},
    };
    // Fills the memory, so that the first step already has a frame before it to take from.
    captureKept();
    int kept = 0, keptWhole = 0;
    for (const auto& [name, step] : steps) {
        step();
        // The clock moves after the step and before both captures, so the two see the same change
        // at the same time.
        clock.advance(1.0 / 60);
        const RenderTree tree = captureKept();
        const RenderTree fresh = captureFresh();
        SCOPED_TRACE(name);
        // Both roots are dereferenced below, and a tree in which nothing shows has none.
        ASSERT_TRUE(tree.root && fresh.root);
        EXPECT_EQ(tree.workCount, fresh.workCount);
        EXPECT_EQ(tree.phaseCount, fresh.phaseCount);
        EXPECT_EQ(tree.backdrops.size(), fresh.backdrops.size());
        expectSameNodes(*tree.root, *fresh.root, "root");
        EXPECT_EQ(fresh.keptSpaces, 0) << "a capture with nothing kept takes nothing from before";
        EXPECT_EQ(fresh.keptNodes, 0);
        // Summed over the steps, since a single step may rightly keep little; the checks after the
        // loop need only one reuse somewhere.
        kept += tree.keptSpaces;
        keptWhole += tree.keptNodes;
    }
    EXPECT_GT(kept, 0) << "no node ever took its spaces from the frame before";
    EXPECT_GT(keptWhole, 0) << "no node was ever taken whole from the frame before";
}

// Draws a fill of a colour that may change, as a view does once told to display again.
class ColourDrawing : public LayerDelegate {
public:
    std::shared_ptr<Animation> actionForLayer(Layer&, const QString&, const AnimatableValue&) override { return nullptr; }
    void drawLayer(const Layer&, QPainter& painter) override { painter.fillRect(QRectF(2, 2, 12, 6), colour); }
    // A plain member: changing it tells the layer nothing, so a test must call setNeedsDisplay as
    // well.
    QColor colour = Qt::darkGreen;
};

// A still tree is taken whole from the frame before; then one change at a time, deep down or above: each
// setter marks what it changes, so the next frame shows it as a fresh capture does.
TEST_F(RenderTreeTest, EachChangeToADeepLayerShowsInTheNextFrameAsInAFreshCapture) {
    // The layers form one chain, root, panel, row, card, deep and inner. A change to deep
    // therefore has to be noticed through four ancestors, any of which could otherwise be taken
    // whole with the old look inside.
    ColourDrawing drawing;
    auto panel = addBox(*root, Rect(10, 10, 180, 200), Color(0.9, 0.9, 1));
    auto row = addBox(*panel, Rect(5, 20, 160, 60), Color(0.8, 0.8, 0.8));
    auto card = addBox(*row, Rect(10, 5, 120, 50), Color(0.7, 0.9, 0.7));
    auto deep = addBox(*card, Rect(8, 6, 60, 30), Color(0.2, 0.3, 0.5));
    deep->setDelegate(&drawing);
    deep->setNeedsDisplay();
    auto inner = addBox(*deep, Rect(4, 4, 20, 10), Color(1, 1, 0));
    addBox(*root, Rect(10, 220, 50, 50), Color(0, 1, 0));
    QImage picture(8, 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    // Set by the step that adds a sublayer and used by the one that removes it, so those two must
    // stay in this order.
    std::shared_ptr<Layer> added;

    // Changes add up, and opacity and hidden are put back at once so that later changes to deep
    // still show. Hiding card comes last, because deep and inner lie beneath it.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"position", [&] { deep->setPosition(Point{44, 25}); }},
        {"position by a fraction of a point", [&] { deep->setPosition(Point{44.25, 25}); }},
        {"bounds", [&] { deep->setBounds(Rect(0, 0, 50, 24)); }},
        {"anchor point", [&] { deep->setAnchorPoint({0, 0}); }},
        {"opacity", [&] { deep->setOpacity(0.5); }},
        {"opacity back", [&] { deep->setOpacity(1); }},
        {"hidden", [&] { deep->setHidden(true); }},
        {"shown again", [&] { deep->setHidden(false); }},
        {"background colour", [&] { deep->setBackgroundColor(Color(0.5, 0, 0)); }},
        {"corner radius", [&] { deep->setCornerRadius(6); }},
        {"border width", [&] { deep->setBorderWidth(2); }},
        {"border colour", [&] { deep->setBorderColor(Color(0, 0, 1)); }},
        {"masks to bounds", [&] { deep->setMasksToBounds(true); }},
        {"contents", [&] { deep->setContents(picture); }},
        {"contents gravity", [&] { deep->setContentsGravity(ContentsGravity::Center); }},
        {"contents rect", [&] { deep->setContentsRect(Rect(0, 0, 0.5, 0.5)); }},
        {"contents drawn again", [&] {
             drawing.colour = Qt::magenta;
             deep->setNeedsDisplay();
         }},
        {"shadow", [&] {
             // Both values are set within one step, so they count as a single change with one
             // capture after it.
             deep->setShadowOpacity(0.5);
             deep->setShadowRadius(3);
         }},
        {"shadow offset", [&] { deep->setShadowOffset(Size{2, 4}); }},
        {"transform", [&] { deep->setTransform(Transform3D::scale(0.8, 0.8)); }},
        {"z position among siblings", [&] { deep->setZPosition(-1); }},
        {"a sublayer's colour", [&] { inner->setBackgroundColor(Color(0, 1, 1)); }},
        {"a sublayer added", [&] { added = addBox(*deep, Rect(30, 4, 10, 10), Color(0, 0, 0)); }},
        {"a sublayer removed", [&] { added->removeFromSuperlayer(); }},
        {"an ancestor's transform", [&] { row->setTransform(Transform3D::translation(0, 30)); }},
        {"an ancestor's sublayer transform", [&] { panel->setSublayerTransform(Transform3D::translation(4, 0)); }},
        {"an ancestor's position", [&] { card->setPosition(Point{80, 40}); }},
        {"an ancestor hidden", [&] { card->setHidden(true); }},
    };
    // Frames apart, as a render's pictures are: a moved drawing is drawn afresh, not shown from another place.
    const double apart = 0.1;
    captureKept();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        clock.advance(apart);
        // Captured with nothing changed, to show that the previous change has settled. If a
        // leftover mark still made nodes anew here, the later check that something was remade
        // could pass for a setter that marks nothing.
        const RenderTree still = captureKept();
        ASSERT_EQ(still.keptNodes, int(still.nodes.size())) << "a still tree is the last frame's whole";
        change();
        clock.advance(apart);
        const RenderTree tree = captureKept();
        const RenderTree fresh = captureFresh();
        ASSERT_TRUE(tree.root && fresh.root);
        // At least one node must be made anew. This catches a setter that leaves no mark even
        // where the comparison below would find no difference.
        EXPECT_LT(tree.keptNodes, int(tree.nodes.size())) << "the change was not seen";
        EXPECT_EQ(tree.workCount, fresh.workCount);
        expectSameNodes(*tree.root, *fresh.root, "root");
    }
}

// Layers that stay take their spaces from the frame before; those that move, or lie in a space
// that moved, make them anew.
TEST_F(RenderTreeTest, OnlyLayersThatStayInASpaceThatStaysKeepTheirSpaces) {
    auto panel = addBox(*root, Rect(10, 10, 180, 200), Color(0.9, 0.9, 1));
    auto inside = addBox(*panel, Rect(5, 5, 50, 50), Color(0, 0, 1));
    auto beside = addBox(*root, Rect(10, 220, 50, 50), Color(0, 1, 0));
    // The clock is not advanced in this test, so every capture is of the same moment and only the
    // setters make a difference.
    const RenderTree first = captureKept();
    const RenderTree same = captureKept();
    EXPECT_EQ(same.keptSpaces, 4) << "root, panel, inside, beside";
    EXPECT_EQ(same.keptNodes, 4) << "nothing changed: the whole tree is the last frame's";
    // Compares pointers: the root node is the very same object, not an equal copy.
    EXPECT_EQ(same.root, first.root);
    beside->setPosition(Point{40, 250});
    const RenderTree moved = captureKept();
    // Root, panel and inside keep their spaces. The root counts here but not among the kept nodes,
    // as its space stayed while one of its children changed.
    EXPECT_EQ(moved.keptSpaces, 3) << "the moved box makes its space anew";
    EXPECT_EQ(moved.keptNodes, 2) << "the panel and the box in it are kept whole; the root holds a change";
    panel->setTransform(Transform3D::scale(0.5, 0.5));
    const RenderTree turned = captureKept();
    // Root and beside are the two that keep their spaces; inside did not move within the panel,
    // but its parent space did.
    EXPECT_EQ(turned.keptSpaces, 2) << "the panel and the box in it lie elsewhere";
    EXPECT_EQ(turned.keptNodes, 1) << "only the box beside, which stayed";
    inside->setBackgroundColor(Color(1, 0, 0));
    const RenderTree recoloured = captureKept();
    // The three are root, panel and beside. The panel keeps its space though its node is made
    // anew.
    EXPECT_EQ(recoloured.keptSpaces, 3) << "a new colour in the same place: its look is new, its space made anew";
    EXPECT_EQ(recoloured.keptNodes, 1) << "the panel holds the change and is made anew around its last look";
    // The box beside was added to root after the panel, so it is the last child. The local turned
    // still holds the earlier node, so equal pointers can only mean that this node was reused.
    EXPECT_EQ(recoloured.root->children.back(), turned.root->children.back()) << "the box beside is the last frame's node";
}

}  // namespace
}  // namespace ui
