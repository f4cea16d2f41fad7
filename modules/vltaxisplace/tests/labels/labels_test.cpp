// The label plug-ins: labels by index with their defaults, their blocks
// (the derived block holding the base block whole), the target point's
// endpoint, and the axis label's drawing (labels in index order, the leader
// and its arrow head), also in its proxy graphics.
#include "fixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "display/proxygraphics.h"
#include "display/scene.h"
#include "vltaxisplace/labels.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/system.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/endpointinterface.h"

namespace vlt::test {
namespace {

using Base = Plugin_Label_Base;
using Ref = Plugin_Label_RefToAxis;
using vlt::be::VLT_BEPoint;
using vlt::display::Kind;
using vlt::display::Primitive;
using vlt::kit::ItemWriter;

// Labels are set by index on a plug-in, and its saved block is compared with one that
// writeBaseBlock lays out by hand; altered blocks are then loaded to see which are refused. The
// axis label's block wraps a whole base block, so the same writer serves both classes. For
// drawing, addLabelled puts an axis label on a point in the database, and the tests look at the
// primitives that point yields. The point refers to the system from addSystem, whose properties
// the last test changes to switch the label off.
std::shared_ptr<Base> newBase() { return std::dynamic_pointer_cast<Base>(Base::createPlugin()); }

// Writes the version, the label count, then index, text, offset and attachment per label, and last
// the flag, the id and the end word. The offset is no argument but follows from the index: label 7
// gets (7, 0, 0). A plug-in compared with this block must therefore set its labels with the offset
// (index, 0, 0).
void writeBaseBlock(ItemWriter& items, unsigned version, std::initializer_list<std::tuple<int, std::wstring, int>> labels,
                    bool autoCreated, const std::string& id, unsigned magic = Base::kMagic) {
  items.write(version);
  items.write(static_cast<unsigned>(labels.size()));
  for (const auto& [index, text, attachment] : labels) {
    items.write(index);
    items.write(text);
    items.write(AcGeVector3d(index, 0, 0));
    items.write(attachment);
  }
  items.write(autoCreated);
  items.write(id);
  items.write(magic);
}

class LabelsTest : public AxisTest {
 protected:
  // A point at (10, 0, 0) with an axis label pointing at `target`.
  AcDbObjectId addLabelled(const AcGePoint3d& target) {
    auto* point = new VLT_BEPoint(AcGePoint3d(10, 0, 0));
    point->setNodDatabaseId(addSystem(), vlt::adb::kStandardNodAdbName);
    auto label = std::make_shared<Ref>();
    // The labels are set in the order 7, 2, 5 while their offsets rise with the index: y is 1 for
    // 2, 2 for 5 and 3 for 7. Index order and order of setting thus give different drawings.
    label->setLabel(7, L"seven", AcGeVector3d(0, 3, 0));
    label->setLabel(2, L"two", AcGeVector3d(0, 1, 0));
    label->setLabel(5, L"five", AcGeVector3d(0, 2, 0));
    label->setTargetPoint(target);
    point->addPlugin(label);
    return vlt::host::testing::addEntity(*db, point);
  }
};

TEST_F(LabelsTest, LabelsKeepTheirDefaultsAndOptionalValuesOnlyInMemory) {
  auto p = newBase();
  EXPECT_FALSE(p->label(0));
  EXPECT_TRUE(p->autoCreated());
  EXPECT_FALSE(p->userDefined());
  EXPECT_TRUE(p->getId().empty());
  // A plug-in with nothing set files no labels, the flag true and an empty id.
  EXPECT_TRUE(saved(*p) == block([](ItemWriter& items) { writeBaseBlock(items, 1, {}, true, ""); }));
  p->setLabel(3, L"A", AcGeVector3d(1, 2, 3));
  ASSERT_TRUE(p->label(3));
  EXPECT_EQ(p->label(3)->attachment, 1);
  EXPECT_FALSE(p->label(3)->first);
  EXPECT_FALSE(p->label(2));
  // A copy is changed and set back whole, since the overload with text and offset has no way to
  // pass an attachment or the optional values.
  Base::Label l = *p->label(3);
  l.attachment = 5;
  l.first = 1.5;
  l.second = 2.5;
  p->setLabel(3, l);
  // Setting an index that exists changes the label in place: text and offset are new, while
  // attachment 5 and first 1.5 stay.
  p->setLabel(3, L"B", AcGeVector3d(0, 0, 1));
  EXPECT_EQ(p->label(3)->attachment, 5) << "text and offset leave the attachment";
  EXPECT_EQ(p->label(3)->first, 1.5);
  EXPECT_EQ(p->label(3)->text, L"B");
  p->setAutoCreated(false);
  EXPECT_TRUE(p->userDefined());
  auto back = newBase();
  ASSERT_TRUE(load(*back, saved(*p)));
  EXPECT_EQ(back->label(3)->attachment, 5);
  EXPECT_FALSE(back->label(3)->first) << "the optional values are not filed";
  EXPECT_FALSE(back->label(3)->second);
  EXPECT_FALSE(back->autoCreated());
}

TEST_F(LabelsTest, BlocksFileLabelsInIndexOrderAndRefuseWhatTheyDoNotKnow) {
  auto p = newBase();
  // Set as 7, 2, 5 and expected in the block as 2, 5, 7, so filing in the order of setting would
  // fail.
  for (int i : {7, 2, 5}) {
    p->setLabel(i, L"L" + std::to_wstring(i), AcGeVector3d(i, 0, 0));
  }
  p->setId("id");
  EXPECT_TRUE(saved(*p) == block([](ItemWriter& items) {
    writeBaseBlock(items, 1, {{2, L"L2", 1}, {5, L"L5", 1}, {7, L"L7", 1}}, true, "id");
  }));
  // A repeated index replaces the earlier label; an attachment below 1 is
  // reported and kept.
  auto read = newBase();
  // Index 9 does not occur in the block loaded next, so it can only be found afterwards if the
  // read added to the old labels.
  read->setLabel(9, L"gone", AcGeVector3d());
  ASSERT_TRUE(load(*read, block([](ItemWriter& items) {
    writeBaseBlock(items, 1, {{4, L"first", 1}, {4, L"second", 0}}, false, "x");
  })));
  EXPECT_FALSE(read->label(9)) << "a read replaces the labels";
  EXPECT_EQ(read->label(4)->text, L"second");
  EXPECT_EQ(read->label(4)->attachment, 0);
  EXPECT_EQ(asserts.count("tmp >= AcDbMText::kTopLeft"), 1u);
  EXPECT_EQ(read->getId(), "x");
  // Version 2 is one above the version a save writes; the rest of the block is valid, so the
  // version alone causes the refusal.
  EXPECT_FALSE(load(*read, block([](ItemWriter& items) { writeBaseBlock(items, 2, {}, true, ""); })));
  // A count beyond the data ends with the first label that is not there
  // (the memory archive throws at its end; the element's read takes that as
  // a failed load).
  bool loaded = true;
  // Both ways to fail count: load answering false and the archive throwing. `loaded` starts as
  // true so that the check below passes only if one of them happened.
  try {
    loaded = load(*read, block([](ItemWriter& items) {
      items.write(1u);
      // The largest 32-bit count, followed by a single index: the data ends at the first label's
      // text, so the reader must not depend on the count being plausible.
      items.write(0xFFFFFFFFu);
      items.write(1);
    }));
  } catch (const std::exception&) {
    loaded = false;
  }
  EXPECT_FALSE(loaded);
  // A complete block with another end word: all fields can be read and the load must still fail.
  EXPECT_FALSE(load(*read, block([](ItemWriter& items) { writeBaseBlock(items, 1, {}, true, "", 0x1234); })));
  // The axis label: its version, the base block whole, the target, its end word.
  Ref r;
  r.setLabel(1, L"one", AcGeVector3d(1, 0, 0));
  r.setTargetPoint(AcGePoint3d(4, 5, 6));
  // Two frames nest here. The outer version comes first, then the base block with its own version
  // and its own end word, then the target and the outer end word.
  const Saved want = block([](ItemWriter& items) {
    items.write(1u);
    writeBaseBlock(items, 1, {{1, L"one", 1}}, true, "");
    items.write(AcGePoint3d(4, 5, 6));
    items.write(Ref::kMagic);
  });
  EXPECT_TRUE(saved(r) == want);
  Ref back;
  ASSERT_TRUE(load(back, want));
  EXPECT_EQ(back.getTargetPoint(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(back.label(1)->text, L"one");
  EXPECT_FALSE(load(back, block([](ItemWriter& items) {
    items.write(1u);
    writeBaseBlock(items, 1, {}, true, "");
    items.write(AcGePoint3d(4, 5, 6));
    // The base class's end word stands where the axis label's belongs, which must not pass
    // although the fields before it are right.
    items.write(Base::kMagic);
  })));
  // Nothing follows the version, and the memory archive throws at its end, so load can answer
  // false here only by refusing the version before it reads on.
  EXPECT_FALSE(load(back, block([](ItemWriter& items) { items.write(2u); })));
}

TEST_F(LabelsTest, TheTargetPointIsAnEndpoint) {
  Ref r;
  vlt::geom::EndpointInterface endpoints;
  r.onQueryEndpointInterface(endpoints);
  EXPECT_EQ(endpoints.getPointIds(true), std::set<std::string>{"label.target_point"});
  // The point set through the interface must arrive in the plug-in itself, which shows that the
  // endpoint writes through and is no copy taken when it was queried.
  endpoints.setPoint("label.target_point", AcGePoint3d(1, 2, 3));
  EXPECT_EQ(r.getTargetPoint(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(endpoints.getPoint("label.target_point"), AcGePoint3d(1, 2, 3));
}

TEST_F(LabelsTest, BothGoThroughEveryPathOfTheirPoint) {
  {
    vlt::kit::testing::PluginCase<Base, VLT_BEPoint> c;
    c.make = [](AcDbDatabase&) {
      auto p = newBase();
      // Label, id and flag all differ from what a new plug-in holds (no labels, empty id, flag
      // true), so a path that drops one of them shows in the comparison.
      p->setLabel(2, L"zwei", AcGeVector3d(0, 1, 0));
      p->setId("plc");
      p->setAutoCreated(false);
      return p;
    };
    c.makeElement = [] { return new VLT_BEPoint(AcGePoint3d(1, 2, 0)); };
    c.expectEqual = [](const Base& want, const Base& got) {
      EXPECT_EQ(got.label(2)->text, want.label(2)->text);
      EXPECT_EQ(got.getId(), want.getId());
      EXPECT_EQ(got.autoCreated(), want.autoCreated());
    };
    vlt::elem::testing::expectPluginRoundTrips(c);
  }
  vlt::kit::testing::PluginCase<Ref, VLT_BEPoint> c;
  c.make = [](AcDbDatabase&) {
    auto p = std::make_shared<Ref>();
    p->setLabel(2, L"zwei", AcGeVector3d(0, 1, 0));
    p->setTargetPoint(AcGePoint3d(3, 4, 0));
    return p;
  };
  c.makeElement = [] { return new VLT_BEPoint(AcGePoint3d(1, 2, 0)); };
  c.expectEqual = [](const Ref& want, const Ref& got) {
    EXPECT_EQ(got.label(2)->text, want.label(2)->text);
    EXPECT_EQ(got.getTargetPoint(), want.getTargetPoint());
  };
  vlt::elem::testing::expectPluginRoundTrips(c);
}

TEST_F(LabelsTest, TheAxisLabelDrawsItsLabelsInOrderAndALeaderToItsTarget) {
  const AcDbObjectId id = addLabelled(AcGePoint3d(20, 0, 0));
  const auto all = drawn(id);
  const auto texts = of(all, Kind::kText);
  // Asserted, not just expected, because the lines below index the three texts.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text(), L"two");
  EXPECT_EQ(texts[1]->text(), L"five");
  EXPECT_EQ(texts[2]->text(), L"seven");
  // The heights follow the offsets' y of 1, 2 and 3, so the labels are checked by position as well
  // as by the order they are drawn in.
  EXPECT_LT(texts[0]->center().y, texts[1]->center().y);
  EXPECT_LT(texts[1]->center().y, texts[2]->center().y);
  bool leader = false;
  for (const auto* p : of(all, Kind::kPolyline)) {
    // The leader is recognised by its ends, the point's position and the target, and searched for
    // among all polylines, so its place in the drawing order does not matter.
    if (p->points.size() == 2 && p->points[0].isEqualTo(AcGePoint3d(10, 0, 0)) &&
        p->points[1].isEqualTo(AcGePoint3d(20, 0, 0)))
      leader = true;
  }
  EXPECT_TRUE(leader);
  // Three texts and one leader make four primitives; the arrow head has to add at least one more.
  EXPECT_GT(all.size(), 4u) << "the arrow head";
  // In the proxy graphics too.
  std::vector<std::uint8_t> bytes;
  {
    auto point = open<AcDbEntity>(id);
    bytes = vlt::display::makeProxyGraphics(point.object(), db);
  }
  vlt::display::Scene scene;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, scene, db));
  int proxyTexts = 0;
  for (const auto& p : scene.primitives()) proxyTexts += p.kind == Kind::kText ? 1 : 0;
  EXPECT_EQ(proxyTexts, 3);
}

TEST_F(LabelsTest, ATargetOnThePointAndTheSystemsSwitchesAreHandled) {
  // The target equals the point's own position, so the leader has no length and gives the arrow
  // head no direction. The three texts must be drawn all the same.
  const AcDbObjectId id = addLabelled(AcGePoint3d(10, 0, 0));
  EXPECT_EQ(of(drawn(id), Kind::kText).size(), 3u) << "a zero leader draws, its arrow head falls back";
  std::shared_ptr<vlt::System> system = vlt::SystemManager::instance().getSystemById(addSystem());
  ASSERT_TRUE(system);
  // With this property true the label draws no text; the system is consulted at drawing time, as
  // the point itself has not been changed.
  system->properties().set("cme_is_active", true);
  EXPECT_TRUE(of(drawn(id), Kind::kText).empty());
  // Of another type: read as absent, reported.
  system->properties().erase("cme_is_active");
  // An int 1 is not taken for the bool true, so the texts are back.
  system->properties().set("cme_is_active", 1);
  EXPECT_EQ(of(drawn(id), Kind::kText).size(), 3u);
  // The system was obtained from the SystemManager singleton, so the property is removed again
  // instead of being left set on it.
  system->properties().erase("cme_is_active");
}

}  // namespace
}  // namespace vlt::test
