// The axis link actions of the older association graph: their records of
// every version with the priority rules, a newer version and a wrong magic
// (301), their display values and their evaluation, which changes nothing.
#include "fixture.h"

#include "core/acstring.h"
#include "db/dbents.h"
#include "vltaxisplace/linkactions.h"

#include <cmath>
#include <limits>

namespace vlt::test::linkactions_test {
namespace {

using Values = std::deque<std::pair<std::string, std::string>>;

// Records are written field by field into a filer and read by the action classes, or an action's
// own output is read back through `again`. They nest: base writes the innermost record, axisData
// wraps it, and the tests put axisData's record inside those of the derived classes. Each level
// starts with its own version and closes with its own end word, from 0x12340001 for the base
// action to 0x12340005 for the curve. A level's version therefore says nothing about that of the
// records inside it. Assertions raised by the readers are counted in the fixture's `asserts`.
void base(AcDbDwgFiler& f, int priority, const char* name = "link") {
  f.writeUInt32(2);
  f.writeInt32(priority);
  f.writeString(AcString(name, AcString::Utf8));
  f.writeUInt32(0x12340001);
}

// An AxisData record of that version.
void axisData(AcDbDwgFiler& f, Adesk::UInt32 version, int priority, double s, const AcDbObjectId& placement) {
  f.writeUInt32(version);
  base(f, priority);
  f.writeDouble(s);
  // Version 1 files a text where later versions file a soft pointer; `placement` is then not used.
  if (version < 2) {
    f.writeString(AcString("P1"));
  } else {
    f.writeSoftPointerId(AcDbSoftPointerId(placement));
  }
  // Sixteen matrix entries with 1.0 at 0, 5, 10 and 15, the diagonal, which makes the identity.
  for (int i = 0; i < 16; ++i) f.writeDouble(i % 5 == 0 ? 1.0 : 0.0);
  f.writeUInt32(0x12340002);
}

// Answers the first value of that name, which matters for a curve, where names occur several
// times. A missing name gives a text of its own, so it cannot be mistaken for an empty value.
std::string valueOf(const Values& values, const std::string& name) {
  for (const auto& [n, v] : values)
    if (n == name) return v;
  return "(missing)";
}

class LinkActionsTest : public AxisTest {
 protected:
  AcDbObjectId someObject() {
    return vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  }
  // `action` written and read into a new one of its class.
  template <class A>
  std::unique_ptr<A> again(const A& action) {
    auto in = recordOf(db, [&](AcDbDwgFiler& f) { EXPECT_EQ(action.dwgOutFields(&f), Acad::eOk); });
    // The cast relies on A::create() making exactly an A; the new action is owned by the caller.
    auto back = std::unique_ptr<A>(static_cast<A*>(A::create()));
    // Only an expectation: gtest's ASSERT macros return without a value, which a function
    // returning a pointer cannot do. After a failed read the partly filled action is still handed
    // back.
    EXPECT_EQ(back->dwgInFields(in.get()), Acad::eOk);
    return back;
  }
};

TEST_F(LinkActionsTest, TheirIdentifiersAndPrioritiesAreTheirClasses) {
  EXPECT_EQ(std::unique_ptr<AssocAction>(AssocAction_AxisData::create())->isA(), "AxisData_1");
  EXPECT_EQ(std::unique_ptr<AssocAction>(AssocAction_RefToAxis_BaseXform::create())->isA(), "RefToAxis_BaseXform_1");
  EXPECT_EQ(std::unique_ptr<AssocAction>(AssocAction_RefToAxis_Point::create())->isA(), "RefToAxis_Point_1");
  EXPECT_EQ(std::unique_ptr<AssocAction>(AssocAction_Curve_RefToAxis::create())->isA(), "Curve_RefToAxis_1");
  EXPECT_EQ(AssocAction_RefToAxis_Point().getPriority(), 6);
  EXPECT_EQ(AssocAction_Curve_RefToAxis().getPriority(), 5);
  EXPECT_EQ(AssocAction_Curve_RefToAxis().startData().getPriority(), 5);
  // With these empty arguments neither function makes a link; both answer a value that tests as
  // false.
  EXPECT_FALSE(AssocAction_RefToAxis_Point::makeLink({}, {}, "a", "b", 1.0, boost::none));
  EXPECT_FALSE(AssocAction_RefToAxis_BaseXform::makeOrUpdateLink("n", {}, {}, 1.0, {}, AcGeMatrix3d::kIdentity));
  // Evaluating changes nothing; the derived classes report.
  AssocAction_AxisData data;
  data.evaluate({}, {});
  // Checked before the derived classes run, so that an assertion here could only come from the
  // AxisData action.
  EXPECT_TRUE(asserts.empty());
  AssocAction_RefToAxis_Point point;
  point.evaluate({}, {});
  AssocAction_RefToAxis_BaseXform xform;
  xform.evaluate({}, {});
  AssocAction_Curve_RefToAxis curve;
  curve.evaluate({}, {});
  // One assertion for each of the three evaluations above: point, base transform and curve.
  EXPECT_EQ(asserts.count("false"), 3u);
}

TEST_F(LinkActionsTest, RecordsReadBackAsWritten) {
  const AcDbObjectId placement = someObject();
  AssocAction_RefToAxis_Point p;
  p.setName("pt");
  p.setData(12.5, placement, AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)));
  p.setSourceCrossSectionPoint(std::string("S1"));
  p.setTargetEndpoint("label.target_point");
  p.setTargetXform("xf");
  const auto back = again(p);
  EXPECT_EQ(back->getName(), "pt");
  EXPECT_EQ(back->getS(), 12.5);
  EXPECT_EQ(back->getPlacement(), placement);
  EXPECT_TRUE(back->getXform() == p.getXform());
  EXPECT_EQ(back->sourceCrossSectionPoint(), std::string("S1"));
  EXPECT_EQ(back->targetEndpoint(), "label.target_point");
  EXPECT_EQ(back->targetXform(), "xf");
  AssocAction_Curve_RefToAxis c;
  // Only the start station is set; the end station keeps its 0, which makes the curve run
  // backwards for the interval check below.
  c.setStartS(3.5);
  c.setEndPlacement(placement);
  c.setEndUnlimited(true);
  c.setTargetSubEntityId(4);
  const auto curve = again(c);
  EXPECT_EQ(curve->startData().getS(), 3.5);
  EXPECT_EQ(curve->endData().getPlacement(), placement);
  EXPECT_TRUE(curve->endUnlimited());
  EXPECT_EQ(curve->targetSubEntityId(), 4);
  // The interval is ordered whatever the direction: stations 3.5 and 0 give the bounds 0 and 3.5.
  EXPECT_EQ(curve->getInterval().upperBound(), 3.5) << "from the start station 3.5 to the end station 0";
  EXPECT_EQ(curve->getInterval().lowerBound(), 0.0);
  AssocAction_RefToAxis_BaseXform x;
  x.setData(1.0, placement, AcGeMatrix3d::kIdentity);
  EXPECT_EQ(again(x)->getPlacement(), placement);
}

TEST_F(LinkActionsTest, OlderRecordsTakeTheirDefaultsAndPriorities) {
  const AcDbObjectId placement = someObject();
  {
    SCOPED_TRACE("AxisData version 1: the placement was a text");
    auto in = recordOf(db, [&](AcDbDwgFiler& f) { axisData(f, 1, 5, 2.0, placement); });
    AssocAction_AxisData a;
    // A placement is set first so that the null id after the read shows that version 1 clears it
    // and does not just leave it alone.
    a.setData(0.0, placement, AcGeMatrix3d::kIdentity);
    ASSERT_EQ(a.dwgInFields(in.get()), Acad::eOk);
    EXPECT_TRUE(a.getPlacement().isNull());
    EXPECT_EQ(a.getS(), 2.0);
  }
  for (Adesk::UInt32 version : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(version);
    auto in = recordOf(db, [&](AcDbDwgFiler& f) {
      f.writeUInt32(version);
      // The inner AxisData record is always version 2 and carries priority 3, while only the outer
      // version varies.
      axisData(f, 2, 3, 2.0, placement);
      f.writeBool(true);
      f.writeString(AcString(""));
      f.writeString(AcString("target"));
      // The transform's name exists from version 3 on and the trailing soft pointer from version 2
      // on, so version 1 ends right after the target.
      if (version >= 3) f.writeString(AcString("xf"));
      if (version >= 2) f.writeSoftPointerId(AcDbSoftPointerId(placement));
      f.writeUInt32(0x12340004);
    });
    AssocAction_RefToAxis_Point p;
    // Old values are put in first: a record that lacks a field must reset it, so versions 1 and 2
    // have to give an empty transform name and not "old".
    p.setSourceCrossSectionPoint(std::string("old"));
    p.setTargetXform("old");
    ASSERT_EQ(p.dwgInFields(in.get()), Acad::eOk);
    EXPECT_FALSE(p.sourceCrossSectionPoint()) << "an empty text is no point";
    EXPECT_EQ(p.targetEndpoint(), "target");
    EXPECT_EQ(p.targetXform(), version >= 3 ? "xf" : "");
    // Up to version 3 the stored priority 3 is replaced by the class's 6; version 4 keeps the 3.
    EXPECT_EQ(p.getPriority(), version <= 3 ? 6 : 3);
    // Written again: version 4, the flag false.
    auto out = recordOf(db, [&](AcDbDwgFiler& f) { EXPECT_EQ(p.dwgOutFields(&f), Acad::eOk); });
    Adesk::UInt32 word = 0;
    // The first word of the record is its version, so reading one word is enough to see which
    // version was written.
    out->readUInt32(&word);
    EXPECT_EQ(word, 4u);
  }
  for (Adesk::UInt32 version : {1u, 2u}) {
    SCOPED_TRACE(version);
    auto in = recordOf(db, [&](AcDbDwgFiler& f) {
      f.writeUInt32(version);
      // Both versions have the same fields, so the version word alone decides whether the stored
      // priority 9 survives: version 1 turns it into 5, version 2 keeps it.
      axisData(f, 2, 9, 1.0, placement);
      f.writeUInt32(0x12340003);
    });
    AssocAction_RefToAxis_BaseXform x;
    ASSERT_EQ(x.dwgInFields(in.get()), Acad::eOk);
    EXPECT_EQ(x.getPriority(), version == 1 ? 5 : 9);
  }
  {
    SCOPED_TRACE("Curve version 1: no sub-entity");
    auto in = recordOf(db, [&](AcDbDwgFiler& f) {
      f.writeUInt32(1);
      // The curve holds the base action's record directly, then a flag, the AxisData record of the
      // start and that of the end.
      base(f, 5);
      f.writeBool(false);
      axisData(f, 2, 5, 1.0, placement);
      axisData(f, 2, 5, 2.0, placement);
      f.writeUInt32(0x12340005);
    });
    AssocAction_Curve_RefToAxis c;
    // Set beforehand so that its absence after the read shows a reset. In the display values an
    // absent sub-entity appears as "-1".
    c.setTargetSubEntityId(7);
    ASSERT_EQ(c.dwgInFields(in.get()), Acad::eOk);
    EXPECT_FALSE(c.targetSubEntityId());
    Values values;
    c.getDisplayPropertyValues(values);
    EXPECT_EQ(valueOf(values, "targetSubEntityId"), "-1");
  }
}

TEST_F(LinkActionsTest, ANewerVersionOrAnotherMagicAnswers301) {
  AssocAction_AxisData a;
  a.setS(4.0);
  auto newer = recordOf(db, [&](AcDbDwgFiler& f) {
    // AxisData is current at version 2, so 3 is refused at the first word; the 1.0 behind it must
    // not reach the station, which stays 4.0.
    f.writeUInt32(3);
    f.writeDouble(1.0);
  });
  EXPECT_EQ(a.dwgInFields(newer.get()), Acad::eMakeMeProxy);
  EXPECT_EQ(a.getS(), 4.0) << "nothing read";
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  const AcDbObjectId placement = someObject();
  auto wrong = recordOf(db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(2);
    // This inner record is valid and read in full before the outer end word is compared, hence the
    // station 6.0 in an action whose read failed.
    axisData(f, 2, 5, 6.0, placement);
    f.writeUInt32(0x12340002);  // not the BaseXform's
  });
  AssocAction_RefToAxis_BaseXform x;
  EXPECT_EQ(x.dwgInFields(wrong.get()), Acad::eMakeMeProxy);
  EXPECT_EQ(x.getS(), 6.0) << "what was read stays";
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  AssocAction_Curve_RefToAxis c;
  // A version the curve knows and nothing after it: the read fails inside the base action's
  // record. The test asks only for some error status, not for a particular one.
  auto shortRecord = recordOf(db, [&](AcDbDwgFiler& f) { f.writeUInt32(2); });
  EXPECT_NE(c.dwgInFields(shortRecord.get()), Acad::eOk);
  EXPECT_GE(asserts.count("errorStatus"), 1u);
  // One above the point action's version 4.
  auto point = recordOf(db, [&](AcDbDwgFiler& f) { f.writeUInt32(5); });
  AssocAction_RefToAxis_Point p;
  EXPECT_EQ(p.dwgInFields(point.get()), Acad::eMakeMeProxy);
}

TEST_F(LinkActionsTest, TheirDisplayValuesNameEveryField) {
  const AcDbObjectId placement = someObject();
  AssocAction_RefToAxis_Point p;
  p.setData(std::numeric_limits<double>::quiet_NaN(), placement, AcGeMatrix3d::translation(AcGeVector3d(1.5, 0, 0)));
  Values values;
  p.getDisplayPropertyValues(values);
  EXPECT_EQ(valueOf(values, "priority"), "6");
  EXPECT_EQ(valueOf(values, "s"), "nan");
  // Room for the 16 hexadecimal digits of a 64-bit handle and the terminating zero.
  char handle[17] = {};
  placement.handle().getIntoAsciiBuffer(handle, sizeof handle);
  EXPECT_EQ(valueOf(values, "placement"), handle);
  EXPECT_EQ(valueOf(values, "xform_at_s"),
            "AcGeMatrix3d:\n  1  0  0  1.5\n  0  1  0  0\n  0  0  1  0\n  0  0  0  1\n");
  EXPECT_EQ(valueOf(values, "cs_elem"), "(none)");
  EXPECT_EQ(valueOf(values, "target"), "");
  // Non-finite stations are spelled out with their sign, including that of a NaN. Finite ones take
  // up to 17 significant digits, enough to restore any double: 0.1 shows its rounding, while 12.5
  // is exact and stays short.
  for (const auto& [s, text] : {std::pair{-std::numeric_limits<double>::infinity(), "-infinity"},
                               std::pair{std::numeric_limits<double>::infinity(), "infinity"},
                               std::pair{-std::numeric_limits<double>::quiet_NaN(), "-nan"},
                               std::pair{0.1, "0.10000000000000001"}, std::pair{12.5, "12.5"}}) {
    AssocAction_AxisData a;
    a.setS(s);
    Values v;
    a.getDisplayPropertyValues(v);
    EXPECT_EQ(valueOf(v, "s"), text);
  }
  AssocAction_Curve_RefToAxis c;
  c.setStartS(3.5);
  Values curve;
  c.getDisplayPropertyValues(curve);
  int priorities = 0, names = 0, headers = 0;
  // The curve lists its own values and those of its start and end data, so these names occur three
  // times each. They are counted because valueOf would see only the first.
  for (const auto& [n, v] : curve) {
    priorities += n == "priority";
    names += n == "name";
    headers += n == "@header";
  }
  EXPECT_EQ(priorities, 3);
  EXPECT_EQ(names, 3);
  EXPECT_EQ(headers, 3);
  EXPECT_EQ(curve.back(), (std::pair<std::string, std::string>{"unlimited", "no"}));
  // Setting the start station alone leaves the start's placement null and its matrix the identity.
  EXPECT_TRUE(c.startData().getPlacement().isNull());
  EXPECT_TRUE(c.startData().getXform() == AcGeMatrix3d::kIdentity);
}

}  // namespace
}  // namespace vlt::test::linkactions_test
