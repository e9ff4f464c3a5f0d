#pragma once
// Why a folder that should hold a file cannot: the part of its path that is
// in the way.
#include <string>

namespace platform {

// The first part of `path` that exists and is not a folder (a file where a
// folder of the path belongs), without a trailing separator; empty when
// there is none.
std::string FileInTheWay(const std::string& path);

}  // namespace platform
