// Ids appended to the list an empty block keeps: each once, in the order
// given, whether they come in rising handles (as a read gives them), in
// another order, or with repeats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/dbsymtb.h"
#include "dbfixture.h"
#include "objects/ownedlists.h"

namespace vlt::db::test::ownedlists_test {
namespace {

class OwnedListTest : public DbTest {
 protected:
  AcDbObjectId emptyBlock(int n) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* btr = new AcDbBlockTableRecord();
    btr->setName((L"LIST" + std::to_wstring(n)).c_str());
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, btr), Acad::eOk);
    table->close();
    btr->close();
    return id;
  }
};

TEST_F(OwnedListTest, AnEmptyBlockTakesEachIdOnceInTheOrderGiven) {
  std::vector<AcDbObjectId> e;
  for (int i = 0; i < 4; ++i) e.push_back(addEntity(i));
  struct Case {
    std::vector<AcDbObjectId> given;
    std::vector<AcDbObjectId> listed;
  };
  const Case cases[] = {
      {{e[0], e[1], e[2], e[3]}, {e[0], e[1], e[2], e[3]}},
      {{e[3], e[0], e[2]}, {e[3], e[0], e[2]}},
      {{e[0], e[1], e[1], e[2]}, {e[0], e[1], e[2]}},
      {{e[2], e[0], e[2], e[1]}, {e[2], e[0], e[1]}},
      {{e[1], e[1]}, {e[1]}},
      {{e[1]}, {e[1]}},
  };
  int row = 0;
  for (const Case& c : cases) {
    const AcDbObjectId blockId = emptyBlock(row);
    AcDbBlockTableRecord* btr = nullptr;
    ASSERT_EQ(acdbOpenObject(btr, blockId, AcDb::kForWrite), Acad::eOk);
    appendOwnedIds(btr, c.given);
    EXPECT_EQ(btr->entityIds(), c.listed) << "row " << row;
    btr->close();
    ++row;
  }
}

}  // namespace
}  // namespace vlt::db::test::ownedlists_test
