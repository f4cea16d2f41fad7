#pragma once
// The load tests: load entities (structural segmented curves, lines and
// points carrying a load plug-in), a plug-in's archive record as bytes and
// read back, and the recording display.
#include "area/areas.h"
#include "draw_fixture.h"
#include "plugins/plugin_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/systemmanager.h"
#include "vltstructelem/becurve.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vlt::be::test {

class LoadTest : public PluginTest {
 protected:
  vlt::System& system() { return *vlt::SystemManager::instance().getSystemById(addSystem()); }

  // A structural line through the corners (closed when asked), as load
  // entities are made.
  static VLT_BECurve* curveThrough(std::initializer_list<AcGePoint3d> corners, bool closed) {
    auto* curve = new VLT_BECurve();
    const std::vector<AcGePoint3d> p(corners);
    const std::size_t n = closed ? p.size() : p.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
      curve->appendSegment(VLT_BECurve::createSegment(std::make_shared<AcDbLine>(p[i], p[(i + 1) % p.size()])));
    return curve;
  }

  struct Record {
    std::vector<unsigned char> bytes;
    vlt::serialization::IdQueue soft;
    vlt::serialization::IdQueue hard;
    // The UInt32 `fromEnd` words before the end (1: the frame's end word).
    unsigned word(std::size_t fromEnd) const {
      unsigned w = 0;
      std::memcpy(&w, &bytes[bytes.size() - 4 * fromEnd], 4);
      return w;
    }
    void setWord(std::size_t fromEnd, unsigned w) { std::memcpy(&bytes[bytes.size() - 4 * fromEnd], &w, 4); }
    void erase(std::size_t fromEnd) {
      bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(4 * fromEnd),
                  bytes.end() - static_cast<std::ptrdiff_t>(4 * (fromEnd - 1)));
    }
  };
  static Record recordOf(const vlt::elem::ElementBase::IPlugin& plugin) {
    vlt::serialization::BinaryOutArchive out;
    EXPECT_TRUE(plugin.save(out));
    Record r;
    r.bytes.assign(out.data(), out.data() + out.marker());
    r.soft = out.softPointers_;
    r.hard = out.hardPointers_;
    return r;
  }
  static bool read(vlt::elem::ElementBase::IPlugin& plugin, const Record& r) {
    vlt::serialization::BinaryInArchive in(r.bytes.data(), static_cast<std::uint32_t>(r.bytes.size()));
    in.softPointers_ = r.soft;
    in.hardPointers_ = r.hard;
    return plugin.load(in, vlt::elem::ElementBase::kVersion);
  }

  std::vector<vlt::display::Primitive> drawn(const AcDbObjectId& id) {
    vlt::display::Display display(db);
    auto entity = open<AcDbEntity>(id);
    display.draw(entity.object(), id);
    return display.scene().primitives();
  }
  static std::vector<std::wstring> texts(const std::vector<vlt::display::Primitive>& all) {
    std::vector<std::wstring> out;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kText) out.push_back(p.text());
    return out;
  }
};

}  // namespace vlt::be::test
