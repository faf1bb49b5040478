#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A scene, prefab or data document that cannot be used. The loader turns it into one log line naming
// the file, the object path and the field.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
