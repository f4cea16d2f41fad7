// The structural line's record, described once: after the structural
// segmented curve's part the version, the element block, the normal, the
// reference (its mode, the parameter mode from version 3, the parameters
// and the reference itself, the flags and cached end points from version
// 4), the reserved byte and the end word. DXF the same after the
// structural segmented curve's groups, the element block's groups last.
// Reading has the local y axis computed anew when it is next asked.
#include "vltstructelem/becurve.h"

#include "element/elementblock.h"
#include "vltmodulekit/filing.h"

namespace vlt::be {

struct BECurveFiling {
  static VLT_BECurve::RefData& ref(VLT_BECurve& c) { return c.m_refData; }
  static void afterRead(VLT_BECurve& c, Acad::ErrorStatus) { c.m_localYPending = true; }
};

void VLT_BECurve::describe(vlt::kit::Record<VLT_BECurve>& r) {
  using vlt::kit::Item;
  using T = VLT_BECurve;
  using M = vlt::ParameterOnCurve::Mode;
  r.subclass(L"VLT_BECurve").version(Item::Int32, kVersion, {90, Item::Int32}).listsBase<VLT_BESegmentedCurve>();
  r.custom(L"element", filing::ElementBlock<T>{}).binaryOnly();
  r.field(L"normal", &T::m_normal, Item::Vector3d, 11);
  r.field(L"reference mode", &T::m_refMode, Item::UInt32, 90);
  r.field(L"parameter mode", [](T& c) -> M& { return BECurveFiling::ref(c).paramMode; }, Item::UInt32, 91)
      .since(3, vlt::ParameterOnCurve::M_ABSOLUTE);
  r.field(L"parameter 1", [](T& c) -> double& { return BECurveFiling::ref(c).param1; }, Item::Double, 40);
  r.field(L"parameter 2", [](T& c) -> double& { return BECurveFiling::ref(c).param2; }, Item::Double, 41);
  r.field(L"reference", [](T& c) -> AcDbObjectId& { return BECurveFiling::ref(c).axisId; }, Item::SoftPointer, 330)
      .takes<AcDbEntity>();
  r.field(L"flags", [](T& c) -> Adesk::UInt32& { return BECurveFiling::ref(c).flags; }, Item::UInt32, 92)
      .since(4, Adesk::UInt32{0});
  r.field(L"cached start point", [](T& c) -> AcGePoint3d& { return BECurveFiling::ref(c).startPoint; },
          Item::Point3d, 12)
      .since(4, AcGePoint3d::kOrigin);
  r.field(L"cached end point", [](T& c) -> AcGePoint3d& { return BECurveFiling::ref(c).endPoint; }, Item::Point3d, 13)
      .since(4, AcGePoint3d::kOrigin);
  r.field(L"line reserve", &T::m_reservedLine, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
  r.custom(L"element", filing::ElementBlock<T>{}).dxfOnly().unlisted();
  r.afterRead(&BECurveFiling::afterRead);
}

VLT_KIT_DEFINE_FILERS(VLT_BECurve, VLT_BESegmentedCurve);

}  // namespace vlt::be
