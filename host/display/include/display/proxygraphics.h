#pragma once
// Proxy graphics: what a custom entity draws for kAcGiSaveWorldDrawForProxy,
// kept as bytes with its record so that the entity still shows when its
// module is not loaded (docs/proxy-graphics.md).
#include "display/scene.h"
#include "gi/gidraw.h"

#include <cstdint>
#include <vector>

class AcDbDatabase;

namespace vlt::display {

// The bytes of a scene's primitives, in the host's own form (kept in .vdwg
// files). Given the drawing, each primitive keeps its layer and linetype
// by their place in the drawing's tables; without, it takes the proxy's.
std::vector<std::uint8_t> encodeProxyGraphics(const Scene& scene, AcDbDatabase* tables = nullptr);
// The same in the form DXF files carry, which other programs read.
std::vector<std::uint8_t> encodeDxfProxyGraphics(const Scene& scene, AcDbDatabase* tables = nullptr);
// The scene back from bytes of either form; false (and an empty scene)
// when they are malformed. Layers and linetypes named by their place are
// found in the drawing given (null ids without one, or out of range).
bool decodeProxyGraphics(const std::vector<std::uint8_t>& bytes, Scene& scene, AcDbDatabase* tables = nullptr);
// Proxy graphics of either form in the DXF form; empty when malformed.
std::vector<std::uint8_t> dxfProxyGraphics(const std::vector<std::uint8_t>& bytes, AcDbDatabase* tables = nullptr);

// Proxy graphics (either form) as new entities outside any database, one a
// primitive with its traits, appended; false when the bytes are malformed.
bool explodeProxyGraphics(const std::vector<std::uint8_t>& bytes, std::vector<AcGiDrawable*>& entities);

// Draws a drawable with kAcGiSaveWorldDrawForProxy and encodes what it drew.
std::vector<std::uint8_t> makeProxyGraphics(AcGiDrawable* drawable, AcDbDatabase* database = nullptr);
// Draws proxy graphics (either form) into a world draw, primitive by
// primitive with their traits; false when the bytes are malformed (nothing
// drawn then).
bool drawProxyGraphics(const std::vector<std::uint8_t>& bytes, AcGiWorldDraw* worldDraw);

}  // namespace vlt::display
