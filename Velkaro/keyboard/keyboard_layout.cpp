#include "Velkaro/keyboard/keyboard_layout.h"

#include "Velkaro/keyboard/keyboard_glyphs.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using KeyType = Key::KeyType;

double snap(double value) { return KeyboardEnvironment::snap(value); }

bool hasText(const std::optional<QString>& cap) { return cap && !cap->isEmpty(); }
bool isBlank(const std::optional<QString>& cap) { return cap && cap->isEmpty(); }

// An n−1 gap count of a one-key row would divide by zero: such a row has no gaps.
double spreadGap(double room, int count) { return count > 1 ? room / (count - 1) : 0; }

// A family at a weight: "Family Weight", then "FamilyWithoutSpaces-Weight".
std::optional<ui::Font> fontForFamilyWeight(const QString& family, const QString& weight, double size) {
    if (auto font = ui::Font::named(family + u' ' + weight, size)) return font;
    QString compact = family;
    compact.remove(u' ');
    return ui::Font::named(compact + u'-' + weight, size);
}

}  // namespace

KeyboardLayout::KeyboardLayout(std::weak_ptr<Keyboard> model, std::weak_ptr<ui::View> superview,
                               std::shared_ptr<GlobalColors> globalColors, bool darkMode, bool solidColorMode)
    : darkMode(darkMode), solidColorMode(solidColorMode), model_(std::move(model)), superview_(std::move(superview)),
      globalColors_(globalColors ? std::move(globalColors) : std::make_shared<GlobalColors>()) {}

std::shared_ptr<KeyboardKey> KeyboardLayout::viewForKey(const KeyPtr& key) const {
    if (!key) return nullptr;
    const auto found = modelToView_.find(key->hashValue);
    return found == modelToView_.end() ? nullptr : found->second;
}

KeyPtr KeyboardLayout::keyForView(const KeyboardKey& view) const {
    const auto found = viewToModel_.find(&view);
    return found == viewToModel_.end() ? nullptr : found->second;
}

void KeyboardLayout::layoutPage(int pageIndex, bool uppercase, bool characterUppercase, ShiftState shiftState) {
    NoImplicitAnimations still;
    placeKeyViews(pageIndex);
    if (const auto model = model_.lock()) {
        for (std::size_t p = 0; p < model->pages.size(); ++p)
            for (const KeyRow& row : model->pages[p].rows)
                for (const KeyPtr& key : row)
                    if (const auto view = viewForKey(key)) {
                        view->hidePopup();
                        view->setHighlighted(false);
                        view->setHidden(static_cast<int>(p) != pageIndex);
                    }
    }
    applyKeyAppearance();
    refreshKeyCaps(true, uppercase, characterUppercase, shiftState);
}

void KeyboardLayout::layoutKeyPositions() {
    const auto model = model_.lock();
    const auto holder = superview();
    if (!model || !holder) return;
    NoImplicitAnimations still;
    for (int page = 0; page < static_cast<int>(model->pages.size()); ++page) {
        const auto frames = computeKeyFrames(*model, holder->bounds(), page);
        if (!frames) return;
        for (const auto& [key, frame] : *frames)
            if (const auto view = viewForKey(key)) view->setFrame(frame);
    }
    applyKeyAppearance();
}

void KeyboardLayout::placeKeyViews(int pageIndex) {
    const auto model = model_.lock();
    const auto holder = superview();
    if (!model || !holder) return;
    NoImplicitAnimations still;
    auto frames = computeKeyFrames(*model, holder->bounds(), pageIndex);
    if (!frames) return;

    modelToView_.clear();
    viewToModel_.clear();
    sizeToKeyMap_.clear();
    for (const auto& view : keyPool_) {
        const ui::Size size = view->frame().size;
        sizeToKeyMap_[{size.width, size.height}].push_back(view);
        view->setHidden(true);
    }

    KeyFrameMap rest;
    for (const auto& [key, frame] : *frames) {
        const auto entry = sizeToKeyMap_.find({frame.size.width, frame.size.height});
        if (entry == sizeToKeyMap_.end()) {
            rest.emplace_back(key, frame);
            continue;
        }
        const auto view = entry->second.back();
        entry->second.pop_back();
        if (entry->second.empty()) sizeToKeyMap_.erase(entry);
        record(key, view, frame);
    }
    for (const auto& [key, frame] : rest) {
        std::shared_ptr<KeyboardKey> view;
        if (!sizeToKeyMap_.empty()) {
            const auto entry = sizeToKeyMap_.begin();
            view = entry->second.back();
            entry->second.pop_back();
            if (entry->second.empty()) sizeToKeyMap_.erase(entry);
        } else {
            view = makeKeyView();
            holder->addSubview(view);
            keyPool_.push_back(view);
        }
        record(key, view, frame);
    }
}

std::shared_ptr<KeyboardKey> KeyboardLayout::makeKeyView() {
    auto view = ui::make<ImageKey>(environment());
    view->setEnabled(true);
    view->delegate = std::static_pointer_cast<KeyboardKeyProtocol>(shared_from_this());
    return view;
}

void KeyboardLayout::record(const KeyPtr& key, const std::shared_ptr<KeyboardKey>& view, const ui::Rect& frame) {
    view->setFrame(frame);
    modelToView_[key->hashValue] = view;
    viewToModel_[view.get()] = key;
}

std::optional<KeyFrameMap> KeyboardLayout::computeKeyFrames(const Keyboard& model, const ui::Rect& bounds, int pageIndex) {
    const double w = bounds.size.width;
    const double h = bounds.size.height;
    if (w == 0 || h == 0) return std::nullopt;
    using C = LayoutConstants;
    const bool tablet = KeyboardEnvironment::isTablet();
    const bool notched = KeyboardEnvironment::isNotchedPhone();
    const bool landscape = w / h >= C::landscapeAspectThreshold;
    const bool os27 = environment().isOS27PhoneStyle() && !landscape;

    const double bottomEdge = tablet ? C::tabletBottomEdge
                              : os27 ? C::os27BottomEdge
                              : landscape ? C::sideEdgeLandscape
                                          : C::sideEdgePortrait(w);
    double sideEdge = tablet ? C::tabletSideEdge
                      : os27 ? C::os27SideEdge
                      : (notched && landscape) ? C::notchedLandscapeSideEdge
                                               : bottomEdge;
    const double content = w - 2 * sideEdge;
    if (!tablet && !notched && content >= C::shrinkMinimumWidth) sideEdge += (content - C::shrunkWidth(content)) / 2;
    const double topEdge = os27 ? C::os27TopEdge : landscape ? C::topEdgeLandscape : C::topEdgePortrait(w);
    const double rowGap = os27 ? C::os27RowGap : landscape ? C::rowGapLandscape : C::rowGapPortrait(w);
    const double lastRowGap = os27 ? C::os27LastRowGap : landscape ? C::lastRowGapLandscape : C::lastRowGapPortrait(w);
    const auto ratios = C::bottomRowRatios(os27, KeyboardEnvironment::isHomeButtonPhone(), landscape);
    const double bottomGap = landscape ? C::bottomRowKeyGapLandscape(w) : C::bottomRowKeyGapPortrait;

    KeyFrameMap frames;
    if (pageIndex < 0 || pageIndex >= static_cast<int>(model.pages.size())) return frames;
    const Page& page = model.pages[pageIndex];
    const int rows = static_cast<int>(page.rows.size());
    if (rows == 0) return frames;
    double maxUnits = 0;
    for (const KeyRow& row : page.rows) {
        double units = 0;
        for (const KeyPtr& key : row) units += key->widthPercentage;
        maxUnits = std::max(maxUnits, units);
    }
    if (maxUnits <= 0) return frames;
    const int n = static_cast<int>(maxUnits);
    const double rowGapTotal = (rows - 2) * rowGap + lastRowGap;
    const double keyGap = landscape ? C::keyGapLandscape(n, w, tablet) : C::keyGapPortrait(n, w, tablet);
    const double keyHeight = os27 ? C::os27KeyHeight : snap((h - (bottomEdge + topEdge + rowGapTotal)) / rows);
    const double letterWidth = snap((w - (2 * sideEdge + (maxUnits - 1) * keyGap)) / maxUnits);

    for (int r = 0; r < rows; ++r) {
        const KeyRow& row = page.rows[r];
        const double gapAbove = r == rows - 1 ? rowGapTotal : r * rowGap;
        const ui::Rect rowFrame{snap(sideEdge), snap(topEdge + r * keyHeight + gapAbove), snap(w - 2 * sideEdge), snap(keyHeight)};
        const RowGeometry geometry{letterWidth, keyGap, rowFrame, landscape};
        std::vector<ui::Rect> keyFrames;
        if (row.empty()) continue;
        if (tablet) tabletRowFrames(row, geometry, keyFrames);
        else if (row.front()->isCharacterLike()) characterRowFrames(row, geometry, keyFrames);
        else if (row.size() >= 3 && row[1]->isCharacterLike()) sidedRowFrames(row, geometry, keyFrames);
        else bottomRowFrames(row, rowFrame, bottomGap, ratios, landscape, keyFrames);
        for (std::size_t k = 0; k < row.size() && k < keyFrames.size(); ++k) frames.emplace_back(row[k], keyFrames[k]);
    }
    return frames;
}

void KeyboardLayout::characterRowFrames(const KeyRow& row, const RowGeometry& geometry, std::vector<ui::Rect>& out) const {
    const ui::Rect& frame = geometry.frame;
    const double kw = geometry.keyWidth;
    const int n = static_cast<int>(row.size());
    double g = geometry.keyGap;
    double side = (frame.size.width - (g * (n - 1) + n * kw)) / 2;
    if (side < 0) {
        side = 0;
        g = spreadGap(frame.size.width - n * kw, n);
    }
    double x = frame.origin.x + side;
    for (int k = 0; k < n; ++k) {
        const double placed = snap(x) + kw > frame.maxX() ? frame.maxX() - kw : x;
        out.push_back({snap(placed), frame.origin.y, kw, frame.size.height});
        x += kw + g;
    }
}

void KeyboardLayout::sidedRowFrames(const KeyRow& row, const RowGeometry& geometry, std::vector<ui::Rect>& out) const {
    using C = LayoutConstants;
    const ui::Rect& frame = geometry.frame;
    const double kw = geometry.keyWidth;
    const double g = geometry.keyGap;
    const int n = static_cast<int>(row.size());
    const bool tablet = KeyboardEnvironment::isTablet();
    const double stdGap = geometry.landscape ? C::keyGapLandscape(C::sidedRowStandardCount, frame.size.width, tablet)
                                             : C::keyGapPortrait(C::sidedRowStandardCount, frame.size.width, tablet);
    const double standard = C::sidedRowMinimumKeys * kw + (C::sidedRowMinimumKeys - 1) * stdGap;
    const double current = (n - 2) * kw + (n - 3) * g;
    const double middle = std::max(standard, current);
    const double middleGap = current < standard ? stdGap : g;
    const double middleKey = (middle - (n - 3) * middleGap) / (n - 2);
    const double sideSpace = (frame.size.width - middle) / 2;
    const double slope = geometry.landscape ? C::sidedRowSpecialSlopeLandscape : C::sidedRowSpecialSlopePortrait;
    const double offset = geometry.landscape ? C::sidedRowSpecialOffsetLandscape : C::sidedRowSpecialOffsetPortrait;
    const double special = snap(std::max(kw, sideSpace * slope + offset));
    const double specialGap = sideSpace - special;

    double x = frame.origin.x;
    const double y = frame.origin.y;
    const double height = frame.size.height;
    out.push_back({snap(x), y, special, height});
    x += special + specialGap;
    for (int k = 1; k < n; ++k) {
        if (k == n - 1) {
            x += specialGap;
            out.push_back({snap(x), y, special, height});
            break;
        }
        out.push_back({snap(x), y, middleKey, height});
        x += middleKey;
        if (k != n - 2) x += g;
    }
}

void KeyboardLayout::bottomRowFrames(const KeyRow& row, const ui::Rect& frame, double gap, LayoutConstants::BottomRowRatios ratios,
                                     bool landscape, std::vector<ui::Rect>& out) const {
    const auto firstSpace = std::find_if(row.begin(), row.end(), [](const KeyPtr& key) { return key->type == KeyType::space; });
    const int left = static_cast<int>(firstSpace - row.begin());
    const int right = static_cast<int>(std::count_if(firstSpace, row.end(), [](const KeyPtr& key) { return key->type != KeyType::space; }));

    double leftArea = frame.size.width * ratios.left;
    const double leftKey = left > 0 ? snap((leftArea - (left - 1) * gap) / left) : 0;
    const double rightArea = frame.size.width * ratios.right;
    const double rightKey = right > 0 ? snap((rightArea - (right - 1) * gap) / right) : 0;
    const double mic = landscape ? leftKey : leftKey * LayoutConstants::micKeyRatio;
    if (left == 3) leftArea -= leftKey - mic;
    const double space = snap(frame.size.width - leftArea - rightArea - 2 * gap);

    double x = frame.origin.x;
    bool pastSpace = false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        double width;
        if (row[k]->type == KeyType::space) {
            width = space;
            pastSpace = true;
        } else if (pastSpace) {
            width = rightKey;
        } else {
            width = left == 3 && k == 2 ? mic : leftKey;
        }
        out.push_back({snap(x), frame.origin.y, width, frame.size.height});
        x += width + gap;
    }
}

void KeyboardLayout::tabletRowFrames(const KeyRow& row, const RowGeometry& geometry, std::vector<ui::Rect>& out) {
    const ui::Rect& frame = geometry.frame;
    const double kw = geometry.keyWidth;
    const double kg = geometry.keyGap;
    const int n = static_cast<int>(row.size());
    double units = 0;
    bool flexible = false;
    double fixedWidths = 0;
    for (const KeyPtr& key : row) {
        units += key->widthPercentage * kw;
        if (key->widthPercentage == Key::flexibleWidth) flexible = true;
        else fixedWidths += key->widthPercentage * kw;
    }
    double gap = flexible ? lastSpace : (frame.size.width - (units - 2 * kg)) / (n + 1);
    double x;
    if (gap - kg < 0) {
        gap = spreadGap(frame.size.width - n * kw, n);
        x = frame.origin.x;
    } else {
        x = frame.origin.x + gap - kg;
    }
    const double used = (n - 1) * gap + fixedWidths;
    for (const KeyPtr& key : row) {
        const bool flexibleKey = flexible && key->widthPercentage == Key::flexibleWidth;
        const double width = flexibleKey ? frame.size.width - used - LayoutConstants::tabletFlexibleKeyMargin : key->widthPercentage * kw;
        const double placed = snap(x) + kw > frame.maxX() ? snap(frame.maxX() - width) : snap(x);
        out.push_back({placed, frame.origin.y, width, frame.size.height});
        x += width + gap;
    }
    lastSpace = gap;
}

ui::Rect KeyboardLayout::frameForPopup(KeyboardKey& key, Direction) {
    using C = LayoutConstants;
    const ui::Size keySize = key.bounds().size;
    if (environment().isOS27PhoneStyle()) {
        const ui::Size size = isEmojiKeyboard ? C::os27EmojiPopupSize : C::os27PopupSize;
        const double lift = isEmojiKeyboard ? C::os27EmojiPopupLift : C::os27PopupLift;
        double x = (keySize.width - size.width) / 2;
        if (const auto holder = superview(); holder && size.width < holder->bounds().size.width) {
            const double p = holder->convertPointFrom({0, 0}, &key).x;
            x = std::min(std::max(x, -p), holder->bounds().size.width - size.width - p);
        }
        return {x, -size.height - lift, size.width, size.height};
    }
    const double total = C::popupTotalHeight(KeyboardEnvironment::portraitScreenWidth());
    const double width = keySize.width + C::popupWidthIncrement;
    const double height = total - C::popupGap - keySize.height + popupHeightOffset;
    return {(keySize.width - width) / 2, -C::popupGap - height, width, height};
}

void KeyboardLayout::willShowPopup(KeyboardKey& key, Direction) {
    const auto holder = superview();
    const auto& popup = key.popup();
    if (!holder || !popup) return;
    const auto outer = holder->superview();
    const ui::View& container = outer ? *outer : *holder;
    ui::Rect frame = key.convertRect(popup->frame(), &container);
    key.background()->setHideDirectionIsOpposite(false);
    key.background()->markDirty();
    key.background()->layoutSubviews();
    if (!isEmojiKeyboard) {
        const double m = LayoutConstants::os26PopupOffset(lookAtLeast(environment().look(), Appearance::os26));
        const ui::Rect keyFrame = key.convertRect(key.bounds(), &container);
        if (frame.minX() < LayoutConstants::popupEdgeMargin) frame.origin.x = keyFrame.origin.x + m;
        if (frame.maxX() > holder->bounds().size.width - LayoutConstants::popupEdgeMargin)
            frame.origin.x = m + keyFrame.maxX() - frame.size.width;
    }
    popup->setFrame(key.convertRectFrom(frame, &container));
}

void KeyboardLayout::applyKeyAppearance() {
    const auto model = model_.lock();
    if (!model) return;
    NoImplicitAnimations still;
    model->forEachKey([&](const KeyPtr& key) {
        if (const auto view = viewForKey(key)) applyKeyColors(*view, *key, darkMode, solidColorMode);
    });
}

void KeyboardLayout::applyKeyColors(KeyboardKey& view, const Key& key, bool dark, bool solid) {
    const GlobalColors& colors = *globalColors_;
    const ui::Color regular = colors.regularKeyColor(dark, solid);
    const ui::Color special = colors.specialKeyColor(dark, solid);
    const ui::Color text = dark ? colors.textDark() : colors.textLight();
    const bool os27Light = environment().isOS27PhoneStyle() && !dark;
    const bool tablet = KeyboardEnvironment::isTablet();
    switch (key.type) {
    case KeyType::character:
    case KeyType::specialCharacter:
    case KeyType::period:
    case KeyType::mic:
        view.color = regular;
        view.downColor = tablet ? std::optional(special) : os27Light ? std::optional(os27KeyDownColor()) : std::nullopt;
        view.textColor = text;
        view.downTextColor.reset();
        break;
    case KeyType::backspace:
    case KeyType::tab:
    case KeyType::mic2:
    case KeyType::hideKeyboard:
        view.color = special;
        view.downColor = os27Light ? os27SpecialKeyDownColor() : lightened(regular, 0.4);
        view.textColor = text;
        view.downTextColor = dark ? std::nullopt : std::optional(colors.textLight());
        break;
    case KeyType::modeChange:
        view.color = special;
        view.downColor.reset();
        view.textColor = text;
        view.downTextColor.reset();
        break;
    case KeyType::keyboardChange:
    case KeyType::return_:
    case KeyType::settings:
    case KeyType::emoji:
        view.color = special;
        view.downColor = os27Light ? os27SpecialKeyDownColor() : regular;
        view.textColor = text;
        view.downTextColor.reset();
        break;
    case KeyType::space: {
        view.color = regular;
        const bool lightOs26 = !dark && lookAtLeast(environment().look(), Appearance::os26);
        if (os27Light) view.downColor = os27SpecialKeyDownColor();
        else if (lightOs26) view.downColor = ui::Color(195.0 / 255, 197.0 / 255, 199.0 / 255);
        else view.downColor = special;
        view.textColor = os27Light || lightOs26 ? colors.textLight() : text;
        view.downTextColor.reset();
        break;
    }
    case KeyType::shift:
        view.color = special;
        view.downColor = dark ? colors.shiftKeyDownDark() : colors.regularKeyLight();
        view.textColor = text;
        view.downTextColor = colors.textLight();
        break;
    case KeyType::other:
        break;
    }
    view.popupColor = !dark ? colors.popupLight() : solid ? colors.popupDarkSolid() : colors.popupDark();
    view.underColor = darkMode ? colors.underDark() : colors.underLight();
    view.borderColor = darkMode ? colors.borderDark() : colors.borderLight();
    view.updateColors();
}

void KeyboardLayout::refreshKeyCaps(bool fromScratch, bool uppercase, bool characterUppercase, ShiftState shiftState) {
    const auto model = model_.lock();
    if (!model) return;
    NoImplicitAnimations still;
    if (fromScratch) {
        for (const auto& [identity, view] : modelToView_) {
            view->setShape(nullptr);
            if (const auto image = std::dynamic_pointer_cast<ImageKey>(view)) image->setNormalImage(std::nullopt);
        }
    }
    model->forEachKey([&](const KeyPtr& key) {
        if (const auto view = viewForKey(key)) refreshKeyCap(*view, *key, fromScratch, uppercase, characterUppercase, shiftState);
    });
}

void KeyboardLayout::refreshKeyCap(KeyboardKey& view, const Key& key, bool fromScratch, bool uppercase,
                                   bool characterUppercase, ShiftState shiftState) {
    const KeyboardEnvironment& env = environment();
    const bool os27 = env.isOS27PhoneStyle();
    const bool landscape = KeyboardEnvironment::isDeviceLandscape();
    auto* imageKey = dynamic_cast<ImageKey*>(&view);
    if (fromScratch) {
        view.labelOrigin = key.keyOrigin;
        const bool smallCaption = key.type == KeyType::modeChange || key.type == KeyType::space || key.type == KeyType::return_;
        const double size = smallCaption ? (os27 ? 19.5 : 16) : (os27 ? 23 : 22);
        view.setFont(keyFont(size));
        if (const auto& own = landscape ? key.font : key.portraitFont) view.setFont(*own);
        view.setLabelInset(key.type == KeyType::modeChange ? 3 : 0);

        if (!view.shape()) {
            if (key.type == KeyType::keyboardChange) view.setShape(sharedShape<GlobeShape>());
            else if (key.type == KeyType::backspace && !KeyboardEnvironment::isTablet()) view.setShape(sharedShape<BackspaceShape>());
            else if (key.type == KeyType::shift && hasText(key.uppercaseKeyCap)) sharedShape<ShiftShape>()->setEnableIcon(false);
        }
        if (imageKey && !imageKey->normalImage()) {
            const auto show = [&](const QString& normal, const QString& selected = {}) {
                if (!selected.isEmpty()) imageKey->setSelectedImage(keyboardImage(selected));
                imageKey->setNormalImage(keyboardImage(normal));
            };
            switch (key.type) {
            case KeyType::settings: show(QStringLiteral("gear")); break;
            case KeyType::backspace:
                if (!isBlank(key.uppercaseKeyCap)) break;
                if (env.isPlayerDark()) show(QStringLiteral("keyboard_delete_dark"), QStringLiteral("keyboard_delete_dar_selected_os26k"));
                else if (os27) show(QStringLiteral("keyboard_delete_os27"), QStringLiteral("keyboard_delete_pressed_os27"));
                else show(lookAtLeast(env.look(), Appearance::os26) ? QStringLiteral("keyboard_delete_os26") : QStringLiteral("keyboard_delete"));
                view.setShape(nullptr);
                break;
            case KeyType::return_:
                if (!isBlank(key.uppercaseKeyCap)) break;
                if (!lookAtLeast(env.look(), Appearance::os26) && !env.language()->returnKey().isEmpty()) break;
                if (!env.isTextLess()) {
                    if (os27 && !env.isPlayerDark()) show(QStringLiteral("keyboard_return_os27"));
                    else show(env.isPlayerDark() ? QStringLiteral("keyboard_return_dark") : QStringLiteral("keyboard_return"));
                }
                view.setShape(nullptr);
                view.setText({});
                break;
            case KeyType::mic:
            case KeyType::mic2: show(darkMode ? QStringLiteral("keyboard_mic_dark") : QStringLiteral("keyboard_mic")); break;
            case KeyType::emoji: show(QStringLiteral("keyboard_face_dark")); break;
            case KeyType::hideKeyboard: show(QStringLiteral("icon_ipad_keyboard_hide")); break;
            default: break;
            }
        }
    }

    if (key.type == KeyType::shift) {
        const auto shift = sharedShape<ShiftShape>();
        shift->setEnableIcon(!hasText(key.uppercaseKeyCap));
        if (!view.shape()) view.setShape(shift);
        view.setHighlighted(shiftState != ShiftState::disabled);
        shift->setHighlighted(view.isHighlighted());
        shift->setWithLock(shiftState == ShiftState::locked);
        if (imageKey) applyShiftImages(*imageKey, key, shiftState);
        // A locked key that keeps its picture takes only the lock mark from the shape, not a second arrow.
        if (imageKey && imageKey->normalImage() && view.shape() == shift && !hasText(key.uppercaseKeyCap))
            shift->setEnableIcon(false);
    }
    view.updateColors();
    applyKeyCapText(view, key, uppercase, characterUppercase);
}

void KeyboardLayout::applyShiftImages(ImageKey& view, const Key& key, ShiftState shiftState) {
    const KeyboardEnvironment& env = environment();
    const bool capHasText = hasText(key.uppercaseKeyCap) || hasText(key.lowercaseKeyCap);
    std::optional<QString> name;
    if (env.isOS27PhoneStyle() && !darkMode) {
        if (!capHasText) {
            name = shiftState == ShiftState::disabled ? QStringLiteral("keyboard_shift_os27")
                   : shiftState == ShiftState::enabled ? QStringLiteral("keyboard_shift_on_os27")
                                                       : QStringLiteral("keyboard_shift_lock_os27");
        }
    } else if (lookAtLeast(env.look(), Appearance::os16)) {
        if (!capHasText && shiftState == ShiftState::enabled) {
            // The engaged picture stands on the key's own dark colour, so it takes the key's own light ink.
            if (darkMode) {
                view.downColor.reset();
                view.downTextColor.reset();
            }
            name = darkMode ? QStringLiteral("keyboard_shift_on_dark_os16") : QStringLiteral("keyboard_shift_on_os16");
        } else if (!capHasText && shiftState == ShiftState::disabled) {
            name = darkMode ? QStringLiteral("keyboard_shift_dark_os16") : QStringLiteral("keyboard_shift_os16");
        }
    } else if (!lookAtLeast(env.look(), Appearance::os15)) {
        if (shiftState == ShiftState::enabled) name = QStringLiteral("keyboard_shift_on");
        else if (shiftState == ShiftState::disabled) name = darkMode ? QStringLiteral("keyboard_shift_dark") : QStringLiteral("keyboard_shift");
    }
    if (!name) return;
    view.setSelectedImage(std::nullopt);
    view.setNormalImage(keyboardImage(*name));
    view.setShape(nullptr);
}

void KeyboardLayout::applyKeyCapText(KeyboardKey& view, const Key& key, bool uppercase, bool characterUppercase) {
    QMutexLocker hold(&monitor_);
    const bool os27 = environment().isOS27PhoneStyle();
    const bool landscape = KeyboardEnvironment::isDeviceLandscape();
    if (key.type != KeyType::character) {
        view.setText(key.keyCapForCase(uppercase));
        view.setSubText(key.subKeyCapForCase(uppercase));
        if (key.type == KeyType::space || key.type == KeyType::return_) view.setLabelInsetY(-1);
        else if (os27 && key.type == KeyType::modeChange) view.setLabelInsetY(-1);
        else if (os27 && key.type == KeyType::specialCharacter) view.setLabelInsetY(-1.67);
    } else {
        view.setFont(characterUppercase ? keyFont(os27 ? 23 : 22) : lowercaseKeyFont(os27 ? 25 : 26));
        view.setText(key.keyCapForCase(characterUppercase));
        view.setSubText(key.subKeyCapForCase(characterUppercase));
        double inset;
        if (landscape) {
            inset = characterUppercase ? key.uppercaseOffset : key.lowercaseOffset;
        } else {
            inset = characterUppercase ? key.portraitUppercaseOffset.value_or(key.uppercaseOffset)
                                       : key.portraitLowercaseOffset.value_or(key.lowercaseOffset);
            if (os27) inset += characterUppercase ? -0.67 : 0.67;
        }
        view.setLabelInsetY(inset);
    }
    const auto& font = landscape ? key.font : key.portraitFont;
    const auto& upperFont = landscape ? key.uppercaseFont : key.portraitUppercaseFont;
    const auto& subFont = landscape ? key.subFont : key.portraitSubFont;
    if (font) view.setFont(*font);
    if (characterUppercase && upperFont) view.setFont(*upperFont);
    if (subFont) view.setSubTextFont(*subFont);
    view.setSubTextColor(environment().calibratedColor(key.subColor));
    view.labelOrigin = key.keyOrigin;
    view.updateLabelFrame();
}

ui::Font KeyboardLayout::cachedFont(const QString& family, const QString& weight, ui::FontWeight fallbackWeight, double size) const {
    // Font lookups by name ask the font database; a page of keys asks for the same few faces.
    const QString key = family + u'|' + weight + u'|' + QString::number(size);
    if (const auto found = fontCache_.find(key); found != fontCache_.end()) return *found;
    const ui::Font font = fontForFamilyWeight(family, weight, size).value_or(ui::Font::systemFont(size, fallbackWeight));
    fontCache_.insert(key, font);
    return font;
}

ui::Font KeyboardLayout::keyFont(double size) const {
    const QString family = lookAtLeast(environment().look(), Appearance::os26) ? QStringLiteral("SF Compact Display") : QStringLiteral("SF Pro Display");
    return cachedFont(family, QStringLiteral("Regular"), ui::FontWeight::Regular, size);
}

ui::Font KeyboardLayout::lowercaseKeyFont(double size) const {
    if (lookAtLeast(environment().look(), Appearance::os26)) return keyFont(size);
    return cachedFont(QStringLiteral("SF Pro Display"), QStringLiteral("Light"), ui::FontWeight::Light, size);
}

}  // namespace velkaro
