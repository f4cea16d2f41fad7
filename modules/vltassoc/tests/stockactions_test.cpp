// The stock actions and dependency kinds on entities of a drawing.
#include "assocfixture.h"

#include "vltassoc/stockactions.h"

#include "db/dbmain.h"
#include "ge/matrix3d.h"

#include <memory>
#include <tuple>
#include "vltbase/transactionmanager.h"
#include "vltgeometry/geomcurve.h"
#include "vltgeometry/segmentedcurve.h"

namespace vlt::assoc::test {
namespace {

using StockActions = AssocTest;
using arx::Action_ExtractSubCurve;
using arx::Action_RelativeXform;
using arx::ArxEvalContext;
using arx::EraseDependentObject;

// The id must name a line that can be opened, since the result of the cast is used unchecked. The
// point is copied before close, so it stays valid after the object is closed.
AcGePoint3d startOf(const AcDbObjectId& id) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
  const AcGePoint3d p = AcDbLine::cast(obj)->startPoint();
  obj->close();
  return p;
}

// Runs the body of `a` in a context of the drawing, as a step does.
void run(Action& a, AcDbDatabase& db) {
  // ctx works on tm, so tm is declared first and outlives it. Both end with this call, and the
  // tests look at the drawing afterwards.
  VLT_DOZTransactionManager tm(&db, false);
  ArxEvalContext ctx(tm);
  a.evaluateBody(ctx);
}

TEST_F(StockActions, KindsTellWhetherTheChangeConcernsTheAction) {
  const AcDbObjectId x = addLine(), y = addLine(20);
  const auto a = journal("a");
  VLT_DOZTransactionManager tm(&db(), false);
  ArxEvalContext ctx(tm);
  // Just x counts as modified. A WriteDependency on y still answers true below, while
  // DependsOnModifedObject answers by the set: true for x, false for y.
  ctx.m_modifiedIds.insert(x);
  EXPECT_TRUE(WriteDependency::create(a, boost::any(y))->update(ctx));
  EXPECT_TRUE(arx::DependsOnModifedObject::create(a, boost::any(x))->update(ctx));
  EXPECT_FALSE(arx::DependsOnModifedObject::create(a, boost::any(y))->update(ctx));
  EXPECT_FALSE(arx::DependsOnErasedObject::create(a, boost::any())->update(ctx)) << "an empty node";
  // One dependency is asked twice, before and after y is erased, so the answer has to come from
  // the object's state at the time of update, not of creation.
  const DependencyPtr erasedY = arx::DependsOnErasedObject::create(a, boost::any(y));
  EXPECT_FALSE(erasedY->update(ctx));
  eraseObject(y);
  EXPECT_TRUE(erasedY->update(ctx));
  EXPECT_TRUE(asserts.empty());
  // An int node makes DependsOnErasedObject throw, though it answers false for an empty one;
  // DependsOnModifedObject throws for the empty one.
  EXPECT_THROW(arx::DependsOnErasedObject::create(a, boost::any(3))->update(ctx), boost::bad_any_cast);
  EXPECT_THROW(arx::DependsOnModifedObject::create(a, boost::any())->update(ctx), boost::bad_any_cast);

  EvalContext plain;
  // A plain EvalContext fails the dynamic_cast, so the update reports once and answers false,
  // though x was in the set of the other context.
  EXPECT_FALSE(arx::DependsOnModifedObject::create(a, boost::any(x))->update(plain));
  EXPECT_EQ(asserts.count("dynamic_cast<ArxEvalContext*>(&ctx) != 0"), 1u);
}

TEST_F(StockActions, EraseDependentObjectErasesWhatItWritesAndItself) {
  const AcDbObjectId a = addLine(), b = addLine(20);
  const auto erase = std::make_shared<EraseDependentObject>();
  writes(erase, a);
  writes(erase, b);
  run(*erase, db());
  EXPECT_TRUE(a.isErased());
  EXPECT_TRUE(b.isErased());
  EXPECT_TRUE(erase->erased());

  const auto idle = std::make_shared<EraseDependentObject>();
  run(*idle, db());
  EXPECT_FALSE(idle->erased()) << "nothing written: left to the cleanup";
  EXPECT_EQ(erase->isA(), "EraseDependentObject");
}

TEST_F(StockActions, RelativeXformMovesByTheChangeOfTheReferenceTransform) {
  const AcDbObjectId ref = addLine(), e1 = addLine(100), e2 = addLine(200);
  const auto xf = std::make_shared<Action_RelativeXform>();
  // The returned pointer is kept because the action takes the new transform from this dependency's
  // "cached" property, which the test sets and later swaps by hand.
  const DependencyPtr cached = xf->add_read_dependency(new Dependency("SomeXformKind", xf, boost::any(ref)));
  writes(xf, e1);
  writes(xf, e2);
  const AcGeMatrix3d t = AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0));
  cached->properties().push_back({"cached", PropertyTree(boost::any(t))});

  run(*xf, db());
  EXPECT_TRUE(startOf(e1).isEqualTo(AcGePoint3d(100, 5, 0)));
  EXPECT_TRUE(startOf(e2).isEqualTo(AcGePoint3d(200, 5, 0)));
  run(*xf, db());
  EXPECT_TRUE(startOf(e1).isEqualTo(AcGePoint3d(100, 5, 0))) << "the same transform changes nothing";

  const AcGeMatrix3d t2 = AcGeMatrix3d::translation(AcGeVector3d(3, 0, 0));
  // The start is at (100, 5, 0) after the first transform. Taking that back gives (100, 0, 0), and
  // the new move by 3 in x gives (103, 0, 0); applying the new one on top of the old would give
  // (103, 5, 0).
  cached->properties().begin()->second.data() = t2;
  run(*xf, db());
  EXPECT_TRUE(startOf(e1).isEqualTo(AcGePoint3d(103, 0, 0))) << "T undone, T' applied";
  EXPECT_TRUE(boost::any_cast<AcGeMatrix3d>(xf->properties().get_child("last_xform").data()).isEqualTo(t2));
  EXPECT_TRUE(asserts.empty());
}

TEST_F(StockActions, RelativeXformReportsWhatItCannotDo) {
  const AcDbObjectId ref = addLine(), e = addLine(100);
  const auto xf = std::make_shared<Action_RelativeXform>();
  const DependencyPtr dep = xf->add_read_dependency(new Dependency("SomeXformKind", xf, boost::any(ref)));
  writes(xf, e);
  // No "cached" property exists yet, so the new transform is missing and the action reports
  // xform_new.
  run(*xf, db());
  EXPECT_EQ(asserts.count("xform_new"), 1u);

  dep->properties().push_back({"cached", PropertyTree(boost::any(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))))});
  EvalContext plain;
  xf->evaluateBody(plain);
  EXPECT_EQ(asserts.count("dynamic_cast<ArxEvalContext*>(&ctx) != 0"), 1u);
  EXPECT_TRUE(startOf(e).isEqualTo(AcGePoint3d(100, 0, 0))) << "nothing opened without a context";

  // This second action has a transform but writes to a null id, so the run gets past the transform
  // and reports the entity.
  const auto gone = std::make_shared<Action_RelativeXform>();
  const DependencyPtr d2 = gone->add_read_dependency(new Dependency("SomeXformKind", gone, boost::any(ref)));
  d2->properties().push_back({"cached", PropertyTree(boost::any(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))))});
  writes(gone, AcDbObjectId::kNull);
  run(*gone, db());
  EXPECT_EQ(asserts.count("ent"), 1u);
}

TEST_F(StockActions, ExtractSubCurveNeedsBothParametersAndACurveToCutFrom) {
  const AcDbObjectId base = addLine(), target = addLine(100);
  const auto cut = std::make_shared<Action_ExtractSubCurve>();
  reads(cut, base);
  writes(cut, target);
  cut->setStartParameter(1);
  run(*cut, db());
  EXPECT_TRUE(asserts.empty()) << "no end parameter: nothing done";
  // any_cast needs the exact type, so this also shows that the parameter is stored as a double
  // although an int literal was passed.
  EXPECT_EQ(boost::any_cast<double>(cut->properties().get_child("p_start").data()), 1.0);

  cut->setEndParameter(2);
  EvalContext plain;
  cut->evaluateBody(plain);
  EXPECT_EQ(asserts.count("dynamic_cast<ArxEvalContext*>(&ctx) != 0"), 1u);
  EXPECT_EQ(asserts.count(), 1u) << "and nothing after the report";

  asserts.clear();
  run(*cut, db());
  EXPECT_TRUE(asserts.empty());
  EXPECT_TRUE(startOf(target).isEqualTo(AcGePoint3d(100, 0, 0))) << "a line is left alone";

  const auto notACurve = std::make_shared<Action_ExtractSubCurve>();
  // A point opens but is no curve, so there is nothing to cut from: baseCurve is reported and the
  // target stays where it was.
  const AcDbObjectId point = vlt::host::testing::addEntity(db(), new AcDbPoint(AcGePoint3d(1, 1, 0)));
  reads(notACurve, point);
  writes(notACurve, target);
  notACurve->setStartParameter(1);
  notACurve->setEndParameter(2);
  run(*notACurve, db());
  EXPECT_EQ(asserts.count("baseCurve"), 1u);
  EXPECT_TRUE(startOf(target).isEqualTo(AcGePoint3d(100, 0, 0)));
}

// A written segment takes the part of the base line between the parameters;
// a written segmented curve is emptied and takes the part as its only segment.
TEST_F(StockActions, ExtractSubCurveCutsThePartIntoSegmentsAndSegmentedCurves) {
  using vlt::geom::VLT_GeomCurve;
  using vlt::geom::VLT_SegmentedCurve;
  // Both classes must be registered before acrxBuildClassHierarchy, which links them into the
  // runtime class tree that cast relies on.
  VLT_GeomCurve::rxInit();
  VLT_SegmentedCurve::rxInit();
  acrxBuildClassHierarchy();
  const AcDbObjectId base = addLine();
  const AcDbObjectId segment = vlt::host::testing::addEntity(
      db(), new VLT_GeomCurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 50, 0), AcGePoint3d(1, 50, 0))));
  // The chain starts with two segments, so the count of 1 checked at the end shows that the old
  // ones are gone and the part was not appended to them.
  auto* chain = new VLT_SegmentedCurve();
  chain->appendSegment(VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(0, 80, 0), AcGePoint3d(5, 80, 0))));
  chain->appendSegment(VLT_SegmentedCurve::createSegment(
      std::make_shared<AcDbLine>(AcGePoint3d(5, 80, 0), AcGePoint3d(9, 80, 0))));
  const AcDbObjectId segmented = vlt::host::testing::addEntity(db(), chain);

  const auto cut = std::make_shared<Action_ExtractSubCurve>();
  reads(cut, base);
  writes(cut, segment);
  writes(cut, segmented);
  // A line's parameter is the distance from its start, and the base line runs from the origin
  // along x, so 2 and 5 cut the piece from (2, 0, 0) to (5, 0, 0).
  cut->setStartParameter(2);
  cut->setEndParameter(5);
  run(*cut, db());
  EXPECT_TRUE(asserts.empty());

  auto endsOf = [](const AcDbObjectId& id) {
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3d s, e;
    EXPECT_EQ(AcDbCurve::cast(obj)->getStartPoint(s), Acad::eOk);
    EXPECT_EQ(AcDbCurve::cast(obj)->getEndPoint(e), Acad::eOk);
    // The cast gives null for the plain segment, which counts as one, so both results go through
    // the same check. The count is taken before close, while the object is open.
    const unsigned count = VLT_SegmentedCurve::cast(obj) ? VLT_SegmentedCurve::cast(obj)->getSegmentCount() : 1u;
    obj->close();
    return std::make_tuple(s, e, count);
  };
  for (const AcDbObjectId& id : {segment, segmented}) {
    const auto [s, e, count] = endsOf(id);
    EXPECT_TRUE(s.isEqualTo(AcGePoint3d(2, 0, 0))) << s.x << ", " << s.y;
    EXPECT_TRUE(e.isEqualTo(AcGePoint3d(5, 0, 0))) << e.x << ", " << e.y;
    EXPECT_EQ(count, 1u);
  }
}

}  // namespace
}  // namespace vlt::assoc::test
