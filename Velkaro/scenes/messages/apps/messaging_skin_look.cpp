/*
 * Turns the settings of a messaging skin into the numbers used to lay out the input bar, typing
 * box, overlay and bubbles. A setting passes through skinNumber, which drops absent and non-finite
 * values, and then either shifts a base number or serves as a cap. No state is kept, so a result
 * depends only on the arguments.
 */
#include "Velkaro/scenes/messages/apps/messaging_skin_look.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double basePadding = 6;
constexpr double tailNarrowing = 3;

double atLeastZero(double value) { return std::max(0.0, value); }

double offset(const SettingRead& read) { return skinNumber(read).value_or(0); }

// Two caps of one axis within the side: each at least 0, together no more than the side.
std::pair<double, double> fitted(double first, double second, double side) {
    first = atLeastZero(first);
    second = atLeastZero(second);
    const double total = first + second;
    // The second test also covers caps of 0 on a negative side, where the division below would be
    // 0 / 0.
    if (total <= side || total <= 0) return {first, second};
    // Both caps shrink by the same factor: 60 and 20 on a side of 40 give 0.5, so 30 and 10.
    const double scale = atLeastZero(side) / total;
    return {first * scale, second * scale};
}

}  // namespace

std::optional<double> skinNumber(const SettingRead& read) {
    if (!read) return std::nullopt;
    const double value = read.number();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

SkinInputGeometry customInputGeometry(Appearance look, const MessagingSkinSettings& settings) {
    // The looks before os15 start from 0 and the later ones from -3, so a Y offset of 5 gives 5 or
    // 2.
    const double drop = byLook<double>(look, {{Appearance::os9, 0}, {Appearance::os15, -3}});
    return {.heightPadding = atLeastZero(basePadding + offset(settings.inputHeightOffset)),
            .fieldLeft = atLeastZero(88 + offset(settings.inputFieldLeftOffset)),
            .fieldRight = atLeastZero(20 + offset(settings.inputFieldRightOffset)),
            .sendSize = atLeastZero(21 + offset(settings.sendButtonSizeOffset)),
            .sendRight = 4 + offset(settings.sendButtonXOffset),
            .sendDrop = drop + offset(settings.sendButtonYOffset)};
}

double fieldPadding(const MessagingSkinSettings& settings) {
    return atLeastZero(basePadding + offset(settings.inputHeightOffset));
}

ui::EdgeInsets typingBoxCaps(ui::Size picture, const MessagingSkinSettings& settings) {
    const auto left = skinNumber(settings.typingBoxLeftCap), right = skinNumber(settings.typingBoxRightCap);
    const auto top = skinNumber(settings.typingBoxTopCap), bottom = skinNumber(settings.typingBoxBottomCap);
    // The test is on presence, not value: a cap given as 0 still counts as given.
    if (!left || !right || !top || !bottom) return halfCaps(picture);
    const auto [fittedLeft, fittedRight] = fitted(*left, *right, picture.width);
    const auto [fittedTop, fittedBottom] = fitted(*top, *bottom, picture.height);
    return {fittedTop, fittedLeft, fittedBottom, fittedRight};
}

std::optional<double> overlayHeight(ui::Size picture, double width) {
    // Written as a negated comparison so that a NaN side is rejected too; the infinite sides are
    // caught by isfinite.
    if (!(picture.width > 0) || !(picture.height > 0) || !std::isfinite(picture.width) || !std::isfinite(picture.height))
        return std::nullopt;
    return atLeastZero(width) * picture.height / picture.width;
}

ui::EdgeInsets halfCaps(ui::Size picture) {
    const double h = atLeastZero(picture.height) / 2, w = atLeastZero(picture.width) / 2;
    return {h, w, h, w};
}

ui::EdgeInsets tailCaps(ui::Size picture, bool incoming) {
    ui::EdgeInsets caps = halfCaps(picture);
    double& narrowed = incoming ? caps.right : caps.left;
    // A picture 40 wide has halves of 20, so its tail side becomes 17; below 6 points of width the
    // floor of 0 takes over.
    narrowed = atLeastZero(narrowed - tailNarrowing);
    return caps;
}

}  // namespace velkaro
