/*
 * Takes a DXF record's groups in order and lets a value through to the caller only after its kind,
 * and its code where at() named one, has been checked. The typed reads go through next(), which
 * fills a resbuf from the filer; int16() and int32() narrow what integer() widened. The reads
 * share m_ok: the first failure clears it through end(), and later calls return false without
 * touching the filer.
 */
#include "filing/dxfpositional.h"

#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "db/dbmain.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vlt_assert/status_check.h"

namespace vlt::rebar {

using vlt::host::ResbufValue;

namespace {

bool isInteger(ResbufValue kind) {
  return kind == ResbufValue::Int16 || kind == ResbufValue::Int32 || kind == ResbufValue::Int64;
}

}  // namespace

void DxfPositionalReader::end(Acad::ErrorStatus status) {
  m_ok = false;
  // An error the filer already reports is kept; `status` is set only over eOk.
  if (m_filer->filerStatus() == Acad::eOk) m_filer->setFilerStatus(status);
}

Acad::ErrorStatus DxfPositionalReader::status() const {
  return m_filer != nullptr ? m_filer->filerStatus() : Acad::eNullFilerPointer;
}

bool DxfPositionalReader::next(resbuf& item, ResbufValue kind) {
  const int code = m_code;
  // The code set by at() is used up before any check, so it binds a single read even when that
  // read fails.
  m_code = -1;
  if (!m_ok || m_filer == nullptr) return false;
  const Acad::ErrorStatus es = m_filer->readResBuf(&item);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || m_filer->filerStatus() != Acad::eOk) {
    end(es != Acad::eOk ? es : m_filer->filerStatus());
    return false;
  }
  const ResbufValue stored = vlt::host::resbufValueKind(item.restype);
  // Int64 stands for an integer of any width, and a negative code for no demand. After at(70), a
  // group 71 is refused although both hold 16-bit integers.
  const bool fits = (kind == ResbufValue::Int64 ? isInteger(stored) : stored == kind) && (code < 0 || item.restype == code);
  if (!fits || !vlt::host::dxfItemHolds(*m_filer, item, stored)) {
    end(Acad::eInvalidDxfCode);
    return false;
  }
  return true;
}

bool DxfPositionalReader::integer(Adesk::Int64& value) {
  resbuf item{};
  if (!next(item, ResbufValue::Int64)) return false;
  // The union member has to match the group's width, since the other members were not filled.
  switch (vlt::host::resbufValueKind(item.restype)) {
    case ResbufValue::Int16:
      value = item.resval.rint;
      break;
    case ResbufValue::Int32:
      value = item.resval.rlong;
      break;
    default:
      value = item.resval.mnInt64;
      break;
  }
  return true;
}

bool DxfPositionalReader::int16(Adesk::Int16& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  // Keeps the bit pattern and does not clamp: 40000 becomes -25536, and 65536 becomes 0.
  value = static_cast<Adesk::Int16>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu));
  return true;
}

bool DxfPositionalReader::int32(Adesk::Int32& value) {
  Adesk::Int64 v = 0;
  if (!integer(v)) return false;
  value = static_cast<Adesk::Int32>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) & 0xFFFFFFFFu));
  return true;
}

bool DxfPositionalReader::real(double& value) {
  resbuf item{};
  if (!next(item, ResbufValue::Real)) return false;
  value = item.resval.rreal;
  return true;
}

bool DxfPositionalReader::text(CString& value) {
  resbuf item{};
  if (!next(item, ResbufValue::String)) return false;
  // A null string pointer is read as empty text.
  value = item.resval.rstring != nullptr ? item.resval.rstring : L"";
  return true;
}

bool DxfPositionalReader::vector(AcGeVector3d& value) {
  resbuf item{};
  if (!next(item, ResbufValue::Point3d)) return false;
  value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  return true;
}

bool DxfPositionalReader::point(AcGePoint3d& value) {
  resbuf item{};
  if (!next(item, ResbufValue::Point3d)) return false;
  value.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  return true;
}

bool DxfPositionalReader::id(AcDbObjectId& value) {
  resbuf item{};
  if (!next(item, ResbufValue::Name)) return false;
  AcDbObjectId read;
  // An all-zero name is not looked up, and a name without an object also gives the null id. The
  // read succeeds in both cases.
  if (item.resval.rlname[0] != 0 || item.resval.rlname[1] != 0) {
    if (acdbGetObjectId(read, item.resval.rlname) != Acad::eOk) read = AcDbObjectId::kNull;
  }
  value = read;
  return true;
}

bool DxfPositionalReader::skip() {
  // Drops a pending at() code unchecked, so that it cannot bind a later read.
  m_code = -1;
  if (!m_ok || m_filer == nullptr) return false;
  resbuf item{};
  const Acad::ErrorStatus es = m_filer->readResBuf(&item);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || m_filer->filerStatus() != Acad::eOk) {
    end(es != Acad::eOk ? es : m_filer->filerStatus());
    return false;
  }
  return true;
}

}  // namespace vlt::rebar
