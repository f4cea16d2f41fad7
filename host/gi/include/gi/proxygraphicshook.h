#pragma once
// The door through which the database reaches the display's proxy
// graphics without linking it: the display registers its encoder and its
// player when it loads; the drawing-file writer asks for the bytes of a
// custom entity and a proxy entity replays them.
#include <cstdint>
#include <vector>

class AcDbDatabase;
class AcGiDrawable;
class AcGiWorldDraw;

namespace vlt::gi {

using ProxyGraphicsMaker = std::vector<std::uint8_t> (*)(AcGiDrawable* drawable, AcDbDatabase* database);
using ProxyGraphicsPlayer = bool (*)(const std::vector<std::uint8_t>& bytes, AcGiWorldDraw* worldDraw);

using ProxyGraphicsConverter = std::vector<std::uint8_t> (*)(const std::vector<std::uint8_t>& bytes,
                                                             AcDbDatabase* database);
using ProxyGraphicsExploder = bool (*)(const std::vector<std::uint8_t>& bytes, std::vector<AcGiDrawable*>& entities);

// Registers the handlers (null clears them).
void setProxyGraphicsHandlers(ProxyGraphicsMaker maker, ProxyGraphicsPlayer player);
void setDxfProxyGraphicsConverter(ProxyGraphicsConverter converter);
void setProxyGraphicsExploder(ProxyGraphicsExploder exploder);

// The drawable drawn for kAcGiSaveWorldDrawForProxy, as bytes; empty when
// no display is loaded.
std::vector<std::uint8_t> makeProxyGraphics(AcGiDrawable* drawable, AcDbDatabase* database);
// Replays bytes into a world draw; false when no display is loaded or the
// bytes are malformed.
bool drawProxyGraphics(const std::vector<std::uint8_t>& bytes, AcGiWorldDraw* worldDraw);
// Proxy graphics in the form DXF files carry (layers and linetypes by their
// place in the database's tables); empty when no display is loaded or the
// bytes are malformed.
std::vector<std::uint8_t> dxfProxyGraphics(const std::vector<std::uint8_t>& bytes, AcDbDatabase* database);
// Proxy graphics as new entities (the caller's, appended); false when no
// display is loaded or the bytes are malformed.
bool explodeProxyGraphics(const std::vector<std::uint8_t>& bytes, std::vector<AcGiDrawable*>& entities);

}  // namespace vlt::gi
