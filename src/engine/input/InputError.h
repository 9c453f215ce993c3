#pragma once

#include <stdexcept>

namespace engine {

// A malformed action description, a missing map or action asked for with raise-if-missing, or an action value
// read as a type it does not hold.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
