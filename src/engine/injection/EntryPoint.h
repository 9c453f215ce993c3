#pragma once

namespace engine {

// The initialise step of an entry point: run once, right after its container is built, in registration order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// The dispose step of an entry point: run once, when its container ends.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
