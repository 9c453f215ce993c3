#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an engine object and every reference to it: a reference tests this flag, never the object, so it
// stays safe after the object's memory is gone.
struct Liveness {
    bool alive = true;
};

// Base of everything the engine owns and hands out by reference: scene objects, components and assets.
// Destroying one takes effect at once for references (they test false); the memory is freed later by its owner.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<Liveness>& Life() const { return _life; }

protected:
    // Called by the owner when the object is destroyed; references test false from here on.
    void MarkDestroyed() { _life->alive = false; }

private:
    std::shared_ptr<Liveness> _life;
    std::int64_t _instanceId;
    std::string _name;
};

}  // namespace engine
