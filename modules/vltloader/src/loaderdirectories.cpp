// The discovery of the installation, step by step in its fixed order.
#include "vltloader/loaderdirectories.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "vltloader/platform.h"
#include "win/shlobj.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <fstream>
#include <optional>

namespace vlt::loader {
namespace {

namespace fs = std::filesystem;
using Tree = boost::property_tree::ptree;

// Makes registry reads use the 32-bit view, so that 32-bit and 64-bit processes find the same
// keys.
constexpr REGSAM kView32 = KEY_WOW64_32KEY;

// A member holding a value (no object, no array); nullopt when it is absent.
std::optional<std::string> memberText(const Tree& tree, const std::string& key) {
  // With '\0' as separator the key is taken as one name; the default separator would split it at
  // each dot.
  const auto child = tree.get_child_optional(Tree::path_type(key, '\0'));
  if (!child || !child->empty()) return std::nullopt;
  return child->data();
}

// true/false and 1/0, written as literal, number or string; anything else
// counts as absent.
bool memberFlag(const Tree& tree, const std::string& key, bool fallback) {
  const auto text = memberText(tree, key);
  if (!text) return fallback;
  // The property tree keeps JSON scalars as text, so true, "true" and 1 need no separate handling.
  if (*text == "true" || *text == "1") return true;
  if (*text == "false" || *text == "0") return false;
  return fallback;
}

fs::path memberPath(const std::string& text) { return toPath(vlt::host::utf8ToWide(text)); }

// "loader.json" beside the loader, or an empty tree when there is none. A
// file that cannot be read as JSON becomes an issue line: nothing is then
// loaded, and no failure leaves the discovery.
Tree readConfiguration(const fs::path& file, std::wostringstream& messages) {
  Tree tree;
  if (!pathExists(file)) return tree;
  try {
    std::ifstream in(file, std::ios::binary);
    // Thrown only to reach the handler below, so that an unopened file is reported like a
    // malformed one.
    if (!in) throw boost::property_tree::json_parser_error("cannot open", file.string(), 0);
    boost::property_tree::read_json(in, tree);
  } catch (const std::exception&) {
    // The discovery goes on with an empty tree and default settings; the issue line is what makes
    // the application report and load nothing.
    tree.clear();
    messages << L"- Could not read loader.json: " << toText(file) << L"\n";
  }
  return tree;
}

// A relative text is joined to the loader's directory, while an absolute one replaces it: beside
// C:\vlt, "bin" gives C:\vlt\bin and "D:\cad" stays D:\cad. Without a text, an internal setup
// takes the loader's directory and any other leaves the field empty for the later steps.
void setFromPathsMember(const Tree& paths, const std::string& key, const fs::path& loaderDir, bool internal,
                        fs::path& field) {
  if (const auto text = memberText(paths, key))
    field = loaderDir / memberPath(*text);
  else if (internal)
    field = loaderDir;
}

fs::path installDirectory(const wchar_t* key) {
  return toPath(readRegistryText(HKEY_LOCAL_MACHINE, key, L"INSTALL_DIR", L"", kView32));
}

}  // namespace

// Sources are asked in falling rank: loader.json, the development root, then the registry, which
// for most fields fills only what is still empty. Reordering the steps changes which source wins.
LoaderDirectories::LoaderDirectories(const std::wstring& name) : loaderName(name) {
  if (loaderName.empty()) messages << L"- Loader name not set!\n";

  const RegistryValue lang =
      readRegistryValue(HKEY_CURRENT_USER, L"Software\\Veltrane\\2014\\General\\Konfiguration", L"Language", kView32);
  // The language stays 0 when the value is missing or is not a 32-bit number.
  if (const auto* number = std::get_if<std::uint32_t>(&lang)) language = static_cast<std::int32_t>(*number);

  const std::wstring loaderPath = findLoaderPath(loaderName);
  if (!loaderPath.empty()) loaderDir = toPath(loaderPath).parent_path();
  // The configuration and the relative paths hang on this directory, so the discovery ends here
  // with the other directories empty.
  if (loaderDir.empty()) {
    messages << L"- Could not determine the loader's location.\n";
    return;
  }

  const Tree config = readConfiguration(loaderDir / "loader.json", messages);
  const std::string type = memberText(config, "type").value_or("");
  const bool internal = type == "internal";
  loadBinariesFromLoaderPath = memberFlag(config, "load_binaries_from_loader_path", false);

  if (const auto paths = config.get_child_optional(Tree::path_type("paths", '\0'))) {
    setFromPathsMember(*paths, "veltcad", loaderDir, internal, veltcadDir);
    setFromPathsMember(*paths, "veltplus", loaderDir, internal, veltplusDir);
    setFromPathsMember(*paths, "virazu", loaderDir, internal, virazuDir);
    setFromPathsMember(*paths, "dbx", loaderDir, internal, dbxDir);
    // Unlike the four paths above, these two are taken as written and not joined to the loader's
    // directory.
    if (const auto text = memberText(*paths, "fea32")) analysis32Dir = memberPath(*text);
    if (const auto text = memberText(*paths, "fea64")) analysis64Dir = memberPath(*text);
  }

  const bool useRoot = internal && memberFlag(config, "use_vlt_kq_root", true);
  if (useRoot) {
    const std::wstring root = readEnvironmentVariable(L"VLT_KQ_ROOT");
    if (!root.empty()) {
      const fs::path dep = toPath(root) / "v1" / "dep";
      if (analysis32Dir.empty()) analysis32Dir = dep / "veltrane.30.rel";
      if (analysis64Dir.empty()) analysis64Dir = dep / "veltrane.30.rel";
      if (libsDir.empty()) libsDir = dep / "veltranelibs.30.rel" / "bin" / "win32" / "release";
    }
  }

  if (analysis32Dir.empty())
    analysis32Dir = toPath(readRegistryText(
        HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\veltrane30.exe", L"Path", L"",
        kView32));
  if (analysis64Dir.empty())
    analysis64Dir = toPath(readRegistryText(
        HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\veltrane30_x64.exe", L"Path",
        L"", kView32));
  // Has to follow the registry step above, which may be what fills the 32-bit directory.
  analysisDir = analysis32Dir;

  const ACHAR* company = acdbHostApplicationServices()->companyName();
  // Matches the name anywhere and in any case. In such a host the three directories are the
  // loader's own, even where loader.json named others. The null test comes first because a wide
  // string cannot be built from a null pointer.
  if (company != nullptr && boost::algorithm::icontains(std::wstring(company), std::wstring(L"veltrane"))) {
    veltcadDir = loaderDir;
    virazuDir = loaderDir;
    veltplusDir = loaderDir;
  } else if (!internal) {
    if (veltcadDir.empty()) {
      const fs::path found = installDirectory(L"Software\\Veltrane\\VeltCAD\\19.1\\SETUP");
      if (!found.empty()) {
        veltcadDir = found;
        // Two levels up, then across: D:\Apps\Cad\19.1 gives D:\Apps\VIRAZU_19.1. The block below
        // sets the same field, so when both lookups succeed the second one decides.
        virazuDir = found.parent_path().parent_path() / "VIRAZU_19.1";
      }
    }
    if (veltplusDir.empty()) {
      const fs::path found = installDirectory(L"Software\\Veltrane\\VeltPLUS\\19.1\\SETUP");
      if (!found.empty()) {
        veltplusDir = found;
        virazuDir = found.parent_path().parent_path() / "VIRAZU_19.1";
      }
    }
  }

  // A directory named in loader.json skips this block, its existence check included.
  if (dbxDir.empty()) {
    wchar_t common[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, 0, common) == S_OK && common[0] != L'\0')
      dbxDir = toPath(common) / "Dodazova Virazu";
    else
      messages << L"- Could not determine Dodazova Virazu directory.\n";
    // When the folder lookup failed, the path is still empty and counts as not existing, so this
    // adds a second line.
    if (!pathExists(dbxDir)) messages << L"- Dodazova Virazu directory does not seem to exist: " << toText(dbxDir) << L"\n";
  }
}

}  // namespace vlt::loader
