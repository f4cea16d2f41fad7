// The structural line's look and listing: it draws nothing; setStyle sets
// its own host properties and keeps those of the referenced curve in step;
// the listing prints its data in a column of labels.
#include "vltstructmodel/structedge.h"

#include "acad/commandline.h"
#include "db/dbpoly2d3d.h"
#include "elem/lines.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"

#include <memory>

using vlt::structmodel::formatLine;

// Returning kTrue tells the graphics system that no viewport-dependent drawing is needed. As no
// geometry is sent either, the line itself shows nothing, and what is visible on screen is the
// referenced curve that setStyle keeps matched.
Adesk::Boolean VLT_CStructEdge::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

namespace {

// Widths 0 on every vertex of a 2D polyline.
void clearVertexWidths(AcDb2dPolyline& polyline, double width) {
  // The caller owns the iterator that vertexIterator allocates, so the unique_ptr frees it.
  std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDb2dVertex* vertex = nullptr;
    // A null id means the vertex is not in a database yet. It can't be opened by id, so it is
    // taken straight from the iterator and must not be closed.
    if (it->objectId().isNull()) {
      vertex = AcDb2dVertex::cast(it->entity());
      if (vertex != nullptr) {
        vertex->setStartWidth(width);
        vertex->setEndWidth(width);
      }
      continue;
    }
    // A vertex that can't be opened is reported and skipped, so the remaining ones still get their
    // width. One that does open has to be closed again below, or it stays open for write.
    if (polyline.openVertex(vertex, it->objectId(), AcDb::kForWrite) != Acad::eOk || vertex == nullptr) {
      VLT_REPORT("pPoly2d->openVertex( pVertex, id, AcDb::kForWrite ) == Acad::eOk");
      continue;
    }
    vertex->setStartWidth(width);
    vertex->setEndWidth(width);
    vertex->close();
  }
}

}  // namespace

void VLT_CStructEdge::setStyle() {
  assertWriteEnabled();
  if (setConstantWidth(0.0) != Acad::eOk) VLT_REPORT("setConstantWidth( 0.0 ) == Acad::eOk");
  // Indices 0, 1 and 2 are the axial support CN, the spring and the torsional spring. One non-zero
  // value is enough to halve the linetype scale; the element bedding from index 3 and the line
  // bedding play no part.
  const bool elastic = m_bedding.values[0] != 0.0 || m_bedding.values[1] != 0.0 || m_bedding.values[2] != 0.0;
  setLinetypeScale(elastic ? 0.5 : 1.0, Adesk::kTrue);
  if (m_idPolyline.isNull()) return;
  // A line that is not yet in a database has none of its own, so the curve's database serves for
  // the transaction.
  AcDbDatabase* db = database() != nullptr ? database() : m_idPolyline.database();
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  AcDbObject* object = nullptr;
  if (tm.getObject(object, m_idPolyline, AcDb::kForWrite) != Acad::eOk || object == nullptr) {
    VLT_REPORT("tm.getObject( pObj, m_idPolyline, AcDb::kForWrite ) == Acad::eOk");
    return;
  }
  auto* entity = dynamic_cast<AcDbEntity*>(object);
  if (entity == nullptr) return;
  // A null layer id can't be assigned, so the curve then keeps its layer while colour, line weight
  // and linetype are still passed on.
  if (!layerId().isNull()) entity->setLayer(layerId(), Adesk::kTrue, false);
  entity->setColor(color(), Adesk::kTrue);
  entity->setLineWeight(lineWeight(), Adesk::kTrue);
  entity->setLinetype(linetypeId(), Adesk::kTrue);
  setVisibility(AcDb::kVisible);
  // Only the old-style 2D polyline has vertex objects with their own widths; other curves are
  // finished with the properties set above.
  if (auto* polyline = dynamic_cast<AcDb2dPolyline*>(entity)) {
    polyline->setLinetypeGenerationOn();
    // The start value 0 also stands if getConstantWidth fails, so the vertices never receive an
    // undefined width.
    double width = 0.0;
    getConstantWidth(width);
    clearVertexWidths(*polyline, width);
  }
}

// Builds the listing without printing it. Each "%-*ls" takes w as its column width, so a label is
// padded on the right to 28 or 20 characters and the values line up; a longer label pushes its
// value along instead of being cut.
std::vector<std::wstring> VLT_CStructEdge::infoLines(int wide) const {
  const int w = wide != 0 ? 28 : 20;
  auto text = [](unsigned id) { return vlt_structStr(id); };
  std::vector<std::wstring> lines;
  lines.push_back(formatLine(L"%-*ls%ls    %ls %d", w, text(1).GetString(), m_name.data(), text(2).GetString(),
                             static_cast<int>(m_NR)));
  lines.push_back(formatLine(L"%-*ls %ls%d    %ls %d", w, text(2).GetString(), text(19).GetString(),
                             static_cast<int>(m_startNr), text(20).GetString(), static_cast<int>(m_endNr)));
  lines.push_back(formatLine(L"%-*ls%ls", w, text(3).GetString(), getFixString(m_fix).GetString()));
  lines.push_back(formatLine(L"%-*ls%d", w, text(21).GetString(), static_cast<int>(m_nog)));
  if (m_nos > 0) lines.push_back(formatLine(L"%-*ls%d", w, text(22).GetString(), static_cast<int>(m_nos)));
  const int bore = m_record.value().boreProfile;
  if (bore > 0) lines.push_back(formatLine(L"%-*ls%d", w, text(23).GetString(), bore));
  const double cn = m_bedding.values[0];
  const double spring = m_bedding.values[1];
  const double torsional = m_bedding.values[2];
  // The blank line and heading come only if a value will follow. With spring 0, torsional 250 and
  // CN 0 the result is the blank line, the heading and a single line ending in 250.
  if (spring > 0.0 || torsional > 0.0 || cn > 0.0) {
    lines.emplace_back();
    lines.push_back(formatLine(L"%-ls", text(24).GetString()));
  }
  if (spring > 0.0) lines.push_back(formatLine(L"%-*ls%g", w, text(25).GetString(), spring));
  if (torsional > 0.0) lines.push_back(formatLine(L"%-*ls%g", w, text(26).GetString(), torsional));
  if (cn > 0.0) lines.push_back(formatLine(L"%-*ls%g", w, text(27).GetString(), cn));
  // Each support that is present formats its own lines under its caption, 28 for m_oben and 29 for
  // m_unten, in the same wide or narrow form as the rest.
  for (const auto& [support, caption] : {std::pair{&m_oben, 28u}, std::pair{&m_unten, 29u}}) {
    if (support->getPresent() == 0) continue;
    for (std::wstring& line : support->infoLines(wide, text(caption))) lines.push_back(std::move(line));
  }
  return lines;
}

void VLT_CStructEdge::InfoList(int wide) const { vlt::structmodel::printLines(infoLines(wide)); }

void VLT_CStructEdge::Info() const {
  assertReadEnabled();
  InfoList(1);
}

// Without a referenced curve the host's polyline listing comes first; with one, the curve lists
// itself instead. A curve that can't be opened, or is neither a 2D nor a 3D polyline, adds
// nothing, and the structural data follows in the narrow column in every case.
void VLT_CStructEdge::subList() const {
  if (m_idPolyline.isNull()) {
    AcDbPolyline::subList();
  } else if (AcDbDatabase* db = database() != nullptr ? database() : m_idPolyline.database()) {
    VLT_DOZTransactionManager tm(db);
    AcDbObject* object = nullptr;
    if (tm.getObject(object, m_idPolyline, AcDb::kForRead) == Acad::eOk && object != nullptr) {
      if (auto* p2 = dynamic_cast<AcDb2dPolyline*>(object)) {
        p2->list();
      } else if (auto* p3 = dynamic_cast<AcDb3dPolyline*>(object)) {
        p3->list();
      }
    }
  }
  InfoList(0);
}

void VLT_CStructEdge::Dump() const {
  assertReadEnabled();
  // The number printed after "objectId" is the object's handle in decimal.
  acutPrintf(L"\n    edge%3d  count%3d  objectId %ld", static_cast<int>(m_NR), static_cast<int>(m_count),
             static_cast<long>(objectId().handle().value()));
}
