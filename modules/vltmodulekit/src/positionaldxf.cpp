// Positional DXF records.
#include "vltmodulekit/positionaldxf.h"

#include "acad/resbuf.h"
#include "db/dbmain.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltmodulekit/hooks.h"

#include <algorithm>
#include <cmath>

namespace vlt::kit {

using vlt::host::ResbufValue;

namespace {

void report(bool wanted, Acad::ErrorStatus status) {
  if (wanted && status != Acad::eOk && moduleHooks().failedCall != nullptr) moduleHooks().failedCall(status);
}

}  // namespace

void PositionalDxfReader::end(Acad::ErrorStatus status) {
  ok_ = false;
  if (filer_.filerStatus() == Acad::eOk) filer_.setFilerStatus(status);
}

bool PositionalDxfReader::ok() const { return ok_ && filer_.filerStatus() == Acad::eOk; }

Acad::ErrorStatus PositionalDxfReader::status() const { return filer_.filerStatus(); }

bool PositionalDxfReader::next(resbuf& item) {
  const int code = code_;
  code_ = -1;
  if (!ok()) return false;
  const Acad::ErrorStatus es = filer_.readResBuf(&item);
  report(rules_.report, es);
  if (es != Acad::eOk || filer_.filerStatus() != Acad::eOk) {
    end(es != Acad::eOk ? es : filer_.filerStatus());
    return false;
  }
  if (code >= 0 && item.restype != code) {
    if (rules_.wrongCodeText != nullptr && filer_.filerStatus() == Acad::eOk) {
      filer_.pushBackItem();
      filer_.setError(rules_.wrongKind, rules_.wrongCodeText, code);
    }
    end(rules_.wrongKind);
    return false;
  }
  return true;
}

bool PositionalDxfReader::take(resbuf& item, std::initializer_list<ResbufValue> kinds) {
  if (!next(item)) return false;
  if (rules_.kindByCode) {
    const ResbufValue stored = vlt::host::resbufValueKind(item.restype);
    const bool listed = std::find(kinds.begin(), kinds.end(), stored) != kinds.end();
    if (listed && vlt::host::dxfItemHolds(filer_, item, stored) && finiteReals(item, stored)) return true;
    end(rules_.wrongKind);
    return false;
  }
  for (ResbufValue kind : kinds) {
    if (vlt::host::dxfItemHolds(filer_, item, kind)) {
      if (finiteReals(item, kind)) return true;
      break;
    }
  }
  end(rules_.wrongKind);
  return false;
}

bool PositionalDxfReader::integer(Adesk::Int64& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64, ResbufValue::Real})) return false;
  // The filer holds a number under a real's code as a real, else as an
  // integer sign-extended over the union.
  if (vlt::host::resbufValueKind(item.restype) != ResbufValue::Real) {
    value = item.resval.mnInt64;
    return true;
  }
  const double r = item.resval.rreal;
  // A real is no integer, unless the rules take either kind and it is a
  // finite one of 64 bits.
  if (!rules_.eitherNumber || !std::isfinite(r) || std::fabs(r) >= 9.2e18) {
    end(rules_.wrongKind);
    return false;
  }
  value = static_cast<Adesk::Int64>(r);
  return true;
}

Adesk::Int64 PositionalDxfReader::narrowed(Adesk::Int64 v, Item as) {
  const auto bits = static_cast<std::uint64_t>(v);
  switch (as) {
    case Item::Int8: return static_cast<Adesk::Int8>(bits & 0xFFu);
    case Item::UInt8: return static_cast<Adesk::UInt8>(bits & 0xFFu);
    case Item::Bool:
    case Item::Boolean:
    case Item::Int16: return static_cast<Adesk::Int16>(static_cast<std::uint16_t>(bits & 0xFFFFu));
    case Item::UInt16: return static_cast<Adesk::UInt16>(bits & 0xFFFFu);
    case Item::UInt32: return static_cast<Adesk::UInt32>(bits & 0xFFFFFFFFu);
    case Item::Int64: return v;
    default: return static_cast<Adesk::Int32>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
  }
}

bool PositionalDxfReader::int16(Adesk::Int16& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::Int16>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu));
  return true;
}

bool PositionalDxfReader::uint16(Adesk::UInt16& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::UInt16>(static_cast<std::uint64_t>(v) & 0xFFFFu);
  return true;
}

bool PositionalDxfReader::int32(Adesk::Int32& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::Int32>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu));
  return true;
}

bool PositionalDxfReader::uint32(Adesk::UInt32& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::UInt32>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu);
  return true;
}

bool PositionalDxfReader::real(double& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Real, ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64})) return false;
  if (!integerCode(item)) {
    value = item.resval.rreal;
    return true;
  }
  // A value under an integer's code is held as an integer: a real only
  // when the rules take either kind.
  if (!rules_.eitherNumber) {
    end(rules_.wrongKind);
    return false;
  }
  value = static_cast<double>(item.resval.mnInt64);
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
  if (rules_.kindByCode && vlt::host::resbufValueKind(item.restype) != ResbufValue::Point3d) {
    end(rules_.wrongKind);
    return false;
  }
  value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  return true;
}

bool PositionalDxfReader::vector(AcGeVector3d& value) {
  AcGePoint3d p;
  if (!point(p)) return false;
  value.set(p.x, p.y, p.z);
  return true;
}

bool PositionalDxfReader::objectId(AcDbObjectId& value) {
  resbuf item{};
  if (!take(item, {ResbufValue::Name})) return false;
  AcDbObjectId id;
  // A null name (handle 0) is the null id.
  if (item.resval.rlname[0] != 0 || item.resval.rlname[1] != 0) {
    const Acad::ErrorStatus es = acdbGetObjectId(id, item.resval.rlname);
    report(rules_.report, es);
    if (es != Acad::eOk) id = AcDbObjectId::kNull;
  }
  value = id;
  return true;
}

bool PositionalDxfReader::binary(resbuf& item) {
  if (!next(item)) return false;
  if (vlt::host::dxfItemHolds(filer_, item, ResbufValue::Binary)) return true;
  end(Acad::eInvalidDxfCode);
  return false;
}

bool PositionalDxfReader::skip() {
  resbuf item{};
  return next(item);
}

}  // namespace vlt::kit
