#pragma once
// Shared by the drawing-file sources.
#include "db/drawingfile.h"

namespace vlt::host {

// Stores the outcome for lastDrawingFileResult() and returns it.
const DrawingFileResult& rememberDrawingFileResult(DrawingFileResult result);

// Reads a whole file into bytes.
DrawingFileResult readWholeFile(const std::wstring& name, std::vector<std::uint8_t>& bytes);

}  // namespace vlt::host
