// The legend entity: construction, the inert editing protocol (only the
// placement follows a transformation) and its record: version 50, the
// placement, text style, text height and four further values, the carpet
// and viewport lists (from version 1), a reserved byte and, in binary, the
// end marker. DXF carries the text style after the listed groups (340),
// read when present.
#include "vltcarpet/basicparameters.h"

#include "gi/worldasviewportdraw.h"
#include "classes/recordsteps.h"
#include "classes/registration.h"
#include "vltbase/setupaccess.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

// Holds the legend's data and answers the drawing's editing calls, while the picture itself comes
// from subViewportDraw. World drawing declines, which leaves the work to the viewport pass, and
// saving proxy graphics feeds that same pass through an adapter. Changes to the placement and the
// lists first assert write access, so that the database can record them for undo. One description
// of the record serves the filing methods.
VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_BasicParameters, AcDbEntity, 0, L"VLT_ROLMAT_BASICPARAMETERS")

VLT_CROLMAT_BasicParameters::VLT_CROLMAT_BasicParameters() = default;

// The carpet and viewport lists start empty and are set separately.
VLT_CROLMAT_BasicParameters::VLT_CROLMAT_BasicParameters(const AcGeMatrix3d& placement, AcDbObjectId textStyle,
                                                         double textHeight, double p2, double p3, double p4, double p5)
    : m_matPlacement(placement),
      m_idTextStyle(textStyle),
      m_dTextHeight(textHeight),
      m_dParam2(p2),
      m_dParam3(p3),
      m_dParam4(p4),
      m_dParam5(p5) {}

VLT_CROLMAT_BasicParameters::~VLT_CROLMAT_BasicParameters() = default;

// Replaces the whole list. The drawing pass reads it as its starting point, and the order given
// here decides between carpets of equal number.
void VLT_CROLMAT_BasicParameters::setCarpetIds(const std::vector<AcDbObjectId>& ids) {
  assertWriteEnabled();
  m_vecCarpetIds = ids;
}

void VLT_CROLMAT_BasicParameters::setViewportIds(const std::vector<AcDbObjectId>& ids) {
  assertWriteEnabled();
  m_vecViewportIds = ids;
}

// Returning false makes the graphics system call subViewportDraw for each viewport.
Adesk::Boolean VLT_CROLMAT_BasicParameters::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CROLMAT_BasicParameters::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  // No proxy picture is made without a target or when the proxy setting is 0.
  if (draw == nullptr || vlt_getSaveProxy() == 0) return;
  vlt::gi::WorldAsViewportDraw viewport(*draw);
  subViewportDraw(&viewport);
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The new transformation goes on the left so that it acts after the existing placement. A legend
  // placed at (5,0) and turned by 90 degrees about the origin lands at (0,5); the other order
  // would leave it at (5,0).
  m_matPlacement = xform * m_matPlacement;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&,
                                                                AcDbIntArray&) const {
  assertReadEnabled();
  // Success with no points added: the legend offers no grips, and the move method below
  // accordingly moves nothing.
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                                 const AcGePoint3d&, const AcGeMatrix3d&,
                                                                 AcGePoint3dArray&, AcDbIntArray&) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subGetStretchPoints(AcGePoint3dArray&) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subMoveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&) {
  assertWriteEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subExplode(AcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                                Adesk::GsMarker, Adesk::GsMarker) const {
  assertReadEnabled();
  // Unlike its neighbours, this reports that it is not implemented, so a caller can tell it from a
  // search that found no intersections.
  return Acad::eNotImplementedYet;
}

// Leaves the extents as they came in, so the legend adds nothing to them.
Acad::ErrorStatus VLT_CROLMAT_BasicParameters::subGetGeomExtents(AcDbExtents&) const { return Acad::eOk; }

// The order of the calls is the order of the record. DXF is read by position, so moving or
// inserting a field changes how existing drawings are read.
void VLT_CROLMAT_BasicParameters::describe(vlt::kit::Record<VLT_CROLMAT_BasicParameters>& r) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_BasicParameters;
  r.subclass(L"VLT_CROLMAT_BasicParameters")
      .version(Item::Int32, 50, {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence)
      .dxfForm(vlt::kit::DxfForm::ByPosition, vlt::kit::PositionalRules{.report = true})
      .lenient();
  r.custom(L"placement", vlt::carpet::geometryValue<T, AcGeMatrix3d>(&T::m_matPlacement, vlt::carpet::matrixText));
  r.field(L"text style", &T::m_idTextStyle, Item::HardPointer, 340).dxfAfter().optional();
  // Shares group code 140 with the four parameters after it; only their order tells the five
  // values apart.
  r.field(L"text height", &T::m_dTextHeight, Item::Double, 140);
  r.field(L"parameter 2", &T::m_dParam2, Item::Double, 140);
  r.field(L"parameter 3", &T::m_dParam3, Item::Double, 140);
  r.field(L"parameter 4", &T::m_dParam4, Item::Double, 140);
  r.field(L"parameter 5", &T::m_dParam5, Item::Double, 140);
  // Filed as a count followed by the ids. The viewport list uses the same codes, so the carpets
  // have to stay first.
  r.list(L"carpets", &T::m_vecCarpetIds, {Item::Int32, {90, Item::Int32}}, Item::SoftPointer, 330)
      .since(1);
  r.list(L"viewports", &T::m_vecViewportIds, {Item::Int32, {90, Item::Int32}}, Item::SoftPointer, 330)
      .since(1);
  r.field(L"reserved", &T::m_cReserved, Item::BinaryChunk, 310);
  // The marker is written but its value is not checked on reading, and DXF does without it.
  r.endWord({.value = ms_rEvezOdade, .item = Item::Int32, .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_BasicParameters, AcDbEntity);



