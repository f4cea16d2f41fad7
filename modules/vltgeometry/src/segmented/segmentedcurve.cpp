// The segmented curve: construction, the segment list and its editing, and
// which edit notifies what.
#include "vltgeometry/segmentedcurve.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "ge/line3d.h"
#include "vltbase/gl.h"
#include "vltgeometry/curveconvert.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>

ACRX_DEFINE_MEMBERS_EX(vlt::geom::VLT_SegmentedCurve, L"VLT_SegmentedCurve", L"AcDbCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::geom::VLT_SegmentedCurve>,
                       L"VLT_GEOM_SEGMENTEDCURVE", L"VLT_OE_LOADER_191")

namespace vlt::geom {

VLT_CDocData<std::map<const void*, unsigned>> VLT_SegmentedCurve::ms_segGrips;

namespace {

bool meets(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, gTol()); }

void reportForceAttach(unsigned flags) {
  constexpr unsigned AF_FORCE_ATTACH = VLT_SegmentedCurve::AF_FORCE_ATTACH;
  VLT_ASSERT((flags&AF_FORCE_ATTACH) == 0).debug("AF_FORCE_ATTACH is not supported in this method");
}

}  // namespace

VLT_SegmentedCurve::VLT_SegmentedCurve() = default;
VLT_SegmentedCurve::~VLT_SegmentedCurve() = default;

VLT_SegmentedCurve& VLT_SegmentedCurve::operator=(const VLT_SegmentedCurve& other) {
  if (this == &other) return *this;
  m_segs = other.m_segs;
  m_showGrips = other.m_showGrips;
  m_firstSegmentGsMarker = other.m_firstSegmentGsMarker;
  m_reserved = other.m_reserved;
  return *this;
}

VLT_SegmentedCurve::SegmentPtr VLT_SegmentedCurve::createSegment(std::shared_ptr<AcDbCurve> curve) {
  auto seg = std::make_shared<VLT_GeomCurve>();
  if (curve) seg->replaceCurve(std::move(curve));
  return seg;
}

bool VLT_SegmentedCurve::appendSegment(VLT_GeomCurve* seg, unsigned flags) {
  return appendSegment(SegmentPtr(seg), flags);
}
bool VLT_SegmentedCurve::prependSegment(VLT_GeomCurve* seg, unsigned flags) {
  return prependSegment(SegmentPtr(seg), flags);
}
bool VLT_SegmentedCurve::insertSegment(VLT_GeomCurve* seg) { return insertSegment(SegmentPtr(seg)); }

bool VLT_SegmentedCurve::appendSegment(SegmentPtr seg, unsigned flags) {
  if (!seg) {
    VLT_ASSERT(0);
    return false;
  }
  VLT_ASSERT(seg->getCurve());
  assertWriteEnabled();
  if ((flags & AF_ALLOW_CLOSED) == 0 && isClosed()) return false;
  if (!m_segs.empty()) {
    const AcGePoint3d end = m_segs.back()->endPoint();
    const bool canBeAppended = (flags & AF_FORCE_ATTACH) != 0 || meets(seg->startPoint(), end);
    VLT_ASSERT(canBeAppended);
    if (!canBeAppended) return false;
    if ((flags & AF_SNAP) != 0) seg->setStartPoint(end);
  }
  m_segs.push_back(std::move(seg));
  if ((flags & AF_NOTIFY_CHANGE) != 0) onGeometryChanged();
  recordGraphicsModified(true);
  return true;
}

bool VLT_SegmentedCurve::prependSegment(SegmentPtr seg, unsigned flags) {
  if (!seg) {
    VLT_ASSERT(0);
    return false;
  }
  VLT_ASSERT(seg->length() > GL_EPS);
  if ((flags & AF_FORCE_ATTACH) != 0) reportForceAttach(flags);
  if (isClosed()) return false;
  assertWriteEnabled();
  if (!m_segs.empty()) {
    const AcGePoint3d start = m_segs.front()->startPoint();
    const bool canBeAppended = meets(seg->endPoint(), start);
    VLT_ASSERT(canBeAppended);
    if (!canBeAppended) return false;
    if ((flags & AF_SNAP) != 0) seg->setEndPoint(start);
  }
  m_segs.insert(m_segs.begin(), std::move(seg));
  if ((flags & AF_NOTIFY_CHANGE) != 0) onGeometryChanged();
  recordGraphicsModified(true);
  return true;
}

bool VLT_SegmentedCurve::insertSegment(SegmentPtr seg) {
  if (!seg) {
    VLT_ASSERT(0);
    return false;
  }
  VLT_ASSERT(seg->length() > GL_EPS);
  if (isClosed()) return false;
  assertWriteEnabled();
  if (m_segs.empty()) {
    m_segs.push_back(std::move(seg));
  } else {
    bool inserted = false;
    for (std::size_t i = 0; i < m_segs.size() && !inserted; ++i) {
      const VLT_GeomCurve& next = *m_segs[(i + 1) % m_segs.size()];
      const AcGePoint3d end = m_segs[i]->endPoint();
      if (meets(end, next.startPoint())) continue;  // no gap
      if (meets(seg->startPoint(), end)) {
        inserted = true;
      } else if (meets(seg->endPoint(), end)) {
        seg->invert();
        inserted = true;
      }
      if (inserted) m_segs.insert(m_segs.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(seg));
    }
    if (!inserted) return false;
  }
  onGeometryChanged();
  recordGraphicsModified(true);
  return true;
}

bool VLT_SegmentedCurve::appendAtStartOrEnd(SegmentPtr seg, unsigned flags) {
  if (!seg) {
    VLT_ASSERT(0);
    return false;
  }
  VLT_ASSERT(seg->length() > GL_EPS);
  if ((flags & AF_FORCE_ATTACH) != 0) reportForceAttach(flags);
  flags &= ~static_cast<unsigned>(AF_FORCE_ATTACH);
  if (isClosed()) return false;
  assertWriteEnabled();
  if (m_segs.empty()) {
    appendSegment(std::move(seg), flags);
    return true;
  }
  const AcGePoint3d curveStart = m_segs.front()->startPoint();
  const AcGePoint3d curveEnd = m_segs.back()->endPoint();
  if (meets(seg->startPoint(), curveEnd)) return appendSegment(std::move(seg), flags);
  if (meets(seg->endPoint(), curveEnd)) {
    seg->invert();
    return appendSegment(std::move(seg), flags);
  }
  if (meets(seg->startPoint(), curveStart)) {
    seg->invert();
    return prependSegment(std::move(seg), flags);
  }
  if (meets(seg->endPoint(), curveStart)) return prependSegment(std::move(seg), flags);
  return false;
}

bool VLT_SegmentedCurve::removeSegmentAt(unsigned index) {
  if (m_segs.empty() || index >= m_segs.size()) return false;
  assertWriteEnabled();
  m_segs.erase(m_segs.begin() + index);
  onGeometryChanged();
  recordGraphicsModified(true);
  return true;
}

void VLT_SegmentedCurve::replaceSegment(unsigned i, SegmentPtr seg, bool notify) {
  assertWriteEnabled();
  VLT_ASSERT(i < m_segs.size());
  if (i >= m_segs.size()) return;
  m_segs[i] = std::move(seg);
  if (notify) onGeometryChanged();
}

void VLT_SegmentedCurve::removeAllSegments() { m_segs.clear(); }

void VLT_SegmentedCurve::clearAndNotify() {
  removeAllSegments();
  onClear();
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    onGeometryChanged();
    recordGraphicsModified(true);
  }
}

void VLT_SegmentedCurve::clear() {
  assertWriteEnabled();
  clearAndNotify();
}

void VLT_SegmentedCurve::reverse() {
  assertWriteEnabled();
  if (!isReversible() || m_segs.empty()) return;
  for (const SegmentPtr& seg : m_segs) seg->invert();
  std::reverse(m_segs.begin(), m_segs.end());
  onReversed();
  onGeometryChanged();
}

bool VLT_SegmentedCurve::makeRectangleUCS(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  assertWriteEnabled();
  if (p1.isEqualTo(p2, AcGeContext::gTol)) return false;
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  const AcGeVector3d x = db != nullptr ? db->ucsxdir() : AcGeVector3d::kXAxis;
  const AcGeVector3d y = db != nullptr ? db->ucsydir() : AcGeVector3d::kYAxis;
  AcGePoint3d c1 = p1, c2 = p2;
  AcGeLine3d(p1, x).intersectWith(AcGeLine3d(p2, y), c1, AcGeContext::gTol);
  AcGeLine3d(p1, y).intersectWith(AcGeLine3d(p2, x), c2, AcGeContext::gTol);
  clearAndNotify();
  const AcGePoint3d corners[] = {p1, c1, p2, c2, p1};
  for (int i = 0; i < 4; ++i) {
    appendSegment(createSegment(std::make_shared<AcDbLine>(corners[i], corners[i + 1])), AF_ALLOW_CLOSED);
  }
  // The rectangle is the new geometry: its users hear of it once it stands.
  onGeometryChanged();
  return true;
}

void VLT_SegmentedCurve::triggerGeometryChanged() {
  assertWriteEnabled();
  onGeometryChanged();
}

void VLT_SegmentedCurve::setSegmentedCurveGripPointsEnabled(bool enabled) {
  assertWriteEnabled();
  m_showGrips = enabled;
}

void VLT_SegmentedCurve::setFirstSegmentGsMarker(int marker) {
  assertWriteEnabled();
  m_firstSegmentGsMarker = marker;
}

int VLT_SegmentedCurve::getFirstSegmentGsMarker() const {
  assertReadEnabled();
  return m_firstSegmentGsMarker;
}

bool VLT_SegmentedCurve::empty() const {
  assertReadEnabled();
  return m_segs.empty();
}

unsigned VLT_SegmentedCurve::getSegmentCount() const {
  assertReadEnabled();
  return static_cast<unsigned>(m_segs.size());
}

const VLT_GeomCurve* VLT_SegmentedCurve::getSegmentAt(unsigned pos) const {
  assertReadEnabled();
  const bool inside = !m_segs.empty() && pos < m_segs.size();
  VLT_ASSERT(!empty() && pos < m_segs.size())(pos)(m_segs.size()).debug("out of bounds");
  return inside ? m_segs[pos].get() : nullptr;
}

VLT_GeomCurve* VLT_SegmentedCurve::getSegmentAtForWrite(unsigned pos) {
  assertWriteEnabled();
  const bool inside = !m_segs.empty() && pos < m_segs.size();
  VLT_ASSERT(!empty() && pos < m_segs.size())(pos)(m_segs.size()).debug("out of bounds");
  return inside ? m_segs[pos].get() : nullptr;
}

VLT_SegmentedCurve::SegmentPtr VLT_SegmentedCurve::makeSegmentClone(unsigned pos) const {
  const VLT_GeomCurve* seg = getSegmentAt(pos);
  return seg != nullptr ? SegmentPtr(seg->makeClone()) : SegmentPtr();
}

const VLT_GeomCurve* VLT_SegmentedCurve::firstSegment() const {
  assertReadEnabled();
  return m_segs.empty() ? nullptr : m_segs.front().get();
}

const VLT_GeomCurve* VLT_SegmentedCurve::lastSegment() const {
  assertReadEnabled();
  return m_segs.empty() ? nullptr : m_segs.back().get();
}

VLT_SegmentedCurve::SegmentIterator VLT_SegmentedCurve::getSegmentIterator() const {
  assertReadEnabled();
  return SegmentIterator(m_segs);
}

CurveType VLT_SegmentedCurve::getSegmentTypeAt(unsigned index) const {
  assertReadEnabled();
  if (m_segs.empty() || index >= m_segs.size()) return CT_LAST;
  return m_segs[index]->getCurveType();
}

void VLT_SegmentedCurve::copyGeometryFrom(const VLT_SegmentedCurve& other) {
  assertWriteEnabled();
  clearAndNotify();
  other.assertReadEnabled();
  for (unsigned i = 0; i < other.getSegmentCount(); ++i) {
    const VLT_GeomCurve* seg = other.getSegmentAt(i);
    if (seg == nullptr) continue;
    appendSegment(createSegment(copyCurve(*seg)), AF_SNAP | AF_NOTIFY_CHANGE);
  }
  onGeometryCopied(&other);
}

void VLT_SegmentedCurve::copyGeometryTo(VLT_SegmentedCurve& other) const {
  assertReadEnabled();
  other.copyGeometryFrom(*this);
}

// ---- hooks: the base behaviour ----

bool VLT_SegmentedCurve::isReversible() const {
  assertReadEnabled();
  return true;
}
void VLT_SegmentedCurve::onClear() {}
void VLT_SegmentedCurve::onGeometryCopied(const VLT_SegmentedCurve*) {}
void VLT_SegmentedCurve::onReversed() {}
void VLT_SegmentedCurve::onPreTransform(AcGeMatrix3d&) {}
void VLT_SegmentedCurve::onPreMoveGrips(AcGeVector3d&) {}
void VLT_SegmentedCurve::markAsCloned(AcDbDatabase*) {}
void VLT_SegmentedCurve::onGeometryChanged() {}
void VLT_SegmentedCurve::onWorldDrawForSegment(AcGiWorldDraw*, unsigned, const VLT_GeomCurve&) {}
void VLT_SegmentedCurve::onGetGripPoints(vlt::GripManager::ScopedCreator&) const {}
bool VLT_SegmentedCurve::canBeSplit() const { return true; }
bool VLT_SegmentedCurve::canBeModified() const { return true; }
bool VLT_SegmentedCurve::canBeCloned(AcDbIdMapping*) const { return true; }

}  // namespace vlt::geom
