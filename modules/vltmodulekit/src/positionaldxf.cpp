// Positional DXF records.
#include "vltmodulekit/positionaldxf.h"
#include "vltmodulekit/items.h"

#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "db/dbmain.h"
#include "db/dxfitemvalue.h"
#include "ge/point3d.h"

namespace vlt::kit {

using vlt::host::ResbufValue;

void PositionalDxfReader::end(Acad::ErrorStatus status) {
  ok_ = false;
  if (filer_.filerStatus() == Acad::eOk) filer_.setFilerStatus(status);
}

Acad::ErrorStatus PositionalDxfReader::status() const { return filer_.filerStatus(); }

bool PositionalDxfReader::next(resbuf& item) {
  if (!ok_) return false;
  const Acad::ErrorStatus es = filer_.readResBuf(&item);
  if (es != Acad::eOk || filer_.filerStatus() != Acad::eOk) {
    end(es != Acad::eOk ? es : filer_.filerStatus());
    return false;
  }
  return true;
}

bool PositionalDxfReader::take(resbuf& item, std::initializer_list<ResbufValue> kinds) {
  if (!next(item)) return false;
  for (ResbufValue kind : kinds) {
    if (vlt::host::dxfItemHolds(filer_, item, kind)) return true;
  }
  end(Acad::eInvalidDxfCode);
  return false;
}

bool PositionalDxfReader::int32(Adesk::Int32& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64})) return false;
  // An integer under a real's code is held as that real: not an integer.
  if (vlt::host::resbufValueKind(item.restype) == ResbufValue::Real) {
    end(Acad::eInvalidDxfCode);
    return false;
  }
  // The filer keeps an integer's whole value sign-extended over the union.
  value = static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(static_cast<Adesk::UInt64>(item.resval.mnInt64)));
  return true;
}

bool PositionalDxfReader::real(double& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Real})) return false;
  // A value under an integer's code is held as an integer: not a real.
  if (integerCode(item)) {
    end(Acad::eInvalidDxfCode);
    return false;
  }
  value = item.resval.rreal;
  return true;
}

bool PositionalDxfReader::text(CString& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::String})) return false;
  value = item.resval.rstring != nullptr ? item.resval.rstring : L"";
  return true;
}

bool PositionalDxfReader::flag(bool& value) {
  Adesk::Int32 v = 0;
  if (!int32(v)) return false;
  value = v == 1;
  return true;
}

bool PositionalDxfReader::point(AcGePoint3d& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Point3d, ResbufValue::Point2d})) return false;
  value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  return true;
}

bool PositionalDxfReader::objectId(AcDbObjectId& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Name})) return false;
  AcDbObjectId id;
  if (acdbGetObjectId(id, item.resval.rlname) != Acad::eOk) id = AcDbObjectId::kNull;
  value = id;
  return true;
}

bool PositionalDxfReader::skip() {
  resbuf item{};
  return next(item);
}

}  // namespace vlt::kit
