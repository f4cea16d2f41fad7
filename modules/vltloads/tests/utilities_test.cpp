// The module's functions: the raw analysis-database item, the analysis
// coordinate system of a drawing, the coordinates of a free load as text,
// the line and the texts drawn for loads, and the node-status stub.
#include "loads_fixture.h"

#include "db/dbapserv.h"
#include "db/dbsymtb.h"
#include "display/display.h"
#include "vltloads/adbstubs.h"
#include "vltloads/utilities.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace vlt::loads::test {
namespace {

using vlt::kit::testing::TestDrawing;

// Checks the module's free functions against literal results and, for value texts, against printf
// itself. The tests share no data of their own; the one piece of global state is the host's
// working database, which the coordinate system test sets and clears again. Several checks concern
// what an output argument holds after a refusal, so buffers, texts and matrices are filled
// beforehand with contents that a stray write would change.
class UtilitiesTest : public LoadsTest {};

TEST_F(UtilitiesTest, RawItemsReadBackIntoABufferLargeEnough) {
  unsigned char data[28];
  for (int i = 0; i < 28; ++i) data[i] = static_cast<unsigned char>(i + 1);
  BinaryDwgFiler out;
  ASSERT_EQ(VltAdbWriteItem(&out, data, 28), Acad::eOk);
  // The item takes a 4-byte length word and its 28 bytes, and this number adds 4 more, 36 in all.
  // Reading it back as -7 later proves that the reader consumed exactly the item.
  out.writeInt32(-7);  // what follows the item
  EXPECT_EQ(out.data().size(), 4u + 28u + 4u);

  struct Case {
    long capacity;
    Acad::ErrorStatus want;
  };
  // An exact fit, a buffer 8 bytes short and one with room to spare. The capacity keeps its value
  // in all three, so with 40 the caller is not told that just 28 bytes arrived.
  for (const Case& c : {Case{28, Acad::eOk}, Case{20, Acad::eMakeMeProxy}, Case{40, Acad::eOk}}) {
    SCOPED_TRACE(c.capacity);
    BinaryDwgFiler in;
    in.writeBytes(out.data().data(), out.data().size());
    in.rewind();
    unsigned char buffer[40] = {};
    long capacity = c.capacity;
    EXPECT_EQ(VltAdbReadItem(&in, buffer, capacity), c.want);
    EXPECT_EQ(capacity, c.capacity);
    Adesk::Int32 next = 0;
    in.readInt32(&next);
    if (c.want == Acad::eOk) {
      EXPECT_EQ(std::memcmp(buffer, data, 28), 0);
      EXPECT_EQ(next, -7);
    } else {
      EXPECT_EQ(buffer[0], 0);
      // The refusal comes after the length word and before the data, so the next four bytes are 1,
      // 2, 3, 4, read with the low byte first.
      EXPECT_EQ(next, 0x04030201);  // the filer stands after the length word
    }
  }
  // A negative stored length is refused.
  BinaryDwgFiler negative;
  // -4 is below the capacity of 8, so a mere "longer than the buffer" check would let it through.
  negative.writeInt32(-4);
  negative.rewind();
  unsigned char buffer[8] = {};
  long capacity = 8;
  EXPECT_EQ(VltAdbReadItem(&negative, buffer, capacity), Acad::eMakeMeProxy);
}

TEST_F(UtilitiesTest, LoadCoordinatesAsText) {
  struct Case {
    LoadNature kind;
    std::vector<AcGePoint3d> points;
    bool ok;
    const wchar_t* text;
  };
  const AcGePoint3d o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), xy(1, 1, 0);
  // A single load needs one point, a line load two and an area load four. The line case passes
  // three points and the third is left out of the text. A volume load is refused even with a
  // point, and every refusal leaves the text as it was.
  for (const Case& c : {
           Case{kSingleLoad, {AcGePoint3d(1, 2.5, -3)}, true, L"1.00, 2.50, -3.00"},
           Case{kLineLoad, {o, x, y}, true, L"0.00, 0.00, 0.00, - , 1.00, 0.00, 0.00"},
           Case{kAreaLoad, {o, x, xy, y},
                true, L"0.00, 0.00, 0.00, - , 1.00, 0.00, 0.00, - , 1.00, 1.00, 0.00, - , 0.00, 1.00, 0.00"},
           Case{kVolumeLoad, {o}, false, L"kept"},
           Case{kLineLoad, {o}, false, L"kept"},
           Case{kAreaLoad, {o, x, y}, false, L"kept"},
           Case{kSingleLoad, {}, false, L"kept"},
       }) {
    CString out(L"kept");
    EXPECT_EQ(getLoadCoordinatesAsString(out, c.kind, c.points), c.ok);
    EXPECT_EQ(out, CString(c.text));
  }
}

TEST_F(UtilitiesTest, TheAnalysisCoordinateSystemOfTheWorkingDrawing) {
  TestDrawing drawing;
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db());
  // A translation and not the identity, so that a matrix left alone can be told from one reset to
  // the identity. Without a matching UCS the matrix form keeps its argument, while the vector form
  // fills in the world axes.
  const AcGeMatrix3d kept = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
  AcGeMatrix3d matrix = kept;
  getDbKs(matrix, L"Bridge");
  EXPECT_EQ(matrix, kept);
  AcGeVector3d x, y, z;
  getDbKs(x, y, z, L"Bridge");
  EXPECT_EQ(x, AcGeVector3d::kXAxis);
  EXPECT_EQ(y, AcGeVector3d::kYAxis);
  EXPECT_EQ(z, AcGeVector3d::kZAxis);

  AcDbUCSTable* table = nullptr;
  ASSERT_EQ(drawing.db().getUCSTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbUCSTableRecord();
  // The lookup finds the record under the prefix ZOR_G_ followed by the name given, here Bridge.
  record->setName(L"ZOR_G_Bridge");
  record->setOrigin(AcGePoint3d(5, 0, 0));
  record->setXAxis(AcGeVector3d::kYAxis);
  record->setYAxis(-AcGeVector3d::kXAxis);
  ASSERT_EQ(table->add(record), Acad::eOk);
  // Record and table are open for write and have to be closed before getDbKs can open them for
  // reading.
  record->close();
  table->close();
  getDbKs(x, y, z, L"Bridge");
  EXPECT_EQ(x, AcGeVector3d::kYAxis);
  EXPECT_EQ(y, -AcGeVector3d::kXAxis);
  EXPECT_EQ(z, AcGeVector3d::kZAxis);
  getDbKs(matrix, L"Bridge");
  // The point lies one unit along the system's x axis, which is world y, from the origin (5, 0,
  // 0), hence (5, 1, 0).
  EXPECT_EQ(matrix * AcGePoint3d(1, 0, 0), AcGePoint3d(5, 1, 0));
  // The drawing is destroyed on leaving the test, so the host must not keep the pointer to its
  // database.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(UtilitiesTest, LinesAndTexts) {
  vlt::display::Display display;
  vltg_line(&display.worldDraw(), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  vltg_text(&display.worldDraw(), L"q = 5", AcGePoint3d(0, 1, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, 0.2);
  AcGiSubEntityTraits& traits = display.viewportDraw().subEntityTraits();
  traits.setColor(3);
  vltg_text(&display.viewportDraw(), L"T1", AcGePoint3d(2, 0, 0), 0.1, L"Standard", 3);
  EXPECT_EQ(traits.color(), 3);
  // The last argument differs from the current colour 3 this time, and the traits must still show
  // 3 afterwards.
  vltg_text(&display.viewportDraw(), L"T2", AcGePoint3d(2, 0, 0), 0.1, L"Standard", 5);
  EXPECT_EQ(traits.color(), 3);
  EXPECT_GE(display.scene().primitives().size(), 4u);
  // A null draw context has to be tolerated; the call passes by returning.
  vltg_line(nullptr, AcGePoint3d(), AcGePoint3d());
}

// The values' texts are printf's, halfway cases, padding, signs and numbers
// past any short buffer among them.
TEST_F(UtilitiesTest, ValueTextsArePrintfsAtTwoDecimals) {
  // 0.125 is exact in binary and so a true tie, while 2.675 is stored slightly below its decimal
  // value and gives 2.67. -0.004 keeps its sign as -0.00.
  std::vector<double> values = {0.0,    -0.0,  0.005, 0.015,  0.125, 2.675, -2.675, 1.005,  -0.004,
                                99.995, 1e-9,  1e10,  -1e10,  1e60,  1e70,  -1e300, 123.456};
  for (int k = -200; k <= 200; ++k) values.push_back(k * 0.0125);
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(-std::numeric_limits<double>::infinity());
  values.push_back(std::numeric_limits<double>::quiet_NaN());
  for (double value : values) {
    // -1e300 needs 305 characters with sign, point and decimals, so 512 is enough for the whole
    // list.
    char text[512];
    // The width of 4 matters only for infinity and NaN, which get a leading blank when unsigned; a
    // finite number with two decimals has at least four characters anyway.
    std::snprintf(text, sizeof text, "%4.2f", value);
    EXPECT_EQ(vltg_valueText(value), std::wstring(text, text + std::strlen(text))) << text;
  }
}

TEST_F(UtilitiesTest, TheNodeStatusStub) {
  EXPECT_EQ(vlt_nod_status(0), 1);
  EXPECT_EQ(vlt_nod_status(5), 0);
  EXPECT_EQ(vlt_nod_status(-1), 0);
}

}  // namespace
}  // namespace vlt::loads::test
