#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/uikit/kit_look.h"
#include "platform/ui/images/image.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace velkaro {

class Language;
class ScenePlayer;
class ScenePlayerViewController;

// The look a screen draws a step in, read from the player when the step is set up: the look, dark
// or light, the language, the player's colour and picture calibration, and named pictures found
// through the look's name steps.
class ScreenLook {
public:
    // The player's look, mode and language as they are now.
    static ScreenLook of(const std::shared_ptr<const ScenePlayer>& player);
    // The look of the player a screen plays under.
    static ScreenLook of(const ScenePlayerViewController& screen);

    Appearance look() const { return look_; }
    bool isDark() const { return dark_; }
    const Language& language() const { return *language_; }
    // The same words, for a collaborator that keeps them past the step.
    const std::shared_ptr<const Language>& sharedLanguage() const { return language_; }
    template <class Value>
    Value byLook(std::initializer_list<LookStep<Value>> steps) const {
        return velkaro::byLook(look_, steps);
    }

    // The phone's time without its day-half suffix and its date, as its lock screen shows them.
    QString shortTime() const;
    QString date() const;

    ui::Color color(const ui::Color& color) const;
    // Calibrated at a level other than 1 (a level above 1 lightens past the colour).
    ui::Color color(const ui::Color& color, double level) const;
    ui::Image picture(const ui::Image& image) const;
    // The same look for the kit's widgets.
    KitLook kit() const;
    // The player's look at each use, for kit widgets a screen keeps between cues.
    KitLook followingKit() const;

    // The picture named base plus the suffix of the newest step the look has reached, falling back
    // through the older steps to base alone; in dark mode each name's "_dark" variant comes first. The
    // found picture goes through the calibration. When none is there the most specific name is
    // counted among the player's unresolved pictures and the picture is empty.
    ui::Image namedPicture(const QString& base, std::initializer_list<LookStep<QString>> suffixes = {}) const;
    // The picture of that name alone, with no look steps: the screens' plain "a picture by its name".
    ui::Image picture(const QString& name) const { return namedPicture(name); }
    // The picture of that name as it was drawn, for a screen that shows it raw on purpose: no
    // calibration and no dark variant. A missing one is counted as namedPicture counts it.
    ui::Image rawPicture(const QString& name) const;
    // The picture as rawPicture finds it, for a lookup whose miss is expected (a fallback picture, an
    // optional one, the last of a numbered run): a missing one is not counted and the picture is empty.
    ui::Image optionalPicture(const QString& name) const;
    // The names namedPicture tries, in order.
    QStringList pictureNames(const QString& base, std::initializer_list<LookStep<QString>> suffixes = {}) const;

    static inline const QString darkSuffix = QStringLiteral("_dark");

private:
    ScreenLook(std::shared_ptr<const ScenePlayer> player, Appearance look, bool dark, std::shared_ptr<const Language> language)
        : player_(std::move(player)), look_(look), dark_(dark), language_(std::move(language)) {}

    std::shared_ptr<const ScenePlayer> player_;
    Appearance look_;
    bool dark_;
    std::shared_ptr<const Language> language_;
};

}  // namespace velkaro
