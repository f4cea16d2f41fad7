// The line elements' family: construction from two points or a curve
// entity, the accessors, the vertex names, the title, the clone mark and
// the highlight.
#include "vltsection/lineelement.h"

#include <algorithm>

#include "common/sectionpoint.h"
#include "db/dbapserv.h"
#include "db/dbents.h"
#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/movedelements.h"
#include "vltgeometry/geomutils.h"

namespace vlt::ck {

namespace {

// The object property a transformed copy carries.
constexpr unsigned int kClonedProperty = 1010;

// A failure is reported and nothing more: control returns to the caller, which has to test the
// status itself where later steps depend on it, as the constructor from a curve does.
void reportLineStatus(Acad::ErrorStatus es) {
  if (es == Acad::eOk) return;
  vlt::smartassert::SmartAssert("acadErrorStatusText(stat)")
      .setFileContext(__FILE__, __LINE__)
      .addValue(static_cast<int>(es), "stat");
}

// Tests the index against the two ends of the line and against the number of names held. The
// second test matters because reading a record replaces the names by those stored: with a single
// stored name, index 1 is refused although the line has an end.
bool isVertexIndex(int i, std::size_t names) {
  const bool known = (i == 0 || i == 1) && static_cast<std::size_t>(i) < names;
  VLT_ASSERT(known)(i)(names);
  return known;
}

}  // namespace

// The constructors from points and from a curve delegate here first, so the two name slots exist
// before any segment is appended.
SectionLineElement::SectionLineElement() : ElementBase(static_cast<AcDbObject&>(*this)) { sizeNames(); }

SectionLineElement::SectionLineElement(const AcGePoint3d& start, const AcGePoint3d& end,
                                       std::optional<double> thickness)
    : SectionLineElement() {
  AcDbLine line(start, end);
  // The thickness has to be on the line before the curves are extracted, since this local line is
  // their source and ends with the constructor.
  if (thickness) reportLineStatus(line.setThickness(*thickness));
  vlt::geom::CurveQueue curves;
  vlt::geom::extractCurves(&line, curves);
  appendCurves(curves);
}

SectionLineElement::SectionLineElement(AcDbObjectId curve) : SectionLineElement() {
  try {
    VLT_DOZTransactionManager manager(acdbHostApplicationServices()->workingDatabase());
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, curve, AcDb::kForRead, false, true);
    reportLineStatus(es);
    const AcDbCurve* source = es == Acad::eOk ? AcDbCurve::cast(object) : nullptr;
    // A failed open and an entity that is not a curve both end here, leaving an element with its
    // two name slots but no segments. Code that asks for the first segment must therefore expect
    // null.
    if (source == nullptr) return;
    vlt::geom::CurveQueue curves;
    // The extraction runs while the manager is in scope, because the source curve was opened
    // through it.
    vlt::geom::extractCurves(source, curves);
    appendCurves(curves);
  } catch (const std::exception&) {
    // No drawing to open the curve in: an element without segments.
    VLT_ASSERT(!"no working drawing");
  }
}

SectionLineElement::~SectionLineElement() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(SectionLineElement)

void SectionLineElement::appendCurves(const vlt::geom::CurveQueue& curves) {
  for (const std::shared_ptr<AcDbCurve>& c : curves) appendSegment(createSegment(c), AF_SNAP | AF_NOTIFY_CHANGE);
}

void SectionLineElement::sizeNames() { m_vecExternalNames.resize(2); }

// ---- accessors ----

vlt::Blob SectionLineElement::getBlob() const {
  assertReadEnabled();
  return m_ckBlob;
}
void SectionLineElement::setBlob(const vlt::Blob& record) {
  // The write assertion comes before the member changes, here and in the setters below, because it
  // is what lets the database record the earlier state for undo.
  assertWriteEnabled();
  if (&record == &m_ckBlob) return;
  m_ckBlob = record;
}
void SectionLineElement::setSubElemIndex(const int& index) {
  assertWriteEnabled();
  m_nSubElemIndex = index;
}
long SectionLineElement::getConstructionStageBirth() const {
  assertReadEnabled();
  return m_nConstructionStageBirth;
}
void SectionLineElement::setConstructionStageBirth(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageBirth = stage;
}
long SectionLineElement::getConstructionStageDeath() const {
  assertReadEnabled();
  return m_nConstructionStageDeath;
}
void SectionLineElement::setConstructionStageDeath(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageDeath = stage;
}

// ---- vertex names ----

void SectionLineElement::getExternalNameOfVertexI(int i, CString& name) const {
  // With a refused index the caller's string keeps its previous content.
  if (!isVertexIndex(i, m_vecExternalNames.size())) return;
  name = m_vecExternalNames[static_cast<std::size_t>(i)];
}

void SectionLineElement::setExternalNameOfVertexI(int i, const CString& name) {
  if (!isVertexIndex(i, m_vecExternalNames.size())) return;
  m_vecExternalNames[static_cast<std::size_t>(i)] = name;
}

int SectionLineElement::getVertexIndexByExternalName(const CString& name) const {
  // Takes the first exact match, so if both ends carry the same name the result is 0, the start.
  const auto found = std::find(m_vecExternalNames.begin(), m_vecExternalNames.end(), name);
  return found == m_vecExternalNames.end() ? -1 : static_cast<int>(found - m_vecExternalNames.begin());
}

bool SectionLineElement::getVertexPositionByExternalName(const CString& name, AcGePoint3d& point) const {
  const int index = getVertexIndexByExternalName(name);
  if (index < 0) return false;
  const vlt::geom::VLT_GeomCurve* first = firstSegment();
  if (first == nullptr) return false;
  if (index > 1) return true;
  AcGePoint3d found;
  // Index 0 maps to the start of the first segment and index 1 to the end of that same segment.
  // The result goes into a local first, so a failing read leaves the caller's point as it was.
  const Acad::ErrorStatus es = index == 0 ? first->getStartPoint(found) : first->getEndPoint(found);
  reportLineStatus(es);
  if (es == Acad::eOk) point = found;
  return true;
}

// ---- title, clone mark, highlight ----

void SectionLineElement::getFamilyTitle(CString& title) const { point::recordTitle(m_ckBlob, title); }

void SectionLineElement::markClone(AcDbDatabase* db) {
  setProperties().set(kClonedProperty, true);
  // A clone that is not yet in a database has none of its own, so the database passed in stands in
  // for it. If both are null, the property is set but no processing is queued.
  AcDbDatabase* target = database() != nullptr ? database() : db;
  if (target != nullptr) vlt::MovedElements::instance(target).queuePostCloneProcessing();
}

Acad::ErrorStatus SectionLineElement::highlightAs(bool on, const AcDbFullSubentPath& path,
                                                  Adesk::Boolean highlightAll) const {
  // drawSectionParts reads this flag to show the arrow of a highlighted element even when the
  // arrow switch is off. It must be set before the regeneration is queued, which is what makes the
  // arrow appear or vanish.
  m_bHighlighted = on;
  const AcDbObjectId id = objectId();
  acdbQueueForRegen(&id, 1);
  // Naming AcDbEntity explicitly calls the base behaviour directly instead of dispatching to an
  // override in a derived class.
  return on ? AcDbEntity::subHighlight(path, highlightAll) : AcDbEntity::subUnhighlight(path, highlightAll);
}

}  // namespace vlt::ck
