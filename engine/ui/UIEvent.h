// Listeners called in the order they were added, like a button's onClick.
#pragma once
#include <functional>
#include <vector>

namespace df {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;  // a listener may add or remove listeners
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace df
