// Adds FE nodes to a drawing, beside what it holds: a free node, one held
// in every direction, one with its translations held, one held along its
// third axis alone (it slides in the plane) and an auto-generated one, on the
// analysis system of the store "DIZID" (added as the document module's
// sample adds it when the drawing has none); a boundary element along the
// first three nodes (the system's switch for boundaries turned on) with a
// load between its first two (drawn by the editor application alone), a brick
// of unit edges and two kinematic constraints, at the fourth node and
// between the fourth and the fifth; a beam between the first two nodes
// with three user-defined sections and hinges at both ends and a uniform
// load with eccentricities, and a cable
// between the second and the third (both draw nothing of their own without
// the editor application) with a trapezoidal load; a spring between the second and the third node
// and one on the first, and a quad and a triangle on five nodes of their
// own (the switches for quads and springs on too); a truss between two nodes of
// its own with a uniform truss load, a node load on its first node with an
// offset, and a quad load on the quad; a continuous beam on a reference curve
// of two lines, four equal parts and a fixed subdivision, split at a node of
// its own. Saves the drawing in place with proxy
// graphics: the objects draw themselves with the module and from their
// proxy graphics without it. Loading the module writes
// its demand-load entry for "VLT_OE_LOADER_191"; the module loads the loads
// module when a host opens the drawing.
//
//   vltfemodel_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "samplestore.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/system.h"
#include "vltdocument/systemmanager.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/bric.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/continuousbeam.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/node.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/spring.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "vltmodulekit/sample/sample.h"

namespace {

namespace sample = vlt::kit::sample;

// The elements' layer: its name from the tenth character on names the
// analysis store (their records do not hold it).
// The FE model's analysis system: a store of its own, so that its sizes
// (nodes, symbols, load arrows) suit a model drawn in millimetres and the
// other samples' systems keep theirs. Elements without a store of their own
// (springs) find it by the name their layer ends in.
constexpr const wchar_t* kStore = L"FEMODEL";
constexpr const wchar_t* kElementLayer = L"VLT_FEMODFEMODEL";


// Appends the entity with the drawing's defaults (on `layer` when given)
// and leaves it open (deleted when it could not be appended).
Acad::ErrorStatus appendOpen(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbEntity* entity, AcDbObjectId& id,
                             const wchar_t* layer = nullptr) {
  entity->setDatabaseDefaults(&db);
  entity->setColorIndex(256);
  if (layer != nullptr) entity->setLayer(layer);
  const Acad::ErrorStatus es = space.appendAcDbEntity(id, entity);
  if (es != Acad::eOk) delete entity;
  return es;
}

// Turns the system's switches for the structure, supports, boundary
// elements, quads and springs on; load arrows every 100 drawing units, a
// load value of 1 drawn 40 long with heads of at most 25.
bool showBoundaries(AcDbDatabase& db) {
  constexpr unsigned kShowStructure = 0;
  constexpr unsigned kShowSupports = 3;
  constexpr unsigned kShowBoundaries = 30;
  constexpr unsigned kShowQuads = 26;
  constexpr unsigned kShowSprings = 28;
  return vlt::doc::sample::changeVisSettings(
      db,
      [](vlt::settings::Settings& settings) {
        for (unsigned on : {kShowStructure, kShowSupports, kShowBoundaries, kShowQuads, kShowSprings})
          settings.setSwitch(on, 1);
        const std::uint32_t absolute = vlt::settings::size::kAbsolute;
        settings.setSize(3, vlt::settings::size{absolute, 100.0});
        settings.setSize(7, vlt::settings::size{absolute, 40.0});
        settings.setSize(2, vlt::settings::size{absolute, 25.0});
      },
      kStore);
}

// Springs and quads: a spring between the second and the third node and one
// on the first; four nodes of their own at 800 by 800 carry a quad, and a
// triangle (its last corner twice) on a fifth joins it along its right edge.
Acad::ErrorStatus addSpringsAndQuads(AcDbDatabase& db, AcDbBlockTableRecord& space,
                                     const std::vector<AcDbObjectId>& nodes, AcDbObjectId store) {
  AcDbObjectId id;
  for (const auto& [first, second] : {std::pair{nodes[1], nodes[2]}, std::pair{nodes[0], AcDbObjectId::kNull}}) {
    auto* spring = new VLT_CPLFESpring();
    spring->setNodDatabaseId(store, kStore);
    if (const Acad::ErrorStatus es = appendOpen(db, space, spring, id, kElementLayer); es != Acad::eOk) return es;
    spring->setFirstNodeId(first);
    spring->setSecondNodeId(second);
    spring->setStiffness(second.isNull() ? 5000.0 : 2500.0);
    spring->setDampingEnabled(true);
    spring->setDampingConstant(0.05);
    spring->close();
  }
  const AcGePoint3d points[] = {{14000, -2000, 0}, {14800, -2000, 0}, {14800, -1200, 0}, {14000, -1200, 0},
                                {15600, -1600, 0}};
  std::vector<AcDbObjectId> corners;
  for (const AcGePoint3d& p : points) {
    auto* node = new VLT_CPLNode();
    node->setKnotPoint(p);
    node->setNodDatabaseId(store, kStore);
    if (const Acad::ErrorStatus es = appendOpen(db, space, node, id); es != Acad::eOk) return es;
    node->close();
    corners.push_back(id);
  }
  const int shapes[2][4] = {{0, 1, 2, 3}, {1, 4, 2, 2}};
  for (int shape = 0; shape < 2; ++shape) {
    auto* quad = new VLT_CPLQuad();
    quad->setNodDatabaseId(store, kStore);
    for (Adesk::Int16 c = 0; c < VLT_CPLQuad::kCorners; ++c) {
      const auto at = static_cast<std::size_t>(shapes[shape][c]);
      quad->setVertexAt(static_cast<Adesk::UInt16>(c), points[at]);
      quad->setNodeIdAt(c, corners[at]);
      quad->setThicknessAt(c, 0.25);
    }
    quad->setThicknessAt(VLT_CPLQuad::kCorners, 0.25);
    quad->setNormal(AcGeVector3d(0, 0, 1));
    quad->setLocalXAxis(AcGeVector3d(1, 0, 0));
    quad->setMaterialIndex(3 + shape);
    quad->setBedding(shape == 0 ? 10000.0 : 0.0);
    if (const Acad::ErrorStatus es = appendOpen(db, space, quad, id, kElementLayer); es != Acad::eOk) return es;
    quad->close();
    for (int c = 0; c < VLT_CPLQuad::kCorners; ++c) {
      if (c > 0 && shapes[shape][c] == shapes[shape][c - 1]) continue;
      VLT_FE::addConnectedElementToNode(corners[static_cast<std::size_t>(shapes[shape][c])], id);
    }
  }
  return Acad::eOk;
}

// A load: appended, then bound to its owner and given its values.
Acad::ErrorStatus addLoad(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbObjectId store, VLT_CPLFELoad* load,
                          AcDbObjectId owner, const std::function<void(VLT_CPLFELoad&)>& fill) {
  load->setNodDatabaseId(store, kStore);
  AcDbObjectId loadId;
  if (const Acad::ErrorStatus es = appendOpen(db, space, load, loadId, kElementLayer); es != Acad::eOk) return es;
  load->setOwnerElement(owner);
  fill(*load);
  load->close();
  return Acad::eOk;
}

// The elements on the nodes: a boundary along the first three, a brick, a
// constraint at the fourth and one between the fourth and the fifth; a load
// on the boundary from its first node to its second.
Acad::ErrorStatus addElements(AcDbDatabase& db, AcDbBlockTableRecord& space, const std::vector<AcDbObjectId>& nodes,
                              AcDbObjectId store) {
  if (const Acad::ErrorStatus es = sample::ensureLayer(db, kElementLayer); es != Acad::eOk) return es;
  auto* boundary = new VLT_CPLFEBoundary();
  boundary->setNodDatabaseId(store, kStore);
  AcDbObjectId id;
  Acad::ErrorStatus es = appendOpen(db, space, boundary, id, kElementLayer);
  if (es != Acad::eOk) return es;
  boundary->setNodeIds(std::deque<AcDbObjectId>{nodes[0], nodes[1], nodes[2]});
  boundary->setStartBedding(1000.0);
  boundary->setEndBedding(2000.0);
  boundary->setName(L"edge bedding");
  boundary->close();
  es = addLoad(db, space, store, new VLT_CPLFEBoundaryLoad(), id, [&](VLT_CPLFELoad& l) {
    auto& load = static_cast<VLT_CPLFEBoundaryLoad&>(l);
    load.setStartNode(nodes[0]);
    load.setEndNode(nodes[1]);
    load.setStartValue(5.0);
  });
  if (es != Acad::eOk) return es;
  auto* brick = new VLT_CPLBric();
  const AcGePoint3d corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < VLT_CPLBric::NoOfCorners; ++i) {
    brick->setCp(i, corners[i] + AcGeVector3d(18000, -3000, 0));
    brick->setCpn(i, 40001 + i);
  }
  brick->setElnr(40000);
  brick->setMatnr(3);
  if (es = sample::append(space, brick, 256); es != Acad::eOk) return es;
  for (int second : {-1, 4}) {
    auto* constraint = new VLT_CPLFEKinematicConstraint();
    constraint->setNodDatabaseId(store, kStore);
    es = appendOpen(db, space, constraint, id, kElementLayer);
    if (es != Acad::eOk) return es;
    constraint->setNode(nodes[3]);
    if (second >= 0) constraint->setReferenceNode2(nodes[static_cast<std::size_t>(second)]);
    constraint->setNormalMode(VLT_FE::kGlobalZ);
    constraint->close();
  }
  if (es = addSpringsAndQuads(db, space, nodes, store); es != Acad::eOk) return es;
  return showBoundaries(db) ? Acad::eOk : Acad::eInvalidInput;
}

// A beam from the first node to the second (sections at the start, the
// middle and the end; a released start, a hinge spring at the end) with a
// uniform load along global Y and its eccentricities, and a cable from the
// second to the third with a trapezoidal load.
Acad::ErrorStatus addLineElements(AcDbDatabase& db, AcDbBlockTableRecord& space,
                                  const std::vector<AcDbObjectId>& nodes, AcDbObjectId store) {
  auto* beam = new VLT_CBeam();
  beam->setNodDatabaseId(store, kStore);
  AcDbObjectId id;
  Acad::ErrorStatus es = appendOpen(db, space, beam, id, kElementLayer);
  if (es != Acad::eOk) return es;
  beam->setStartNode(nodes[0], true);
  beam->setEndNode(nodes[1], true);
  beam->setNormal(AcGeVector3d::kYAxis);
  beam->setStartCrossSection(3);
  beam->setEndCrossSection(4);
  VLT_CBeam::Sections sections;
  for (const auto& [ratio, profile] : {std::pair{0.0, 3}, std::pair{0.5, 7}, std::pair{1.0, 4}}) {
    VLT_CBeamSection section;
    section.setRatio(ratio);
    section.setProfileIndex(profile);
    // A hinge spring in the middle.
    if (ratio == 0.5) {
      section.setItp2(0x20);
      section.setSpringWorkLaw(1);
    }
    sections.push_back(section);
  }
  beam->setUserDefinedSections(sections);
  beam->setStartHinge(false, false, false, false, true, true, false);
  beam->setEndHinge(false, false, false, false, false, true, false);
  beam->setEndWorklaw(2);
  beam->setAxisMode(VLT_CBeam::kEccentric);
  beam->close();
  // A uniform load across the beam, off its axis at both ends.
  es = addLoad(db, space, store, new VLT_CBeamLoad(), id, [](VLT_CPLFELoad& l) {
    constexpr Adesk::Int32 kGlobalY = 15;
    l.setLoadType(kGlobalY);
    l.setStartValue(2.0);
    l.setEndValue(2.0);
    auto& load = static_cast<VLT_CBeamLoad&>(l);
    load.setStartExcentricity(AcGeVector2d(0.0, 0.1));
    load.setEndExcentricity(AcGeVector2d(0.05, -0.1));
  });
  if (es != Acad::eOk) return es;
  auto* cable = new VLT_CPLFECable();
  cable->setNodDatabaseId(store, kStore);
  es = appendOpen(db, space, cable, id, kElementLayer);
  if (es != Acad::eOk) return es;
  cable->setStartNode(nodes[1], true);
  cable->setEndNode(nodes[2], true);
  cable->setCrossSectionIndex(9);
  cable->setPrestressForce(250.0);
  cable->close();
  // A trapezoidal load along the cable.
  return addLoad(db, space, store, new VLT_CPLFECableLoad(), id, [](VLT_CPLFELoad& l) {
    l.setLoadType(12);
    l.setUniformDistribution(false);
    l.setStartValue(1.0);
    l.setEndValue(3.0);
  });
}

// A truss from 14000,-4500 to 15600,-4500 on two nodes of its own (cross
// section 2) with a uniform load across it; a node load at its first node
// acting 300 further along x; a load on the first quad.
Acad::ErrorStatus addTrussAndLoads(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbObjectId store) {
  constexpr Adesk::Int32 kLocalY = 12;
  AcDbObjectId id;
  std::vector<AcDbObjectId> ends;
  for (double x : {14000.0, 15600.0}) {
    auto* node = new VLT_CPLNode();
    node->setKnotPoint(AcGePoint3d(x, -4500, 0));
    node->setNodDatabaseId(store, kStore);
    if (const Acad::ErrorStatus es = appendOpen(db, space, node, id); es != Acad::eOk) return es;
    node->close();
    ends.push_back(id);
  }
  auto* truss = new VLT_CPLFETruss();
  truss->setNodDatabaseId(store, kStore);
  AcDbObjectId trussId;
  if (const Acad::ErrorStatus es = appendOpen(db, space, truss, trussId, kElementLayer); es != Acad::eOk) return es;
  truss->setStartNode(ends[0], true);
  truss->setEndNode(ends[1], true);
  truss->setCrossSectionIndex(2);
  truss->close();
  AcDbObjectId quadId;
  AcDbBlockTableRecordIterator* it = nullptr;
  if (space.newIterator(it) != Acad::eOk) return Acad::eInvalidInput;
  for (; !it->done() && quadId.isNull(); it->step()) {
    AcDbObjectId entity;
    it->getEntityId(entity);
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, entity, AcDb::kForRead) != Acad::eOk) continue;
    if (VLT_CPLQuad::cast(e) != nullptr) quadId = entity;
    e->close();
  }
  delete it;
  auto bind = [&](VLT_CPLFELoad* load, AcDbObjectId owner, const std::function<void(VLT_CPLFELoad&)>& fill) {
    return addLoad(db, space, store, load, owner, fill);
  };
  Acad::ErrorStatus es = bind(new VLT_CPLFETrussLoad(), trussId, [](VLT_CPLFELoad& l) {
    l.setLoadType(kLocalY);
    l.setStartValue(2.0);
    l.setEndValue(2.0);
  });
  if (es == Acad::eOk) {
    es = bind(new VLT_CPLFENodeLoad(), ends[0], [](VLT_CPLFELoad& l) {
      l.setLoadType(kLocalY);
      l.setStartValue(3.0);
      static_cast<VLT_CPLFENodeLoad&>(l).setExcentricOffset(AcGeVector3d(300, 0, 0));
    });
  }
  if (es == Acad::eOk && !quadId.isNull()) {
    es = bind(new VLT_CPLQuadLoad(), quadId, [](VLT_CPLFELoad& l) {
      auto& quad = static_cast<VLT_CPLQuadLoad&>(l);
      quad.setLoadValue1(4.0);
      quad.setLoadValue3(6.0);
    });
  }
  return es;
}

// A continuous beam on a reference curve of two lines, (14000, -6500) to
// (15600, -6500) to (15600, -5700): four equal parts and a fixed
// subdivision at 1000 along it, split at a node of its own at 300.
Acad::ErrorStatus addContinuousBeam(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbObjectId store) {
  auto* node = new VLT_CPLNode();
  node->setKnotPoint(AcGePoint3d(14300, -6500, 0));
  node->setNodDatabaseId(store, kStore);
  AcDbObjectId nodeId;
  Acad::ErrorStatus es = appendOpen(db, space, node, nodeId);
  if (es != Acad::eOk) return es;
  node->close();
  auto* beam = new VLT_CPLFEContinuousBeam();
  beam->setNodDatabaseId(store, kStore);
  AcDbObjectId id;
  es = appendOpen(db, space, beam, id, kElementLayer);
  if (es != Acad::eOk) return es;
  // The reference curve draws in the dashed linetype.
  sample::ensureDashedLinetype(db, L"STRICHLINIE", L"Reference curve __ __ __", 100, 50, 150);
  using vlt::geom::VLT_SegmentedCurve;
  const AcGePoint3d a(14000, -6500, 0), b(15600, -6500, 0), c(15600, -5700, 0);
  beam->setReferenceGeometry({VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(a, b)),
                              VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(b, c))});
  {
    // The editing session opens the system for editing.
    vlt::UseSystem system(beam);
    if (system) system->setEditable(true);
  }
  beam->insertFixedSubdivisionParameter(vlt::ParameterOnCurve(vlt::ParameterOnCurve::M_ABSOLUTE, 1000), false);
  beam->setSegmentator(VLT_CPLFEContinuousBeam::EqualDistributionSegmentator::create(4));
  beam->splitAt({{vlt::ParameterOnCurve(vlt::ParameterOnCurve::M_ABSOLUTE, 300), nodeId}});
  {
    vlt::UseSystem system(beam);
    if (system) system->setEditable(false);
  }
  const bool generated = beam->segments().size() == 6;
  beam->close();
  return generated ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus addNodes(AcDbDatabase& db) {
  const AcDbObjectId store = vlt::doc::sample::ensureStore(db, kStore);
  if (store.isNull()) return Acad::eInvalidInput;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return Acad::eNoDatabase;
  const struct {
    double x;
    Adesk::Int32 fixation;
    bool generated;
  } nodes[] = {
      {14000, 127, false},           // free
      {14800, 0, false},             // every direction held
      {15600, 0x38, false},          // translations held, rotations free
      {16400, 127 & ~0x4, false},    // held along the third axis: slides in the plane
      {17200, 127, true},            // generated automatically
  };
  Acad::ErrorStatus es = Acad::eOk;
  std::vector<AcDbObjectId> ids;
  for (const auto& n : nodes) {
    if (es != Acad::eOk) break;
    auto* node = new VLT_CPLNode();
    node->setKnotPoint(AcGePoint3d(n.x, -3000, 0));
    node->setKnotFix(n.fixation);
    node->setIsAutoGenerated(n.generated);
    node->setNodDatabaseId(store, kStore);
    AcDbObjectId id;
    es = appendOpen(db, *space, node, id);
    if (es != Acad::eOk) break;
    node->close();
    ids.push_back(id);
  }
  if (es == Acad::eOk) es = addElements(db, *space, ids, store);
  if (es == Acad::eOk) es = addLineElements(db, *space, ids, store);
  if (es == Acad::eOk) es = addTrussAndLoads(db, *space, store);
  if (es == Acad::eOk) es = addContinuousBeam(db, *space, store);
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltfemodel_sample",
                      .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltfemodel"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltfemodel", L"VLT FE model"}},
                      .add = addNodes,
                      .added = "five FE nodes: free, all held, translations held, sliding, auto-generated; a boundary with a "
                                "boundary load, a brick and two kinematic constraints; a beam with three sections and "
                                "hinges and a beam load, and a cable with a cable load; "
                                "two springs, and a quad and a triangle on five nodes of their own; a truss with a truss load, a "
                                "node load and a quad load; a continuous beam of six elements on two lines, split at a node"});
}
