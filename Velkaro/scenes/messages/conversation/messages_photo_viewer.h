#pragma once

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/message_thread_parser.h"
#include "Velkaro/scenes/messages/input/messages_image_list_view_controller.h"

#include <memory>
#include <vector>

namespace velkaro {

class MessagesSceneViewController;

// Opens the full-screen viewer out of a tapped photo and shrinks it back into its bubble. Every
// opening (and every close the flow forces) is a new generation: a step of an older opening that
// comes late moves no view.
class MessagesPhotoViewer {
public:
    explicit MessagesPhotoViewer(MessagesSceneViewController& screen);

    // The script's photos before the cursor, in order, and where the tapped one is among them (the last
    // match; none when it is not there).
    struct PhotoList {
        std::vector<ui::Image> photos;
        std::optional<int> index;
    };
    static PhotoList photoList(const MessageList& messages, int beforeIndex, const ui::Image& tapped);

    void open(const std::shared_ptr<ui::View>& tappedView, const ui::Image& photo);
    // Removes the viewer at once, as the end of the step does.
    void dismissNow();
    bool isOpen() const;
    // An open viewer stays over the views the input side brings forward as it lays out.
    void keepInFront();
    qint64 openings() const { return photoViewerOpenings_; }

    const std::shared_ptr<MessagesImageListViewController>& imageListViewController() const { return imageListViewController_; }
    const std::shared_ptr<ui::View>& imageBehindView() const { return imageBehindView_; }

    static constexpr double expandDelay = 0.01;
    static constexpr double animationDuration = 0.3;
    // A photo that is not among the script's opens and closes this far to the left.
    static constexpr double notFoundShift = 16;

private:
    void close(const ui::Image& shown, const std::weak_ptr<ui::View>& tappedView, bool found);
    void expand(qint64 generation);
    ui::Color backdropColor() const;

    MessagesSceneViewController& screen_;
    std::shared_ptr<MessagesImageListViewController> imageListViewController_;
    std::shared_ptr<ui::View> imageBehindView_;
    std::weak_ptr<MessagesImageViewController> shownPage_;
    qint64 photoViewerOpenings_ = 0;
};

}  // namespace velkaro
