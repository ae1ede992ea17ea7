#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

// Registered factories and parked views by reuse identifier, shared by tables and collections.
template <class T>
class ReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<T>(const QString& identifier)>;

    // Registering again drops the views parked under the identifier: they are of the old kind.
    void registerFactory(const QString& identifier, Factory factory) {
        factories_.insert(identifier, std::move(factory));
        parked_.remove(identifier);
        made_.remove(identifier);
    }
    bool isRegistered(const QString& identifier) const { return factories_.contains(identifier); }

    // A parked view of the identifier, else a new one; null when nothing is registered under it.
    std::shared_ptr<T> dequeue(const QString& identifier) {
        auto& parked = parked_[identifier];
        if (!parked.empty()) {
            auto view = std::move(parked.back());
            parked.pop_back();
            return view;
        }
        auto factory = factories_.find(identifier);
        if (factory == factories_.end() || !*factory) return nullptr;
        ++created_;
        auto view = (*factory)(identifier);
        if (view) made_[identifier].push_back(view);
        return view;
    }
    // As dequeue; a view taken from the park is told to prepare for its next use.
    std::shared_ptr<T> dequeueForReuse(const QString& identifier) {
        const int created = created_;
        auto view = dequeue(identifier);
        if (view && created_ == created) view->prepareForReuse();
        return view;
    }
    // As dequeueForReuse, but the parked view `preferred` when it is parked under the identifier; it is
    // told it goes back to the item it showed.
    std::shared_ptr<T> dequeueForReusePreferring(const QString& identifier, const std::shared_ptr<T>& preferred) {
        auto found = parked_.find(identifier);
        if (preferred && found != parked_.end()) {
            auto& parked = *found;
            if (auto it = std::find(parked.begin(), parked.end(), preferred); it != parked.end()) {
                auto view = std::move(*it);
                parked.erase(it);
                view->prepareForReuseInPlace();
                return view;
            }
        }
        return dequeueForReuse(identifier);
    }
    // Parks only views the identifier's present factory made.
    void enqueue(const QString& identifier, std::shared_ptr<T> view) {
        if (!view) return;
        auto& made = made_[identifier];
        std::erase_if(made, [](const std::weak_ptr<T>& weak) { return weak.expired(); });
        if (std::any_of(made.begin(), made.end(), [&](const std::weak_ptr<T>& weak) { return weak.lock() == view; }))
            parked_[identifier].push_back(std::move(view));
    }
    // How many views the factories have made so far.
    int createdCount() const { return created_; }

private:
    QHash<QString, Factory> factories_;
    QHash<QString, std::vector<std::shared_ptr<T>>> parked_;
    QHash<QString, std::vector<std::weak_ptr<T>>> made_;
    int created_ = 0;
};

}  // namespace ui
