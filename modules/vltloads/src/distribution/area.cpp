// The load distribution area: construction, its fields, the protocol
// extension and the host operations it hands to it.
#include "vltloads/loaddistributionarea.h"

#include "com/guid.h"
#include "report.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"

#include <algorithm>

ACRX_DEFINE_MEMBERS_EX(VLT_CPLLoadDistributionArea, L"VLT_CPLLoadDistributionArea", L"AcDbFace", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CPLLoadDistributionArea>, L"VLT_CPLLOADDISTRIBUTIONAREA",
                       L"VLT_OE_LOADER_191")

using vlt::kit::kCaughtException;
using vlt::kit::shielded;
using vlt::kit::shieldedVoid;

// One extension serves all areas. While it is null the area draws, erases and clones as a plain
// face, offers no grips and refuses a number.
VLT_CPLLoadDistributionAreaARX* VLT_CPLLoadDistributionArea::ms_pProtocolExtension = nullptr;

namespace {

// The setters ask this first and change nothing while an undo or redo is running, so such calls
// cannot disturb the values being restored.
bool undoRedoActive() { return VLT_DOZTransactionManager::getUndoRedoActive(); }

}  // namespace

// The way back from the extension: setNumber on the area only asks, and an extension that accepts
// the number writes it through here.
void VLT_CPLLoadDistributionAreaARX::storeNumber(VLT_CPLLoadDistributionArea& area, Adesk::Int32 number) {
  area.storeNumber(number);
}

Acad::ErrorStatus VLT_CPLLoadDistributionAreaARX::drawCenteredText(
    const VLT_CPLLoadDistributionArea& area, const CString& text, double height, Adesk::UInt16 colorIndex,
    AcGiWorldDraw* draw, AcDbHatch* hatch, const AcGeVector3d& normal, const AcGePoint3d& origin,
    const AcGePoint2dArray& outline, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) {
  return area.drawCenteredText(text, height, colorIndex, draw, hatch, normal, origin, outline, xAxis, yAxis);
}

VLT_CPLLoadDistributionArea::VLT_CPLLoadDistributionArea() = default;

VLT_CPLLoadDistributionArea::VLT_CPLLoadDistributionArea(const AcGePoint3d& p0, const AcGePoint3d& p1,
                                                         const AcGePoint3d& p2, const AcGePoint3d& p3) {
  const AcGePoint3d corners[] = {p0, p1, p2, p3};
  // Corners keep the order given, as vertices 0 to 3. Passing the same point for p2 and p3 makes
  // the area a triangle for isTriangle.
  for (Adesk::UInt16 i = 0; i < 4; ++i) VLT_ASSERT_STATUS(setVertexAt(i, corners[i]));
}

VLT_CPLLoadDistributionArea::~VLT_CPLLoadDistributionArea() = default;

VLT_CPLLoadDistributionArea& VLT_CPLLoadDistributionArea::operator=(const VLT_CPLLoadDistributionArea& other) {
  if (this == &other) return *this;
  VLT_CEntity<AcDbFace>::operator=(other);
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d corner;
    // A corner that cannot be read from the other area is skipped, and this area keeps its own at
    // that index.
    if (other.getVertexAt(i, corner) == Acad::eOk) setVertexAt(i, corner);
  }
  m_lNumber = other.m_lNumber;
  m_lGroup = other.m_lGroup;
  m_dThickness = other.m_dThickness;
  m_vecAffectedGroups = other.m_vecAffectedGroups;
  return *this;
}

void VLT_CPLLoadDistributionArea::setProtExt(VLT_CPLLoadDistributionAreaARX* extension) {
  // The pointer is stored as it is and a former extension is not deleted, so the caller keeps
  // ownership and must set null before its extension goes away.
  ms_pProtocolExtension = extension;
}

VLT_CPLLoadDistributionAreaARX* VLT_CPLLoadDistributionArea::getProtExt() { return ms_pProtocolExtension; }

Adesk::Int32 VLT_CPLLoadDistributionArea::getNumber() const {
  assertReadEnabled();
  return m_lNumber;
}

bool VLT_CPLLoadDistributionArea::setNumber(long number) {
  if (undoRedoActive()) return false;
  assertWriteEnabled();
  VLT_CPLLoadDistributionAreaARX* extension = ms_pProtocolExtension;
  // The area does not change its number here. Without an extension the answer is false and the old
  // number stays; otherwise the extension decides.
  return extension != nullptr && extension->setNumber(this, static_cast<Adesk::Int32>(number));
}

Adesk::Int32 VLT_CPLLoadDistributionArea::getGroup() const {
  assertReadEnabled();
  return m_lGroup;
}

void VLT_CPLLoadDistributionArea::setGroup(long group) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  m_lGroup = static_cast<Adesk::Int32>(group);
}

double VLT_CPLLoadDistributionArea::getThickness() const {
  assertReadEnabled();
  return m_dThickness;
}

void VLT_CPLLoadDistributionArea::setThickness(double thickness) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  // Negative values become zero: -0.25 is stored as 0.0, while 0.25 is stored unchanged.
  m_dThickness = thickness < 0.0 ? 0.0 : thickness;
}

int VLT_CPLLoadDistributionArea::getNumAffectedGroups() const {
  assertReadEnabled();
  return getAffectedGroupCount();
}

int VLT_CPLLoadDistributionArea::getAffectedGroupCount() const {
  // Does not check that the object is open for reading; getNumAffectedGroups is the same count
  // with that check.
  return static_cast<int>(m_vecAffectedGroups.size());
}

std::vector<Adesk::Int32> VLT_CPLLoadDistributionArea::getAffectedGroups() const {
  assertReadEnabled();
  return m_vecAffectedGroups;
}

void VLT_CPLLoadDistributionArea::setAffectedGroup(unsigned index, long group) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  // Replaces an existing entry and never lengthens the list. With two entries, indices 0 and 1
  // work and index 2 is reported and ignored; use addAffectedGroup to append.
  if (index >= m_vecAffectedGroups.size()) {
    VLT_ASSERT(index < m_vecAffectedGroups.size())(index);
    return;
  }
  m_vecAffectedGroups[index] = static_cast<Adesk::Int32>(group);
}

void VLT_CPLLoadDistributionArea::addAffectedGroup(long group) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  const auto value = static_cast<Adesk::Int32>(group);
  // A group already listed is not added again: with {1, 2}, adding 2 changes nothing and adding 3
  // gives {1, 2, 3}. setAffectedGroup makes no such test, so it can still put the same group in
  // two places.
  if (std::find(m_vecAffectedGroups.begin(), m_vecAffectedGroups.end(), value) == m_vecAffectedGroups.end()) {
    m_vecAffectedGroups.push_back(value);
  }
}

void VLT_CPLLoadDistributionArea::removeAffectedGroup(long group) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  const auto at = std::find(m_vecAffectedGroups.begin(), m_vecAffectedGroups.end(), static_cast<Adesk::Int32>(group));
  // Removes the first match only, so {2, 2} becomes {2}. The test is needed because erasing at
  // end() is undefined; an unknown group is ignored.
  if (at != m_vecAffectedGroups.end()) m_vecAffectedGroups.erase(at);
}

bool VLT_CPLLoadDistributionArea::isTriangle() const {
  AcGePoint3d p2, p3;
  getVertexAt(2, p2);
  getVertexAt(3, p3);
  // A face always has four vertices, so a triangle is one whose last two fall together. The
  // distance must be below the tolerance; one equal to it counts as a quad.
  return p2.distanceTo(p3) < kTriangleTolerance;
}

bool VLT_CPLLoadDistributionArea::isQuad() const {
  assertReadEnabled();
  return !isTriangle();
}

// Gives the extension the face's own drawing. Calling the area's normal viewport drawing from the
// extension would lead straight back into the extension without end.
void VLT_CPLLoadDistributionArea::viewportDrawARX(AcGiViewportDraw* draw) { AcDbFace::subViewportDraw(draw); }

Adesk::Boolean VLT_CPLLoadDistributionArea::subWorldDraw(AcGiWorldDraw* draw) {
  return shielded(Adesk::kTrue, [&] {
    // An extension replaces the face's drawing completely; if the face should show as well, the
    // extension has to draw it.
    if (VLT_CPLLoadDistributionAreaARX* extension = ms_pProtocolExtension) return extension->worldDraw(this, draw);
    return AcDbFace::subWorldDraw(draw);
  });
}

void VLT_CPLLoadDistributionArea::subViewportDraw(AcGiViewportDraw* draw) {
  shieldedVoid([&] {
    if (VLT_CPLLoadDistributionAreaARX* extension = ms_pProtocolExtension) {
      extension->viewportDraw(this, draw);
    } else {
      AcDbFace::subViewportDraw(draw);
    }
  });
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::subErase(Adesk::Boolean erasing) {
  if (undoRedoActive()) return Acad::eOk;
  // The extension is asked before the face is touched and can stop the erase: a status other than
  // eOk is returned at once and the face stays as it was. The same call serves unerasing, with
  // erasing false.
  const Acad::ErrorStatus es =
      ms_pProtocolExtension != nullptr ? ms_pProtocolExtension->erase(this, erasing) : Acad::eOk;
  if (es != Acad::eOk) return es;
  return AcDbFace::subErase(erasing);
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::subGetClassID(GUID* clsid) const {
  // The id is written only while an extension is set and the pointer is not null; otherwise the
  // caller's value is left alone. The status is eOk either way.
  if (ms_pProtocolExtension != nullptr && clsid != nullptr) {
    *clsid = GUID{0xF00D7744, 0xCC00, 0x426F, {0x84, 0x2F, 0x54, 0xD4, 0x1A, 0x6D, 0x47, 0x7B}};
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::subDeepClone(AcDbObject* owner, AcDbObject*& clone,
                                                            AcDbIdMapping& idMap, Adesk::Boolean isPrimary) const {
  // The extension takes over the whole clone, including the clone pointer and the id mapping; the
  // face's own cloning does not run after it.
  if (VLT_CPLLoadDistributionAreaARX* extension = ms_pProtocolExtension) {
    return extension->deepClone(this, owner, clone, idMap, isPrimary);
  }
  return AcDbFace::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::subWblockClone(AcRxObject* owner, AcDbObject*& clone,
                                                              AcDbIdMapping& idMap, Adesk::Boolean isPrimary) const {
  if (VLT_CPLLoadDistributionAreaARX* extension = ms_pProtocolExtension) {
    return extension->wblockClone(this, owner, clone, idMap, isPrimary);
  }
  return AcDbFace::subWblockClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                                                AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Grips belong to the editing application, so without an extension none are given and the points
  // array stays as it was.
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  return AcDbFace::subGetGripPoints(points, modes, geomIds);
}

Acad::ErrorStatus VLT_CPLLoadDistributionArea::subGetGripPoints(AcDbGripDataPtrArray& grips,
                                                                const double viewUnitSize, const int gripSize,
                                                                const AcGeVector3d& viewDir,
                                                                const int bitflags) const {
  assertReadEnabled();
  if (ms_pProtocolExtension == nullptr) return Acad::eNotImplementedYet;
  // Passes on the answer of AcDbEntity, not of AcDbFace as the overload for plain points does.
  return AcDbEntity::subGetGripPoints(grips, viewUnitSize, gripSize, viewDir, bitflags);
}
