#pragma once

#include "Velkaro/scenes/kit/screen_test_stage.h"

#include <QImage>

namespace velkaro::testing {

constexpr QRgb coverPictureColor = 0x00ff00;

// A plain picture laid over the stage's scene screens, as the root's cover view holds one.
inline void layCoverPicture(ScreenStage& stage) {
    QImage cover(10, 10, QImage::Format_RGB32);
    cover.fill(coverPictureColor);
    stage.scene().root->coverView()->setImage(ui::Image(cover));
}

// Whether that picture still stands over the screens, in the cover view and in the middle of a picture
// of the screen alike.
inline bool showsCoverPicture(ScreenStage& stage) {
    const QImage frame = stage.render();
    const bool inMiddle = (frame.pixel(frame.width() / 2, frame.height() / 2) & 0xffffff) == coverPictureColor;
    EXPECT_EQ(inMiddle, !stage.scene().root->coverView()->image().isNull());
    return inMiddle;
}

}  // namespace velkaro::testing
