/*
 * Tests, deletes and reads files whose wide path is first turned into UTF-8 for the system calls.
 * Each function begins with the same stat check, so an empty or unknown name gives false or an
 * empty text.
 */
#include "vltdocument/filehelpers.h"

#include "core/textcodec.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace vlt::filesystem {
namespace {

std::string nativeName(const vlt::path& p) { return vlt::host::wideToUtf8(p.fullName); }

bool hasAttributes(const std::string& name) {
  struct stat info {};
  return !name.empty() && ::stat(name.c_str(), &info) == 0;
}

}  // namespace

bool file::exists(const vlt::path& p) { return hasAttributes(nativeName(p)); }

bool file::remove(const vlt::path& p) {
  const std::string name = nativeName(p);
  if (!hasAttributes(name)) return false;
  return ::unlink(name.c_str()) == 0;
}

std::wstring file::get_contents_as_text(const vlt::path& p, unsigned flags) {
  const std::string name = nativeName(p);
  if (!hasAttributes(name)) return {};
  std::ifstream in(name, std::ios::binary);
  if (!in) return {};
  std::wstring result;
  std::string line;
  while (std::getline(in, line)) {
    // Bit 0 of flags joins the lines without breaks. Otherwise a break goes between lines once
    // there is text, so "a\nb\n" becomes "a\nb".
    if ((flags & 1u) == 0 && !result.empty()) result += L"\n";
    // Widens each byte to the code of the same number, without decoding; going through unsigned
    // char keeps 0xE4 from turning negative.
    for (const char byte : line) result.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
  }
  return result;
}

}  // namespace vlt::filesystem
