// By hand: the kit writes a part's version as its class's; this one's is the action's own (2, or 3 with flags).
#include "vltassoc/assocaction.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "report.h"
#include "vlt_assert/smartassert.h"

namespace vlt {

const unsigned long AssocAction::kVersion = 3;
const unsigned long AssocAction::kMinimumVersion = 2;
const unsigned long AssocAction::kMagic = 0x12340001;

namespace {

// A failing filer call is reported and ends the record with its status.
bool failed(Acad::ErrorStatus es, Acad::ErrorStatus& result) {
  if (es == Acad::eOk) return false;
  const Acad::ErrorStatus errorStatus = es;
  VLT_ASSOC_REPORT("errorStatus").addValue(static_cast<int>(errorStatus), "errorStatus");
  result = es;
  return true;
}

// The priority is the record's 32-bit Boolean word. The host's Boolean
// operations carry a bool, which would cut a priority to 0 or 1; the Int32
// operations file the same 32-bit word with its whole value.
Acad::ErrorStatus writePriority(AcDbDwgFiler& filer, int priority) {
  return filer.writeInt32(static_cast<Adesk::Int32>(priority));
}

Acad::ErrorStatus readPriority(AcDbDwgFiler& filer, int& priority) {
  Adesk::Int32 word = 0;
  const Acad::ErrorStatus es = filer.readInt32(&word);
  if (es == Acad::eOk) priority = word;
  return es;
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

Acad::ErrorStatus AssocAction::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus result = Acad::eOk;
  if (failed(filer->writeUInt32(static_cast<Adesk::UInt32>(m_version)), result)) return result;
  if (failed(writePriority(*filer, m_priority), result)) return result;
  if (failed(filer->writeString(AcString(m_name.c_str(), AcString::Utf8)), result)) return result;
  if (m_version >= 3 && failed(filer->writeUInt32(static_cast<Adesk::UInt32>(m_flags)), result)) return result;
  if (failed(filer->writeUInt32(static_cast<Adesk::UInt32>(kMagic)), result)) return result;
  return Acad::eOk;
}

bool AssocAction::readAndCheckVersion(AcDbDwgFiler& filer, unsigned long& version, Acad::ErrorStatus& status) {
  Adesk::UInt32 word = 0;
  if (failed(filer.readUInt32(&word), status)) return false;
  version = word;
  if (version > kVersion) {
    VLT_ASSERT(version <= kVersion)(version);
    status = Acad::eMakeMeProxy;
    return false;
  }
  return true;
}

bool AssocAction::readAndCheckMagicNo(AcDbDwgFiler& filer, Acad::ErrorStatus& status) {
  Adesk::UInt32 magic = 0;
  if (failed(filer.readUInt32(&magic), status)) return false;
  if (magic != kMagic) {
    VLT_ASSERT(magic == kMagic)(magic)(kMagic);
    status = Acad::eMakeMeProxy;
    return false;
  }
  return true;
}

Acad::ErrorStatus AssocAction::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus result = Acad::eOk;
  m_version = kVersion;
  if (!readAndCheckVersion(*filer, m_version, result)) return result;
  if (failed(readPriority(*filer, m_priority), result)) return result;
  if (m_version >= 2) {
    AcString name;
    if (failed(filer->readString(name), result)) return result;
    m_name = name.utf8Ptr();
  } else {
    m_name.clear();
  }
  if (m_version < 2) {
    m_version = 2;
  } else if (m_version >= 3) {
    Adesk::UInt32 flags = 0;
    if (failed(filer->readUInt32(&flags), result)) return result;
    m_flags = flags;
  }
  if (!readAndCheckMagicNo(*filer, result)) return result;
  return Acad::eOk;
}

}  // namespace vlt
