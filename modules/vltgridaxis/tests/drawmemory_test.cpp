// What a drawing leaves behind: an axis keeps no part of a drawing once it
// is drawn (the program counts the objects alive on its heap).
#include "fixture.h"

#include "display/display.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_alive{0};
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  ++g_alive;
  return p;
}
namespace {
void release(void* p) noexcept {
  if (p != nullptr) --g_alive;
  std::free(p);
}
}  // namespace
void operator delete(void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }

namespace vlt::gridaxis::test {
namespace {

class DrawMemoryTest : public GridAxisTest {
 protected:
  void draw(AcDbObjectId id) {
    vlt::display::Display display(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    display.draw(entity, id);
    entity->close();
  }
  AcDbObjectId axis(const wchar_t* label, double y) {
    auto made = straightAxis(AcGePoint3d(0, y, 0), AcGePoint3d(10000, y, 0), label);
    made->setCaptionEnd(1);
    return append(made.release());
  }
};

TEST_F(DrawMemoryTest, AnAxisKeepsNoCaptionOfItsDrawing) {
  useMillimetres(50);
  const AcDbObjectId first = axis(L"A", 0);
  const AcDbObjectId second = axis(L"B", 5000);
  draw(first);  // what the first drawing of any axis sets up for good
  draw(first);
  const long before = g_alive.load();
  draw(second);
  EXPECT_EQ(g_alive.load() - before, 0) << "objects left alive by drawing an axis with both captions";
}

}  // namespace
}  // namespace vlt::gridaxis::test
