/*
 * Checks the small record that the data plug-in base writes ahead of a derived plug-in's own data:
 * a version, the enabled flag and an end word. A minimal derived plug-in saves the base part first
 * and loads it first, keeps the base's answer apart and judges only its own part. The tests read
 * the raw words, feed in altered base records, and send the plug-in through the frame. They rest
 * on the base taking its whole record from the archive even when it refuses it, because the
 * derived fields are read from where it stops.
 */
#include "vltstructelem/plugins/datapluginbase.h"

#include "plugins/plugin_fixture.h"

#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::be::test::datapluginbase_test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;

// A data plug-in with a record of its own after the base's, which reads on
// whatever the base answers.
class DataPlugin : public BEDataPlugin_Base {
 public:
  static constexpr unsigned int kOwnMagic = 0x0dd5u;
  const std::string& pluginId() const override {
    static const std::string id = "test.data";
    return id;
  }
  bool onSave(vlt::serialization::IOutArchive& archive) const override {
    BEDataPlugin_Base::onSave(archive);
    archive & 1u & own & kOwnMagic;
    return true;
  }
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned int version) override {
    // The answer is stored, not returned, so a refused base record does not end the load. The
    // `version` passed in is not this record's own; that one is read below.
    baseRead = BEDataPlugin_Base::onLoad(archive, version);
    unsigned int ownVersion = 0;
    unsigned int magic = 0;
    archive & ownVersion & own & magic;
    return magic == kOwnMagic;
  }

  int own = 0;
  bool baseRead = false;
};

// Passes on no pointer lists, as the records here hold no ids.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

TEST_F(PluginTest, DataPluginFlagGoesAtTheHeadOfTheDerivedRecord) {
  DataPlugin plugin;
  EXPECT_TRUE(plugin.isEnabled());
  plugin.own = 42;
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    plugin.setEnabled(enabled);
    BinaryOutArchive out;
    ASSERT_TRUE(plugin.onSave(out));

    auto raw = readerOf(out);
    unsigned int version = 0;
    // Starts as the opposite of what was saved, so a flag that is not read cannot pass.
    bool flag = !enabled;
    unsigned int magic = 0;
    raw & version & flag & magic;
    EXPECT_EQ(version, 1u);
    EXPECT_EQ(flag, enabled);
    EXPECT_EQ(magic, 0x647af36au);

    DataPlugin back;
    auto in = readerOf(out);
    AssertRecorder asserts;
    ASSERT_TRUE(back.onLoad(in, 6));
    EXPECT_TRUE(back.baseRead);
    EXPECT_EQ(back.isEnabled(), enabled);
    EXPECT_EQ(back.own, 42);
    // Equal positions show that nothing of the record is left over and nothing beyond it was
    // taken.
    EXPECT_EQ(in.marker(), out.marker());
    EXPECT_TRUE(asserts.empty());
  }
}

TEST_F(PluginTest, DamagedAndNewerDataPluginBaseRecordsAreReadWholeAndRefused) {
  struct Case {
    unsigned int version;
    unsigned int magic;
    bool baseRead;
    const char* report;  // null: none
  };
  // A wrong end word and a newer version are refused, while version 0 is reported but accepted. In
  // all three the stored flag `false` is still taken over.
  for (const Case& c :
       {Case{1, 0x647af36bu, false, "magic == kMagic"}, Case{2, 0x647af36au, false, "version <= kVersion"},
        Case{0, 0x647af36au, true, "version == kVersion"}}) {
    SCOPED_TRACE(c.version);
    BinaryOutArchive out;
    out & c.version & false & c.magic;
    out & 1u & 7 & DataPlugin::kOwnMagic;
    DataPlugin back;
    auto in = readerOf(out);
    AssertRecorder asserts;
    EXPECT_TRUE(back.onLoad(in, 6)) << "the derived record is read after the base's";
    EXPECT_EQ(back.baseRead, c.baseRead);
    EXPECT_FALSE(back.isEnabled());
    EXPECT_EQ(back.own, 7);
    EXPECT_EQ(asserts.count(c.report), 1u);
    if (c.magic != DataPlugin::kMagic) {
      EXPECT_EQ(asserts.last().message(), "filing error");
    }
  }
}

TEST_F(PluginTest, ThePluginFrameCarriesADerivedDataPlugin) {
  DataPlugin plugin;
  plugin.setEnabled(false);
  // Both values differ from those of a fresh plug-in, so the read must have set them.
  plugin.own = -3;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const vlt::elem::ElementBase::IPlugin&>(plugin).save(out));
  DataPlugin back;
  auto in = readerOf(out);
  ASSERT_TRUE(static_cast<vlt::elem::ElementBase::IPlugin&>(back).load(in, 6));
  EXPECT_FALSE(back.isEnabled());
  EXPECT_EQ(back.own, -3);
}

}  // namespace
}  // namespace vlt::be::test::datapluginbase_test
