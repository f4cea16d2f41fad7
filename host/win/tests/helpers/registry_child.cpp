// A second process for the registry tests: sets or reads one DWORD under
// HKEY_CURRENT_USER through the Reg* functions.
//   registry_child set <key> <name> <value>
//   registry_child get <key> <name>      (prints the value)
#include "core/textcodec.h"
#include "win/winreg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string op = argv[1];
  const std::wstring key = vlt::host::utf8ToWide(argv[2]);
  const std::wstring name = vlt::host::utf8ToWide(argv[3]);
  HKEY h = nullptr;
  if (op == "set" && argc == 5) {
    if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &h, nullptr) != ERROR_SUCCESS)
      return 1;
    const DWORD v = static_cast<DWORD>(std::strtoul(argv[4], nullptr, 10));
    const LONG rc = RegSetValueExW(h, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
    RegCloseKey(h);
    return rc == ERROR_SUCCESS ? 0 : 1;
  }
  if (op == "get") {
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return 3;
    DWORD v = 0, type = 0, size = 4;
    const LONG rc = RegQueryValueExW(h, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&v), &size);
    RegCloseKey(h);
    if (rc != ERROR_SUCCESS || type != REG_DWORD) return 4;
    std::printf("%u\n", v);
    return 0;
  }
  return 2;
}
