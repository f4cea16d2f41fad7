// The pair of bar ends in drawings: its DWG and DXF filing through the
// archives, the hook-type tables, and the editing of hooks and couplers.
#include "vlt_assert/smartassert.h"
#include "vltbase/dwgarchive.h"
#include "vltbase/dxfarchive.h"
#include "vltrebar/arxinterface.h"
#include "vltrebar/barend.h"
#include "vltrebar/barendparams.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"
#include "constants.h"

#include <algorithm>
#include <cmath>

namespace {

using vlt::rebar::constants::kTolerance;

// The first failing status of the archive, else of the read itself.
template <class Archive>
Acad::ErrorStatus readStatus(const Archive& archive, bool known) {
  if (archive.status() != Acad::eOk) return archive.status();
  return known ? Acad::eOk : Acad::eInvalidInput;
}

bool isClosedStirrup(VLT_CNBEnums::ShapeForm form) {
  return form == VLT_CNBEnums::kB1 || form == VLT_CNBEnums::kB2 || form == static_cast<VLT_CNBEnums::ShapeForm>(36);
}

}  // namespace

Acad::ErrorStatus VLT_CBarEndDefAcad::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::serialization::AcadDWGIOutArchive archive(*filer);
  writeData(archive);
  return archive.status();
}

Acad::ErrorStatus VLT_CBarEndDefAcad::dwgInFields(AcDbDwgFiler* filer, int version) {
  vlt::serialization::AcadDWGIInArchive archive(*filer);
  const bool known = readData(archive, version);
  return readStatus(archive, known);
}

Acad::ErrorStatus VLT_CBarEndDefAcad::dxfOutFields(AcDbDxfFiler* filer) const {
  vlt::serialization::AcadDXFIOutArchive archive(*filer);
  writeData(archive);
  return archive.status();
}

Acad::ErrorStatus VLT_CBarEndDefAcad::dxfInFields(AcDbDxfFiler* filer, int version) {
  vlt::serialization::AcadDXFIInArchive archive(*filer);
  const bool known = readData(archive, version);
  return readStatus(archive, known);
}

VLT_CNBEnums::HookType VLT_CBarEndDefAcad::convertHookType(VLT_CBarEnd::HookType type) {
  switch (type) {
    case VLT_CBarEnd::kStandardHook:
      return VLT_CNBEnums::kStandardHook;
    case VLT_CBarEnd::kAngleHook:
      return VLT_CNBEnums::kAngleHook;
    case VLT_CBarEnd::k180Hook:
      return VLT_CNBEnums::k180Hook;
    case VLT_CBarEnd::kParallelHook:
      return VLT_CNBEnums::kParallelHook;
    default:
      return VLT_CNBEnums::kNoHook;
  }
}

VLT_CBarEnd::HookType VLT_CBarEndDefAcad::convertHookType(VLT_CNBEnums::HookType type) {
  switch (type) {
    case VLT_CNBEnums::kStandardHook:
      return VLT_CBarEnd::kStandardHook;
    case VLT_CNBEnums::kAngleHook:
      return VLT_CBarEnd::kAngleHook;
    case VLT_CNBEnums::k180Hook:
      return VLT_CBarEnd::k180Hook;
    case VLT_CNBEnums::kParallelHook:
      return VLT_CBarEnd::kParallelHook;
    default:
      return VLT_CBarEnd::kNoHook;
  }
}

void VLT_CBarEndDefAcad::flipHook(VLT_CBarEndDef& def, bool atStart) {
  VLT_CBarEnd& end = atStart ? def.getStart() : def.getEnd();
  if (end.isHook()) end.switchHookSide();
}

void VLT_CBarEndDefAcad::setEndAt(VLT_CBarEndDef& def, bool atStart, std::unique_ptr<VLT_CBarEnd> barEnd) {
  if (atStart)
    def.setStart(std::move(barEnd));
  else
    def.setEnd(std::move(barEnd));
}

void VLT_CBarEndDefAcad::removeBarEndElement(VLT_CBarEndDef& def, bool atStart) {
  setEndAt(def, atStart, std::make_unique<VLT_CButtBarEnd>());
}

std::unique_ptr<VLT_CBarEnd> VLT_CBarEndDefAcad::createHookObj(VLT_CBarEnd::HookType type,
                                                               VLT_CBarEnd::HookDir direction, double length) {
  switch (type) {
    case VLT_CBarEnd::kStandardHook:
      return std::make_unique<VLT_CStandardHookBarEnd>(direction, length);
    case VLT_CBarEnd::kAngleHook:
      return std::make_unique<VLT_CAngleHookBarEnd>(direction, length);
    case VLT_CBarEnd::k180Hook:
      return std::make_unique<VLT_C180HookBarEnd>(direction, length);
    case VLT_CBarEnd::kParallelHook:
      return std::make_unique<VLT_CParallelHookBarEnd>(direction, length, 1u);
    default:
      return std::make_unique<VLT_CButtBarEnd>();
  }
}

double VLT_CBarEndDefAcad::standardHookLength(VLT_CBarEnd::HookType type, const VLT_CBarMark& barMark) {
  const double diameter = barMark.getDiameter();
  if (diameter <= kTolerance) {
    VLT_ASSERT(diameter > 2.220446049250313e-10)(diameter);
    return 0.0;
  }
  return VeltCADBArxInterface::vltHookLength(barMark.getShape(), diameter, convertHookType(type),
                                             barMark.getMaterial()) *
         1000.0 / diameter;
}

bool VLT_CBarEndDefAcad::hookTypesMayDiffer(VLT_CBarEnd::HookType a, VLT_CBarEnd::HookType b,
                                            const VLT_CBarMark& barMark) {
  return !(a != b && a != VLT_CBarEnd::kNoHook && b != VLT_CBarEnd::kNoHook && isClosedStirrup(barMark.getShape()));
}

double VLT_CBarEndDefAcad::getNewHookLength(VLT_CBarEnd::HookType oldType, double oldLength,
                                            VLT_CBarEnd::HookType newType, const VLT_CBarMark& barMark) {
  const double diameter = barMark.getDiameter();
  if (diameter <= kTolerance) {
    // No hook length of a bar without diameter: the old one stays.
    VLT_ASSERT(diameter > 2.220446049250313e-10)(diameter);
    return oldLength;
  }
  const VLT_CRcParam* params = VLT_CRcParam::instance(barMark.database());
  if (params == nullptr || params->getHookLenInputExtension() == 0) {
    const double oldStandard = standardHookLength(oldType, barMark);
    const double newStandard = standardHookLength(newType, barMark);
    const double difference = std::fabs(oldLength - oldStandard);
    const bool wasStandard = difference <= 0.01 || (oldLength != 0.0 && oldStandard != 0.0 &&
                                                    difference <= std::fabs(oldLength) * 0.01 * 0.01);
    return wasStandard || oldLength < newStandard ? newStandard : oldLength;
  }
  // The developed length of the old hook is kept.
  const double realDiameter = getRealBarDiameter(diameter);
  double radius = 0.0;
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt())
    radius = app->calcDBR(diameter, barMark.getMaterial(), isClosedStirrup(barMark.getShape()) ? 0 : 1, 0);
  AcDbDatabase* db = barMark.database();
  return (vltRealHookLength(oldLength, diameter, realDiameter, convertHookType(oldType), radius, db) -
          vltRealHookLength(0.0, diameter, realDiameter, convertHookType(newType), radius, db)) /
         diameter * 1000.0;
}

void VLT_CBarEndDefAcad::addHook(VLT_CBarEndDef& def, bool atStart, VLT_CBarEnd::HookType type,
                                 const VLT_CBarMark& barMark) {
  const VLT_CBarEnd& other = atStart ? def.getEnd() : def.getStart();
  double length = standardHookLength(type, barMark);
  VLT_CBarEnd::HookDir direction = atStart ? VLT_CBarEnd::kHookClockwise : VLT_CBarEnd::kHookCounterClockwise;
  if (other.isHook()) {
    VLT_CBarEnd::HookDir otherDir = VLT_CBarEnd::kHookCounterClockwise;
    double otherLength = 0.0;
    other.hookParameters(otherDir, otherLength);
    if (!hookTypesMayDiffer(other.hookType(), type, barMark)) {
      const double converted = getNewHookLength(other.hookType(), otherLength, type, barMark);
      length = std::max(length, converted);
      setEndAt(def, !atStart, createHookObj(type, otherDir, length));
    } else {
      length = std::max(length, otherLength);
    }
    // Seen from its own end, the new hook turns to the side of the other.
    direction = otherDir == VLT_CBarEnd::kHookCounterClockwise ? VLT_CBarEnd::kHookClockwise
                                                               : VLT_CBarEnd::kHookCounterClockwise;
  }
  setEndAt(def, atStart, createHookObj(type, direction, length));
}

void VLT_CBarEndDefAcad::changeHookType(VLT_CBarEndDef& def, bool atStart, VLT_CBarEnd::HookType type,
                                        const VLT_CBarMark& barMark) {
  const VLT_CBarEnd& self = atStart ? def.getStart() : def.getEnd();
  const VLT_CBarEnd& other = atStart ? def.getEnd() : def.getStart();
  // A coupler tells no direction: the new hook takes 0, as a butt end's.
  VLT_CBarEnd::HookDir direction = VLT_CBarEnd::kHookCounterClockwise;
  double length = 0.0;
  self.hookParameters(direction, length);
  length = getNewHookLength(self.hookType(), length, type, barMark);
  if (other.isHook()) {
    VLT_CBarEnd::HookDir otherDir = VLT_CBarEnd::kHookCounterClockwise;
    double otherLength = 0.0;
    other.hookParameters(otherDir, otherLength);
    if (!hookTypesMayDiffer(other.hookType(), type, barMark)) {
      const double converted = getNewHookLength(other.hookType(), otherLength, type, barMark);
      length = std::max(length, converted);
      setEndAt(def, !atStart, createHookObj(type, otherDir, length));
    } else {
      length = std::max(length, otherLength);
    }
  }
  setEndAt(def, atStart, createHookObj(type, direction, length));
}

const CouplerData VLT_CBarEndDefAcad::getCouplerData(const VLT_CBarEndDef& def, bool atStart) {
  const VLT_CBarEnd& end = atStart ? def.getStart() : def.getEnd();
  std::wstring description1;
  std::wstring description2;
  std::wstring description3;
  bool showLeader = false;
  end.couplerParameters(description1, description2, description3, showLeader);
  return CouplerData(end.couplerType(), description1, description2, description3, showLeader);
}

std::unique_ptr<VLT_CBarEnd> VLT_CBarEndDefAcad::createCouplerObj(const CouplerData& data, AcDbDatabase* database) {
  const wchar_t* block = nullptr;
  switch (data.m_type) {
    case VLT_CBarEnd::kCollar:
      block = L"VLT_COUPLER_COLLAR";
      break;
    case VLT_CBarEnd::kThread:
      block = L"VLT_COUPLER_THREAD";
      break;
    case VLT_CBarEnd::kAnchorNut:
      block = L"VLT_COUPLER_NUT";
      break;
    default:
      return std::make_unique<VLT_CButtBarEnd>();
  }
  if (VeltCADBArxInterface::getBlockId(block, database).isNull()) return nullptr;
  switch (data.m_type) {
    case VLT_CBarEnd::kCollar:
      return std::make_unique<VLT_CCollarBarEnd>(data.m_description1, data.m_description2, data.m_description3,
                                                 data.m_showLeader, block);
    case VLT_CBarEnd::kThread:
      return std::make_unique<VLT_CThreadBarEnd>(data.m_description1, data.m_description2, data.m_description3,
                                                 data.m_showLeader, block);
    default:
      return std::make_unique<VLT_CAnchorNutBarEnd>(data.m_description1, data.m_description2, data.m_description3,
                                                    data.m_showLeader, block);
  }
}

void VLT_CBarEndDefAcad::addCoupler(VLT_CBarEndDef& def, bool atStart, const CouplerData& data,
                                    AcDbDatabase* database) {
  std::unique_ptr<VLT_CBarEnd> coupler = createCouplerObj(data, database);
  if (coupler == nullptr) {
    // The coupler's block is missing: the end stays as it was.
    VLT_ASSERT(!"coupler block available")(static_cast<int>(data.m_type));
    return;
  }
  setEndAt(def, atStart, std::move(coupler));
}

void VLT_CBarEndDefAcad::changeCoupler(VLT_CBarEndDef& def, bool atStart, const CouplerData& data,
                                       AcDbDatabase* database) {
  if (!(atStart ? def.getStart() : def.getEnd()).isCoupler()) return;
  addCoupler(def, atStart, data, database);
}

// Additions to host polylines.

void VLT_CBarEndDefAcad::addToPolySchematic(AcDbPolyline& poly, double diameter, double realDiameter,
                                            const VLT_CBarMark* barMark, const AcDbPolyline& barPoly, double scale,
                                            bool flip, VLT_CBarEndAddDraw* addDraw,
                                            const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  VLT_CPolyChangerFrontAcad start(poly);
  VLT_CPolyChangerBackAcad end(poly);
  const VLT_CBarEndParametersAcad params(barMark);
  addToPolySchematic(start, end, diameter, realDiameter, params, VLT_CPolyAccessorFrontAcad(barPoly),
                     VLT_CPolyAccessorBackAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolyRounded(AcDbPolyline& poly, double diameter, double realDiameter,
                                          const VLT_CBarMark* barMark, const AcDbPolyline& barPoly, double scale,
                                          bool flip, VLT_CBarEndAddDraw* addDraw,
                                          const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  VLT_CPolyChangerFrontAcad start(poly);
  VLT_CPolyChangerBackAcad end(poly);
  const VLT_CBarEndParametersAcad params(barMark);
  addToPolyRounded(start, end, diameter, realDiameter, params, VLT_CPolyAccessorFrontAcad(barPoly),
                   VLT_CPolyAccessorBackAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolyOutline(AcDbPolyline& poly1, AcDbPolyline& poly2, double diameter,
                                          double realDiameter, const VLT_CBarMark* barMark,
                                          const AcDbPolyline& barPoly, double scale, bool flip,
                                          VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                                          bool lockAllowed) const {
  VLT_CPolyChangerFrontAcad start1(poly1);
  VLT_CPolyChangerFrontAcad start2(poly2);
  VLT_CPolyChangerBackAcad end1(poly1);
  VLT_CPolyChangerBackAcad end2(poly2);
  const VLT_CBarEndParametersAcad params(barMark);
  addToPolyOutline(start1, start2, end1, end2, diameter, realDiameter, params, VLT_CPolyAccessorFrontAcad(barPoly),
                   VLT_CPolyAccessorBackAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolySchematicStart(AcDbPolyline& poly, double diameter, double realDiameter,
                                                 const VLT_CBarMark* barMark, const AcDbPolyline& barPoly,
                                                 double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                                 const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  VLT_CPolyChangerFrontAcad start(poly);
  addToPolySchematicStart(start, diameter, realDiameter, VLT_CBarEndParametersAcad(barMark),
                          VLT_CPolyAccessorFrontAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolySchematicEnd(AcDbPolyline& poly, double diameter, double realDiameter,
                                               const VLT_CBarMark* barMark, const AcDbPolyline& barPoly,
                                               double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                               const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  VLT_CPolyChangerBackAcad end(poly);
  addToPolySchematicEnd(end, diameter, realDiameter, VLT_CBarEndParametersAcad(barMark),
                        VLT_CPolyAccessorBackAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolyRoundedStart(AcDbPolyline& poly, double diameter, double realDiameter,
                                               const VLT_CBarMark* barMark, const AcDbPolyline& barPoly,
                                               double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                               const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  VLT_CPolyChangerFrontAcad start(poly);
  addToPolyRoundedStart(start, diameter, realDiameter, VLT_CBarEndParametersAcad(barMark),
                        VLT_CPolyAccessorFrontAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolyRoundedEnd(AcDbPolyline& poly, double diameter, double realDiameter,
                                             const VLT_CBarMark* barMark, const AcDbPolyline& barPoly, double scale,
                                             bool flip, VLT_CBarEndAddDraw* addDraw,
                                             const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  VLT_CPolyChangerBackAcad end(poly);
  addToPolyRoundedEnd(end, diameter, realDiameter, VLT_CBarEndParametersAcad(barMark),
                      VLT_CPolyAccessorBackAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolyOutlineStart(AcDbPolyline& poly1, AcDbPolyline& poly2, double diameter,
                                               double realDiameter, const VLT_CBarMark* barMark,
                                               const AcDbPolyline& barPoly, double scale, bool flip,
                                               VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                                               bool lockAllowed) const {
  VLT_CPolyChangerFrontAcad start1(poly1);
  VLT_CPolyChangerFrontAcad start2(poly2);
  addToPolyOutlineStart(start1, start2, diameter, realDiameter, VLT_CBarEndParametersAcad(barMark),
                        VLT_CPolyAccessorFrontAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}

void VLT_CBarEndDefAcad::addToPolyOutlineEnd(AcDbPolyline& poly1, AcDbPolyline& poly2, double diameter,
                                             double realDiameter, const VLT_CBarMark* barMark,
                                             const AcDbPolyline& barPoly, double scale, bool flip,
                                             VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                                             bool lockAllowed) const {
  VLT_CPolyChangerBackAcad end1(poly1);
  VLT_CPolyChangerBackAcad end2(poly2);
  addToPolyOutlineEnd(end1, end2, diameter, realDiameter, VLT_CBarEndParametersAcad(barMark),
                      VLT_CPolyAccessorBackAcad(barPoly), scale, flip, addDraw, dimSpecs, lockAllowed);
}
