// Point numbers, value types, the points of a standard cross section and
// the section's records, lookups and ownership.
#include "fixture.h"
#include "samples.h"
#include "vltbase/elem.h"

namespace vlt::roadway::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;

// Each row drives all three name forms through one number. The axis flag wins over the gradient,
// the gradient over the stress point: a row with axis and gradient set gives "Achse". A stress
// point is its internal name alone, and the rest join polyline and name, with a slash in the
// complete name ("0/003") and without one for the database ("0003"). An external name reaches the
// database form only when it has an "@": "P@1" stays, "P1" gives way to "0003".
TEST_F(RoadwayTest, PointNumbersAreNamedByTheirFirstFlag) {
  const struct {
    int polyline;
    const wchar_t *internal, *external;
    Adesk::Boolean axis, grad, stress;
    const wchar_t *complete, *adb, *externalAdb;
  } cases[] = {
      {0, L"003", L"", 0, 0, 0, L"0/003", L"0003", L"0003"},
      {0, L"003", L"P@1", 0, 0, 0, L"0/003", L"0003", L"P@1"},
      {0, L"003", L"P1", 0, 0, 0, L"0/003", L"0003", L"0003"},
      {12, L"004", L"", 1, 1, 0, L"Achse", L"Achse", L"Achse"},
      {12, L"004", L"", 0, 1, 1, L"Gradiente", L"Gradiente", L"Gradiente"},
      {12, L"S7", L"", 0, 0, 1, L"S7", L"S7", L"S7"},
  };
  for (const auto& c : cases) {
    STCSPointNumber n(c.polyline, c.internal, c.axis, c.grad);
    n.setBoolStressPoint(c.stress);
    n.setExternalElemName(c.external);
    EXPECT_EQ(n.getCompleteElemNameAsCString(), c.complete);
    EXPECT_EQ(n.getCompleteElemNameAsCStringForADB(), c.adb);
    EXPECT_EQ(n.getExternalElemNameAsCStringForADB(), c.externalAdb);
  }
  // The constructors name the new number by its complete name.
  EXPECT_EQ(STCSPointNumber(7, L"002", 0, 0).getExternalElemNameAsCString(), L"7/002");
  // The text constructor splits at the slash into polyline 7 and name "002", and keeps the whole
  // text as the external name.
  const STCSPointNumber parsed(CString(L"7/002"), 0, 0);
  EXPECT_EQ(parsed.getNumberOfPL(), 7);
  EXPECT_EQ(parsed.getElemNameAsCString(), L"002");
  EXPECT_EQ(parsed.getExternalElemNameAsCString(), L"7/002");
}

// The split is at the first slash, so "-3/1/2" gives polyline -3 and name "1/2". A prefix that is
// no number counts as polyline 0. "S12" sets the stress flag and keeps its full text as the
// internal name, while the two words set their flag and leave the name empty.
TEST_F(RoadwayTest, CompleteNamesParseIntoFlagsStressPointsOrPolylineAndName) {
  const struct {
    const wchar_t* text;
    int polyline;
    const wchar_t* internal;
    Adesk::Boolean axis, grad, stress;
  } cases[] = {
      {L"Gradiente", 0, L"", 0, 1, 0}, {L"Achse", 0, L"", 1, 0, 0}, {L"S12", 0, L"S12", 0, 0, 1},
      {L"12/004", 12, L"004", 0, 0, 0}, {L"123/004", 123, L"004", 0, 0, 0}, {L"x/004", 0, L"004", 0, 0, 0},
      {L"-3/1/2", -3, L"1/2", 0, 0, 0},
  };
  for (const auto& c : cases) {
    STCSPointNumber n;
    n.setCompleteElemNameFromCString(c.text);
    EXPECT_EQ(n.getNumberOfPL(), c.polyline) << c.text;
    EXPECT_EQ(n.getElemNameAsCString(), c.internal) << c.text;
    EXPECT_EQ(n.getBoolAxis(), c.axis) << c.text;
    EXPECT_EQ(n.getBoolGrad(), c.grad) << c.text;
    EXPECT_EQ(n.getBoolStressPoint(), c.stress) << c.text;
  }
  // Parsing only sets: an axis number stays the axis.
  STCSPointNumber axis(0, L"", 1, 0);
  // The flag from the constructor outranks whatever polyline and name the text brings, so a number
  // object reused for another text still answers with its old flag.
  axis.setCompleteElemNameFromCString(L"4/001");
  EXPECT_EQ(axis.getCompleteElemNameAsCString(), L"Achse");
}

TEST_F(RoadwayTest, ValueTypesAndPointTypesByTheirNames) {
  STCSPointValueTyp t(kVLTV_global, 1);
  EXPECT_EQ(t.getTypAsCString(), L"kVLTV_global");
  t.setTypFromCString(L"kVLTV_relativ");
  EXPECT_EQ(t.getTyp(), kVLTV_relativ);
  // An unknown name is ignored without a report to the caller: the relation stays at the value set
  // just before. The point types below behave alike for "end".
  t.setTypFromCString(L"kvltv_absolut");
  EXPECT_EQ(t.getTyp(), kVLTV_relativ) << "names compare exactly";
  EXPECT_EQ(STCSPointValueTyp(static_cast<VLTV_STCS_POINT_RELATION>(5)).getTypAsCString(), L"");
  VLT_CV164StCrSectElem e;
  e.setReferenceRightPointTypFromCString(L"kVLTV_endPoint");
  EXPECT_EQ(e.getReferenceRightPointTyp(), kVLTV_endPoint);
  e.setReferenceRightPointTypFromCString(L"end");
  EXPECT_EQ(e.getReferenceRightPointTyp(), kVLTV_endPoint);
  EXPECT_EQ(e.getReferenceHeightPointTypAsCString(), L"kVLTV_singlePoint");
}

// The reference depends on both arguments. A later point refers to point 0 of its own polyline (2,
// 3 gives "2/000"), the first point of a later polyline to "0/000", and only point 0 of polyline 0
// to the axis and the gradient. The index is padded to three digits in the name.
TEST_F(RoadwayTest, PointsReferToTheirPolylinesFirstPointOrToAxisAndGradient) {
  const VLT_CV164StCrSectElem origin(0, 0, 1.5, -0.2);
  EXPECT_EQ(origin.getPointNumberObject().getCompleteElemNameAsCString(), L"0/000");
  EXPECT_EQ(origin.getRefRightPtNrObj().getCompleteElemNameAsCString(), L"Achse");
  EXPECT_EQ(origin.getRefHeightPtNrObj().getCompleteElemNameAsCString(), L"Gradiente");
  EXPECT_DOUBLE_EQ(origin.getReferenceRightValue(), 1.5);
  EXPECT_DOUBLE_EQ(origin.getReferenceHeightValue(), -0.2);
  EXPECT_TRUE(origin.getPoint().isEqualTo(AcGePoint2d(1.5, -0.2)));
  EXPECT_EQ(origin.getReferenceRightValueTyp().getTyp(), kVLTV_undefRelation);

  const VLT_CV164StCrSectElem firstOfTwo(2, 0, 1, 1);
  EXPECT_EQ(firstOfTwo.getRefRightPtNrObj().getCompleteElemNameAsCString(), L"0/000");
  EXPECT_EQ(firstOfTwo.getRefHeightPtNrObj().getCompleteElemNameAsCString(), L"0/000");
  const VLT_CV164StCrSectElem third(2, 3, 1, 1);
  EXPECT_EQ(third.getPointNumberObject().getCompleteElemNameAsCString(), L"2/003");
  EXPECT_EQ(third.getRefRightPtNrObj().getCompleteElemNameAsCString(), L"2/000");

  // From a chain of geometry elements: each point refers to its predecessor.
  ELEM line;
  // The element type is set together with the matching line member, whose end becomes the point.
  // The number 4 names the point in polyline 0 and, less one, its reference "0/003".
  line.el_type = kElemLine;
  line.el_line.l_end[0] = 4.0;
  line.el_line.l_end[1] = -1.0;
  const VLT_CV164StCrSectElem fourth(4, line);
  EXPECT_EQ(fourth.getPointNumberObject().getCompleteElemNameAsCString(), L"0/004");
  EXPECT_EQ(fourth.getRefRightPtNrObj().getCompleteElemNameAsCString(), L"0/003");
  EXPECT_TRUE(fourth.getPoint().isEqualTo(AcGePoint2d(4.0, -1.0)));
}

// The records of points of older sections: the polyline number a Boolean
// before 104, no end markers before 105.
TEST_F(RoadwayTest, PointRecordsOfOlderSections) {
  for (const int version : {103, 104, 105}) {
    // A binary record has no field names, so these writes must keep the order and widths the two
    // readers expect for the version.
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      if (version < 104) {
        f.writeBoolean(1);
      } else {
        f.writeInt32(7);
      }
      f.writeString(L"002");
      f.writeString(L"P@2");
      f.writeBoolean(0);
      f.writeBoolean(1);
      f.writeBoolean(0);
      // From 105 on a marker closes the point number, and another one closes the value type, so
      // the two are read by separate calls that each consume their own.
      if (version >= 105) f.writeInt32(kVltvStcsMarker);
      f.writeString(L"kVLTV_absolut");
      f.writeBoolean(1);
      if (version >= 105) f.writeInt32(kVltvStcsMarker);
      // This trailing text shows that both readers stopped exactly at their end: a marker read too
      // often or left over would shift it.
      f.writeString(L"after");
    });
    STCSPointNumber n;
    EXPECT_EQ(n.dwgInFields(&in, version), Acad::eOk);
    // In the 103 record the Boolean 1 is taken as polyline 1; from 104 on the full integer 7 is
    // read.
    EXPECT_EQ(n.getNumberOfPL(), version < 104 ? 1 : 7);
    EXPECT_EQ(n.getExternalElemNameAsCString(), L"P@2");
    EXPECT_EQ(n.getBoolGrad(), 1);
    STCSPointValueTyp t;
    EXPECT_EQ(t.dwgInFields(&in, version), Acad::eOk);
    EXPECT_EQ(t.getTyp(), kVLTV_absolut);
    AcString after;
    in.readString(after);
    EXPECT_EQ(std::wstring(after.kwszPtr()), L"after") << version;
  }
  // A relation outside the enumeration is written as no name: the reader
  // keeps the value it had.
  const STCSPointValueTyp odd(static_cast<VLTV_STCS_POINT_RELATION>(5), 0);
  BinaryDwgFiler out;
  odd.dwgOutFields(&out);
  BinaryDwgFiler in(out.data(), out.references());
  STCSPointValueTyp read;
  read.dwgInFields(&in, 105);
  // The default object starts with the undefined relation, and the empty name read from the record
  // leaves it there.
  EXPECT_EQ(read.getTyp(), kVLTV_undefRelation);
}

TEST_F(RoadwayTest, ANewStandardSectionIsEmpty) {
  const VLT_CV164StCrSect s;
  EXPECT_EQ(s.getStcsName(), L"");
  EXPECT_EQ(s.getNumberOfPolylines(), 0);
  EXPECT_TRUE(s.getStressPointMap().empty());
  EXPECT_EQ(s.getQuerDefLinks(), 0.0);
  EXPECT_TRUE(s.getPointMinWithStrPointForAnim().isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_EQ(s.getBoolHektoOption(), 0);
  EXPECT_EQ(s.getiLeeding0(), 0);
}

TEST_F(RoadwayTest, PointsAreFoundByTheirCompleteOrExternalName) {
  std::unique_ptr<VLT_CV164StCrSect> s(sampleStandardSection());
  VLT_CV164StCrSectElem* found = nullptr;
  // The lookup answers 1 and sets the pointer on a hit, and answers 0 without touching it on a
  // miss.
  ASSERT_EQ(s->getStCrSectElemPointerByName(L"1/000", found), 1);
  EXPECT_EQ(found, s->getStCrSectElemPointerByIndex(1, 0));
  // The first polyline first.
  auto* twin = new VLT_CV164StCrSectElem(0, 0, 0, 0);
  // The twin stands in polyline 0 but is numbered 1/000, so the search goes by the number kept in
  // the point and not by its position.
  twin->setPointNumber(STCSPointNumber(1, L"000", 0, 0));
  // The section owns the raw pointers in its vectors, so the twin is not deleted here.
  s->getStcsElemVector()[0].insert(s->getStcsElemVector()[0].begin(), twin);
  ASSERT_EQ(s->getStCrSectElemPointerByName(L"1/000", found), 1);
  EXPECT_EQ(found, twin);
  twin->setPointNumber(STCSPointNumber(5, L"001", 0, 0));
  // The number is changed in a local copy and put back with setPointNumber. Its complete name is
  // 5/001, so only the external name can match "Kante".
  STCSPointNumber external = twin->getPointNumberObject();
  external.setExternalElemName(L"Kante");
  twin->setPointNumber(external);
  ASSERT_EQ(s->getStCrSectElemPointerByName(L"Kante", found), 1);
  EXPECT_EQ(found, twin);
  VLT_CV164StCrSectElem* untouched = twin;
  EXPECT_EQ(s->getStCrSectElemPointerByName(L"9/009", untouched), 0);
  EXPECT_EQ(untouched, twin);
  // An index past the end and a negative one both answer null.
  EXPECT_EQ(s->getStCrSectElemPointerByIndexC(1, 1), nullptr);
  EXPECT_EQ(s->getStCrSectElemPointerByIndexC(1, -1), nullptr);
}

TEST_F(RoadwayTest, StandardSectionRecordsOfEveryVersionAreRead) {
  std::unique_ptr<VLT_CV164StCrSect> want(sampleStandardSection());
  // The current record: stress points in name order, the leading-zero flag
  // in memory only.
  want->setilLeeding0(1);
  // The flag set above is not in the record, so the section read back still has 0 there.
  BinaryDwgFiler in = dwgOf(*want);
  VLT_CV164StCrSect got;
  ASSERT_EQ(got.dwgInFields(&in), Acad::eOk);
  expectSameStandardSection(*want, got);
  EXPECT_EQ(got.getStressPointMap().begin()->first, L"S1");
  EXPECT_EQ(got.getiLeeding0(), 0);

  // Version 102: no reserved byte, no hectometre option; 106 is read as 105
  // after the notice.
  for (const int version : {102, 106}) {
    BinaryDwgFiler older = record([&](BinaryDwgFiler& f) {
      // The qualified call writes the base object's part alone, so that the section's own fields
      // can follow by hand.
      got.AcDbObject::dwgOutFields(&f);
      f.writeInt32(version);
      f.writeString(L"old");
      for (int i = 0; i < 2; ++i) f.writeDouble(1.0);
      for (int i = 0; i < 5; ++i) f.writePoint3d(AcGePoint3d(1, 1, 1));
      // Points of the current form only in the newer record.
      f.writeInt32(version > 105 ? 1 : 0);
      if (version > 105) {
        // One point in the polyline, then the marker that precedes the point's own record.
        f.writeInt32(1);
        f.writeInt32(kVltvStcsMarker);
        VLT_CV164StCrSectElem(0, 1, 2.0, 3.0).dwgOutFields(&f);
      }
      f.writeInt32(0);
      if (version >= 103) {
        const char zero = 0;
        // The chunk wants a pointer to non-const characters although the byte is only written out,
        // hence the cast.
        ads_binary chunk{1, const_cast<char*>(&zero)};
        f.writeBChunk(chunk);
        f.writeBoolean(1);
      }
      f.writeInt32(kVltvStcsMarker);
    });
    VLT_CV164StCrSect old;
    ASSERT_EQ(old.dwgInFields(&older), Acad::eOk) << version;
    EXPECT_EQ(old.getStcsName(), L"old");
    ASSERT_EQ(old.getNumberOfPolylines(), version > 105 ? 1 : 0);
    if (version > 105) {
      EXPECT_TRUE(old.getStCrSectElemPointerByIndex(0, 0)->getPoint().isEqualTo(AcGePoint2d(2, 3)));
    }
    EXPECT_EQ(old.getBoolHektoOption(), version >= 103 ? 1 : 0);
    // Reaching the end proves that the reader skipped the fields a 102 record lacks and took all
    // of those in 106.
    EXPECT_TRUE(older.atEnd());
  }
}

TEST_F(RoadwayTest, StandardSectionReadersReplaceWhatTheObjectHeld) {
  std::unique_ptr<VLT_CV164StCrSect> record(sampleStandardSection());
  VLT_CV164StCrSect target;
  // The target gets a key the record also has with another value, a key it lacks and a third
  // polyline, so that a reader which merged instead of replacing would be noticed.
  target.getStressPointMap()[L"S1"] = AcGePoint2d(99, 99);
  target.getStressPointMap()[L"A"] = AcGePoint2d(1, 1);
  target.getStcsElemVector().resize(3);
  target.getStcsElemVector()[2].push_back(new VLT_CV164StCrSectElem());
  BinaryDwgFiler in = dwgOf(*record);
  ASSERT_EQ(target.dwgInFields(&in), Acad::eOk);
  expectSameStandardSection(*record, target);
  EXPECT_EQ(target.getStressPointMap().count(L"A"), 0U);
}

TEST_F(RoadwayTest, NullPointsAreNeitherWrittenNorCounted) {
  std::unique_ptr<VLT_CV164StCrSect> s(sampleStandardSection());
  // The null goes between two of the three points. The written count must leave it out as well, or
  // the reader would look for a fourth point.
  s->getStcsElemVector()[0].insert(s->getStcsElemVector()[0].begin() + 1, nullptr);
  BinaryDwgFiler in = dwgOf(*s);
  VLT_CV164StCrSect got;
  ASSERT_EQ(got.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(got.getNumberOfPolylineVertices(0), 3);
  // The second read goes into the section already filled, so 3 also shows that the DXF reader does
  // not append to the old points.
  EXPECT_EQ(readDxf(got, dxfOf(*s)), Acad::eOk);
  EXPECT_EQ(got.getNumberOfPolylineVertices(0), 3);
}

TEST_F(RoadwayTest, StandardSectionsKeepTheirContentInDxf) {
  std::unique_ptr<VLT_CV164StCrSect> want(sampleStandardSection());
  const std::vector<DxfItem> items = dxfOf(*want);
  // After the base part: the marker, the fixed word, then the content.
  std::size_t at = 0;
  while (at < items.size() && !(items[at].code == 100 && items[at].text == L"VLT_CV164StCrSect")) ++at;
  // This stops the test if the marker was not found, before the two items after it are indexed.
  ASSERT_LT(at + 2, items.size());
  EXPECT_EQ(items[at + 1].code, 90);
  EXPECT_EQ(items[at + 1].integer, kVltvStcsMarker);
  EXPECT_EQ(items[at + 2].code, 70);
  VLT_CV164StCrSect got;
  ASSERT_EQ(readDxf(got, items), Acad::eOk);
  expectSameStandardSection(*want, got);

  // A record of the first form (the fixed word alone) keeps the defaults.
  std::vector<DxfItem> first(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(at + 2));
  VLT_CV164StCrSect plain;
  EXPECT_EQ(readDxf(plain, first), Acad::eOk);
  EXPECT_EQ(plain.getNumberOfPolylines(), 0);
  // Without the marker: 52.
  std::vector<DxfItem> unmarked(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(at));
  EXPECT_EQ(readDxf(plain, unmarked), Acad::eBadDxfSequence);
}

TEST_F(RoadwayTest, MalformedStandardSectionCountsFailTheRead) {
  // One count is negative and the other is the largest 32-bit value, far more than the record
  // holds.
  for (const Adesk::Int32 bad : {-1, 0x7fffffff}) {
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      VLT_CV164StCrSect().AcDbObject::dwgOutFields(&f);
      f.writeInt32(105);
      f.writeString(L"bad");
      for (int i = 0; i < 2; ++i) f.writeDouble(0.0);
      for (int i = 0; i < 5; ++i) f.writePoint3d(AcGePoint3d::kOrigin);
      // The record ends with the polyline count, so nothing follows that the reader could take for
      // points.
      f.writeInt32(bad);
    });
    VLT_CV164StCrSect s;
    EXPECT_NE(s.dwgInFields(&in), Acad::eOk) << bad;
    // The section may not be sized from the count before the polylines are read: with 0x7fffffff
    // at most one may exist after the failure.
    EXPECT_LE(s.getNumberOfPolylines(), 1);
  }
  std::unique_ptr<VLT_CV164StCrSect> want(sampleStandardSection());
  std::vector<DxfItem> items = dxfOf(*want);
  for (DxfItem& item : items) {
    // Only the first integer item holding 2 is negated, so the other counts stay valid. If none
    // matched, the read would succeed and the last check fail.
    if (item.code == 90 && item.integer == 2) {
      item.integer = -2;
      break;
    }
  }
  VLT_CV164StCrSect s;
  EXPECT_NE(readDxf(s, items), Acad::eOk);
}

TEST_F(RoadwayTest, DestroyingASectionSkipsNullPoints) {
  auto* s = new VLT_CV164StCrSect();
  s->getStcsElemVector().resize(1);
  // The null comes first, so the destructor has to get past it to reach the real point. There is
  // no expectation: the test passes when the delete returns.
  s->getStcsElemVector()[0] = {nullptr, new VLT_CV164StCrSectElem()};
  delete s;
}

}  // namespace
}  // namespace vlt::roadway::test
