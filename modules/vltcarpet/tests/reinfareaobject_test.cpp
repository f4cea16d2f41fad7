// The reinforcement area object: every filing path, its record's older and
// malformed forms, the direction records and their texts, construction,
// the per-drawing lists and the refused erase.
#include "fixture.h"

#include "db/binarydwgfiler.h"
#include "db/gedwgio.h"
#include "db/memorydxffiler.h"
#include "vltcarpet/reinfareaobject.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cwchar>
#include <limits>
#include <memory>

namespace vlt::carpet::test::reinfareaobject_test {
namespace {

using Object = VLT_CReinfAreaObject;

class ReinfArea : public CarpetTest {};

// With the default size the centre is (5, 5), the display point that the tests below expect.
std::unique_ptr<AcDbPolyline> square(double size = 10.0) {
  auto pl = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[] = {AcGePoint2d(0, 0), AcGePoint2d(size, 0), AcGePoint2d(size, size),
                                 AcGePoint2d(0, size)};
  for (unsigned i = 0; i < 4; ++i) pl->addVertexAt(i, corners[i]);
  pl->setClosed(true);
  return pl;
}

// The steel values are compared through their text, not one by one.
void expectSameDirection(const Object::Direction& want, const Object::Direction& got) {
  EXPECT_EQ(got.text(), want.text());
  EXPECT_EQ(got.m_eType, want.m_eType);
  EXPECT_EQ(got.m_bActive, want.m_bActive);
  EXPECT_EQ(got.m_ptParamDisplay, want.m_ptParamDisplay);
  EXPECT_EQ(got.m_vecParamDisplay, want.m_vecParamDisplay);
}

// The caller owns the returned object. Its values differ from those of a new object, so that a
// field lost in filing shows up as a default.
Object* sampleObject() {
  auto* o = new Object(*square());
  o->setReqAs(true, 5.24, 3.35);
  // setReqAs gives both directions a steel area, then this call turns eta into a bar count. The
  // sample so carries two kinds of record.
  o->setDiamCount(true, false, 10.0, 4);
  o->m_dirXsi.includesAnchorage(true);
  o->m_dirEta.exclusive(true);
  // Neither the centre (5, 5) nor the X axis, which a new object would have.
  o->m_dirXsi.setParameterDisplay(AcGePoint3d(2, 3, 0), AcGeVector3d(0, 1, 0));
  return o;
}

TEST_F(ReinfArea, GoesThroughEveryFilingPath) {
  // Without the application the object refuses to be erased, transformed or moved by its grips.
  FakeApplication app;
  vlt::kit::testing::ObjectCase<Object> c;
  c.make = [] { return sampleObject(); };
  c.expectEqual = [](const Object& want, const Object& got) {
    EXPECT_EQ(got.upperLayer(), want.upperLayer());
    expectSameDirection(want.m_dirXsi, got.m_dirXsi);
    expectSameDirection(want.m_dirEta, got.m_dirEta);
    EXPECT_EQ(got.getAreaPoly().numVerts(), want.getAreaPoly().numVerts());
  };
  // The change moves the object to the lower layer and gives xsi another type, and expectEqual
  // looks at both.
  c.change = [](Object& o) { o.setDistDiam(false, true, 12.0, 0.125); };
  c.ezdxfChecks = "assert any(e.dxftype() == 'VLT_REINF_AREA_OBJECT' for e in doc.modelspace())";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(ReinfArea, ANewObjectShowsItsValuesAtTheCentre) {
  const Object o(*square());
  for (bool xsi : {true, false}) {
    const Object::Direction& d = xsi ? o.m_dirXsi : o.m_dirEta;
    AcGePoint3d point;
    AcGeVector3d vector;
    d.parameterDisplay(point, vector);
    EXPECT_EQ(point, AcGePoint3d(5, 5, 0));
    EXPECT_EQ(vector, xsi ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis);
    EXPECT_FALSE(o.isActive(xsi));
    EXPECT_EQ(o.getType(xsi), Object::kReqAs);
    // The start values differ from the expected ones, so a getter that wrote nothing would fail
    // the test.
    double reqAs = -1, diameter = 0, distance = 0;
    int count = 0;
    o.getReqAs(xsi, reqAs);
    o.getDistDiam(xsi, diameter, distance);
    EXPECT_EQ(reqAs, 0.0);
    EXPECT_EQ(diameter, 8.0);
    // The distance is held in metres: the texts print 0.15 as 15.00cm. The diameter is in
    // millimetres.
    EXPECT_EQ(distance, 0.15);
    o.getDiamCount(xsi, diameter, count);
    EXPECT_EQ(count, 1);
  }
  EXPECT_FALSE(o.upperLayer());
}

TEST_F(ReinfArea, SettersByLayerAndDirection) {
  Object o(*square());
  o.setReqAs(true, 5.24, 3.35);
  EXPECT_TRUE(o.upperLayer());
  EXPECT_TRUE(o.isActive(true));
  EXPECT_TRUE(o.isActive(false));
  // The layer is one flag for the whole object, so setting eta alone also moves xsi to the lower
  // layer. Type and values change for eta only, and xsi keeps its 5.24.
  o.setDiamCount(false, false, 10.0, 4);
  EXPECT_FALSE(o.upperLayer());
  EXPECT_EQ(o.getType(false), Object::kDiamCount);
  EXPECT_EQ(o.getType(true), Object::kReqAs);
  double reqAs = 0;
  o.getReqAs(true, reqAs);
  EXPECT_EQ(reqAs, 5.24);
  // The record's setters leave the flag alone.
  Object::Direction d;
  // Activation is done by the object's setters, not by those of the record, so a bare record stays
  // inactive when it gets values.
  d.setDiamDist(12.0, 0.2);
  EXPECT_FALSE(d.active());
  o.setActive(true, false);
  EXPECT_FALSE(o.isActive(true));
  // Across the bars: a bar direction along Y shows along X.
  o.setBarDirection(true, AcGeVector3d(0, 3, 0));
  AcGePoint3d point;
  AcGeVector3d vector;
  o.m_dirXsi.parameterDisplay(point, vector);
  // The result is perpendicular to the bars in the XY plane and has unit length, although the
  // given vector was 3 long.
  EXPECT_TRUE(vector.isEqualTo(AcGeVector3d(1, 0, 0)));
  // A bar direction along Z has no part in the XY plane to turn, which leaves the zero vector, the
  // value that hides arrows and text.
  o.setBarDirection(true, AcGeVector3d(0, 0, 2));
  o.m_dirXsi.parameterDisplay(point, vector);
  EXPECT_EQ(vector, AcGeVector3d());
  // The display point moves, the vector stays.
  o.m_dirEta.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 0)));
  o.m_dirEta.parameterDisplay(point, vector);
  // The centre (5, 5) moved by (1, 2).
  EXPECT_EQ(point, AcGePoint3d(6, 7, 0));
  EXPECT_EQ(vector, AcGeVector3d::kYAxis);
  // A copy keeps the outline, the layer and both records.
  const Object copy(o);
  EXPECT_EQ(copy.m_dirEta.text(), o.m_dirEta.text());
  EXPECT_EQ(copy.getAreaPoly().numVerts(), 4u);
  // Assignment must also replace the outline of an object that was built without one.
  Object assigned;
  assigned = o;
  EXPECT_EQ(assigned.m_dirXsi.text(), o.m_dirXsi.text());
  EXPECT_EQ(assigned.getAreaPoly().numVerts(), 4u);
}

TEST_F(ReinfArea, ParameterTexts) {
  // `text` carries drawing codes, such as %%c for the diameter sign and a stacked, smaller 2 for
  // the square. `plain` holds ordinary characters only, with a 0 standing for the diameter sign.
  struct Case {
    Object::ReinfTypes type;
    double reqAs, diameter, distance;
    int count;
    const wchar_t* text;
    const wchar_t* plain;
  };
  const Case cases[] = {
      {Object::kReqAs, 5.24, 8, 0.15, 1, L"5.24cm{\\H0.7x;\\S2^;}/m", L"5.24cm2/m"},
      {Object::kDiamDist, 0, 8, 0.15, 1, L"%%c8mm, 15.00cm", L"08mm, 15.00cm"},
      {Object::kDiamDist, 0, 12.4, 0.125, 1, L"%%c12mm, 12.50cm", L"012mm, 12.50cm"},
      {Object::kDiamCount, 0, 8, 0.15, 4, L"4x%%c8mm", L"4x08mm"},
      {static_cast<Object::ReinfTypes>(7), 0, 8, 0.15, 4, L"Undefined", L"Undefined"},
  };
  // Distances are multiplied by 100 and shown with two decimals, 0.125 as 12.50, and diameters are
  // rounded to whole numbers, 12.4 as 12. A type outside the enumeration gives the same word in
  // both texts.
  for (const Case& c : cases) {
    Object::Direction d;
    d.setAllParameters(c.reqAs, c.diameter, c.distance, c.count, c.type);
    const auto [text, plain] = d.formatParameters();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(plain, c.plain);
  }
}

TEST_F(ReinfArea, ParameterTextsAreWhatPrintfWrites) {
  // Halves that round either way, negative zero, large and tiny numbers,
  // a number too long for the texts' room, no numbers at all.
  const double values[] = {0.125, 0.375, 2.675, 1.005, 0.5, 1.5, 2.5, -0.0, -0.004, -3.14159, 1e-300, 123456789.125,
                           1e22, 1e300, -1e250, std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double v : values) {
    SCOPED_TRACE(v);
    for (Object::ReinfTypes type : {Object::kReqAs, Object::kDiamDist, Object::kDiamCount}) {
      Object::Direction d;
      // One value fills steel area and diameter, a seventh of it the distance, and the negative
      // count covers the sign.
      d.setAllParameters(v, v, v / 7, -12, type);
      // 1e300 has 301 digits before the point and does not fit into 256 characters. swprintf then
      // fails, and formatParameters must give the same string as is left in this buffer.
      wchar_t text[256] = {};
      wchar_t plain[256] = {};
      if (type == Object::kReqAs) {
        std::swprintf(text, 256, L"%.2fcm{\\H0.7x;\\S2^;}/m", v);
        std::swprintf(plain, 256, L"%.2fcm2/m", v);
      } else if (type == Object::kDiamDist) {
        // Four percent signs in the format print as two. The distance is divided by 7 first and
        // then multiplied by 100, as the record does with its stored value, since another order
        // could round differently.
        std::swprintf(text, 256, L"%%%%c%.0fmm, %.2fcm", v, v / 7 * 100.0);
        std::swprintf(plain, 256, L"0%.0fmm, %.2fcm", v, v / 7 * 100.0);
      } else {
        std::swprintf(text, 256, L"%dx%%%%c%.0fmm", -12, v);
        std::swprintf(plain, 256, L"%dx0%.0fmm", -12, v);
      }
      const auto [gotText, gotPlain] = d.formatParameters();
      EXPECT_EQ(gotText, std::wstring(text));
      EXPECT_EQ(gotPlain, std::wstring(plain));
    }
  }
}

// A binary record of a version, the records' flags written as `flag`.
host::BinaryDwgFiler record(int version, Adesk::Int32 flag) {
  // Writes the record by hand, field by field, so that versions and flag words the object itself
  // would not write can be tested.
  host::BinaryDwgFiler out;
  Object base(*square());
  // The qualified call writes only the base class part. The object's own fields follow by hand and
  // must keep this order.
  static_cast<VLT_CAreaObject&>(base).VLT_CAreaObject::dwgOutFields(&out);
  out.writeInt32(version);
  out.writeInt32(flag);
  // Xsi's record comes first with code 1, the diameter and distance type. Eta's has 5, which
  // belongs to no type.
  for (int code : {1, 5}) {
    out.writeInt32(code);
    for (double v : {2.5, 10.0, 0.2}) out.writeDouble(v);
    out.writeInt32(3);
    for (int i = 0; i < 3; ++i) out.writeInt32(flag);
    // Version 1 records hold no display point or vector.
    if (version > 1) {
      AcGeDwgIO::outFields(&out, AcGePoint3d(1, 2, 0));
      AcGeDwgIO::outFields(&out, AcGeVector3d(0, 1, 0));
    }
  }
  // The binary record ends with this marker, which the DXF form does not have.
  out.writeInt32(0x1234);
  // A new filer over the same bytes and references starts reading at the beginning.
  return host::BinaryDwgFiler(out.data(), out.references());
}

TEST_F(ReinfArea, OlderAndNewerBinaryRecords) {
  // The oldest version, the first with display values, and the last two that are accepted. 51 is
  // refused further down.
  for (int version : {1, 2, 49, 50}) {
    SCOPED_TRACE(version);
    Object o(*square());
    host::BinaryDwgFiler in = record(version, 1);
    ASSERT_EQ(o.dwgInFields(&in), Acad::eOk);
    // Reading has to consume the end marker too, or whatever follows in the stream would be read
    // from the wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(o.upperLayer());
    EXPECT_EQ(o.getType(true), Object::kDiamDist);
    // A code of no type reads as a required steel area.
    EXPECT_EQ(o.getType(false), Object::kReqAs);
    EXPECT_TRUE(o.isExclusive(false));
    AcGePoint3d point;
    AcGeVector3d vector;
    o.m_dirXsi.parameterDisplay(point, vector);
    // A version 1 record leaves the point at the outline's centre (5, 5) and the vector at zero,
    // so such an object shows no arrows until it gets a direction.
    EXPECT_EQ(point, version > 1 ? AcGePoint3d(1, 2, 0) : AcGePoint3d(5, 5, 0));
    EXPECT_EQ(vector, version > 1 ? AcGeVector3d(0, 1, 0) : AcGeVector3d());
  }
  // A stored word 2 is no set flag.
  Object o(*square());
  host::BinaryDwgFiler two = record(50, 2);
  ASSERT_EQ(o.dwgInFields(&two), Acad::eOk);
  EXPECT_FALSE(o.upperLayer());
  EXPECT_FALSE(o.isActive(true));
  // A newer record changes nothing and tells nothing.
  const std::size_t told = messageTexts().size();
  Object kept(*square());
  kept.setReqAs(true, 1.5, 2.5);
  // All flags in this record are 0 while `kept` has its layer and direction flags set, so a field
  // taken over by mistake would show.
  host::BinaryDwgFiler newer = record(51, 0);
  EXPECT_EQ(kept.dwgInFields(&newer), Acad::eMakeMeProxy);
  EXPECT_TRUE(kept.upperLayer());
  EXPECT_TRUE(kept.isActive(false));
  EXPECT_EQ(messageTexts().size(), told);
}

TEST_F(ReinfArea, DxfRecords) {
  std::unique_ptr<Object> source(sampleObject());
  host::MemoryDxfFiler out;
  source->dxfOutFields(&out);
  const std::vector<host::DxfItem> items = out.items();
  // 0 also means not found. That is unambiguous because the base class writes its groups first.
  std::size_t marker = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == 100 && items[i].text == L"VLT_CReinfAreaObject") marker = i;
  ASSERT_GT(marker, 0u);
  // Version, layer, two records of ten items; no end marker.
  EXPECT_EQ(items.size(), marker + 3 + 2 * 10);
  struct Case {
    const char* what;
    std::function<void(std::vector<host::DxfItem>&)> edit;
    Acad::ErrorStatus status;
    // May be null where only the status matters.
    std::function<void(const Object&)> check;
  };
  // Counted from the marker, the version is at +1, the layer at +2, xsi's ten items at +3 to +12
  // and eta's at +13 to +22. In each record the type, three numbers and the count come first, so
  // +7 is xsi's count. When its group code is wrong, the read stops there and the count keeps its
  // default of 1.
  const Case cases[] = {
      {"as written", [](auto&) {}, Acad::eOk,
       [&](const Object& o) {
         expectSameDirection(source->m_dirXsi, o.m_dirXsi);
         expectSameDirection(source->m_dirEta, o.m_dirEta);
       }},
      // Any value but 0 sets a flag in DXF.
      {"a flag of 2", [&](auto& v) { v[marker + 2].integer = 2; }, Acad::eOk,
       [](const Object& o) { EXPECT_TRUE(o.upperLayer()); }},
      {"version 1", [&](auto& v) {
         v[marker + 1].integer = 1;
         // Drops eta's point and vector at +21 and +22, then xsi's at +11 and +12. Working from
         // the back keeps the earlier positions valid.
         v.erase(v.begin() + marker + 21, v.end());
         v.erase(v.begin() + marker + 11, v.begin() + marker + 13);
       },
       Acad::eOk, [](const Object& o) { EXPECT_EQ(o.m_dirXsi.m_vecParamDisplay, AcGeVector3d()); }},
      {"without the subclass marker", [&](auto& v) { v[marker].text = L"Other"; }, Acad::eBadDxfSequence, nullptr},
      {"newer", [&](auto& v) { v[marker + 1].integer = 51; }, Acad::eMakeMeProxy,
       [](const Object& o) { EXPECT_FALSE(o.isActive(true)); }},
      {"a count under another code", [&](auto& v) { v[marker + 7].code = 70; }, Acad::eInvalidDxfCode,
       [](const Object& o) { EXPECT_EQ(o.m_dirXsi.m_nCount, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<host::DxfItem> edited = items;
    c.edit(edited);
    // A new object is inactive while the sample is active, so the refused newer record can be seen
    // to have set nothing.
    Object read(*square());
    host::MemoryDxfFiler in(AcDb::kFileFiler, &db());
    in.setItems(edited);
    EXPECT_EQ(read.dxfInFields(&in), c.status);
    if (c.check) c.check(read);
  }
}

TEST_F(ReinfArea, ListsAreBuiltAgainAfterAnObjectChanges) {
  FakeApplication app;
  const AcDbObjectId id = host::testing::addEntity(db(), new Object(*square()));
  FakeComponents components;
  std::vector<AcDbObjectId>& listed = components.lists[Object::desc()];
  listed = {id};
  // The caller keeps the number of the list it last saw. getChangeStatus compares and updates it,
  // so a second call without a change returns false.
  unsigned long sequence = 0;
  std::vector<AcDbObjectId> ids;
  EXPECT_TRUE(Object::getChangeStatus(L"ROLMAT", ids, sequence, &db()));
  EXPECT_EQ(ids, listed);
  EXPECT_FALSE(Object::getChangeStatus(L"ROLMAT", ids, sequence, &db()));
  EXPECT_EQ(Object::getAreas(L"ROLMAT", &db()), listed);
  // Both functions work from the same kept list: the components were asked once for three queries.
  EXPECT_EQ(components.asked[Object::desc()], 1);
  AcDbObject* object = nullptr;
  // Opening for read and closing leaves the list valid. Opening for write makes it stale even
  // though nothing is edited, and the next query asks the components again.
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
  object->close();
  EXPECT_FALSE(Object::getChangeStatus(L"ROLMAT", ids, sequence, &db()));
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  object->close();
  EXPECT_TRUE(Object::getChangeStatus(L"ROLMAT", ids, sequence, &db()));
  EXPECT_EQ(components.asked[Object::desc()], 2);
}

TEST_F(ReinfArea, OnlyTheCarpetApplicationErases) {
  const AcDbObjectId id = host::testing::addEntity(db(), new Object(*square()));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  // The object stays open for write through the whole test, so the refusal comes from the missing
  // application and not from the open mode.
  EXPECT_EQ(object->erase(), Acad::eNotApplicable);
  EXPECT_FALSE(object->isErased());
  {
    // The application exists only inside this block. It is gone again by the time the object is
    // brought back.
    FakeApplication app;
    EXPECT_EQ(object->erase(), Acad::eOk);
  }
  EXPECT_TRUE(object->isErased());
  // Bringing it back needs no application.
  EXPECT_EQ(object->erase(false), Acad::eOk);
  EXPECT_FALSE(object->isErased());
  object->close();
}

}  // namespace
}  // namespace vlt::carpet::test::reinfareaobject_test
