// Typed registry values round-trip; raw reads stay within the caller's buffer.
#include "vltbase/registry.h"

#include "win/processenv.h"
#include "win/winerror.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes values below HKEY_CURRENT_USER with the vlt_ helpers and reads them back, through the
// typed overloads for int, double and CString as well as the raw one that works on a byte buffer.
// The raw writer prepares values the typed ones would not produce, such as texts without a
// terminator or with environment variables. Everything lies under one tree, which the fixture
// deletes after each test. The return value and the output argument are checked separately,
// because a call can succeed and still leave the output as it was.
constexpr const wchar_t* kKey = L"Software\\Veltrane\\Tests";

bool keyExists(const wchar_t* path) {
  HKEY key = nullptr;
  // Any failure to open counts as absent, not only a missing key.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Type and byte count are passed as given, so a test decides whether the terminator is stored. The
// ASSERT leaves only this helper; the calling test goes on.
void writeRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
  ASSERT_EQ(vlt_writeKey(HKEY_CURRENT_USER, kKey, name, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
}

class RegistryHelpers : public ::testing::Test {
 protected:
  // Removing the whole tree keeps values and keys of one test from being found by the next.
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane"); }
};

TEST_F(RegistryHelpers, TypedValuesRoundTrip) {
  // The typed overloads take the value name before the key path; those that start with the root
  // key take the path first. Both are wide strings, so the compiler does not notice a swap.
  EXPECT_EQ(vlt_writeKey(42, L"Count", L"Software\\Veltrane\\A\\B\\C", HKEY_CURRENT_USER), 0);
  int count = 0;
  EXPECT_EQ(vlt_readKey(count, L"Count", L"Software\\Veltrane\\A\\B\\C", HKEY_CURRENT_USER), 0);
  EXPECT_EQ(count, 42) << "the whole path is created";

  EXPECT_EQ(vlt_writeKey(-7, L"Negative", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_EQ(vlt_readKey(count, L"Negative", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_EQ(count, -7);

  // A double is stored as text with six decimals and parsed again on reading, which is why the
  // CString overload can read it too.
  EXPECT_EQ(vlt_writeKey(1.5, L"Factor", kKey, HKEY_CURRENT_USER), 0);
  CString stored;
  EXPECT_EQ(vlt_readKey(stored, L"Factor", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_STREQ(stored, L"1.500000");
  double factor = 0.0;
  EXPECT_EQ(vlt_readKey(factor, L"Factor", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_DOUBLE_EQ(factor, 1.5);

  EXPECT_EQ(vlt_writeKey(CString(L"Gr\u00fc\u00dfe"), L"Name", kKey, HKEY_CURRENT_USER), 0);
  CString name;
  EXPECT_EQ(vlt_readKey(name, L"Name", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_STREQ(name, L"Gr\u00fc\u00dfe");
}

TEST_F(RegistryHelpers, ReadersLeaveTheValueWhenTypeOrValueIsWrong) {
  vlt_writeKey(CString(L"12"), L"Text", kKey, HKEY_CURRENT_USER);
  int value = 5;
  // The status is 0 although nothing was taken, so it does not tell a caller whether the value was
  // set; the variable needs a sensible value beforehand.
  EXPECT_EQ(vlt_readKey(value, L"Text", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_EQ(value, 5) << "an integer stored as text is not taken";

  vlt_writeKey(CString(L"abc"), L"NoNumber", kKey, HKEY_CURRENT_USER);
  double number = 3.0;
  // Here the type is right and only the content is no number: the result is 0.0, and the earlier
  // 3.0 is lost.
  EXPECT_EQ(vlt_readKey(number, L"NoNumber", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_EQ(number, 0.0);

  vlt_writeKey(3, L"Dword", kKey, HKEY_CURRENT_USER);
  CString text(L"kept");
  EXPECT_EQ(vlt_readKey(text, L"Dword", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_STREQ(text, L"kept");

  // A missing value and a missing key both give a nonzero status and leave the variable alone.
  EXPECT_NE(vlt_readKey(value, L"Missing", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_NE(vlt_readKey(value, L"Count", L"Software\\Veltrane\\Nowhere", HKEY_CURRENT_USER), 0);
  EXPECT_EQ(value, 5);
}

TEST_F(RegistryHelpers, AnEmptyTextWritesNothing) {
  EXPECT_EQ(vlt_writeKey(CString(), L"Empty", L"Software\\Veltrane\\Fresh", HKEY_CURRENT_USER), 0);
  // Not even the key is created, although the call reports 0.
  EXPECT_FALSE(keyExists(L"Software\\Veltrane\\Fresh"));
}

TEST_F(RegistryHelpers, ExpandableTextsComeBackExpanded) {
  SetEnvironmentVariableW(L"VLT_BASE_TEST_DIR", L"C:\\Data");
  const wchar_t stored[] = L"%VLT_BASE_TEST_DIR%\\tables";
  // The size is in bytes and sizeof includes the terminator.
  writeRaw(L"Path", REG_EXPAND_SZ, stored, sizeof stored);
  CString path;
  EXPECT_EQ(vlt_readKey(path, L"Path", kKey, HKEY_CURRENT_USER), 0);
  EXPECT_STREQ(path, L"C:\\Data\\tables");

  // An expansion far longer than the stored text is not cut.
  const std::wstring longValue(5000, L'x');
  SetEnvironmentVariableW(L"VLT_BASE_TEST_LONG", longValue.c_str());
  const wchar_t shortStored[] = L"%VLT_BASE_TEST_LONG%!";
  writeRaw(L"Long", REG_EXPAND_SZ, shortStored, sizeof shortStored);
  EXPECT_EQ(vlt_readKey(path, L"Long", kKey, HKEY_CURRENT_USER), 0);
  // The result has 5000 + 1 characters from a stored text of about twenty, so its length cannot be
  // judged by the stored size.
  EXPECT_EQ(std::wstring(path), longValue + L"!");
}

TEST_F(RegistryHelpers, RawReadsStayWithinTheCallersBufferAndTerminateTexts) {
  const wchar_t text[] = L"abcdef";
  writeRaw(L"Text", REG_SZ, text, sizeof text);

  // Too small: nothing written past the buffer, the size needed comes back.
  std::vector<BYTE> buffer(8 + 64, 0xEE);
  BYTE* data = buffer.data();
  // The call is told of 8 bytes while the vector has 72; the other 64 are a guard zone whose 0xEE
  // pattern would show a write past the end.
  DWORD size = 8;
  DWORD type = 0;
  EXPECT_EQ(vlt_readKey(HKEY_CURRENT_USER, kKey, L"Text", &type, &data, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof text);
  EXPECT_EQ(data, buffer.data()) << "the caller's buffer is never replaced";
  for (std::size_t i = 0; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], 0xEE) << i;

  // Large enough.
  size = static_cast<DWORD>(buffer.size());
  // size goes in as the capacity and comes out as the size needed or used, so it has to be set
  // again before each call with a buffer.
  EXPECT_EQ(vlt_readKey(HKEY_CURRENT_USER, kKey, L"Text", &type, &data, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(data), L"abcdef");

  // A text stored without its terminator comes back terminated.
  writeRaw(L"Bare", REG_SZ, text, 6 * sizeof(wchar_t));
  std::vector<BYTE> exact(6 * sizeof(wchar_t), 0xEE);
  data = exact.data();
  size = static_cast<DWORD>(exact.size());
  EXPECT_EQ(vlt_readKey(HKEY_CURRENT_USER, kKey, L"Bare", &type, &data, &size), ERROR_MORE_DATA)
      << "no room for the terminator";
  // Six characters are stored, but the size asked for covers seven, the terminator included.
  EXPECT_EQ(size, sizeof text);
  // A null data pointer makes the function allocate the buffer itself; it then belongs to the
  // caller, who frees it with delete[].
  BYTE* owned = nullptr;
  EXPECT_EQ(vlt_readKey(HKEY_CURRENT_USER, kKey, L"Bare", &type, &owned, &size), ERROR_SUCCESS);
  ASSERT_NE(owned, nullptr);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(owned), L"abcdef");
  delete[] owned;

  // An expansion that does not fit the caller's buffer is refused, the
  // buffer stays the caller's.
  SetEnvironmentVariableW(L"VLT_BASE_TEST_DIR", L"C:\\A much longer folder name");
  const wchar_t expandable[] = L"%VLT_BASE_TEST_DIR%";
  writeRaw(L"Exp", REG_EXPAND_SZ, expandable, sizeof expandable);
  // The buffer is large enough for the stored text with the variable's name, but not for the
  // expanded one. The size returned is that of the expansion with its terminator.
  std::vector<BYTE> fits(sizeof expandable, 0);
  data = fits.data();
  size = static_cast<DWORD>(fits.size());
  EXPECT_EQ(vlt_readKey(HKEY_CURRENT_USER, kKey, L"Exp", &type, &data, &size), ERROR_MORE_DATA);
  EXPECT_EQ(data, fits.data());
  EXPECT_EQ(size, sizeof(L"C:\\A much longer folder name"));
}

TEST_F(RegistryHelpers, DeleteAndEnumerate) {
  vlt_writeKey(1, L"One", L"Software\\Veltrane\\Enum\\First", HKEY_CURRENT_USER);
  vlt_writeKey(2, L"Two", L"Software\\Veltrane\\Enum\\Second", HKEY_CURRENT_USER);
  vlt_writeKey(1, L"V1", L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER);
  vlt_writeKey(2, L"V2", L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER);

  CString name(L"unchanged");
  // The enumerators return 1 for an entry found and 0 for none, unlike the read and write helpers,
  // where 0 means success.
  EXPECT_EQ(vlt_enumKey(name, 0, L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER), 1);
  EXPECT_STREQ(name, L"First");
  EXPECT_EQ(vlt_enumKey(name, 1, L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER), 1);
  EXPECT_STREQ(name, L"Second");
  name = L"unchanged";
  // Two keys exist, so index 2 is past the end; the name is left as it was.
  EXPECT_EQ(vlt_enumKey(name, 2, L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER), 0);
  EXPECT_STREQ(name, L"unchanged");
  EXPECT_EQ(vlt_enumValue(name, 1, L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER), 1);
  EXPECT_STREQ(name, L"V2");
  EXPECT_EQ(vlt_enumValue(name, 0, L"Software\\Veltrane\\Missing", HKEY_CURRENT_USER), 0);

  // A name longer than 131 characters counts as absent.
  const std::wstring longName(140, L'n');
  vlt_writeKey(1, longName.c_str(), L"Software\\Veltrane\\Long", HKEY_CURRENT_USER);
  EXPECT_EQ(vlt_enumValue(name, 0, L"Software\\Veltrane\\Long", HKEY_CURRENT_USER), 0);

  EXPECT_EQ(vlt_delKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Enum", L"V1"), ERROR_SUCCESS);
  // After V1 is gone V2 moves from index 1 to index 0, so code that deletes while counting upwards
  // would skip entries.
  EXPECT_EQ(vlt_enumValue(name, 0, L"Software\\Veltrane\\Enum", HKEY_CURRENT_USER), 1);
  EXPECT_STREQ(name, L"V2");
  EXPECT_TRUE(keyExists(L"Software\\Veltrane\\Enum")) << "the key stays";
  EXPECT_NE(vlt_delKey(HKEY_CURRENT_USER, L"Software\\Veltrane\\Nowhere", L"V1"), ERROR_SUCCESS);
}

}  // namespace
