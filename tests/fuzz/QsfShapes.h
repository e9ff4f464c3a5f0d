#pragma once
// The shapes of the lines that the .qsf writer (src/generate/QsfWriter.cpp)
// and the boards' .qsf blocks (src/model/MainBoardExtras.cpp) produce. A
// board that adds a new kind of line adds its shape to the table in
// QsfShapes.cpp.
#include <string>

namespace fuzz_support {

// "" when `qsf` is made of CR LF lines that each have one of the shapes,
// with `top` as the top-level entity and "<top>.sdc" as the timing file;
// else "line N: ..." for the first line that has none.
std::string QsfShapeError(const std::string& qsf, const std::string& top);

}  // namespace fuzz_support
