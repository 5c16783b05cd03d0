// A typed announcement owned by the class that raises it. A listener subscribes with an owner, an
// object that can die; once the owner is gone the listener is never called and is dropped.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace df {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Object& owner, Listener listener) {
        if (listener) listeners_.push_back({Ref<Object>(&owner), std::move(listener)});
    }
    void Unsubscribe(const Object& owner) {
        std::erase_if(listeners_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
    }
    size_t listenerCount() const { return listeners_.size(); }

    // In the order the listeners subscribed; one may subscribe or unsubscribe others meanwhile.
    void Raise(Args... args) {
        std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
        const std::vector<Entry> listeners = listeners_;
        for (const Entry& entry : listeners) {
            if (entry.owner) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Ref<Object> owner;
        Listener listener;
    };
    std::vector<Entry> listeners_;
};

}  // namespace df
