/*
 * Draws a loaded page with layers: one each for the page colour, the band and the logo, and one
 * for each copy of the picture in view. showPage sets colours and contents but no frames; showPart
 * then computes the layout for the current width and places everything, so it has to run after
 * each new page and each scroll.
 */
#include "platform/web/page_view.h"

#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/values/device.h"

#include <vector>

namespace web {

namespace {

// Layers of the page follow the scroll at once, never easing behind it.
class InstantChanges {
public:
    InstantChanges() {
        ui::Transaction::begin();
        ui::Transaction::setDisableActions(true);
    }
    // Commits on every way out of the scope, so each begin has its commit.
    ~InstantChanges() { ui::Transaction::commit(); }
    InstantChanges(const InstantChanges&) = delete;
    InstantChanges& operator=(const InstantChanges&) = delete;
};

}  // namespace

PageView::PageView() { setUserInteractionEnabled(false); }

void PageView::setUp() {
    View::setUp();
    for (auto* part : {&background_, &band_, &logo_}) {
        *part = ui::make<ui::Layer>();
        (*part)->setHidden(true);
        layer()->addSublayer(*part);
    }
}

// Reads page_ without a check: callers make sure there is a page first.
PageLayout PageView::layoutAt(double width) const {
    return PageLayout(page_->page, page_->picture.size(), page_->logo.size(), width, ui::Device::current().scale());
}

void PageView::showPage(std::optional<LoadedPage> page) {
    InstantChanges instant;
    // The old copies carry the old picture, and placeCopies never sets contents again on a layer
    // it reuses.
    removeCopies();
    page_ = std::move(page);
    background_->setHidden(!page_);
    band_->setHidden(!page_ || !page_->page.header);
    // Stays hidden until showPart has a frame for it.
    logo_->setHidden(true);
    if (page_) {
        background_->setBackgroundColor(page_->page.background);
        if (page_->page.header) band_->setBackgroundColor(page_->page.header->color);
        logo_->setContents(page_->logo);
    }
    setNeedsLayout();
}

double PageView::heightAt(double width) const { return page_ ? layoutAt(width).height() : 0; }

void PageView::showPart(const ui::Rect& visible) {
    if (!page_) return;
    InstantChanges instant;
    const PageLayout layout = layoutAt(bounds().width());
    // The page colour reaches a screen beyond both ends, wherever the content bounces.
    background_->setFrame({0, -visible.height(), layout.width(), layout.height() + 2 * visible.height()});
    band_->setFrame({0, 0, layout.width(), layout.headerHeight()});
    const auto& logo = layout.logoFrame();
    logo_->setHidden(!logo || page_->logo.isNull());
    if (logo) logo_->setFrame(*logo);
    placeCopies(layout, visible);
}

void PageView::placeCopies(const PageLayout& layout, const ui::Rect& visible) {
    // The range leaves out end. If copies 3 to 5 have layers and 4 to 6 are now in view, the layer
    // of 3 becomes spare and is moved to 6.
    const auto [first, end] = layout.copiesBetween(visible.minY(), visible.maxY());
    // A copy keeps its layer while it shows, so its drawing is kept; layers of copies gone show new ones.
    std::vector<std::shared_ptr<ui::Layer>> spare;
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->first >= first && it->first < end) {
            ++it;
            continue;
        }
        spare.push_back(std::move(it->second));
        it = copies_.erase(it);
    }
    for (int index = first; index < end; ++index) {
        // Indexing adds a null entry for a copy that has no layer yet, which the branches below
        // fill.
        std::shared_ptr<ui::Layer>& copy = copies_[index];
        if (!copy && !spare.empty()) {
            copy = std::move(spare.back());
            spare.pop_back();
        } else if (!copy) {
            copy = ui::make<ui::Layer>();
            copy->setContents(page_->picture);
            layer()->addSublayer(copy);
        }
        copy->setFrame({0, layout.copyTop(index), layout.width(), layout.copyHeight()});
    }
    // Layers are left over only when fewer copies are in view than before.
    for (const auto& gone : spare) gone->removeFromSuperlayer();
}

void PageView::removeCopies() {
    for (const auto& [index, copy] : copies_) copy->removeFromSuperlayer();
    copies_.clear();
}

}  // namespace web
