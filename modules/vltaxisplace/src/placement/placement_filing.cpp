// The placement's block: the version, the legacy placement record and the
// end word; older blocks carry the values after the record, and blocks
// before version 3 take them from the record itself. The axis in the
// property tree goes to the audit.
#include "vltaxisplace/placement.h"

#include "axis/blobs.h"
#include "vlt_assert/report.h"
#include "common/treevalues.h"
#include "db/dbents.h"
#include "vltaxisplace/axis.h"
#include "vltmodulekit/fields.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

namespace vlt {
namespace {

namespace tree = vlt::axis::tree;
using P = Plugin_Axis_Placement;

constexpr std::size_t kRecordSize = sizeof(vlt::adbaxis::typeADB_AXIS_PLC);
static_assert(kRecordSize == 188);

bool above(double v) { return std::fabs(v) > P::kEpsilon; }

}  // namespace

struct Plugin_Axis_Placement::Filing {
  static void writeLegacy(const P& p, vlt::kit::ItemWriter& out) {
    out.writeBytes(p.m_legacy.data.data(), p.m_legacy.data.size());
  }

  // The values of a record before version 5 into the property tree.
  static bool migrate(P& p, vlt::kit::ItemReader& in, int v) {
    tree::Tree& t = p.properties(AcDb::kForWrite);
    if (v < 2) {
      tree::erase(t, "axis_id");
    } else {
      AcDbSoftPointerId axis;
      in.read(axis);
      if (in.status() != Acad::eOk) return false;
      tree::put(t, "axis_id", axis);
    }
    if (v >= 3) {
      double s = 0.0;
      AcGeMatrix3d xform;
      in.read(s);
      in.read(xform);
      if (in.status() != Acad::eOk) return false;
      tree::put(t, "s", s);
      tree::put(t, "xform", xform);
    } else if (p.m_legacy.data.size() >= kRecordSize) {
      const vlt::Blob& b = p.m_legacy.data;
      tree::put(t, "s", static_cast<double>(axis::floatAt(b, 64)));
      const double gravity = axis::floatAt(b, 76);
      if (above(gravity)) tree::put(t, "rot_gravdir_z", gravity);
      tree::put(t, "rot_local_x", static_cast<double>(axis::floatAt(b, 80)));
      tree::put(t, "rot_local_y", static_cast<double>(axis::floatAt(b, 84)));
      tree::put(t, "rot_local_z", static_cast<double>(axis::floatAt(b, 88)));
      tree::put(t, "typeADB_AXIS_PLC.typ", static_cast<int>(axis::int32At(b, 8)));
    } else {
      VLT_REPORT("m_legacy.data.size() >= sizeof(typeADB_AXIS_PLC)")
          .addValue(p.m_legacy.data.size(), "m_legacy.data.size()");
      tree::put(t, "s", 0.0);
    }
    if (v >= 4) {
      bool hasGravity = false;
      in.read(hasGravity);
      if (in.status() != Acad::eOk) return false;
      if (hasGravity) {
        double gravity = 0.0;
        in.read(gravity);
        if (in.status() != Acad::eOk) return false;
        tree::put(t, "rot_gravdir_z", gravity);
      } else {
        tree::erase(t, "rot_gravdir_z");
      }
      for (const char* key : {"rot_local_x", "rot_local_y", "rot_local_z"}) {
        double r = 0.0;
        in.read(r);
        if (in.status() != Acad::eOk) return false;
        if (above(r)) tree::put(t, key, r);
      }
    }
    return true;
  }

  static bool readLegacy(P& p, vlt::kit::ItemReader& in, int version) {
    std::vector<std::uint8_t> bytes;
    if (!in.readBytes(bytes) || in.status() != Acad::eOk) return false;
    p.m_legacy.data.assign(bytes.empty() ? nullptr : bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return version >= 5 || migrate(p, in, version);
  }
};

void Plugin_Axis_Placement::describe(vlt::kit::PluginRecord<Plugin_Axis_Placement>& r) {
  struct Legacy {
    void itemOut(const P& p, vlt::kit::ItemWriter& out) const { Filing::writeLegacy(p, out); }
    bool itemIn(P& p, vlt::kit::ItemReader& in, int version) const { return Filing::readLegacy(p, in, version); }
    std::wstring text(const P& p) const { return std::to_wstring(p.m_legacy.data.size()) + L" bytes"; }
  };
  // The axis the property tree names, for the audit: the framework files
  // the tree, the block nothing of it.
  struct AxisReference {
    void itemOut(const P&, vlt::kit::ItemWriter&) const {}
    bool itemIn(P&, vlt::kit::ItemReader&, int) const { return true; }
    void references(P& p, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
      const auto stored = p.properties(AcDb::kForRead).get_child_optional("axis_id");
      if (!stored) return;
      // The tree is the plug-in's own: the entry mends the value in place.
      auto* id = boost::any_cast<AcDbSoftPointerId>(&const_cast<boost::any&>(stored->data()));
      if (id != nullptr) vlt::kit::addReference(out, name, *id, false, &VLT_TRASAL_Axis::desc);
    }
  };
  r.version(kVersion).endWord(kMagic).appName(L"VLT_TRASAL");
  r.custom(L"legacy record", Legacy{});
  r.custom(L"axis", AxisReference{}).unlisted();
}

}  // namespace vlt
