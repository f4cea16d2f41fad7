// The analysis coordinate system as the working drawing keeps it, and the
// defining points of a free load as text.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "ge/context.h"
#include "vlt_assert/status_check.h"
#include "vltloads/utilities.h"

namespace {

// The name of the coordinate system of the analysis model. With no name
// given, the layers named after the pattern "X___????_" would add what
// follows their ninth character: such names have nine characters, so the
// name is "ZOR_G_" alone.
CString systemName(const CString& name) { return CString(L"ZOR_G_") + name; }

}  // namespace

void getDbKs(AcGeMatrix3d& matrix, const CString& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  AcDbUCSTable* table = nullptr;
  const Acad::ErrorStatus es = db->getUCSTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return;
  AcDbUCSTableRecord* record = nullptr;
  if (table->getAt(static_cast<const wchar_t*>(systemName(name)), record, AcDb::kForRead) == Acad::eOk &&
      record != nullptr) {
    const AcGeVector3d x = record->xAxis();
    const AcGeVector3d y = record->yAxis();
    const AcGeVector3d z = x.crossProduct(y).normalize(AcGeContext::gTol);
    matrix.setCoordSystem(record->origin(), x, y, z);
    VLT_ASSERT_STATUS(record->close());
  }
  VLT_ASSERT_STATUS(table->close());
}

void getDbKs(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, const CString& name) {
  AcGeMatrix3d matrix;
  getDbKs(matrix, name);
  AcGePoint3d origin;
  matrix.getCoordSystem(origin, x, y, z);
}

bool getLoadCoordinatesAsString(CString& out, LoadNature kind, const std::vector<AcGePoint3d>& points) {
  std::size_t needed = 0;
  switch (kind) {
    case kSingleLoad: needed = 1; break;
    case kLineLoad: needed = 2; break;
    case kAreaLoad: needed = 4; break;
    default: return false;
  }
  if (points.size() < needed) return false;
  CString text;
  for (std::size_t i = 0; i < needed; ++i) {
    CString point;
    point.Format(L"%.2f, %.2f, %.2f", points[i].x, points[i].y, points[i].z);
    if (i > 0) text += L", - , ";
    text += point;
  }
  out = text;
  return true;
}
