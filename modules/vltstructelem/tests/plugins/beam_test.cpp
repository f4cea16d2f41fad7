// The beam: its records of versions 2 to 5 (newer refused), the key/value
// form with the meshing settings and the hinge words both ways, the line
// weight of a beam with a type and cross-sections and the body hook in
// render regenerations; a beam line through every filing path.
#include "vltstructelem/plugins/beam.h"

#include "draw_fixture.h"
#include "plugins/plugin_fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/usesystem.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/becurve.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::be::test::beam_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;

// The writer's marker is the length of the record, so the tests can compare it with in.marker()
// after loading to see that the whole record was consumed.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

using BeamTest = PluginTest;

// The layout changes with the version: the bore profile is filed from 5 on, an extra word (99
// here) only in 2 and 3, the type from 3 on. Version 2 thus ends 12, 99, end word, and version 5
// ends 12, 4, 2, end word.
TEST_F(BeamTest, RecordsOfVersions2To5Read) {
  for (unsigned int version : {2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(version);
    BinaryOutArchive out;
    out & 1u & 1u & false & 0x647af36au & version & 7u & 11u & 12u;
    if (version >= 5) out & 4u;
    if (version == 2 || version == 3) out & 99u;
    if (version >= 3) out & 2u;
    out & BEPlugin_Beam::kMagic & ElementBase::IPlugin::kMagic;
    BEPlugin_Beam back;
    auto in = readerOf(out);
    ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(back).load(in, 6));
    // The extra word of versions 2 and 3 has to be read and dropped; left in place it would be
    // taken for the type or the end word.
    EXPECT_EQ(in.marker(), out.marker());
    EXPECT_FALSE(back.isEnabled());
    EXPECT_EQ(back.getMaterial(), 7u);
    EXPECT_EQ(back.getStartCrossSection(), 11u);
    EXPECT_EQ(back.getEndCrossSection(), 12u);
    EXPECT_EQ(back.getBoreProfile(), version >= 5 ? 4u : 0u);
    // A new beam has type -1, so the 0 for version 2 is set by the load and is not a leftover.
    EXPECT_EQ(back.getType(), version >= 3 ? 2 : 0);
  }
}

TEST_F(BeamTest, ABeamReadsBackAndANewerRecordIsRefused) {
  BEPlugin_Beam beam;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(beam).save(out));
  BEPlugin_Beam back;
  // Type 3 is set first so that the -1 below must come from the record and not from the beam's
  // initial state.
  back.setType(3);
  auto in = readerOf(out);
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(back).load(in, 6));
  EXPECT_EQ(back.getType(), -1) << "filed unsigned, read back";

  BinaryOutArchive newer;
  // Version 6 is one above the newest that is read. The material in the record is 7, so the 0
  // checked below shows that loading stopped at the version.
  newer & 1u & 1u & true & 0x647af36au & 6u & 7u & 11u & 12u & 4u & 2u & 0u & BEPlugin_Beam::kMagic;
  BEPlugin_Beam refused;
  auto nin = readerOf(newer);
  // One recorder serves both failing loads; their reports are told apart by the text of the
  // condition.
  AssertRecorder asserts;
  EXPECT_FALSE(static_cast<ElementBase::IPlugin&>(refused).load(nin, 6));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_EQ(refused.getMaterial(), 0u);

  BinaryOutArchive damaged;
  // A complete version 5 record but for its end word, where a 1 stands. The fields are read before
  // the error is found.
  damaged & 1u & 1u & true & 0x647af36au & 5u & 7u & 11u & 12u & 4u & 2u & 1u;
  BEPlugin_Beam wrong;
  auto din = readerOf(damaged);
  EXPECT_FALSE(static_cast<ElementBase::IPlugin&>(wrong).load(din, 6));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
}

// Beam lines drawn with a fixed set of switches. The base's SetUp runs first and the switches are
// set on top of it; switch 251 is on here and is what the drawing test later turns off.
class BeamLineTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (unsigned int on : {0u, 102u, 106u, 251u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 7u, 110u, 117u}) settings().setSwitch(off, 0);
  }
  void TearDown() override {
    // The hooks are static, so they outlive a test, while the lambdas put in them refer to that
    // test's local counters. They are cleared before the base tears down so that no later drawing
    // calls into variables that are gone.
    BEPlugin_Beam::s_fnWorldDraw = nullptr;
    BEPlugin_Beam::s_fnCreateSolid = nullptr;
    DrawTest::TearDown();
  }

  // The caller gets a raw pointer and either hands it to add() or wraps it in a unique_ptr. Type
  // -1 with cross-sections 0 and 0 gives the plain beam; material 5 and bore profile 2 are fixed
  // so that the filing tests have values to look for.
  static VLT_BECurve* beamLine(BEPlugin_Beam::Type type, unsigned int start, unsigned int end) {
    auto* made = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    made->setNormal(AcGeVector3d(0, 0, 1));
    makeGeneral(*made, 3, L"B");
    auto beam = std::make_shared<BEPlugin_Beam>();
    made->addPlugin(beam);
    beam->setType(type);
    beam->setCrossSections(start, end);
    beam->setMaterial(5);
    beam->setBoreProfile(2);
    return made;
  }

  // Each call draws into a new Display, so primitives of an earlier drawing cannot mix in. The
  // regeneration type is set before drawing because it decides whether the hook is called.
  std::vector<vlt::display::Primitive> drawnAs(const AcDbObjectId& id, int regen) {
    vlt::display::Display display(db);
    display.setRegenType(regen);
    auto entity = open<AcDbEntity>(id);
    display.draw(entity.object(), id);
    return display.scene().primitives();
  }
};

TEST_F(BeamLineTest, ABeamWithTypeAndCrossSectionsDrawsHeavierOrThroughTheHook) {
  int hooked = 0;
  // The hook only counts its calls and checks that it was given the beam with start cross-section
  // 1, which is the second one made below.
  BEPlugin_Beam::s_fnWorldDraw = [&](ElementBase&, BEPlugin_Beam& beam, vlt::AcadWorldDraw&, vlt::System&) {
    EXPECT_EQ(beam.getStartCrossSection(), 1u);
    ++hooked;
  };
  // Keeps only polylines with marker 0, so the weights of other primitives do not enter the
  // comparison.
  auto weights = [](const std::vector<vlt::display::Primitive>& all) {
    std::vector<AcDb::LineWeight> out;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kPolyline && p.traits.marker == 0) out.push_back(p.traits.lineWeight);
    return out;
  };
  VLT_BECurve* plain = beamLine(-1, 0, 0);
  useSystem(*plain);
  const AcDbObjectId none = add(plain);
  for (AcDb::LineWeight w : weights(drawnAs(none, kAcGiStandardDisplay))) EXPECT_NE(w, AcDb::kLnWt030);
  VLT_BECurve* made = beamLine(2, 1, 3);
  useSystem(*made);
  const AcDbObjectId id = add(made);
  const auto standard = weights(drawnAs(id, kAcGiStandardDisplay));
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(standard.empty());
  for (AcDb::LineWeight w : standard) EXPECT_EQ(w, AcDb::kLnWt030);
  EXPECT_EQ(hooked, 0);
  // The same entity that drew only heavier lines in a standard regeneration now reaches the hook,
  // once.
  drawnAs(id, kAcGiRenderCommand);
  EXPECT_EQ(hooked, 1);
  drawnAs(none, kAcGiRenderCommand);
  EXPECT_EQ(hooked, 1) << "no cross-sections: no body";
  settings().setSwitch(251, 0);
  drawnAs(id, kAcGiHideOrShadeCommand);
  EXPECT_EQ(hooked, 1) << "switch 251 off";

  int solids = 0;
  BEPlugin_Beam::s_fnCreateSolid = [&](ElementBase&, BEPlugin_Beam&, vlt::System&) { ++solids; };
  {
    auto line = open<VLT_BECurve>(id, AcDb::kForWrite);
    vlt::UseSystem system(line.object());
    ASSERT_TRUE(system);
    // createSolid() ends in the second static hook. It takes the system by reference, so the
    // UseSystem above has to hold a valid one first, which the ASSERT makes sure of.
    line->findPlugin<BEPlugin_Beam>()->createSolid(*system);
  }
  EXPECT_EQ(solids, 1);
}

// The hinge words are properties of the line and the meshing settings properties of the plug-in,
// yet both go through the plug-in's save and load. The beam must therefore be attached to its line
// before either call.
TEST_F(BeamLineTest, TheKeyValueFormKeepsTheSettingsAndHingeWords) {
  std::unique_ptr<VLT_BECurve> line(beamLine(2, 1, 3));
  // The low half holds the hinge bits, 69 = 64 + 4 + 1, and the high half the working law: 196677
  // in all.
  const int startWord = 3 * 65536 + 69;  // bits 0, 2 and 6, working law 3
  line->setProperties().set<int>(BEPlugin_Beam::kStartHinges, startWord);
  // 0x12 sets bits 1 and 4 and leaves the high half 0, which is saved as a working law that is not
  // enabled.
  line->setProperties().set<int>(BEPlugin_Beam::kEndHinges, 0x12);
  line->setProperties().set<bool>(BEPlugin_Beam::kHingesOnEachElement, true);
  BEPlugin_Beam* beam = line->findPlugin<BEPlugin_Beam>();
  beam->setProperties().set<int>(BEPlugin_Beam::kMeshingOptions, 6);
  beam->setProperties().set<double>(BEPlugin_Beam::kMaxEdgeLength, 0.75);
  beam->setProperties().set<bool>(BEPlugin_Beam::kIntersect, false);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(*beam).save(storage));
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/beam/material")), 5);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/beam/cs_end")), 3);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/beam/bore_profile")), 2);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/beam/type")), 2);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/beam/meshing_options")), 6);
  EXPECT_FALSE(boost::any_cast<bool>(storage.get("sln/beam/do_intersect")));
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(boost::any_cast<bool>(storage.get(std::string("sln/beam/hinges/start/hinges/").append(std::to_string(i)))),
              i == 0 || i == 2 || i == 6)
        << i;
  EXPECT_TRUE(boost::any_cast<bool>(storage.get("sln/beam/hinges/start/working_law/enabled")));
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/beam/hinges/start/working_law/value")), 3);
  EXPECT_FALSE(boost::any_cast<bool>(storage.get("sln/beam/hinges/end/working_law/enabled")));

  // The receiving beam starts without type or cross-sections, so the values checked below come
  // from the storage.
  std::unique_ptr<VLT_BECurve> other(beamLine(-1, 0, 0));
  BEPlugin_Beam* back = other->findPlugin<BEPlugin_Beam>();
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(storage));
  // The word is put together again from seven separate bools and the working law, so equality
  // shows that both halves return to their places.
  EXPECT_EQ(other->getProperties().get<int>(BEPlugin_Beam::kStartHinges), startWord);
  EXPECT_EQ(other->getProperties().get<int>(BEPlugin_Beam::kEndHinges), 0x12);
  EXPECT_TRUE(other->getProperties().get<bool>(BEPlugin_Beam::kHingesOnEachElement));
  EXPECT_EQ(back->getProperties().get<double>(BEPlugin_Beam::kMaxEdgeLength), 0.75);
  EXPECT_EQ(back->getType(), 2);
  EXPECT_EQ(back->getEndCrossSection(), 3u);

  // Absent keys: 0 (the type too), intersecting by default.
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(vlt::KeyValueStorage()));
  // This beam held type 2, no intersecting and the start word from the load before, so an empty
  // storage resets them and does not leave them as they were. The type becomes 0, not the -1 of a
  // new beam.
  EXPECT_EQ(back->getType(), 0);
  EXPECT_TRUE(back->getProperties().get<bool>(BEPlugin_Beam::kIntersect));
  EXPECT_EQ(other->getProperties().get<int>(BEPlugin_Beam::kStartHinges), 0);
}

TEST_F(BeamLineTest, ABeamLineGoesThroughEveryFilingPath) {
  // Kept in a named variable so that the extensions stay installed until the round trips below are
  // done.
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  c.make = [] { return beamLine(2, 4, 6); };
  // The ASSERT leaves the lambda when the plug-in is missing, before b is used. Start 4 and end 6
  // differ, so the two swapped would be noticed.
  c.expectEqual = [](const VLT_BECurve& want, const VLT_BECurve& got) {
    const auto* a = want.findPlugin<BEPlugin_Beam>();
    const auto* b = got.findPlugin<BEPlugin_Beam>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getType(), a->getType());
    EXPECT_EQ(b->getMaterial(), a->getMaterial());
    EXPECT_EQ(b->getStartCrossSection(), a->getStartCrossSection());
    EXPECT_EQ(b->getEndCrossSection(), a->getEndCrossSection());
    EXPECT_EQ(b->getBoreProfile(), a->getBoreProfile());
  };
  c.change = [](VLT_BECurve& l) { l.setNormal(AcGeVector3d(0, 0, -1)); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::be::test::beam_test
