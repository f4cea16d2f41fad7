// The few values the analysis system takes from the legacy symbol setup,
// record 0/98, into its visual settings.
#include "vltdocument/system.h"

#include "vltadbaccess/adbmanager.h"
#include "vltdocument/log.h"

#include <cstring>

namespace vlt {
namespace {

constexpr std::uint32_t kMinimumSize = 3224;

// The value at `offset`; 0 when the record ends before it does.
template <class T>
T valueAt(const vlt::Blob& record, std::size_t offset) {
  T value{};
  if (offset + sizeof(T) <= record.size()) std::memcpy(&value, record.data() + offset, sizeof(T));
  return value;
}

}  // namespace

void System::importLegacySymbolSetup(const vlt::adb::IAdb& adb) {
  const vlt::Blob record = vlt::adb::readBlob(adb, 0, 98, vlt::adb::kFirst);
  if (record.empty()) return;
  VLT_ASSERT(record.size() > kMinimumSize)(record.size()).error("0/98 entry is corrupt.");
  vlt::LogStream("sys", vlt::LogLevel::DEBUG) << "visual: db version=" << valueAt<std::uint32_t>(record, 8) << "\n";
  m_vis.setSwitch(61, valueAt<std::int32_t>(record, 3268) > 0 ? 1 : 0);
  m_vis.setSwitch(62, valueAt<std::int32_t>(record, 3248) > 0 ? 1 : 0);
  m_vis.setSwitch(63, valueAt<std::int32_t>(record, 3252) > 0 ? 1 : 0);
  m_vis.setSize(151, static_cast<double>(valueAt<std::int32_t>(record, 664)));
  m_vis.setSize(152, static_cast<double>(valueAt<std::int32_t>(record, 668)));
  m_vis.setSize(153, static_cast<double>(valueAt<std::int32_t>(record, 752)));
  m_vis.setSize(154, valueAt<double>(record, 888));
  m_vis.setSize(155, static_cast<double>(valueAt<std::int32_t>(record, 828)));
}

}  // namespace vlt
