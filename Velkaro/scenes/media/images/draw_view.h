#pragma once

#include "Velkaro/uikit/touch_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/ui/values/color.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <vector>

namespace velkaro {

// A finger's drawing over a picture: one stroke from finger down to finger up, made of straight
// segments, all drawn in one colour and width. Points are kept as fractions of the view's size, so the
// strokes stay on the picture when the view changes size. Nothing is drawn while two fingers are down.
class DrawView : public ui::View {
public:
    struct Line {
        ui::Point startPoint, endPoint;
    };
    struct Draw {
        std::vector<Line> lines;
    };

    std::vector<std::shared_ptr<Draw>> draws;
    ui::Color brushColor = ui::Color::black();
    double brushSize = 1.0;
    std::shared_ptr<Draw> currentDraw;
    ui::Point lastLocation;
    std::weak_ptr<ui::ScrollView> parentScrollView;
    std::shared_ptr<OCTouchGestureRecognizer> touchGesture;

    // Empties the drawing.
    void clear();
    void draw(QPainter& painter, const ui::Rect& rect) override;

protected:
    void setUp() override;

private:
    void touchesBegan(const ui::Touches& touches, const ui::Event& event);
    void touchesMoved(const ui::Touches& touches, const ui::Event& event);
    // The touch's place as fractions of the view's size.
    ui::Point normalised(const ui::Touch& touch) const;
};

}  // namespace velkaro
