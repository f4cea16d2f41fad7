// The head of hand records.
#include "vltmodulekit/handrecord.h"

namespace vlt::kit {

Acad::ErrorStatus HandRecordHead::dxfVersion(AcDbDxfFiler& filer, int& version) const {
  resbuf item{};
  std::int64_t stored = 0;
  if (form_ == DxfForm::ByPosition) {
    DxfRead in{filer, 0, DxfForm::ByPosition, false};
    if (!in.next(item, dxf_.code)) return filer.filerStatus();
    if (!takePositional(filer, item, dxf_.item, stored)) {
      in.refuse(dxf_.code);
      return filer.filerStatus();
    }
  } else {
    if (!expectGroup(filer, item, dxf_.code, true)) return filer.filerStatus();
    if (!takeDxf(filer, item, stored)) {
      refuseGroup(filer, dxf_.code);
      return filer.filerStatus();
    }
  }
  // Compared without sign, as the version group's width holds it.
  std::uint64_t value = static_cast<std::uint64_t>(stored);
  switch (dxf_.item) {
    case Item::Int16:
    case Item::UInt16: value = static_cast<std::uint16_t>(stored); break;
    case Item::Int32:
    case Item::UInt32: value = static_cast<std::uint32_t>(stored); break;
    default: break;
  }
  if (value > static_cast<std::uint64_t>(current_)) return newer_;
  version = static_cast<int>(stored);
  notice(version);
  return Acad::eOk;
}

void HandRecordHead::notice(int stored) const {
  if (app_ != nullptr && moduleHooks().versionRead != nullptr) moduleHooks().versionRead(stored, current_, app_);
}

}  // namespace vlt::kit
