// Grip app data: grips take the pool entry of their position, the pool is
// kept and freed per drawing, hulls own what they hold, and the array
// conversions append in order.
#include "vltbase/gripappdata.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vltbase/drawscaler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

// The heap watch: the test names addresses, the global delete notes when
// one of them is freed.
namespace {
// Checks the pool of grip app data by what can be seen from outside: indices, shared addresses,
// and which blocks go back to the heap. The replaced operators delete pass each address to
// noteFree, which marks the matching slots of g_watched in g_freed; HeapWatch fills the slots and
// reads the marks. getVecDataApp answers for the working database, so the fixture sets a drawing
// of its own before each test and some tests switch to a second one. Grips deletes grip data only,
// since the app data behind them stay with the drawing's pool.
constexpr int kWatchSlots = 8;
// Plain zero-initialised arrays: a delete that runs before main finds them usable, and noting a
// free allocates nothing inside operator delete.
void* g_watched[kWatchSlots] = {};
bool g_freed[kWatchSlots] = {};

void noteFree(void* p) {
  // Unused slots hold null, so without this test deleting a null pointer would mark each of them
  // as freed.
  if (p == nullptr) return;
  for (int i = 0; i < kWatchSlots; ++i) {
    if (g_watched[i] == p) g_freed[i] = true;
  }
}
}  // namespace

// The replacement operators are kept out of line: once they are inlined into
// a new or delete expression, GCC pairs the block with malloc and free and
// reports a mismatch, a false positive for replacement operators.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // malloc(0) may answer null, which would be taken for exhausted memory here; asking for one byte
  // keeps a new of size 0 from throwing.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  // Noted before the block is released, while the pointer value may still be compared.
  noteFree(p);
  std::free(p);
}
// The compiler may pick this sized form where it knows the type's size, so it has to note the free
// as well.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  noteFree(p);
  std::free(p);
}

namespace {

// Slot numbers count up from 0 within one instance, which has room for kWatchSlots addresses. The
// tables are global and cleared at both ends of its life, so only one instance may live at a time:
// a second would wipe the slots of the first.
class HeapWatch {
 public:
  HeapWatch() { clear(); }
  ~HeapWatch() { clear(); }
  int watch(const void* p) {
    g_watched[m_next] = const_cast<void*>(p);
    g_freed[m_next] = false;
    return m_next++;
  }
  bool freed(int slot) const { return g_freed[slot]; }

 private:
  static void clear() {
    for (int i = 0; i < kWatchSlots; ++i) {
      g_watched[i] = nullptr;
      g_freed[i] = false;
    }
  }
  int m_next = 0;
};

// Grip arrays as the host holds them: it frees the grip data it was given.
struct Grips {
  AcArray<AcDbGripData*> items;
  // The app data are left alone: two Grips may point at the same pool entries, and deleting them
  // here would free an entry twice.
  ~Grips() {
    for (int i = 0; i < items.length(); ++i) delete items[i];
  }
  // The cast holds for grips made by vltAddGripPoint; a foreign grip may carry null or another
  // type.
  const VLT_CGripAppData* appData(int i) const { return static_cast<const VLT_CGripAppData*>(items[i]->appData()); }
};

class GripAppDataTest : public ::testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(db.get()); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  // Built before SetUp and destroyed after TearDown, so the services never keep a pointer to a
  // freed drawing between tests.
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(false, true);
};

TEST_F(GripAppDataTest, GripsOfANewDrawingTakeThePoolEntryOfTheirPosition) {
  Grips first;
  vltAddGripPoint(first.items, AcGePoint3d(1, 0, 0), 0);
  vltAddGripPoint(first.items, AcGePoint3d(2, 0, 0), 0);
  ASSERT_EQ(first.items.length(), 2);
  EXPECT_EQ(first.appData(0)->index(), 0);
  EXPECT_EQ(first.appData(1)->index(), 1);
  EXPECT_EQ(first.appData(0)->scale(), 1.0);

  Grips second;
  vltAddGripPoint(second.items, AcGePoint3d(5, 0, 0), 0);
  vltAddGripPoint(second.items, AcGePoint3d(6, 0, 0), 0);
  EXPECT_EQ(second.appData(0), first.appData(0)) << "a later request reuses the entry";
  EXPECT_EQ(second.appData(1), first.appData(1));
  // Four grips at positions 0 and 1 of two arrays still make only two entries.
  EXPECT_EQ(VLT_CGripAppData::getVecDataApp().size(), 2u);
}

TEST_F(GripAppDataTest, AGripAfterForeignGripsFillsThePoolUpToItsPosition) {
  Grips grips;
  // The foreign grips take positions 0 to 2 and have no app data, so the added one lands at 3 and
  // the pool must grow from nothing to four entries.
  for (int i = 0; i < 3; ++i) grips.items.append(new AcDbGripData(AcGePoint3d(i, 0, 0), nullptr));
  AcDbGripData& added = vltAddGripPoint(grips.items, AcGePoint3d(9, 8, 7), 0);
  ASSERT_EQ(grips.items.length(), 4);
  EXPECT_EQ(grips.items[3], &added);
  EXPECT_EQ(grips.appData(3)->index(), 3);
  const std::vector<VLT_CGripAppData*>& pool = VLT_CGripAppData::getVecDataApp();
  ASSERT_EQ(pool.size(), 4u);
  for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->index(), static_cast<int>(i));
  EXPECT_EQ(added.gripPoint(), AcGePoint3d(9, 8, 7));
  EXPECT_EQ(added.alternateBasePoint(), nullptr);
  EXPECT_EQ(added.gripOpStatFunc(), nullptr);
  EXPECT_EQ(added.viewportDraw(), nullptr);
}

TEST_F(GripAppDataTest, OnlyTheScaleFlagOneMovesThePointByTheDrawScale) {
  AcGeMatrix3d twice;
  twice.setToScaling(2.0, AcGePoint3d::kOrigin);
  VLT_CDrawScaler::ms_ScaleMatrix.get() = twice;
  const struct {
    int flag;
    AcGePoint3d expected;
  } cases[] = {{1, AcGePoint3d(2, 4, 0)}, {0, AcGePoint3d(1, 2, 0)}, {2, AcGePoint3d(1, 2, 0)}, {-1, AcGePoint3d(1, 2, 0)}};
  // Scaling by 2 takes (1, 2, 0) to (2, 4, 0). Flags 2 and -1 show that the flag is compared with
  // 1, not merely tested for being non-zero.
  for (const auto& c : cases) {
    Grips grips;
    const AcDbGripData& grip = vltAddGripPoint(grips.items, AcGePoint3d(1, 2, 0), c.flag);
    EXPECT_TRUE(grip.gripPoint().isEqualTo(c.expected)) << "flag " << c.flag;
  }
}

TEST_F(GripAppDataTest, AReusedEntryIsHandedOnWithItsDimensionDataEmptied) {
  HeapWatch heap;
  auto* dim = new AcDbDimData();
  const int dimSlot = heap.watch(dim);
  {
    Grips grips;
    vltAddGripPoint(grips.items, AcGePoint3d(), 0);
    auto* dims = new AcArray<AcDbDimData*>();
    dims->append(dim);
    // The entry owns the array from here on, but not the dimension data in it.
    VLT_CGripAppData::getVecDataApp()[0]->setDimData(dims);
  }
  Grips again;
  vltAddGripPoint(again.items, AcGePoint3d(), 0);
  ASSERT_NE(again.appData(0)->dimData(), nullptr) << "the array itself stays";
  EXPECT_EQ(again.appData(0)->dimData()->length(), 0);
  EXPECT_FALSE(heap.freed(dimSlot)) << "the dimension data belong to whoever made them";
  delete dim;
}

TEST_F(GripAppDataTest, EachDrawingHasItsOwnPool) {
  auto other = std::make_unique<AcDbDatabase>(false, true);
  Grips here;
  vltAddGripPoint(here.items, AcGePoint3d(), 0);
  auto* dims = new AcArray<AcDbDimData*>();
  // May live on the stack, because the pool frees the array and never its elements.
  AcDbDimData dim;
  dims->append(&dim);
  VLT_CGripAppData::getVecDataApp()[0]->setDimData(dims);

  acdbHostApplicationServices()->setWorkingDatabase(other.get());
  Grips there;
  vltAddGripPoint(there.items, AcGePoint3d(), 0);
  vltAddGripPoint(there.items, AcGePoint3d(), 0);
  EXPECT_NE(there.appData(0), here.appData(0));
  EXPECT_EQ(there.appData(0)->index(), 0);
  EXPECT_EQ(VLT_CGripAppData::getVecDataApp().size(), 2u);
  EXPECT_EQ(here.appData(0)->dimData()->length(), 1) << "grips of another drawing leave this one's alone";

  // Also needed before the end of the test, when the other drawing is destroyed and must no longer
  // be the working one.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_EQ(VLT_CGripAppData::getVecDataApp().size(), 1u);
}

TEST_F(GripAppDataTest, ThePoolIsFreedWithItsDrawing) {
  HeapWatch heap;
  auto other = std::make_unique<AcDbDatabase>(false, true);
  acdbHostApplicationServices()->setWorkingDatabase(other.get());
  // A bare array instead of Grips, so that the grips can be deleted by hand before their drawing
  // goes.
  AcArray<AcDbGripData*> grips;
  vltAddGripPoint(grips, AcGePoint3d(), 0);
  vltAddGripPoint(grips, AcGePoint3d(), 0);
  std::vector<VLT_CGripAppData*>& pool = VLT_CGripAppData::getVecDataApp();
  auto* dims = new AcArray<AcDbDimData*>();
  pool[1]->setDimData(dims);
  // Addresses are taken while the blocks live; once the drawing is freed, pool refers to nothing
  // and only the slot numbers may be used.
  const int first = heap.watch(pool[0]);
  const int second = heap.watch(pool[1]);
  const int array = heap.watch(dims);
  for (int i = 0; i < grips.length(); ++i) delete grips[i];

  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  other.reset();
  EXPECT_TRUE(heap.freed(first));
  EXPECT_TRUE(heap.freed(second));
  EXPECT_TRUE(heap.freed(array)) << "an entry takes its dimension-data array with it";
}

TEST_F(GripAppDataTest, AHullFreesWhatItHoldsAndCannotBeCopied) {
  // Checked at compile time: a copy would give the same pointers a second owner.
  static_assert(!std::is_copy_constructible_v<VLT_CGripAppDataHull>);
  static_assert(!std::is_copy_assignable_v<VLT_CGripAppDataHull>);
  static_assert(!std::is_copy_constructible_v<VLT_CGripAppData>);
  HeapWatch heap;
  // Outside the block, since the slots are read after the hull's destructor has run.
  int slots[2] = {};
  {
    VLT_CGripAppDataHull hull;
    EXPECT_EQ(hull.getGripAddData().length(), 0);
    EXPECT_EQ(hull.getGripAddData().growLength(), 8);
    vltCopyIntArray2AppData(AcArray<int>{4, 7}, hull);
    // The hull converts to its own array, so held shows the hull's entries and owns nothing.
    const AcArray<void*>& held = hull;
    ASSERT_EQ(held.length(), 2);
    slots[0] = heap.watch(held[0]);
    slots[1] = heap.watch(held[1]);
    static_cast<VLT_CGripAppData*>(held[1])->setDimData(new AcArray<AcDbDimData*>());
    hull.getGripAddData().append(nullptr);  // empty slots are passed over
  }
  EXPECT_TRUE(heap.freed(slots[0]));
  EXPECT_TRUE(heap.freed(slots[1]));
}

TEST_F(GripAppDataTest, ConversionsAppendInOrder) {
  VLT_CGripAppDataHull hull;
  vltCopyIntArray2AppData(AcArray<int>{4, 7}, hull);
  vltCopyIntArray2AppData(AcArray<int>{}, hull);
  vltCopyIntArray2AppData(AcArray<int>{-2}, hull);
  // The 99 shows that the target is appended to and not cleared first.
  AcArray<int> indices{99};
  vltCopyAppData2IntArray(hull, indices);
  EXPECT_EQ(indices, (AcArray<int>{99, 4, 7, -2})) << "existing entries stay, hull entries follow in order";

  // Pool app data read back the same way.
  Grips grips;
  vltAddGripPoint(grips.items, AcGePoint3d(1, 1, 0), 0);
  vltAddGripPoint(grips.items, AcGePoint3d(2, 2, 0), 0);
  // Borrowed pointers: an array of void* frees nothing, and the entries stay with the pool.
  AcArray<void*> fromGrips;
  for (int i = 0; i < grips.items.length(); ++i) fromGrips.append(grips.items[i]->appData());
  AcArray<int> poolIndices;
  vltCopyAppData2IntArray(fromGrips, poolIndices);
  EXPECT_EQ(poolIndices, (AcArray<int>{0, 1}));

  AcArray<AcGePoint3d> points;
  vltCopyGripData2PtArray(grips.items, points);
  // The second call appends the same two points again, giving four.
  vltCopyGripData2PtArray(grips.items, points);
  EXPECT_EQ(points, (AcArray<AcGePoint3d>{AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(1, 1, 0),
                                          AcGePoint3d(2, 2, 0)}));
}

}  // namespace
