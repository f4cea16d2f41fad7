// Every text the module's sources look up by id is in its string table in
// German and in English: no lookup of the module ends in the notice of a
// missing text, in either language.
#include "acad/commandline.h"
#include "core/settings.h"
#include "core/stringtable.h"
#include "vltrebar/resources.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace vlt::rebar::testing {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ids the module's sources look up, each with a place that uses it.
// A file that calls the lookup passes its ids as an integer literal with
// the German fallback after it (`vlt_loadResString(out, 10699, L"...")`,
// `text(10699, L"...")`, `{1437, L"Pfeil"}`); an id handed to the base
// module's lookup is that module's.
std::map<int, std::string> usedIds() {
  static const std::regex pair(R"((\w+\s*\(\s*|[^\w.])(\d+)\s*,\s*(CString\s*\(\s*)?L")");
  std::map<int, std::string> ids;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VLTREBAR_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file() || entry.path().filename() == "strings.cpp") continue;
    const std::string text = contents(entry.path());
    if (text.find("vlt_loadResString") == std::string::npos) continue;
    for (std::sregex_iterator it(text.begin(), text.end(), pair), end; it != end; ++it) {
      const std::string caller = (*it)[1].str();
      if (caller.rfind("vlt_loadBaseString", 0) == 0) continue;
      const auto line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
      ids.emplace(std::stoi((*it)[2].str()), entry.path().filename().string() + ":" + std::to_string(line));
    }
  }
  return ids;
}

TEST(RebarStrings, EveryIdTheSourcesLookUpIsInBothLanguages) {
  const std::map<int, std::string> ids = usedIds();
  for (const int known : {515, 10699, 10739, 2083, 10707, 40180, 1437, 268, 41212})
    EXPECT_TRUE(ids.count(known)) << known << " is looked up";
  const HINSTANCE module = vlt::rebar::moduleInstance();
  for (const auto& [id, where] : ids) {
    EXPECT_NE(vlt::host::moduleString(module, static_cast<UINT>(id), vlt::host::Language::de), nullptr)
        << id << " (" << where << ") in German";
    EXPECT_NE(vlt::host::moduleString(module, static_cast<UINT>(id), vlt::host::Language::en), nullptr)
        << id << " (" << where << ") in English";
  }
  for (const char* language : {"de", "en"}) {
    vlt::host::setSetting("LANG", std::string(language));
    vlt::host::CommandLineCapture capture;
    CString text;
    for (const auto& entry : ids) vlt_loadResString(text, entry.first, L"");
    EXPECT_EQ(capture.text().find(L"nicht gefunden"), std::wstring::npos) << language << "\n" << capture.text();
  }
  vlt::host::setSetting("LANG", std::nullopt);
}

}  // namespace
}  // namespace vlt::rebar::testing
