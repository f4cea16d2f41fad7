// Adds the structural elements to a drawing, beside what it holds: a
// stationed axis "B1", four structural points, three lines between them, a
// line on the axis between its stations 1 and 7 and a point bound to the
// axis at station 4, a square area (area data of thickness 0.25, edge data
// and edge properties) with a legacy area load on it, a smaller opening
// area, a 3 x 3 polymesh area, an attribute area and an area on a face of
// a 3D face (linked to it in the drawing's association graph by the
// external-surface action, its face named by an assoc variable) beside
// them; above
// them free point, line and area loads, and loads bound to the first point,
// to line 12 and to the slab, listed by their elements' load lists; to the
// right the supports: a column point with point data and a column head, a
// point support with springs, a beam line with hinges, a supported line with
// bedding values and walls and a line with an interface element; two points
// and two lines joined by elastic links; below them a line constrained to a
// point and two lines constrained to each other, and a line whose start
// follows a point and a point kept at an offset from another (both followed
// points then moved, the line and the point following). Every
// element is a numbered general element (points 1 to 13, lines 11 to 21 and
// 28 to 33, some named); the line from the middle point upwards
// is disabled (dashed); the middle point and the line on the axis carry an
// axis-reference plug-in that names the axis. The drawing gets an analysis
// system when it has none, its display switches for element points, lines,
// end discs, coordinate systems and labels on. Saves the drawing in place
// with proxy graphics; loading the module writes its demand-load entry for
// "VLT_OE_LOADER_191", and the module loads the modules it stands on when
// a host opens the drawing.
//
//   vltstructelem_sample DRAWING.vdwg
#include "db/binarydwgfiler.h"
#include "db/dbassocpersubentid.h"
#include "db/dbcurve.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbmesh.h"
#include "db/dbsymtb.h"
#include "ge/knotvector.h"
#include "ge/nurbsurface.h"
#include "graph/graphaccess.h"
#include "samplestore.h"
#include "vltassoc/assocobjectreactor.h"
#include "vltassoc/globalgraphs.h"
#include "vltbase/binarychunk.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/legacyload.h"
#include "vltdocument/nodadb.h"
#include "vltgeometry/geomaxis.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/sample/sample.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/loads/movingload.h"
#include "vltstructelem/refexternalsurface.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/begrouper.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/loads/legacyloads.h"
#include "vltstructelem/plugins/areaedgedata.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/geometrylinks.h"
#include "vltstructelem/plugins/interfaceelement.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vltstructelem/plugins/referencetoaxis.h"
#include "vltstructelem/plugins/structuralareadata.h"
#include "vltstructelem/plugins/supportline.h"
#include "vltstructelem/plugins/supportpoint.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace sample = vlt::kit::sample;
using vlt::be::VLT_BEArea;
using vlt::be::VLT_BECurve;
using vlt::be::VLT_BEPoint;

// Where the elements stand: right of the objects of the other modules'
// helpers, in the demo's detailed picture.
constexpr double kX = 86.0;
constexpr double kY = -14.0;

AcGePoint3d at(double x, double y) { return AcGePoint3d(kX + x, kY + y, 0.0); }

// The display the elements are shown with: structure, element points and
// lines, end discs, every coordinate system, the labels and area loads, the
// hinges, supports and springs, the points' cross-sections and the
// interface elements; the disc, symbol and label sizes.
bool showElements(AcDbDatabase& db) {
  return vlt::doc::sample::changeVisSettings(db, [](vlt::settings::Settings& settings) {
    for (unsigned int on :
         {0u, 1u, 2u, 3u, 4u, 6u, 7u, 101u, 102u, 103u, 105u, 106u, 107u, 109u, 110u, 113u, 114u, 120u, 122u, 123u})
      settings.setSwitch(on, 1);
    // The legacy area load shows.
    settings.setSwitch(115, 0);
    // Drawing lengths, not fractions of the system's unit.
    const std::uint32_t absolute = vlt::settings::size::kAbsolute;
    settings.setSize(101, vlt::settings::size{absolute, 0.4});
    settings.setSize(6, vlt::settings::size{absolute, 1.0});
    settings.setSize(4, vlt::settings::size{absolute, 0.35});
    // Load arrows: at most 0.3 long, a value of 1 drawn 0.1 long.
    settings.setSize(2, vlt::settings::size{absolute, 0.3});
    settings.setSize(7, vlt::settings::size{absolute, 0.1});
    // Load samples one apart, and the area loads' hatch lines.
    settings.setSize(3, vlt::settings::size{absolute, 2.5});
    // Support and spring symbols 0.6 long, hinges 0.3.
    settings.setSize(5, vlt::settings::size{absolute, 0.6});
    settings.setSize(8, vlt::settings::size{absolute, 0.3});
  });
}

vlt::geom::VLT_GeomAxis* axis() {
  vlt::geom::VLT_GeomAxis* axis = vlt::geom::VLT_GeomAxis::create();
  axis->setGeomPoints({{at(0, -4)}, {at(8, -4)}});
  axis->common().setData("B1", 0.0, 8.0, 8.0, AcGeVector3d::kZAxis, 0);
  return axis;
}

std::shared_ptr<vlt::Plugin_ReferenceToAxis> referenceTo(const AcDbObjectId& axisId, double value) {
  auto plugin = std::make_shared<vlt::Plugin_ReferenceToAxis>();
  vlt::Plugin_ReferenceToAxis::ReferenceData data;
  data.axisId = axisId;
  data.value = value;
  data.label = "B1";
  plugin->set("axis", data);
  return plugin;
}

// The element's general plug-in, its number and name, and its link to the
// drawing's analysis store.
template <class E>
E* numbered(E* element, const AcDbObjectId& store, unsigned int number, const std::wstring& name = L"") {
  auto general = std::make_shared<vlt::be::BEPlugin_General>();
  element->addPlugin(general);
  general->setName(name);
  // Numbers come from the editor application, or from the key/value form.
  vlt::KeyValueStorage numbering;
  element->save(numbering);
  numbering.set("general/number", static_cast<int>(number));
  element->load(numbering);
  element->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  return element;
}

VLT_BECurve* line(const AcGePoint3d& from, const AcGePoint3d& to) {
  auto* made = new VLT_BECurve(std::make_shared<AcDbLine>(from, to));
  made->setNormal(AcGeVector3d(0, 0, 1));
  return made;
}

// The supports' sizes are in analysis units, 1000 drawing units each: a
// column of 0.8 by 0.6 drawing units.
constexpr double kMetre = 0.001;

// A column node: a rectangular section, the lower column modelled by a
// vertical and a rotational spring, a head and a haunch.
VLT_BEPoint* columnPoint(const AcGePoint3d& where) {
  auto* point = new VLT_BEPoint(where);
  auto data = std::make_shared<vlt::be::BEPlugin_PointData>();
  point->addPlugin(data);
  data->setGeometryType(vlt::SPT::G_RECTANGLE);
  data->setThickness(0.3);
  vlt::SPT::Column lower;
  lower.length = 3.0;
  lower.vertical = true;
  lower.rotational = true;
  lower.geometry = {vlt::SPT::G_RECTANGLE, 0.8 * kMetre, 0.6 * kMetre, 0.0};
  data->setLowerColumn(lower);
  data->setColumnVerticalGroup(1);
  data->setColumnRotationalGroup(2);
  data->setProperties().set<double>(vlt::be::BEPlugin_PointData::kWidth, 0.8 * kMetre);
  data->setProperties().set<double>(vlt::be::BEPlugin_PointData::kHeight, 0.6 * kMetre);
  auto head = std::make_shared<vlt::be::BEPlugin_ColumnHead>();
  point->addPlugin(head);
  head->setType(vlt::be::BEPlugin_ColumnHead::kBoth);
  head->setHeadDimensions(AcGeVector2d(1.4 * kMetre, 1.2 * kMetre));
  head->setHaunchDimensions(AcGeVector2d(2.0 * kMetre, 1.8 * kMetre));
  head->setPlateThickness(0.25);
  return point;
}

// A point held vertically, on springs along the system's X and Y.
VLT_BEPoint* springPoint(const AcGePoint3d& where) {
  auto* point = new VLT_BEPoint(where);
  auto support = std::make_shared<vlt::be::BEPlugin_SupportPoint>();
  point->addPlugin(support);
  support->setSupports(0x4);
  vlt::SPT::SpringConnection spring;
  spring.setGroup(3);
  spring.set_cp(1500.0f);
  spring.setDirection(vlt::SPT::Direction::GLOBAL_X);
  support->add(spring);
  spring.setGroup(4);
  spring.set_cp(800.0f);
  spring.set_riss(2.0f);
  spring.setDirection(vlt::SPT::Direction::GLOBAL_Y);
  support->add(spring);
  return point;
}

// A beam with a type and cross-sections, a moment hinge at its start and a
// released end; its line support holds nothing but draws the hinges.
VLT_BECurve* beamLine(const AcGePoint3d& from, const AcGePoint3d& to) {
  VLT_BECurve* made = line(from, to);
  auto beam = std::make_shared<vlt::be::BEPlugin_Beam>();
  made->addPlugin(beam);
  beam->setType(1);
  beam->setMaterial(5);
  beam->setCrossSections(1, 1);
  made->setProperties().set<int>(vlt::be::BEPlugin_Beam::kStartHinges, 16);
  made->setProperties().set<int>(vlt::be::BEPlugin_Beam::kEndHinges, 48);
  made->addPlugin(std::make_shared<vlt::be::BEPlugin_SupportLine>());
  return made;
}

vlt::be::SEBedding::Value bedding(vlt::be::SEBedding::Type type, vlt::be::SEBedding::Direction direction, int group,
                                  double value) {
  vlt::be::SEBedding::Value v;
  v.type = type;
  v.direction = direction;
  v.group = group;
  v.value = value;
  v.support_width = 0.3;
  return v;
}

// A line held along its translations on a lateral and an axial bedding,
// with a lower wall modelled by a vertical and a rotational spring.
VLT_BECurve* supportedLine(const AcGePoint3d& from, const AcGePoint3d& to) {
  using namespace vlt::be;
  VLT_BECurve* made = line(from, to);
  auto support = std::make_shared<BEPlugin_SupportLine>();
  made->addPlugin(support);
  support->setSupports(0x7);
  support->add(bedding(SEBedding::LATERAL, SEBedding::LOCAL_Z, 5, 5000.0));
  support->add(bedding(SEBedding::AXIAL, SEBedding::LOCAL_Y, 6, 2000.0));
  vlt::SLN::Wall wall;
  wall.vertical = true;
  wall.rotational = true;
  wall.height = 2.8;
  support->setLowerWall(wall);
  support->setWallVerticalGroup(7);
  support->setWallRotationalGroup(8);
  return made;
}

// A line with a contact layer on both sides: its normal in the drawing's
// plane, so that the sides lie apart in the plan.
VLT_BECurve* interfaceLine(const AcGePoint3d& from, const AcGePoint3d& to) {
  using vlt::be::InterfaceElement;
  VLT_BECurve* made = line(from, to);
  made->setNormal(AcGeVector3d(0, 1, 0));
  auto plugin = std::make_shared<vlt::be::BEPlugin_InterfaceElement>();
  made->addPlugin(plugin);
  InterfaceElement element;
  element.setGroupNumber(9);
  element.setInterfaceSide(InterfaceElement::kBoth);
  element.setBeddingType(static_cast<InterfaceElement::BeddingType>(2));
  element.setAxialBeddingValue(3000.0);
  element.setLateralBeddingValue(1500.0);
  element.setSupportWidth(0.25);
  plugin->add(element);
  return made;
}

// The line following the axis between two of its stations.
VLT_BECurve* lineOnAxis(const AcDbObjectId& axisId) {
  auto* onAxis = new VLT_BECurve();
  onAxis->setReferenceMode(VLT_BECurve::REF_AXIS);
  onAxis->setRefElement(axisId);
  onAxis->setNormal(AcGeVector3d(0, 0, 1));
  onAxis->setRefParameters(1.0, 7.0);
  onAxis->addPlugin(referenceTo(axisId, 1.0));
  return onAxis;
}

// The point bound to the axis at a station.
VLT_BEPoint* pointOnAxis(const AcDbObjectId& axisId, double station) {
  auto* bound = new VLT_BEPoint();
  bound->setReferenceMode(VLT_BEPoint::REF_AXIS);
  bound->setRefAxis(axisId);
  bound->setRefStation(station);
  return bound;
}

// A square area of side `size` with its lower left corner at (x, y).
// A grouper of the ground floor: one rectangle round the first points.
vlt::be::VLT_BEGrouper* groundFloor() {
  auto* grouper = new vlt::be::VLT_BEGrouper();
  grouper->setName(L"Ground floor");
  grouper->addSelector(new vlt::be::VLT_BEGrouper::AxisAlignedRectangle(at(-1, -1), at(9, -1), at(9, 4)));
  return grouper;
}

VLT_BEArea* squareArea(double x, double y, double size) {
  auto* area = new VLT_BEArea();
  const AcGePoint3d corners[] = {at(x, y), at(x + size, y), at(x + size, y + size), at(x, y + size)};
  for (int i = 0; i < 4; ++i)
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(corners[i], corners[(i + 1) % 4])),
                        vlt::geom::VLT_SegmentedCurve::AF_ALLOW_CLOSED);
  area->checkGeometry();
  return area;
}

// The slab: area data of thickness 0.25, an edge record per side (the
// first two with their own thickness) and the edge properties.
VLT_BEArea* slab() {
  VLT_BEArea* area = squareArea(11, 0, 4);
  auto data = std::make_shared<vlt::be::BEPlugin_StructuralAreaData>();
  area->addPlugin(data);
  data->setThickness(0.25);
  data->setPlateElement(true);
  auto edges = std::make_shared<vlt::be::BEPlugin_AreaEdgeData>();
  area->addPlugin(edges);
  for (double thickness : {0.3, 0.35, 0.0, 0.0}) {
    vlt::be::BEPlugin_AreaEdgeData::EdgeData edge;
    edge.thickness = thickness;
    edges->push_back(edge);
  }
  area->addPlugin(std::make_shared<vlt::be::BEPlugin_AreaEdgeProperties>());
  return area;
}

VLT_BEArea* opening() {
  VLT_BEArea* area = squareArea(16, 1, 2);
  area->addPlugin(std::make_shared<vlt::be::BEPlugin_StructuralOpeningData>());
  return area;
}

// A 3 x 3 polymesh area, its points 2 apart with the middle one raised, its
// border the outer loop.
VLT_BEArea* polymeshArea() {
  auto* area = new VLT_BEArea();
  AcDbPolygonMesh mesh;
  mesh.setMSize(3);
  mesh.setNSize(3);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const double z = (r == 1 && c == 1) ? 0.5 : 0.0;
      mesh.appendVertex(new AcDbPolygonMeshVertex(at(32 + 2.0 * c, 2.0 * r) + AcGeVector3d(0, 0, z)));
    }
  }
  area->setGeometry(mesh);
  area->checkGeometry();
  return area;
}

// A four-sided patch between two arcs: its first side sags by 0.5 below
// the chord from (32, -8) to (36, -8), its third rises as far above the one
// from (36, -4) to (32, -4); area data of thickness 0.2. Shaded views fill
// it as the patch, wireframes show its boundary.
VLT_BEArea* patchArea() {
  auto* area = new VLT_BEArea();
  const double radius = 4.25;
  const double half = std::asin(2.0 / radius);
  auto arc = [&](const AcGePoint3d& centre, double middle) {
    return VLT_BEArea::createSegment(
        std::make_shared<AcDbArc>(centre, AcGeVector3d::kZAxis, radius, middle - half, middle + half));
  };
  auto line = [](const AcGePoint3d& from, const AcGePoint3d& to) {
    return VLT_BEArea::createSegment(std::make_shared<AcDbLine>(from, to));
  };
  area->appendSegment(arc(at(34, -4.25), 1.5 * std::numbers::pi));
  area->appendSegment(line(at(36, -8), at(36, -4)));
  area->appendSegment(arc(at(34, -7.75), 0.5 * std::numbers::pi));
  area->appendSegment(line(at(32, -4), at(32, -8)), vlt::geom::VLT_SegmentedCurve::AF_ALLOW_CLOSED);
  area->setSurfaceType(VLT_BEArea::ST_QUADRILATERAL_PATCH);
  auto data = std::make_shared<vlt::be::BEPlugin_StructuralAreaData>();
  area->addPlugin(data);
  data->setThickness(0.2);
  area->checkGeometry();
  return area;
}

// A square loop from (38, -8) to (42, -4) on a biquadratic NURBS surface
// over it whose middle control point is raised by 1.
VLT_BEArea* nurbsArea() {
  VLT_BEArea* area = squareArea(38, -8, 4);
  AcGePoint3dArray points;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      points.append(at(38 + 2.0 * i, -8 + 2.0 * j) + AcGeVector3d(0, 0, (i == 1 && j == 1) ? 1.0 : 0.0));
  const double k[] = {0, 0, 0, 1, 1, 1};
  area->setGeometry(AcGeNurbSurface(2, 2, 0, 0, 3, 3, points, AcGeDoubleArray(), AcGeKnotVector(6, k),
                                    AcGeKnotVector(6, k)));
  return area;
}

// An attribute area of group 3 with its group, alignment and support
// attributes in force, its area data of thickness 0.3.
VLT_BEArea* attributeArea() {
  using vlt::be::BEPlugin_AttributeAreaData;
  VLT_BEArea* area = squareArea(38, 0, 3);
  auto attribute = std::make_shared<BEPlugin_AttributeAreaData>();
  area->addPlugin(attribute);
  attribute->setGroupId(3);
  for (int id : {BEPlugin_AttributeAreaData::AA_GROUP, BEPlugin_AttributeAreaData::AA_ALIGNMENT,
                 BEPlugin_AttributeAreaData::AA_SUPPORT})
    attribute->enableAttribute(id, true);
  attribute->pAreaData().setThickness(0.3);
  return area;
}

// The source of the external area: a 3D face.
AcDbFace* surfaceSource() { return new AcDbFace(at(44, 0), at(48, 0), at(48, 4), at(44, 4)); }

// An area that follows the source's surface.
VLT_BEArea* externalArea(const AcDbObjectId& source) {
  VLT_BEArea* area = squareArea(44, 0, 4);
  area->setExternalGeometry(source);
  return area;
}

// Face 1 of the source named by an assoc variable, and the external-surface
// action from the source to the area on the global association graph. The
// editing application gives the action its source, face and variable; here
// its record does.
Acad::ErrorStatus linkToSurface(AcDbDatabase& db, const AcDbObjectId& source, const AcDbObjectId& area) {
  using vlt::AssocAction_RefToExternalSurface;
  const AcDbSubentId face(AcDb::kFaceSubentType, 1);
  const AcDbObjectId assocVar = vlt::assoc::arx::makeReferenceViaAcDbVariable(source, face);
  const std::shared_ptr<vlt::AssocAction> action =
      vlt::AssocActionRegistry::instance().create(AssocAction_RefToExternalSurface::s_id());
  if (assocVar.isNull() || action == nullptr) return Acad::eInvalidInput;
  vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, &db);
  out.writeUInt32(AssocAction_RefToExternalSurface::kVersion);
  action->vlt::AssocAction::dwgOutFields(&out);
  out.writeBool(true);
  out.writeSoftPointerId(AcDbSoftPointerId(source));
  out.writeAcDbHandle(source.handle());
  AcDbAssocSimplePersSubentId(face).dwgOutFields(&out);
  out.writeHardPointerId(AcDbHardPointerId(assocVar));
  out.writeUInt32(AssocAction_RefToExternalSurface::kMagic);
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, &db);
  Acad::ErrorStatus es = action->dwgInFields(&in);
  if (es != Acad::eOk) return es;
  action->setPriority(AssocAction_RefToExternalSurface::kDefaultPriority);

  // The reactor joins the source before the link is there, so that the
  // source's change does not evaluate it.
  const AcDbObjectId reactor = vlt::getGlobalAssocGraphObjectId(&db, vlt::kGlobalAssocGraph, AcDb::kForWrite, true);
  if (reactor.isNull()) return Acad::eInvalidInput;
  es = vlt::acad::addPersistentReactorIfNotExists(source, reactor);
  if (es != Acad::eOk) return es;
  VLT_DOZTransactionManager tm(&db, false);
  auto* graph = vltGetObject<vlt::VLT_AssocObjectReactor>(tm, reactor, AcDb::kForWrite);
  if (graph == nullptr) return Acad::eInvalidInput;
  vlt::AssocGraphAccess::add_link_action(graph->refGraph(), source, area, action);
  return Acad::eOk;
}

// A legacy load on the area in gravity direction, of 5 ("Q:5.00").
vlt::elem::legacy::VLT_Load* areaLoad(const AcDbObjectId& area, const AcDbObjectId& store) {
  auto* load = new vlt::elem::legacy::VLT_Load();
  load->setElement(area);
  load->setType(10);
  vlt::elem::legacy::VLT_Load::VertexList vertices(1);
  vertices[0].value = 5.0;
  vertices[0].text = L"5.00";
  load->setVertices(vertices);
  load->setProperties().set(30001, std::wstring(L"Q"));
  load->addPlugin(std::make_shared<vlt::be::legacy::SEAreaLoad>());
  load->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  return load;
}

// The load's vertices and own curve from its area's boundary.
Acad::ErrorStatus placeLoad(const AcDbObjectId& id) {
  vlt::elem::legacy::VLT_Load* load = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(load, id, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* plugin = load->findPlugin<vlt::be::legacy::SEAreaLoad>();
  const bool placed = plugin != nullptr && plugin->onUpdateVisualisationGeometry();
  load->close();
  return placed ? Acad::eOk : Acad::eInvalidInput;
}

// ---- loads ----

// The load entity: a structural element carrying one load plug-in of load
// case 1, in the drawing's analysis store; vertex i takes value i and its
// text.
template <class E, class L>
E* withLoad(E* owner, const std::shared_ptr<L>& load, int type, const AcDbObjectId& store,
            std::initializer_list<std::pair<double, const wchar_t*>> values) {
  owner->addPlugin(load);
  load->setType(type);
  load->setLoadCase(1);
  vlt::elem::GenericLoad::VertexList vertices;
  for (const auto& [value, text] : values) {
    vlt::elem::LoadVertex vertex;
    vertex.value = value;
    vertex.text = text;
    vertices.push_back(vertex);
  }
  load->setVertices(vertices);
  owner->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  return owner;
}

// A closed structural line through the corners, an area load's outline.
VLT_BECurve* outline(std::initializer_list<AcGePoint3d> corners) {
  auto* made = new VLT_BECurve();
  const std::vector<AcGePoint3d> p(corners);
  for (std::size_t i = 0; i < p.size(); ++i)
    made->appendSegment(VLT_BECurve::createSegment(std::make_shared<AcDbLine>(p[i], p[(i + 1) % p.size()])),
                        vlt::geom::VLT_SegmentedCurve::AF_ALLOW_CLOSED);
  made->setNormal(AcGeVector3d(0, 0, 1));
  return made;
}

// The load's geometry from its owner or element.
Acad::ErrorStatus placeFreeLoad(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* element = dynamic_cast<vlt::elem::ElementBase*>(object);
  auto* load = element != nullptr ? element->findPlugin<vlt::elem::GenericLoad>() : nullptr;
  const bool placed = load != nullptr && load->onUpdateVisualisationGeometry();
  object->close();
  return placed ? Acad::eOk : Acad::eInvalidInput;
}

// A link line from `from` to `to` with an elastic link of that type and one
// translational spring acting along the link.
VLT_BECurve* elasticLinkLine(const AcGePoint3d& from, const AcGePoint3d& to,
                             vlt::be::BEPlugin_ElementToElementLink::LinkType type, int group) {
  VLT_BECurve* made = line(from, to);
  auto link = std::make_shared<vlt::be::BEPlugin_ElasticLink>();
  made->addPlugin(link);
  link->setType(type);
  vlt::SPT::SpringConnection spring;
  spring.setGroup(group);
  spring.set_cp(2000.0f);
  link->push_back(spring);
  return made;
}

// The link's references, set on the link in the drawing (its id goes into
// the link sources of both elements).
Acad::ErrorStatus linkElements(const AcDbObjectId& linkId, const AcDbObjectId& source, const AcDbObjectId& target) {
  VLT_BECurve* link = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(link, linkId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (auto* plugin = link->findPlugin<vlt::be::BEPlugin_ElementToElementLink>()) {
    plugin->setSourceReference(source);
    plugin->setTargetReference(target);
  }
  link->close();
  return Acad::eOk;
}

// Two points joined by an elastic link along its line, and two parallel
// lines joined by an elastic link drawn as a row of springs between them.
Acad::ErrorStatus addElasticLinks(AcDbBlockTableRecord& space, const AcDbObjectId& store) {
  using Link = vlt::be::BEPlugin_ElementToElementLink;
  AcDbObjectId first;
  AcDbObjectId second;
  AcDbObjectId pointLink;
  Acad::ErrorStatus es = sample::append(space, numbered(new VLT_BEPoint(at(17, -11)), store, 8), 1, &first);
  if (es == Acad::eOk) es = sample::append(space, numbered(new VLT_BEPoint(at(23, -11)), store, 9), 1, &second);
  if (es == Acad::eOk)
    es = sample::append(space, numbered(elasticLinkLine(at(17, -11), at(23, -11), Link::kPointToPoint, 10), store, 18),
                        2, &pointLink);
  if (es == Acad::eOk) es = linkElements(pointLink, first, second);
  AcDbObjectId lower;
  AcDbObjectId upper;
  AcDbObjectId lineLink;
  if (es == Acad::eOk) es = sample::append(space, numbered(line(at(17, -15), at(23, -15)), store, 19), 3, &lower);
  if (es == Acad::eOk) es = sample::append(space, numbered(line(at(17, -13), at(22, -13)), store, 20), 3, &upper);
  if (es == Acad::eOk)
    es = sample::append(space, numbered(elasticLinkLine(at(17, -15), at(17, -13), Link::kLineToLine, 11), store, 21),
                        2, &lineLink);
  if (es == Acad::eOk) es = linkElements(lineLink, lower, upper);
  return es;
}

// A constraint element of that link type from `from` to `to` in group
// `group`, coupling the degrees of freedom of the support-condition bits
// `type2`.
VLT_BECurve* constraintLine(const AcGePoint3d& from, const AcGePoint3d& to,
                            vlt::be::BEPlugin_ElementToElementLink::LinkType type, std::uint32_t type2, int group) {
  VLT_BECurve* made = line(from, to);
  auto link = std::make_shared<vlt::be::BEPlugin_ConstraintLink>();
  made->addPlugin(link);
  link->setType(type);
  link->getConstraintInfo().type2 = type2;
  link->getConstraintInfo().group = static_cast<std::uint32_t>(group);
  return made;
}

// A line constrained to a point (a fan of chains from the line to the
// point) and two lines constrained to each other (a ladder between them).
Acad::ErrorStatus addConstraints(AcDbBlockTableRecord& space, const AcDbObjectId& store) {
  using Link = vlt::be::BEPlugin_ElementToElementLink;
  AcDbObjectId source;
  AcDbObjectId point;
  AcDbObjectId toPoint;
  Acad::ErrorStatus es = sample::append(space, numbered(line(at(16, -19), at(21, -19)), store, 28), 3, &source);
  if (es == Acad::eOk) es = sample::append(space, numbered(new VLT_BEPoint(at(18.5, -17)), store, 10), 1, &point);
  if (es == Acad::eOk)
    es = sample::append(space, numbered(constraintLine(at(18.5, -19), at(18.5, -17), Link::kLineToLine, 0x7, 1), store, 29),
                        5, &toPoint);
  if (es == Acad::eOk) es = linkElements(toPoint, source, point);
  AcDbObjectId lower;
  AcDbObjectId upper;
  AcDbObjectId between;
  if (es == Acad::eOk) es = sample::append(space, numbered(line(at(16, -24), at(20, -24)), store, 30), 3, &lower);
  if (es == Acad::eOk) es = sample::append(space, numbered(line(at(16, -22), at(21, -22)), store, 31), 3, &upper);
  if (es == Acad::eOk)
    es = sample::append(space, numbered(constraintLine(at(16, -24), at(16, -22), Link::kLineToLine, 0x81, 2), store, 32),
                        5, &between);
  if (es == Acad::eOk) es = linkElements(between, lower, upper);
  return es;
}

// A structural point that others follow: it lists them in its geometry-link
// container.
VLT_BEPoint* followedPoint(const AcGePoint3d& where) {
  auto* point = new VLT_BEPoint(where);
  point->addPlugin(std::make_shared<vlt::be::Plugin_GeometryLinks>());
  return point;
}

// The followed point's container takes the linking element, as the editing
// application enters it.
Acad::ErrorStatus follow(const AcDbObjectId& followed, const AcDbObjectId& linking) {
  VLT_BEPoint* point = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(point, followed, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* links = point->findPlugin<vlt::be::Plugin_GeometryLinks>();
  if (links != nullptr) links->add(linking);
  point->close();
  return links != nullptr ? Acad::eOk : Acad::eInvalidInput;
}

// The followed point moved to `to`, its followers told.
Acad::ErrorStatus moveFollowed(const AcDbObjectId& followed, const AcGePoint3d& to) {
  VLT_BEPoint* point = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(point, followed, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  point->setPosition(to);
  vlt::elem::Plugin_ConnectedElements::triggerOwnerChanged(*point, 2);
  point->close();
  return Acad::eOk;
}

// A line whose start follows a point and a point kept two units right of
// another; both followed points are then moved one unit down, and the line
// and the point go with them.
Acad::ErrorStatus addGeometryLinks(AcDbBlockTableRecord& space, const AcDbObjectId& store, AcDbObjectId& first,
                                   AcDbObjectId& second) {
  AcDbObjectId tied;
  AcDbObjectId kept;
  Acad::ErrorStatus es = sample::append(space, numbered(followedPoint(at(25, -19)), store, 11), 1, &first);
  if (es == Acad::eOk) {
    VLT_BECurve* made = numbered(line(at(25, -19), at(29, -19)), store, 33);
    vlt::be::GeometryLink_SLN_on_SPT::addTo(*made, vlt::be::GeometryLink_SLN_on_SPT::LT_START, first);
    es = sample::append(space, made, 3, &tied);
  }
  if (es == Acad::eOk) es = sample::append(space, numbered(followedPoint(at(25, -23)), store, 12), 1, &second);
  if (es == Acad::eOk) {
    VLT_BEPoint* made = numbered(new VLT_BEPoint(at(27, -23)), store, 13);
    vlt::be::GeometryLink_SPT_on_SPT::addFixedLinkTo(*made, second, AcGeVector3d(2, 0, 0));
    es = sample::append(space, made, 1, &kept);
  }
  if (es == Acad::eOk) es = follow(first, tied);
  if (es == Acad::eOk) es = follow(second, kept);
  return es;
}

// A moving load: a point-load template of 10 along global Y in load case 1
// and its path, a line on into a quarter arc, linked both ways; the path's
// copies at four positions get load cases 2 to 5.
VLT_BEPoint* movingLoadTemplate(const AcDbObjectId& store) {
  auto* templ = withLoad(new VLT_BEPoint(at(2, -11)), std::make_shared<vlt::elem::FreePointLoad>(), 15, store,
                         {{10.0, L"10 kN"}});
  templ->addPlugin(std::make_shared<vlt::BEPlugin_MovingLoadSource>());
  return templ;
}

VLT_BECurve* movingLoadPath(const AcDbObjectId& store) {
  auto* path = new VLT_BECurve(std::make_shared<AcDbLine>(at(2, -13), at(10, -13)));
  path->appendSegment(VLT_BECurve::createSegment(
      std::make_shared<AcDbArc>(at(10, -9), AcGeVector3d::kZAxis, 4.0, 1.5 * std::numbers::pi, 2.0 * std::numbers::pi)));
  auto moving = std::make_shared<vlt::BEPlugin_MovingLoad>();
  path->addPlugin(moving);
  moving->setSegmentCount(4);
  path->setNodDatabaseId(store, vlt::adb::kStandardNodAdbName);
  return path;
}

Acad::ErrorStatus linkMovingLoad(const AcDbObjectId& templId, const AcDbObjectId& pathId) {
  Acad::ErrorStatus es = placeFreeLoad(templId);
  if (es != Acad::eOk) return es;
  VLT_BEPoint* templ = nullptr;
  if ((es = acdbOpenObject(templ, templId, AcDb::kForWrite)) != Acad::eOk) return es;
  templ->findPlugin<vlt::BEPlugin_MovingLoadSource>()->add(pathId);
  templ->close();
  VLT_BECurve* path = nullptr;
  if ((es = acdbOpenObject(path, pathId, AcDb::kForWrite)) != Acad::eOk) return es;
  auto* moving = path->findPlugin<vlt::BEPlugin_MovingLoad>();
  moving->add(templId);
  moving->calculateLoads(vlt::BEPlugin_MovingLoad::LoadCaseFn());
  const bool copied = moving->getCalculatedLoads().size() == 4;
  path->close();
  return copied ? Acad::eOk : Acad::eInvalidInput;
}

// The load joins the element's load list.
Acad::ErrorStatus listLoad(const AcDbObjectId& elementId, const AcDbObjectId& loadId) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(object, elementId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* element = dynamic_cast<vlt::elem::ElementBase*>(object);
  if (element != nullptr) {
    if (element->findPlugin<vlt::be::BEPlugin_ElementLoads2>() == nullptr)
      element->addPlugin(std::make_shared<vlt::be::BEPlugin_ElementLoads2>());
    element->findPlugin<vlt::be::BEPlugin_ElementLoads2>()->add(loadId);
  }
  object->close();
  return element != nullptr ? Acad::eOk : Acad::eInvalidInput;
}

// Free point, line and area loads above the elements (a point load along
// global Y of 10, a line load along Y from 5 to 15, an area load of 4 along
// Z), loads bound to the first point, to the line 12 (its middle half) and
// to the slab (linear from 3 to 6), each listed by its element, and a free
// volume load apart.
Acad::ErrorStatus addLoads(AcDbBlockTableRecord& space, const AcDbObjectId& store, const AcDbObjectId& pointId,
                           const AcDbObjectId& lineId, const AcDbObjectId& slabId) {
  using vlt::elem::FreeAreaLoad;
  using vlt::elem::FreeLineLoad;
  using vlt::elem::FreePointLoad;
  std::vector<AcDbObjectId> free;
  AcDbObjectId id;
  Acad::ErrorStatus es = sample::append(
      space, withLoad(new VLT_BEPoint(at(0, 7)), std::make_shared<FreePointLoad>(), 15, store, {{10.0, L"10 kN"}}), 1,
      &id);
  free.push_back(id);

  auto line = std::make_shared<FreeLineLoad>();
  line->setLineLoadDistribution(FreeLineLoad::LLD_LINEAR);
  VLT_BECurve* lineOwner = withLoad(new VLT_BECurve(std::make_shared<AcDbLine>(at(2, 7), at(8, 7))), line, 15, store,
                                    {{5.0, L"5 kN/m"}, {15.0, L"15 kN/m"}});
  {
    vlt::elem::GenericLoad::VertexList vertices = line->getVertices();
    vertices[0].posSource = vertices[1].posSource = vlt::elem::LoadVertex::PS_PARAM;
    vertices[1].param.s = 1.0;
    line->setVertices(vertices);
  }
  if (es == Acad::eOk) es = sample::append(space, lineOwner, 1, &id);
  free.push_back(id);

  auto area = std::make_shared<FreeAreaLoad>();
  area->setDistribution(vlt::elem::LD_AREA);
  VLT_BECurve* areaOwner = withLoad(outline({at(11, 6), at(14, 6), at(14, 9), at(11, 9)}), area, 16, store,
                                    {{4.0, L"4 kN/m2"}, {4.0, L"4 kN/m2"}, {4.0, L"4 kN/m2"}, {4.0, L"4 kN/m2"}});
  if (es == Acad::eOk) es = sample::append(space, areaOwner, 1, &id);
  free.push_back(id);
  for (const AcDbObjectId& loadId : free) {
    if (es == Acad::eOk) es = placeFreeLoad(loadId);
  }

  // Bound to the first point.
  auto onPoint = std::make_shared<FreePointLoad>();
  auto* pointOwner = withLoad(new VLT_BEPoint(at(0, 0)), onPoint, 15, store, {{-8.0, L"-8 kN"}});
  onPoint->setElement(pointId);
  AcDbObjectId pointLoad;
  if (es == Acad::eOk) es = sample::append(space, pointOwner, 1, &pointLoad);
  if (es == Acad::eOk) es = placeFreeLoad(pointLoad);
  if (es == Acad::eOk) es = listLoad(pointId, pointLoad);

  // Bound to the middle half of line 12: the owner is that piece (lines are
  // cut into pieces by the editor application).
  auto onLine = std::make_shared<FreeLineLoad>();
  auto* lineLoadOwner =
      withLoad(new VLT_BECurve(std::make_shared<AcDbLine>(at(5, 0), at(7, 0))), onLine, 15, store, {{6.0, L"6 kN/m"}, {6.0, L"6 kN/m"}});
  {
    vlt::elem::GenericLoad::VertexList vertices = onLine->getVertices();
    vertices[0].posSource = vertices[1].posSource = vlt::elem::LoadVertex::PS_PARAM;
    vertices[0].param.s = 0.25;
    vertices[0].pt = at(5, 0);
    vertices[1].param.s = 0.75;
    vertices[1].pt = at(7, 0);
    onLine->setVertices(vertices);
  }
  onLine->setElement(lineId);
  AcDbObjectId lineLoad;
  if (es == Acad::eOk) es = sample::append(space, lineLoadOwner, 1, &lineLoad);
  if (es == Acad::eOk) es = listLoad(lineId, lineLoad);

  // Bound to the slab: its owner takes the slab's outline.
  auto onSlab = std::make_shared<FreeAreaLoad>();
  onSlab->setDistribution(vlt::elem::LD_AREA);
  onSlab->setAreaLoadDistribution(FreeAreaLoad::ALD_LINEAR);
  auto* slabLoadOwner = withLoad(outline({at(11, 0), at(15, 0), at(15, 4), at(11, 4)}), onSlab, 16, store,
                                 {{3.0, L"3 kN/m2"}, {6.0, L"6 kN/m2"}, {6.0, L"6 kN/m2"}, {0.0, L"0 kN/m2"}});
  onSlab->setElement(slabId);
  AcDbObjectId slabLoad;
  if (es == Acad::eOk) es = sample::append(space, slabLoadOwner, 1, &slabLoad);
  if (es == Acad::eOk) es = placeFreeLoad(slabLoad);
  if (es == Acad::eOk) es = listLoad(slabId, slabLoad);

  // A free volume load of 2 on a point, its increment along +Y: the cone
  // symbol is ten units of the analysis database long (ten metres in the
  // drawing's millimetres), so it stands apart, beside the structural model.
  const AcGePoint3d volumeAt(35000.0, -20000.0, 0.0);
  auto volume = std::make_shared<vlt::elem::FreeVolumeLoad>();
  auto* volumeOwner = withLoad(new VLT_BEPoint(volumeAt), volume, 10, store, {{2.0, L"2 kN/m3"}});
  volume->setLoadIncrementDirection(vlt::elem::FreeVolumeLoad::IncrementDirection::ID_PLUS_Y);
  volume->setLoadIncrementValue(0.5);
  {
    vlt::elem::GenericLoad::VertexList vertices = volume->getVertices();
    vertices[0].pt = volumeAt;
    volume->setVertices(vertices);
  }
  AcDbObjectId volumeLoad;
  if (es == Acad::eOk) es = sample::append(space, volumeOwner, 1, &volumeLoad);
  return es;
}

Acad::ErrorStatus addElements(AcDbDatabase& db) {
  const AcDbObjectId store = vlt::doc::sample::ensureStore(db);
  if (store.isNull() || !showElements(db)) return Acad::eInvalidInput;
  // The disabled element line's linetype.
  sample::ensureDashedLinetype(db, L"STRICHLINIE", L"Disabled element __ __ __", 0.5, 0.25, 0.75);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId axisId;
  es = sample::append(*space, axis(), 256, &axisId);
  if (es != Acad::eOk) {
    space->close();
    return es;
  }
  auto* withReference = new VLT_BEPoint(at(4, 0));
  withReference->addPlugin(referenceTo(axisId, 4.0));
  VLT_BECurve* upwards = line(at(4, 0), at(4, 3));
  upwards->setEnabled(false);
  AcDbObjectId firstPoint;
  es = sample::append(*space, numbered(new VLT_BEPoint(at(0, 0)), store, 1, L"A"), 1, &firstPoint);
  AcDbObjectId line12;
  if (es == Acad::eOk) es = sample::append(*space, numbered(line(at(4, 0), at(8, 0)), store, 12), 3, &line12);
  if (es == Acad::eOk)
    es = sample::appendAll(*space, {{numbered(withReference, store, 2), 1},
                                  {numbered(new VLT_BEPoint(at(8, 0)), store, 3), 1},
                                  {numbered(new VLT_BEPoint(at(4, 3)), store, 4, L"Top"), 1},
                                  {numbered(pointOnAxis(axisId, 4.0), store, 5), 1},
                                  {numbered(line(at(0, 0), at(4, 0)), store, 11, L"Beam"), 3},
                                  {numbered(upwards, store, 13), 5},
                                  {numbered(lineOnAxis(axisId), store, 14), 6},
                                  {numbered(columnPoint(at(29, -10.5)), store, 6, L"Column"), 1},
                                  {numbered(springPoint(at(33, -10.5)), store, 7), 1},
                                  {numbered(beamLine(at(36, -10.5), at(42, -10.5)), store, 15, L"Girder"), 3},
                                  {numbered(supportedLine(at(28, -14.5), at(34, -14.5)), store, 16, L"Wall"), 3},
                                  {numbered(interfaceLine(at(37, -14.5), at(43, -14.5)), store, 17), 3},
                                  {numbered(opening(), store, 22), 1},
                                  {numbered(polymeshArea(), store, 23, L"Shell"), 4},
                                  {numbered(attributeArea(), store, 24), 2},
                                  {numbered(patchArea(), store, 26, L"Patch"), 4},
                                  {numbered(nurbsArea(), store, 27, L"Curved"), 4},
                                  {groundFloor(), 3}});
  AcDbObjectId slabId;
  AcDbObjectId loadId;
  if (es == Acad::eOk) es = sample::append(*space, numbered(slab(), store, 21, L"Slab"), 4, &slabId);
  if (es == Acad::eOk) es = sample::append(*space, areaLoad(slabId, store), 1, &loadId);
  if (es == Acad::eOk) es = addLoads(*space, store, firstPoint, line12, slabId);
  AcDbObjectId sourceId;
  AcDbObjectId externalId;
  if (es == Acad::eOk) es = sample::append(*space, surfaceSource(), 5, &sourceId);
  if (es == Acad::eOk) es = sample::append(*space, numbered(externalArea(sourceId), store, 25, L"External"), 4, &externalId);
  AcDbObjectId templId;
  AcDbObjectId pathId;
  if (es == Acad::eOk) es = sample::append(*space, movingLoadTemplate(store), 1, &templId);
  if (es == Acad::eOk) es = sample::append(*space, movingLoadPath(store), 3, &pathId);
  if (es == Acad::eOk) es = addElasticLinks(*space, store);
  if (es == Acad::eOk) es = addConstraints(*space, store);
  AcDbObjectId followedLine;
  AcDbObjectId followedPointId;
  if (es == Acad::eOk) es = addGeometryLinks(*space, store, followedLine, followedPointId);
  space->close();
  if (es == Acad::eOk) es = moveFollowed(followedLine, at(25, -20));
  if (es == Acad::eOk) es = moveFollowed(followedPointId, at(25, -24));
  if (es == Acad::eOk) es = placeLoad(loadId);
  if (es == Acad::eOk) es = linkToSurface(db, sourceId, externalId);
  if (es == Acad::eOk) es = linkMovingLoad(templId, pathId);
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(
      argc, argv,
      {.program = "vltstructelem_sample",
       .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem"},
       .applications = {{L"VLT_OE_LOADER_191", "vltstructelem", L"VLT structural elements"}},
       .add = addElements,
       .added = "the structural elements: an axis, five numbered points (one with an axis reference, one bound to "
                "the axis), three numbered lines between them (one disabled) and a numbered line on the axis (with "
                "an axis reference), shown with their discs, end discs, coordinate systems and labels, a square area "
                "(thickness 0.25, edge data and edge properties) with a legacy area load, an opening area and an "
                "attribute area, shown as their outlines, a 3 x 3 polymesh area, shown as its mesh, a four-sided patch "
                "between two arcs and a square loop on a NURBS surface, shown as their outlines, an area on a 3D "
                "face linked to it by the external-surface action, shown as its dashed outline, a grouper "
                "named \"Ground floor\" with one rectangle round the first points, and the supports: a column "
                "point with its section, head and haunch and column springs, a point support with its symbol and "
                "two springs, a beam line with its hinges, a supported line with its supports, bedding and wall "
                "springs and a line with the dashed edges of an interface element, and elastic links between two "
                "points (a spring along the link) and between two lines (a row of springs)"});
}
