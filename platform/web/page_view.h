#pragma once

#include "platform/ui/views/view.h"
#include "platform/web/page_layout.h"
#include "platform/web/page_reader.h"

#include <QImage>

#include <map>
#include <memory>
#include <optional>

namespace ui {
class Layer;
}

namespace web {

// A page as loaded: what was read, with its pictures decoded once (null where a picture is missing).
struct LoadedPage {
    Page page;
    QImage picture;
    QImage logo;
};

// The page itself, laid out in a scroll view's content: the page colour, the header band with its logo,
// and a layer for each copy of the picture in view, all showing the one decoded picture. Copies out of
// view have no layer, so a page of any length costs what the view shows.
class PageView : public ui::View {
public:
    PageView();

    // Shows the page from now on; none shows nothing.
    void showPage(std::optional<LoadedPage> page);
    // The page's height at a width; 0 without a page.
    double heightAt(double width) const;
    // Lays out the part of the page in visible, a rectangle of this view's bounds (the scroll view's own
    // bounds): the copies inside it get layers, the others lose theirs.
    void showPart(const ui::Rect& visible);

protected:
    void setUp() override;

private:
    PageLayout layoutAt(double width) const;
    void placeCopies(const PageLayout& layout, const ui::Rect& visible);
    void removeCopies();

    std::optional<LoadedPage> page_;
    std::shared_ptr<ui::Layer> background_, band_, logo_;
    std::map<int, std::shared_ptr<ui::Layer>> copies_;
};

}  // namespace web
