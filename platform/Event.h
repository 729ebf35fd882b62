#pragma once
// Events: a class with events holds one Event<Args...> per event in its public member
// `events`. Handlers receive the arguments by reference and may write into them; `Connect`
// answers a Connection that disconnects when it is destroyed, so a listener that goes away
// stops listening.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_) std::exchange(disconnect_, {})();
    }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection Connect(Handler handler) {
        const std::uint64_t id = state_->nextId++;
        state_->connected.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Connection([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    // Calls the handlers in the order they connected. A handler connected during the call is
    // not called this time; one disconnected during the call is not called any more.
    void Raise(Args&... args) const {
        // Most events are raised with no handler or one: neither needs the snapshot.
        if (state_->connected.empty()) return;
        if (state_->connected.size() == 1) {
            // The handler's own share keeps it alive through its call; nothing of the event is
            // touched after it, so the event may even be destroyed meanwhile.
            const auto handler = state_->connected.front().handler;
            (*handler)(args...);
            return;
        }
        auto state = state_;
        const auto snapshot = state->connected;
        for (const auto& slot : snapshot) {
            if (state->Contains(slot.id)) (*slot.handler)(args...);
        }
    }

    bool HasHandlers() const { return !state_->connected.empty(); }

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        // Not named slots: Qt defines that word as a macro.
        std::vector<Slot> connected;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) {
            std::erase_if(connected, [id](const Slot& s) { return s.id == id; });
        }
        bool Contains(std::uint64_t id) const {
            for (const auto& s : connected)
                if (s.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
