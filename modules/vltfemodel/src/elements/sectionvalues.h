#pragma once
// What the truss and the cable do alike with their cross-section index and
// prestress force: taking them over from another element of their class
// (copying, the piece of a split) and the section text of the element.
#include "vlt_assert/report.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltfemodel/linear.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/record.h"

namespace vlt::fe::detail {

inline void reportStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(es)").addValue(static_cast<long>(es), "es");
}

// The line element's copy, then the two values of another E (eInvalidInput
// for another element; the flags are not consulted); nothing during undo
// or redo.
template <class E>
Acad::ErrorStatus copySectionValues(E& self, const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  reportStatus(self.VLT_CPLFELinear::copyPropertiesFrom(other, flags));
  const auto* source = dynamic_cast<const E*>(&other);
  if (source == nullptr) return Acad::eInvalidInput;
  self.assertWriteEnabled();
  self.setCrossSectionIndex(source->getCrossSectionIndex());
  self.setPrestressForce(source->getPrestressForce());
  return Acad::eOk;
}

// The two values of the E of `other`, opened in the element's drawing
// (eInvalidInput, reported as `missing`, for another object).
template <class E>
Acad::ErrorStatus takeSectionValuesOf(E& self, AcDbDatabase* drawing, const AcDbObjectId& other, const char* missing) {
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing);
    const auto* source = vltGetObject<E>(tm, other, AcDb::kForRead);
    if (source == nullptr) {
      VLT_REPORT(missing);
      return Acad::eInvalidInput;
    }
    self.setCrossSectionIndex(source->getCrossSectionIndex());
    self.setPrestressForce(source->getPrestressForce());
    return Acad::eOk;
  });
}

// The element's own fields after the line element's record: the index and
// the force (binary records of version 0 hold neither; DXF reads them for
// every version), the reserved chunk.
template <class E>
void describeSectionValues(vlt::kit::Record<E>& r, Adesk::UInt32 E::*index, double E::*force,
                           VLT_CBinaryChunk<Adesk::UInt8> E::*reserved) {
  using vlt::kit::Item;
  r.field(L"cross section", index, Item::UInt32, {90, Item::Int32}).olderDwg(1, [](E&, AcDbDwgFiler&, int) {});
  r.field(L"prestress force", force, Item::Double, 40).olderDwg(1, [](E&, AcDbDwgFiler&, int) {});
  r.field(L"chunk", reserved, Item::BinaryChunk, 310);
}

inline CString sectionNumberText(Adesk::UInt32 index) {
  CString text;
  text.Format(L"%u", static_cast<unsigned>(index));
  return text;
}

}  // namespace vlt::fe::detail
