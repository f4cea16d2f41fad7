// The structural point's record, described once: the version (its notice
// given before a newer record is refused), the element block, the
// position, the local system as local x and y, the axis binding, the
// reserved byte and the end word; DXF the same after the entity's groups,
// the element block's groups last. Version 1 records are followed by the
// half-space pile upgrade of the point-data plug-in.
#include "vltstructelem/bepoint.h"

#include "element/elementblock.h"
#include "vltdocument/properties.h"
#include "vltgeometry/geomaxis.h"
#include "vltmodulekit/filing.h"
#include "vlt_assert/smartassert.h"

#include <memory>

namespace vlt::be {

struct BEPointFiling {
  // Local x and y as stored; the normal is their cross product. A pair
  // without one (parallel, or a zero axis) is reported and the default
  // local system kept. Local x waits here for local y.
  static AcGeVector3d& readLocalX() {
    static thread_local AcGeVector3d x;
    return x;
  }
  static void takeLocalSystem(VLT_BEPoint& p, const AcGeVector3d& x, const AcGeVector3d& y) {
    const AcGeVector3d n = x.crossProduct(y);
    if (n.isZeroLength()) {
      VLT_ASSERT(!n.isZeroLength())(x.x)(x.y)(x.z)(y.x)(y.y)(y.z).error("no normal from local x and y: the default local system is kept");
      p.m_xform = VLT_BEPoint::defaultLocalSystem();
      return;
    }
    p.m_xform.setCoordSystem(AcGePoint3d::kOrigin, x, y, n.normal());
  }
  static AcGeVector3d localX(const VLT_BEPoint& p) { return p.m_xform * AcGeVector3d::kXAxis; }
  static AcGeVector3d localY(const VLT_BEPoint& p) { return p.m_xform * AcGeVector3d::kYAxis; }

  // Records of version 1 hold no half-space pile switch: a pile length
  // above GL_EPS switches it on. The point-data plug-in is found by its id,
  // or its record kept when its class is not registered.
  static void upgradeVersion1(VLT_BEPoint& p, int) {
    constexpr double kEps = 2.220446049250313e-10;
    auto upgrade = [&](vlt::AcadObjectProperties& props) {
      const double length = props.getValueNotThrow<double>(VLT_BEPoint::kHalfSpacePileLengthProperty).value_or(0.0);
      if (length > kEps)
        props.replace(VLT_BEPoint::kHalfSpacePileEnabledProperty, std::make_shared<vlt::property<bool>>(true));
    };
    if (auto* plugin = p.getFirstPlugin(VLT_BEPoint::kPointDataPluginId)) {
      upgrade(plugin->setProperties());
      return;
    }
    for (const auto& [id, kept] : p.keptPlugins()) {
      if (id == VLT_BEPoint::kPointDataPluginId && kept) {
        upgrade(kept->properties);
        return;
      }
    }
  }
};

void VLT_BEPoint::describe(vlt::kit::Record<VLT_BEPoint>& r) {
  using vlt::kit::Item;
  using T = VLT_BEPoint;
  r.subclass(L"VLT_BEPoint").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VOZODUR.AVA");
  r.warnsBeforeRefusing();
  r.custom(L"element", filing::ElementBlock<T>{}).binaryOnly();
  r.field(L"position", &T::m_position, Item::Point3d, 10);
  r.property<AcGeVector3d>(
      L"local x", &BEPointFiling::localX, [](T&, const AcGeVector3d& x) { BEPointFiling::readLocalX() = x; },
      Item::Vector3d, 11);
  r.property<AcGeVector3d>(
      L"local y", &BEPointFiling::localY,
      [](T& p, const AcGeVector3d& y) { BEPointFiling::takeLocalSystem(p, BEPointFiling::readLocalX(), y); },
      Item::Vector3d, 12);
  r.field(L"reference mode", &T::m_refMode, Item::UInt32, 90);
  r.field(L"axis", &T::m_refAxis, Item::SoftPointer, 330).takes<vlt::geom::VLT_GeomAxis>();
  r.field(L"station", &T::m_refStation, Item::Double, 40);
  r.field(L"reserve", &T::m_reserved, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
  r.custom(L"element", filing::ElementBlock<T>{}).dxfOnly().unlisted();
  r.older(2, &BEPointFiling::upgradeVersion1);
}

VLT_KIT_DEFINE_FILERS(VLT_BEPoint, AcDbEntity);

}  // namespace vlt::be
