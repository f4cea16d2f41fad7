// The records of the free loads: every stored version of the base and of
// the single, line and area loads with their conversions, newer records
// refused, DXF read by position, and each kind through every filing path.
#include "loads_fixture.h"

#include "vlt_assert/recorder.h"
#include "vltloads/freevolumeload.h"

#include <limits>

namespace vlt::loads::test::records_test {
namespace {

using vlt::kit::testing::ObjectCase;

// The tests expect this status for a record written in a version above the one the class knows. In
// ObjectARX a dwgInFields that returns eMakeMeProxy has the host keep the object as a proxy with
// its data, so another status would change what happens to a newer drawing.
constexpr Acad::ErrorStatus k301 = Acad::eMakeMeProxy;
// Expected when the DXF items end before the subclass marker a class looks for.
constexpr Acad::ErrorStatus k52 = Acad::eBadDxfSequence;

class RecordsTest : public LoadsTest {};

// A single load's own part of `version`.
std::function<void(AcDbDwgFiler&)> singlePart(int version, double value, AcGePoint3d at = AcGePoint3d(1, 2, 3)) {
  // The lambda outlives this call, so it captures version, position and value by copy; references
  // to the parameters would dangle once it is run.
  return [=](AcDbDwgFiler& f) {
    f.writeInt32(version);
    f.writePoint3d(at);
    f.writeDouble(value);
    const char byte = 0;
    // The chunk stands between the fields and the end marker and has to be there for the marker to
    // be read at its place. The cast is needed because ads_binary holds a non-const pointer,
    // though writing only reads the byte.
    f.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
    f.writeInt32(VLT_CFreeLoad::kEndMarker);
  };
}

TEST_F(RecordsTest, TheBaseReadsEveryStoredVersion) {
  // The values expected below (loadcase 7, group 3, type 11 and so on) are the defaults of
  // BaseFields. Changing those defaults means changing this test.
  const BaseFields stored;
  // The single load's own part stays at version 3 while the base runs from 1 to 8, so a difference
  // between passes comes from the base alone.
  for (int version = 1; version <= 8; ++version) {
    SCOPED_TRACE(version);
    VLT_CFreeSingleLoad load;
    auto filer = recordWith(load, version, stored, singlePart(3, 2.5));
    ASSERT_EQ(load.dwgInFields(filer.get()), Acad::eOk);
    EXPECT_EQ(load.getLoadcase(), 7);
    EXPECT_EQ(load.getGroupNb(), 3);
    EXPECT_EQ(load.getLoadType(), 11);
    EXPECT_EQ(load.getStrLayer(), CString(L"Loads"));
    // A field the stored version lacks reads as its empty value: the name comes with version 2,
    // the arrow size with 3, the simple representation with 6 and the width with 7. Version 5 adds
    // no field checked here; it is the limit for the type conversion tested next.
    EXPECT_EQ(load.getLoadName(), CString(version >= 2 ? L"wind" : L""));
    EXPECT_EQ(load.getArrowSize(), version >= 3 ? 0.5 : 0.0);
    // The single load's own part of version 3 converts no reference type.
    EXPECT_EQ(load.getRefType(), version >= 4 ? 100 : 108);
    EXPECT_EQ(load.getbSimpleRep(), version >= 6 ? 1 : 0);
    EXPECT_EQ(load.getWidth(), version >= 7 ? 0.25 : 0.0);
    // Before version 8 the load reads as free.
    EXPECT_EQ(load.getIsFreeLoad(), version >= 8 ? 0 : 1);
    // The value comes after the whole base in the record. A base that read one field too many or
    // too few would shift the stream, and 2.5 would not arrive here.
    EXPECT_EQ(load.getLoadValue(), 2.5);
  }
}

TEST_F(RecordsTest, BelowVersionFiveTheOldGravityLoadBecomesTypeTen) {
  struct Case {
    int version;
    Adesk::Int32 type;
    const wchar_t* text;
    Adesk::Int32 wantType;
    const wchar_t* wantText;
  };
  // Type 13 of a version 4 record becomes 10, and a leading "PZ" in its text becomes "PG". The
  // texts "P" and "" are too short to hold that prefix and must come through unchanged. Type 11
  // keeps even a text that begins with "PZ", and from version 5 on type 13 stays 13.
  for (const Case& c : {Case{4, 13, L"PZ - Load in global Z", 10, L"PG - Load in global Z"},
                        Case{4, 13, L"P", 10, L"P"}, Case{4, 13, L"", 10, L""},
                        Case{4, 11, L"PZ - x", 11, L"PZ - x"}, Case{5, 13, L"PZ - x", 13, L"PZ - x"}}) {
    SCOPED_TRACE(c.version);
    BaseFields stored;
    stored.loadType = c.type;
    stored.typeText = c.text;
    for (bool dxf : {false, true}) {
      VLT_CFreeSingleLoad load;
      if (!dxf) {
        auto filer = recordWith(load, c.version, stored, singlePart(3, 1.0));
        ASSERT_EQ(load.dwgInFields(filer.get()), Acad::eOk);
      } else {
        // The DXF record is made by writing a current load and then turning its items back into
        // those of version 4, as there is no writer for old versions here.
        VLT_CFreeSingleLoad written;
        written.setLoadType(c.type);
        written.setstrLoadType(c.text);
        // The items are cut to the version 4 layout, so the version 5 case runs through DWG only.
        // As true is the last value of the inner loop, this moves on to the next case.
        if (c.version != 4) continue;
        std::vector<DxfItem> items = dxfItemsOf(written);
        // Positions are counted from the base's marker: the version is at base + 1 and the fields
        // follow it.
        const std::size_t base = markerAt(items, L"VLT_CFreeLoad");
        // Version 4 lacks the flag, the width, the free flag and the owner.
        items[base + 1] = DxfItem::makeInteger(90, c.version);
        // The range is half open, so items base + 10 to base + 13 go, four in all. The single
        // load's marker then follows the last version 4 field directly, where the reader expects
        // it.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(base + 10),
                    items.begin() + static_cast<std::ptrdiff_t>(base + 14));
        auto in = dxfReading(items);
        ASSERT_EQ(load.dxfInFields(in.get()), Acad::eOk);
      }
      // Both paths end here, so DWG and DXF must convert alike.
      EXPECT_EQ(load.getLoadType(), c.wantType);
      EXPECT_EQ(load.getStrLoadType(), CString(c.wantText));
    }
  }
}

TEST_F(RecordsTest, NewerRecordsAreRefused) {
  VLT_CFreeSingleLoad load;
  // A base of version 9 ends the read before the single load's fields.
  auto filer = recordWith(load, 9, BaseFields(), singlePart(3, 4.0));
  // The filer holds a complete single part behind the refused base, so the status comes from the
  // version and not from missing data.
  EXPECT_EQ(load.dwgInFields(filer.get()), k301);
  // The record holds 4.0 for the value; 0.0 shows that the derived read stopped at the base's
  // status instead of going on.
  EXPECT_EQ(load.getLoadValue(), 0.0);
  // The kinds' own parts one version above theirs.
  VLT_CFreeSingleLoad single;
  // The base is at version 8 and is accepted, so the refusal has to come from the kind's own
  // version: 4 for a single load, 5 for a line load and 4 for an area load.
  auto s = recordWith(single, 8, BaseFields(), singlePart(4, 4.0));
  EXPECT_EQ(single.dwgInFields(s.get()), k301);
  VLT_CFreeLineLoad line;
  // Nothing follows the version number. The check must come before the next field is read, or the
  // result would be a read failure instead of k301.
  auto l = recordWith(line, 8, BaseFields(), [](AcDbDwgFiler& f) { f.writeInt32(5); });
  EXPECT_EQ(line.dwgInFields(l.get()), k301);
  VLT_CFreeAreaLoad area;
  auto a = recordWith(area, 8, BaseFields(), [](AcDbDwgFiler& f) { f.writeInt32(4); });
  EXPECT_EQ(area.dwgInFields(a.get()), k301);

  // DXF: versions compared without sign, so -1 is newer too.
  for (Adesk::Int32 version : {9, -1}) {
    std::vector<DxfItem> items = dxfItemsOf(VLT_CFreeLineLoad());
    // Read as an unsigned 32-bit number, -1 is 4294967295 and so lies far above version 8.
    items[markerAt(items, L"VLT_CFreeLoad") + 1] = DxfItem::makeInteger(90, version);
    VLT_CFreeLineLoad read;
    // The temporary that dxfReading returns lives until the end of the full expression, long
    // enough for the read to use the pointer.
    EXPECT_EQ(read.dxfInFields(dxfReading(items).get()), k301) << version;
  }
  // Here the base's items are left as written, so the read gets past them and meets the changed
  // version in the line load's own part.
  for (Adesk::Int32 version : {5, -1}) {
    std::vector<DxfItem> items = dxfItemsOf(VLT_CFreeLineLoad());
    items[markerAt(items, L"VLT_CFreeLineLoad") + 1] = DxfItem::makeInteger(90, version);
    VLT_CFreeLineLoad read;
    EXPECT_EQ(read.dxfInFields(dxfReading(items).get()), k301) << version;
  }
}

TEST_F(RecordsTest, OlderSingleLoadsConvertValuesAndReferenceTypes) {
  struct Case {
    int version;
    Adesk::Int32 type;
    double stored;
    double want;
  };
  // Version 1 values of types 31 and 52 are divided by 1000: 5000 gives 5.0 and 300 gives 0.3.
  // Type 11 keeps 5000 in version 1, and version 2 keeps the value of type 31 as well.
  for (const Case& c : {Case{1, 31, 5000, 5.0}, Case{1, 11, 5000, 5000}, Case{1, 52, 300, 0.3},
                        Case{2, 31, 5000, 5000}}) {
    SCOPED_TRACE(c.version);
    BaseFields stored;
    stored.loadType = c.type;
    VLT_CFreeSingleLoad load;
    // The conversion depends on the load type, which is stored in the base. The base therefore has
    // to be read before the value can be converted.
    auto filer = recordWith(load, 8, stored, singlePart(c.version, c.stored));
    ASSERT_EQ(load.dwgInFields(filer.get()), Acad::eOk);
    // Compared with a tolerance of a few units in the last place, since 0.3 has no exact binary
    // form.
    EXPECT_DOUBLE_EQ(load.getLoadValue(), c.want);
  }
  // Reference type 100 of a version 2 record is 104, from DWG and from DXF.
  VLT_CFreeSingleLoad dwg;
  auto filer = recordWith(dwg, 8, BaseFields(), singlePart(2, 1.0));
  ASSERT_EQ(dwg.dwgInFields(filer.get()), Acad::eOk);
  EXPECT_EQ(dwg.getRefType(), 104);

  VLT_CFreeSingleLoad written;
  written.setRefType(100);
  std::vector<DxfItem> items = dxfItemsOf(written);
  // Just the version number is changed. This works because the items a version 2 read takes are
  // laid out as the current version writes them.
  items[markerAt(items, L"VLT_CFreeSingleLoad") + 1] = DxfItem::makeInteger(90, 2);
  VLT_CFreeSingleLoad dxf;
  ASSERT_EQ(dxf.dxfInFields(dxfReading(items).get()), Acad::eOk);
  EXPECT_EQ(dxf.getRefType(), 104);
  // The current version keeps 100.
  VLT_CFreeSingleLoad current;
  // The same written load is read again with its version left alone, so the version is the one
  // difference from the read before.
  ASSERT_EQ(current.dxfInFields(dxfReading(dxfItemsOf(written)).get()), Acad::eOk);
  EXPECT_EQ(current.getRefType(), 100);
}

// A line or area load's own part: version, stored count, the pairs, then
// what `tail` writes.
std::function<void(AcDbDwgFiler&)> listPart(int version, Adesk::Int32 storedCount, const std::vector<VLT_CLoadPnt>& points,
                                            const std::function<void(AcDbDwgFiler&)>& tail) {
  // The pairs and the tail are copied into the lambda. A tail that itself captures by reference,
  // as in the line and area tests, must still be run while the caller's version variable exists.
  return [=](AcDbDwgFiler& f) {
    f.writeInt32(version);
    // Two counts follow each other: the one the load keeps as a field, and the number of pairs
    // that really follow. The second governs the reading, so the tests can store a first count
    // that differs from it.
    f.writeInt32(storedCount);
    f.writeInt32(static_cast<Adesk::Int32>(points.size()));
    for (const VLT_CLoadPnt& p : points) {
      // In the record the value comes before the position, the reverse of the order in which a
      // VLT_CLoadPnt is constructed.
      f.writeDouble(p.m_dLoadValue);
      f.writePoint3d(p.m_ptPosition);
    }
    tail(f);
    const char byte = 0;
    f.writeBChunk(ads_binary{1, const_cast<char*>(&byte)});
    f.writeInt32(VLT_CFreeLoad::kEndMarker);
  };
}

TEST_F(RecordsTest, LineLoadsReadEveryVersion) {
  const std::vector<VLT_CLoadPnt> points = {{AcGePoint3d(0, 0, 0), 3000}, {AcGePoint3d(2, 0, 0), 4000}};
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    BaseFields stored;
    stored.loadType = 33;
    VLT_CFreeLineLoad load;
    // The stored count of 9 disagrees with the two pairs on purpose, to show which of the two
    // numbers getLoadPntNb returns in each version.
    auto filer = recordWith(load, 8, stored, listPart(version, 9, points, [&](AcDbDwgFiler& f) {
      // Version 2 adds the two flags and version 3 the hatch distance. The tail must write exactly
      // what its version holds, as the chunk and the end marker come straight after it.
      if (version >= 2) {
        f.writeBoolean(1);
        f.writeBoolean(1);
      }
      if (version >= 3) f.writeDouble(0.75);
    }));
    ASSERT_EQ(load.dwgInFields(filer.get()), Acad::eOk);
    EXPECT_EQ(load.getIsUdl(), version >= 2 ? 1 : 0);
    // The flag is stored as 1 from version 2 on, yet the condition holds for version 4 alone. In
    // versions 2 and 3 the converted list is stored back, which sets the flag again from the two
    // points.
    EXPECT_EQ(load.getLoadIsPolygon(), version >= 2 && version > 3 ? 1 : 0);
    EXPECT_EQ(load.getLineDistance4Hatch(), version >= 3 ? 0.75 : 0.0);
    // Up to version 3 the values are converted (and stored back through
    // setLoadPntVec, which sets the count and the flags from the list).
    if (version <= 3) {
      // With the flag of versions 2 and 3 set, storing the list gives the second point the first
      // one's value, 3000 / 1000 = 3.0. Version 1 has no flag, so the second point keeps its own,
      // 4000 / 1000 = 4.0.
      EXPECT_DOUBLE_EQ(load.getLoadValue(1), version >= 2 ? 3.0 : 4.0);
      EXPECT_EQ(load.getLoadPntNb(), 2);
    } else {
      // Version 4 is taken as stored: no division, and the second value stays 4000 although the
      // flag is set.
      EXPECT_DOUBLE_EQ(load.getLoadValue(1), 4000);
      EXPECT_EQ(load.getLoadPntNb(), 9);  // the stored count stays
    }
  }
}

TEST_F(RecordsTest, AreaLoadsReadEveryVersion) {
  for (int version = 1; version <= 3; ++version) {
    SCOPED_TRACE(version);
    BaseFields stored;
    stored.loadType = 41;
    stored.isFree = 1;
    VLT_CFreeAreaLoad load;
    // The fourth value, 9999, does not fit the plane of the other three, so it shows whether the
    // vertex was derived again or taken from the record.
    auto filer = recordWith(load, 8, stored, listPart(version, 4, square(1000, 2000, 3000, 9999), [&](AcDbDwgFiler& f) {
      f.writeInt32(3);
      f.writeBoolean(0);
      f.writeBoolean(0);
      if (version >= 2) f.writeDouble(0.5);
    }));
    ASSERT_EQ(load.dwgInFields(filer.get()), Acad::eOk);
    EXPECT_EQ(load.getLineDistance4Hatch(), version >= 2 ? 0.5 : 0.0);
    if (version <= 2) {
      // Converted and stored back: the fixed vertex is derived again.
      EXPECT_DOUBLE_EQ(load.getLoadValue(0), 1.0);
      // The first three values become 1, 2 and 3, and their plane gives the fourth corner 1 - 2 +
      // 3 = 2. A stored value merely converted would be 9.999. The tolerance allows for rounding
      // in the derivation.
      EXPECT_NEAR(load.getLoadValue(3), 2.0, 1e-9);
    } else {
      // The current version is not stored back through the setter, so even a value off the plane
      // stays.
      EXPECT_DOUBLE_EQ(load.getLoadValue(3), 9999);
    }
  }
}

TEST_F(RecordsTest, ACountBeyondTheDataLeftFailsWithoutReadingIt) {
  VLT_CFreeLineLoad load;
  // The load starts with a point, so the empty list at the end shows that the failed read dropped
  // the old points.
  load.setLoadPntVec({{AcGePoint3d(1, 1, 1), 1.0}});
  auto filer = recordWith(load, 8, BaseFields(), [](AcDbDwgFiler& f) {
    f.writeInt32(4);
    f.writeInt32(1);
    // The record ends after this count. Memory for some two thousand million pairs must not be
    // asked for before the count is held against the data left.
    f.writeInt32(std::numeric_limits<Adesk::Int32>::max());
  });
  EXPECT_NE(load.dwgInFields(filer.get()), Acad::eOk);
  EXPECT_TRUE(load.getLoadPntVec().empty());
}

TEST_F(RecordsTest, DxfItemsOfAnotherKindEndTheRecord) {
  VLT_CFreeAreaLoad written;
  written.setLoadCase(12);
  written.setLoadPntVec(square(1, 2, 3, 0));
  const std::vector<DxfItem> good = dxfItemsOf(written);
  const std::size_t base = markerAt(good, L"VLT_CFreeLoad");
  const std::size_t own = markerAt(good, L"VLT_CFreeAreaLoad");
  {
    // An integer of another width fits an integer field.
    std::vector<DxfItem> items = good;
    // Group code 70 carries a 16-bit integer in DXF and 90 a 32-bit one.
    items[base + 2] = DxfItem::makeInteger(70, 12);
    VLT_CFreeAreaLoad read;
    EXPECT_EQ(read.dxfInFields(dxfReading(items).get()), Acad::eOk);
    EXPECT_EQ(read.getLoadcase(), 12);
  }
  struct Case {
    std::size_t at;
    DxfItem item;
  };
  // Each replacement holds a value of the wrong type for its place: text for the loadcase, a real
  // for a string, text for a load value and a single real for a point.
  for (const Case& c : {Case{base + 2, DxfItem::makeText(90, L"12")}, Case{base + 5, DxfItem::makeReal(1, 2.0)},
                        Case{own + 4, DxfItem::makeText(40, L"x")}, Case{own + 5, DxfItem::makeReal(10, 1.0)}}) {
    SCOPED_TRACE(c.at);
    std::vector<DxfItem> items = good;
    items[c.at] = c.item;
    VLT_CFreeAreaLoad read;
    // 99 differs from the 12 in the record, so a loadcase left alone can be told from one that was
    // read.
    read.setLoadCase(99);
    EXPECT_NE(read.dxfInFields(dxfReading(items).get()), Acad::eOk);
    // In the other cases the loadcase item comes before the bad one and has already been read, so
    // 99 is expected for this case alone.
    if (c.at == base + 2) {
      EXPECT_EQ(read.getLoadcase(), 99);
    }
  }
}

TEST_F(RecordsTest, DxfRecordsWithoutTheirSubclassMarker) {
  VLT_CFreeSingleLoad single;
  std::vector<DxfItem> items = dxfItemsOf(single);
  // markerAt gives the marker's own index, so the resize drops the marker and everything behind
  // it.
  items.resize(markerAt(items, L"VLT_CFreeLoad"));
  EXPECT_EQ(VLT_CFreeSingleLoad().dxfInFields(dxfReading(items).get()), k52);
  items = dxfItemsOf(single);
  // Now the base is complete and is read in full; the status comes from the derived class, which
  // does not find its own marker.
  items.resize(markerAt(items, L"VLT_CFreeSingleLoad"));
  EXPECT_EQ(VLT_CFreeSingleLoad().dxfInFields(dxfReading(items).get()), k52);
  VLT_CFreeLineLoad line;
  items = dxfItemsOf(line);
  items.resize(markerAt(items, L"VLT_CFreeLineLoad"));
  EXPECT_EQ(VLT_CFreeLineLoad().dxfInFields(dxfReading(items).get()), k52);
  VLT_CFreeAreaLoad area;
  items = dxfItemsOf(area);
  items.resize(markerAt(items, L"VLT_CFreeAreaLoad"));
  EXPECT_EQ(VLT_CFreeAreaLoad().dxfInFields(dxfReading(items).get()), k52);
}

// The doubles are compared exactly, since filing must not alter them. The checks do not stop at a
// failure, so one run names every field that differs.
void expectBaseEqual(const VLT_CFreeLoad& want, const VLT_CFreeLoad& got) {
  EXPECT_EQ(got.getLoadcase(), want.getLoadcase());
  EXPECT_EQ(got.getGroupNb(), want.getGroupNb());
  EXPECT_EQ(got.getLoadType(), want.getLoadType());
  EXPECT_EQ(got.getStrLayer(), want.getStrLayer());
  EXPECT_EQ(got.getStrLoadType(), want.getStrLoadType());
  EXPECT_EQ(got.getLoadName(), want.getLoadName());
  EXPECT_EQ(got.getArrowSize(), want.getArrowSize());
  EXPECT_EQ(got.getRefType(), want.getRefType());
  EXPECT_EQ(got.getbSimpleRep(), want.getbSimpleRep());
  EXPECT_EQ(got.getWidth(), want.getWidth());
  EXPECT_EQ(got.getIsFreeLoad(), want.getIsFreeLoad());
}

// The reference type and the free flag are left as constructed. A test that needs another value
// sets it after this call.
void fillBase(VLT_CFreeLoad& load) {
  load.setLoadCase(4);
  load.setGroupNb(2);
  load.setLoadType(14);
  load.setstrLayer(L"L_Loads");
  load.setstrLoadType(L"PXP - Load projected in global X");
  load.setLoadName(L"snow");
  load.setArrowSize(0.3);
  load.setbSimpleRep(true);
  load.setWidth(1.5);
}

void expectPointsEqual(const std::vector<VLT_CLoadPnt>& want, const std::vector<VLT_CLoadPnt>& got) {
  // The size check ends this helper on a mismatch, which keeps the loop from indexing past the
  // shorter list. The calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].m_ptPosition, want[i].m_ptPosition);
    EXPECT_DOUBLE_EQ(got[i].m_dLoadValue, want[i].m_dLoadValue);
  }
}

TEST_F(RecordsTest, SingleLoadsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CFreeSingleLoad> c;
  c.make = [] {
    auto* load = new VLT_CFreeSingleLoad();
    fillBase(*load);
    load->setLoadPnt(VLT_CLoadPnt(AcGePoint3d(1, 2, 3), -7.5));
    return load;
  };
  c.expectEqual = [](const VLT_CFreeSingleLoad& want, const VLT_CFreeSingleLoad& got) {
    expectBaseEqual(want, got);
    EXPECT_EQ(got.getLoadPnt(), want.getLoadPnt());
    EXPECT_EQ(got.getLoadValue(), want.getLoadValue());
  };
  // The list setter is used here with one point; position and value both change, and expectEqual
  // compares both.
  c.change = [](VLT_CFreeSingleLoad& load) { load.setLoadPntVec({VLT_CLoadPnt(AcGePoint3d(4, 4, 4), 1.0)}); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RecordsTest, LineLoadsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CFreeLineLoad> c;
  c.make = [] {
    auto* load = new VLT_CFreeLineLoad();
    fillBase(*load);
    // Three points with a bend and three different values, so a lost, swapped or repeated pair
    // shows in the comparison.
    load->setLoadPntVec({{AcGePoint3d(0, 0, 0), 1}, {AcGePoint3d(1, 0, 0), 2}, {AcGePoint3d(2, 1, 0), 3}});
    load->setLineDistance4Hatch(0.2);
    return load;
  };
  c.expectEqual = [](const VLT_CFreeLineLoad& want, const VLT_CFreeLineLoad& got) {
    expectBaseEqual(want, got);
    expectPointsEqual(want.getLoadPntVec(), got.getLoadPntVec());
    EXPECT_EQ(got.getLoadPntNb(), want.getLoadPntNb());
    EXPECT_EQ(got.getIsUdl(), want.getIsUdl());
    EXPECT_EQ(got.getLoadIsPolygon(), want.getLoadIsPolygon());
    EXPECT_EQ(got.getLineDistance4Hatch(), want.getLineDistance4Hatch());
  };
  c.change = [](VLT_CFreeLineLoad& load) { load.setIsUdl(1); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RecordsTest, BoundAreaLoadsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CFreeAreaLoad> c;
  c.make = [] {
    auto* load = new VLT_CFreeAreaLoad();
    fillBase(*load);
    load->setLoadPntVec(square(1, 2, 3, 0));
    // fillBase does not touch this flag; expectBaseEqual compares it, so a path that loses it
    // fails.
    load->setIsFreeLoad(0);
    return load;
  };
  c.expectEqual = [](const VLT_CFreeAreaLoad& want, const VLT_CFreeAreaLoad& got) {
    expectBaseEqual(want, got);
    expectPointsEqual(want.getLoadPntVec(), got.getLoadPntVec());
    EXPECT_EQ(got.getFixLoadValue(), want.getFixLoadValue());
    EXPECT_EQ(got.getLoadIsPolygon(), want.getLoadIsPolygon());
  };
  c.change = [](VLT_CFreeAreaLoad& load) { load.setLoadCase(9); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RecordsTest, VolumeLoadsGoThroughEveryFilingPath) {
  ObjectCase<VLT_CPLFreeVolumeLoad> c;
  c.make = [] {
    auto* load = new VLT_CPLFreeVolumeLoad();
    fillBase(*load);
    load->setReferencePoint(AcGePoint3d(1, 2, 3));
    load->setLoadValueAtReferencePoint(-2.5);
    load->setIncrementValue(0.75);
    // The plain number 9 must come back as it is, so no filing path may clamp or remap the
    // direction.
    load->setIncrementDirection(static_cast<VLT_CPLFreeVolumeLoad::IncrementDirection>(9));
    // The list holds a negative entry, which has to survive like the others.
    load->setRefList({4, -1, 12});
    return load;
  };
  c.expectEqual = [](const VLT_CPLFreeVolumeLoad& want, const VLT_CPLFreeVolumeLoad& got) {
    expectBaseEqual(want, got);
    EXPECT_EQ(got.getReferencePoint(), want.getReferencePoint());
    EXPECT_EQ(got.getLoadValueAtReferencePoint(), want.getLoadValueAtReferencePoint());
    EXPECT_EQ(got.getIncrementValue(), want.getIncrementValue());
    EXPECT_EQ(got.getIncrementDirection(), want.getIncrementDirection());
    EXPECT_EQ(got.getRefList(), want.getRefList());
  };
  // An empty list is a valid state and differs from the three entries made above.
  c.change = [](VLT_CPLFreeVolumeLoad& load) { load.setRefList({}); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::loads::test::records_test
