// The mesh parameters: one set per drawing, its first initialisation by the
// editor application, the grades of each layout, and the small accessors.
#include "meshparamfixture.h"

#include <cfloat>

namespace vlt::rebar::testing {
namespace {

using MeshParams = MeshParamTest;

// A null drawing stands for the working one, so the first three calls must give the same object,
// while a second drawing gets a set of its own. The defaults hold when no editor application has
// been registered to fill them.
TEST_F(MeshParams, OneSetPerDrawingWithItsDefaults) {
  const VLT_CMeshParam* working = VLT_CMeshParam::instance(nullptr);
  EXPECT_EQ(working, VLT_CMeshParam::instance(db.get()));
  EXPECT_EQ(working, VLT_CMeshParam::instanceNc(nullptr));
  auto other = std::make_unique<AcDbDatabase>(true, true);
  const VLT_CMeshParam* second = VLT_CMeshParam::instance(other.get());
  EXPECT_NE(working, second);
  EXPECT_EQ(second->database(), other.get());

  EXPECT_EQ(working->getUsedNorm(), CString(L"DIN_1045.INI"));
  EXPECT_EQ(working->getInitDone(), 0);
  EXPECT_EQ(working->getUsedStandardSettings(), -1);
  EXPECT_EQ(working->getCountVar(), CString(L"1"));
  EXPECT_EQ(working->getTolEqLong(), 1.0);
  EXPECT_EQ(working->getTolSimCross(), 5.0);
  EXPECT_EQ(working->getUseLike4Poly(), 1);
  EXPECT_EQ(working->getTbPerVp(), 0);
  EXPECT_EQ(working->getLengthFac(), 1);
  // The lap length has no default of its own; -FLT_MAX marks it as not set.
  EXPECT_EQ(working->getConcreteLapLength(), -FLT_MAX);
  EXPECT_EQ(working->getTessmorInfluenceFactor(0), 0.25);
  EXPECT_EQ(working->getTessmorInfluenceFactor(1), 0.5);
  EXPECT_EQ(working->getMuMScale(), 25.0);
  // One empty grade of the current layout in each map.
  ASSERT_EQ(working->steelGrades().size(), 1u);
  // The grade maps are keyed by the id of the space that is current when the set is made, here
  // that of the working drawing.
  EXPECT_EQ(working->steelGrades().begin()->first, db->currentSpaceId());

  // The set goes with its drawing.
  AcDbDatabase* gone = other.get();
  // The address is kept only as a search key and is not followed after the reset. The set is
  // destroyed with its drawing, so the pointer to it must not be used after that either.
  ASSERT_NE(VLT_CMeshParam::ms_pInstance.find(gone), nullptr);
  other.reset();
  EXPECT_EQ(VLT_CMeshParam::ms_pInstance.find(gone), nullptr);
}

// Valid indices are 0 and 1. Writing index 2 and reading index -1 each give one report, which
// makes 2; the write is dropped, the read answers 0.0, and the valid calls between them report
// nothing.
TEST_F(MeshParams, InfluenceFactorsOutsideTheirTwoAreReported) {
  VLT_CMeshParam& p = meshParams();
  p.setTessmorInfluenceFactor(2, 9.0);
  p.setTessmorInfluenceFactor(1, 0.75);
  EXPECT_EQ(p.getTessmorInfluenceFactor(-1), 0.0);
  EXPECT_EQ(p.getTessmorInfluenceFactor(1), 0.75);
  EXPECT_EQ(asserts.count(), 2u);
  p.setInitDone();
  EXPECT_EQ(p.getInitDone(), 1);
}

// The application must be registered before the set is first asked for, because the first offer is
// made while the set is created.
TEST_F(MeshParams, TheApplicationIsOfferedNewParametersUntilItMarksThemDone) {
  VLT_CAcMeshField::setProtExt(&app);
  const VLT_CMeshParam* p = VLT_CMeshParam::instance(db.get());
  // Made: offered with the drawing asked, then once more (not done yet).
  ASSERT_EQ(app.offers.size(), 2u);
  EXPECT_EQ(app.offers[0], db.get());
  EXPECT_EQ(app.offers[1], nullptr);
  // Without an application the standard would be DIN_1045.INI; with one it stays empty until the
  // application sets it.
  EXPECT_EQ(p->getUsedNorm(), CString()) << "the application chooses the standard";
  VLT_CMeshParam::instance(nullptr);
  // Each further request repeats the offer as long as the set is not done, so the count goes from
  // 2 to 3.
  EXPECT_EQ(app.offers.size(), 3u);

  auto other = std::make_unique<AcDbDatabase>(true, true);
  app.markDone = true;
  VLT_CMeshParam::instance(other.get());
  VLT_CMeshParam::instance(other.get());
  // The new drawing adds one offer to the 3 before it. It is marked done during that offer, so
  // neither the rest of the first call nor the second call offers again.
  EXPECT_EQ(app.offers.size(), 4u) << "marked done at the first offer";
}

// A notice is sent when write access is asked for, whether or not a value changes afterwards, and
// only for the working drawing's set.
TEST_F(MeshParams, ChangesToTheWorkingDrawingsParametersAreAnnounced) {
  VLT_CAcMeshField::setProtExt(&app);
  auto other = std::make_unique<AcDbDatabase>(true, true);
  VLT_CMeshParam::instanceNc(other.get());
  EXPECT_EQ(app.writeNotices, 0);
  VLT_CMeshParam::instanceNc(nullptr);
  VLT_CMeshParam::instanceNc(db.get());
  VLT_CMeshParam::assertWriteEnabled();
  // Null and db both lead to the working drawing, and assertWriteEnabled announces as well, so
  // three calls give three notices.
  EXPECT_EQ(app.writeNotices, 3);
}

// The getter is const but still fills the map: an empty grade is fetched from the application and
// stored under the current layout, so that the next lookup finds it.
TEST_F(MeshParams, AMissingGradeIsAskedOnceAndKeptForTheCurrentLayout) {
  withApplication();
  const VLT_CMeshParam& p = meshParams();
  // Getting the set may already have sent notices, so counting starts again here.
  app.writeNotices = 0;
  EXPECT_EQ(p.getSteelGrade(db.get()), CString(L"B500B-app"));
  EXPECT_EQ(p.getSteelGrade(db.get()), CString(L"B500B-app"));
  EXPECT_EQ(view.steelAsked, 1);
  // Only the first lookup stores anything; the second finds the grade in the map and sends no
  // notice.
  EXPECT_EQ(app.writeNotices, 1) << "told before the grade is filled";
  EXPECT_EQ(p.getMeshGrade(db.get()), CString(L"B500A-app"));
  EXPECT_EQ(p.getConcreteGrade(db.get()), CString(L"C30/37"));
  EXPECT_EQ(app.meshAsked + app.concreteAsked, 2);
  EXPECT_EQ(p.steelGrades().at(db->currentSpaceId()), CString(L"B500B-app"));

  // Without the mesh-field extension the view extension gives the bars'
  // grade only: the others stay empty.
  VLT_CAcMeshField::setProtExt(nullptr);
  // A new drawing is needed because the first one has its grades filled already and would not ask
  // again.
  auto other = std::make_unique<AcDbDatabase>(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(other.get());
  const VLT_CMeshParam& q = *VLT_CMeshParam::instance(other.get());
  EXPECT_EQ(q.getMeshGrade(other.get()), CString());
  EXPECT_EQ(q.getSteelGrade(other.get()), CString(L"B500B-app"));
}

// The setter takes no layout and writes to the current space, so switching from model space to a
// layout between the two calls gives two entries.
TEST_F(MeshParams, EachLayoutKeepsItsGrade) {
  VLT_CMeshParam& p = meshParams();
  p.setMeshGrade(L"B500A");
  const AcDbObjectId model = db->currentSpaceId();
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  const AcDbObjectId paper = db->currentSpaceId();
  ASSERT_NE(model, paper);
  p.setMeshGrade(L"B550");
  EXPECT_EQ(p.meshGrades().at(model), CString(L"B500A"));
  EXPECT_EQ(p.meshGrades().at(paper), CString(L"B550"));
  EXPECT_EQ(p.getMeshGrade(db.get()), CString(L"B550"));
  // Another drawing's question, or none, takes the first layout's grade.
  const CString& first = p.meshGrades().begin()->second;
  EXPECT_EQ(p.getMeshGrade(nullptr), first);
  auto other = std::make_unique<AcDbDatabase>(true, true);
  EXPECT_EQ(p.getMeshGrade(other.get()), first);
}

// The layout has no grade yet and nobody can be asked, so the lookup copies the first entry,
// C25/30, into a new entry for that layout. Reading thus makes the map grow from 1 to 2.
TEST_F(MeshParams, WithoutTheViewExtensionTheFirstLayoutsGradeIsCopied) {
  VLT_CMeshParam& p = meshParams();
  p.setConcreteGrade(L"C25/30");
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  EXPECT_EQ(p.getConcreteGrade(db.get()), CString(L"C25/30"));
  EXPECT_EQ(p.concreteGrades().at(db->currentSpaceId()), CString(L"C25/30"));
  EXPECT_EQ(p.concreteGrades().size(), 2u);
}

TEST_F(MeshParams, AnotherDrawingsLookupFillsThatDrawingsSetOnly) {
  withApplication();
  auto other = std::make_unique<AcDbDatabase>(true, true);
  const VLT_CMeshParam& foreign = *VLT_CMeshParam::instance(other.get());
  const VLT_CMeshParam& working = meshParams();
  // This is a copy, not a reference; a reference would change along with the map and the
  // comparison below could not fail.
  const auto workingBefore = working.steelGrades();
  app.writeNotices = 0;
  EXPECT_EQ(foreign.getSteelGrade(other.get()), CString(L"B500B-app"));
  // The empty entry made with the set is filled in place, so there is still only one and no key of
  // the working drawing slips in.
  ASSERT_EQ(foreign.steelGrades().size(), 1u);
  EXPECT_EQ(foreign.steelGrades().begin()->first, other->currentSpaceId()) << "its first entry";
  EXPECT_EQ(working.steelGrades(), workingBefore);
  EXPECT_EQ(app.writeNotices, 0) << "the working drawing's parameters did not change";

  // Its defaults as well go into its own set.
  VLT_CAcMeshField::setProtExt(nullptr);
  // The member call must write to the set it is called on. The foreign set gets B500A and a lap
  // length of 3.0, while the working set keeps its empty mesh grade.
  VLT_CMeshParam::instanceNc(other.get())->initDefaultValuesDBX();
  EXPECT_EQ(foreign.meshGrades().begin()->second, CString(L"B500A"));
  EXPECT_EQ(foreign.getConcreteLapLength(), 3.0);
  EXPECT_EQ(working.meshGrades().begin()->second, CString());
}

TEST_F(MeshParams, TheStandardsFallBackName) {
  const struct {
    const wchar_t* norm;
    const wchar_t* fallBack;
  } cases[] = {
      {L"DIN_1045.INI", L"DIN.INI"},
      {L"sia_262.ini", L"sia.INI"},
      {L"EC2.INI", L"EC2.INI"},
      {L"_X.INI", L"_X.INI"},
      {L"", L""},
  };
  VLT_CMeshParam& p = meshParams();
  for (const auto& c : cases) {
    p.setUsedNorm(c.norm);
    EXPECT_EQ(p.getUsedNormFallBack(), CString(c.fallBack)) << c.norm;
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
