/*
 * Keeps one table of shared stores by name and type and one of creators by type. open() looks in
 * the store table first and calls a creator only on a miss, so a creator must be registered before
 * its type is first opened. An entry owns its store together with the callers that hold pointers,
 * so taking the entry out ends the sharing but leaves the store alive for them.
 */
#include "vltadbaccess/adbmanager.h"

#include "vlt_assert/smartassert.h"

#include <locale>
#include <map>
#include <new>
#include <tuple>

namespace vlt::adb {

namespace {

struct AdbStoreKey {
  std::wstring name;
  AdbType type;
  bool operator<(const AdbStoreKey& other) const {
    return std::tie(name, type) < std::tie(other.name, other.type);
  }
};

// The count is of opens not yet given back, not of pointer owners: after two opens and one close()
// it is 1 and the entry stays.
struct AdbStoreEntry {
  int useCount = 0;
  AdbPtr adb;
};

std::wstring widenName(const std::string& name) {
  const auto& facet = std::use_facet<std::ctype<wchar_t>>(std::locale());
  std::wstring wide;
  wide.reserve(name.size());
  for (char c : name) wide.push_back(facet.widen(c));
  return wide;
}

}  // namespace

struct AdbManager::Data {
  std::map<AdbStoreKey, AdbStoreEntry> m_stores;
  std::map<AdbType, AdbCreator> m_creators;

  void regCreator(AdbType type, AdbCreator creator) {
    auto it = m_creators.find(type);
    VLT_ASSERT(it == m_creators.end())(type).debug("adb creator already registered");
    if (it != m_creators.end()) return;
    m_creators.emplace(type, creator);
  }

  AdbCreator creatorOf(AdbType type) const {
    auto it = m_creators.find(type);
#ifdef VLT_ADB_REPORT_MISSING_CREATOR
    VLT_ASSERT(it != m_creators.end())(type).debug("adb creator not found");
#endif
    return it == m_creators.end() ? nullptr : it->second;
  }

  // The creator of a type, for making a store of that name.
  AdbCreator creatorFor(AdbType type, [[maybe_unused]] const std::wstring& name) const {
    AdbCreator createAdbFn = creatorOf(type);
#ifdef VLT_ADB_REPORT_MISSING_CREATOR
    VLT_ASSERT(createAdbFn)(type)(name).error("no function available for creating ADB object of requested type.");
#endif
    return createAdbFn;
  }
};

AdbManager::AdbManager() : m_data(new Data) {}

AdbManager::~AdbManager() { delete m_data; }

AdbManager& AdbManager::instance() {
  static std::unique_ptr<AdbManager> s_instance;
  if (!s_instance) {
    // The exception is held back here so that the failure is reported before bad_alloc is thrown
    // again below.
    try {
      s_instance = std::make_unique<AdbManager>();
    } catch (const std::bad_alloc&) {
    }
    VLT_ASSERT(s_instance.get()).error("failed to create AdbManager");
    if (!s_instance) throw std::bad_alloc();
  }
  return *s_instance;
}

void AdbManager::regCreator(AdbType type, AdbCreator creator) {
  m_data->regCreator(type, creator);
}

AdbPtr AdbManager::open(const std::wstring& name, AdbType type, AdbLockMode lockMode) {
  AdbStoreKey key{name, type};
  auto found = m_data->m_stores.find(key);
  if (found != m_data->m_stores.end()) {
    ++found->second.useCount;
    return found->second.adb;
  }
  AdbCreator creator = m_data->creatorFor(type, name);
  if (!creator) return {};
  AdbPtr adb = creator(name, lockMode);
  VLT_ASSERT(adb.get()).warning("creation of ADB object failed");
  // Nothing is entered on failure, so the next open of this name calls the creator again.
  if (!adb) return {};
  VLT_ASSERT(adb->isOpen()).warning("ADB object has not been opened");
  m_data->m_stores.emplace(std::move(key), AdbStoreEntry{1, adb});
  return adb;
}

AdbPtr AdbManager::createOnly(const std::wstring& name, AdbType type, AdbLockMode lockMode) {
  AdbCreator creator = m_data->creatorFor(type, name);
  if (!creator) return {};
  return creator(name, lockMode);
}

AdbPtr AdbManager::createOnly(const std::string& name, AdbType type, AdbLockMode lockMode) {
  return createOnly(widenName(name), type, lockMode);
}

void AdbManager::close(const std::wstring& name, AdbType type) {
  auto found = m_data->m_stores.find(AdbStoreKey{name, type});
  if (found == m_data->m_stores.end()) return;
  if (--found->second.useCount <= 0) m_data->m_stores.erase(found);
}

bool AdbManager::remove(const std::wstring& name, AdbType type, const IAdb* store) {
  auto found = m_data->m_stores.find(AdbStoreKey{name, type});
  if (found == m_data->m_stores.end()) return false;
  // The name may have been opened anew since the caller got its store; comparing the pointers
  // keeps the newer store's entry.
  if (store != nullptr && found->second.adb.get() != store) return false;
  m_data->m_stores.erase(found);
  return true;
}

// A close() still owed from an earlier open then finds no entry and returns, unless the name was
// opened again: it then counts against the new entry.
void AdbManager::closeAll() { m_data->m_stores.clear(); }

// Each handle whose open succeeds adds one use, even when the store was already shared; a failed
// open leaves m_adb empty.
UseAdb::UseAdb(const std::wstring& name, AdbType type)
    : m_adb(AdbManager::instance().open(name, type, kVirazuLocking)) {}

UseAdb::~UseAdb() = default;

IAdb* UseAdb::operator->() {
  VLT_ASSERT(m_adb.get()).debug("no ADB object available");
  return m_adb.get();
}

const IAdb* UseAdb::operator->() const {
  VLT_ASSERT(m_adb.get()).debug("no ADB object available");
  return m_adb.get();
}

}  // namespace vlt::adb
