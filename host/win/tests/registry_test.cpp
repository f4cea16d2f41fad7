/*
 * Drives the Win32 registry calls against a registry kept in a file and checks return codes, data
 * and what survives a reload. Two aliases of one fixture, RegistryValues and RegistryKeys, split
 * the tests into value behaviour and key behaviour. A typical test writes through an HKEY, then
 * reads back through the same API or through a second Registry built from file_, which sees just
 * what was saved. Handles are closed by the test that opened them.
 */
#include "registry_fixture.h"
#include "win/processenv.h"
#include "win/winreg.h"

#include <gmock/gmock.h>

#include <cstring>
#include <cwchar>
#include <vector>

using vlt::host::Registry;
using vlt::host::RegistryHive;
using vlt::host::RegistryValue;

namespace {

// Copies the raw units, since registry sizes are in bytes and count the terminator. L"abc" gives 4
// units, or 4 * sizeof(wchar_t) bytes; with terminator false it gives 3 units.
std::vector<BYTE> textBytes(std::wstring_view text, bool terminator = true) {
  std::wstring units(text);
  if (terminator) units.push_back(L'\0');
  std::vector<BYTE> out(units.size() * sizeof(wchar_t));
  std::memcpy(out.data(), units.data(), out.size());
  return out;
}

// Takes the object's bytes in host order, so T must be trivially copyable for the memcpy to be
// valid.
template <class T>
std::vector<BYTE> podBytes(T v) {
  std::vector<BYTE> out(sizeof v);
  std::memcpy(out.data(), &v, sizeof v);
  return out;
}

// Uses EXPECT_EQ because gtest's ASSERT macros need a function returning void. After a failure the
// test therefore goes on with whatever handle the call left, nullptr at the start. The caller owns
// the returned handle and must close it; disposition may stay null when the caller does not care.
HKEY createKey(HKEY root, const wchar_t* path, DWORD* disposition = nullptr) {
  HKEY h = nullptr;
  EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &h, disposition),
            ERROR_SUCCESS);
  return h;
}

// Type and data are independent on purpose, so a case can pair a type with bytes that do not suit
// it. The label appears only in failure messages.
struct TypedCase {
  const char* what;
  DWORD type;
  std::vector<BYTE> data;
};

// Mixes well-formed values with ones whose bytes do not match their type, such as a REG_DWORD of
// two bytes. The registry has to return each of them unchanged, not repair or reject it.
std::vector<TypedCase> typedCases() {
  std::vector<BYTE> binary = {0, 1, 2, 0xFF, 0x80, 0, 0x7F};
  // The zeros are pushed one by one because a literal assigned to a wstring stops at its first
  // zero. textBytes adds the last one, so the data ends with two zeros: the end of the second
  // string and the end of the list.
  std::wstring multi = L"first";
  multi.push_back(L'\0');
  multi += L"zweite \u00E4\u20AC";
  multi.push_back(L'\0');
  // Dropping one byte leaves a length that is no multiple of sizeof(wchar_t), for instance 15
  // instead of 16 with four-byte units. Such data cannot be held as whole text units.
  std::vector<BYTE> oddSized = textBytes(L"abc");
  oddSized.pop_back();
  return {
      {"dword", REG_DWORD, podBytes<DWORD>(0xDEADBEEF)},
      {"qword", REG_QWORD, podBytes<ULONGLONG>(0x0123456789ABCDEFull)},
      {"text", REG_SZ, textBytes(L"C:\\Program Files\\Dodazova Virazu")},
      {"non-ASCII text", REG_SZ, textBytes(L"Gr\u00F6\u00DFe \u20AC \U0001F600 \"quoted\"\n")},
      {"empty text", REG_SZ, textBytes(L"")},
      {"expandable text", REG_EXPAND_SZ, textBytes(L"%VLT_HOME%\\sub")},
      {"text without terminator", REG_SZ, textBytes(L"raw", false)},
      {"text with inner zero", REG_SZ, textBytes(std::wstring(L"a\0b", 3))},
      {"odd-sized text", REG_SZ, oddSized},
      {"text with an invalid unit", REG_SZ, podBytes<std::uint32_t>(0xD800)},
      {"multi-string", REG_MULTI_SZ, textBytes(multi)},
      {"empty multi-string", REG_MULTI_SZ, textBytes(L"")},
      {"binary", REG_BINARY, binary},
      {"empty binary", REG_BINARY, {}},
      {"short dword", REG_DWORD, {1, 2}},
      {"unknown type", 0x1234, binary},
  };
}

}  // namespace

using RegistryValues = RegistryFile;

// Both loops derive a value's name from its index, v0, v1 and so on, so they must walk the same
// unchanged list.
TEST_F(RegistryValues, EveryTypeRoundTripsInMemoryAndThroughTheFile) {
  const auto cases = typedCases();
  HKEY h = createKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Types");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const std::wstring name = L"v" + std::to_wstring(i);
    ASSERT_EQ(RegSetValueExW(h, name.c_str(), 0, c.type, c.data.data(),
                             static_cast<DWORD>(c.data.size())),
              ERROR_SUCCESS)
        << c.what;
  }
  RegCloseKey(h);

  // Nothing flushes explicitly before this point, so the test also requires that the writes have
  // reached the file by now.
  Registry fresh(file_);  // reads the file anew
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const std::wstring name = L"v" + std::to_wstring(i);
    RegistryValue v;
    // The path differs in case from the one written, which checks that lookups ignore case after a
    // reload too.
    ASSERT_EQ(fresh.queryValue(RegistryHive::CurrentUser, L"software\\VELTRANE\\types", name, v),
              ERROR_SUCCESS)
        << c.what;
    EXPECT_EQ(v.type, c.type) << c.what;
    EXPECT_EQ(v.data, c.data) << c.what;

    // The eight spare bytes make the buffer larger than the value, so the call must lower size to
    // the true length. Cutting buf to that size lets one comparison check both length and content;
    // for an empty value buf ends up empty.
    std::vector<BYTE> buf(c.data.size() + 8, 0xCC);
    DWORD type = 0, size = static_cast<DWORD>(buf.size());
    HKEY r = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Types", 0, KEY_READ, &r),
              ERROR_SUCCESS);
    ASSERT_EQ(RegQueryValueExW(r, name.c_str(), nullptr, &type, buf.data(), &size), ERROR_SUCCESS);
    RegCloseKey(r);
    EXPECT_EQ(type, c.type) << c.what;
    buf.resize(size);
    EXPECT_EQ(buf, c.data) << c.what;
  }
  // Even the malformed values must not count as load errors.
  EXPECT_TRUE(fresh.loadError().empty());
  // Texts are kept readable in the file.
  EXPECT_THAT(readFile(file_), ::testing::HasSubstr("\"text\" : \"C:\\\\Program Files\\\\Dodazova Virazu\""));
}

TEST_F(RegistryValues, QueryFollowsTheSizeProtocol) {
  HKEY h = createKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Size");
  const auto text = textBytes(L"12345");  // 6 units with the terminator
  ASSERT_EQ(RegSetValueExW(h, L"Text", 0, REG_SZ, text.data(), static_cast<DWORD>(text.size())),
            ERROR_SUCCESS);

  // With a null buffer the call acts as a size query: it succeeds and reports the type and the
  // bytes needed.
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExW(h, L"text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 6 * sizeof(wchar_t));

  // Eight bytes are too few for six units. The call fails, yet still reports type and full size,
  // so a caller can allocate and try again.
  std::vector<BYTE> small(8, 0xCC);
  size = 8;
  type = 0;
  EXPECT_EQ(RegQueryValueExW(h, L"Text", nullptr, &type, small.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 6 * sizeof(wchar_t));
  EXPECT_EQ(type, REG_SZ);

  // Exactly six units, so a call that demanded spare room would fail here.
  wchar_t exact[6];
  size = sizeof exact;
  EXPECT_EQ(RegQueryValueExW(h, L"Text", nullptr, nullptr, reinterpret_cast<BYTE*>(exact), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(exact, L"12345");

  // A buffer without a size pointer is refused, as the call could not know how much it may write.
  EXPECT_EQ(RegQueryValueExW(h, L"Text", nullptr, nullptr, reinterpret_cast<BYTE*>(exact), nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExW(h, L"Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);

  // The default value has a null or empty name.
  ASSERT_EQ(RegSetValueExW(h, nullptr, 0, REG_SZ, text.data(), static_cast<DWORD>(text.size())),
            ERROR_SUCCESS);
  // Written under a null name and read under an empty one, so both spellings must reach the same
  // value.
  size = 0;
  EXPECT_EQ(RegQueryValueExW(h, L"", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, text.size());
  RegCloseKey(h);
}

TEST_F(RegistryValues, DefaultValueOfANamedSubkey) {
  // The key does not exist beforehand, so the call has to create it. The length argument is 0, yet
  // six units are expected below: the length comes from the string itself.
  EXPECT_EQ(RegSetValueW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Named", REG_SZ, L"hello", 0),
            ERROR_SUCCESS);
  wchar_t buf[16];
  // This size is in bytes on the way in and out, not in characters.
  LONG size = sizeof buf;
  EXPECT_EQ(RegQueryValueW(HKEY_CURRENT_USER, L"software\\veltrane\\named", buf, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(buf, L"hello");
  EXPECT_EQ(size, static_cast<LONG>(6 * sizeof(wchar_t)));
  EXPECT_EQ(RegQueryValueW(HKEY_CURRENT_USER, L"Software\\Veltrane\\NoSuchKey", buf, &size),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryValues, GetValueChecksTypesAndExpands) {
  ::setenv("VLT_REG_TEST_ROOT", "/opt/vlt", 1);
  HKEY h = createKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Get");
  // The stored text keeps the variable reference; the value is put in when it is read, so the
  // variable must be set by then.
  const auto expand = textBytes(L"%VLT_REG_TEST_ROOT%\\bin");
  const auto dword = podBytes<DWORD>(7);
  RegSetValueExW(h, L"Path", 0, REG_EXPAND_SZ, expand.data(), static_cast<DWORD>(expand.size()));
  RegSetValueExW(h, L"Count", 0, REG_DWORD, dword.data(), 4);
  RegCloseKey(h);

  wchar_t buf[64];
  DWORD size = sizeof buf, type = 0;
  // The filter admits only REG_SZ, but an expandable text passes because it is expanded first, and
  // it is then reported as REG_SZ. Expansion leaves the backslash alone, hence the mixed
  // separators in the expected path.
  EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Get", L"Path", RRF_RT_REG_SZ,
                         &type, buf, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(buf, L"/opt/vlt\\bin");
  EXPECT_EQ(type, REG_SZ);
  DWORD count = 0;
  size = 4;
  // The same value is refused under a text filter and delivered under a DWORD filter, so the
  // outcome depends on the flags and not on the buffer.
  EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Get", L"Count", RRF_RT_REG_SZ,
                         nullptr, &count, &size),
            ERROR_UNSUPPORTED_TYPE);
  EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Get", L"Count", RRF_RT_DWORD,
                         nullptr, &count, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(count, 7u);
  ::unsetenv("VLT_REG_TEST_ROOT");
}

using RegistryKeys = RegistryFile;

TEST_F(RegistryKeys, CreateMakesTheWholePathAndNamesIgnoreCase) {
  DWORD disposition = 0;
  // Creates five levels at once. The trailing backslash adds no empty level, since the second call
  // without it opens the same key.
  HKEY h = createKey(HKEY_CURRENT_USER, L"SOFTWARE\\Veltrane\\2014\\CAD\\19.1\\", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(h);
  h = createKey(HKEY_CURRENT_USER, L"software\\veltrane\\2014\\cad\\19.1", &disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(h);

  HKEY r = nullptr;
  // Opens a key in the middle of the path, which exists only because creating the deepest key made
  // its parents.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\VELTRANE\\2014", 0, KEY_READ, &r),
            ERROR_SUCCESS);
  wchar_t name[32];
  EXPECT_EQ(RegEnumKeyW(r, 0, name, 32), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"CAD");  // the name keeps the case it was created with
  RegCloseKey(r);

  // Hives are separate trees.
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Veltrane", 0, KEY_READ, &r),
            ERROR_FILE_NOT_FOUND);
  // r still held the closed handle from above, so this shows that a failed open overwrites it with
  // null.
  EXPECT_EQ(r, nullptr);
  // A trailing backslash is accepted, a leading one is not.
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"\\Leading", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &r, nullptr),
            ERROR_BAD_PATHNAME);
}

TEST_F(RegistryKeys, HandlesEnforceTheirAccessAndValidity) {
  RegCloseKey(createKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Access"));
  HKEY r = nullptr;
  // Rights belong to the handle, not to the key: the same key was just created with full access,
  // but this handle may only read.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Access", 0, KEY_READ, &r),
            ERROR_SUCCESS);
  const auto one = podBytes<DWORD>(1);
  EXPECT_EQ(RegSetValueExW(r, L"x", 0, REG_DWORD, one.data(), 4), ERROR_ACCESS_DENIED);
  // No value x exists yet, and the answer is still access denied, so rights are checked before the
  // lookup.
  EXPECT_EQ(RegDeleteValueW(r, L"x"), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExW(r, L"Child", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &child, nullptr),
            ERROR_ACCESS_DENIED);
  ASSERT_EQ(RegCloseKey(r), ERROR_SUCCESS);
  // A closed handle must be recognised as such, both for a second close and for later queries.
  EXPECT_EQ(RegCloseKey(r), ERROR_INVALID_HANDLE);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(r, L"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExW(nullptr, L"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);

  HKEY w = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Access", 0, KEY_WRITE, &w),
            ERROR_SUCCESS);
  EXPECT_EQ(RegSetValueExW(w, L"x", 0, REG_DWORD, one.data(), 4), ERROR_SUCCESS);
  // KEY_WRITE does not include the right to query, although the value was just set through this
  // very handle.
  EXPECT_EQ(RegQueryValueExW(w, L"x", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  RegCloseKey(w);
}

TEST_F(RegistryKeys, EnumerationOrderEndAndNameBounds) {
  HKEY h = createKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Enum");
  for (const wchar_t* k : {L"delta", L"Bravo", L"alpha", L"Charlie"}) RegCloseKey(createKey(h, k));
  const std::wstring longName(131, L'n');
  // With its terminator this name needs 133 units, one more than the buffer below has.
  RegCloseKey(createKey(h, (longName + L"x").c_str()));  // 132 characters
  const auto one = podBytes<DWORD>(1);
  for (const wchar_t* v : {L"zeta", L"Alpha", L"mid"}) RegSetValueExW(h, v, 0, REG_DWORD, one.data(), 4);

  std::vector<std::wstring> keys;
  wchar_t name[132];
  DWORD i = 0;
  LONG rc;
  // The index advances inside the call, so an entry that fails does not stall the loop. Its code
  // is recorded in place of the name: 234 is ERROR_MORE_DATA. Only ERROR_NO_MORE_ITEMS ends the
  // loop.
  while ((rc = RegEnumKeyW(h, i++, name, 132)) != ERROR_NO_MORE_ITEMS) {
    if (rc == ERROR_SUCCESS) keys.emplace_back(name);
    else keys.emplace_back(L"<" + std::to_wstring(rc) + L">");
  }
  // Name order without case; the 132-character name does not fit 132 units
  // with its terminator.
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"alpha", L"Bravo", L"Charlie", L"delta", L"<234>"}));

  std::vector<std::wstring> values;
  for (i = 0;; ++i) {
    // cch has to be set again on every pass. It goes in as the buffer size with room for the
    // terminator and comes out as the length without it, so "zeta" leaves 4, too little for the
    // next name.
    DWORD cch = 132, type = 0, size = 0;
    rc = RegEnumValueW(h, i, name, &cch, nullptr, &type, nullptr, &size);
    if (rc == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(rc, ERROR_SUCCESS);
    EXPECT_EQ(cch, std::wcslen(name));
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    values.emplace_back(name);
  }
  EXPECT_EQ(values, (std::vector<std::wstring>{L"zeta", L"Alpha", L"mid"}));  // in setting order

  // Index 0 is "alpha", which needs six units with its terminator. Index 1 below is "Bravo", whose
  // reported length is 5.
  DWORD cch = 3;
  EXPECT_EQ(RegEnumKeyExW(h, 0, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  cch = 132;
  EXPECT_EQ(RegEnumKeyExW(h, 1, name, &cch, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(cch, 5u);

  // Four short names and the long one make five subkeys. The longest length counts characters
  // without the terminator: 131 + 1 = 132.
  DWORD subKeys = 0, valueCount = 0, maxSub = 0;
  EXPECT_EQ(RegQueryInfoKeyW(h, nullptr, nullptr, nullptr, &subKeys, &maxSub, nullptr, &valueCount,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 5u);
  EXPECT_EQ(maxSub, 132u);
  EXPECT_EQ(valueCount, 3u);
  RegCloseKey(h);
}

TEST_F(RegistryKeys, DeletingValuesKeysAndTrees) {
  HKEY h = createKey(HKEY_CLASSES_ROOT, L"CLSID\\{670691CF-F355-11D4-8F41-00D0B79239ED}\\InprocServer32");
  const auto text = textBytes(L"Apartment");
  RegSetValueExW(h, L"ThreadingModel", 0, REG_SZ, text.data(), static_cast<DWORD>(text.size()));
  EXPECT_EQ(RegDeleteValueW(h, L"threadingmodel"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(h, L"ThreadingModel"), ERROR_FILE_NOT_FOUND);

  HKEY clsid = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_ALL_ACCESS, &clsid), ERROR_SUCCESS);
  // The handle has full access; the refusal comes from the subkey InprocServer32, as this call
  // deletes only keys without children.
  EXPECT_EQ(RegDeleteKeyW(clsid, L"{670691CF-F355-11D4-8F41-00D0B79239ED}"), ERROR_ACCESS_DENIED);
  // Removes the key with everything below it, even while h is open on the deepest level.
  EXPECT_EQ(RegDeleteTreeW(clsid, L"{670691cf-f355-11d4-8f41-00d0b79239ed}"), ERROR_SUCCESS);
  wchar_t name[64];
  EXPECT_EQ(RegEnumKeyW(clsid, 0, name, 64), ERROR_NO_MORE_ITEMS);

  // The handle below the deleted tree now names a deleted key.
  DWORD size = 0;
  // The error is not ERROR_INVALID_HANDLE: the handle stays open after its key is gone and must
  // still be closed.
  EXPECT_EQ(RegQueryValueExW(h, L"x", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  RegCloseKey(h);
  EXPECT_EQ(RegDeleteKeyW(clsid, L"Missing"), ERROR_FILE_NOT_FOUND);
  RegCloseKey(createKey(clsid, L"Leaf"));
  EXPECT_EQ(RegDeleteKeyW(clsid, L"LEAF"), ERROR_SUCCESS);

  // A null subkey empties the key but keeps it.
  RegCloseKey(createKey(clsid, L"A\\B"));
  EXPECT_EQ(RegDeleteTreeW(clsid, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(RegEnumKeyW(clsid, 0, name, 64), ERROR_NO_MORE_ITEMS);
  RegCloseKey(clsid);
  // Asks the process-wide registry directly, since all handles to the key are closed by now.
  EXPECT_TRUE(vlt::host::registry().keyExists(RegistryHive::ClassesRoot, L"CLSID"));
}

TEST_F(RegistryKeys, VolatileKeysStayOutOfTheFile) {
  RegCloseKey(createKey(HKEY_CURRENT_USER, L"Software"));  // else it would be volatile too
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Session", 0, nullptr,
                            REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &h, nullptr),
            ERROR_SUCCESS);
  HKEY child = nullptr;
  // A lasting key below a volatile one would lose its parent on reload, so it is refused. The
  // reverse, a volatile key below a lasting one, is allowed further down.
  EXPECT_EQ(RegCreateKeyExW(h, L"Lasting", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &child, nullptr),
            ERROR_CHILD_MUST_BE_VOLATILE);
  RegCloseKey(h);
  RegCloseKey(createKey(HKEY_CURRENT_USER, L"Software\\Lasting"));
  HKEY parent = createKey(HKEY_CURRENT_USER, L"Software\\Parent");
  ASSERT_EQ(RegCreateKeyExW(parent, L"Passing", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &child, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(child);
  RegCloseKey(parent);
  Registry fresh(file_);
  // The lasting parent must be saved even though its volatile child is left out.
  EXPECT_TRUE(fresh.keyExists(RegistryHive::CurrentUser, L"Software\\Parent"));
  EXPECT_FALSE(fresh.keyExists(RegistryHive::CurrentUser, L"Software\\Parent\\Passing"));
  EXPECT_TRUE(fresh.keyExists(RegistryHive::CurrentUser, L"Software\\Lasting"));
  EXPECT_FALSE(fresh.keyExists(RegistryHive::CurrentUser, L"Software\\Session"));
  // The key is missing only from the file; the running registry still has it.
  EXPECT_TRUE(vlt::host::registry().keyExists(RegistryHive::CurrentUser, L"Software\\Session"));
}
