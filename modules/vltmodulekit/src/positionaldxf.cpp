// Positional DXF records.
#include "vltmodulekit/positionaldxf.h"

#include "acad/resbuf.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"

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

bool PositionalDxfReader::int32(Adesk::Int32& value) {
  resbuf item{};
  if (!next(item)) return false;
  const ResbufValue kind = vlt::host::resbufValueKind(item.restype);
  const bool integer = kind == ResbufValue::Int16 || kind == ResbufValue::Int32 || kind == ResbufValue::Int64;
  if (!integer || !vlt::host::dxfItemHolds(filer_, item, kind)) {
    end(Acad::eInvalidDxfCode);
    return false;
  }
  // The filer keeps an integer's whole value sign-extended over the union.
  Adesk::Int64 whole = item.resval.mnInt64;
  if (kind == ResbufValue::Int16) whole = item.resval.rint;
  if (kind == ResbufValue::Int32) whole = item.resval.rlong;
  value = static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(static_cast<Adesk::UInt64>(whole)));
  return true;
}

bool PositionalDxfReader::real(double& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (vlt::host::resbufValueKind(item.restype) != ResbufValue::Real ||
      !vlt::host::dxfItemHolds(filer_, item, ResbufValue::Real)) {
    end(Acad::eInvalidDxfCode);
    return false;
  }
  value = item.resval.rreal;
  return true;
}

bool PositionalDxfReader::text(CString& value) {
  resbuf item{};
  if (!next(item)) return false;
  if (vlt::host::resbufValueKind(item.restype) != ResbufValue::String ||
      !vlt::host::dxfItemHolds(filer_, item, ResbufValue::String)) {
    end(Acad::eInvalidDxfCode);
    return false;
  }
  value = item.resval.rstring != nullptr ? item.resval.rstring : L"";
  return true;
}

bool PositionalDxfReader::flag(bool& value) {
  Adesk::Int32 v = 0;
  if (!int32(v)) return false;
  value = v == 1;
  return true;
}

bool PositionalDxfReader::skip() {
  resbuf item{};
  return next(item);
}

}  // namespace vlt::kit
