#pragma once

#include <QString>

#include <any>
#include <memory>

namespace ui {
class ViewController;
}

namespace velkaro {

// Screens are built in code, so a storyboard segue is a destination registered under the source's
// storyboard name and the segue's identifier: the source prepares it and pushes it on its navigation stack.
class SegueSource {
public:
    virtual ~SegueSource() = default;
    virtual void prepareForSegue(const QString& identifier, const std::shared_ptr<ui::ViewController>& destination,
                                 const std::any& sender) {}
};

struct Segues {
    static const QString storyboard;  // "Interface"
    // False when nothing is registered under the identifier or the source has no navigation controller.
    static bool perform(ui::ViewController& source, SegueSource& preparer, const QString& storyboard, const QString& identifier,
                        const std::any& sender);
};

}  // namespace velkaro
