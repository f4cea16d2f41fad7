#include "vltmodulekit/handitems.h"

#include "acad/resbuf.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"

#include <cmath>
#include <utility>

namespace vlt::kit::hand {

namespace {

// Reports a failing call through the module's hooks.
void reportFailed(Acad::ErrorStatus es) {
  if (es != Acad::eOk && moduleHooks().failedCall != nullptr) moduleHooks().failedCall(es);
}

template <class T, class Read>
bool take(T& member, Read&& read) {
  T value{};
  const Acad::ErrorStatus es = read(value);
  reportFailed(es);
  if (es != Acad::eOk) return false;
  // Moved: a text read takes no second allocation.
  member = std::move(value);
  return true;
}

}  // namespace

bool DwgIn::real(int, double& value) {
  return take(value, [&](double& v) { return filer_.readDouble(&v); });
}
bool DwgIn::int32(int, int& value) {
  return take(value, [&](int& v) {
    Adesk::Int32 w = 0;
    const Acad::ErrorStatus es = filer_.readInt32(&w);
    v = w;
    return es;
  });
}
bool DwgIn::uint32(int, std::uint32_t& value) {
  return take(value, [&](std::uint32_t& v) {
    Adesk::UInt32 w = 0;
    const Acad::ErrorStatus es = filer_.readUInt32(&w);
    v = w;
    return es;
  });
}
bool DwgIn::boolean(int code, bool& value) {
  int word = 0;
  if (!int32(code, word)) return false;
  value = word == 1;
  return true;
}
bool DwgIn::byteFlag(int, bool& value) {
  return take(value, [&](bool& v) { return filer_.readBool(&v); });
}
bool DwgIn::point(AcGePoint2d& value) {
  return take(value, [&](AcGePoint2d& v) { return AcGeDwgIO::inFields(&filer_, v); });
}
bool DwgIn::line(AcGeLine2d& value) {
  return take(value, [&](AcGeLine2d& v) { return AcGeDwgIO::inFields(&filer_, v); });
}
bool DwgIn::text(int, CString& value) {
  return take(value, [&](CString& v) {
    readDwg(filer_, Item::String, v);
    return filer_.filerStatus();
  });
}
bool DwgIn::id(int, AcDbObjectId& value) {
  readDwg(filer_, Item::HardPointer, value);
  return true;
}
bool DwgIn::ok() const { return filer_.filerStatus() == Acad::eOk; }

void DxfIn::end(int) {
  ended_ = true;
  if (filer_.filerStatus() == Acad::eOk || failure_ != Acad::eInvalidDxfCode) filer_.setFilerStatus(failure_);
}

template <class M>
bool DxfIn::item(int code, M& value) {
  if (ended_) return false;
  resbuf read{};
  const Acad::ErrorStatus es = filer_.readResBuf(&read);
  M taken = value;
  if (es != Acad::eOk || read.restype != code || !takeDxf(filer_, read, taken)) {
    end(code);
    return false;
  }
  value = taken;
  return true;
}

bool DxfIn::text(int code, CString& value) { return item(code, value); }
bool DxfIn::id(int code, AcDbObjectId& value) { return item(code, value); }
bool DxfIn::line(AcGeLine2d& value) {
  if (ended_) return false;
  AcGeLine2d read;
  if (AcGeDxfIO::inFields(&filer_, read) != Acad::eOk) {
    end(10);
    return false;
  }
  value = read;
  return true;
}

bool DxfIn::integer(int code, std::int64_t& value) {
  if (ended_) return false;
  resbuf item{};
  const Acad::ErrorStatus es = filer_.readResBuf(&item);
  if (es != Acad::eOk || item.restype != code) {
    end(code);
    return false;
  }
  using vlt::host::ResbufValue;
  const bool integer = vlt::host::dxfItemHolds(filer_, item, ResbufValue::Int16) ||
                       vlt::host::dxfItemHolds(filer_, item, ResbufValue::Int32) ||
                       vlt::host::dxfItemHolds(filer_, item, ResbufValue::Int64);
  if (!integer) {
    end(code);
    return false;
  }
  value = item.resval.mnInt64;
  return true;
}

bool DxfIn::real(int code, double& value) {
  if (ended_) return false;
  resbuf item{};
  const Acad::ErrorStatus es = filer_.readResBuf(&item);
  if (es != Acad::eOk || item.restype != code ||
      !vlt::host::dxfItemHolds(filer_, item, vlt::host::ResbufValue::Real) ||
      !finiteReals(item, vlt::host::ResbufValue::Real)) {
    end(code);
    return false;
  }
  value = item.resval.rreal;
  return true;
}
bool DxfIn::int32(int code, int& value) {
  std::int64_t v = 0;
  if (!integer(code, v)) return false;
  value = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
  return true;
}
bool DxfIn::uint32(int code, std::uint32_t& value) {
  std::int64_t v = 0;
  if (!integer(code, v)) return false;
  value = static_cast<std::uint32_t>(static_cast<std::uint64_t>(v));
  return true;
}
bool DxfIn::boolean(int code, bool& value) {
  std::int64_t v = 0;
  if (!integer(code, v)) return false;
  value = v != 0;
  return true;
}
bool DxfIn::point(AcGePoint2d& value) {
  if (ended_) return false;
  AcGePoint2d read;
  if (AcGeDxfIO::inFields(&filer_, read) != Acad::eOk || !std::isfinite(read.x) || !std::isfinite(read.y)) {
    end(10);
    return false;
  }
  value = read;
  return true;
}

void DwgOut::real(int, double value) { reportFailed(filer_.writeDouble(value)); }
void DwgOut::int32(int, int value) { reportFailed(filer_.writeInt32(value)); }
void DwgOut::uint32(int, std::uint32_t value) { reportFailed(filer_.writeUInt32(value)); }
void DwgOut::boolean(int, bool value) { reportFailed(filer_.writeBoolean(value)); }
void DwgOut::byteFlag(int, bool value) { reportFailed(filer_.writeBool(value)); }
void DwgOut::point(const AcGePoint2d& value) { reportFailed(AcGeDwgIO::outFields(&filer_, value)); }
void DwgOut::line(const AcGeLine2d& value) { reportFailed(AcGeDwgIO::outFields(&filer_, value)); }
void DwgOut::text(int, const CString& value) { reportFailed(filer_.writeString(value.GetString())); }
void DwgOut::id(int, const AcDbObjectId& value) { filer_.writeHardPointerId(value); }

void DxfOut::real(int code, double value) { reportFailed(filer_.writeDouble(code, value)); }
void DxfOut::int32(int code, int value) { reportFailed(filer_.writeInt32(code, value)); }
void DxfOut::int16(int code, int value) { reportFailed(filer_.writeInt16(code, static_cast<Adesk::Int16>(value))); }
void DxfOut::uint32(int code, std::uint32_t value) { reportFailed(filer_.writeUInt32(code, value)); }
void DxfOut::boolean(int code, bool value) { reportFailed(filer_.writeBoolean(code, value)); }
void DxfOut::point(const AcGePoint2d& value) { reportFailed(AcGeDxfIO::outFields(&filer_, value)); }
void DxfOut::line(const AcGeLine2d& value) { reportFailed(AcGeDxfIO::outFields(&filer_, value)); }
void DxfOut::text(int code, const CString& value) { reportFailed(filer_.writeString(code, value.GetString())); }
void DxfOut::id(int code, const AcDbObjectId& value) { reportFailed(filer_.writeObjectId(code, value)); }

}  // namespace vlt::kit::hand
