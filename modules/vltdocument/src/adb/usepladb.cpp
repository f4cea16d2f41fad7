#include "vltdocument/adbhelpers.h"

#include "db/dbapserv.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/nodadb.h"

namespace vlt::adb {
namespace {

constexpr AdbType kThirdAdb = static_cast<AdbType>(1);

AcDbDatabase* plWorkingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// An in-drawing store serves the drawing it was made for only.
bool servesWorkingDrawing(const AdbPtr& adb) {
  const auto* nod = dynamic_cast<const NodAdb*>(adb.get());
  return nod == nullptr || nod->database() == plWorkingDatabase();
}

}  // namespace

UsePlAdb::UsePlAdb(const vlt::path& path) : m_path(path) {}

UsePlAdb::~UsePlAdb() {
  AdbManager& manager = AdbManager::instance();
  if (m_nod) manager.close(kStandardNodAdbName, kNodAdb);
  if (m_file) manager.close(m_path.fullName, kFileAdb);
  if (m_third) manager.close(m_path.fullName, kThirdAdb);
}

IAdb& UsePlAdb::nod() { return const_cast<IAdb&>(static_cast<const UsePlAdb&>(*this).nod()); }

const IAdb& UsePlAdb::nod() const {
  if (!m_nod) {
    AdbPtr adb = AdbManager::instance().open(kStandardNodAdbName, kNodAdb, kVirazuLocking);
    if (adb && !servesWorkingDrawing(adb)) {
      AdbManager::instance().close(kStandardNodAdbName, kNodAdb);
      adb.reset();
    }
    m_nod = adb;
  }
  VLT_ASSERT(m_nod.get()).debug("no NOD ADB object available");
  if (!m_nod) throw vlt::IOErrorException(L"failed to open NOD adb '" + m_path.fullName + L"'.");
  return *m_nod;
}

IAdb& UsePlAdb::file() { return const_cast<IAdb&>(static_cast<const UsePlAdb&>(*this).file()); }

const IAdb& UsePlAdb::file() const {
  if (!m_file) m_file = AdbManager::instance().open(m_path.fullName, kFileAdb, kVirazuLocking);
  VLT_ASSERT(m_file.get()).debug("no FILE ADB object available");
  if (!m_file) throw vlt::IOErrorException(L"failed to open FILE adb '" + m_path.fullName + L"'.");
  return *m_file;
}

}  // namespace vlt::adb
