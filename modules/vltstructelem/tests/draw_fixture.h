#pragma once
// Drawing the structural elements into the host's recording display, and
// what the tests look for among the primitives.
#include "display/display.h"
#include "display/scene.h"
#include "fixture.h"

#include <string>
#include <vector>

namespace vlt::be::test {

class DrawTest : public StructElemTest {
 protected:
  // The entity of `id` drawn (world, then viewport when asked), its
  // primitives.
  std::vector<vlt::display::Primitive> drawn(const AcDbObjectId& id) {
    vlt::display::Display display(db);
    auto entity = open<AcDbEntity>(id);
    display.draw(entity.object(), id);
    return display.scene().primitives();
  }

  static std::vector<vlt::display::Primitive> withMarker(const std::vector<vlt::display::Primitive>& all,
                                                         Adesk::LongPtr marker) {
    std::vector<vlt::display::Primitive> out;
    for (const auto& p : all)
      if (p.traits.marker == marker) out.push_back(p);
    return out;
  }

  static std::vector<std::wstring> texts(const std::vector<vlt::display::Primitive>& all) {
    std::vector<std::wstring> out;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kText) out.push_back(p.text());
    return out;
  }

  static std::vector<vlt::display::Primitive> filledCircles(const std::vector<vlt::display::Primitive>& all) {
    std::vector<vlt::display::Primitive> out;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kCircle && p.traits.fillType == kAcGiFillAlways) out.push_back(p);
    return out;
  }
};

}  // namespace vlt::be::test
