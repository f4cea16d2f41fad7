// Key/value trees in the registry of the current user and typed values
// through the writers and readers of the serialization table.
#include "vltdocument/keyvalue.h"

#include "vlt_assert/recorder.h"
#include "vltdocument/log.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vlt::KeyValueSerialization;
using vlt::KeyValueTreeReaderWriter;
using vlt::smartassert::testing::AssertRecorder;

namespace {

struct Spring {
  double stiffness = 0.0;
  std::string name;
};

class Lines : public vlt::ILogListener {
 public:
  std::vector<std::pair<std::string, std::string>> lines;  // channel, message

 private:
  void onLog(const std::string&, const std::string& channel, vlt::LogLevel level, const std::string& text) override {
    if (level == vlt::LogLevel::DEBUG) lines.emplace_back(channel, text);
  }
};

std::wstring registryText(const wchar_t* path, const wchar_t* name, DWORD* type = nullptr) {
  wchar_t buffer[256] = {};
  DWORD size = sizeof(buffer);
  DWORD got = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, path, name, RRF_RT_ANY, &got, buffer, &size) != ERROR_SUCCESS) return L"<none>";
  if (type != nullptr) *type = got;
  return buffer;
}

class KeyValue : public ::testing::Test {
 protected:
  void SetUp() override {
    lines_ = std::make_shared<Lines>();
    vlt::addLogListener(lines_);
    KeyValueSerialization::instance().addValue_any(
        typeid(Spring), "test.spring",
        [](KeyValueTreeReaderWriter& rw, const boost::any& value) {
          const Spring& spring = boost::any_cast<const Spring&>(value);
          rw.keyvalue("stiffness", std::to_string(spring.stiffness)).keyvalue("name", spring.name);
        },
        [](KeyValueTreeReaderWriter& rw, boost::any& value) {
          Spring spring;
          spring.stiffness = std::stod(rw.get_keyvalue("stiffness", "0"));
          spring.name = rw.get_keyvalue("name", "");
          value = spring;
        });
  }
  void TearDown() override {
    KeyValueSerialization::instance().clear();
    vlt::clearLogs();
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  }
  std::shared_ptr<Lines> lines_;
};

TEST_F(KeyValue, ValuesAreWrittenAtThePathOfTheCurrentNode) {
  KeyValueTreeReaderWriter tree("Software\\Veltrane\\A");
  tree.nodeBegin("alpha").nodeBegin("beta").keyvalue("x", "1");
  DWORD type = 0;
  EXPECT_EQ(registryText(L"Software\\Veltrane\\A\\alpha\\beta", L"x", &type), L"1");
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  ASSERT_EQ(lines_->lines.size(), 1u);
  EXPECT_EQ(lines_->lines[0], (std::pair<std::string, std::string>("KeyValueTreeReaderWriter",
                                                                   "Software\\Veltrane\\A\\alpha\\beta\\x")))
      << "the path and key, not the value";

  tree.nodeEnd().nodeEnd().nodeEnd();
  EXPECT_EQ(tree.path(), "Software\\Veltrane\\A") << "nodeEnd at the root stays there";
  EXPECT_FALSE(tree.writeFailed());
}

TEST_F(KeyValue, TextsReadBackAsTheyWereWritten) {
  KeyValueTreeReaderWriter tree("Software\\Veltrane\\Texts");
  tree.keyvalue("Gr\xC3\xBC\xC3\x9F" "e", "\xE2\x82\xAC 5 \xC3\xA4");
  EXPECT_EQ(registryText(L"Software\\Veltrane\\Texts", L"Gr\u00fc\u00dfe"), L"\u20ac 5 \u00e4")
      << "the registry holds the wide text";
  EXPECT_EQ(tree.get_keyvalue("Gr\xC3\xBC\xC3\x9F" "e"), std::optional<std::string>("\xE2\x82\xAC 5 \xC3\xA4"));

  EXPECT_EQ(tree.get_keyvalue("missing"), std::nullopt);
  EXPECT_EQ(tree.get_keyvalue("missing", "fallback"), "fallback");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Texts", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  const DWORD number = 5;
  RegSetValueExW(key, L"number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
  RegCloseKey(key);
  EXPECT_EQ(tree.get_keyvalue("number"), std::optional<std::string>("")) << "present, but no text";
  EXPECT_EQ(tree.get_keyvalue("number", "fallback"), "");
}

TEST_F(KeyValue, ATypedValueRoundTripsThroughItsNode) {
  KeyValueTreeReaderWriter tree("Software\\Veltrane\\Props");
  tree.nodeBegin("element");
  EXPECT_TRUE(KeyValueSerialization::instance().tryWrite(tree, "K", Spring{2.5, "soft"}));
  EXPECT_EQ(tree.nodes(), (std::deque<std::string>{"element"}));
  EXPECT_EQ(registryText(L"Software\\Veltrane\\Props\\element\\K", L"__type"), L"test.spring");
  EXPECT_EQ(KeyValueSerialization::instance().getTypeId(typeid(Spring)), "test.spring");

  boost::any value;
  EXPECT_TRUE(KeyValueSerialization::instance().tryRead(tree, "K", value));
  EXPECT_EQ(tree.nodes(), (std::deque<std::string>{"element"}));
  const Spring* read = boost::any_cast<Spring>(&value);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->stiffness, 2.5);
  EXPECT_EQ(read->name, "soft");
}

TEST_F(KeyValue, UnknownTypesAndNodesWithoutTypeFail) {
  KeyValueTreeReaderWriter tree("Software\\Veltrane\\Props");
  AssertRecorder asserts;
  EXPECT_FALSE(KeyValueSerialization::instance().tryWrite(tree, "empty", boost::any()));
  EXPECT_FALSE(KeyValueSerialization::instance().tryWrite(tree, "int", 5));
  EXPECT_EQ(registryText(L"Software\\Veltrane\\Props\\empty", L"__type"), L"<none>") << "nothing is written";
  EXPECT_EQ(asserts.count("it != any_writers.end()"), 2u);

  tree.nodeBegin("plain").keyvalue("p", "1").nodeEnd();
  tree.nodeBegin("odd").keyvalue("__type", "unknown.id").nodeEnd();
  boost::any value;
  EXPECT_FALSE(KeyValueSerialization::instance().tryRead(tree, "plain", value));
  EXPECT_FALSE(KeyValueSerialization::instance().tryRead(tree, "odd", value));
  EXPECT_TRUE(value.empty());
  EXPECT_TRUE(tree.nodes().empty()) << "the node stack is restored whatever the outcome";
  EXPECT_EQ(asserts.count("type"), 1u);
  EXPECT_EQ(asserts.count("it != any_readers.end()"), 1u);

  std::vector<std::string> messages;
  for (const auto& [channel, text] : lines_->lines)
    if (channel.rfind("KeyValueSerialization", 0) == 0) messages.push_back(channel + ": " + text);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "KeyValueSerialization::tryWrite: FAILED to find serialization function for type: void",
                          "KeyValueSerialization::tryWrite: FAILED to find serialization function for type: int",
                          "KeyValueSerialization::tryRead: FAILED to read __type for id 'plain'",
                          "KeyValueSerialization::tryRead: FAILED to find serialization function for id 'odd' and "
                          "type: unknown.id"}));

  KeyValueSerialization::instance().clear();
  EXPECT_EQ(KeyValueSerialization::instance().getTypeId(typeid(Spring)), "");
}

TEST_F(KeyValue, ANodeReadsIntoAStorageEntryByEntry) {
  KeyValueTreeReaderWriter tree("Software\\Veltrane\\Node");
  tree.keyvalue("plain", "text");
  ASSERT_TRUE(KeyValueSerialization::instance().tryWrite(tree, "typed", Spring{1.0, "s"}));
  lines_->lines.clear();
  AssertRecorder asserts;
  vlt::KeyValueStorage storage;
  tree.read(storage);
  ASSERT_EQ(storage.size(), 2u);
  EXPECT_TRUE(storage.get("plain").empty()) << "a plain value reads as an empty value";
  ASSERT_NE(boost::any_cast<Spring>(&storage.values().at("typed")), nullptr);
  EXPECT_EQ(boost::any_cast<Spring>(storage.get("typed")).name, "s");
  std::vector<std::string> readLines;
  for (const auto& [channel, text] : lines_->lines)
    if (channel == "KeyValueTreeReaderWriter::tryRead") readLines.push_back(text);
  EXPECT_EQ(readLines, (std::vector<std::string>{"Software\\Veltrane\\Node-> failed to read"}));
}

TEST_F(KeyValue, TheIteratorGivesTheValuesAndThenTheSubkeys) {
  KeyValueTreeReaderWriter tree("Software\\Veltrane\\Iter");
  tree.keyvalue("text", "abc").nodeBegin("sub").keyvalue("inner", "1").nodeEnd();
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Veltrane\\Iter", 0, KEY_ALL_ACCESS, &key);
  const DWORD number = 7;
  RegSetValueExW(key, L"number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
  RegCloseKey(key);

  std::vector<std::pair<std::wstring, vlt::registry::Kind>> seen;
  for (auto it = tree.get_keyvalue_iterator(); !it.end(); it.next()) seen.emplace_back(it.name(), it.kind());
  EXPECT_EQ(seen, (std::vector<std::pair<std::wstring, vlt::registry::Kind>>{
                      {L"text", vlt::registry::kString}, {L"number", vlt::registry::kDword}, {L"sub", vlt::registry::kKey}}));

  vlt::registry::iterator missing(HKEY_CURRENT_USER, L"Software\\Veltrane\\Nothing");
  EXPECT_TRUE(missing.end());
  EXPECT_EQ(missing.kind(), vlt::registry::kOther);
}

TEST_F(KeyValue, AFailedRegistryWriteIsRememberedAndFailsTheTypedWrite) {
  KeyValueTreeReaderWriter tree("\\not a path");
  testing::internal::CaptureStderr();
  tree.keyvalue("x", "1");
  EXPECT_TRUE(tree.writeFailed());
  EXPECT_NE(tree.lastWriteError(), ERROR_SUCCESS);
  EXPECT_FALSE(KeyValueSerialization::instance().tryWrite(tree, "K", Spring{1.0, "s"}));
  EXPECT_EQ(tree.writeFailures(), 4u);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("registry::set(): ", 0), 0u) << err;
}

}  // namespace
