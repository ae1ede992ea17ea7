/*
 * Keeps two hash tables of builder functions, one for view controllers and one for nib views, and
 * runs a builder on each request. Controllers are looked up by a key joined from storyboard and
 * identifier, nibs by their bare name. Registration has to come before the lookup that needs it,
 * since a miss is logged and not remembered.
 */
#include "platform/ui/controllers/storyboard_registry.h"

#include "platform/ui/views/view.h"
#include "platform/ui/controllers/view_controller.h"

namespace ui {

StoryboardRegistry& StoryboardRegistry::shared() {
    static StoryboardRegistry registry;
    return registry;
}

QString StoryboardRegistry::key(const QString& storyboard, const QString& identifier) {
    // The zero character keeps the pair apart: without it "Ab" + "c" and "A" + "bc" would share
    // the key "Abc".
    return storyboard + QChar(0) + identifier;
}

void StoryboardRegistry::registerController(const QString& storyboard, const QString& identifier, ControllerBuilder builder) {
    controllers_.insert(key(storyboard, identifier), std::move(builder));
}

void StoryboardRegistry::registerNib(const QString& nibName, ViewBuilder builder) { nibs_.insert(nibName, std::move(builder)); }

void StoryboardRegistry::clear() {
    controllers_.clear();
    nibs_.clear();
}

bool StoryboardRegistry::contains(const QString& storyboard, const QString& identifier) const {
    return controllers_.contains(key(storyboard, identifier));
}

std::shared_ptr<ViewController> StoryboardRegistry::instantiate(const QString& storyboard, const QString& identifier) const {
    // An unknown key yields an empty function, which is tested before the call. A builder that
    // itself returns null ends in the same diagnostic.
    auto builder = controllers_.value(key(storyboard, identifier));
    auto controller = builder ? builder() : nullptr;
    if (!controller)
        logDiagnostic(QStringLiteral("Storyboard '%1' has no view controller with identifier '%2'").arg(storyboard, identifier));
    return controller;
}

std::shared_ptr<ViewController> StoryboardRegistry::instantiateInitial(const QString& storyboard) const {
    return instantiate(storyboard, QString());
}

std::shared_ptr<View> StoryboardRegistry::loadNib(const QString& nibName) const {
    auto builder = nibs_.value(nibName);
    auto view = builder ? builder() : nullptr;
    if (!view) logDiagnostic(QStringLiteral("Could not load a nib named '%1'").arg(nibName));
    return view;
}

}  // namespace ui
