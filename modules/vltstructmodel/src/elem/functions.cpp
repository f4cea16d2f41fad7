// The module's functions on structural elements: the fixation code as
// text, the working drawing's normal and the number of a structural line.
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltstructmodel/structedge.h"
#include "vltstructmodel/structelem.h"

// Bit n of the code selects kBits[n], so 5 (bits 0 and 2) gives "PX PZ ". Bits from 13 up are
// ignored; a code with none of the lower 13 set gives text 46.
CString getFixString(long fix) {
  static constexpr const wchar_t* kBits[] = {L"PX ", L"PY ", L"PZ ", L"MX ", L"MY ", L"MZ ", L"MB ",
                                             L"px ", L"py ", L"pz ", L"mx ", L"my ", L"mz "};
  CString text;
  for (int bit = 0; bit < 13; ++bit) {
    if ((fix & (1L << bit)) != 0) text += kBits[bit];
  }
  if (text.IsEmpty()) text = vlt_structStr(46, L"unsupported");
  return text;
}

AcGeVector3d GetNormal() {
  // The world Z axis is the result if vlt_get_nvec leaves the array unchanged.
  double n[3] = {0.0, 0.0, 1.0};
  vlt_get_nvec(n);
  return AcGeVector3d(n[0], n[1], n[2]);
}

long getEdgeNr(const AcDbObjectId& id) {
  if (id.isNull()) return 0;
  VLT_DOZTransactionManager manager(id.database());
  AcDbObject* object = nullptr;
  if (manager.getObject(object, id, AcDb::kForRead, true, false) != Acad::eOk || object == nullptr) return 0;
  const VLT_CStructEdge* edge = VLT_CStructEdge::cast(object);
  if (edge == nullptr) return 0;
  const long number = edge->GetNr();
  return edge->isErased() ? -number : number;
}
