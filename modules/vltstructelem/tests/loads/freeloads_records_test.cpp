// The free loads' records (every version: older ones with their defaults,
// newer ones refused, a wrong end word) and their key/value prefixes.
#include "loads/loads_fixture.h"

#include "vltdocument/keyvaluestorage.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"

#include <boost/any.hpp>

namespace vlt::be::test {
namespace {

using vlt::elem::FreeAreaLoad;
using vlt::elem::FreeLineLoad;
using vlt::elem::FreePointLoad;
using vlt::elem::FreeVolumeLoad;

using FreeLoadRecordTest = LoadTest;

// Words from the end: 1 the frame's end word, 2 the load's end word.
TEST_F(FreeLoadRecordTest, AreaLoadVersions) {
  FreeAreaLoad load;
  // The 5 is easy to tell from the version 2 next to it, and it must come back as it was filed.
  load.setAreaLoadDistribution(static_cast<FreeAreaLoad::AreaLoadDistribution>(5));
  Record r = recordOf(load);
  EXPECT_EQ(r.word(2), FreeAreaLoad::kMagic);
  EXPECT_EQ(r.word(3), 5u);
  EXPECT_EQ(r.word(4), 2u);
  {
    FreeAreaLoad back;
    asserts.clear();
    EXPECT_TRUE(read(back, r));
    EXPECT_EQ(static_cast<int>(back.getAreaLoadDistribution()), 5);
    EXPECT_TRUE(asserts.empty());
  }
  {
    Record v1 = r;
    // Word 3 is the distribution. Once it is erased, the version moves from word 4 to word 3,
    // where it is set to 1, which gives the shorter record of the first version.
    v1.erase(3);
    v1.setWord(3, 1);
    FreeAreaLoad back;
    // Set to something other than the default, so that the uniform distribution afterwards can
    // only come from reading the old record.
    back.setAreaLoadDistribution(FreeAreaLoad::ALD_LINEAR);
    EXPECT_TRUE(read(back, v1));
    EXPECT_EQ(back.getAreaLoadDistribution(), FreeAreaLoad::ALD_UNIFORM);
  }
  {
    Record v3 = r;
    v3.setWord(4, 3);
    FreeAreaLoad back;
    asserts.clear();
    EXPECT_FALSE(read(back, v3));
    EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  }
  {
    Record wrong = r;
    // Unlike the grouper, a load refuses a record whose end word is wrong.
    wrong.setWord(2, 0x12345678);
    FreeAreaLoad back;
    EXPECT_FALSE(read(back, wrong));
  }
}

TEST_F(FreeLoadRecordTest, TheTextPlaceIsNotFiled) {
  auto* owner = curveThrough({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true);
  auto load = std::make_shared<FreeAreaLoad>();
  owner->addPlugin(load);
  FreeAreaLoad::DrawAsTextData data;
  data.textSize = 2.0;
  load->setDrawAsTextData(data);
  ASSERT_TRUE(load->getDrawAsTextData());
  FreeAreaLoad back;
  // The place for the text is working state of the object in memory; the record has no field for
  // it, so a load read back has none.
  EXPECT_TRUE(read(back, recordOf(*load)));
  EXPECT_FALSE(back.getDrawAsTextData());
  // The curve was never added to the drawing, so the test has to delete it.
  delete owner;
}

TEST_F(FreeLoadRecordTest, LineLoadVersions) {
  FreeLineLoad load;
  EXPECT_EQ(load.getDistribution(), vlt::elem::LD_LINE);
  load.setLineLoadDistribution(FreeLineLoad::LLD_PREDEFINED);
  load.setPredefDistributionCurve(7);
  // From the end, the load's own part reads end word, curve 7, distribution 2, version 2.
  Record r = recordOf(load);
  EXPECT_EQ(r.word(2), FreeLineLoad::kMagic);
  EXPECT_EQ(r.word(3), 7u);
  EXPECT_EQ(r.word(4), 2u);
  EXPECT_EQ(r.word(5), 2u);
  FreeLineLoad back;
  EXPECT_TRUE(read(back, r));
  EXPECT_EQ(back.getLineLoadDistribution(), FreeLineLoad::LLD_PREDEFINED);
  EXPECT_EQ(back.getPredefDistributionCurve(), 7);

  Record v1 = r;
  // Erasing word 3 twice takes out first the curve and then the distribution, which has moved into
  // its place. The version, once at word 5, is then at word 3. The first version knew neither
  // field, so both get their defaults.
  v1.erase(3);
  v1.erase(3);
  v1.setWord(3, 1);
  FreeLineLoad older;
  EXPECT_TRUE(read(older, v1));
  EXPECT_EQ(older.getLineLoadDistribution(), FreeLineLoad::LLD_LINEAR);
  EXPECT_EQ(older.getPredefDistributionCurve(), 1);
  EXPECT_EQ(older.getDistribution(), vlt::elem::LD_LINE);

  Record v3 = r;
  v3.setWord(5, 3);
  EXPECT_FALSE(read(older, v3));
}

TEST_F(FreeLoadRecordTest, PointAndVolumeLoadVersions) {
  FreePointLoad point;
  Record p = recordOf(point);
  EXPECT_EQ(p.word(2), FreePointLoad::kMagic);
  // The version stands right before the end word: a point load files no fields of its own between
  // the two.
  EXPECT_EQ(p.word(3), 1u);
  EXPECT_TRUE(read(point, p));
  p.setWord(3, 2);
  asserts.clear();
  EXPECT_FALSE(read(point, p));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);

  // A new volume load: 1, 0.0, 0, the end word.
  FreeVolumeLoad volume;
  Record v = recordOf(volume);
  EXPECT_EQ(v.word(2), FreeVolumeLoad::kMagic);
  // The increment is a double and fills two words, 4 and 5, which puts the version at word 6, with
  // the direction at word 3.
  EXPECT_EQ(v.word(3), 0u);
  EXPECT_EQ(v.word(4), 0u);
  EXPECT_EQ(v.word(5), 0u);
  EXPECT_EQ(v.word(6), 1u);
  FreeVolumeLoad filled;
  filled.setLoadIncrementValue(2.5);
  filled.setLoadIncrementDirection(FreeVolumeLoad::IncrementDirection::ID_MINUS_Y);
  FreeVolumeLoad back;
  EXPECT_TRUE(read(back, recordOf(filled)));
  EXPECT_EQ(back.getLoadIncrementValue(), 2.5);
  EXPECT_EQ(back.getLoadIncrementDirection(), FreeVolumeLoad::IncrementDirection::ID_MINUS_Y);
  v.setWord(6, 2);
  EXPECT_FALSE(read(back, v));
  // `back` still holds what the good read gave it: a newer version is refused before any field is
  // overwritten.
  EXPECT_EQ(back.getLoadIncrementValue(), 2.5);
  EXPECT_EQ(back.getLoadIncrementDirection(), FreeVolumeLoad::IncrementDirection::ID_MINUS_Y);
}

TEST_F(FreeLoadRecordTest, KeyValuePrefixes) {
  auto keys = [](const vlt::elem::ElementBase::IPlugin& plugin) {
    vlt::KeyValueStorage storage;
    plugin.save(storage);
    return storage;
  };
  FreeAreaLoad area;
  area.setDistribution(vlt::elem::LD_AREA);
  area.setAreaLoadDistribution(FreeAreaLoad::ALD_LINEAR);
  // The cast to int throws if the value was stored as another type, so these checks cover the type
  // of each entry as well as its number.
  EXPECT_EQ(boost::any_cast<int>(keys(area).get("load/area/free/area_load_distribution_type")), 1);
  // Any id that is not null will do here. Once the load has an element, its keys move from the
  // "free" prefix to "element_based".
  area.setElement(AcDbObjectId(db->blockTableId()));
  EXPECT_TRUE(keys(area).contains("load/area/element_based/area_load_distribution_type"));

  FreeLineLoad line;
  // A new line load writes linear (0) and curve 1, the same defaults that a record of the first
  // version is read with.
  const vlt::KeyValueStorage lineKeys = keys(line);
  EXPECT_EQ(boost::any_cast<int>(lineKeys.get("load/line/free/line_load_distribution_type")), 0);
  EXPECT_EQ(boost::any_cast<int>(lineKeys.get("load/line/free/line_load_distribution_curve")), 1);

  FreeVolumeLoad volume;
  volume.setDistribution(vlt::elem::LD_VOLUME);
  volume.setLoadIncrementValue(1.5);
  volume.setLoadIncrementDirection(FreeVolumeLoad::IncrementDirection::ID_PLUS_X);
  const vlt::KeyValueStorage volumeKeys = keys(volume);
  EXPECT_EQ(boost::any_cast<double>(volumeKeys.get("load/volume/free/increment")), 1.5);
  EXPECT_EQ(boost::any_cast<int>(volumeKeys.get("load/volume/free/increment_direction")), 1);
}

}  // namespace
}  // namespace vlt::be::test
