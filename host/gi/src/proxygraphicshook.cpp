// The registered proxy-graphics handlers.
#include "gi/proxygraphicshook.h"

#include <atomic>

namespace vlt::gi {

namespace {
// Atomic, so a handler can be set on one thread while another calls through it. Null means that
// none is registered.
std::atomic<ProxyGraphicsMaker> gMaker{nullptr};
std::atomic<ProxyGraphicsPlayer> gPlayer{nullptr};
std::atomic<ProxyGraphicsConverter> gConverter{nullptr};
std::atomic<ProxyGraphicsExploder> gExploder{nullptr};
}  // namespace

void setProxyGraphicsHandlers(ProxyGraphicsMaker maker, ProxyGraphicsPlayer player) {
  gMaker = maker;
  gPlayer = player;
}

void setDxfProxyGraphicsConverter(ProxyGraphicsConverter converter) { gConverter = converter; }
void setProxyGraphicsExploder(ProxyGraphicsExploder exploder) { gExploder = exploder; }

std::vector<std::uint8_t> makeProxyGraphics(AcGiDrawable* drawable, AcDbDatabase* database) {
  // Loaded once into a local, so the pointer tested is the pointer called, even if another thread
  // replaces the handler in between.
  const ProxyGraphicsMaker maker = gMaker;
  if (maker == nullptr || drawable == nullptr) return {};
  return maker(drawable, database);
}

bool drawProxyGraphics(const std::vector<std::uint8_t>& bytes, AcGiWorldDraw* worldDraw) {
  const ProxyGraphicsPlayer player = gPlayer;
  // False covers a missing player, a null world draw and a refusal by the player itself. Empty
  // bytes do reach the player.
  return player != nullptr && worldDraw != nullptr && player(bytes, worldDraw);
}

std::vector<std::uint8_t> dxfProxyGraphics(const std::vector<std::uint8_t>& bytes, AcDbDatabase* database) {
  const ProxyGraphicsConverter converter = gConverter;
  if (converter == nullptr || bytes.empty()) return {};
  return converter(bytes, database);
}

bool explodeProxyGraphics(const std::vector<std::uint8_t>& bytes, std::vector<AcGiDrawable*>& entities) {
  const ProxyGraphicsExploder exploder = gExploder;
  // Tested left to right, so entities stays untouched when no exploder is set or bytes is empty.
  return exploder != nullptr && !bytes.empty() && exploder(bytes, entities);
}

}  // namespace vlt::gi
