#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

// The shipped content folder, from IRONSTRIDE_CONTENT (which ctest sets to the source tree's). Unset or empty, it
// throws an error that says so, which fails the test that asked with that message.
inline std::filesystem::path ShippedContent() {
    const char* folder = std::getenv("IRONSTRIDE_CONTENT");
    if (!folder || !*folder)
        throw std::runtime_error(
            "IRONSTRIDE_CONTENT is not set: set it to the content folder to run a test program by itself (ctest sets "
            "it)");
    return folder;
}

}  // namespace testing_support
