#pragma once
// Shared by the drawing-file sources.
#include "db/drawingfile.h"

#include <cstdint>
#include <vector>

class AcDbObject;

namespace vlt::host {

// Stores the outcome for lastDrawingFileResult() and returns it.
const DrawingFileResult& rememberDrawingFileResult(DrawingFileResult result);

// The last handle: a drawing that holds it has no room for new objects and
// its handle seed would wrap, so the readers refuse it.
inline bool isLastHandle(std::uint64_t handle) { return handle == ~std::uint64_t{0}; }

// Reads a whole file into bytes.
DrawingFileResult readWholeFile(const std::wstring& name, std::vector<std::uint8_t>& bytes);

// The proxy graphics a proxy entity keeps; null for other objects.
const std::vector<std::uint8_t>* proxyGraphicsOf(const AcDbObject* obj);

// Custom entities (of a class that is not the host's own: registered by a
// module or under an application name) keep what they draw for a drawing
// opened without their class, when the database saves proxy graphics.
// Empty for other objects and when no display is loaded to record them.
std::vector<std::uint8_t> customEntityGraphics(AcDbObject* obj, AcDbDatabase& db);

}  // namespace vlt::host
