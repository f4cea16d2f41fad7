// The hook values of older drawings, the geometry and dimension additions of
// a bending shape and their records.
#include "vltrebar/shapeadds.h"

#include "db/dbentity.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfpositional.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Adesk::Int32 kSentinel = 12345663;
constexpr std::size_t kMostItems = 32767;

// A length read from text is taken as never given when it lies at the
// marker within the float's precision.
double snapped(double value) {
  const double difference = std::fabs(value - VLT_CHookValues::kNoLength);
  if (difference <= 1.1920928955078125e-3 || (value != 0.0 && difference <= std::fabs(value) * 1.1920928955078125e-5))
    return VLT_CHookValues::kNoLength;
  return value;
}

// How many items a list writes: at most what a 16-bit count holds; more is
// reported.
std::size_t written(std::size_t count) {
  VLT_ASSERT(count <= kMostItems)(count);
  return std::min(count, kMostItems);
}

// A stored count; a negative one counts as none.
std::size_t storedCount(Adesk::Int16 count) { return count > 0 ? static_cast<std::size_t>(count) : 0u; }

}  // namespace

Acad::ErrorStatus VLT_CHookValues::dwgInFields(AcDbDwgFiler* filer, long version) {
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_StartType);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_StartFlag);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, m_EndType);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_EndFlag);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_HookLength);
  if (version >= 700) {
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_Value2);
  } else {
    m_Value2 = m_HookLength;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CHookValues::dxfInFields(AcDbDxfFiler* filer, long version) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.int16Into(m_StartType);
  in.int16Into(m_StartFlag);
  in.int16Into(m_EndType);
  in.int16Into(m_EndFlag);
  if (in.real(m_HookLength)) m_HookLength = snapped(m_HookLength);
  if (version >= 700) {
    if (in.real(m_Value2)) m_Value2 = snapped(m_Value2);
  } else {
    m_Value2 = m_HookLength;
  }
  return in.status();
}

const VLT_CExDimAdds* VLT_CExGeoAdds::getExDimAdds() const {
  const auto* extract = dynamic_cast<const VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<const VLT_CExDimAdds*>(extract) : nullptr;
}

VLT_CExDimAdds* VLT_CExGeoAdds::getExDimAddsNc() {
  auto* extract = dynamic_cast<VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<VLT_CExDimAdds*>(extract) : nullptr;
}

int VLT_CExGeoAdds::operator==(const VLT_CExGeoAdds& other) const {
  return m_Shape == other.m_Shape && m_StDiam == other.m_StDiam ? 1 : 0;
}

Acad::ErrorStatus VLT_CExGeoAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_StDiam);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_Shape);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kSentinel);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExGeoAdds::dwgInFields(AcDbDwgFiler* filer, const long& version) {
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_StDiam);
  if (version < 33) {
    double dropped = 0.0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, dropped);
  } else if (version <= 110) {
    AcGeVector3d dropped(0, 0, 0);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, dropped);
  } else if (version < 1200) {
    VLT_ASSERT_STATUS(m_HookValues.dwgInFields(filer, version));
  }
  m_Shape = static_cast<VLT_CNBEnums::ShapeForm>(-1);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_Shape);
  if (version >= 100) {
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
    Adesk::Int32 sentinel = 0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, sentinel);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExGeoAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_StDiam));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_Shape)));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kSentinel));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExGeoAdds::dxfInFields(AcDbDxfFiler* filer, const long& version) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.real(m_StDiam);
  if (version < 111) {
    in.skip();
  } else if (version < 1200 && in.ok()) {
    VLT_ASSERT_STATUS(m_HookValues.dxfInFields(filer, version));
  }
  in.int16Into(m_Shape);
  if (version >= 100) {
    in.chunk(m_Reserved);
    in.skip();
  }
  return in.status();
}

const VLT_CExGeoAdds* VLT_CExDimAdds::getExGeoAdds() const {
  const auto* extract = dynamic_cast<const VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<const VLT_CExGeoAdds*>(extract) : nullptr;
}

VLT_CExGeoAdds* VLT_CExDimAdds::getExGeoAddsNc() {
  auto* extract = dynamic_cast<VLT_CExtractAdds*>(this);
  return extract != nullptr ? static_cast<VLT_CExGeoAdds*>(extract) : nullptr;
}

void VLT_CExDimAdds::transformBy(const AcGeMatrix3d& matrix) {
  for (VLT_CDimValues& values : m_VecDimValues) values.m_PosLegDim.transformBy(matrix);
}

void VLT_CExDimAdds::drawRadialDim(AcGiCommonDraw* draw) const {
  if (draw == nullptr) return;
  for (const AcDbObjectId& id : m_RadialDimIds) {
    AcDbEntity* entity = nullptr;
    // An entity that does not open (erased, or open elsewhere) is left out
    // of this drawing; its id stays.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk || entity == nullptr) continue;
    if (auto* viewport = dynamic_cast<AcGiViewportDraw*>(draw)) {
      entity->viewportDraw(viewport);
    } else if (auto* world = dynamic_cast<AcGiWorldDraw*>(draw)) {
      entity->worldDraw(world);
    }
    VLT_ASSERT_STATUS(entity->close());
  }
}

Acad::ErrorStatus VLT_CExDimAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  const std::size_t records = written(m_VecDimValues.size());
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, static_cast<Adesk::Int32>(records));
  for (std::size_t i = 0; i < records; ++i)
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Vector3d, m_VecDimValues[i].m_PosLegDim);
  for (std::size_t i = 0; i < records; ++i)
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_VecDimValues[i].m_ShowDim);
  const std::size_t ids = written(m_RadialDimIds.size());
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int16, static_cast<Adesk::Int32>(ids));
  for (std::size_t i = 0; i < ids; ++i) VLT_ASSERT_STATUS(filer->writeHardPointerId(m_RadialDimIds[i]));
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kSentinel);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExDimAdds::dwgInFields(AcDbDwgFiler* filer, const long& version) {
  if (version >= 35) {
    Adesk::Int16 count = -1;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, count);
    m_VecDimValues.resize(storedCount(count));
    for (VLT_CDimValues& values : m_VecDimValues)
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, values.m_PosLegDim);
    if (version >= 119)
      for (VLT_CDimValues& values : m_VecDimValues)
        vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, values.m_ShowDim);
  }
  if (version >= 34) {
    m_RadialDimIds.clear();
    Adesk::Int16 count = 0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, count);
    for (std::size_t i = 0; i < storedCount(count); ++i) {
      AcDbHardPointerId id;
      const Acad::ErrorStatus es = filer->readHardPointerId(&id);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk && !id.isNull()) m_RadialDimIds.push_back(id);
    }
  }
  if (version >= 100) {
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
    Adesk::Int32 sentinel = 0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, sentinel);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExDimAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  const std::size_t records = written(m_VecDimValues.size());
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(records)));
  for (std::size_t i = 0; i < records; ++i) VLT_ASSERT_STATUS(filer->writeVector3d(210, m_VecDimValues[i].m_PosLegDim));
  for (std::size_t i = 0; i < records; ++i)
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_VecDimValues[i].m_ShowDim)));
  const std::size_t ids = written(m_RadialDimIds.size());
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(ids)));
  for (std::size_t i = 0; i < ids; ++i) VLT_ASSERT_STATUS(filer->writeObjectId(340, m_RadialDimIds[i]));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kSentinel));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExDimAdds::dxfInFields(AcDbDxfFiler* filer, const long& version) {
  vlt::rebar::DxfPositionalReader in(filer);
  if (version >= 35) {
    Adesk::Int16 count = -1;
    if (in.int16(count)) m_VecDimValues.resize(storedCount(count));
    for (VLT_CDimValues& values : m_VecDimValues) in.vector(values.m_PosLegDim);
    if (version >= 119)
      for (VLT_CDimValues& values : m_VecDimValues) in.int16Into(values.m_ShowDim);
  }
  // A record that ended before the ids keeps them.
  if (version >= 34 && in.ok()) {
    m_RadialDimIds.clear();
    Adesk::Int16 count = 0;
    in.int16(count);
    for (std::size_t i = 0; i < storedCount(count) && in.ok(); ++i) {
      AcDbObjectId id;
      if (in.id(id)) m_RadialDimIds.push_back(id);
    }
  }
  if (version >= 100) {
    in.chunk(m_Reserved);
    in.skip();
  }
  return in.status();
}

void VLT_CExtractAdds::transformBy(const AcGeMatrix3d& matrix, int mirror) {
  m_TransVector.transformBy(matrix);
  if (mirror == 0) return;
  MirrorFlag = MirrorFlag == 0 ? 1 : 0;
  for (VLT_CDimValues& values : getVecDimValuesNc()) values.m_PosLegDim = -values.m_PosLegDim;
}

Acad::ErrorStatus VLT_CExtractAdds::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Vector3d, m_TransVector);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_IsLong);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_ShowExtrFW);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, MirrorFlag);
  VLT_ASSERT_STATUS(VLT_CExGeoAdds::dwgOutFields(filer));
  VLT_ASSERT_STATUS(VLT_CExDimAdds::dwgOutFields(filer));
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kSentinel);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExtractAdds::dwgInFields(AcDbDwgFiler* filer, VLT_CAcMeshField* owner, const long& version) {
  AcGeVector3d translation(0, 0, 0);
  if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, translation)) m_TransVector = translation;
  if (version < 35) {
    Adesk::Int16 count = 0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, count);
    getVecDimValuesNc().resize(storedCount(count));
    for (VLT_CDimValues& values : getVecDimValuesNc())
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, values.m_PosLegDim);
    if (version < 34) {
      Adesk::Int16 pairs = 0;
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int16, pairs);
      for (std::size_t i = 0; i < 2 * storedCount(pairs); ++i) {
        AcGeVector3d dropped(0, 0, 0);
        vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, dropped);
      }
    }
  }
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_IsLong);
  if (version >= 32) vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_ShowExtrFW);
  if (version >= 118) vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, MirrorFlag);
  VLT_ASSERT_STATUS(VLT_CExGeoAdds::dwgInFields(filer, version));
  if (version < 33 && getShape() == 0) {
    Adesk::Int32 flag = 0;
    double value = 0.0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, flag);
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, value);
  }
  if (version == 25) {
    VLT_CMeshRow* row = owner != nullptr && owner->rowCount() > 0 ? &owner->rowNc(0) : nullptr;
    VLT_CMeshPlaced placed;
    long placedVersion = 25;
    VLT_ASSERT_STATUS(placed.dwgInFields(filer, row, placedVersion));
  }
  if (version >= 34) {
    VLT_ASSERT_STATUS(VLT_CExDimAdds::dwgInFields(filer, version));
  }
  if (version >= 100) {
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
    Adesk::Int32 sentinel = 0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, sentinel);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExtractAdds::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_TransVector));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_IsLong != 0 ? 1 : 0));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ShowExtrFW != 0 ? 1 : 0));
  VLT_ASSERT_STATUS(filer->writeInt32(90, MirrorFlag != 0 ? 1 : 0));
  VLT_ASSERT_STATUS(VLT_CExGeoAdds::dxfOutFields(filer));
  VLT_ASSERT_STATUS(VLT_CExDimAdds::dxfOutFields(filer));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kSentinel));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CExtractAdds::dxfInFields(AcDbDxfFiler* filer, VLT_CAcMeshField*, const long& version) {
  vlt::rebar::DxfPositionalReader in(filer);
  in.vector(m_TransVector);
  if (version < 35) {
    Adesk::Int16 count = 0;
    if (in.int16(count)) getVecDimValuesNc().resize(storedCount(count));
    for (VLT_CDimValues& values : getVecDimValuesNc()) in.vector(values.m_PosLegDim);
    if (version < 34) {
      Adesk::Int16 pairs = 0;
      in.int16(pairs);
      for (std::size_t i = 0; i < 2 * storedCount(pairs) && in.ok(); ++i) in.skip();
    }
  }
  in.int16Into(m_IsLong);
  if (version >= 32) in.int16Into(m_ShowExtrFW);
  if (version >= 118) in.int16Into(MirrorFlag);
  if (in.ok()) {
    VLT_ASSERT_STATUS(VLT_CExGeoAdds::dxfInFields(filer, version));
  }
  if (version < 33 && getShape() == 0) {
    in.skip();
    in.skip();
  }
  if (version >= 34 && in.ok()) {
    VLT_ASSERT_STATUS(VLT_CExDimAdds::dxfInFields(filer, version));
  }
  if (version >= 100) {
    in.chunk(m_Reserved);
    in.skip();
  }
  return in.status();
}
