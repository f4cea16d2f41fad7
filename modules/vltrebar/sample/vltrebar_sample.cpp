// Adds the reinforcement module's drawing-wide data to a drawing: its
// reinforcement parameters and two bar-mark styles, its mesh parameters and
// mesh styles, beside what the drawing
// holds, a bar mark P1 with the view of its bending shape (a bar with a hook
// at its start and a thread coupler at its end, below the plan, with its
// leg dimensions and the radius of a bend), its
// variable-length table and the grid of its
// stage, a bar mark P2 of a bar bent in space with its view, on P1's view a
// coupling box, a thread, an anchor nut and a bending mark, the detail frame
// "A" with a straight, an arc and a zero-length laying; left of the plan, at
// the size of real ones, a set list of P1 with two sets of bars and their
// single bars, a pointer laying of P1 with two arrows, a cut of P1 and the
// same bars lengthwise, a mesh field of one sheet, a polygonal mesh field of
// two rows with a hole and a field of a list mesh with the dimensions of its
// bars; and saves it in place with proxy graphics. It also registers the
// module for its application, so that a host that opens the drawing loads
// the module.
//
//   vltrebar_sample DRAWING.vdwg
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdim.h"
#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "display/proxygraphics.h"
#include "gi/proxygraphicshook.h"
#include "rx/appinfo.h"
#include "db/binarydwgfiler.h"
#include "db/dbpl.h"
#include "ge/plane.h"
#include "ge/polyline3d.h"
#include "db/dbsymtb.h"
#include "display/display.h"
#include "vltbase/binarychunk.h"
#include "rx/rx.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/additions.h"
#include "vltrebar/allima.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/dictparam.h"
#include "vltrebar/listmesh.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshinfo.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/stylekeys.h"
#include "vltrebar/vltrebar.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

int fail(const std::string& what) {
  std::cerr << "vltrebar_sample: " << what << "\n";
  return 1;
}

// The module beside this program: <build>/modules/vltrebar.so.
fs::path rebarModule() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "modules" / "vltrebar.so";
}

bool registerApplication(const fs::path& module) {
  AcadAppInfo info;
  info.setAppName(vlt::rebar::kAppName);
  info.setModuleName(module.wstring().c_str());
  info.setAppDesc(L"VLT reinforcement module");
  info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
  return info.writeToRegistry(true, false) == AcadApp::eOk;
}

// The drawing's style dictionary, made when missing.
Acad::ErrorStatus styleDictionary(AcDbDatabase& db, AcDbObjectId& id) {
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db.getNamedObjectsDictionary(nod, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  if (nod->getAt(vlt::rebar::kStyleDictionary, id) != Acad::eOk) {
    auto* dict = new AcDbDictionary();
    es = nod->setAt(vlt::rebar::kStyleDictionary, dict, id);
    if (es == Acad::eOk) {
      dict->close();
    } else {
      delete dict;
    }
  }
  nod->close();
  return es;
}

Acad::ErrorStatus addStyle(AcDbObjectId dictId, const wchar_t* name, VLT_CRcStyle* style) {
  std::unique_ptr<VLT_CRcStyle> owned(style);
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dict, dictId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = dict->setAt(name, style);
  if (es == Acad::eOk) owned.release()->close();
  dict->close();
  return es;
}

Acad::ErrorStatus addSettings(AcDbDatabase& db) {
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(&db);
  params->init(&db);
  params->setPrefix(L"P");
  params->getSoCListNc()->add(L"Bauteil 1", 2);
  CString barNumber;
  params->getSTLIinDWG().addDiameter(12.0, 0.0, barNumber);

  AcDbObjectId dictId;
  Acad::ErrorStatus es = styleDictionary(db, dictId);
  if (es != Acad::eOk) return es;
  auto* standard = new VLT_CRcStyle();
  es = addStyle(dictId, GetDefaultRcName().GetString(), standard);
  if (es != Acad::eOk) return es;
  // A style for drawings in centimetres with framed labels.
  auto* centimetres = new VLT_CRcStyle();
  centimetres->setUnit(VLT_CNBEnums::kCM);
  centimetres->setFrameForm(static_cast<VLT_CMSEnums::FrameForm>(1));
  centimetres->setLayer(L"BEWEHRUNG");
  return addStyle(dictId, L"CM", centimetres);
}

// The mesh side's data as the editor application leaves it in a drawing:
// the mesh styles (the five defaults and a user style with three custom
// label arrangements) and the mesh parameters with their keeper under
// "VLT_MESHPARAM" of the named-object dictionary.
Acad::ErrorStatus addMeshSettings(AcDbDatabase& db) {
  init_MeshStyle(&db);
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db.getNamedObjectsDictionary(nod, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId stylesId;
  es = nod->getAt(vlt::rebar::kMeshStyleDictionary, stylesId);
  if (es == Acad::eOk) {
    auto keeper = std::make_unique<VLT_CDictParam>();
    es = nod->setAt(L"VLT_MESHPARAM", keeper.get());
    if (es == Acad::eOk) keeper.release()->close();
  }
  nod->close();
  if (es != Acad::eOk) return es;

  auto user = std::make_unique<VLT_CMeshStyle>();
  user->setLayer(L"T__MATT_USER");
  for (int i = 0; i < 3; ++i) {
    user->setCustomArranged(i, 1);
    for (int v = 0; v < 5; ++v) user->setCAVector(i, v, AcGeVector3d(0.1 * (i + 1), 0.05 * v, 0.0));
  }
  AcDbDictionary* styles = nullptr;
  es = acdbOpenObject(styles, stylesId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = styles->setAt(L"USER", user.get());
  if (es == Acad::eOk) user.release()->close();
  styles->close();
  if (es != Acad::eOk) return es;

  VLT_CMeshParam* params = VLT_CMeshParam::instanceNc(&db);
  params->setPrefix(L"M");
  params->setTolSimLong(4.0);
  params->initDefaultValuesDBX();
  params->setInitDone();
  return Acad::eOk;
}

// The table of the bar mark's varying middle leg (2.0, 2.5 and 3.0 m for
// 4, 4 and 2 bars) beside its view and the grid of stage "Bauteil 1" below
// it. Both draw in metres, scaled to the drawing's millimetres, so they are
// given a thousandth of the plan's coordinates, and their texts heights
// that fit the plan.
Acad::ErrorStatus addTableAndGrid(AcDbDatabase& db, VLT_CBarMark& mark) {
  constexpr double kPlan = 0.001;
  VLT_CStyleText small;
  small.m_Height = 1.4;
  VLT_CRcStyle* standard = nullptr;
  if (acdbOpenObject(standard, get_RcStyleId(GetDefaultRcName(), &db), AcDb::kForWrite) == Acad::eOk) {
    for (int entry : {6, 7}) {
      small.m_Color = static_cast<Adesk::Int16>(entry == 6 ? 2 : 3);
      standard->setRcText(entry, small);
    }
    standard->close();
  }
  auto table = std::make_unique<VLT_CRcBMStVar>(&mark, 3, AcGePoint3d(20 * kPlan, -8.6 * kPlan, 0));
  VLT_CStVarLeg column(1, 2.0, 3.0);
  column.setLegLength(3);
  for (int row = 0; row < 3; ++row) {
    column.setLeg(row, 2.0 + 0.5 * row);
    table->getNumRowNc(row).setNumber(row < 2 ? 4 : 2);
  }
  table->getColumnsNc().push_back(column);
  const int stage = VLT_CRcParam::instance(&db)->getSoCList()->getId(L"Bauteil 1");
  auto grid = std::make_unique<VLT_CBMGrid>(VLT_CBMGrid::kGridRC, stage, AcGePoint3d(1 * kPlan, -13 * kPlan, 0), 1,
                                            AcDbObjectId::kNull);
  AcGePoint2d cell(4 * kPlan, 3 * kPlan);
  grid->setBMGridCell(cell);
  small.m_Color = 4;
  small.m_Height = 1.25;
  grid->setStyleText(small);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId tableId;
  AcDbObjectId gridId;
  es = space->appendAcDbEntity(tableId, table.get());
  if (es == Acad::eOk) {
    table.release()->close();
    mark.setStVarId(tableId);
    es = space->appendAcDbEntity(gridId, grid.get());
    if (es == Acad::eOk) grid.release()->close();
  }
  space->close();
  return es;
}

// The symbol block of thread couplers: a short box around the bar's end,
// 3 mm by 2 mm on paper (symbol blocks are given in metres on paper and
// drawn at the drawing scale, as texts are).
Acad::ErrorStatus addCouplerBlock(AcDbDatabase& db) {
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db.getBlockTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto record = std::make_unique<AcDbBlockTableRecord>();
  record->setName(L"VLT_COUPLER_THREAD");
  AcDbObjectId id;
  es = table->add(id, record.get());
  table->close();
  if (es != Acad::eOk) return es;
  auto box = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[] = {{0, -0.001}, {0.003, -0.001}, {0.003, 0.001}, {0, 0.001}};
  for (unsigned i = 0; i < 4; ++i) box->addVertexAt(i, corners[i]);
  box->setClosed(Adesk::kTrue);
  AcDbObjectId boxId;
  es = record->appendAcDbEntity(boxId, box.get());
  if (es == Acad::eOk) box.release()->close();
  record.release()->close();
  return es;
}

// Bar-mark views keep their bar at its real size in metres and show it at
// their scale factor about their scaling point (the last vertex of shape B2,
// the first point of a 3D bar); what the module draws is in metres, scaled
// to the drawing's millimetres. The sample's plan is a few millimetres wide
// (drawn at 5:1), so its views show their bars at 1:500: a bar leg of 8 m
// is 16 units long in the plan, long enough for the views' texts, which
// keep their paper size.
constexpr double kViewScale = 0.002;

// Plan units (the drawing's millimetres) in metres.
constexpr double kMetresOfPlan = 0.001;

// Where a view keeps the bar point that shows at `plan` (plan units), when
// it shows its bar at kViewScale about the plan point `about`.
AcGePoint3d keptAt(const AcGePoint3d& plan, const AcGePoint3d& about) {
  return AcGePoint3d(about.x, about.y, about.z) * kMetresOfPlan + (plan - about) * (kMetresOfPlan / kViewScale);
}

// The views' labels (their text blocks) stand 2 units above the bars'
// first points, clear of the first legs' dimensions and the bar ends.
const AcGeVector3d kLabelAbove(0.0, 2.0 * kMetresOfPlan, 0.0);

// The stored offsets of dimension texts are meant for texts 0.125 high:
// 0.125 puts a text's middle one text height off its leg at any text size.
constexpr double kDimOffset = 0.125;

// Appends a bar mark's view and the bar mark to model space (open for
// write; closed here) and gives the mark the view, drawn in `colour`. The
// bar mark is left open for write in `opened` (null on a failure).
Acad::ErrorStatus appendMarkAndView(AcDbBlockTableRecord* space, std::unique_ptr<VLT_CRcBMView> view,
                                    std::unique_ptr<VLT_CBarMark> mark, Adesk::UInt16 colour,
                                    VLT_CBarMark*& opened) {
  opened = nullptr;
  AcDbObjectId viewId;
  AcDbObjectId markId;
  Acad::ErrorStatus es = space->appendAcDbEntity(viewId, view.get());
  if (es == Acad::eOk) {
    view.release()->close();
    es = space->appendAcDbEntity(markId, mark.get());
    if (es == Acad::eOk) mark.release()->close();
  }
  space->close();
  if (es != Acad::eOk) return es;
  es = acdbOpenObject(opened, markId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  VLT_CRcBMView* barView = nullptr;
  es = acdbOpenObject(barView, viewId, AcDb::kForWrite);
  if (es == Acad::eOk) {
    barView->setColorIndex(colour);
    opened->addViewDBX(barView);
    es = barView->close();
  }
  return es;
}

// A second bar mark "P2", a bar bent in space (its last leg rises by 3 m),
// right of the plan of P1, with its main view as a 3D bar and its leg
// dimensions, the last one below its leg.
Acad::ErrorStatus addBar3D(AcDbDatabase& db) {
  const AcGePoint3d shape[] = {{30, -6, 0}, {30, -10, 0}, {42, -10, 0}, {42, -10, 6}};
  auto view = std::make_unique<VLT_CRcBMView>(nullptr, VLT_CViewObject::kOrig_BM, keptAt(shape[0], shape[0]), 0.0,
                                              kLabelAbove);
  view->reset(Adesk::kFalse, 0);
  AcGePoint3dArray points;
  for (unsigned i = 0; i < 4; ++i) {
    const AcGePoint3d kept = keptAt(shape[i], shape[0]);
    view->addVertexAt(i, AcGePoint2d(kept.x, kept.y));
    points.append(kept);
  }
  view->get3DBarDataNc() = AcGePolyline3d(points);
  view->setViewType(VLT_CViewObject::kOrig_BM);
  view->setScaleFactor(kViewScale);
  if (const VLT_CRcStyle* standard = get_RcStyleObj(GetDefaultRcName(), &db)) view->setRcStyleId(standard->objectId());
  VLT_CExDimAdds dims;
  dims.setVecDimValues({{AcGeVector3d(0.0, kDimOffset, 0.0), 1},
                        {AcGeVector3d(0.0, kDimOffset, 0.0), 1},
                        {AcGeVector3d(0.0, -kDimOffset, 0.0), 1}});
  auto mark = std::make_unique<VLT_CBarMark>(VLT_CExGeoAdds(12.0, VLT_CNBEnums::kX3D), dims, VLT_CBarEndDefAcad(),
                                             0.0, L"B500B", L"sample bar in space", 2, VLT_CNBEnums::kNoBlock,
                                             nullptr, 0.048, 0.048);
  mark->setLabel(L"P2");
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  VLT_CBarMark* barMark = nullptr;
  es = appendMarkAndView(space, std::move(view), std::move(mark), 3, barMark);
  if (barMark != nullptr) barMark->close();
  return es;
}

// The radius of the bend at the bar's last corner, in the drawing's
// dimension style.
Acad::ErrorStatus addBendRadius(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbObjectId& id) {
  const AcGePoint3d centre(16.6, -9.6, 0);
  auto radius = std::make_unique<AcDbRadialDimension>(centre, centre + AcGeVector3d(0.4, -0.4, 0).normal() * 0.4, 0.3);
  radius->setDatabaseDefaults(&db);
  Acad::ErrorStatus es = radius->setDimensionStyle(db.dimstyle());
  if (es == Acad::eOk) es = space.appendAcDbEntity(id, radius.get());
  if (es != Acad::eOk) return es;
  AcDbRadialDimension* added = radius.release();
  es = added->recomputeDimensionBlock();
  added->close();
  return es;
}

// A bar mark "P1" of a 12 mm bar with a standard hook at its start and a
// thread coupler at its end, its main view in model space in the standard
// style, its leg dimensions (the last one hidden) and the radius of its
// last bend, its variable-length table of three rows beside it, and the
// grid of the first stage.
Acad::ErrorStatus addBarMark(AcDbDatabase& db, AcDbObjectId& markId) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  VLT_CExDimAdds dims;
  dims.setVecDimValues(
      {{AcGeVector3d(0.0, kDimOffset, 0.0), 1}, {AcGeVector3d(0.0, -kDimOffset, 0.0), 1}, {AcGeVector3d(), 0}});
  AcDbObjectId radiusId;
  es = addBendRadius(db, *space, radiusId);
  if (es != Acad::eOk) {
    space->close();
    return es;
  }
  dims.getRadialDimIdsNc().push_back(radiusId);
  // Legs of 2, 8 and 2 m, shown from (1, -6) to (17, -6) in the plan. The
  // view's insertion point is its first vertex as kept; its text block is
  // moved from there to where that vertex shows.
  const AcGePoint3d shape[] = {{1, -6, 0}, {1, -10, 0}, {17, -10, 0}, {17, -6, 0}};
  const AcGePoint3d insert = keptAt(shape[0], shape[3]);
  const AcGeVector3d toShown = keptAt(shape[0], shape[0]) - insert + kLabelAbove;
  auto view = std::make_unique<VLT_CRcBMView>(nullptr, VLT_CViewObject::kOrig_BM, insert, 0.0, toShown);
  view->reset(Adesk::kFalse, 0);
  for (unsigned i = 0; i < 4; ++i) {
    const AcGePoint3d kept = keptAt(shape[i], shape[3]);
    view->addVertexAt(i, AcGePoint2d(kept.x, kept.y));
  }
  view->setViewType(VLT_CViewObject::kOrig_BM);
  view->setScaleFactor(kViewScale);
  if (const VLT_CRcStyle* standard = get_RcStyleObj(GetDefaultRcName(), &db)) view->setRcStyleId(standard->objectId());
  // The coupler's text a little beyond the bar's end, clear of the last leg's dimension.
  view->barEndDimSpec().dimSpecEnd().move(AcGeVector2d(-0.001, 0.0));
  VLT_CHookValues hooks;
  hooks.m_StartType = 1;
  hooks.m_EndType = 0;
  hooks.m_HookLength = 0.15;
  VLT_CExGeoAdds geo(12.0, VLT_CNBEnums::kB2);
  geo.setHookValues(hooks);
  auto mark = std::make_unique<VLT_CBarMark>(geo, dims, VLT_CBarEndDefAcad(), 0.0, L"B500B",
                                             L"sample bar", 2, VLT_CNBEnums::kNoBlock, nullptr, 0.048, 0.048);
  mark->setLabel(L"P1");
  mark->setHookValues(hooks);
  es = addCouplerBlock(db);
  if (es != Acad::eOk) {
    space->close();
    return es;
  }
  VLT_CBarEndDefAcad::addCoupler(mark->barEndDef(), false,
                                 CouplerData(VLT_CBarEnd::kThread, L"M12", L"Muffe", L"", false), &db);
  VLT_CBarMark* barMark = nullptr;
  es = appendMarkAndView(space, std::move(view), std::move(mark), 1, barMark);
  if (barMark == nullptr) return es;
  markId = barMark->objectId();
  if (es == Acad::eOk) es = addTableAndGrid(db, *barMark);
  barMark->close();
  return es;
}

// Layings draw in metres scaled to the drawing's millimetres, as the
// detail frame's do: their plan is given in these units.
constexpr double kLayingPlan = 0.001;

// Appends the entity to model space and closes it.
Acad::ErrorStatus append(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& id) {
  std::unique_ptr<AcDbEntity> owned(entity);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  es = space->appendAcDbEntity(id, owned.get());
  space->close();
  if (es != Acad::eOk) return es;
  return owned.release()->close();
}

// A polyline view from one point to the other.
template <class T>
T* along(T* view, AcGePoint2d from, AcGePoint2d to) {
  view->reset(Adesk::kFalse, 0);
  view->addVertexAt(0, from);
  view->addVertexAt(1, to);
  return view;
}

// A set list of P1 in the standard style (its children linked both ways).
Acad::ErrorStatus addSetList(AcDbDatabase& db, const AcDbObjectId& markId, VLT_CRcEnums::LayingType type,
                             AcGePoint2d from, AcGePoint2d to, const std::vector<AcDbObjectId>& sets,
                             AcDbObjectId& id) {
  auto* view = along(new VLT_CRcSLView(VLT_CViewObject::kOrig_SL, AcGePoint3d(from.x, from.y, 0), 0.0, nullptr,
                                       VLT_CNBEnums::kNoBlock, 12.0, 1, L"B500B", L"P1", L"", type, 1, 0,
                                       VLT_CRcEnums::kETOpenedInverse),
                     from, to);
  view->setLabel(L"P1");
  view->setParentIdDBX(markId);
  // The group line between the sets of bars, their spacing and the lap
  // length between them.
  view->setDrawGroupLine(1);
  view->setDrawGroupLineBetween(1);
  view->setDrawPartLenDim(1);
  view->setLapLength(0.5 * kLayingPlan);
  if (const VLT_CRcStyle* standard = get_RcStyleObj(GetDefaultRcName(), &db)) view->setRcStyleId(standard->objectId());
  for (const AcDbObjectId& set : sets) view->getChildIdsNc().append(set);
  view->setColorIndex(4);
  Acad::ErrorStatus es = append(db, view, id);
  if (es != Acad::eOk) return es;
  for (const AcDbObjectId& set : sets) {
    VLT_CRcSoBView* child = nullptr;
    if ((es = acdbOpenObject(child, set, AcDb::kForWrite)) != Acad::eOk) return es;
    child->setParentIdDBX(id);
    child->close();
  }
  VLT_CBarMark* mark = nullptr;
  if ((es = acdbOpenObject(mark, markId, AcDb::kForWrite)) != Acad::eOk) return es;
  mark->getChildIdsNc().append(id);
  return mark->close();
}

// A set of bars along its base line with single bars across it at each of
// the x values, showing the first, the middle and the last bar; a cut
// shows all its bars in section (filled) on the base line.
Acad::ErrorStatus addSetOfBars(AcDbDatabase& db, AcGePoint2d from, AcGePoint2d to, const std::vector<double>& bars,
                               const std::vector<AcGeVector3d>* arrows, AcDbObjectId& id, bool cut = false,
                               double half = 0.6 * kLayingPlan) {
  const double length = from.distanceTo(to);
  auto* view = along(new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(from.x, from.y, 0), 0.0, 0.0, arrows,
                                        cut ? 1 : 0, cut ? 1 : 0, cut ? 1 : 0, 1, nullptr, VLT_CNBEnums::kNoBlock,
                                        length, 0.5 * kLayingPlan, 0.0),
                     from, to);
  view->setNrBarsDispl(0, 1);
  view->setNrBarsDispl(1, 1);
  view->setNrBarsDispl(2, 1);
  view->setColorIndex(3);
  Acad::ErrorStatus es = append(db, view, id);
  if (es != Acad::eOk) return es;
  std::vector<AcDbObjectId> singles;
  for (double x : bars) {
    const double h = cut ? 0.0 : half;
    auto* bar = along(new VLT_CRcSBView(VLT_CViewObject::kOrig_SB, AcGePoint3d(x, from.y + h, 0), 0.0, nullptr,
                                        VLT_CNBEnums::kNoBlock),
                      AcGePoint2d(x, from.y + h), AcGePoint2d(x, from.y - h));
    bar->setParentIdDBX(id);
    // In the cut: a bundle of two bars in the middle and an up-bent bar at the end.
    if (cut && x == bars[bars.size() / 2]) bar->setNr4BarBundles(2);
    if (cut && x == bars.back()) bar->setSym4UpBendingRaw(0, AcGeVector3d(0, 60 * kLayingPlan, 0));
    bar->setColorIndex(1);
    AcDbObjectId single;
    if ((es = append(db, bar, single)) != Acad::eOk) return es;
    singles.push_back(single);
  }
  VLT_CRcSoBView* open = nullptr;
  if ((es = acdbOpenObject(open, id, AcDb::kForWrite)) != Acad::eOk) return es;
  for (const AcDbObjectId& single : singles) open->getChildIdsNc().append(single);
  return open->close();
}

// Layings at the size of real ones, left of the plan (their single bars are drawn at their real
// diameter): a linear set list of P1 of two sets of bars with their single bars and a pointer laying of
// P1 with two arrows, below them a cut through P1 (bars 0.15 apart) with its bars in section on the
// cut's line and pointer lines from its arrow, and below the cut the same bars lengthwise. They are
// drawn once as a host shows them before it saves.
Acad::ErrorStatus addLayings(AcDbDatabase& db, const AcDbObjectId& markId) {
  AcDbObjectId first;
  AcDbObjectId second;
  AcDbObjectId pointer;
  const auto at = [](double x, double y) { return AcGePoint2d(x * kLayingPlan, y * kLayingPlan); };
  const auto xs = [](std::vector<double> v) {
    for (double& x : v) x *= kLayingPlan;
    return v;
  };
  // The sets of bars 0.6 long on the line y -2.4, their set lists 0.1 above the bars.
  const double bars = 300 * kLayingPlan;
  Acad::ErrorStatus es =
      addSetOfBars(db, at(-2200, -2400), at(-1675, -2400), xs({-2200, -1937.5, -1675}), nullptr, first, false, bars);
  if (es == Acad::eOk)
    es = addSetOfBars(db, at(-1525, -2400), at(-1000, -2400), xs({-1525, -1262.5, -1000}), nullptr, second, false,
                      bars);
  AcDbObjectId linear;
  if (es == Acad::eOk)
    es = addSetList(db, markId, VLT_CRcEnums::kLT_BV1, at(-2200, -2000), at(-1000, -2000), {first, second}, linear);
  const std::vector<AcGeVector3d> arrows{AcGeVector3d(0, 225 * kLayingPlan, 0),
                                         AcGeVector3d(150 * kLayingPlan, 225 * kLayingPlan, 0)};
  if (es == Acad::eOk)
    es = addSetOfBars(db, at(-700, -2400), at(-250, -2400), xs({-700, -475, -250}), &arrows, pointer, false, bars);
  AcDbObjectId pointing;
  if (es == Acad::eOk)
    es = addSetList(db, markId, VLT_CRcEnums::kLT_BV3, at(-700, -2000), at(-250, -2000), {pointer}, pointing);
  const std::vector<AcGeVector3d> harp{AcGeVector3d(0, 100 * kLayingPlan, 0)};
  AcDbObjectId cutBars;
  if (es == Acad::eOk)
    es = addSetOfBars(db, at(-700, -300), at(-250, -300), xs({-700, -550, -400, -250}), &harp, cutBars, true);
  AcDbObjectId cut;
  if (es == Acad::eOk)
    es = addSetList(db, markId, VLT_CRcEnums::kLT_S1, at(-700, -250), at(-250, -250), {cutBars}, cut);
  // Below it the same bars lengthwise, 1.2 long, in a linear laying.
  AcDbObjectId lengthwiseBars;
  if (es == Acad::eOk)
    es = addSetOfBars(db, at(-700, -1200), at(-250, -1200), xs({-700, -550, -400, -250}), nullptr, lengthwiseBars,
                      false, 600 * kLayingPlan);
  AcDbObjectId lengthwise;
  if (es == Acad::eOk)
    es = addSetList(db, markId, VLT_CRcEnums::kLT_BV1, at(-700, -550), at(-250, -550), {lengthwiseBars}, lengthwise);
  if (es != Acad::eOk) return es;
  vlt::display::Display screen(&db);
  for (const AcDbObjectId& id : {linear, first, second, pointing, pointer, cut, cutBars, lengthwise, lengthwiseBars}) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    screen.draw(entity, id);
    entity->close();
  }
  return Acad::eOk;
}

// On P1's main view: a coupling box at the end of the bar, a thread and an
// anchor nut at its start, each with its text on a leader line, and a
// bending mark of 4 bar diameters at the first corner. They are drawn once
// as a host shows them before it saves.
Acad::ErrorStatus addAdditions(AcDbDatabase& db, const AcDbObjectId& markId) {
  AcDbObjectId viewId;
  {
    VLT_CBarMark* mark = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(mark, markId, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    if (mark->getViewIds().length() > 0) viewId = mark->getViewIds()[0];
    mark->close();
  }
  if (viewId.isNull()) return Acad::eNullObjectId;
  // Points of the plan, where the view shows its bar.
  const auto at = [](double x, double y) { return AcGePoint3d(x * kMetresOfPlan, y * kMetresOfPlan, 0); };
  const auto leader = [&](VLT_CAdditions* addition, AcGePoint2d onBar, AcGePoint2d atText) {
    addition->addVertexAt(0, at(onBar.x, onBar.y).convert2d(AcGePlane::kXYPlane));
    addition->addVertexAt(1, at(atText.x, atText.y).convert2d(AcGePlane::kXYPlane));
    return addition;
  };
  VLT_CAdditions* made[] = {
      leader(new VLT_CRcCoupling(viewId, 3, at(19.0, -6.9), 0.0, L"Muffe M12", L"B500B"), {17, -6}, {18.8, -6.8}),
      leader(new VLT_CRcThread(viewId, 0, at(-2.8, -5.0), 0.0, L"M12"), {1, -6}, {-0.9, -5.1}),
      leader(new VLT_CRcNut(viewId, 0, at(-6.8, -6.9), 0.0, L"Mutter M12"), {1, -6}, {-0.9, -6.8}),
      new VLT_CRcBending(viewId, 1, at(1.6, -9.3), 0.0, 4.0),
  };
  std::vector<AcDbObjectId> ids;
  for (VLT_CAdditions* addition : made) {
    AcDbObjectId id;
    const Acad::ErrorStatus es = append(db, addition, id);
    if (es != Acad::eOk) return es;
    ids.push_back(id);
  }
  VLT_CRcBMView* view = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(view, viewId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  for (const AcDbObjectId& id : ids) view->addAdditionId(id);
  view->close();
  vlt::display::Display screen(&db);
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    screen.draw(entity, id);
    entity->close();
  }
  return Acad::eOk;
}

// The editor application gives a frame its layings through the frame's
// record, as undo refills it: the frame's own record with the layings.
Acad::ErrorStatus giveLayings(VLT_CCPRMFrame& frame, const std::vector<AcDbObjectId>& layings) {
  vlt::host::BinaryDwgFiler filer(AcDb::kUndoFiler, frame.database());
  Acad::ErrorStatus es = frame.AcDbPolyline::dwgOutFields(&filer);
  if (es != Acad::eOk) return es;
  filer.writeInt32(VLT_CCPRMFrame::kVersion);
  filer.writeString(frame.getStrDetail().GetString());
  filer.writeInt16(static_cast<Adesk::Int16>(layings.size()));
  for (const AcDbObjectId& id : layings) filer.writeSoftPointerId(AcDbSoftPointerId(id));
  es = frame.getStyleText().dwgOutFields(&filer);
  if (es != Acad::eOk) return es;
  filer.writeVector3d(frame.getVecToBlock());
  filer.writeDouble(frame.getAngle4Block());
  es = vlt_dwgOutBinaryChunk(VLT_CBinaryChunk<unsigned char>(), &filer);
  if (es != Acad::eOk) return es;
  filer.writeInt32(VLT_CCPRMFrame::kEndMarker);
  filer.rewind();
  return frame.dwgInFields(&filer);
}

// A laying of the frame along a straight or an arc path (a bulge), or of
// no extent with its fixed length.
std::unique_ptr<VLT_CCPRMLaying> laying(AcDbObjectId frame, AcGePoint2d from, AcGePoint2d to, double bulge,
                                        double distance, double width, double fixedLength) {
  auto laying = std::make_unique<VLT_CCPRMLaying>(frame, 0, 0.0);
  laying->addVertexAt(0, from, bulge);
  laying->addVertexAt(1, to);
  laying->setDist2Groupline(distance);
  laying->setLayingWidth(width);
  laying->setLengthOnly(fixedLength);
  VLT_CStyleText text;
  text.m_Height = 0.02;
  text.m_Color = 3;
  laying->setStyleText(text);
  VLT_CStyleLine line;
  line.m_Color = 5;
  laying->setStyleGroupline(line);
  return laying;
}

// The detail frame "A" right of the plan with a straight laying of 15 m, an
// arc laying and one of no extent that counts its fixed length of 2.5 m.
// Like the table, they draw in metres, scaled to the drawing's millimetres.
// They are drawn once as a host shows them before it saves, which places
// their labels for the proxy graphics.
Acad::ErrorStatus addDetailFrame(AcDbDatabase& db) {
  constexpr double kPlan = 0.001;
  AcDbPolyline outline;
  const AcGePoint2d corners[] = {{50, -30}, {82, -30}, {82, -8}, {50, -8}};
  for (unsigned i = 0; i < 4; ++i) outline.addVertexAt(i, AcGePoint2d(corners[i].x * kPlan, corners[i].y * kPlan));
  auto frame = std::make_unique<VLT_CCPRMFrame>(outline, L"A");
  VLT_CStyleText text;
  text.m_Height = 0.025;
  text.m_Color = 2;
  frame->setStyleText(text);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId frameId;
  std::vector<AcDbObjectId> layingIds;
  es = space->appendAcDbEntity(frameId, frame.get());
  if (es == Acad::eOk) {
    frame.release()->close();
    std::unique_ptr<VLT_CCPRMLaying> layings[] = {
        laying(frameId, {53 * kPlan, -13 * kPlan}, {68 * kPlan, -13 * kPlan}, 0.0, 0.002, 0.0015, 0.0),
        laying(frameId, {53 * kPlan, -25 * kPlan}, {65 * kPlan, -25 * kPlan}, -0.5, 0.009, 0.0, 0.0),
        laying(frameId, {70 * kPlan, -20 * kPlan}, {70 * kPlan, -20 * kPlan}, 0.0, 0.0, 0.0, 2.5)};
    for (auto& one : layings) {
      AcDbObjectId id;
      es = space->appendAcDbEntity(id, one.get());
      if (es != Acad::eOk) break;
      one.release()->close();
      layingIds.push_back(id);
    }
  }
  space->close();
  if (es != Acad::eOk) return es;
  VLT_CCPRMFrame* open = nullptr;
  es = acdbOpenObject(open, frameId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  // The frame set asks the frame's owner whether it is model space, so the
  // frame joins it once model space is closed again.
  VLT_CCPRMFrame::addToFrameList(open);
  es = giveLayings(*open, layingIds);
  open->close();
  if (es != Acad::eOk) return es;
  vlt::display::Display screen(&db);
  layingIds.push_back(frameId);
  for (const AcDbObjectId& id : layingIds) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->setColorIndex(id == frameId ? 2 : 1);
    screen.draw(entity, id);
    entity->close();
  }
  return Acad::eOk;
}


// A sheet of the mesh type Q188A (laps 0.3 across, 0.5 along) at `at` of
// its row, 2.15 wide and `length` long.
void placeSheet(VLT_CMeshRow& row, int i, double x, double length, const wchar_t* label) {
  const double width = 2.15;
  const AcGeVector2d at(x, 0.0);
  row[i].initGeoPL(&at, &length, &width);
  row[i].setLabel(label);
}

VLT_CMesh meshQ188() {
  VLT_CMesh mesh;
  mesh.setType(L"Q188A");
  mesh.setMaterial(L"B500A");
  mesh.setLapLength(0, 0.3);
  mesh.setLapLength(1, 0.5);
  return mesh;
}

// The field's outline from points relative to its insertion point.
void outline(VLT_CAcMeshField& field, std::initializer_list<AcGePoint2d> points) {
  field.reset(Adesk::kFalse, 0);
  const AcGePoint3d p = field.getPtInsert();
  unsigned i = 0;
  for (const AcGePoint2d& q : points) field.addVertexAt(i++, AcGePoint2d(p.x + q.x, p.y + q.y));
  field.setClosed(Adesk::kTrue);
}

// Two mesh fields in the mesh style STANDARD, left of the bar mark: a
// rectangular field of one sheet M1, and a polygonal field of two rows of
// sheets M2 (the upper row M3) with a square hole, the sheets' parts
// outside the outline and inside the hole cut off. Drawn once as a host
// shows them before it saves.
Acad::ErrorStatus addMeshFields(AcDbDatabase& db) {
  const AcDbObjectId styleId = get_MeshStyleObj(L"STANDARD", &db);
  if (styleId.isNull()) return Acad::eKeyNotFound;
  auto rectangular = std::make_unique<VLT_CAcMeshField>();
  rectangular->initMesh(meshQ188());
  rectangular->setMinLapLength(0, 0.3);
  rectangular->setMinLapLength(1, 0.5);
  rectangular->setPtInsert(AcGePoint3d(-12.0, -8.0, 0.0));
  rectangular->setWidth(2.15);
  rectangular->setLength(5.0);
  rectangular->rowNc(0).resize(1);
  placeSheet(rectangular->rowNc(0), 0, 0.0, 5.0, L"M1");
  outline(*rectangular, {{0, 0}, {2.15, 0}, {2.15, 5.0}, {0, 5.0}});
  rectangular->setMeshStyle(styleId);

  auto polygonal = std::make_unique<VLT_CAcMeshField>();
  polygonal->initMesh(meshQ188());
  polygonal->setMinLapLength(0, 0.3);
  polygonal->setMinLapLength(1, 0.5);
  polygonal->setPtInsert(AcGePoint3d(-8.0, -8.0, 0.0));
  polygonal->setRectangular(0);
  polygonal->setLayout(0, VLT_CAcMeshField::kPolygonal);
  polygonal->setLayout(1, VLT_CAcMeshField::kPolygonal);
  polygonal->setWidth(6.0);
  polygonal->setLength(5.5);
  outline(*polygonal, {{0, 0}, {6.0, 0}, {6.0, 4.5}, {3.0, 5.5}, {0, 4.5}});
  auto hole = std::make_unique<AcDbPolyline>();
  const AcGePoint2d inner[] = {{2.5, 1.5}, {3.5, 1.5}, {3.5, 2.5}, {2.5, 2.5}};
  for (unsigned i = 0; i < 4; ++i) hole->addVertexAt(i, AcGePoint2d(-8.0 + inner[i].x, -8.0 + inner[i].y));
  hole->setClosed(Adesk::kTrue);
  polygonal->getPolyMeshDataNc().addHole(std::move(hole));
  polygonal->getPolyMeshDataNc().setDrawExcess(FALSE);
  VLT_CMeshRow& lower = polygonal->rowNc(0);
  lower.resize(3);
  VLT_CMeshRow& upper = polygonal->appendRow();
  upper.setDisplacement(AcGeVector3d(0.0, 2.7, 0.0));
  upper.resize(3);
  for (int i = 0; i < 3; ++i) {
    placeSheet(polygonal->rowNc(0), i, 2.0 * i, 3.0, L"M2");
    placeSheet(polygonal->rowNc(1), i, 2.0 * i, 3.0, L"M3");
  }
  polygonal->setMeshStyle(styleId);

  AcDbObjectId ids[2];
  Acad::ErrorStatus es = append(db, rectangular.release(), ids[0]);
  if (es == Acad::eOk) es = append(db, polygonal.release(), ids[1]);
  if (es != Acad::eOk) return es;
  vlt::display::Display screen(&db);
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    // Fields take the continuous linetype (a field read from DXF does).
    es = entity->setLinetype(L"CONTINUOUS");
    if (es == Acad::eOk) screen.draw(entity, id);
    entity->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// The editor application's diameter choice list of the list-mesh dialog,
// as the sample's stand-in for it while it makes the drawing: every
// diameter asked for gets an entry of its own.
class DiameterChoices : public VLT_CMeshField2ARX {
 public:
  int Durchmesser2Popup(VLT_CListenMatte_DCL&, double diameter) override {
    choices_.push_back(diameter);
    return static_cast<int>(choices_.size()) - 1;
  }
  double Popup2Durchmesser(VLT_CListenMatte_DCL&, int index) override {
    return index >= 0 && index < static_cast<int>(choices_.size()) ? choices_[static_cast<std::size_t>(index)]
                                                                   : kVltLimaUndef;
  }

 private:
  std::vector<double> choices_;
};

// A field of one sheet of the list mesh "LM1" of the drawing's list-mesh
// catalogue (longitudinal 10 mm bars every 0.15 from 0.1 across its 2.0
// width, transverse 8 mm bars every 0.25 from 0.125 along its 5.0 length),
// left of the other fields, drawn with its bars and the dimensions of
// their spacings.
Acad::ErrorStatus addListMeshField(AcDbDatabase& db) {
  const AcDbObjectId styleId = get_MeshStyleObj(L"STANDARD", &db);
  if (styleId.isNull()) return Acad::eKeyNotFound;
  VLT_CLimaData data;
  data.m_Name = L"LM1";
  data.m_LaengsLaenge = 5.0;
  data.m_LaengsAbstand = 0.15;
  data.m_LaengsDurchmesser = 0.010;
  data.m_QuerAbstandAnfang = 0.10;
  data.m_QuerAbstandEnde = 0.10;
  data.m_QuerLaenge = 2.0;
  data.m_QuerAbstand = 0.25;
  data.m_QuerDurchmesser = 0.008;
  data.m_LaengsAbstandAnfang = 0.125;
  data.m_LaengsAbstandEnde = 0.125;
  data.m_Text = L"sample list mesh";
  VLT_CMeshParam::instanceNc(&db)->getAllLimaNc().setLima(data);

  VLT_CMesh mesh;
  mesh.setType(L"LM1");
  mesh.setKindOfMesh(VLT_MeshInfo::kListMesh);
  mesh.setMaterial(L"B500A");
  auto field = std::make_unique<VLT_CAcMeshField>();
  field->initMesh(mesh);
  field->setPtInsert(AcGePoint3d(-15.5, -8.0, 0.0));
  field->setWidth(2.0);
  field->setLength(5.0);
  field->rowNc(0).resize(1);
  VLT_CMeshPlaced& sheet = field->rowNc(0)[0];
  const AcGeVector2d at(0.0, 0.0);
  const double length = 5.0;
  const double width = 2.0;
  sheet.initGeoPL(&at, &length, &width);
  sheet.setLabel(L"L1");
  sheet.setDrawBars(1);
  outline(*field, {{0, 0}, {2.0, 0}, {2.0, 5.0}, {0, 5.0}});
  field->setMeshStyle(styleId);
  field->setDrawZMDim(1);
  AcDbObjectId id;
  Acad::ErrorStatus es = append(db, field.release(), id);
  if (es != Acad::eOk) return es;
  AcDbEntity* entity = nullptr;
  if ((es = acdbOpenObject(entity, id, AcDb::kForWrite)) != Acad::eOk) return es;
  es = entity->setLinetype(L"CONTINUOUS");
  if (es == Acad::eOk) vlt::display::Display(&db).draw(entity, id);
  entity->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: vltrebar_sample DRAWING.vdwg");
  const std::string path = argv[1];
  const fs::path module = rebarModule();
  if (!fs::exists(module)) return fail("no reinforcement module at " + module.string());
  if (!acrxDynamicLinker->loadModule(module.wstring().c_str(), false)) {
    return fail("the reinforcement module did not load: " + vlt::host::wideToUtf8(vlt::host::lastModuleError()));
  }
  if (!registerApplication(module)) return fail("cannot register the reinforcement module");

  // The proxy graphics of what the drawing holds are recorded with the
  // host's display when it is saved again.
  vlt::gi::setProxyGraphicsHandlers(&vlt::display::makeProxyGraphics, &vlt::display::drawProxyGraphics);
  auto db = std::make_unique<AcDbDatabase>(false, true);
  const std::wstring file = vlt::host::utf8ToWide(path);
  if (db->readDwgFile(file.c_str()) != Acad::eOk) {
    return fail("cannot open \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message));
  }
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  // Proxy graphics, so that a host without the module still shows the view.
  db->setSaveproxygraphics(1);
  // The drawing has one scale for all its objects, 5:1, which the other
  // modules' samples set too: the texts of the views, the table and the
  // grid are sized from it, and bars shown at their real size (single bars,
  // their sections) are drawn at their real diameter at this scale.
  Acad::ErrorStatus es = vlt_setDwgScaleToSetup(0.2, db.get());
  if (es == Acad::eOk) es = addSettings(*db);
  if (es == Acad::eOk) es = addMeshSettings(*db);
  AcDbObjectId markId;
  if (es == Acad::eOk) es = addBarMark(*db, markId);
  if (es == Acad::eOk) es = addBar3D(*db);
  if (es == Acad::eOk) es = addLayings(*db, markId);
  if (es == Acad::eOk) es = addAdditions(*db, markId);
  if (es == Acad::eOk) es = addDetailFrame(*db);
  if (es == Acad::eOk) es = addMeshFields(*db);
  // The list mesh's bars come from the catalogue through the editor's
  // diameter list, also for the proxy graphics the save records.
  DiameterChoices choices;
  VLT_CAcMeshField::setProtExt(&choices);
  if (es == Acad::eOk) es = addListMeshField(*db);
  if (es == Acad::eOk) es = db->saveAs(file.c_str());
  VLT_CAcMeshField::setProtExt(nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    return fail("cannot save \"" + path + "\": " + vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message));
  }
  std::cout << "vltrebar_sample: added the reinforcement parameters, the bar-mark styles STANDARD and CM, the mesh "
               "parameters and the mesh styles (five defaults and USER), the "
               "bar mark P1 (a hook and a thread coupler) with its view, its table and the grid of its stage, the bar "
               "mark P2 bent in space with its view, a set list of two sets of bars with single bars, a pointer laying, "
               "a cut of P1 with its bars in section and the same bars lengthwise, a coupling box, a thread, a nut and a "
               "bending mark on P1's view and the detail frame A with three layings, a mesh field of one sheet and a "
               "polygonal one of two rows with a hole and a list-mesh field with its dimensions to "
            << path << "\n";
  return 0;
}
