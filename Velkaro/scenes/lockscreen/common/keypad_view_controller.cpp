/*
 * Builds the passcode keypad and turns its touches into digits. useLook picks the layout and key
 * look, loadView draws a face for each caption and fills a grid view with the buttons, and
 * viewDidLoad wires them to didTapKey, which passes digits on to didPressCallback. The order of
 * the caption table ties it together: the grid places keys by their index and loadView hands them
 * to the named members by the same index. lightKey and releaseKey work the same buttons from
 * outside, for typing that does not reach the keys as touches.
 */
#include "Velkaro/scenes/lockscreen/common/keypad_view_controller.h"

#include "Velkaro/scenes/lockscreen/common/lock_screen_look.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/values/font.h"

#include <QPainter>

#include <utility>

namespace velkaro {

namespace {

// Pixels to a point in the drawn faces: a 78 point key gets a picture 234 pixels wide.
constexpr double pictureScale = 3;

// An empty letters string makes keyFace centre the digit alone; it must not be null, as its first
// character is read.
struct KeyCaption {
    const char* digit;
    const char* letters;
};

// Row by row, as the keys stand: 1 2 3 / 4 5 6 / 7 8 9 / * 0 #.
constexpr std::array<KeyCaption, 12> captions{{{"1", ""},
                                               {"2", "A B C"},
                                               {"3", "D E F"},
                                               {"4", "G H I"},
                                               {"5", "J K L"},
                                               {"6", "M N O"},
                                               {"7", "P Q R S"},
                                               {"8", "T U V"},
                                               {"9", "W X Y Z"},
                                               {"*", ""},
                                               {"0", ""},
                                               {"#", ""}}};

// The key's face: the digit over its letters, white on clear, for the button to make its pictures from.
ui::Image keyFace(const KeyCaption& caption, double diameter) {
    QImage pixels(int(diameter * pictureScale), int(diameter * pictureScale), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on everything is drawn in points, so the boxes and font sizes below are shares of
    // the diameter and not of the pixel width.
    painter.scale(pictureScale, pictureScale);
    painter.setPen(Qt::white);
    const bool hasLetters = caption.letters[0] != '\0';
    painter.setFont(ui::Font::systemFont(diameter * 0.46, ui::FontWeight::Regular).qFont());
    // With letters below it the digit moves up by 8% of the diameter, 6.24 points on a 78 point
    // key.
    const QRectF digitBox(0, hasLetters ? -diameter * 0.08 : 0, diameter, diameter);
    painter.drawText(digitBox, Qt::AlignCenter, QString::fromLatin1(caption.digit));
    if (hasLetters) {
        painter.setFont(ui::Font::systemFont(diameter * 0.13, ui::FontWeight::Semibold).qFont());
        painter.drawText(QRectF(0, diameter * 0.62, diameter, diameter * 0.2), Qt::AlignCenter, QString::fromLatin1(caption.letters));
    }
    // The painter has to let go of the picture before it is handed on.
    painter.end();
    return ui::Image(pixels, pictureScale);
}

// Lays the twelve keys out in their grid, centred in whatever width the owner gives the keypad.
class KeypadGridView : public ui::View {
public:
    explicit KeypadGridView(KeypadViewController::Layout layout) : layout_(layout) {}
    ui::Size intrinsicContentSize() const override { return {layout_.width(), layout_.height()}; }
    void layoutSubviews() override {
        ui::View::layoutSubviews();
        const double left = (bounds().width() - layout_.width()) / 2;
        const double top = (bounds().height() - layout_.height()) / 2;
        // Index 10, the 0 key, gives column 1 and row 3, the middle of the bottom row. A change in
        // the order of keys moves them on screen.
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const double column = double(index % 3), row = double(index / 3);
            keys[index]->setFrame({{left + column * (layout_.keyDiameter + layout_.columnGap),
                                    top + row * (layout_.keyDiameter + layout_.rowGap)},
                                   {layout_.keyDiameter, layout_.keyDiameter}});
        }
    }
    std::vector<std::shared_ptr<CallSceneButton>> keys;  // in caption order

private:
    KeypadViewController::Layout layout_;
};

}  // namespace

// Any name but os26Interface gets the classic sizes. The classic grid comes to 290 by 357 points
// and the other to 288 by 368: larger keys, narrower gaps between columns.
KeypadViewController::Layout KeypadViewController::layoutFor(const QString& interface) {
    if (interface == os26Interface) return {80, 24, 16};
    return {78, 28, 15};
}

void KeypadViewController::useLook(velkaro::Appearance look, KitLook keyLook) {
    // The faces are drawn and the grid is measured in loadView, so a later look would leave
    // interfaceName() at odds with the keys on show.
    if (isViewLoaded()) return;
    interface_ = LockScreenLook::forLook(look).os26Keypad ? os26Interface : classicInterface;
    keyLook_ = std::move(keyLook);
}

void KeypadViewController::loadView() {
    const Layout layout = layoutFor(interface_);
    const auto grid = ui::make<KeypadGridView>(layout);
    for (const KeyCaption& caption : captions) {
        const auto key = ui::make<CallSceneButton>(keyLook_);
        key->renderIconImages(keyFace(caption, layout.keyDiameter));
        grid->addSubview(key);
        grid->keys.push_back(key);
    }
    const auto& keys = grid->keys;
    key1Button = keys[0], key2Button = keys[1], key3Button = keys[2];
    key4Button = keys[3], key5Button = keys[4], key6Button = keys[5];
    key7Button = keys[6], key8Button = keys[7], key9Button = keys[8];
    // The bottom row reads star, 0, pound, so 0 is at index 10 here although keyButtons() returns
    // it last.
    starKeyButton = keys[9], key0Button = keys[10], poundKeyButton = keys[11];
    allVibrancyButtons = keys;
    setView(grid);
}

void KeypadViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto self = std::static_pointer_cast<KeypadViewController>(shared_from_this());
    for (const auto& key : allVibrancyButtons) {
        key->isToggleButton = false;
        key->addTarget(self, &KeypadViewController::didTapKey, ui::ControlEventTouchUpInside);
        key->setUpBackground();
    }
}

std::vector<std::shared_ptr<CallSceneButton>> KeypadViewController::keyButtons() const {
    // The named keys are all set together in loadView, so one of them tells for the rest.
    if (!key0Button) return {};
    return {key1Button, key2Button, key3Button, key4Button, key5Button, key6Button, key7Button, key8Button, key9Button, key0Button};
}

std::shared_ptr<CallSceneButton> KeypadViewController::keyButton(int digit) const {
    const auto keys = keyButtons();
    if (keys.empty() || digit < 0 || digit > 9) return nullptr;
    // 0 is the last of the ten, at index 9; 7 is at index 6.
    return keys[digit == 0 ? 9 : std::size_t(digit - 1)];
}

void KeypadViewController::lightKey(int digit) {
    if (const auto key = keyButton(digit)) key->prepareSelectionImages();
}

// The selection is flipped, not cleared, so a release belongs after a lightKey of the same digit:
// on a key that is not lit it would light it.
void KeypadViewController::releaseKey(int digit) {
    const auto key = keyButton(digit);
    if (key && key->canSelect) key->setButtonSelected(!key->isButtonSelected, true);
}

// Finds the digit by comparing the sender with each digit key. Star and pound match none, so the
// loop runs out and nothing is reported.
void KeypadViewController::didTapKey(ui::Control& sender) {
    for (int digit = 0; digit <= 9; ++digit) {
        if (keyButton(digit).get() == &sender) {
            if (didPressCallback) didPressCallback(digit);
            return;
        }
    }
}

}  // namespace velkaro
