/*
 * Builds the one-line message of a content error and keeps its three parts for separate reading.
 */
#include "engine/content/ContentError.h"

namespace engine {

namespace {
// File "a.json", place "/x" and problem "bad" give "a.json at /x: bad"; an empty place gives
// "a.json: bad".
std::string Compose(const std::string& file, const std::string& place, const std::string& problem) {
    return place.empty() ? file + ": " + problem : file + " at " + place + ": " + problem;
}
}  // namespace

// The base class is initialised first, so Compose reads the strings before the moves below empty
// them.
ContentError::ContentError(std::string file, std::string place, std::string problem)
    : std::runtime_error(Compose(file, place, problem)),
      _file(std::move(file)),
      _place(std::move(place)),
      _problem(std::move(problem)) {}

}  // namespace engine
