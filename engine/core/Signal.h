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

    // One subscribed while the signal is being raised hears the next raise, not this one.
    void Subscribe(Object& owner, Listener listener) {
        if (!listener) return;
        if (raising_) {
            pending_.push_back({Ref<Object>(&owner), std::move(listener)});
            return;
        }
        Compact();  // a signal that lives on keeps no dead listeners from scene to scene
        listeners_.push_back({Ref<Object>(&owner), std::move(listener)});
    }
    void Unsubscribe(const Object& owner) {
        for (std::vector<Entry>* list : {&listeners_, &pending_})
            for (Entry& entry : *list)
                if (entry.owner.get() == &owner) entry.owner = nullptr;
        if (!raising_) Compact();
    }
    size_t listenerCount() const { return listeners_.size() + pending_.size(); }

    // In the order the listeners subscribed. Raising allocates nothing, so a step may raise.
    void Raise(Args... args) {
        if (!raising_) Compact();
        ++raising_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].owner) listeners_[i].listener(args...);
        }
        if (--raising_ == 0) {
            for (Entry& entry : pending_) listeners_.push_back(std::move(entry));
            pending_.clear();
        }
    }

private:
    struct Entry {
        Ref<Object> owner;
        Listener listener;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner; });
    }

    std::vector<Entry> listeners_, pending_;
    int raising_ = 0;
};

}  // namespace df
