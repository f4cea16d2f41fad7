#pragma once
// The DXF form of proxy graphics (docs/proxy-graphics.md): a byte count, a
// command count, then commands of a size, a type and their data.
#include "display/scene.h"

#include <cstdint>
#include <vector>

class AcDbDatabase;

namespace vlt::display {

// Whether the bytes begin as the DXF form does (their own length first).
bool isDxfProxyGraphics(const std::vector<std::uint8_t>& bytes);
// The scene back from the DXF form; false (and an empty scene) when the
// bytes are malformed. Commands the display has no primitive for are passed over.
// Layers and linetypes are found by their place in the drawing's tables.
bool decodeDxfProxyGraphics(const std::vector<std::uint8_t>& bytes, Scene& scene, AcDbDatabase* tables);

}  // namespace vlt::display
