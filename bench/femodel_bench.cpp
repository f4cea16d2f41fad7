// Saving and opening a drawing of FE nodes, each with two connected
// element ids, of bricks (eight corners with their node numbers), of beams
// between two nodes with two sections each, of cables between two nodes, of
// quads (four corners on nodes, one element load) or of springs (between
// neighbours of a ring of nodes), of trusses between two nodes, of truss
// loads on one truss or of beam loads (with their eccentricities) on a
// thousand beams, beside a drawing of as many host lines, in the binary
// format; continuous beams of ten embedded beam elements each (the count
// the elements'). Counters: objects per second and bytes per object on file.
#include "drawingbench.h"

#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbents.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/bric.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/node.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/spring.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using vlt::bench::DrawingKind;

// The node's class comes with its module's entry, as in a host.
bool modulesLoaded() {
  static const bool loaded = vlt::bench::loadModules({L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx"});
  return loaded;
}

enum class Kind { Lines, Nodes, Bricks, Beams, Cables, Quads, Springs, Trusses, TrussLoads, BeamLoads, ContinuousBeams };

// The beams the beam loads are spread over.
constexpr int kLoadedBeams = 1000;

// The elements of one continuous beam.
constexpr int kElementsPerBeam = 10;

// A continuous beam of ten beam elements of unit length along x from the
// origin, with its eleven vertices, as its record holds it.
struct HeaderWriter : VLT_CPLFEContinuousBeam {
  using VLT_CPLFEBase::writeDatabaseElement;
};
std::unique_ptr<VLT_CPLFEContinuousBeam> continuousBeamTemplate() {
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  out.writeInt32(VLT_CPLFEContinuousBeam::kVersion);
  VLT_CPLFEContinuousBeam entity;
  entity.AcDbEntity::dwgOutFields(&out);
  out.writeUInt32(1);
  out.writeInt16(0);
  out.writeBool(false);
  HeaderWriter().writeDatabaseElement(out);
  out.writeSoftPointerId(AcDbSoftPointerId());
  out.writeUInt32(VLT_CPLFEContinuousBeam::ET_BEAM);
  out.writeUInt32(kElementsPerBeam);
  for (int i = 0; i < kElementsPerBeam; ++i) {
    VLT_CBeam element;
    element.setStartPoint(AcGePoint3d(i, 0, 0));
    element.setEndPoint(AcGePoint3d(i + 1, 0, 0));
    element.dwgOutFields(&out);
  }
  out.writeBool(false);
  out.writeUInt32(VLT_CPLFEContinuousBeam::ST_NONE);
  out.writeUInt32(0);
  out.writeUInt32(kElementsPerBeam + 1);
  for (int i = 0; i <= kElementsPerBeam; ++i) {
    out.writeHardPointerId(AcDbHardPointerId());
    out.writePoint3d(AcGePoint3d(i, 0, 0));
    out.writeUInt32(0);
    out.writeUInt32(0);
  }
  char byte = 0;
  out.writeBChunk(ads_binary{1, &byte});
  out.writeInt32(VLT_CPLFEContinuousBeam::kMagic);
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, nullptr);
  auto beam = std::make_unique<VLT_CPLFEContinuousBeam>();
  beam->dwgInFields(&in);
  return beam;
}

// A brick of unit edges with its corner at `at`.
VLT_CPLBric* brickAt(const AcGePoint3d& at, int number) {
  auto* brick = new VLT_CPLBric();
  const AcGeVector3d corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  for (int i = 0; i < VLT_CPLBric::NoOfCorners; ++i) {
    brick->setCp(i, at + corners[i]);
    brick->setCpn(i, 8 * number + i);
  }
  brick->setElnr(number);
  brick->setMatnr(1);
  return brick;
}

// The element's node references set as a record read sets them (the
// nodes' lists left as they are: they would name every element).
template <class T>
struct Linked : T {
  void link(const AcDbObjectId (&nodes)[2]) {
    this->startNodeField() = nodes[0];
    this->endNodeField() = nodes[1];
  }
};

// A truss load of a varying value on the truss, its owner set as a record
// read sets it (the truss's list left as it is).
struct OwnedLoad : VLT_CPLFETrussLoad {
  explicit OwnedLoad(const AcDbObjectId& truss, int i) {
    takeOwnerRead(truss);
    setStartValue(1.0 + i % 100);
    setEndValue(2.0);
    setUniformDistribution(false);
  }
};

// A trapezoidal beam load of a varying value, off the beam's axis at both
// ends, its owner set as a record read sets it.
struct OwnedBeamLoad : VLT_CBeamLoad {
  explicit OwnedBeamLoad(const AcDbObjectId& beam, int i) {
    takeOwnerRead(beam);
    setStartValue(1.0 + i % 100);
    setEndValue(2.0);
    setUniformDistribution(false);
    setStartExcentricity(AcGeVector2d(0.0, 0.1));
    setEndExcentricity(AcGeVector2d(0.05, -0.1));
  }
};

// A beam (two sections, a hinge), a cable (a prestress force) or a truss (a
// cross section, a prestress force) from `at` along x, on the two nodes.
VLT_CPLFELinear* lineElementAt(Kind kind, const AcGePoint3d& at, const AcDbObjectId (&nodes)[2]) {
  VLT_CPLFELinear* element = nullptr;
  if (kind == Kind::Trusses) {
    auto* truss = new Linked<VLT_CPLFETruss>();
    truss->link(nodes);
    truss->setCrossSectionIndex(3);
    truss->setPrestressForce(50.0);
    element = truss;
  } else if (kind == Kind::Beams) {
    auto* beam = new Linked<VLT_CBeam>();
    beam->link(nodes);
    VLT_CBeam::Sections sections(2);
    sections[1].setRatio(1.0);
    beam->setUserDefinedSections(sections);
    beam->setStartHinge(0x30);
    element = beam;
  } else {
    auto* cable = new Linked<VLT_CPLFECable>();
    cable->link(nodes);
    cable->setPrestressForce(100.0);
    element = cable;
  }
  element->setStartPoint(at);
  element->setEndPoint(at + AcGeVector3d(1, 0, 0));
  return element;
}

// A quad of unit edges at `at` on the first four nodes, with one load
// attached; or a spring (set between two nodes once it is in the drawing).
AcDbEntity* areaOrSpringAt(Kind kind, const AcGePoint3d& at, const std::vector<AcDbObjectId>& nodes) {
  if (kind == Kind::Springs) return new VLT_CPLFESpring();
  auto* quad = new VLT_CPLQuad();
  const AcGeVector3d corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (Adesk::Int16 i = 0; i < 4; ++i) {
    quad->setVertexAt(static_cast<Adesk::UInt16>(i), at + corners[i]);
    quad->setNodeIdAt(i, nodes[static_cast<std::size_t>(i)]);
  }
  quad->setNormal(AcGeVector3d::kZAxis);
  quad->setLocalXAxis(AcGeVector3d::kXAxis);
  quad->getElementLoadsRef().insert(nodes[3]);
  return quad;
}

// `count` entities of model space: lines, nodes whose connected sets name
// two lines of the drawing, bricks, beams or cables on two nodes, quads on
// four, or springs between neighbours of a ring of 1000 nodes (each node
// lists the two hundred springs on it, as a model's nodes list theirs).
std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId elements[2];
  for (AcDbObjectId& id : elements) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    space->appendAcDbEntity(id, line);
    line->close();
  }
  AcDbObjectId nodes[2];
  const bool lineElements = kind == Kind::Beams || kind == Kind::Cables || kind == Kind::Trusses;
  if (lineElements || kind == Kind::TrussLoads || kind == Kind::BeamLoads) {
    for (AcDbObjectId& id : nodes) {
      auto* node = new VLT_CPLNode();
      space->appendAcDbEntity(id, node);
      node->close();
    }
  }
  AcDbObjectId truss;
  if (kind == Kind::TrussLoads) {
    VLT_CPLFELinear* element = lineElementAt(Kind::Trusses, AcGePoint3d::kOrigin, nodes);
    space->appendAcDbEntity(truss, element);
    element->close();
  }
  std::vector<AcDbObjectId> beams(kind == Kind::BeamLoads ? kLoadedBeams : 0);
  for (std::size_t i = 0; i < beams.size(); ++i) {
    VLT_CPLFELinear* element = lineElementAt(Kind::Beams, AcGePoint3d(0, static_cast<double>(i), 0), nodes);
    space->appendAcDbEntity(beams[i], element);
    element->close();
  }
  std::vector<AcDbObjectId> ring(kind == Kind::Springs ? 1000 : kind == Kind::Quads ? 4 : 0);
  for (std::size_t i = 0; i < ring.size(); ++i) {
    auto* node = new VLT_CPLNode();
    node->setKnotPoint(AcGePoint3d(static_cast<double>(i % 2), static_cast<double>(i / 2), 0));
    space->appendAcDbEntity(ring[i], node);
    node->close();
  }
  if (kind == Kind::ContinuousBeams) {
    // Copying runs in a transaction of the working drawing.
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    const auto model = continuousBeamTemplate();
    for (int i = 0; i < count / kElementsPerBeam; ++i) {
      auto* beam = new VLT_CPLFEContinuousBeam();
      beam->copyPropertiesFrom(*model, 0);
      AcDbObjectId id;
      space->appendAcDbEntity(id, beam);
      beam->close();
    }
    acdbHostApplicationServices()->setWorkingDatabase(working);
    count = 0;
  }
  for (int i = 0; i < count; ++i) {
    AcDbObjectId id;
    const AcGePoint3d at(i % 1000, i / 1000, 0);
    if (kind == Kind::Quads || kind == Kind::Springs) {
      AcDbEntity* element = areaOrSpringAt(kind, at, ring);
      space->appendAcDbEntity(id, element);
      if (auto* spring = VLT_CPLFESpring::cast(element)) {
        spring->setFirstNodeId(ring[static_cast<std::size_t>(i) % ring.size()]);
        spring->setSecondNodeId(ring[static_cast<std::size_t>(i + 1) % ring.size()]);
      }
      element->close();
    } else if (kind == Kind::TrussLoads) {
      auto* load = new OwnedLoad(truss, i);
      space->appendAcDbEntity(id, load);
      load->close();
    } else if (kind == Kind::BeamLoads) {
      auto* load = new OwnedBeamLoad(beams[static_cast<std::size_t>(i % kLoadedBeams)], i);
      space->appendAcDbEntity(id, load);
      load->close();
    } else if (lineElements) {
      VLT_CPLFELinear* element = lineElementAt(kind, at, nodes);
      space->appendAcDbEntity(id, element);
      element->close();
    } else if (kind == Kind::Bricks) {
      VLT_CPLBric* brick = brickAt(at, i);
      space->appendAcDbEntity(id, brick);
      brick->close();
    } else if (kind == Kind::Nodes) {
      auto* node = new VLT_CPLNode();
      node->setKnotPoint(at);
      node->setKnotFix(i % 128);
      node->addConMember(elements[0]);
      node->addConMember(elements[1]);
      space->appendAcDbEntity(id, node);
      node->close();
    } else {
      auto* line = new AcDbLine(at, at + AcGeVector3d(1, 0, 0));
      space->appendAcDbEntity(id, line);
      line->close();
    }
  }
  space->close();
  return db;
}

// The kinds measured, each beside as many host lines (the continuous beams
// per embedded element: 10 000 beams of ten).
DrawingKind kindOf(const char* name, Kind kind, const char* record = nullptr) {
  return {name, [kind](int n) { return makeDrawing(n, kind); }, record};
}

[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the FE module did not load",
    {kindOf("Lines", Kind::Lines, "Line"), kindOf("Nodes", Kind::Nodes, "Node"),
     kindOf("Bricks", Kind::Bricks, "Brick"), kindOf("Quads", Kind::Quads, "Quad"),
     kindOf("Springs", Kind::Springs, "Spring"), kindOf("Beams", Kind::Beams, "Beam"),
     kindOf("Cables", Kind::Cables, "Cable"), kindOf("ContinuousBeams", Kind::ContinuousBeams),
     kindOf("Trusses", Kind::Trusses, "Truss"), kindOf("TrussLoads", Kind::TrussLoads, "TrussLoad"),
     kindOf("BeamLoads", Kind::BeamLoads, "BeamLoad")});

}  // namespace

BENCHMARK_MAIN();
