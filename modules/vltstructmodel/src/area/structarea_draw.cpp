// The structural area's listing and drawing helpers: it draws nothing of
// its own; the editor application draws outlines through worldDrawEdges
// and reads external surfaces with velt_scanMesh.
#include "vltstructmodel/structarea.h"

#include "acad/commandline.h"
#include "bound/boundarysteps.h"
#include "db/dbmesh.h"
#include "elem/lines.h"
#include "vlt_assert/report.h"
#include "gi/gigeometry.h"
#include "gi/gi.h"
#include "vltbase/transactionmanager.h"

#include <memory>

using vlt::structmodel::formatLine;

// Returning true tells the graphics system that the entity is finished, so no per-viewport drawing
// is asked for. The parent's drawing is not called, which is why the label stays invisible too.
Adesk::Boolean VLT_CStructArea::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

// Each pair of neighbouring entries in starts bounds one run of points, the second entry excluded.
// With eight points, starts of 0, 4, 8 gives two outlines of four points; the last entry only
// marks the end, so a single entry draws nothing. The result is that of the last run drawn, or 0
// if none was.
int VLT_CStructArea::worldDrawEdges(AcGiWorldDraw* draw, AcArray<AcGePoint3d>& points, AcArray<int>& starts) {
  if (points.isEmpty() || draw == nullptr) return 0;
  int result = 0;
  for (int i = 0; i + 1 < starts.length(); ++i) {
    const int a = starts[i];
    const int b = starts[i + 1];
    // A run must lie inside the points and hold at least one.
    if (a < 0 || b <= a || b > points.length()) continue;
    std::vector<AcGePoint3d> outline(points.asArrayPtr() + a, points.asArrayPtr() + b);
    // A polyline is not closed by itself, so the first point is repeated: a run of four points is
    // drawn with five.
    outline.push_back(points[a]);
    result = draw->geometry().polyline(static_cast<Adesk::UInt32>(outline.size()), outline.data(), nullptr, -1) ? 1
                                                                                                              : 0;
  }
  return result;
}

std::vector<std::wstring> VLT_CStructArea::infoLines(int wide) const {
  // Width of the label column; the labels are left-aligned and padded to it so that the values
  // line up.
  const int w = wide != 0 ? 28 : 20;
  auto text = [](unsigned id) { return vlt_structStr(id); };
  std::vector<std::wstring> lines;
  lines.push_back(formatLine(L"%-*ls%ls    %ls %d", w, text(1).GetString(), m_name.data(), text(2).GetString(),
                             static_cast<int>(m_NR)));
  lines.push_back(formatLine(L"%-*ls%ls", w, text(3).GetString(), getFixString(m_fix).GetString()));
  lines.push_back(formatLine(L"%-*ls%d", w, text(4).GetString(), static_cast<int>(m_nog)));
  lines.push_back(formatLine(L"%-*ls%d", w, text(5).GetString(), static_cast<int>(m_itp)));
  lines.push_back(formatLine(L"%-*ls%d", w, text(6).GetString(), static_cast<int>(m_nom)));
  lines.push_back(formatLine(L"%-*ls%d", w, text(7).GetString(), static_cast<int>(m_nor)));
  lines.push_back(formatLine(L"%-*ls%g  TX %g  TY %g  TXY %g  TD %g", w, text(8).GetString(), m_t, m_tx, m_ty,
                             m_txy, m_td));
  // The sign chooses the form: a positive value is printed as it is, a negative one as a factor
  // before the text of string 9, so -1 prints as 1*(...), and zero gives no line.
  for (const auto& [value, label] : {std::pair{m_cb, 10u}, std::pair{m_cq, 11u}}) {
    if (value > 0.0) lines.push_back(formatLine(L"%-*ls%g", w, text(label).GetString(), value));
    if (value < 0.0) {
      lines.push_back(formatLine(L"%-*ls%g*(%ls)", w, text(label).GetString(), -value, text(9).GetString()));
    }
  }
  // The blank separator appears only if at least one of the two load lines follows.
  if (m_deadLc != 0 || m_liveLc != 0) lines.emplace_back();
  auto load = [&](unsigned label, int lc, double value, double temp) {
    lines.push_back(formatLine(L"%-*ls%ls %d  %-ls  %g  %ls  %g", w, text(label).GetString(), text(16).GetString(), lc,
                               L"PG", value, L"TEMP", temp));
  };
  if (m_deadLc != 0) load(12, m_deadLc, m_deadLoad, m_deadTemp);
  if (m_liveLc != 0) load(13, m_liveLc, m_liveLoad, m_liveTemp);
  lines.emplace_back();
  lines.emplace_back(text(14).GetString());
  for (std::wstring& line : vlt::structmodel::edgeNumberLines(*this)) lines.push_back(std::move(line));
  return lines;
}

// Expects the area to be open for reading, which Info and subList assert before they call it.
void VLT_CStructArea::InfoList(int wide) const { vlt::structmodel::printLines(infoLines(wide)); }

void VLT_CStructArea::Info() const {
  assertReadEnabled();
  InfoList(1);
}

void VLT_CStructArea::subList() const {
  assertReadEnabled();
  AcDbMText::subList();
  InfoList(0);
}

void VLT_CStructArea::Dump() const {
  assertReadEnabled();
  acutPrintf(L"\n    area%3d  count%3d  objectId %ld", static_cast<int>(m_NR), static_cast<int>(m_count),
             static_cast<long>(objectId().handle().value()));
}

bool velt_scanMesh(const AcDbPolygonMesh* mesh, int& n, int& m, AcArray<AcGePoint3d>& points) {
  // No mesh counts as success: n, m and points are left as they were.
  if (mesh == nullptr) return true;
  AcDbDatabase* db = mesh->database();
  std::unique_ptr<VLT_DOZTransactionManager> tm;
  if (db != nullptr) tm = std::make_unique<VLT_DOZTransactionManager>(db);
  n = mesh->nSize();
  m = mesh->mSize();
  // A smoothed mesh is measured by its surface densities, since its control vertices are skipped
  // below. Densities of 6 and 6 mean 36 surface points, however many control vertices there are.
  if (mesh->polyMeshType() != AcDb::kSimpleMesh) {
    n = mesh->nSurfaceDensity();
    m = mesh->mSurfaceDensity();
  }
  // Points are added behind those already in the array, so the room reserved is the present length
  // plus the grid.
  if (n > 0 && m > 0) points.setPhysicalLength(points.length() + n * m);
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    const AcDbPolygonMeshVertex* vertex = nullptr;
    AcDbObject* opened = nullptr;
    // Vertices of a mesh that is not in a drawing have no ids to open, so the iterator hands out
    // the entity itself; those in a drawing are opened through the transaction.
    if (it->objectId().isNull() || tm == nullptr) {
      vertex = AcDbPolygonMeshVertex::cast(it->entity());
    } else if (tm->getObject(opened, it->objectId(), AcDb::kForRead) == Acad::eOk) {
      vertex = AcDbPolygonMeshVertex::cast(opened);
    } else {
      VLT_REPORT("tm.getObject( pObj, vertexId, AcDb::kForRead ) == Acad::eOk");
      continue;
    }
    if (vertex == nullptr || vertex->vertexType() == AcDb::k3dControlVertex) continue;
    points.append(vertex->position());
  }
  return true;
}
