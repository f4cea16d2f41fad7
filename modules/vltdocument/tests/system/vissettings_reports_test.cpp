// What the reader of the visual settings record (10/100) answers, kept in
// vissettings_reports.txt: the record whole, cut in its head and in each of
// its lists, another id word, versions older, newer and below zero, counts
// below, beyond and under the container's; the version answered, the
// assertions raised (expression and values) and a digest of the settings
// read (and of those after the defaults of later versions, for a record
// read whole). VLT_WRITE_VISSETTINGS_REPORTS=1 writes the file anew.
#include "system_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/vissettings.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTDOCUMENT_SOURCE_DIR
#error "VLTDOCUMENT_SOURCE_DIR names the module's folder"
#endif

namespace vlt::doc::test::vissettings_reports_test {
namespace {

using vlt::settings::Settings;
using Bytes = std::vector<std::uint8_t>;

Settings startSettings() {
  Settings s(&vlt::detail::setVisDefaults);
  s.setColour(7, vlt::Colours::Green);
  s.setSwitch(127, 1);
  s.setSize(8, 0.75);
  return s;
}

// The settings as their record's bytes, hashed.
std::string digestOf(const Settings& s) {
  vlt::serialization::BinaryOutArchive out;
  vlt::detail::writeVisSettings(s, out);
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned i = 0; i < out.marker(); ++i) h = (h ^ out.data()[i]) * 1099511628211ull;
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

Bytes recordOf(const Settings& s) {
  vlt::serialization::BinaryOutArchive out;
  vlt::detail::writeVisSettings(s, out);
  return Bytes(out.data(), out.data() + out.marker());
}

// A record with the given head and counts; entry i of each list is the
// settings' entry i (the last one beyond the container).
Bytes recordWith(const Settings& s, int id, int version, int colours, int sizes, int switches) {
  vlt::serialization::BinaryOutArchive out;
  out & id & version & colours;
  auto at = [](int i, unsigned n) { return static_cast<unsigned>(std::min<int>(i, static_cast<int>(n) - 1)); };
  for (int i = 0; i < colours; ++i)
    out & static_cast<unsigned int>(Settings::from(s.getColour(at(i, Settings::numColours()))));
  out & sizes;
  for (int i = 0; i < sizes; ++i) {
    const auto& raw = s.getRawSize(at(i, Settings::numSizes()));
    out & static_cast<float>(raw.value) & static_cast<unsigned int>(raw.flags);
  }
  out & switches;
  for (int i = 0; i < switches; ++i) out & static_cast<unsigned char>(s.getSwitch(at(i, Settings::numSwitches())));
  return Bytes(out.data(), out.data() + out.marker());
}

std::string answerOf(const Bytes& bytes, bool whole) {
  Settings got = startSettings();
  vlt::serialization::BinaryInArchive in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  vlt::smartassert::testing::AssertRecorder raised;
  const std::int32_t version = vlt::detail::readVisSettings(got, in);
  std::ostringstream answer;
  answer << version << vlt::kit::testing::raisedText(raised) << " read to " << in.marker() << " settings "
         << digestOf(got);
  if (whole && version > 0) {
    vlt::detail::setVisDefaults(got, static_cast<std::uint32_t>(version), false);
    answer << " defaults " << digestOf(got);
  }
  return answer.str();
}

TEST(VisSettingsReports, TheReaderAnswersAsKept) {
  Settings stored(&vlt::detail::setVisDefaults);
  stored.setColour(59, vlt::Colours::Blue);
  stored.setSwitch(128, 1);
  stored.setSize(3, 0.4);
  const Bytes whole = recordOf(stored);
  const int colours = static_cast<int>(Settings::numColours());
  const int sizes = static_cast<int>(Settings::numSizes());
  const int switches = static_cast<int>(Settings::numSwitches());
  const int current = static_cast<int>(stored.getVersion());

  std::string all = "== VisSettings " + std::to_string(current) + "\nwhole: " + answerOf(whole, true) + "\n";
  const std::size_t sizesAt = 12 + 4 * static_cast<std::size_t>(colours);
  const std::size_t switchesAt = sizesAt + 4 + 8 * static_cast<std::size_t>(sizes);
  const std::size_t cuts[] = {0, 1, 3, 4, 7, 8, 11, 12, 13, 16, sizesAt - 1, sizesAt, sizesAt + 3, sizesAt + 4,
                              sizesAt + 8, sizesAt + 10, switchesAt - 1, switchesAt, switchesAt + 4,
                              whole.size() - 1};
  for (const std::size_t cut : cuts)
    all += "cut " + std::to_string(cut) + ": " + answerOf(Bytes(whole.begin(), whole.begin() + cut), false) + "\n";

  struct Case {
    const char* name;
    int id, version, colours, sizes, switches;
  };
  const Case cases[] = {
      {"other id", 2, current, colours, sizes, switches},
      {"id 0", 0, current, colours, sizes, switches},
      {"newer", 1, current + 1, colours, sizes, switches},
      {"much newer", 1, 1000, colours, sizes, switches},
      {"older (10)", 1, 10, colours, sizes, switches},
      {"older (1)", 1, 1, colours, sizes, switches},
      {"version 0", 1, 0, colours, sizes, switches},
      {"version below zero", 1, -2, colours, sizes, switches},
      {"fewer colours", 1, current, colours - 5, sizes, switches},
      {"more colours", 1, current, colours + 3, sizes, switches},
      {"more sizes", 1, current, colours, sizes + 2, switches},
      {"more switches", 1, current, colours, sizes, switches + 4},
      {"no entries", 1, current, 0, 0, 0},
      {"colours below zero", 1, current, -1, sizes, switches},
  };
  for (const Case& c : cases) {
    all += "== " + std::string(c.name) + "\nwhole: " +
           answerOf(recordWith(stored, c.id, c.version, c.colours, c.sizes, c.switches), true) + "\n";
  }
  Bytes cutInMore = recordWith(stored, 1, current, colours + 3, sizes, switches);
  cutInMore.resize(12 + 4 * static_cast<std::size_t>(colours) + 6);
  all += "== more colours, cut in those beyond\nwhole: " + answerOf(cutInMore, true) + "\n";
  vlt::kit::testing::expectAsKept(std::string(VLTDOCUMENT_SOURCE_DIR) + "/tests/system/vissettings_reports.txt", all,
                                  "VLT_WRITE_VISSETTINGS_REPORTS");
}

}  // namespace
}  // namespace vlt::doc::test::vissettings_reports_test
