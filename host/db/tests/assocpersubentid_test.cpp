// The host's persistent sub-entity extension: simple ids keep the transient
// id they were made for; the other questions get fixed answers.
#include "db/dbassocpersubentid.h"
#include "db/dbents.h"
#include "rx/rxclass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Asks the extension for an id made from a line's third edge, then puts that id and the line back
// to it. Output arguments are filled with stale values before the calls, so the checks show that
// they are overwritten or cleared, also where the answer is eNotImplementedYet.
TEST(AssocPersSubentIdPE, IsRegisteredWithItsIds) {
  ASSERT_NE(AcDbAssocPersSubentIdPE::desc(), nullptr);
  ASSERT_NE(AcDbAssocSimplePersSubentId::desc(), nullptr);
  EXPECT_TRUE(AcDbAssocSimplePersSubentId::desc()->isDerivedFrom(AcDbAssocPersSubentId::desc()));
  std::unique_ptr<AcRxObject> made(AcDbAssocPersSubentIdPE::desc()->create());
  EXPECT_NE(AcDbAssocPersSubentIdPE::cast(made.get()), nullptr);
}

TEST(AssocPersSubentIdPE, HandsOutSimpleIdsAndFixedAnswers) {
  AcDbAssocPersSubentIdPE pe;
  AcDbLine line;
  const AcDbSubentId edge(AcDb::kEdgeSubentType, 3);
  std::unique_ptr<AcDbAssocPersSubentId> id(pe.createNewPersSubent(&line, edge));
  auto* simple = AcDbAssocSimplePersSubentId::cast(id.get());
  ASSERT_NE(simple, nullptr);
  EXPECT_EQ(simple->subentId(&line), edge);
  EXPECT_EQ(simple->subentType(&line), AcDb::kEdgeSubentType);

  AcArray<AcDbSubentId> found;
  // A leftover entry: a length of 1 after the call shows that the array is replaced, not appended
  // to.
  found.append(kNullSubent);
  EXPECT_EQ(pe.getTransientSubentIds(&line, id.get(), found), Acad::eOk);
  ASSERT_EQ(found.length(), 1);
  EXPECT_EQ(found[0], edge);

  EXPECT_EQ(pe.getAllSubentities(&line, AcDb::kEdgeSubentType, found), Acad::eNotImplementedYet);
  EXPECT_EQ(found.length(), 0);
  AcDbSubentId start = edge;
  AcDbSubentId end = edge;
  // Array, start and end all hold the edge beforehand, so empty and null results must come from
  // the call itself.
  found.append(edge);
  EXPECT_EQ(pe.getEdgeVertexSubentities(&line, edge, start, end, found), Acad::eNotImplementedYet);
  EXPECT_EQ(found.length(), 0);
  EXPECT_EQ(start, kNullSubent);

  AcGeMatrix3d m;
  m.entry[0][3] = 5.0;
  EXPECT_EQ(pe.getSubentityTransform(&line, edge, m), Acad::eOk);
  EXPECT_EQ(m, AcGeMatrix3d::kIdentity);
}

}  // namespace
