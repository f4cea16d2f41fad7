// A drawing saved again writes the graphics its file holds for custom
// entities while nothing changed since it was opened, and draws them anew
// once anything did.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "db/dwgfiler.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "sizedentity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Shared by every square in the process, so a count only means something if it is zeroed just
// before the operation being measured, as drawsToSave and the DXF step do.
int gDraws = 0;

// A custom entity that counts its draws: a square of its filed size.
class VltCountedSquare : public VltSizedTestEntity {
 public:
  ACRX_DECLARE_MEMBERS(VltCountedSquare);
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    ++gDraws;
    // Five points for four corners: the last repeats the first to close the outline. With size 2
    // it runs (0,0), (2,0), (2,2), (0,2), (0,0), so a changed size changes the graphics.
    const AcGePoint3d square[5] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0}, {0, 0, 0}};
    wd->geometry().polyline(5, square);
    // kTrue tells the caller that the drawing is complete and no per-viewport draw is needed.
    return Adesk::kTrue;
  }
};

ACRX_DXF_DEFINE_MEMBERS(VltCountedSquare, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        L"VLT_TEST_COUNTED_SQUARE", L"VLT_TEST_APP")

constexpr int kSquares = 3;

class KeptGraphicsTest : public ::testing::Test {
 protected:
  // Builds plan.vdwg, the drawing both tests start from, holding squares of size 1, 2 and 3. Their
  // handles go into `squares` in that order, so squares[1] is the one of size 2.
  void SetUp() override {
    VltCountedSquare::rxInit();
    acrxBuildClassHierarchy();
    // Process id plus test name keeps tests running at the same time out of each other's files.
    dir = fs::temp_directory_path() / ("vlt_keptgraphics_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    AcDbDatabase made;
    acdbHostApplicationServices()->setWorkingDatabase(&made);
    for (int i = 0; i < kSquares; ++i) {
      auto* square = new VltCountedSquare();
      square->size = 1.0 + i;
      square->setDatabaseDefaults(&made);
      squares.push_back(vlt::host::testing::addEntityAsIs(made, square, AcDbObjectId()).handle());
    }
    // `made` is a local, so the host must let go of it before it is destroyed. This comes ahead of
    // the assertion because a failed ASSERT returns at once.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    ASSERT_EQ(made.saveAs(path("plan.vdwg").c_str()), Acad::eOk);
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    deleteAcRxClass(VltCountedSquare::desc());
    fs::remove_all(dir);
  }
  std::wstring path(const char* name) const { return (dir / name).wstring(); }

  std::unique_ptr<AcDbDatabase> opened(const char* name) {
    // readDwgFile needs a database built without the default drawing, hence the false.
    auto db = std::make_unique<AcDbDatabase>(false, true);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(db->readDwgFile(path(name).c_str()), Acad::eOk);
    return db;
  }
  // The draws a save of `db` under `name` takes.
  int drawsToSave(AcDbDatabase& db, const char* name) {
    gDraws = 0;
    EXPECT_EQ(db.saveAs(path(name).c_str()), Acad::eOk);
    return gDraws;
  }
  // The squares' graphics as a plain host reads them, by handle.
  std::vector<std::vector<std::uint8_t>> proxyGraphics(const char* name) {
    std::ifstream in(dir / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AcRxClass* const cls = VltCountedSquare::desc();
    // With the class unregistered, the reader has to load the squares as proxies, and a proxy
    // exposes the stored graphics. It must be registered again before returning, or later opens in
    // the same test would get proxies too.
    deleteAcRxClass(cls);
    AcDbDatabase plain(false, true);
    std::vector<std::vector<std::uint8_t>> out;
    EXPECT_TRUE(vlt::host::readDrawing(plain, bytes).ok());
    for (const AcDbHandle& handle : squares) {
      AcDbObjectId there;
      EXPECT_EQ(plain.getAcDbObjectId(there, false, handle), Acad::eOk);
      AcDbProxyEntity* proxy = nullptr;
      // A square that can't be opened is skipped, leaving the result shorter than `squares`;
      // callers check the size before indexing.
      if (acdbOpenObject(proxy, there, AcDb::kForRead) != Acad::eOk) continue;
      out.push_back(proxy->proxyGraphics());
      proxy->close();
    }
    VltCountedSquare::rxInit();
    acrxBuildClassHierarchy();
    return out;
  }


 public:
  fs::path dir;
  std::vector<AcDbHandle> squares;  // the made drawing is gone: its handles
};

TEST_F(KeptGraphicsTest, AnUnchangedDrawingSavesTheGraphicsItWasReadWith) {
  const auto first = proxyGraphics("plan.vdwg");
  ASSERT_EQ(first.size(), std::size_t{kSquares});
  // Without this, two empty sets of graphics would compare equal and the test would prove nothing.
  ASSERT_FALSE(first[0].empty());
  auto db = opened("plan.vdwg");
  EXPECT_EQ(drawsToSave(*db, "again.vdwg"), 0);
  EXPECT_EQ(proxyGraphics("again.vdwg"), first);
  // DXF carries the same graphics, unpacked, and draws nothing either.
  gDraws = 0;
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(*db, dxf).ok());
  EXPECT_EQ(gDraws, 0);
  {
    AcDbDatabase fromDxf(false, true);
    ASSERT_TRUE(vlt::host::readDxf(fromDxf, dxf).ok());
    EXPECT_EQ(drawsToSave(fromDxf, "fromdxf.vdwg"), kSquares) << "a drawing read from DXF draws its entities";
  }
  // Saved over the file it came from (which is replaced, not written in
  // place), and again elsewhere: still nothing drawn, the same graphics.
  EXPECT_EQ(drawsToSave(*db, "plan.vdwg"), 0);
  EXPECT_EQ(drawsToSave(*db, "third.vdwg"), 0);
  EXPECT_EQ(proxyGraphics("third.vdwg"), first);
  EXPECT_EQ(proxyGraphics("plan.vdwg"), first);
}

// Each case opens plan.vdwg afresh, makes one change and saves twice.
TEST_F(KeptGraphicsTest, AnyChangeDrawsEveryEntityAgain) {
  const auto first = proxyGraphics("plan.vdwg");
  struct Case {
    const char* what;
    std::function<void(AcDbDatabase&, KeptGraphicsTest&)> change;
  };
  const std::vector<Case> cases = {
      {"a square made larger",
       [](AcDbDatabase& db, KeptGraphicsTest& t) {
         AcDbObjectId id;
         ASSERT_EQ(db.getAcDbObjectId(id, false, t.squares[1]), Acad::eOk);
         VltCountedSquare* square = nullptr;
         ASSERT_EQ(acdbOpenObject(square, id, AcDb::kForWrite), Acad::eOk);
         // The size is assigned directly to the field, so this call is what marks the entity as
         // modified.
         square->assertWriteEnabled();
         square->size = 10.0;
         square->close();
       }},
      {"another entity added",
       [](AcDbDatabase& db, KeptGraphicsTest&) {
         auto* square = new VltCountedSquare();
         square->setDatabaseDefaults(&db);
         vlt::host::testing::addEntityAsIs(db, square, AcDbObjectId());
       }},
      {"a header variable", [](AcDbDatabase& db, KeptGraphicsTest&) { db.setLtscale(4.0); }},
      {"the file written in place",
       [](AcDbDatabase&, KeptGraphicsTest& t) {
         std::fstream file(t.dir / "plan.vdwg", std::ios::in | std::ios::out | std::ios::binary);
         // One byte appended at the end alters the file while the open database stays untouched.
         file.seekp(0, std::ios::end);
         file.write("x", 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::copy_file(dir / "plan.vdwg", dir / "source.vdwg", fs::copy_options::overwrite_existing);
    auto db = opened("plan.vdwg");
    c.change(*db, *this);
    // At least, not exactly: the case that adds an entity has four squares to draw.
    EXPECT_GE(drawsToSave(*db, "changed.vdwg"), kSquares);
    // Nothing is kept once it no longer stands: the next save draws too.
    EXPECT_GE(drawsToSave(*db, "changed.vdwg"), kSquares);
    const auto graphics = proxyGraphics("changed.vdwg");
    ASSERT_GE(graphics.size(), std::size_t{kSquares});
    EXPECT_EQ(graphics[0], first[0]);
    // Both sides are booleans. Enlarging squares[1] from 2 to 10 must make its graphics differ
    // (false == false); every other case must leave them equal (true == true). The text has to
    // match the case's name exactly.
    EXPECT_EQ(graphics[1] == first[1], std::string(c.what) != "a square made larger");
    db.reset();
    // Undoes the appended byte, so the next case starts from the original file.
    fs::copy_file(dir / "source.vdwg", dir / "plan.vdwg", fs::copy_options::overwrite_existing);
  }
}

}  // namespace
