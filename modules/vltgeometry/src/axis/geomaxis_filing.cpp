// The axis' record (version 2, end word kMagic) with the 3D curve's own
// record inside, and its DXF form: after the entity's groups, 100
// "VLT_GeomAxis", 90 version, the 3D curve in its own DXF form (its entity
// groups, then its "VLT_GeomCurve" subclass), 40 minS, 41 maxS, 42 arcLength,
// 11 the vertical, 1 the name, 91 the secondary-axis number, 92 the number of
// blobs and per blob 93 its byte count and its bytes in 310 chunks, 94 the
// number of geometry points and 10 each point, 310 the reserved byte, 95 the
// end word. DXF written without the subclass reads as an empty axis. The
// first failing filer call ends the record with its status.
#include "vltgeometry/geomaxis.h"

#include "core/acstring.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields/blocklists.h"
#include "vltmodulekit/fields/booleanwords.h"
#include "vltmodulekit/fields/reportedendwords.h"
#include "vltmodulekit/filers.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

#include <cstdint>
#include <string>

namespace vlt::geom {

void VLT_GeomAxis::describe(vlt::kit::Record<VLT_GeomAxis>& r) {
  using vlt::kit::Item;
  using T = VLT_GeomAxis;
  r.subclass(L"VLT_GeomAxis").version(Item::Int32, kVersion, {90, Item::Int32}).warnAs(L"VeltGEOM_DBX");
  r.expectedGroupTexts(L"nError: expected group code %d", L"nError: expected group code %d");
  r.missingSubclass(Acad::eOk, [](T& a) {
    a.m_common = CommonData{};
    a.m_blobs.clear();
    a.m_geomPoints.clear();
    a.m_vis3d.releaseCurve();
    a.blobsChanged();
  });
  // Listed by the class of the curve it wraps.
  r.object(L"3D curve", &T::m_vis3d, [](const VLT_GeomCurve& c) {
    const AcDbCurve* curve = c.getCurve();
    return std::wstring(curve != nullptr ? curve->isA()->name() : L"none");
  });
  // The curve is the axis' own, owned by nothing, whatever its part of the file says.
  vlt::kit::Step<T> unowned;
  unowned.dwgIn = [](T& a, AcDbDwgFiler&, int) {
    a.m_vis3d.setOwnerId(AcDbObjectId::kNull);
    return true;
  };
  unowned.dxfIn = [](T& a, AcDbDxfFiler&, int) {
    a.m_vis3d.setOwnerId(AcDbObjectId::kNull);
    return true;
  };
  r.custom(L"3D curve owner", std::move(unowned)).unlisted();
  r.property<double>(
      L"minS", [](const T& a) { return a.m_common.minS; }, [](T& a, const double& v) { a.m_common.minS = v; },
      Item::Double, 40);
  r.property<double>(
      L"maxS", [](const T& a) { return a.m_common.maxS; }, [](T& a, const double& v) { a.m_common.maxS = v; },
      Item::Double, 41);
  r.property<double>(
      L"arc length", [](const T& a) { return a.m_common.arcLength; },
      [](T& a, const double& v) { a.m_common.arcLength = v; }, Item::Double, 42);
  r.property<AcGeVector3d>(
      L"vertical", [](const T& a) { return a.m_common.zAxis; },
      [](T& a, const AcGeVector3d& v) { a.m_common.zAxis = v; }, Item::Vector3d, 11);
  // The name through the host's text, as it converts a narrow text.
  r.property<CString>(
      L"name", [](const T& a) { return CString(AcString(a.m_common.name.c_str()).kwszPtr()); },
      [](T& a, const CString& v) { a.m_common.name = AcString(v.GetString()).kszPtr(); }, Item::String, 1);
  vlt::kit::BooleanWord<T> secondary;
  secondary.get = [](const T& a) { return a.m_common.secondaryAxisId; };
  secondary.set = [](T& a, Adesk::Int32 v) { a.m_common.secondaryAxisId = v; };
  r.custom(L"secondary axis", secondary).since(2).olderSets([](T&) {}).binaryOnly();
  r.custom(L"secondary axis", secondary).dxfOnly().unlisted();
  vlt::kit::BlockList<T, vlt::Blob> blobs;
  blobs.list = &T::m_blobs;
  blobs.changed = [](T& a) { a.blobsChanged(); };
  r.custom(L"blobs", std::move(blobs));
  r.grownList(L"points", &T::m_geomPoints, {Item::UInt32, {94, Item::Int32}}, [](vlt::kit::Fields<GeomPoint>& p) {
    p.field(L"point", &GeomPoint::point, Item::Point3d, 10);
  });
  r.field(L"reserved", &T::m_reserved, Item::BinaryChunk, 310).binaryOnly();
  // DXF through the chunk's own filers (a missing chunk answers their status).
  vlt::kit::Step<T> reservedDxf;
  reservedDxf.dxfOut = [](const T& a, AcDbDxfFiler& f) { vlt_dxfOutBinaryChunk(a.m_reserved, &f); };
  reservedDxf.dxfIn = [](T& a, AcDbDxfFiler& f, int) {
    const Acad::ErrorStatus es = vlt_dxfInBinaryChunk(a.m_reserved, &f);
    if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
    return es == Acad::eOk;
  };
  r.custom(L"reserved", std::move(reservedDxf)).unlisted();
  r.custom(L"end word", vlt::kit::ReportedEndWord<T>{kMagic, {95, Item::Int32}, [](std::int32_t magicNo, int version) {
             VLT_ASSERT(magicNo == kMagic)(kVersion)(version)(kMagic)(magicNo).debug("filing error");
           }})
      .unlisted();
}

VLT_KIT_DEFINE_FILERS(VLT_GeomAxis, AcDbEntity);

}  // namespace vlt::geom
