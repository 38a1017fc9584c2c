#pragma once
// The size of a picture file found through the search paths, as the backend
// decodes it. A missing or unreadable picture is one log line and 0 x 0.
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Also gives the resolved path ("" when the file was not found).
Size pictureSize(const std::string& file, std::string& resolvedPath);

}  // namespace engine
