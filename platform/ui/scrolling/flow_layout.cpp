/*
 * Arranges items in wrapped lines, section after section, and answers queries for their frames.
 * prepare() does the measuring: it walks the sections once, moving a running position along the
 * scrolling axis, and stores the finished attributes per section together with the content size.
 * The query methods read that stored result, so until prepare() has run with a view they find
 * nothing. Pinned headers are the exception: the stored frame is their resting place, and the
 * shown one is worked out from the scroll offset at each query.
 */
#include "platform/ui/scrolling/flow_layout.h"

#include <algorithm>

namespace ui {

const QString CollectionViewFlowLayout::elementKindSectionHeader = QStringLiteral("UICollectionElementKindSectionHeader");
const QString CollectionViewFlowLayout::elementKindSectionFooter = QStringLiteral("UICollectionElementKindSectionFooter");

namespace {

// Lengths along the scrolling axis and across it, so one algorithm serves both directions.
struct Axes {
    bool vertical;
    // rect(0, 90, 320, 30) is x 0, y 90, 320 wide and 30 high when vertical, but x 90, y 0, 30
    // wide and 320 high when horizontal.
    Rect rect(double across, double along, double acrossSize, double alongSize) const {
        return vertical ? Rect(across, along, acrossSize, alongSize) : Rect(along, across, alongSize, acrossSize);
    }
    double across(Size s) const { return vertical ? s.width : s.height; }
    double along(Size s) const { return vertical ? s.height : s.width; }
    double alongOrigin(const Rect& r) const { return vertical ? r.y() : r.x(); }
    double acrossStart(const EdgeInsets& i) const { return vertical ? i.left : i.top; }
    double acrossEnd(const EdgeInsets& i) const { return vertical ? i.right : i.bottom; }
    double alongStart(const EdgeInsets& i) const { return vertical ? i.top : i.left; }
    double alongEnd(const EdgeInsets& i) const { return vertical ? i.bottom : i.right; }
};

}  // namespace

void CollectionViewFlowLayout::prepare() {
    // Cleared before the view check, so a layout without a view ends up empty instead of keeping
    // old frames.
    sections_.clear();
    contentSize_ = {};
    auto view = collectionView();
    if (!view) return;
    // A delegate of another type casts to null, and every size and spacing then comes from the
    // layout's own settings.
    auto flowDelegate = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(view->collectionDelegate());
    Axes axes{scrollDirection_ == CollectionViewScrollDirection::Vertical};
    Size visible = view->bounds().size;
    // Kept whole, before the content insets come off, because
    // shouldInvalidateLayoutForBoundsChange compares it with whole bounds.
    preparedFor_ = visible;
    EdgeInsets contentInset = view->adjustedContentInset();
    double width = axes.across(visible) - (axes.vertical ? contentInset.left + contentInset.right : contentInset.top + contentInset.bottom);
    double along = 0;
    for (int section = 0; section < view->numberOfSections(); ++section) {
        Section built;
        built.start = along;
        // Calls one per-section delegate method through its member pointer; the fallback serves
        // both a missing delegate and an empty answer. sizeForItem takes a path instead of a
        // section, so it is asked separately below.
        auto ask = [&](auto method, auto fallback) {
            auto answer = flowDelegate ? ((*flowDelegate).*method)(*view, *this, section) : std::nullopt;
            return answer.value_or(fallback);
        };
        EdgeInsets inset = ask(&CollectionViewDelegateFlowLayout::insetForSection, sectionInset_);
        double lineSpacing = ask(&CollectionViewDelegateFlowLayout::minimumLineSpacingForSection, minimumLineSpacing_);
        double itemSpacing = ask(&CollectionViewDelegateFlowLayout::minimumInteritemSpacingForSection, minimumInteritemSpacing_);
        Size headerSize = ask(&CollectionViewDelegateFlowLayout::referenceSizeForHeaderInSection, headerReferenceSize_);
        Size footerSize = ask(&CollectionViewDelegateFlowLayout::referenceSizeForFooterInSection, footerReferenceSize_);
        // A header without length along the scrolling gets no attributes at all. One that exists
        // spans the full width, since the section inset applies to the items only.
        if (axes.along(headerSize) > 0) {
            auto header = CollectionViewLayoutAttributes::forSupplementaryView(elementKindSectionHeader, {section, 0});
            header.frame = axes.rect(0, along, width, axes.along(headerSize));
            built.header = header;
            along += axes.along(headerSize);
        }
        along += axes.alongStart(inset);
        double available = width - axes.acrossStart(inset) - axes.acrossEnd(inset);
        int count = view->numberOfItemsInSection(section);
        std::vector<Size> sizes(count);
        for (int item = 0; item < count; ++item) {
            auto asked = flowDelegate ? flowDelegate->sizeForItem(*view, *this, {section, item}) : std::nullopt;
            sizes[item] = asked.value_or(itemSize_);
        }
        for (int first = 0; first < count;) {
            // Fill a line: at least one item, then as many as fit with the minimum spacing.
            int end = first + 1;
            double used = axes.across(sizes[first]);
            while (end < count && used + itemSpacing + axes.across(sizes[end]) <= available + 1e-9) used += itemSpacing + axes.across(sizes[end++]);
            double thickness = 0;
            for (int i = first; i < end; ++i) thickness = std::max(thickness, axes.along(sizes[i]));
            bool lastLine = end == count;
            int inLine = end - first;
            // A short last line keeps the minimum spacing; one that could take no further item is spread
            // like the lines before it.
            const bool full = !lastLine || used + itemSpacing + axes.across(sizes[end - 1]) > available + 1e-9;
            // The leftover is shared among the gaps: three items of 90 with spacing 10 use 290 of
            // 300, so each of the two gaps becomes 10 + 10 / 2 = 15. A single item has no gap, and
            // the test on inLine avoids dividing by zero.
            double spacing = full && inLine > 1 ? itemSpacing + (available - used) / (inLine - 1) : itemSpacing;
            double across = axes.acrossStart(inset);
            for (int i = first; i < end; ++i) {
                auto attributes = CollectionViewLayoutAttributes::forCell({section, i});
                double itemAlong = axes.along(sizes[i]);
                attributes.frame = axes.rect(across, along + (thickness - itemAlong) / 2, axes.across(sizes[i]), itemAlong);
                built.items.push_back(attributes);
                across += axes.across(sizes[i]) + spacing;
            }
            // Line spacing goes between lines only, so the last line is followed directly by the
            // section's end inset.
            along += thickness + (lastLine ? 0 : lineSpacing);
            first = end;
        }
        along += axes.alongEnd(inset);
        if (axes.along(footerSize) > 0) {
            auto footer = CollectionViewLayoutAttributes::forSupplementaryView(elementKindSectionFooter, {section, 0});
            footer.frame = axes.rect(0, along, width, axes.along(footerSize));
            built.footer = footer;
            along += axes.along(footerSize);
        }
        // The end includes inset and footer; pinned() uses it as the limit a header can be pushed
        // to.
        built.end = along;
        sections_.push_back(std::move(built));
    }
    contentSize_ = axes.vertical ? Size{width, along} : Size{along, width};
}

CollectionViewLayoutAttributes CollectionViewFlowLayout::pinned(const CollectionViewLayoutAttributes& header, const Section& section) const {
    auto view = collectionView();
    if (!pinHeaders_ || !view) return header;
    Axes axes{scrollDirection_ == CollectionViewScrollDirection::Vertical};
    EdgeInsets inset = view->adjustedContentInset();
    double edge = axes.vertical ? view->contentOffset().y + inset.top : view->contentOffset().x + inset.left;
    double length = axes.along(header.frame.size);
    double start = axes.alongOrigin(header.frame);
    // The header follows the visible edge within two limits: never before its resting place, and
    // never past the point where its far side meets the section's end. With a section from 0 to
    // 320 and a header of 20, an edge at 100 gives 100, while an edge at 310 gives 300.
    double at = std::max(start, std::min(edge, section.end - length));
    auto moved = header;
    moved.frame = axes.vertical ? header.frame.offsetBy(0, at - start) : header.frame.offsetBy(at - start, 0);
    // Raises the header above items it now overlaps, without lowering a higher index it already
    // has.
    moved.zIndex = std::max(moved.zIndex, 1024);
    return moved;
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(const Rect& rect) const {
    std::vector<CollectionViewLayoutAttributes> found;
    for (const auto& section : sections_) {
        if (section.header) {
            // Moved before the intersection test, because a pinned header can be in the rect while
            // its resting place is far outside it.
            auto header = pinned(*section.header, section);
            if (header.frame.intersects(rect)) found.push_back(header);
        }
        for (const auto& item : section.items)
            if (item.frame.intersects(rect)) found.push_back(item);
        if (section.footer && section.footer->frame.intersects(rect)) found.push_back(*section.footer);
    }
    return found;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItem(const IndexPath& path) const {
    if (path.section < 0 || path.section >= int(sections_.size())) return std::nullopt;
    const auto& items = sections_[path.section].items;
    if (path.item < 0 || path.item >= int(items.size())) return std::nullopt;
    return items[path.item];
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryView(
    const QString& kind, const IndexPath& path) const {
    // prepare() files headers and footers under item 0, so no other item can match.
    if (path.section < 0 || path.section >= int(sections_.size()) || path.item != 0) return std::nullopt;
    const auto& section = sections_[path.section];
    if (kind == elementKindSectionHeader && section.header) return pinned(*section.header, section);
    if (kind == elementKindSectionFooter) return section.footer;
    return std::nullopt;
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const {
    bool vertical = scrollDirection_ == CollectionViewScrollDirection::Vertical;
    // Plain scrolling leaves the size alone and returns false, which keeps the stored lines;
    // pinning needs no new prepare() because it reads the offset itself.
    return vertical ? newBounds.width() != preparedFor_.width : newBounds.height() != preparedFor_.height;
}

}  // namespace ui
