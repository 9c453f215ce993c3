#include "engine/base/Object.h"

#include <atomic>

namespace engine {

namespace {
// Instance ids only need to be unique; they are never saved.
std::atomic<std::int64_t> nextInstanceId{1};
}  // namespace

Object::Object() : _life(std::make_shared<Liveness>()), _instanceId(nextInstanceId.fetch_add(1)) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
