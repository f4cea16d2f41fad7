// The registry's default address records and the producer list (current
// user, below "SOFTWARE\Veltrane\ROLMAT\"): a record is eight subkeys of
// its key whose default values hold the members.
#include "vltcarpet/adresseinfo.h"

#include "addresses/members.h"
#include "vlt_assert/smartassert.h"
#include "win/winreg.h"

namespace {

using vlt::carpet::addresses::isKind;
using vlt::carpet::addresses::kMembers;

// Ends in a backslash so that a kind's key or the list's name can be appended directly. It stands
// before kProducerList because that constant is built from it, and constants in one file are
// initialised in the order of their definition.
const CString kRoot = L"SOFTWARE\\Veltrane\\ROLMAT\\";
const CString kProducerList = kRoot + L"Producers\\List";
// Indexed by the kind's number, so the order must follow SetDescriptor. isKind admits 0 to 3,
// exactly these four entries; a new kind needs a change in both places.
const wchar_t* const kKindKeys[] = {L"Producers", L"OrderedBy", L"BuildingSite", L"Customer"};

// 2046 bytes of UTF-16 on the platform: 1023 units with the terminator.
constexpr DWORD kValueUnits = 1023;
constexpr DWORD kNameUnits = 1023;

// Owns at most one registry handle and closes it at the end of the scope, so the early returns
// below need no cleanup. Copying is barred because two owners would close the same handle twice.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // For a fresh Key only: the call that fills the pointer overwrites a handle already held without
  // closing it.
  HKEY* put() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// Opens the key if it exists, otherwise creates it together with missing parent keys.
bool createKey(const CString& path, Key& key) {
  return RegCreateKeyExW(HKEY_CURRENT_USER, path.GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                         nullptr, key.put(), nullptr) == ERROR_SUCCESS;
}

}  // namespace

void VLT_CROLMAT_AdresseInfo::writeToRegistry(const CString& key, const DataSet& record) const {
  Key open;
  if (!createKey(key, open)) return;
  for (const auto& member : kMembers) {
    const CString& text = record.*member.field;
    // RegSetValueW creates the subkey when it is missing. The size counts bytes with the
    // terminator: "Nord" gives (4 + 1) * 2 = 10.
    RegSetValueW(open.get(), member.name, REG_SZ, text.GetString(),
                 static_cast<DWORD>((text.GetLength() + 1) * sizeof(WCHAR)));
  }
}

void VLT_CROLMAT_AdresseInfo::readFromRegistry(const CString& key, DataSet& record) const {
  Key open;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key.GetString(), 0, KEY_READ, open.put()) != ERROR_SUCCESS) return;
  for (const auto& member : kMembers) {
    WCHAR buffer[kValueUnits] = {};
    // In and out parameter: RegQueryValueW replaces the capacity by the size read, so it is set
    // anew for each member.
    LONG bytes = static_cast<LONG>(sizeof(buffer));
    // A member whose subkey can't be read keeps the value the caller's record already had; the
    // others are still read.
    if (RegQueryValueW(open.get(), member.name, buffer, &bytes) != ERROR_SUCCESS) continue;
    // Stored registry text need not end in a terminator, so the last unit is forced to zero before
    // the buffer is taken as a string.
    buffer[kValueUnits - 1] = L'\0';
    record.*member.field = buffer;
  }
}

void VLT_CROLMAT_AdresseInfo::writeToRegistry(SetDescriptor kind, const DataSet& record) {
  if (!isKind(kind)) return;
  writeToRegistry(kRoot + kKindKeys[kind], record);
  // A producer is thus written twice: as the default record of its kind and as an entry of the
  // producer list.
  if (kind == Producer) setProducerDataSet(record);
}

VLT_CROLMAT_AdresseInfo::DataSet VLT_CROLMAT_AdresseInfo::readFromRegistry(SetDescriptor kind) const {
  DataSet record;
  if (isKind(kind)) readFromRegistry(kRoot + kKindKeys[kind], record);
  return record;
}

void VLT_CROLMAT_AdresseInfo::setProducerDataSet(const DataSet& record) const {
  // The name is one key of the list: no empty name, no deeper key.
  const bool oneKey = !record.Name1.IsEmpty() && record.Name1.Find(L'\\') < 0;
  VLT_ASSERT(oneKey)(std::wstring(record.Name1.GetString()));
  if (!oneKey) return;
  // Name1 becomes the key name, so a second record with the same Name1 overwrites the first;
  // registry key names ignore case.
  writeToRegistry(kProducerList + L"\\" + record.Name1, record);
}

std::vector<CString> VLT_CROLMAT_AdresseInfo::getProducerList() const {
  std::vector<CString> names;
  Key open;
  // createKey rather than a plain open: the first call leaves an empty list key behind and returns
  // no names.
  if (!createKey(kProducerList, open)) return names;
  for (DWORD i = 0;; ++i) {
    WCHAR name[kNameUnits] = {};
    // The index runs up from 0 until the call fails, normally because no subkey is left; another
    // error also ends the list, with the names found so far.
    if (RegEnumKeyW(open.get(), i, name, kNameUnits) != ERROR_SUCCESS) break;
    names.emplace_back(name);
  }
  return names;
}

VLT_CROLMAT_AdresseInfo::DataSet VLT_CROLMAT_AdresseInfo::getProducerDataSet(const CString& name) const {
  DataSet record;
  // With an empty name the path would end at the list key itself instead of a producer's key, so
  // the record stays as constructed.
  if (!name.IsEmpty()) readFromRegistry(kProducerList + L"\\" + name, record);
  return record;
}
