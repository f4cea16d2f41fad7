// The older store record's record, described once: version 0 (Int16), the
// bytes as a block (Int32 length, then the bytes); no end marker. A newer
// record answers 67 in binary and 301 in DXF; DXF without the marker reads
// as an empty record.
#include "vltdocument/adbrecord.h"

#include "common/appname.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/filing.h"

#include <cstring>
#include <new>

ACRX_DEFINE_MEMBERS_EX(VLT_CObjAdbRecord, L"VLT_CObjAdbRecord", L"AcDbObject", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CObjAdbRecord>, L"VLT_ADBRECORD", L"VLT_OE_LOADER_191")

void VLT_CObjAdbRecord::describe(vlt::kit::Record<VLT_CObjAdbRecord>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CObjAdbRecord").version(Item::Int16, kVersion, {70, Item::Int16});
  r.warnAs(vlt::doc::kAppName);
  r.newerStatus(Acad::eDwgReadFailed, vlt::kit::kNewerRecord).caughtStatus(Acad::eDwgReadFailed, Acad::eNotApplicable);
  r.missingSubclass([](VLT_CObjAdbRecord& o) { o.m_bytes.reset(0); });
  r.block(L"bytes", &VLT_CObjAdbRecord::m_bytes, {Item::Int32, {90, Item::Int32}}, {310, Acad::eInvalidInput});
}

void VLT_CObjAdbRecord::Bytes::reset(std::uint32_t n) {
  if (n == size()) {
    if (n != 0) std::memset(bytes.get(), 0, n);
    return;
  }
  bytes.reset();
  length = 0;
  if (n == 0) return;
  bytes.reset(new (std::nothrow) unsigned char[n]());
  VLT_ASSERT(bytes);
  if (bytes) length = static_cast<Adesk::Int32>(n);
}

VLT_CObjAdbRecord::VLT_CObjAdbRecord(const void* data, long length) {
  if (length <= 0) return;
  m_bytes.reset(static_cast<std::uint32_t>(length));
  if (data != nullptr && m_bytes.length > 0) std::memcpy(m_bytes.data(), data, static_cast<std::size_t>(length));
}

VLT_CObjAdbRecord::~VLT_CObjAdbRecord() = default;

void VLT_CObjAdbRecord::setData(const void* data, long length) {
  assertWriteEnabled();
  const std::uint32_t n = length > 0 ? static_cast<std::uint32_t>(length) : 0;
  if (n != m_bytes.size()) m_bytes.reset(n);
  if (data != nullptr && m_bytes.length > 0) std::memcpy(m_bytes.data(), data, n);
}

VLT_KIT_DEFINE_FILERS(VLT_CObjAdbRecord, AcDbObject);

