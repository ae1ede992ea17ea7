#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace ui {

class View;
class ViewController;

// Screens are built in code; this maps the storyboard and nib names screens ask for to the builders.
// Unknown names give none and one line on stdout.
class StoryboardRegistry {
public:
    using ControllerBuilder = std::function<std::shared_ptr<ViewController>()>;
    using ViewBuilder = std::function<std::shared_ptr<View>()>;

    static StoryboardRegistry& shared();

    // An empty identifier stands for the storyboard's initial controller. A second registration replaces the first.
    void registerController(const QString& storyboard, const QString& identifier, ControllerBuilder builder);
    void registerNib(const QString& nibName, ViewBuilder builder);
    void clear();

    bool contains(const QString& storyboard, const QString& identifier) const;
    std::shared_ptr<ViewController> instantiate(const QString& storyboard, const QString& identifier) const;
    std::shared_ptr<ViewController> instantiateInitial(const QString& storyboard) const;
    std::shared_ptr<View> loadNib(const QString& nibName) const;

private:
    static QString key(const QString& storyboard, const QString& identifier);
    QHash<QString, ControllerBuilder> controllers_;
    QHash<QString, ViewBuilder> nibs_;
};

}  // namespace ui
