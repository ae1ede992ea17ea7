/*
 * Declares the step between a keyboard model and the keys on screen. A layout call names a page
 * with its case and shift state; frames, colours and caps each have their own entry points, so one
 * of them can be redone without the rest. Views stay in a pool from page to page, while two maps
 * tie the ones on show to their keys. Key views call back through KeyboardKeyProtocol to learn
 * where their popup goes.
 */
#pragma once

#include "Velkaro/keyboard/global_colors.h"
#include "Velkaro/keyboard/key.h"
#include "Velkaro/keyboard/keyboard_key.h"
#include "Velkaro/keyboard/layout_constants.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velkaro {

// Frames of the keys of one page, in the coordinates of the view that holds the keys.
using KeyFrameMap = std::vector<std::pair<KeyPtr, ui::Rect>>;

// Turns a keyboard model into key views placed over the keyboard's view, reusing pooled views by
// frame size, and gives every view its colours and caps for the look, the case and the shift state.
class KeyboardLayout : public KeyboardKeyProtocol, public std::enable_shared_from_this<KeyboardLayout> {
public:
    // The model and the superview are held weakly, so the caller must own both for as long as
    // layouts are wanted. The colours are shared and must not be null, since environment()
    // dereferences them unchecked. Create the object with std::make_shared, because
    // shared_from_this() works only on an object that a shared_ptr owns.
    KeyboardLayout(std::weak_ptr<Keyboard> model, std::weak_ptr<ui::View> superview, std::shared_ptr<GlobalColors> globalColors,
                   bool darkMode, bool solidColorMode);

    const std::shared_ptr<GlobalColors>& globalColors() const { return globalColors_; }
    const KeyboardEnvironment& environment() const { return globalColors_->environment(); }
    // Gives null once the view is gone, so check the result before using it.
    std::shared_ptr<ui::View> superview() const { return superview_.lock(); }

    bool darkMode = false;
    bool solidColorMode = false;
    double lastSpace = 0;
    // Added to the popup's height, so -4 turns a 60-point popup into one of 56.
    double popupHeightOffset = 0;
    // When set, a popup at the edge is not moved back over its key and may hang outside the
    // superview.
    bool isEmojiKeyboard = false;
    bool initialized = false;

    // The views of the page on show and the reverse map.
    std::shared_ptr<KeyboardKey> viewForKey(const KeyPtr& key) const;
    // Looks the view up by its address, so an equal-looking view that was never recorded is not
    // found.
    KeyPtr keyForView(const KeyboardKey& view) const;
    const std::unordered_map<std::uint64_t, std::shared_ptr<KeyboardKey>>& modelToView() const { return modelToView_; }
    // Can hold more views than modelToView(), because views left over from another page stay here
    // hidden.
    const std::vector<std::shared_ptr<KeyboardKey>>& keyPool() const { return keyPool_; }

    void layoutPage(int pageIndex, bool uppercase, bool characterUppercase, ShiftState shiftState);
    // The controller's names for the same steps.
    void layoutKeys(int pageIndex, bool uppercase, bool characterUppercase, ShiftState shiftState) {
        layoutPage(pageIndex, uppercase, characterUppercase, shiftState);
    }
    void updateKeyCaps(bool fromScratch, bool uppercase, bool characterUppercase, ShiftState shiftState) {
        refreshKeyCaps(fromScratch, uppercase, characterUppercase, shiftState);
    }
    void layoutKeyPositions();
    // Stores the flag only; this call recolours no view.
    void setDarkMode(bool dark) { darkMode = dark; }

    void placeKeyViews(int pageIndex);
    // Takes the model and bounds as arguments, so it works without a sized superview. Bounds
    // without area give nullopt, while a page the model lacks gives an empty list.
    std::optional<KeyFrameMap> computeKeyFrames(const Keyboard& model, const ui::Rect& bounds, int pageIndex);
    template <class ShapeClass>
    std::shared_ptr<ShapeClass> sharedShape() {
        // The type's name is the pool key, so each shape class gets one instance, and the static
        // cast below always meets the type it was stored with.
        const QString name = QString::fromLatin1(typeid(ShapeClass).name());
        auto& entry = shapePool_[name];
        // operator[] has just inserted a null pointer for a new name, so this test covers the
        // first request.
        if (!entry) entry = ui::make<ShapeClass>();
        return std::static_pointer_cast<ShapeClass>(entry);
    }

    void applyKeyAppearance();
    void applyKeyColors(KeyboardKey& view, const Key& key, bool dark, bool solid);
    void refreshKeyCaps(bool fromScratch, bool uppercase, bool characterUppercase, ShiftState shiftState);
    void refreshKeyCap(KeyboardKey& view, const Key& key, bool fromScratch, bool uppercase, bool characterUppercase,
                       ShiftState shiftState);
    void applyKeyCapText(KeyboardKey& view, const Key& key, bool uppercase, bool characterUppercase);
    ui::Font keyFont(double size) const;
    ui::Font lowercaseKeyFont(double size) const;

    // The frame is in the key's own coordinates, so a popup above the key has a negative y.
    ui::Rect frameForPopup(KeyboardKey& key, Direction direction) override;
    void willShowPopup(KeyboardKey& key, Direction direction) override;
    void willHidePopup(KeyboardKey&) override {}

private:
    struct RowGeometry {
        double keyWidth;
        double keyGap;
        ui::Rect frame;
        bool landscape;
    };
    void characterRowFrames(const KeyRow& row, const RowGeometry& geometry, std::vector<ui::Rect>& out) const;
    void sidedRowFrames(const KeyRow& row, const RowGeometry& geometry, std::vector<ui::Rect>& out) const;
    void bottomRowFrames(const KeyRow& row, const ui::Rect& frame, double gap, LayoutConstants::BottomRowRatios ratios,
                         bool landscape, std::vector<ui::Rect>& out) const;
    void tabletRowFrames(const KeyRow& row, const RowGeometry& geometry, std::vector<ui::Rect>& out);
    std::shared_ptr<KeyboardKey> makeKeyView();
    void record(const KeyPtr& key, const std::shared_ptr<KeyboardKey>& view, const ui::Rect& frame);
    void applyShiftImages(ImageKey& view, const Key& key, ShiftState shiftState);
    ui::Font cachedFont(const QString& family, const QString& weight, ui::FontWeight fallbackWeight, double size) const;

    std::weak_ptr<Keyboard> model_;
    std::weak_ptr<ui::View> superview_;
    std::shared_ptr<GlobalColors> globalColors_;
    std::unordered_map<std::uint64_t, std::shared_ptr<KeyboardKey>> modelToView_;
    std::unordered_map<const KeyboardKey*, KeyPtr> viewToModel_;
    std::vector<std::shared_ptr<KeyboardKey>> keyPool_;
    // Keyed by the exact width and height; sizes that differ by a rounding error land in different
    // lists.
    std::map<std::pair<double, double>, std::vector<std::shared_ptr<KeyboardKey>>> sizeToKeyMap_;
    QHash<QString, std::shared_ptr<Shape>> shapePool_;
    // Recursive, so a method that holds it can call another that locks it on the same thread.
    QRecursiveMutex monitor_;
    // Mutable because the const font getters fill it.
    mutable QHash<QString, ui::Font> fontCache_;
};

}  // namespace velkaro
