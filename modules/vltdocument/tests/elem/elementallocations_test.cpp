// What reading an element record allocates (the program counts its
// allocations): the plug-ins' data blocks of a record are read into one
// buffer, so a block costs no allocation of its own; an empty log takes
// nothing.
#include "elem_fixture.h"

#include "db/binarydwgfiler.h"
#include "db/testing/allocationcount.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

namespace vlt::elem::test {
namespace {

using vlt::testing::allocationCount;

class ElementAllocations : public ElementTest {
 protected:
  ScopedPluginRegistration recording{RecordingPlugin::kId, &RecordingPlugin::createPlugin};

  // The record of an element of `count` recording plug-ins.
  static std::vector<std::uint8_t> record(int count) {
    TestElement element;
    for (int i = 0; i < count; ++i) {
      auto plugin = std::make_shared<RecordingPlugin>("p", nullptr);
      plugin->value = i;
      element.addPlugin(plugin);
    }
    return recordOf(element);
  }

  // Allocations to read `bytes` into an element that was read once before.
  static long allocationsToRead(const std::vector<std::uint8_t>& bytes) {
    TestElement element;
    {
      BinaryDwgFiler first(std::span<const std::uint8_t>(bytes), {});
      EXPECT_EQ(element.ElementBase::dwgInFields(&first), Acad::eOk);
    }
    BinaryDwgFiler f(std::span<const std::uint8_t>(bytes), {});
    const long before = allocationCount.load();
    EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
    return allocationCount.load() - before;
  }
};

TEST_F(ElementAllocations, APluginsDataBlockIsReadWithoutAnAllocationOfItsOwn) {
  const long four = allocationsToRead(record(4));
  const long twelve = allocationsToRead(record(12));
  const long perPlugin = (twelve - four) / 8;
  EXPECT_EQ((twelve - four) % 8, 0) << "every plug-in costs the same";
  // What stays: the id as read and its narrow form, the plug-in made by its
  // registration and what the test plug-in allocates itself. The data block
  // took two more (a shared vector and its bytes) and the id's narrow form
  // two more (10 in all).
  EXPECT_LE(perPlugin, 6);
}

// A first read into a new element: its list of plug-ins is made once for
// the count on file, not grown plug-in by plug-in (a list grown so would
// take one allocation more at the third, fifth and ninth plug-in), and the
// empty property trees of the element and its plug-ins cost nothing.
TEST_F(ElementAllocations, AFirstReadMakesThePluginListOnceAndEmptyTreesCostNothing) {
  // Records of an element of a drawing (one without would be reported).
  auto record = [](int count) {
    TestElement element;
    element.setNodDatabaseId(AcDbObjectId(), L"a drawing.vdwg");
    for (int i = 0; i < count; ++i) element.addPlugin(std::make_shared<RecordingPlugin>("p", nullptr));
    return recordOf(element);
  };
  auto firstRead = [](const std::vector<std::uint8_t>& bytes) {
    TestElement element;
    BinaryDwgFiler f(std::span<const std::uint8_t>(bytes), {});
    const long before = allocationCount.load();
    EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
    return allocationCount.load() - before;
  };
  // No plug-in: the element's data block, the drawing's name as read and
  // kept (not copied once more on the way), the element's own start;
  // nothing for its empty tree, property list or log.
  EXPECT_LE(firstRead(record(0)), 4);
  firstRead(record(1));  // the registry keeps the id it found
  std::vector<long> reads;
  for (int count = 2; count <= 9; ++count) reads.push_back(firstRead(record(count)));
  const long perPlugin = reads[1] - reads[0];
  for (std::size_t i = 1; i < reads.size(); ++i)
    EXPECT_EQ(reads[i] - reads[i - 1], perPlugin) << "plug-in " << i + 2 << " costs what each other does";
  // The plug-in made, its id as read, what the test plug-in allocates
  // itself; nothing for its empty tree, nor for the id's narrow form (made
  // in the room of the one before).
  EXPECT_LE(perPlugin, 3);
}

// Drawings hold their records in the compact encoding, where a plug-in's id
// is its bytes: it is read as them into the narrow id the registry is asked
// for, without a wide text of its own on the way, and answers the same
// plug-ins and values as the same record in the fixed encoding.
TEST_F(ElementAllocations, APluginIdHeldAsBytesIsReadWithoutAWideText) {
  auto record = [](int count, vlt::host::FilerEncoding encoding) {
    TestElement element;
    element.setNodDatabaseId(AcDbObjectId(), L"a drawing.vdwg");
    for (int i = 0; i < count; ++i) {
      auto plugin = std::make_shared<RecordingPlugin>("p", nullptr);
      plugin->value = 10 + i;
      element.addPlugin(plugin);
    }
    BinaryDwgFiler out;
    out.setEncoding(encoding);
    EXPECT_EQ(element.ElementBase::dwgOutFields(&out), Acad::eOk);
    return out.data();
  };
  // Allocations of a first read of records of 2 and 10 plug-ins.
  auto reads = [&](vlt::host::FilerEncoding encoding) {
    std::array<long, 2> counts{};
    for (int k = 0; k < 2; ++k) {
      const std::vector<std::uint8_t> bytes = record(k == 0 ? 2 : 10, encoding);
      TestElement element;
      BinaryDwgFiler f(std::span<const std::uint8_t>(bytes), {});
      f.setEncoding(encoding);
      const long before = allocationCount.load();
      EXPECT_EQ(element.ElementBase::dwgInFields(&f), Acad::eOk);
      counts[k] = allocationCount.load() - before;
      const auto plugins = element.getConstPluginIterator();
      EXPECT_EQ(plugins.end() - plugins.begin(), k == 0 ? 2 : 10);
      int expected = 10;
      for (auto it = plugins.begin(); it != plugins.end(); ++it) {
        const ElementBase::PluginPtr& plugin = *it;
        EXPECT_EQ(plugin->pluginId(), RecordingPlugin::kId);
        const auto* recording = dynamic_cast<const RecordingPlugin*>(plugin.get());
        EXPECT_NE(recording, nullptr);
        if (recording != nullptr) {
          EXPECT_EQ(recording->value, expected);
        }
        ++expected;
      }
    }
    return counts;
  };
  const std::array<long, 2> fixed = reads(vlt::host::FilerEncoding::kFixed);
  const std::array<long, 2> compact = reads(vlt::host::FilerEncoding::kCompact);
  // A plug-in is what its registration makes and what the test plug-in
  // allocates as it loads; its id costs nothing.
  EXPECT_LE((compact[1] - compact[0]) / 8, 2);
  EXPECT_EQ((compact[1] - compact[0]) % 8, 0) << "every plug-in costs the same";
  // Each id read as wide text took a text of its own.
  EXPECT_GE(fixed[1] - compact[1], 10);
}

// An element's log, which most elements hold empty, takes no memory until
// its first entry.
TEST_F(ElementAllocations, AnEmptyLogTakesNoMemory) {
  long before = allocationCount.load();
  vlt::ElementLog log;
  EXPECT_EQ(allocationCount.load() - before, 0);
  log.append(vlt::LogLevel::WARNING, 7, 0);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(log.hasMsgId(7));
  log.clear();
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vlt::elem::test
