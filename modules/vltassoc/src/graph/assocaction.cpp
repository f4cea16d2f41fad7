#include "vltassoc/assocaction.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "report.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/fields.h"

#include <cstdint>
#include <string>

namespace vlt {

const unsigned long AssocAction::kVersion = 3;
const unsigned long AssocAction::kMinimumVersion = 2;
const unsigned long AssocAction::kMagic = 0x12340001;

namespace {

// The record reports in the graph's own texts: a failed filer call with its
// status, a newer version and another end word with their values. A
// record refused with 301 was reported by the check that refused it.
vlt::kit::Hooks actionReports() {
  vlt::kit::Hooks hooks;
  hooks.failedCall = [](Acad::ErrorStatus es) {
    if (es == vlt::kit::kNewerRecord) return;
    const Acad::ErrorStatus errorStatus = es;
    VLT_REPORT("errorStatus").addValue(static_cast<int>(errorStatus), "errorStatus");
  };
  hooks.newerVersion = [](std::int64_t stored, int current) {
    const auto version = static_cast<unsigned long>(stored);
    const auto kVersion = static_cast<unsigned long>(current);
    VLT_ASSERT(version <= kVersion)(version);
  };
  hooks.endWordMismatch = [](unsigned found, unsigned expected, const char*, const char*) {
    const unsigned long magic = found;
    const unsigned long kMagic = expected;
    VLT_ASSERT(magic == kMagic)(magic)(kMagic);
  };
  return hooks;
}

}  // namespace

AssocAction::~AssocAction() = default;

void AssocAction::unlink(const AcDbObjectId&, const AcDbObjectId&) {}

void AssocAction::getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const {
  values.emplace_back("priority", std::to_string(m_priority));
  values.emplace_back("name", m_name);
}

void AssocAction::setFlags(unsigned long flags) {
  if (m_version < 3) m_version = 3;
  m_flags = flags;
}

// The base record, binary only: the action's own version (2, or 3 once
// flags were set), the priority as the record's 32-bit Boolean word (filed
// through the Int32 operations, which keep its whole value where the
// host's Boolean ones carry a bool), the name from version 2, the flags
// from version 3, the end word. A record of version 1 is kept as one of
// version 2.
void AssocAction::describe(vlt::kit::Fields<AssocAction>& f) {
  using vlt::kit::Item;
  f.reports(actionReports()).versionOf(&AssocAction::m_version, Item::UInt32, static_cast<int>(kVersion),
                                       {90, Item::UInt32});
  f.field(L"priority", &AssocAction::m_priority, Item::Int32, 91);
  f.field(L"name", &AssocAction::m_name, Item::Utf8String, 1).since(2, std::string());
  f.setBelow(L"version two at least", static_cast<int>(kMinimumVersion),
             [](AssocAction& a) { a.m_version = kMinimumVersion; });
  f.field(L"flags", &AssocAction::m_flags, Item::UInt32, 92).since(3);
  f.word(L"magic", vlt::kit::EndWord{static_cast<std::uint32_t>(kMagic), Item::UInt32, vlt::kit::EndCheck::Compare}
                       .reported({"magic == kMagic"}));
}

Acad::ErrorStatus AssocAction::dwgOutFields(AcDbDwgFiler* filer) const { return vlt::kit::writePart(*this, *filer); }

Acad::ErrorStatus AssocAction::dwgInFields(AcDbDwgFiler* filer) { return vlt::kit::readPart(*this, *filer); }

}  // namespace vlt
