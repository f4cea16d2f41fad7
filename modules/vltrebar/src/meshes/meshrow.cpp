// The mesh row: its placed meshes, geometry, whole-row tests, numbering
// and erasing of its sheets, and its record; the label placement record.
#include "vltrebar/meshrow.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "meshes/labelmaps.h"
#include "ge/matrix3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltbase/polygeom.h"
#include "vltbase/rbutil.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/resources.h"
#include "constants.h"

#include <cfloat>
#include <cmath>

namespace {

bool g_rowCheck = false;
bool g_placementCheck = false;

using vlt::rebar::constants::M_2PI;
// Bar lengths and sheet sizes below this are no sheet.
constexpr double kSizeTolerance = 0.0011920928955078125;

bool meshrowNear(double a, double b) {
  const double d = std::fabs(a - b);
  return d <= GL_EPS || (a != 0.0 && b != 0.0 && d <= std::fabs(a) * GL_EPS * 0.01);
}

// The angle of v from the arbitrary x axis of the normal, about it, in
// [0, 2pi).
double meshrowAngleAbout(const AcGeVector3d& v, const AcGeVector3d& normal) {
  const AcGeVector3d x = vlt_GetArbitraryXAxis(normal);
  double a = x.angleTo(v, normal);
  if (a < 0.0) a += M_2PI;
  return a;
}

}  // namespace

// The placement record.

void VLT_CMeshRwPlData::check() const {
  vlt::rebar::CheckScope scope(g_placementCheck);
  if (!scope.run()) return;
  VLT_ASSERT(m_MBView == VLT_CNBEnums::kPosTypeSize || m_MBView == VLT_CNBEnums::kPosType || m_MBView == VLT_CNBEnums::kOnlyPos || m_MBView == VLT_CNBEnums::kUndefined);
  VLT_ASSERT(m_LocationMB > -FLT_MAX && m_LocationMB < FLT_MAX);
  VLT_ASSERT(m_LocationDist > -FLT_MAX && m_LocationDist < FLT_MAX);
  VLT_ASSERT(m_LocationAngle >= 0. && m_LocationAngle < M_2PI);
  VLT_ASSERT(vltDBGChk(m_DistLabel));
}

void VLT_CMeshRwPlData::describe(vlt::kit::Fields<VLT_CMeshRwPlData>& f) {
  using P = VLT_CMeshRwPlData;
  using vlt::kit::Item;
  const vlt::kit::Group real{40, Item::Double};
  f.field(L"view", &P::m_MBView, Item::Int32, 90);
  f.field(L"location", &P::m_LocationMB, Item::Double, real);
  f.field(L"location distance", &P::m_LocationDist, Item::Double, real).since(109);
  f.field(L"location angle", &P::m_LocationAngle, Item::Double, real).since(109);
  f.field(L"label distance", &P::m_DistLabel, Item::Double, real);
}

Acad::ErrorStatus VLT_CMeshRwPlData::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CMeshRwPlData::dwgInFields(AcDbDwgFiler* filer, long version) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CMeshRwPlData::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CMeshRwPlData::dxfInFields(AcDbDxfFiler* filer, long version) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesByCode);
}

// The row.

VLT_CMeshRow::VLT_CMeshRow(VLT_CAcMeshField* meshField) : m_pMeshField(meshField) {
  m_MeshPlacedArray.push_back(new VLT_CMeshPlaced());
  m_MeshPlacedArray.back()->setMeshRow(this);
}

VLT_CMeshRow::VLT_CMeshRow(const VLT_CMeshRow& other)
    : m_Displacement(other.m_Displacement),
      m_RwData(other.m_RwData),
      m_TextBlockVecs(other.m_TextBlockVecs),
      m_pMeshField(other.m_pMeshField) {
  copyPlacedArray(other.m_MeshPlacedArray);
}

VLT_CMeshRow& VLT_CMeshRow::operator=(const VLT_CMeshRow& other) {
  if (this == &other) return *this;
  m_Displacement = other.m_Displacement;
  copyPlacedArray(other.m_MeshPlacedArray);
  m_RwData = other.m_RwData;
  m_TextBlockVecs = other.m_TextBlockVecs;
  m_pMeshField = other.m_pMeshField;
  return *this;
}

VLT_CMeshRow::~VLT_CMeshRow() { deletePlacedArray(); }

void VLT_CMeshRow::deletePlacedArray() {
  for (VLT_CMeshPlaced* placed : m_MeshPlacedArray) delete placed;
  m_MeshPlacedArray.clear();
}

void VLT_CMeshRow::copyPlacedArray(const std::vector<VLT_CMeshPlaced*>& source) {
  // The row owns its sheets: what it held goes before the copies come.
  std::vector<VLT_CMeshPlaced*> copies;
  copies.reserve(source.size());
  for (const VLT_CMeshPlaced* placed : source) {
    auto* copy = placed != nullptr ? new VLT_CMeshPlaced(*placed) : new VLT_CMeshPlaced();
    copy->setMeshRow(this);
    copies.push_back(copy);
  }
  deletePlacedArray();
  m_MeshPlacedArray = std::move(copies);
}

void VLT_CMeshRow::resize(unsigned n) {
  while (m_MeshPlacedArray.size() > n) {
    delete m_MeshPlacedArray.back();
    m_MeshPlacedArray.pop_back();
  }
  for (VLT_CMeshPlaced*& slot : m_MeshPlacedArray)
    if (slot == nullptr) slot = new VLT_CMeshPlaced();
  while (m_MeshPlacedArray.size() < n) m_MeshPlacedArray.push_back(new VLT_CMeshPlaced());
  for (VLT_CMeshPlaced* placed : m_MeshPlacedArray) placed->setMeshRow(this);
}

void VLT_CMeshRow::append(VLT_CMeshPlaced* placed) {
  if (placed == nullptr) return;
  placed->setMeshRow(this);
  m_MeshPlacedArray.push_back(placed);
}

AcDbObjectId VLT_CMeshRow::objectId() const {
  return m_pMeshField != nullptr ? m_pMeshField->objectId() : AcDbObjectId::kNull;
}
const VLT_CMeshStyle* VLT_CMeshRow::getMS() const { return m_pMeshField != nullptr ? m_pMeshField->getMS() : nullptr; }
const VLT_CMesh* VLT_CMeshRow::getMesh() const { return m_pMeshField->getMesh(); }
VLT_CMesh* VLT_CMeshRow::getMeshNc() { return m_pMeshField->getMeshNc(); }
VLT_CExtractAdds* VLT_CMeshRow::getExtractAdds() const { return m_pMeshField->getExtractAdds(); }
double VLT_CMeshRow::getRadius() const { return m_pMeshField != nullptr ? m_pMeshField->getRadius() : 0.0; }
double VLT_CMeshRow::getNmCorrect() const { return m_pMeshField != nullptr ? m_pMeshField->getNmCorrect() : 1.0; }
double VLT_CMeshRow::getMinLapLength(int i) const {
  return m_pMeshField != nullptr ? m_pMeshField->getMinLapLength(i) : 0.0;
}
int VLT_CMeshRow::getMeshView() const { return m_pMeshField != nullptr ? m_pMeshField->getMeshView() : 0; }
int VLT_CMeshRow::getSideView() const { return m_pMeshField != nullptr ? m_pMeshField->getSideView() : 0; }
VLT_CNBEnums::KindOfBlock VLT_CMeshRow::kindOfBlock() const {
  return m_pMeshField != nullptr ? m_pMeshField->kindOfBlock(0) : VLT_CNBEnums::kNoBlock;
}
int VLT_CMeshRow::isAStirrup() const { return m_pMeshField != nullptr ? m_pMeshField->isAStirrup() : 0; }

void VLT_CMeshRow::cpyActualRwData2All() { m_RwData.cpyActual2All(); }
void VLT_CMeshRow::cpyActualTextBlockVecs2All() { m_TextBlockVecs.cpyActual2All(); }

int VLT_CMeshRow::is1stInField() const {
  return m_pMeshField != nullptr && m_pMeshField->rowCount() > 0 && &(*m_pMeshField)[0] == this ? 1 : 0;
}

double VLT_CMeshRow::getWidth() const {
  const bool inY = m_pMeshField->getDisplace2nd() == VLT_CNBEnums::kInY;
  if (m_pMeshField->getRectangular() != 0)
    return inY && !m_MeshPlacedArray.empty() ? m_MeshPlacedArray[0]->getRealWidth() : m_pMeshField->getWidth();
  double sum = 0.0;
  for (std::size_t i = 0; i < m_MeshPlacedArray.size(); ++i) {
    sum += m_MeshPlacedArray[i]->getRealWidth();
    if (i > 0) sum -= m_pMeshField->getMinLapLength(0);
    if (inY) break;
  }
  return sum;
}

double VLT_CMeshRow::getLength() const {
  const bool inY = m_pMeshField->getDisplace2nd() == VLT_CNBEnums::kInY;
  if (m_pMeshField->getRectangular() != 0) return inY ? m_pMeshField->getLength() : getFirstNotModified().getRealLength();
  double sum = 0.0;
  for (std::size_t i = 0; i < m_MeshPlacedArray.size(); ++i) {
    sum += m_MeshPlacedArray[i]->getRealLength();
    if (i > 0) sum -= m_pMeshField->getMinLapLength(1);
    if (!inY) break;
  }
  return sum;
}

double VLT_CMeshRow::getAngle(int bended) const {
  if (bended == 0 || m_pMeshField->bendedSideView() == 0 || m_MeshPlacedArray.empty()) return m_pMeshField->getAngle();
  const std::size_t n = m_MeshPlacedArray.size();
  std::size_t first = 0;
  std::size_t last = n - 1;
  if (n > 1) {
    if (m_MeshPlacedArray[1]->getLabel() != m_MeshPlacedArray[0]->getLabel()) first = 1;
    if (m_MeshPlacedArray[n - 1]->getLabel() != m_MeshPlacedArray[n - 2]->getLabel()) last = n - 2;
  }
  const AcGePoint3d a = m_MeshPlacedArray[first]->getCornerPt(VLT_CNBEnums::kCorner0);
  const AcGePoint3d b = m_MeshPlacedArray[last]->getCornerPt(m_pMeshField->getSideView() == 1 ? VLT_CNBEnums::kCorner2
                                                                                              : VLT_CNBEnums::kCorner1);
  return meshrowAngleAbout(b - a, m_pMeshField->normal());
}

AcGePoint3d VLT_CMeshRow::getCornerPt(VLT_CNBEnums::CornerPT corner, int first) const {
  if (m_MeshPlacedArray.empty()) return AcGePoint3d::kOrigin;
  switch (corner) {
    case VLT_CNBEnums::kCorner0:
    case VLT_CNBEnums::kCorner1: return m_MeshPlacedArray.front()->getCornerPt(corner);
    case VLT_CNBEnums::kCorner2:
    case VLT_CNBEnums::kCorner3:
      return (first != 0 ? m_MeshPlacedArray.front() : m_MeshPlacedArray.back())->getCornerPt(corner);
  }
  return AcGePoint3d::kOrigin;
}

void VLT_CMeshRow::rowsCornerPts(AcGePoint3d pts[5], unsigned first, unsigned last) const {
  if (first >= m_MeshPlacedArray.size() || last >= m_MeshPlacedArray.size()) return;
  const VLT_CMeshPlaced& a = *m_MeshPlacedArray[first];
  const VLT_CMeshPlaced& b = *m_MeshPlacedArray[last];
  const bool inY = m_pMeshField->getDisplace2nd() == VLT_CNBEnums::kInY;
  switch (getMeshView()) {
    case 0:
    case 1:
      pts[0] = a.getCornerPt(VLT_CNBEnums::kCorner0);
      pts[1] = (inY ? a : b).getCornerPt(VLT_CNBEnums::kCorner2);
      pts[2] = b.getCornerPt(VLT_CNBEnums::kCorner3);
      pts[3] = (inY ? b : a).getCornerPt(VLT_CNBEnums::kCorner1);
      pts[4] = pts[0];
      break;
    case 2: {
      pts[0] = a.getCornerPt(VLT_CNBEnums::kCorner0);
      const AcGePoint3d end = b.getCornerPt(getSideView() == 0 ? VLT_CNBEnums::kCorner1 : VLT_CNBEnums::kCorner2);
      pts[1] = pts[2] = pts[3] = end;
      break;
    }
    default: break;
  }
}

const VLT_CMeshPlaced& VLT_CMeshRow::getFirstNotModified() const {
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (m_pMeshField != nullptr && placed->getMesh() == m_pMeshField->getMesh()) return *placed;
  return *m_MeshPlacedArray[0];
}

int VLT_CMeshRow::wholeRowSameLabel() const {
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (placed->getLabel() != m_MeshPlacedArray[0]->getLabel()) return 0;
  return 1;
}

int VLT_CMeshRow::wholeRowSameType() const {
  if (m_pMeshField->getRectangular() == 0) return wholeRowSameTypePoly();
  const CString& type = m_pMeshField->getMesh()->getType();
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (placed->getMeshType() != type) return 0;
  return 1;
}

int VLT_CMeshRow::wholeRowSameTypePoly() const {
  const std::size_t n = m_MeshPlacedArray.size();
  if (n < 2) return 1;
  const VLT_CMesh& mesh = *m_pMeshField->getMesh();
  const VLT_CMeshPlaced& reference = *m_MeshPlacedArray[1];
  if (reference.getMeshType() != mesh.getType()) return 0;
  const bool inY = m_pMeshField->getDisplace2nd() == VLT_CNBEnums::kInY;
  const double pitch = inY ? mesh.getMaxLength() - m_pMeshField->getMinLapLength(1)
                           : mesh.getMaxWidth() - m_pMeshField->getMinLapLength(0);
  const double x1 = reference.getDisplacement().x;
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const VLT_CMeshPlaced& placed = *m_MeshPlacedArray[k];
    if (placed.getMeshType() != mesh.getType() || placed.getLabel() != reference.getLabel()) return 0;
    if (std::fabs(placed.getDisplacement().y) > GL_EPS) return 0;
    if (k >= 2 && !meshrowNear(placed.getDisplacement().x - x1, static_cast<double>(k - 1) * pitch)) return 0;
  }
  return 1;
}

double VLT_CMeshRow::getTotalNr(const CString& label) const {
  double sum = 0.0;
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray) sum += placed->getTotalNr(label);
  return sum;
}

void VLT_CMeshRow::getAllPositions(std::map<CString, int>& positions) const {
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (!placed->getLabel().IsEmpty()) ++positions[placed->getLabel()];
}

const VLT_CBarMark* VLT_CMeshRow::getExtract() const {
  if (isAStirrup() == 0 || m_MeshPlacedArray.empty()) return nullptr;
  return m_MeshPlacedArray[0]->getExtract();
}

int VLT_CMeshRow::findGSMarker(std::set<const VLT_CMeshPlaced*>& found, long marker) const {
  for (const VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (marker == -1 || placed->getGSMarker() == marker) found.insert(placed);
  return 1;
}

void VLT_CMeshRow::getBendedValues(double& bulge, AcGeVector3d vec[2], const AcGePoint3d pts[2]) const {
  AcGePoint3d start;
  VLT_ASSERT_STATUS(m_pMeshField->getStartPoint(start));
  vec[0] = pts[0] - m_pMeshField->getPtInsert();
  vec[1] = pts[1] - m_pMeshField->getPtInsert();
  bulge = std::tan(vec[0].angleTo(vec[1], m_pMeshField->normal()) / 4.0);
}

int VLT_CMeshRow::correctPM(const AcGiCommonDraw* draw) {
  for (VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (placed->correctPM(draw) == 0) return 0;
  return 1;
}

void VLT_CMeshRow::makeEqual(const VLT_CMeshPlaced& like, const VLT_CMeshPlaced& model) {
  for (VLT_CMeshPlaced* placed : m_MeshPlacedArray)
    if (placed != &like && *placed == like) placed->makeEqual(model);
}

Acad::ErrorStatus VLT_CMeshRow::subErase(int erasing) {
  Acad::ErrorStatus result = Acad::eOk;
  for (VLT_CMeshPlaced* placed : m_MeshPlacedArray) {
    const Acad::ErrorStatus es = placed->subErase(erasing);
    if (es != Acad::eOk) result = es;
  }
  return result;
}

void VLT_CMeshRow::check() const {
  vlt::rebar::CheckScope scope(g_rowCheck);
  if (!scope.run()) return;
  VLT_ASSERT(m_MeshPlacedArray.size());
  for (std::size_t i = 0; i < m_MeshPlacedArray.size(); ++i) {
    VLT_ASSERT(m_MeshPlacedArray[i])(i);
    if (m_MeshPlacedArray[i] != nullptr) m_MeshPlacedArray[i]->check();
  }
  VLT_ASSERT(m_pMeshField);
}

// The record.

namespace {

// A sheet too small to be one: no stirrup, and an effective length or
// width (the field's where the sheet's is unset) below the tolerance.
bool tooSmallSheet(const VLT_CMeshPlaced& placed, const VLT_CAcMeshField* field) {
  if (placed.isAStirrup()) return false;
  const auto effective = [](double own, double fieldValue) { return own < 0.0 ? fieldValue : own; };
  const double length = effective(placed.getRealLength(), field != nullptr ? field->getLength() : 0.0);
  const double width = effective(placed.getRealWidth(), field != nullptr ? field->getWidth() : 0.0);
  return length < kSizeTolerance || width < kSizeTolerance;
}

}  // namespace

void VLT_CMeshRow::describe(vlt::kit::Fields<VLT_CMeshRow>& f) {
  using R = VLT_CMeshRow;
  using vlt::kit::Item;
  f.field(L"displacement", &R::m_Displacement, Item::Vector3d, 210);
  // The maps are read anew; records before 800 hold one placement of the
  // label here.
  vlt::rebar::meshes::describeMapsAnew<R>(f, &R::m_RwData, &R::m_TextBlockVecs);
  vlt::kit::Step<R> placement;
  placement.dwgIn = [](R& r, AcDbDwgFiler& filer, int v) {
    VLT_ASSERT_STATUS(r.m_RwData.get(AcDbObjectId::kNull).dwgInFields(&filer, v));
  };
  placement.dxfIn = [](R& r, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(r.m_RwData.get(AcDbObjectId::kNull).dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  f.heldBelow(L"older label placement", 800,
              [&](vlt::kit::Fields<R>& old) { old.custom(L"label placement", placement); });

  // The placed meshes: a count (below 0 a malformed record), then each.
  // Only a file read drops sheets too small to be one, and never the last.
  vlt::kit::Step<R> sheets;
  sheets.dwgOut = [](const R& r, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(r.m_MeshPlacedArray.size()));
    for (const VLT_CMeshPlaced* placed : r.m_MeshPlacedArray) {
      VLT_ASSERT_STATUS(placed->dwgOutFields(&filer));
    }
  };
  sheets.dwgIn = [](R& r, AcDbDwgFiler& filer, int v) {
    Adesk::Int32 count = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int32, count);
    r.deletePlacedArray();
    if (count < 0 && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidInput);
    for (Adesk::Int32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      auto* placed = new VLT_CMeshPlaced();
      r.append(placed);
      long version = v;
      VLT_ASSERT_STATUS(placed->dwgInFields(&filer, &r, version));
    }
    if (filer.filerType() != AcDb::kFileFiler) return;
    std::vector<VLT_CMeshPlaced*>& all = r.m_MeshPlacedArray;
    for (std::size_t i = all.size(); i-- > 0 && all.size() > 1;) {
      if (!tooSmallSheet(*all[i], r.m_pMeshField)) continue;
      VLT_ASSERT(!"sheet too small")(i)(all[i]->getRealLength())(all[i]->getRealWidth())
          .warning("a sheet smaller than the size tolerance was dropped from its row");
      delete all[i];
      all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
    }
  };
  sheets.dxfOut = [](const R& r, AcDbDxfFiler& filer) {
    VLT_ASSERT_STATUS(filer.writeInt32(90, static_cast<Adesk::Int32>(r.m_MeshPlacedArray.size())));
    for (const VLT_CMeshPlaced* placed : r.m_MeshPlacedArray) {
      VLT_ASSERT_STATUS(placed->dxfOutFields(&filer));
    }
  };
  sheets.dxfIn = [](R& r, AcDbDxfFiler& filer, int v) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRulesByCode);
    Adesk::Int32 count = 0;
    const bool counted = in.at(90).int32(count);
    r.deletePlacedArray();
    if (counted && count < 0) filer.setFilerStatus(Acad::eInvalidDxfCode);
    for (Adesk::Int32 i = 0; counted && i < count && filer.filerStatus() == Acad::eOk; ++i) {
      auto* placed = new VLT_CMeshPlaced();
      r.append(placed);
      long version = v;
      VLT_ASSERT_STATUS(placed->dxfInFields(&filer, &r, version));
    }
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"placed meshes", sheets);
  vlt::rebar::meshes::describeLabelMaps<R>(f, &R::m_RwData, &R::m_TextBlockVecs,
                                           [](const R& r) -> const AcDbEntity* { return r.m_pMeshField; });
  f.field(L"reserved", &R::m_Reserved, Item::BinaryChunk, 310).since(100);
  vlt::rebar::meshes::describeEndMarker(f, kEndMarker);
}

Acad::ErrorStatus VLT_CMeshRow::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CMeshRow::dwgInFields(AcDbDwgFiler* filer, VLT_CAcMeshField* owner, long& version) {
  m_pMeshField = owner;
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CMeshRow::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CMeshRow::dxfInFields(AcDbDxfFiler* filer, VLT_CAcMeshField* owner, long& version) {
  m_pMeshField = owner;
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesByCode);
}

int getOldStirrupSplit(int isStirrup, const std::vector<VLT_CMeshPlaced*>& placed) {
  if (isStirrup == 0 || placed.size() < 2) return 0;
  bool mixed = false;
  for (std::size_t i = 1; i < placed.size() && !mixed; ++i) mixed = placed[i]->getLabel() != placed[0]->getLabel();
  if (!mixed) return 0;
  static VLT_CDocData<int> told(0);
  int& once = told.get();
  if (once == 0) {
    once = 1;
    CString text;
    vltBeep << vlt_loadResString(text, 321,
                                 L"Die St\u00fcckzahlermittlung der B\u00fcgelmatten hat sich in der vorliegenden Version "
                                 L"gegen\u00fcber der Version mit der diese Zeichnung erstellt wurde ge\u00e4ndert. Bei "
                                 L"\u00c4nderungen wird die neue Funktionalit\u00e4t angewandt. N\u00e4here Informationen "
                                 L"dazu finden Sie in der Hilfe bzw. im Handbuch")
            << kVltHintBox;
  }
  return 1;
}
