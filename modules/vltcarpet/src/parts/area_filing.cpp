// The carpet area's fields inside its owner's record, binary and DXF, read
// with the owner's version. The lists grow item by item while the filer
// holds data, so a count never sizes anything ahead of what was read.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/handitems.h"
#include "vltcarpet/area.h"

#include <type_traits>

using vlt::kit::hand::DwgIn;
using vlt::kit::hand::DwgOut;
using vlt::kit::hand::DxfIn;
using vlt::kit::hand::DxfOut;

namespace {

using ControlPoints = std::vector<VLT_CROLMAT_Area::ControlPoint>;

template <class Items>
constexpr bool kBinary = std::is_same_v<Items, DwgIn> || std::is_same_v<Items, DwgOut>;

template <class Filer>
bool holdsData(const Filer* filer) {
  return filer->filerStatus() == Acad::eOk;
}

// Whether the next group has the code, the group left for the next read.
bool nextGroupIs(AcDbDxfFiler* filer, int code) {
  if (!holdsData(filer)) return false;
  resbuf next{};
  if (filer->readResBuf(&next) != Acad::eOk) {
    filer->setFilerStatus(Acad::eOk);
    return false;
  }
  filer->pushBackItem();
  return next.restype == code;
}

// An outline: the count, then per vertex bulge, staggering length (not for
// holes; from version 17) and point. False when the record ended in it.
template <class Items, class Filer>
bool readPoints(Items& in, Filer* filer, int version, bool staggering, ControlPoints& points) {
  points.clear();
  std::uint32_t n = 0;
  if (!in.uint32(90, n)) return false;
  for (std::uint32_t i = 0; i < n && holdsData(filer); ++i) {
    VLT_CROLMAT_Area::ControlPoint vertex;
    if (!in.real(40, vertex.m_dBulge)) return false;
    if (staggering && version > 16 && !in.real(40, vertex.m_dStaggeringLength)) return false;
    if (!in.point(vertex.m_pt)) return false;
    points.push_back(vertex);
  }
  return holdsData(filer);
}

template <class Items>
void writePoints(Items& out, const ControlPoints& points, bool staggering) {
  out.uint32(90, static_cast<std::uint32_t>(points.size()));
  for (const VLT_CROLMAT_Area::ControlPoint& vertex : points) {
    out.real(40, vertex.m_dBulge);
    if (staggering) out.real(40, vertex.m_dStaggeringLength);
    out.point(vertex.m_pt);
  }
}

// One sub-area of the stored version; false when the record ended in it.
template <class Items, class Filer>
bool readSubArea(Items& in, Filer* filer, int version, VLT_CROLMAT_Area::ReinforcementArea& area) {
  if (!readPoints(in, filer, version, true, area.m_vecOfPoints)) return false;
  in.real(40, area.m_dErfAsUpperXsi);
  in.real(40, area.m_dErfAsUpperEta);
  in.real(40, area.m_dErfAsLowerXsi);
  in.real(40, area.m_dErfAsLowerEta);
  if (version > 8) in.uint32(90, area.m_ulUserData);
  bool createdByFE = false;
  bool usesErfAs = true;
  if (version >= 11 && version <= 17) in.boolean(290, createdByFE);
  if (version >= 15 && version <= 17) in.boolean(290, usesErfAs);
  if (version > 14) {
    in.real(40, area.m_dAddParam1);
    in.real(40, area.m_dAddParam2);
    in.boolean(290, area.m_bUpperLayer);
    in.boolean(290, area.m_bXsiDirection);
  } else {
    area.m_bUpperLayer = true;
    area.m_bXsiDirection = true;
  }
  if (version > 17) {
    std::uint32_t type = 0;
    if (in.uint32(90, type) && type <= VLT_CROLMAT_Area::kInbetween) {
      area.m_eType = static_cast<VLT_CROLMAT_Area::AreaType>(type);
    }
  } else {
    area.m_eType = createdByFE ? VLT_CROLMAT_Area::kCreatedByFE
                   : usesErfAs ? VLT_CROLMAT_Area::kErfAs
                               : VLT_CROLMAT_Area::kTypeB;
  }
  return holdsData(filer) && !in.ended();
}

std::uint32_t filedType(VLT_CROLMAT_Area::AreaType type) {
  return type >= VLT_CROLMAT_Area::kErfAs && type <= VLT_CROLMAT_Area::kInbetween ? static_cast<std::uint32_t>(type)
                                                                                : 0;
}

}  // namespace

template <class Items, class Filer>
void VLT_CROLMAT_Area::readFields(Items& in, Filer* filer, int version) {
  const bool undo = filer->filerType() == AcDb::kUndoFiler;
  m_vecOfBoundary.clear();
  m_lstOfAreas.clear();
  m_lstOfHoles.clear();
  // Whatever the record holds, the stamps of an undo compare afresh.
  if (undo) {
    m_ulHoleChangeStamp = 0;
    m_ulReinfAreaChangeStamp = 0;
  }
  m_bLegacySubAreas = version <= 18;
  in.line(m_lineStartingEdge);
  if constexpr (kBinary<Items>) {
    in.id(340, m_idBoundaryLinetype);
    in.id(340, m_idAreaLinetype);
    in.id(340, m_idHoleLinetype);
  }
  if (!readPoints(in, filer, version, true, m_vecOfBoundary)) return;
  in.real(40, m_dBasicErfAsUpperXsi);
  in.real(40, m_dBasicErfAsUpperEta);
  in.real(40, m_dBasicErfAsLowerXsi);
  in.real(40, m_dBasicErfAsLowerEta);

  std::uint32_t count = 0;
  if (!in.uint32(90, count)) return;
  for (std::uint32_t i = 0; i < count && holdsData(filer); ++i) {
    ReinforcementArea area;
    const bool whole = readSubArea(in, filer, version, area);
    if (!whole) return;
    m_lstOfAreas.push_back(std::move(area));
  }
  if (!in.uint32(90, count)) return;
  for (std::uint32_t i = 0; i < count && holdsData(filer); ++i) {
    ControlPoints hole;
    if (!readPoints(in, filer, version, false, hole)) return;
    m_lstOfHoles.push_back(std::move(hole));
  }

  m_idAreaSpec = AcDbObjectId::kNull;
  if (version > 1) in.id(340, m_idAreaSpec);
  if (version > 2) {
    in.text(300, m_strConcreteMaterial);
  } else {
    // The older binary and DXF forms stood for different grades.
    m_strConcreteMaterial = kBinary<Items> ? L"B25" : L"B35";
  }
  double* const laying[] = {&m_dBasicDiamUpperXsi, &m_dBasicDistUpperXsi, &m_dBasicDiamUpperEta,
                            &m_dBasicDistUpperEta, &m_dBasicDiamLowerXsi, &m_dBasicDistLowerXsi,
                            &m_dBasicDiamLowerEta, &m_dBasicDistLowerEta};
  for (double* value : laying) {
    *value = 0.0;
    if (version > 4) in.real(40, *value);
  }
  m_bUseOwnFEArea = false;
  if (version > 12) in.boolean(290, m_bUseOwnFEArea);
  m_idBaseAreaObject = AcDbObjectId::kNull;
  if (version > 23) in.id(340, m_idBaseAreaObject);
  if constexpr (!kBinary<Items>) {
    // The linetypes the DXF form leaves out follow its listed items; a
    // record written without them keeps the area's.
    if (version >= 50 && nextGroupIs(filer, 340)) {
      in.id(340, m_idBoundaryLinetype);
      in.id(340, m_idAreaLinetype);
      in.id(340, m_idHoleLinetype);
    }
  }
}

template <class Items>
void VLT_CROLMAT_Area::writeFields(Items& out) const {
  out.line(m_lineStartingEdge);
  if constexpr (kBinary<Items>) {
    out.id(340, m_idBoundaryLinetype);
    out.id(340, m_idAreaLinetype);
    out.id(340, m_idHoleLinetype);
  }
  writePoints(out, m_vecOfBoundary, true);
  out.real(40, m_dBasicErfAsUpperXsi);
  out.real(40, m_dBasicErfAsUpperEta);
  out.real(40, m_dBasicErfAsLowerXsi);
  out.real(40, m_dBasicErfAsLowerEta);
  out.uint32(90, static_cast<std::uint32_t>(m_lstOfAreas.size()));
  for (const ReinforcementArea& area : m_lstOfAreas) {
    writePoints(out, area.m_vecOfPoints, true);
    out.real(40, area.m_dErfAsUpperXsi);
    out.real(40, area.m_dErfAsUpperEta);
    out.real(40, area.m_dErfAsLowerXsi);
    out.real(40, area.m_dErfAsLowerEta);
    out.uint32(90, area.m_ulUserData);
    out.real(40, area.m_dAddParam1);
    out.real(40, area.m_dAddParam2);
    out.boolean(290, area.m_bUpperLayer);
    out.boolean(290, area.m_bXsiDirection);
    out.uint32(90, filedType(area.m_eType));
  }
  out.uint32(90, static_cast<std::uint32_t>(m_lstOfHoles.size()));
  for (const ControlPoints& hole : m_lstOfHoles) writePoints(out, hole, false);
  out.id(340, m_idAreaSpec);
  out.text(300, m_strConcreteMaterial);
  for (double value : {m_dBasicDiamUpperXsi, m_dBasicDistUpperXsi, m_dBasicDiamUpperEta, m_dBasicDistUpperEta,
                       m_dBasicDiamLowerXsi, m_dBasicDistLowerXsi, m_dBasicDiamLowerEta, m_dBasicDistLowerEta}) {
    out.real(40, value);
  }
  out.boolean(290, m_bUseOwnFEArea);
  out.id(340, m_idBaseAreaObject);
  if constexpr (!kBinary<Items>) {
    out.id(340, m_idBoundaryLinetype);
    out.id(340, m_idAreaLinetype);
    out.id(340, m_idHoleLinetype);
  }
}

Acad::ErrorStatus VLT_CROLMAT_Area::dwgInFields(AcDbDwgFiler* filer, int version) {
  DwgIn in(*filer);
  readFields(in, filer, version);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Area::dwgOutFields(AcDbDwgFiler* filer) const {
  DwgOut out(*filer);
  writeFields(out);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Area::dxfInFields(AcDbDxfFiler* filer, int version) {
  DxfIn in(*filer, Acad::eBadDxfSequence);
  readFields(in, filer, version);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CROLMAT_Area::dxfOutFields(AcDbDxfFiler* filer) const {
  DxfOut out(*filer);
  writeFields(out);
  return filer->filerStatus();
}
