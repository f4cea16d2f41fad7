// Logging: channels and their listeners, the file and command-line listeners'
// lines, the stream that collects message lines, and the object logger.
#include "vltdocument/log.h"
#include "vltdocument/objectlogger.h"

#include "acad/commandline.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "rx/rxclass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

struct Message {
  std::string document, channel;
  vlt::LogLevel level;
  std::string text;
  bool operator==(const Message&) const = default;
};

class Recorder : public vlt::ILogListener {
 public:
  std::vector<Message> messages;

 private:
  void onLog(const std::string& document, const std::string& channel, vlt::LogLevel level,
             const std::string& text) override {
    messages.push_back({document, channel, level, text});
  }
};

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Logging : public ::testing::Test {
 protected:
  void TearDown() override {
    vlt::clearLogs();
    vlt::setGetAcApDocumentNameFn(nullptr);
  }
};

TEST_F(Logging, LevelsHaveTheirTexts) {
  EXPECT_EQ(vlt::to_string(vlt::LogLevel::INFO), L"INFO");
  EXPECT_EQ(vlt::to_string(vlt::LogLevel::WARNING), L"WARNING");
  EXPECT_EQ(vlt::to_string(vlt::LogLevel::DEBUG), L"DEBUG");
  EXPECT_EQ(vlt::to_string(vlt::LogLevel::ERROR), L"ERROR");
  EXPECT_EQ(vlt::to_string(vlt::LogLevel::FATAL), L"FATAL");
  EXPECT_EQ(vlt::to_string(static_cast<vlt::LogLevel>(0)), L"unknown");
  EXPECT_EQ(vlt::to_string(static_cast<vlt::LogLevel>(6)), L"unknown");
}

TEST_F(Logging, MessagesReachTheirChannelAndDefaultWithTheChannelTheyWereSentTo) {
  auto onX = std::make_shared<Recorder>();
  auto onDefault = std::make_shared<Recorder>();
  auto twice = std::make_shared<Recorder>();
  vlt::addLogListener("x", onX);
  vlt::addLogListener("x", onX);  // held once
  vlt::addLogListener(onDefault);
  vlt::addLogListener("x", twice);
  vlt::addLogListener("default", twice);

  vlt::log("x", vlt::LogLevel::ERROR, "boom");
  vlt::log(vlt::LogLevel::INFO, "plain");
  vlt::log("y", vlt::LogLevel::WARNING, "other");

  EXPECT_EQ(onX->messages, (std::vector<Message>{{"", "x", vlt::LogLevel::ERROR, "boom"}}));
  EXPECT_EQ(onDefault->messages, (std::vector<Message>{{"", "x", vlt::LogLevel::ERROR, "boom"},
                                                      {"", "default", vlt::LogLevel::INFO, "plain"},
                                                      {"", "y", vlt::LogLevel::WARNING, "other"}}));
  EXPECT_EQ(twice->messages.size(), 4u) << "boom twice, plain once, other once";
}

TEST_F(Logging, AListenerForOneLevelGetsOnlyThatLevel) {
  vlt::Log channel;
  auto warnings = std::make_shared<Recorder>();
  auto both = std::make_shared<Recorder>();
  channel.addListener(vlt::LogLevel::WARNING, warnings);
  channel.addListener(vlt::LogLevel::WARNING, both);
  channel.addListener(both);
  channel.log("x", vlt::LogLevel::INFO, "i");
  channel.log("x", vlt::LogLevel::WARNING, "w");
  ASSERT_EQ(warnings->messages.size(), 1u);
  EXPECT_EQ(warnings->messages[0].text, "w");
  EXPECT_EQ(both->messages.size(), 3u) << "a listener attached both ways hears the warning twice";
}

std::wstring drawing1() { return L"Drawing1.dwg"; }

TEST_F(Logging, TheFileListenerWritesOneFlushedLinePerMessage) {
  const auto path = std::filesystem::temp_directory_path() / "vltdocument_log_test.log";
  vlt::addListener(new vlt::FileLogListener(path.string()));
  vlt::log("x", static_cast<vlt::LogLevel>(4), "boom");
  EXPECT_EQ(fileText(path), "[] [x] ERROR : boom\n") << "flushed at once";
  vlt::setGetAcApDocumentNameFn(&drawing1);
  vlt::log("x", vlt::LogLevel::ERROR, "boom");
  EXPECT_EQ(fileText(path), "[] [x] ERROR : boom\n[Drawing1.dwg] [x] ERROR : boom\n");
  vlt::clearLogs();
  std::filesystem::remove(path);

  vlt::FileLogListener silent("/nonexistent-folder/x.log");
  vlt::addLogListener(std::shared_ptr<vlt::ILogListener>(&silent, [](vlt::ILogListener*) {}));
  vlt::log(vlt::LogLevel::ERROR, "nowhere");  // nothing happens
}

TEST_F(Logging, TheCommandLineListenerPrintsErrorsOfAllButTheQuietChannels) {
  vlt::addLogListener(std::make_shared<vlt::AcadConsoleLogger>());
  vlt::host::CommandLineCapture capture;
  vlt::log("x", vlt::LogLevel::DEBUG, "debug");
  vlt::log("x", vlt::LogLevel::WARNING, "warning");
  vlt::log("x", vlt::LogLevel::ERROR, "");
  for (const char* quiet : {"doc", "db", "sys", "MovedElementsReactor", "NamedSel"})
    vlt::log(quiet, vlt::LogLevel::FATAL, "quiet");
  EXPECT_EQ(capture.text(), L"");
  vlt::log("sysx", vlt::LogLevel::ERROR, "shown");
  vlt::log("x", vlt::LogLevel::FATAL, "100% %s");
  EXPECT_EQ(capture.text(), L"\n[sysx] ERROR : shown\n[x] FATAL : 100% %s") << "never read as a format";
}

TEST_F(Logging, AStreamLogsOneMessagePerLine) {
  auto all = std::make_shared<Recorder>();
  vlt::addLogListener(all);
  {
    vlt::LogStream stream("s", vlt::LogLevel::DEBUG);
    stream << "a" << 5 << "b\n";
    EXPECT_EQ(stream.pending(), "");
  }
  { vlt::LogStream("s", vlt::LogLevel::INFO) << "q"; }
  { vlt::LogStream stream("s", vlt::LogLevel::INFO); }
  { vlt::LogStream("s", vlt::LogLevel::INFO) << "one\ntwo\n\nthree"; }
  std::vector<std::string> texts;
  for (const Message& m : all->messages) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"a5b", "q", "one", "two", "three"}));
  EXPECT_EQ(all->messages[0].level, vlt::LogLevel::DEBUG);
}

TEST_F(Logging, AfterClearingTheChannelsExistAgainEmpty) {
  auto listener = std::make_shared<Recorder>();
  vlt::addLogListener("x", listener);
  vlt::clearLogs();
  vlt::log("x", vlt::LogLevel::ERROR, "lost");
  EXPECT_TRUE(listener->messages.empty());
  EXPECT_EQ(listener.use_count(), 1) << "the channel released its listener";
}

TEST(ObjectLogger, CountsOpeningsPerObjectOfTheWorkingDrawing) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  vlt::ObjectLogger& logger = vlt::ObjectLogger::instance();
  logger.clear();
  const AcDbObjectId id = db.blockTableId();
  logger.subOpen(id, AcDb::kForWrite, AcDbBlockTable::desc());
  logger.subOpen(id, AcDb::kForRead, nullptr);
  logger.subClose(id, nullptr);
  logger.subClose(db.layerTableId(), nullptr);
  ASSERT_EQ(logger.counters().size(), 2u);
  const auto& entry = logger.counters().at(id);
  EXPECT_EQ(entry.opened, 2);
  EXPECT_EQ(entry.closed, 1);
  EXPECT_EQ(entry.openedForWrite, 1);

  vlt::host::CommandLineCapture capture;
  logger.dump();
  const std::wstring blockTable = L"  2 opened    1 closed    class 'AcDbBlockTable'\n";
  const std::wstring layerTable = L"  0 opened    1 closed    class 'unknown'\n";
  EXPECT_EQ(capture.text(), L"vlt::ObjectLogger: 2 entries\n" + (id < db.layerTableId() ? blockTable + layerTable
                                                                                       : layerTable + blockTable))
      << "in id order";
  logger.clear();
  EXPECT_TRUE(logger.counters().empty());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
