// Saving DXF: the records written straight as text, and the text of reals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "acad/rescodes.h"
#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbmtext.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbtext.h"
#include "db/dbsymtb.h"
#include "db/dbxrecord.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "ge/point2d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

// An object that writes a group of every kind, each way a filer takes it.
class EveryGroup : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(EveryGroup);
  AcDbObjectId other;

  // Base class fields go first, and a failure there ends the record. The later writes are not
  // checked one by one; the filer's status at the end answers for all of them.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    if (const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"EveryGroup");
    filer->writeString(1, AcString(L"an AcString ^ \u00e9 \x01"));
    // The cast makes the null a typed character pointer, so the pointer form of writeString gets
    // it and not the AcString one.
    filer->writeString(3, static_cast<const ACHAR*>(nullptr));
    // The length and the letter must match the search at the end of
    // RecordsAreTheTextsOfTheirItems, which looks for exactly this value under group 4.
    filer->writeString(4, std::wstring(70000, L'y').c_str());
    filer->writeInt8(280, -3);
    // The unsigned values lie above the signed range of their width, so a mix-up shows in the
    // text: 250 would come out as -6, 65000 as -536 and, below, 4000000000 as -294967296.
    filer->writeUInt8(281, 250);
    filer->writeInt16(70, -7);
    filer->writeUInt16(71, 65000);
    filer->writeInt32(90, -70000);
    filer->writeUInt32(91, 4000000000u);
    filer->writeInt64(160, -(Adesk::Int64{1} << 40));
    filer->writeUInt64(161, ~Adesk::UInt64{0});
    filer->writeBool(290, true);
    filer->writeBoolean(291, Adesk::kTrue);
    filer->writeDouble(40, 0.1);
    // A third has no finite decimal form, so the precision argument can make a difference here,
    // unlike for a value such as 2.5.
    filer->writeDouble(41, 1.0 / 3, 5);
    filer->writeDouble(42, -2.5e-7);
    filer->writePoint2d(10, AcGePoint2d(1.5, -2));
    filer->writePoint3d(11, AcGePoint3d(1.0 / 7, 2, -3), 4);
    filer->writeVector2d(12, AcGeVector2d(0.25, 1e20));
    filer->writeVector3d(13, AcGeVector3d(0, 0, 1));
    filer->writeScale3d(14, AcGeScale3d(2, 2.5, -1));
    filer->writeAcDbHandle(320, AcDbHandle(0x1AF));
    filer->writeObjectId(340, other);
    filer->writeObjectId(341, AcDbObjectId::kNull);
    // The length comes from sizeof and not from a terminator, since the first byte is already
    // zero. Where char is signed, '\xff' is negative.
    const char bytes[] = {0, 1, '\x7f', '\xff'};
    filer->writeBChunk(310, ads_binary{static_cast<short>(sizeof bytes), const_cast<char*>(bytes)});
    filer->writeBChunk(310, ads_binary{0, nullptr});
    // One buffer serves all the calls below. Its values share a union, so each value must be set
    // after the previous write and before its own.
    resbuf rb{};
    rb.restype = 1040;
    rb.resval.rreal = 2.75;
    filer->writeResBuf(rb);
    rb.restype = RTPOINT;
    rb.resval.rpoint[0] = 0.1;
    rb.resval.rpoint[1] = 0.2;
    filer->writeResBuf(rb);
    // Only z is set here; x and y are still 0.1 and 0.2 from the RTPOINT write, so no other value
    // may be stored in between.
    rb.restype = 1010;
    rb.resval.rpoint[2] = 0.3;
    filer->writeResBuf(rb);
    rb.restype = 1070;
    rb.resval.rint = -2;
    filer->writeResBuf(rb);
    rb.restype = 1071;
    rb.resval.rlong = 123456;
    filer->writeResBuf(rb);
    rb.restype = RTNONE;
    filer->writeResBuf(rb);
    rb.restype = 1000;
    rb.resval.rstring = const_cast<ACHAR*>(L"from a buffer");
    filer->writeResBuf(rb);
    rb.restype = 331;
    // A result buffer holds an object reference as an ads_name, so the id is converted first.
    acdbGetAdsName(rb.resval.rlname, other);
    filer->writeResBuf(rb);
    rb.restype = 1004;
    rb.resval.rbinary = ads_binary{static_cast<short>(sizeof bytes), const_cast<char*>(bytes)};
    filer->writeResBuf(rb);
    filer->writeEmbeddedObjectStart();
    filer->writeXDataStart();
    return filer->filerStatus();
  }
};

// The DXF name given here is what isA()->dxfName() returns, and so the group 0 text the record is
// compared with.
ACRX_DXF_DEFINE_MEMBERS(EveryGroup, AcDbObject, 31, 7, 0, L"VLT_TESTEVERYGROUP", L"VLT_TEST")

namespace {

using vlt::host::DxfItem;
using vlt::host::DxfValue;
using vlt::host::MemoryDxfFiler;

// The shortest text that reads back, as the general writer gives it, with
// the decimal point a real keeps.
std::string generalText(double value) {
  char buffer[64];
  // to_chars writes no terminator, so the returned end pointer bounds the string. The longest
  // shortest form of a double has 24 characters, so 64 are enough and the error code can go
  // unread.
  std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  // The 'n' catches both inf and nan. Plain to_chars takes the shorter form, and fixed on a tie:
  // 1e4 gives "10000" and becomes "10000.0", while 1e5 gives "1e+05" and stays.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

TEST(DxfSave, RealsAreTheShortestTextThatReadsBack) {
  std::vector<double> values = {0.0,  -0.0, 1.0,    -1.0,   0.1,    0.3,     0.30000000000000004, 0.001, 0.0001, 1e-5,
                                10.0, 1e4,  1e5,    1e6,    1e14,   1e15,    999999999999999.0,   0.5,   -2.5,   6774.0,
                                1e16, 1e22, 1e-300, 5e-324, 1.0 / 3, 12345678.9, 1125899906842624.5, -1e-8};
  // Powers of ten times small integers and their neighbours, where the
  // fixed and exponent forms change places.
  for (int power = -12; power <= 17; ++power)
    for (int m : {1, 7, 25, 100, 123, 999}) {
      const double v = m * std::pow(10.0, power);
      // One step towards zero and one away from it: such neighbours often need up to 17 digits
      // where the value itself needs few.
      for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)}) values.push_back(w);
    }
  // Coordinates of few decimals, angles from radians, bit patterns.
  std::mt19937_64 random(18);
  std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
  for (int i = 0; i < 100000; ++i) {
    const double v = coordinate(random);
    static constexpr double kScale[] = {1, 10, 100, 1000, 8, 1e6};
    // Rounds to a grid picked by the index: with scale 100, 12.3456 becomes 1235 / 100 = 12.35.
    // Scale 8 gives eighths, which binary holds exactly.
    values.push_back(std::round(v * kScale[i % 6]) / kScale[i % 6]);
    values.push_back(v);
    std::uint64_t bits = random();
    double any = 0.0;
    // Any 64 bits are a double, so this also reaches subnormals, huge exponents and NaNs.
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(any);
  }
  for (int degrees = -360; degrees <= 360; ++degrees) values.push_back(degrees * M_PI / 180.0 * 180.0 / M_PI);
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(std::nan(""));
  // Texts are compared, not numbers: NaN equals nothing as a number, and 0.0 equals -0.0 although
  // their texts differ.
  for (double v : values) ASSERT_EQ(vlt::host::dxfRealText(v), generalText(v)) << v;
}

// Every group of a record written straight goes out as the item the filer
// keeps for it would: for each object, the text of its items stands in the
// file as it is.
TEST(DxfSave, RecordsAreTheTextsOfTheirItems) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  auto* line = new AcDbLine(AcGePoint3d(1.5, -2, 0), AcGePoint3d(1e-5, 123456.789, 7));
  const AcDbObjectId lineId = drawing.add(line);
  ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForWrite), Acad::eOk);
  const char bytes[] = {0, 1, 2, '\x7f', '\xff'};
  ads_binary chunk{static_cast<short>(sizeof bytes), const_cast<char*>(bytes)};
  // The arguments are variadic and unchecked, so each value needs the type its code implies, such
  // as 70000L for 1071. The final 0 ends the list.
  resbuf* xdata = acutBuildList(1001, L"ACAD", 1000, L"tab\there ^ caret \u00e4\u00df \U0001F600", 1040, 0.1, 1070, 3,
                                1071, 70000L, 1010, AcGePoint3d(1.125, -2, 3.123456789).asDblArray(), 0);
  resbuf* last = xdata;
  while (last->rbnext != nullptr) last = last->rbnext;
  last->rbnext = acutNewRb(1004);
  last->rbnext->resval.rbinary = chunk;
  ASSERT_EQ(line->setXData(xdata), Acad::eOk);
  // The chunk points at the local array, which acutRelRb must not free, so it is detached before
  // the release, but only after setXData has read it.
  last->rbnext->resval.rbinary = ads_binary{0, nullptr};
  acutRelRb(xdata);
  line->close();
  drawing.add(new AcDbCircle(AcGePoint3d(4, 4, 0), AcGeVector3d::kZAxis, 3));
  drawing.add(new AcDbText(AcGePoint3d(0, 0, 0), L"W 5 \u00b0 ^J", AcDbObjectId::kNull, 1.5));
  auto* mtext = new AcDbMText();
  // DXF splits long MTEXT contents into pieces of 250 characters; these 603 need more than one
  // group.
  mtext->setContents((std::wstring(600, L'x') + L"\\P\u00fc").c_str());
  drawing.add(mtext);
  auto* pline = new AcDbPolyline();
  pline->addVertexAt(0, AcGePoint2d(0, 0), 0.4);
  pline->addVertexAt(1, AcGePoint2d(5, 0), -0.3);
  pline->addVertexAt(2, AcGePoint2d(5, 5));
  pline->setClosed(true);
  drawing.add(pline);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 2, 0));
  points.append(AcGePoint3d(3, 1, 0));
  drawing.add(new AcDb2dPolyline(AcDb::k2dSimplePoly, points));
  const AcDbObjectId block = vlt::host::testing::addBlock(db, L"MARK");
  vlt::host::testing::addEntity(db, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 0.5), block);
  auto* ref = new AcDbBlockReference(AcGePoint3d(20, -20, 0), block);
  const AcDbObjectId refId = drawing.add(ref);
  ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId attributeId;
  auto* attribute = new AcDbAttribute(AcGePoint3d(21, -20, 0), L"12a", L"POS");
  ASSERT_EQ(ref->appendAttribute(attributeId, attribute), Acad::eOk);
  attribute->close();
  ref->close();
  auto* record = new AcDbXrecord();
  resbuf* data = acutBuildList(1, L"kept", 40, 2.25, 90, 12, 330, lineId, 0);
  ASSERT_EQ(record->setFromRbChain(*data), Acad::eOk);
  acutRelRb(data);
  drawing.add(record, L"SAVED");
  // The class must be registered and the hierarchy rebuilt before an object of it is created and
  // asked for its description.
  EveryGroup::rxInit();
  acrxBuildClassHierarchy();
  auto* every = new EveryGroup();
  every->other = lineId;
  drawing.add(every, L"EVERY");

  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(db, dxf).ok());
  int records = 0;
  db.forEachObjectId([&](AcDbObjectId id) {
    AcDbObject* obj = nullptr;
    // Returning from the lambda only moves on to the next id. The false leaves erased objects
    // unopened.
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk) return;
    const bool table = obj->isKindOf(AcDbSymbolTable::desc()) || obj->isKindOf(AcDbSymbolTableRecord::desc());
    MemoryDxfFiler filer(AcDb::kFileFiler, &db);
    // The type group is put in by hand, ahead of what dxfOut adds, so the text searched for begins
    // where the record does.
    filer.append(DxfItem::makeText(0, obj->isA()->dxfName()));
    const bool written = obj->dxfOut(&filer, true, nullptr) == Acad::eOk;
    // Closing comes before the early return, so skipped objects are closed as well.
    obj->close();
    if (table || !written) return;
    ++records;
    const std::string text = vlt::host::dxfText(filer.items());
    EXPECT_NE(dxf.find(text), std::string::npos) << "the record:\n" << text;
  });
  // Objects that fail to open or write are skipped silently; this minimum keeps the test from
  // passing with few or no records compared.
  EXPECT_GE(records, 15);
  // A value longer than the writer's buffer goes out whole.
  EXPECT_NE(dxf.find("\n  4\n" + std::string(70000, 'y') + "\n"), std::string::npos);
}

}  // namespace
