// The FE load's fields: new loads of each kind, binding by the owner's exact
// class, the owner's length, guarded setters, the load-case notice,
// comparison, copying, the quad load's values, the node load's offset, and
// what the loads do with and without the editor application (records,
// split, texts, erase, clones, grips).
#include "fixture.h"
#include "loadextension.h"
#include "scopes.h"

#include "db/dbsymtb.h"
#include "db/testing/drawings.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"

#include <functional>

namespace vlt::fe::test::feload_test {
namespace {

using L = VLT_CPLFELoad;

// The number as the element's record keeps it.
struct NumberAccess : VLT_CPLFEBase {
  using VLT_CPLFEBase::numberField;
};
// The using declaration makes the accessor nameable, but the pointer's type stays that of
// VLT_CPLFEBase. It can therefore be called on any element, and no NumberAccess object is ever
// made.
Adesk::UInt32& (VLT_CPLFEBase::*const numberOf)() = &NumberAccess::numberField;

// A record of the analysis database (its layout is the editor application's).
template <class R>
R& record() {
  // Static storage starts zeroed and outlives the call, so the reference stays valid. Each R has
  // one buffer of its own, shared by repeated calls; the tests only hand the reference on and read
  // no field of it.
  alignas(8) static unsigned char bytes[256];
  return *reinterpret_cast<R*>(bytes);
}

// The helpers hand out object ids instead of pointers. A test opens what it needs by id, often in
// a block of its own, so that the object is closed before it is opened again in another mode.
class FeLoadTest : public FeTest {
 protected:
  template <class E>
  AcDbObjectId addElement(const AcGePoint3d& from, const AcGePoint3d& to) {
    auto* e = new E();
    e->setStartPoint(from);
    e->setEndPoint(to);
    return add(e);
  }
  // Adds the load before binding it, because the owner keeps its loads by object id. A null owner
  // leaves the load unbound.
  template <class T>
  AcDbObjectId addLoad(AcDbObjectId owner, const std::function<void(T&)>& fill = nullptr) {
    auto* load = new T();
    const AcDbObjectId id = add(load);
    // Filling comes before the binding, so whatever setOwnerElement takes from the owner, such as
    // kind and category, overrides what was filled in.
    if (fill) fill(*load);
    if (!owner.isNull()) {
      EXPECT_EQ(load->setOwnerElement(owner), Acad::eOk);
    }
    load->close();
    return id;
  }
  // Creates the layer if the drawing lacks it, since an entity can only be put on an existing one.
  // The table is closed before the entity is opened, so that the layer can be looked up. It
  // returns nothing because the ASSERT macros need a void function.
  void setLayer(AcDbObjectId id, const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    if (!table->has(name)) {
      auto* record = new AcDbLayerTableRecord();
      // A symbol table record needs its name before it is added. The table owns it afterwards, and
      // the caller only closes it.
      record->setName(name);
      table->add(record);
      record->close();
    }
    table->close();
    ASSERT_EQ(open<AcDbEntity>(id, AcDb::kForWrite)->setLayer(name), Acad::eOk);
  }
};

TEST_F(FeLoadTest, NewLoadsOfEachKind) {
  // The last member defaults to 10, so just the boundary row names its load type of 1000. Point
  // loads start with a loaded length of 0 and line loads with 1, and a cable load counts as the
  // truss kind.
  const struct {
    const char* name;
    std::function<std::unique_ptr<L>()> make;
    L::ElementType type;
    double loadLength;
    L::Distribution distribution;
    int category;
    vlt::elem::LoadDistribution reported;
    Adesk::Int32 loadType = 10;
  } rows[] = {
      {"truss", [] { return std::make_unique<VLT_CPLFETrussLoad>(); }, L::kTruss, 1.0, L::kLine, 3, vlt::elem::LD_LINE},
      {"node", [] { return std::make_unique<VLT_CPLFENodeLoad>(); }, L::kNode, 0.0, L::kSingle, 4, vlt::elem::LD_POINT},
      {"quad", [] { return std::make_unique<VLT_CPLQuadLoad>(); }, L::kQuad, 0.0, L::kSingle, 5, vlt::elem::LD_POINT},
      {"cable", [] { return std::make_unique<VLT_CPLFECableLoad>(); }, L::kTruss, 1.0, L::kLine, 3, vlt::elem::LD_LINE},
      {"boundary", [] { return std::make_unique<VLT_CPLFEBoundaryLoad>(); }, L::kBoundary, 1.0, L::kLine, 2,
       vlt::elem::LD_LINE, 1000},
      {"beam", [] { return std::make_unique<VLT_CBeamLoad>(); }, L::kBeam, 1.0, L::kLine, 6, vlt::elem::LD_LINE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto load = row.make();
    EXPECT_EQ(load->getElementType(), row.type);
    EXPECT_EQ(load->startParam(), 0.0);
    EXPECT_EQ(load->loadLength(), row.loadLength);
    EXPECT_EQ(load->startValue(), 10.0);
    EXPECT_EQ(load->endValue(), 10.0);
    EXPECT_EQ(load->loadCase(), 1);
    EXPECT_EQ(load->loadType(), row.loadType);
    EXPECT_TRUE(load->isVisible());
    EXPECT_TRUE(load->getUniformDistribution());
    EXPECT_EQ(load->getDistribution(), row.distribution);
    EXPECT_EQ(load->getLoadTypeCategory(), row.category);
    EXPECT_EQ(load->getCategory(), row.category);
    EXPECT_EQ(load->getLtDistribution(), row.reported);
    EXPECT_TRUE(load->getOwnerElementId().isNull());
    EXPECT_EQ(load->getElementLength(), 0.0);
  }
  VLT_CPLQuadLoad quad;
  quad.setDistribution(L::kLine);
  EXPECT_EQ(quad.getLtDistribution(), vlt::elem::LD_POINT) << "a quad load is a point load whatever is stored";
}

TEST_F(FeLoadTest, BindingTakesNumberKindAndCategoryByTheOwnersExactClass) {
  const AcDbObjectId node = addNode(AcGePoint3d(1, 2, 3));
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  const AcDbObjectId cable = addElement<VLT_CPLFECable>(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2, 0));
  const AcDbObjectId beam = addElement<VLT_CBeam>(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 6));
  const AcDbObjectId quad = add(new VLT_CPLQuad());
  const AcDbObjectId boundary = add(new VLT_CPLFEBoundary());
  const AcDbObjectId line = addLine();
  // The lengths follow from the end points above: (3, 4, 0) gives 5 for the truss. The quad and
  // the boundary get no points here and give 0; the line is no FE element and gives 0 whatever its
  // points are.
  const struct {
    const char* name;
    AcDbObjectId owner;
    L::ElementType type;
    int category;
    double length;
  } rows[] = {
      {"node", node, L::kNode, 4, 0.0},         {"truss", truss, L::kTruss, 3, 5.0},
      {"cable", cable, L::kTruss, 3, 2.0},      {"beam keeps the category", beam, L::kBeam, 2, 6.0},
      {"quad", quad, L::kQuad, 5, 0.0},         {"boundary", boundary, L::kBoundary, 2, 0.0},
      {"no FE element", line, L::kNone, 2, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    VLT_CPLFEBase* numbered = nullptr;
    {
      auto owner = open<AcDbObject>(row.owner, AcDb::kForWrite);
      numbered = dynamic_cast<VLT_CPLFEBase*>(owner.object());
      // The number is written straight into the owner, and 17 must reach the load through the
      // binding. The cast gives null for the line, whose load keeps 0.
      if (numbered != nullptr) (numbered->*numberOf)() = 17;
    }
    // A load of no kind with category 2, so that what changes shows.
    struct Probe : VLT_CPLFENodeLoad {
      // This category also decides what the beam and line rows expect, since binding to those
      // owners leaves it at 2.
      Probe() { setElementKind(kNone, 2); }
    };
    const AcDbObjectId id = addLoad<Probe>(row.owner);
    {
      auto load = open<VLT_CPLFENodeLoad>(id);
      EXPECT_EQ(load->getOwnerElementId(), row.owner) << "stored whatever it is";
      EXPECT_EQ(load->getElementType(), row.type);
      EXPECT_EQ(load->getLoadTypeCategory(), row.category);
      EXPECT_EQ(load->elementNumber(), numbered != nullptr ? 17 : 0);
      if (numbered != nullptr) {
        auto owner = open<AcDbObject>(row.owner);
        EXPECT_EQ(dynamic_cast<VLT_CPLFEBase*>(owner.object())->getElementLoads().count(id), 1u);
      }
    }
    auto writable = open<VLT_CPLFENodeLoad>(id, AcDb::kForWrite);
    EXPECT_EQ(writable->getElementLength(), row.type == L::kNode ? 0.0 : row.length);
  }
  // A beam load reports the category it keeps; rebinding detaches from the old owner.
  const AcDbObjectId load = addLoad<VLT_CBeamLoad>(beam, [](VLT_CBeamLoad& l) { l.setLoadTypeCategory(
                                                                              static_cast<vlt::elem::LoadTypeCategory>(2)); });
  EXPECT_EQ(open<VLT_CBeamLoad>(load)->getCategory(), 2);
  // One call moves the load: the beam's list must lose it and the truss's list gain it. The kind
  // changes with the owner, so the reported category goes from the kept 2 to 3.
  EXPECT_EQ(open<VLT_CBeamLoad>(load, AcDb::kForWrite)->setOwnerElement(truss), Acad::eOk);
  EXPECT_EQ(open<VLT_CBeam>(beam)->getElementLoads().count(load), 0u);
  EXPECT_EQ(open<VLT_CPLFETruss>(truss)->getElementLoads().count(load), 1u);
  EXPECT_EQ(open<VLT_CBeamLoad>(load)->getCategory(), 3) << "a load on a truss reports 3";
}

TEST_F(FeLoadTest, TheLengthOfAnErasedTrussStillCounts) {
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 4));
  const AcDbObjectId load = addLoad<VLT_CPLFETrussLoad>(truss);
  // Erasing only marks the owner, so its points can still be read, and the query must reach it in
  // that state: the square root of 9 + 16 gives 5.
  ASSERT_EQ(open<VLT_CPLFETruss>(truss, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_EQ(open<VLT_CPLFETrussLoad>(load, AcDb::kForWrite)->getElementLength(), 5.0);
}

TEST_F(FeLoadTest, BindingAndTheLengthWorkInTheLoadsOwnDrawing) {
  // The two flags ask for a default drawing without a document. As a local object it goes at the
  // end of the test, and the entities added to it go with it.
  AcDbDatabase other(true, true);
  auto* truss = new VLT_CPLFETruss();
  truss->setStartPoint(AcGePoint3d(0, 0, 0));
  truss->setEndPoint(AcGePoint3d(0, 0, 2));
  const AcDbObjectId trussId = vlt::host::testing::addEntity(other, truss);
  auto* load = new VLT_CPLFETrussLoad();
  const AcDbObjectId loadId = vlt::host::testing::addEntity(other, load);
  // Guards the premise of the test. Were other the working drawing, code that looked there instead
  // of in the load's own drawing would pass unnoticed.
  ASSERT_NE(acdbHostApplicationServices()->workingDatabase(), &other);
  {
    auto l = open<VLT_CPLFETrussLoad>(loadId, AcDb::kForWrite);
    EXPECT_EQ(l->setOwnerElement(trussId), Acad::eOk);
    EXPECT_EQ(l->getElementLength(), 2.0);
  }
  EXPECT_EQ(open<VLT_CPLFETruss>(trussId)->getElementLoads().count(loadId), 1u);
}

TEST_F(FeLoadTest, SettersChangeNothingDuringUndoButTheElementLength) {
  VLT_CPLFETrussLoad load;
  // A negative length is refused and the old value kept, while 0 is accepted, as point loads start
  // with it.
  EXPECT_EQ(load.setLoadLength(-0.5), Acad::eInvalidInput);
  EXPECT_EQ(load.loadLength(), 1.0);
  EXPECT_EQ(load.setLoadLength(0.0), Acad::eOk);
  EXPECT_EQ(load.loadLength(), 0.0);
  VLT_CPLFENodeLoad node;
  VLT_CPLQuadLoad quad;
  {
    // While the scope lives, the setters that return a status still report success, so a caller
    // cannot tell from it that nothing was stored. The values offered differ from the present
    // ones, which makes a missing guard show in the checks after the block.
    UndoScope undo;
    EXPECT_EQ(load.setLoadType(22), Acad::eOk);
    EXPECT_EQ(load.setLoadCase(4), Acad::eOk);
    EXPECT_EQ(load.setStartParam(0.5), Acad::eOk);
    EXPECT_EQ(load.setLoadLength(0.5), Acad::eOk);
    EXPECT_EQ(load.setStartValue(1.0), Acad::eOk);
    EXPECT_EQ(load.setEndValue(2.0), Acad::eOk);
    EXPECT_EQ(load.setVisible(false), Acad::eOk);
    load.setUniformDistribution(false);
    load.setDistribution(L::kSingle);
    load.setLoadTypeCategory(static_cast<vlt::elem::LoadTypeCategory>(6));
    load._setElementLength(7.5);
    node.setExcentricOffset(AcGeVector3d(1, 0, 0));
    EXPECT_EQ(quad.setLoadValue1(3.0), Acad::eOk);
    EXPECT_EQ(quad.setLoadValue4(3.0), Acad::eOk);
    VLT_CPLFETrussLoad other;
    other.setLoadCase(9);
    node.copyPropertiesFrom(&load);
  }
  EXPECT_EQ(load.loadType(), 10);
  EXPECT_EQ(load.loadCase(), 1);
  EXPECT_EQ(load.startParam(), 0.0);
  EXPECT_EQ(load.loadLength(), 0.0);
  EXPECT_EQ(load.startValue(), 10.0);
  EXPECT_EQ(load.endValue(), 10.0);
  EXPECT_TRUE(load.isVisible());
  EXPECT_TRUE(load.getUniformDistribution());
  EXPECT_EQ(load.getDistribution(), L::kLine);
  EXPECT_EQ(load.getLoadTypeCategory(), 3);
  load.determineElementLength();
  EXPECT_EQ(node.getExcentricOffset(), AcGeVector3d());
  EXPECT_EQ(quad.loadValue1(), 10.0);
  EXPECT_EQ(quad.loadValue4(), 10.0);
  VLT_CPLFETrussLoad stored;
  {
    UndoScope undo;
    stored._setElementLength(7.5);
  }
  // The length is recomputed on every query; the stored one is what the record files.
  EXPECT_EQ(dwgOf(stored)->data(), [] {
    VLT_CPLFETrussLoad expected;
    expected._setElementLength(7.5);
    return dwgOf(expected)->data();
  }());
}

TEST_F(FeLoadTest, TheBoundaryLoadsNodesAndTheUndoRule) {
  const AcDbObjectId first = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId second = addNode(AcGePoint3d(1, 0, 0));
  VLT_CPLFEBoundaryLoad load;
  EXPECT_TRUE(load.getStartNode().isNull());
  EXPECT_TRUE(load.getEndNode().isNull());
  load.setStartNode(first);
  load.setEndNode(second);
  {
    UndoScope undo;
    // The values offered are the other node and null, so both an overwrite and a clearing would
    // show.
    load.setStartNode(second);
    load.setEndNode(AcDbObjectId::kNull);
  }
  EXPECT_EQ(load.getStartNode(), first);
  EXPECT_EQ(load.getEndNode(), second);
}

TEST_F(FeLoadTest, TheBeamLoadsEccentricitiesUnderTheUndoRuleAndInCopies) {
  VLT_CBeamLoad load;
  EXPECT_EQ(load.getStartExcentricity(), AcGeVector2d());
  EXPECT_EQ(load.getEndExcentricity(), AcGeVector2d());
  load.setStartExcentricity(AcGeVector2d(0.5, -1));
  load.setEndExcentricity(AcGeVector2d(2, 3));
  {
    UndoScope undo;
    load.setStartExcentricity(AcGeVector2d(9, 9));
    load.setEndExcentricity(AcGeVector2d(9, 9));
  }
  EXPECT_EQ(load.getStartExcentricity(), AcGeVector2d(0.5, -1));
  EXPECT_EQ(load.getEndExcentricity(), AcGeVector2d(2, 3));
  load.setLoadCase(4);
  load.setStartValue(-2.0);
  // From another beam load: the FE load's part and both eccentricities.
  VLT_CBeamLoad copy;
  copy.copyPropertiesFrom(&load);
  EXPECT_EQ(copy.getStartExcentricity(), AcGeVector2d(0.5, -1));
  EXPECT_EQ(copy.getEndExcentricity(), AcGeVector2d(2, 3));
  EXPECT_EQ(copy.loadCase(), 4);
  EXPECT_EQ(copy.startValue(), -2.0);
  // From a truss load: the FE load's part alone.
  VLT_CPLFETrussLoad truss;
  truss.setLoadCase(7);
  // The copy already holds eccentricities from the beam load. A source of another kind must
  // neither clear nor change them, while the load case goes from 4 to 7.
  copy.copyPropertiesFrom(&truss);
  EXPECT_EQ(copy.loadCase(), 7);
  EXPECT_EQ(copy.getStartExcentricity(), AcGeVector2d(0.5, -1));
  EXPECT_EQ(copy.getEndExcentricity(), AcGeVector2d(2, 3));
}

TEST_F(FeLoadTest, TheLoadCaseNoticeNeedsALongLayerAndACaseOfOneOrMore) {
  // The extension is a local object that the class only points to. It must be taken out with
  // setProtExt(nullptr) before the test ends, or later tests would call into a destroyed object.
  LoadExtension extension;
  VLT_CPLFETrussLoad::setProtExt(&extension);
  const AcDbObjectId id = addLoad<VLT_CPLFETrussLoad>(AcDbObjectId::kNull);
  // LOADS_0009 has ten characters and LOADS_009 has nine, so the notice needs a name of at least
  // ten. Load cases 0 and -2 give no notice but are still stored, which is checked for each row.
  const struct {
    const wchar_t* layer;
    Adesk::Int32 loadCase;
    bool told;
  } rows[] = {
      {L"LOADS_0009", 1, true}, {L"LOADS_0009", 0, false}, {L"LOADS_0009", -2, false}, {L"LOADS_009", 3, false},
  };
  for (const auto& row : rows) {
    setLayer(id, row.layer);
    // Cleared after the layer change, so that only calls made while the load case is set count.
    extension.calls.clear();
    EXPECT_EQ(open<VLT_CPLFETrussLoad>(id, AcDb::kForWrite)->setLoadCase(row.loadCase), Acad::eOk);
    EXPECT_EQ(extension.called("loadCaseChanged"), row.told);
    EXPECT_EQ(open<VLT_CPLFETrussLoad>(id)->loadCase(), row.loadCase);
  }
  VLT_CPLFETrussLoad::setProtExt(nullptr);
}

TEST_F(FeLoadTest, ComparisonAndCopying) {
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  const AcDbObjectId other = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  // Each value differs from a new load's (type 10, case 1, values 10, start 0, length 1, uniform),
  // so a field that copying skips is noticed below.
  auto fill = [](VLT_CPLFETrussLoad& l) {
    l.setLoadType(12);
    l.setLoadCase(3);
    l.setStartValue(2.0);
    l.setEndValue(5.0);
    l.setStartParam(0.25);
    l.setLoadLength(0.5);
    l.setUniformDistribution(false);
  };
  const AcDbObjectId a = addLoad<VLT_CPLFETrussLoad>(truss, fill);
  const AcDbObjectId b = addLoad<VLT_CPLFETrussLoad>(truss, [&](VLT_CPLFETrussLoad& l) {
    fill(l);
    l.setVisible(false);
  });
  // The fields match those of the first load; only the truss differs, 2 long instead of 4.
  const AcDbObjectId c = addLoad<VLT_CPLFETrussLoad>(other, fill);
  {
    auto first = open<VLT_CPLFETrussLoad>(a, AcDb::kForWrite);
    EXPECT_TRUE(first->arePropertiesIdenticalTo(open<VLT_CPLFETrussLoad>(b, AcDb::kForWrite).object()))
        << "visibility is not compared";
    EXPECT_FALSE(first->arePropertiesIdenticalTo(open<VLT_CPLFETrussLoad>(c, AcDb::kForWrite).object()))
        << "the element lengths differ";
  }
  // Copying takes the fields, not the owner; the node load's offset stays.
  const AcDbObjectId node = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId target = addLoad<VLT_CPLFENodeLoad>(node, [](VLT_CPLFENodeLoad& l) {
    l.setExcentricOffset(AcGeVector3d(0, 0, 1));
  });
  setLayer(target, L"OWN");
  {
    auto to = open<VLT_CPLFENodeLoad>(target, AcDb::kForWrite);
    // The target is a node load with an offset and a layer of its own, so a copy from a truss load
    // shows what is taken and what stays. Even the kind is taken: the load counts as a truss load
    // afterwards although its owner is still the node.
    to->copyPropertiesFrom(open<VLT_CPLFETrussLoad>(b).object());
    EXPECT_EQ(to->loadType(), 12);
    EXPECT_EQ(to->loadCase(), 3);
    EXPECT_EQ(to->startValue(), 2.0);
    EXPECT_EQ(to->endValue(), 5.0);
    EXPECT_EQ(to->startParam(), 0.25);
    EXPECT_EQ(to->loadLength(), 0.5);
    EXPECT_FALSE(to->isVisible());
    EXPECT_FALSE(to->getUniformDistribution());
    EXPECT_EQ(to->getElementType(), L::kTruss);
    EXPECT_EQ(to->getOwnerElementId(), node);
    EXPECT_EQ(to->getExcentricOffset(), AcGeVector3d(0, 0, 1));
    // The string returned by layer() belongs to the caller, hence acutDelBuffer below.
    ACHAR* layer = to->AcDbEntity::layer();
    EXPECT_STREQ(layer, L"OWN");
    acutDelBuffer(layer);
  }
  VLT_CPLFENodeLoad offsetSource;
  offsetSource.setExcentricOffset(AcGeVector3d(2, 0, 0));
  VLT_CPLFENodeLoad offsetTarget;
  // Between two node loads the offset is copied too, so the result depends on the class of the
  // source.
  offsetTarget.copyPropertiesFrom(&offsetSource);
  EXPECT_EQ(offsetTarget.getExcentricOffset(), AcGeVector3d(2, 0, 0));
}

TEST_F(FeLoadTest, QuadLoadValues) {
  VLT_CPLQuadLoad q;
  // The first value has to be set first, because it spreads to the others; set last, it would
  // overwrite them.
  q.setLoadValue1(1.0);
  q.setLoadValue2(2.0);
  q.setLoadValue3(3.0);
  q.setLoadValue4(4.0);
  VLT_CPLQuadLoad copy;
  copy.copyPropertiesFrom(&q);
  EXPECT_EQ(std::vector<double>({copy.loadValue1(), copy.loadValue2(), copy.loadValue3(), copy.loadValue4()}),
            std::vector<double>({1, 2, 3, 4}));
  // From 1, 2, 3, 4, setting value 1 makes all four 5, and setting value 3 then changes that one
  // alone: 5, 5, 7, 5. The start value set afterwards brings them all to 12.5.
  q.setLoadValue1(5.0);
  q.setLoadValue3(7.0);
  EXPECT_EQ(std::vector<double>({q.loadValue1(), q.loadValue2(), q.loadValue3(), q.loadValue4()}),
            std::vector<double>({5, 5, 7, 5}));
  q.setStartValue(12.5);
  EXPECT_EQ(std::vector<double>({q.loadValue1(), q.loadValue2(), q.loadValue3(), q.loadValue4()}),
            std::vector<double>({12.5, 12.5, 12.5, 12.5}));
  VLT_CPLFENodeLoad node;
  node.setStartValue(3.0);
  // A node load has no four values to give, so they come from its start value and the copy's own
  // 1, 2, 3, 4 are lost.
  copy.copyPropertiesFrom(&node);
  EXPECT_EQ(copy.startValue(), 3.0);
  EXPECT_EQ(copy.loadValue2(), 3.0) << "the start value sets all four";
  EXPECT_EQ(copy.getElementType(), L::kNode);
}

TEST_F(FeLoadTest, TheEditorApplicationAndItsFallbacks) {
  VLT_CPLFETrussLoad load;
  L* first = nullptr;
  L* second = nullptr;
  // With no extension set, the analysis record is refused, a split returns eOk, the text is two
  // question marks, and editing returns quietly.
  EXPECT_EQ(load.createADBEntry(record<tagADB_TRUS_LOA>()), Acad::eInvalidInput);
  EXPECT_EQ(load.splitAt(0.5, first, second, 0.0, 0.0), Acad::eOk);
  EXPECT_EQ(load.getLoadTypeText(), CString(L"??"));
  load.infoEdit();
  LoadExtension extension;
  // This status differs from both fallbacks, so it can only come from the extension, and the load
  // must pass it on unchanged.
  extension.answer = Acad::eNotApplicable;
  VLT_CPLFETrussLoad::setProtExt(&extension);
  EXPECT_EQ(load.createADBEntry(record<tagADB_TRUS_LOA>()), Acad::eNotApplicable);
  // The overload for the beam record has a call of its own in the extension, checked below as
  // beamSL.
  EXPECT_EQ(load.createADBEntry(record<tagADB_BEAM_SL>(), 1.0), Acad::eNotApplicable);
  EXPECT_EQ(load.splitAt(0.5, first, second, 0.0, 0.0), Acad::eNotApplicable);
  EXPECT_EQ(load.getLoadTypeText(), CString(L"LT"));
  load.infoEdit();
  EXPECT_TRUE(extension.called("infoEdit"));
  EXPECT_TRUE(extension.called("beamSL"));
  VLT_CPLFETrussLoad::setProtExt(nullptr);
}

TEST_F(FeLoadTest, CopiesKeepTheirLoadsWithoutTheEditorApplication) {
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  const AcDbObjectId load = addLoad<VLT_CPLFETrussLoad>(truss, [](VLT_CPLFETrussLoad& l) { l.setStartValue(3.0); });
  const AcDbObjectId copy = copied(load);
  ASSERT_FALSE(copy.isNull()) << "the host's own clone";
  EXPECT_EQ(open<VLT_CPLFETrussLoad>(copy)->startValue(), 3.0);
  AcDbDatabase target(true, true);
  const AcDbObjectId exported = copied(load, &target);
  ASSERT_FALSE(exported.isNull());
  // With the editor application the clones are its own; erasing too.
  LoadExtension extension;
  VLT_CPLFETrussLoad::setProtExt(&extension);
  // The extension takes the cloning over and this one makes no copy, so the id is null. The host's
  // clone must not run in addition.
  EXPECT_TRUE(copied(load).isNull());
  EXPECT_TRUE(extension.called("deepClone"));
  EXPECT_EQ(open<VLT_CPLFETrussLoad>(load, AcDb::kForWrite)->erase(), Acad::eOk);
  EXPECT_TRUE(extension.called("erase"));
  VLT_CPLFETrussLoad::setProtExt(nullptr);
}

TEST_F(FeLoadTest, ANodeLoadOffersOneGripAtItsNode) {
  const AcDbObjectId node = addNode(AcGePoint3d(1, 2, 3));
  const AcDbObjectId nodeLoad = addLoad<VLT_CPLFENodeLoad>(node, [](VLT_CPLFENodeLoad& l) { l.setVisible(false); });
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  const AcDbObjectId trussLoad = addLoad<VLT_CPLFETrussLoad>(truss);
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  EXPECT_EQ(open<VLT_CPLFENodeLoad>(nodeLoad)->getGripPoints(points, modes, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 1) << "hidden or not";
  EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3));
  // getGripPoints appends to the array, so it is emptied before the next query. Otherwise the node
  // load's point would be counted for the truss load.
  points.setLogicalLength(0);
  EXPECT_EQ(open<VLT_CPLFETrussLoad>(trussLoad)->getGripPoints(points, modes, ids), Acad::eOk);
  EXPECT_EQ(points.length(), 0);
  AcDbIntArray indices;
  indices.append(0);
  // This call and the transformation below report success, but neither moves the load. If both
  // did, the grip would come out at (7, 2, 3) instead of (1, 2, 3).
  EXPECT_EQ(open<VLT_CPLFENodeLoad>(nodeLoad, AcDb::kForWrite)->moveGripPointsAt(indices, AcGeVector3d(1, 0, 0)),
            Acad::eOk);
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(5, 0, 0));
  EXPECT_EQ(open<VLT_CPLFENodeLoad>(nodeLoad, AcDb::kForWrite)->transformBy(move), Acad::eOk);
  points.setLogicalLength(0);
  open<VLT_CPLFENodeLoad>(nodeLoad)->getGripPoints(points, modes, ids);
  EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3)) << "the load follows its node";
}

}  // namespace
}  // namespace vlt::fe::test::feload_test
