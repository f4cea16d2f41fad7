// The variable-length table's editing with and without the editor
// application, its cloning, its checks and its listing.
#include "barmarkfixture.h"

#include "acad/commandline.h"

#include <vector>

namespace vlt::rebar::testing {
namespace {

using StVarEditing = BarMarkTest;

// No TableApp is installed in this test, so each editing call shows what the table answers by
// itself: a refusal, or success with nothing done.
TEST_F(StVarEditing, WithoutTheApplicationTheTableKeepsItsState) {
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar(nullptr, 1, AcGePoint3d(1, 1, 0)));
  Open<VLT_CRcBMStVar> table(id, AcDb::kForWrite);
  // The status alone would not show that the table survives, so isErased is asked as well.
  EXPECT_EQ(table->erase(), Acad::eCannotBeErasedByCaller);
  EXPECT_FALSE(table->isErased());
  EXPECT_EQ(table->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eNotApplicable);
  EXPECT_TRUE(table->getPtInsert().isEqualTo(AcGePoint3d(1, 1, 0)));
  AcGePoint3dArray points;
  EXPECT_EQ(table->getStretchPoints(points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  // The pointer starts as a non-null dummy that is never dereferenced. Only then does the null
  // found afterwards prove that deepClone itself wrote it, although it reports eOk.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(table->deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
  EXPECT_EQ(table->audit(nullptr), Acad::eOk);
}

TEST_F(StVarEditing, TheApplicationEditsAndAZeroMoveOfAStoredTableIsNothing) {
  TableApp app;
  VLT_CRcBMStVar::setProtExt(&app);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new VLT_CRcBMStVar());
  Open<VLT_CRcBMStVar> table(id, AcDb::kForWrite);
  AcDbVoidPtrArray grips;
  // The zero offset is what stops this call before the application. The next move passes the same
  // empty grip array and does get through.
  EXPECT_EQ(table->moveGripPointsAt(grips, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(app.calls, 0);
  EXPECT_EQ(table->moveGripPointsAt(grips, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(table->transformBy(AcGeMatrix3d::kIdentity), Acad::eOk);
  EXPECT_EQ(table->erase(), Acad::eOk);
  // The three calls are the one real move, the transform and the erase. An identity matrix is
  // still handed on, unlike a zero move.
  EXPECT_EQ(app.calls, 3);
  EXPECT_TRUE(table->isErased());
}

TEST_F(StVarEditing, ChecksOfTableColumnsAndRows) {
  VLT_CRcBMStVar table(nullptr, 1);
  VLT_CStVarLeg unset;
  table.getColumnsNc().push_back(unset);
  table.check();
  EXPECT_EQ(asserts.count(), 0) << "an unset column passes";
  // 100 is the first leg number outside the range, which ends at 99.
  VLT_CStVarLeg wrong(100, 0.0, 0.0);
  table.getColumnsNc().push_back(wrong);
  table.getNumRowNc(0).setNumAdds(-1);
  table.setNmCorrect(0.0);
  // All three wrong values are in place before this one check, and each is reported exactly once.
  // So check goes on after a failure, and the unset column still in the table adds no report of
  // its own.
  table.check();
  EXPECT_EQ(asserts.count("m_LegsVar >= 0 && m_LegsVar < 100"), 1);
  EXPECT_EQ(asserts.count("m_NumAdds >= 0"), 1);
  EXPECT_EQ(asserts.count("m_nmCorrection > 0."), 1);
}

// The listing's captions in both languages, every one from the module's
// string table (a missing one would be told in a framed notice).
TEST_F(StVarEditing, TheListingsCaptionsComeFromTheTableInBothLanguages) {
  auto* stvar = new VLT_CRcBMStVar(nullptr, 2, AcGePoint3d(1, 2, 0));
  stvar->getNumRowNc(0).setNumber(3);
  // The rows hold 3 and 4 bars, which gives the listed total of 7. The additional bar set on the
  // second row is not counted in it.
  stvar->getNumRowNc(1).setNumber(4);
  stvar->getNumRowNc(1).setNumAdds(1);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, stvar);
  const struct {
    const char* language;
    std::vector<const wchar_t*> lines;
  } cases[] = {
      {"de",
       {L"\tSTVAR-Verlegung Position \n", L"\tGesamte St\u00fcckzahl : 7\n", L"\tBiegeform : ",
        L"\n\tDurchmesser : ", L"\tMittlere L\u00e4nge : ", L"\n\tZusatzeisen : ", L"\tEinf\u00fcgepunkt : ",
        L"\tLayer : 0\n"}},
      {"en",
       {L"\tSTVAR-Laying Position \n", L"\tTotal number : 7\n", L"\tBending form : ", L"\n\tDiameter : ",
        L"\tMiddle length : ", L"\n\tAdditional bars : ", L"\tInsertion point : ", L"\tLayer : 0\n"}},
  };
  for (const auto& c : cases) {
    vlt::host::setSetting("LANG", std::string(c.language));
    vlt::host::CommandLineCapture capture;
    Open<VLT_CRcBMStVar>(id)->list();
    const std::wstring listed = capture.text();
    EXPECT_EQ(listed.find(L"nicht gefunden"), std::wstring::npos) << c.language << "\n" << listed;
    std::size_t at = 0;
    for (const wchar_t* line : c.lines) {
      const std::size_t found = listed.find(line, at);
      EXPECT_NE(found, std::wstring::npos) << c.language << ": " << std::wstring(line) << " in order in\n" << listed;
      // The next search starts at this hit, so a caption that stands only earlier in the text
      // fails. After a miss the position stays, and the later captions are still judged on their
      // own.
      if (found != std::wstring::npos) at = found;
    }
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
