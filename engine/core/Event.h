#pragma once
// Multi-listener event with removal tokens. A raise walks a snapshot of the listeners: one removed
// during the raise is skipped, one added during the raise waits for the next raise.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Logs an exception that escaped a callback; defined with the log so Event.h stays light.
void ReportCallbackException(const char* where, std::exception_ptr error) noexcept;
}  // namespace detail

// Identifies one listener of one event; 0 is "no listener".
using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Add(Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>(Entry{++lastToken_, std::move(handler), true});
        entries_.push_back(entry);
        return entry->token;
    }

    // Returns whether a listener with that token was found.
    bool Remove(EventToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->live = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }

    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }

    // An exception thrown by a listener is logged and the raise goes on.
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        if (entries_.size() == 1) {
            auto only = entries_.front();  // keeps the handler alive if it removes itself
            Call(*only, args...);
            return;
        }
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (auto& e : snapshot) Call(*e, args...);
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool live;
    };

    static void Call(const Entry& e, Args&... args) {
        if (!e.live) return;
        try {
            e.handler(args...);
        } catch (...) {
            detail::ReportCallbackException("event listener", std::current_exception());
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    EventToken lastToken_ = 0;
};

}  // namespace engine
