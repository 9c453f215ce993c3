#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A file or record that cannot be read as what was expected: names the file, the place in it (a JSON pointer such
// as "/objects/2/components/0/_radius", empty for the file as a whole) and the problem. what() gives all three on
// one line.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string place, std::string problem);

    const std::string& File() const { return _file; }
    const std::string& Place() const { return _place; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _place;
    std::string _problem;
};

}  // namespace engine
