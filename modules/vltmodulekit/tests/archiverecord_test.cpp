// A record in a base-module archive outside the plug-in frame: id word,
// version and lists as long as the object's containers; what the reader
// answers on other ids, newer versions, counts off the containers' and
// records that end early (the stream failing or throwing); the defaults of
// later versions run for older records.
#include "itemtape.h"
#include "vltmodulekit/archiverecord.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::kit::test::archiverecord_test {
namespace {

struct Palette {
  std::uint32_t version = 3;
  std::array<unsigned, 2> colours{};
  std::array<float, 3> widths{};
  std::array<int, 3> flags{};
  std::vector<std::string> steps;
};

struct Reports {
  std::vector<std::string> lines;
};
Reports* gReports = nullptr;
void note(const std::string& line) {
  if (gReports != nullptr) gReports->lines.push_back(line);
}

ArchiveRecord<Palette> paletteRecord() {
  ArchiveRecord<Palette> r;
  r.idWord(7, [](int id) { note("id " + std::to_string(id)); })
      .version([](const Palette& p) { return p.version; },
               [](int version, const Palette&) { note("newer " + std::to_string(version)); })
      .cappedList<unsigned>(
          [] { return 2u; }, [](int count) { note("colours " + std::to_string(count)); },
          [](const Palette& p, unsigned i) { return std::tuple<unsigned>(p.colours[i]); },
          [](Palette& p, unsigned i, const unsigned& c) { p.colours[i] = c; })
      .cappedList<float, int>(
          [] { return 3u; }, [](int count) { note("widths " + std::to_string(count)); },
          [](const Palette& p, unsigned i) { return std::tuple<float, int>(p.widths[i], p.flags[i]); },
          [](Palette& p, unsigned i, const float& w, const int& f) {
            p.widths[i] = w;
            p.flags[i] = f;
          })
      .olderSets(2, [](Palette& p) { p.steps.push_back("2"); })
      .olderSets(3, [](Palette& p) { p.steps.push_back("3"); });
  return r;
}

Palette filled() {
  Palette p;
  p.colours = {11, 12};
  p.widths = {0.5f, 1.5f, 2.5f};
  p.flags = {1, 2, 3};
  return p;
}

// A tape whose reads throw from the `at`-th on, as a medium over bytes does
// at their end.
class ThrowingTape : public Tape {
 public:
  std::size_t at = 0;
  void read(int& v) override { check(), Tape::read(v); }
  void read(unsigned& v) override { check(), Tape::read(v); }
  void read(float& v) override { check(), Tape::read(v); }

 private:
  void check() const {
    if (next >= at) throw std::runtime_error("filer error");
  }
};

class ArchiveRecordForm : public ::testing::Test {
 protected:
  void SetUp() override { gReports = &reports; }
  void TearDown() override { gReports = nullptr; }
  Reports reports;
  const ArchiveRecord<Palette> record = paletteRecord();
};

TEST_F(ArchiveRecordForm, TheRecordIsWrittenAndReadBackWhole) {
  Tape tape;
  record.write(filled(), tape);
  ASSERT_EQ(tape.items.size(), 2u + 1 + 2 + 1 + 6);
  EXPECT_EQ(std::any_cast<int>(tape.items[0]), 7);
  EXPECT_EQ(std::any_cast<int>(tape.items[1]), 3);
  EXPECT_EQ(std::any_cast<int>(tape.items[2]), 2) << "the container's size";
  EXPECT_EQ(std::any_cast<float>(tape.items[6]), 0.5f);
  EXPECT_EQ(std::any_cast<int>(tape.items[7]), 1);
  Palette back;
  EXPECT_EQ(record.read(back, &tape), 3);
  EXPECT_EQ(back.colours, filled().colours);
  EXPECT_EQ(back.widths, filled().widths);
  EXPECT_EQ(back.flags, filled().flags);
  EXPECT_TRUE(reports.lines.empty());
  EXPECT_EQ(record.read(back, nullptr), 0) << "no stream";
}

TEST_F(ArchiveRecordForm, TheReaderAnswersOnHeadsAndCounts) {
  struct Case {
    const char* name;
    std::vector<std::any> items;
    std::int32_t answer;
    std::vector<std::string> reports;
    std::array<unsigned, 2> colours;
    std::array<float, 3> widths;
  };
  const std::array<unsigned, 2> none{};
  const std::array<float, 3> noWidths{};
  const Case cases[] = {
      {"other id", {8, 3, 0, 0}, 0, {"id 8"}, none, noWidths},
      {"newer", {7, 4, 2, 5u, 6u, 0}, 4, {"newer 4"}, none, noWidths},
      {"older", {7, 1, 1, 5u, 0}, 1, {}, {5, 0}, noWidths},
      {"beyond: read over", {7, 3, 3, 5u, 6u, 9u, 1, 0.25f, 4}, 3, {"colours 3"}, {5, 6}, {0.25f, 0, 0}},
      {"below zero: none", {7, 3, -1, 4, 0.25f, 4, 0.5f, 5, 0.75f, 6, 1.0f, 7}, 3, {"widths 4"}, none,
       {0.25f, 0.5f, 0.75f}},
      {"ends in the version", {7}, 0, {}, none, noWidths},
      {"ends in an entry", {7, 3, 2, 5u}, 3, {}, {5, 0}, noWidths},
      {"ends in one read over", {7, 3, 3, 5u, 6u}, 3, {"colours 3"}, {5, 6}, noWidths},
  };
  for (const Case& c : cases) {
    reports.lines.clear();
    Tape tape;
    tape.items = c.items;
    Palette got;
    EXPECT_EQ(record.read(got, &tape), c.answer) << c.name;
    EXPECT_EQ(reports.lines, c.reports) << c.name;
    EXPECT_EQ(got.colours, c.colours) << c.name;
    EXPECT_EQ(got.widths, c.widths) << c.name;
  }
}

TEST_F(ArchiveRecordForm, AStreamThatThrowsEndsTheRecordKeepingWhatWasRead) {
  Tape whole;
  record.write(filled(), whole);
  struct Case {
    std::size_t at;
    std::int32_t answer;
    unsigned secondColour;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 3, 0}, Case{4, 3, 0}, Case{5, 3, 12}}) {
    ThrowingTape tape;
    tape.items = whole.items;
    tape.at = c.at;
    Palette got;
    EXPECT_EQ(record.read(got, &tape), c.answer) << c.at;
    EXPECT_EQ(got.colours[1], c.secondColour) << c.at;
  }
}

TEST_F(ArchiveRecordForm, OlderRecordsGetTheStepsOfLaterVersions) {
  for (const auto& [stored, steps] : std::vector<std::pair<std::uint32_t, std::vector<std::string>>>{
           {0, {"2", "3"}}, {1, {"2", "3"}}, {2, {"3"}}, {3, {}}, {9, {}}}) {
    Palette p;
    record.runOlderSets(p, stored);
    EXPECT_EQ(p.steps, steps) << stored;
  }
}

}  // namespace
}  // namespace vlt::kit::test::archiverecord_test
