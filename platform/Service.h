#pragma once
// One replaceable instance of a platform service (user interface, registry store, printers).
// The programs install the Qt implementation at start, tests install their own; until then
// the service's headless default answers.

#include <memory>
#include <utility>

namespace platform {

template <class Service>
class ServiceSlot {
public:
    static Service& Get() {
        auto& slot = Instance();
        if (!slot) slot = Service::CreateDefault();
        return *slot;
    }

    // Installs a new implementation and hands back the previous one.
    static std::unique_ptr<Service> Install(std::unique_ptr<Service> next) {
        auto& slot = Instance();
        std::swap(slot, next);
        return next;
    }

private:
    static std::unique_ptr<Service>& Instance() {
        static std::unique_ptr<Service> instance;
        return instance;
    }
};

// Installs an implementation for the life of a scope (a test, a program run) and puts the
// previous one back at its end.
template <class Service>
class ScopedService {
public:
    explicit ScopedService(std::unique_ptr<Service> service)
        : current_(service.get()), previous_(ServiceSlot<Service>::Install(std::move(service))) {}
    ~ScopedService() { ServiceSlot<Service>::Install(std::move(previous_)); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    Service& operator*() const { return *current_; }
    Service* operator->() const { return current_; }

private:
    Service* current_;
    std::unique_ptr<Service> previous_;
};

}  // namespace platform
