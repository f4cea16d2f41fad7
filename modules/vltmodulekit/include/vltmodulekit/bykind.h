#pragma once
// DXF records read by kind (DxfForm::ByKind): each value is the next group,
// whatever its code, and takes what that group holds as its own kind, so
// that a record with groups out of place reads wrong values, never fails on
// them and never reads a value the group does not hold.
//
//   integer place  an integer group's value, or a finite real's integer
//                  part within 32 bits, as 32 bits narrowed to the
//                  place's item (Int16: the low 16 bits); 0 from any other
//   real place     a real's (a point's x), or an integer's value; 0.0 from
//                  any other (a real that is not finite too)
//   text place     a text's; the empty text from any other
//   point, vector  a point's (a real as x alone); the member kept from any
//                  other (or one that is not finite)
//   binary chunk   a chunk's; the member kept from any other
//
// A group that cannot be read (the record ended) is reported through the
// module's hooks as a failed call and leaves the member as it was; the
// record goes on, each later value meeting the same end.
#include "vltmodulekit/fields/field.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"

#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"

#include <cstdint>

namespace vlt::kit {

namespace bykind {

// What `item` (just read from `filer`) holds as the host sees it: its
// code's kind when the filer confirms the value is of that kind, else None.
vlt::host::ResbufValue kindOf(AcDbDxfFiler& filer, const resbuf& item);
// The integer an integer place takes: 32 bits, narrowed to `as`.
std::int64_t integerOf(AcDbDxfFiler& filer, const resbuf& item, Item as);
// The real a real place takes.
double realOf(AcDbDxfFiler& filer, const resbuf& item);

}  // namespace bykind

// Takes `item` into `member` by kind, as the table above says.
template <class M>
void takeByKind(AcDbDxfFiler& filer, const resbuf& item, Item as, M& member) {
  using vlt::host::ResbufValue;
  const ResbufValue kind = bykind::kindOf(filer, item);
  if constexpr (std::is_floating_point_v<M>) {
    member = static_cast<M>(bykind::realOf(filer, item));
  } else if constexpr (detail::kIsNumber<M>) {
    if (as == Item::Double) {
      detail::setReal(member, bykind::realOf(filer, item));
    } else if (as == Item::BinaryChunk) {
      if (kind == ResbufValue::Binary) detail::takeOwnBytes(item.resval.rbinary, member);
    } else {
      detail::setNumber(member, bykind::integerOf(filer, item, as));
    }
  } else if constexpr (detail::kIsText<M> || detail::kIsNarrowText<M>) {
    if (kind != ResbufValue::String || !takePositional(filer, item, as, member)) member = M();
  } else if constexpr (std::is_same_v<M, AcGePoint3d> || std::is_same_v<M, AcGeVector3d> ||
                       std::is_same_v<M, AcGePoint2d> || std::is_same_v<M, AcGeVector2d>) {
    if (kind == ResbufValue::Real) {
      if (finiteReals(item, kind)) {
        if constexpr (std::is_same_v<M, AcGePoint3d> || std::is_same_v<M, AcGeVector3d>) {
          member.set(item.resval.rreal, 0.0, 0.0);
        } else {
          member.set(item.resval.rreal, 0.0);
        }
      }
    } else if (kind == ResbufValue::Point2d || kind == ResbufValue::Point3d) {
      takeDxf(filer, item, member);
    }
  } else {
    // Chunks and ids: a group of their own kind only.
    if (kind != ResbufValue::None) takeDxf(filer, item, member);
  }
}

// Reads the next group into `member` by kind: false, the failure reported
// and the member kept, when there is none.
template <class M>
bool readByKind(AcDbDxfFiler& filer, Item as, M& member) {
  resbuf item{};
  const Acad::ErrorStatus es = filer.readResBuf(&item);
  if (es != Acad::eOk || filer.filerStatus() != Acad::eOk) {
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    if (moduleHooks().failedCall != nullptr) moduleHooks().failedCall(filer.filerStatus());
    return false;
  }
  takeByKind(filer, item, as, member);
  return true;
}

// Reads over the next group, whatever it holds: false, the failure
// reported, when there is none.
bool skipByKind(AcDbDxfFiler& filer);

}  // namespace vlt::kit
