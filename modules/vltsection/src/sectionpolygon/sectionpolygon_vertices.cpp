// The section polygon's vertex list (names, lookups, insertion and
// erasure) and its segments from points with arc marks.
#include "vltsection/sectionpolygon.h"

#include "db/dbents.h"
#include "ge/arc3d.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/curveconvert.h"
#include "vltsection/refvalues.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// One tolerance serves both tests below, so a mark that counts as zero equals 0 for sameMark as
// well.
constexpr double kTol = VLT_CKsectionPolygon::kArcMarkTolerance;

bool isZeroMark(double mark) { return std::fabs(mark) <= kTol; }

// The second, relative test widens the first only for marks above 100 in size: at 1000 the allowed
// difference is ten times kTol. It absorbs rounding in large marks.
bool sameMark(double a, double b) {
  const double d = std::fabs(a - b);
  if (d <= kTol) return true;
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * kTol * 0.01;
}

AcGePoint3d inPlane(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0); }

}  // namespace

// ---- vertex list ----

const VLT_CKsectionPolygon::VertexList& VLT_CKsectionPolygon::getVertices() const {
  assertReadEnabled();
  return m_vertices;
}

void VLT_CKsectionPolygon::setVertices(const VertexList& vertices) {
  assertWriteEnabled();
  if (&vertices == &m_vertices) return;
  m_vertices = vertices;
}

void VLT_CKsectionPolygon::addExternalNameOfVertexI(const CString& name) {
  assertWriteEnabled();
  Vertex vertex;
  vertex.externalName = name;
  m_vertices.push_back(std::move(vertex));
}

// Reports a bad index through the assertion and returns false, so callers can back out without
// touching the list.
bool VLT_CKsectionPolygon::isVertexIndex(int indexVertex) const {
  const bool inside = indexVertex >= 0 && indexVertex < (int)m_vertices.size();
  if (!inside) {
    const int count = static_cast<int>(m_vertices.size());
    VLT_ASSERT(indexVertex >= 0 && indexVertex < (int)m_vertices.size())(indexVertex)(count).error("out of bounds");
  }
  return inside;
}

CString VLT_CKsectionPolygon::getExternalNameOfVertexI(int indexVertex) const {
  assertReadEnabled();
  if (!isVertexIndex(indexVertex)) return CString();
  return m_vertices[static_cast<std::size_t>(indexVertex)].externalName;
}

// The new name is not checked against the others; callers that need unique names ask
// isNameUsedAsExternalName first.
void VLT_CKsectionPolygon::setExternalNameOfVertexI(int indexVertex, const CString& name) {
  assertWriteEnabled();
  if (!isVertexIndex(indexVertex)) return;
  m_vertices[static_cast<std::size_t>(indexVertex)].externalName = name;
}

bool VLT_CKsectionPolygon::isNameUsedAsExternalName(const CString& name) const {
  return getVertexIndexByExternalName(name) >= 0;
}

// With duplicate names the first entry wins; -1 means that no vertex has the name.
int VLT_CKsectionPolygon::getVertexIndexByExternalName(const CString& name) const {
  assertReadEnabled();
  const auto found = std::find_if(m_vertices.begin(), m_vertices.end(),
                                  [&](const Vertex& v) { return v.externalName == name; });
  return found == m_vertices.end() ? -1 : static_cast<int>(found - m_vertices.begin());
}

bool VLT_CKsectionPolygon::getVertexPositionByExternalName(const CString& name, AcGePoint3d& point) const {
  const int index = getVertexIndexByExternalName(name);
  if (index < 0) return false;
  const vlt::geom::VLT_GeomCurve* pSegment = getSegmentAt(static_cast<unsigned>(index));
  // The vertex list may be longer than the segment list; such a vertex has no position, and point
  // keeps its value.
  if (pSegment == nullptr) {
    const unsigned count = getSegmentCount();
    VLT_ASSERT(pSegment)(index)(count);
    return false;
  }
  AcGePoint3d start;
  const Acad::ErrorStatus es = pSegment->getStartPoint(start);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (es == Acad::eOk) point = start;
  return true;
}

// Starts at the vertex count and climbs until a name is free. If vertex 1 of the vertices 0 to 3
// was erased, three remain, number 3 is still taken and number 4 is chosen.
void VLT_CKsectionPolygon::getNextFreeVertexName(CString& name) const {
  assertReadEnabled();
  int n = static_cast<int>(m_vertices.size());
  CString candidate;
  for (;; ++n) {
    candidate.Empty();
    vlt_CKassembleInternalVertexName(m_nSubElemIndex, n, candidate);
    if (!isNameUsedAsExternalName(candidate)) break;
  }
  name = candidate;
}

// The new vertex copies the edge value, flag and text of the one before it, as both parts of a
// divided edge keep the same data; only the name is new. pos runs from 1 to the vertex count,
// because position 0 has no predecessor. Segments are not touched.
void VLT_CKsectionPolygon::insertVertexAtPos(unsigned pos) {
  assertWriteEnabled();
  CString name;
  getNextFreeVertexName(name);
  if (pos < 1 || pos > m_vertices.size()) throw std::out_of_range("insertVertexAtPos: no vertex before pos");
  Vertex vertex = m_vertices[pos - 1];
  vertex.externalName = name;
  m_vertices.insert(m_vertices.begin() + static_cast<std::ptrdiff_t>(pos), std::move(vertex));
}

CString VLT_CKsectionPolygon::eraseVertexAtPos(unsigned pos) {
  assertWriteEnabled();
  if (pos >= m_vertices.size()) throw std::out_of_range("eraseVertexAtPos: no vertex at pos");
  const auto at = m_vertices.begin() + static_cast<std::ptrdiff_t>(pos);
  // The name is copied out first, since erasing the entry ends its life.
  CString name = at->externalName;
  m_vertices.erase(at);
  return name;
}

void VLT_CKsectionPolygon::reverseVertexList() {
  assertWriteEnabled();
  std::reverse(m_vertices.begin(), m_vertices.end());
}

// ---- segments from points with arc marks ----

void VLT_CKsectionPolygon::appendArcMarkSegments(const AcGePoint2dArray& points, const std::vector<double>& arcMarks) {
  const int n = points.length();
  // A missing mark is a corner.
  const auto markAt = [&](int i) {
    // Whatever its stored mark says, treating it as a corner gives the closing segment a corner to
    // end on.
    if (i == 0) return 0.0;  // the first point is always a corner
    if (static_cast<std::size_t>(i) >= arcMarks.size()) {
      const std::size_t marks = arcMarks.size();
      VLT_ASSERT(static_cast<std::size_t>(i) < arcMarks.size())(i)(marks);
      return 0.0;
    }
    return arcMarks[static_cast<std::size_t>(i)];
  };
  const auto appendLine = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
    appendSegment(createSegment(std::make_shared<AcDbLine>(from, to)), AF_SNAP | AF_NOTIFY_CHANGE);
  };
  // Three points on a line or two of them equal make no arc: the chord.
  const auto appendArc = [&](const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end) {
    AcGe::ErrorCondition error = AcGe::kOk;
    AcGeCircArc3d arc;
    arc.set(start, middle, end, error);
    if (error != AcGe::kOk) {
      VLT_ASSERT(error == AcGe::kOk)(static_cast<int>(error));
      // The fallback still joins start and end, so the outline stays connected, but the inner
      // points are lost.
      appendLine(start, end);
      return;
    }
    auto dbArc = std::make_shared<AcDbArc>();
    vlt::to_arc(arc, *dbArc);
    appendSegment(createSegment(dbArc), AF_SNAP | AF_NOTIFY_CHANGE);
  };

  AcGePoint3d arcStart, arcMiddle;
  const AcGePoint3d first = n > 0 ? inPlane(points[0]) : AcGePoint3d::kOrigin;
  AcGePoint3d previous = first;
  int inner = 0;
  for (int i = 1; i < n; ++i) {
    const AcGePoint3d current = inPlane(points[i]);
    const double a = markAt(i), b = markAt(i - 1);
    if (sameMark(a, b)) {
      if (isZeroMark(b)) {
        appendLine(previous, current);
      } else {
        // inner counts the arc points seen so far. Up to the third the newest becomes the middle
        // point; from the fourth on it is the one before, which keeps it away from the arc's end.
        arcMiddle = inner <= 2 ? current : previous;
        ++inner;
      }
    } else {
      inner = 0;
      if (isZeroMark(b)) {
        arcStart = previous;
        arcMiddle = current;
        inner = 1;
      } else if (isZeroMark(a)) {
        // The first corner after a run is the arc's end.
        appendArc(arcStart, arcMiddle, current);
        arcStart = current;
      }
    }
    previous = current;
  }
  // A run still open after the last point has no corner behind it, so its arc ends at the first
  // point. Marks 0, 0, 5 give the line P0-P1 and an arc from P1 through P2 back to P0.
  if (inner != 0) {
    appendArc(arcStart, arcMiddle, first);
  } else {
    appendLine(previous, first);
  }
}
