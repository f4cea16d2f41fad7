// The pair of bar ends a bar carries: replacing and exchanging its ends,
// its archive form, the questions bar marks and views ask of it, its
// comparisons, and the additions of both ends to the polylines of a view.
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltrebar/barend.h"
#include "vltrebar/barendparams.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kTolerance;

}  // namespace

VLT_CBarEndDef::VLT_CBarEndDef()
    : m_start(std::make_unique<VLT_CButtBarEnd>()), m_end(std::make_unique<VLT_CButtBarEnd>()) {}

VLT_CBarEndDef::VLT_CBarEndDef(const VLT_CBarEndDef& other)
    : m_start(other.m_start->clone()), m_end(other.m_end->clone()) {}

VLT_CBarEndDef& VLT_CBarEndDef::operator=(const VLT_CBarEndDef& other) {
  if (this == &other) return *this;
  m_start = other.m_start->clone();
  m_end = other.m_end->clone();
  return *this;
}

VLT_CBarEndDef::~VLT_CBarEndDef() {
  m_end.reset();
  m_start.reset();
}

void VLT_CBarEndDef::replace(std::unique_ptr<VLT_CBarEnd>& current, std::unique_ptr<VLT_CBarEnd> barEnd,
                             const char* expression) {
  if (barEnd == nullptr) {
    // Both ends always exist: the old end stays.
    ::vlt::smartassert::SmartAssert(expression).setFileContext(__FILE__, __LINE__);
    return;
  }
  if (current->isHook() && barEnd->isHook() && current->hookType() == barEnd->hookType()) {
    // The hook keeps its computed total length.
    VLT_CBarEnd::HookDir direction = VLT_CBarEnd::kHookCounterClockwise;
    double length = 0.0;
    barEnd->hookParameters(direction, length);
    current->changeHookDirection(direction);
    current->changeHookLength(length);
    return;
  }
  current = std::move(barEnd);
}

void VLT_CBarEndDef::setStart(std::unique_ptr<VLT_CBarEnd> barEnd) {
  replace(m_start, std::move(barEnd), "m_start.get() != NULL && barEnd.get() != NULL");
}

void VLT_CBarEndDef::setEnd(std::unique_ptr<VLT_CBarEnd> barEnd) {
  replace(m_end, std::move(barEnd), "m_end.get() != NULL && barEnd.get() != NULL");
}

void VLT_CBarEndDef::writeData(vlt::serialization::IOutArchive& archive) const {
  for (const VLT_CBarEnd* end : {m_start.get(), m_end.get()}) {
    archive & end->classname();
    end->writeData(archive);
  }
}

bool VLT_CBarEndDef::readData(vlt::serialization::IInArchive& archive, int version) {
  bool known = true;
  for (std::unique_ptr<VLT_CBarEnd>* end : {&m_start, &m_end}) {
    std::string key;
    archive & key;
    std::unique_ptr<VLT_CBarEnd> read = createClassForInFiler(key);
    if (read == nullptr) {
      // A key that names no bar end: the end is a butt end, and the read
      // fails (the data that follows is not this end's).
      known = false;
      *end = std::make_unique<VLT_CButtBarEnd>();
      continue;
    }
    read->readData(archive, version);
    *end = std::move(read);
  }
  return known;
}

std::unique_ptr<VLT_CBarEnd> VLT_CBarEndDef::createClassForInFiler(const std::string& key) {
  if (key.empty()) return nullptr;
  if (key == "VLT_CButtBarEnd") return std::make_unique<VLT_CButtBarEnd>();
  if (key == "VLT_CStandardHookBarEnd") return std::make_unique<VLT_CStandardHookBarEnd>();
  if (key == "VLT_CAngleHookBarEnd") return std::make_unique<VLT_CAngleHookBarEnd>();
  if (key == "VLT_C180HookBarEnd") return std::make_unique<VLT_C180HookBarEnd>();
  if (key == "VLT_CParallelHookBarEnd") return std::make_unique<VLT_CParallelHookBarEnd>();
  if (key == "VLT_CThreadBarEnd") return std::make_unique<VLT_CThreadBarEnd>();
  if (key == "VLT_CCollarBarEnd") return std::make_unique<VLT_CCollarBarEnd>();
  if (key == "VLT_CAnchorNutBarEnd") return std::make_unique<VLT_CAnchorNutBarEnd>();
  VLT_ASSERT(0 == 1)(key);
  return nullptr;
}

unsigned int VLT_CBarEndDef::numberOfHooks() const { return (m_start->isHook() ? 1u : 0u) + (m_end->isHook() ? 1u : 0u); }

bool VLT_CBarEndDef::hasHooks() const { return m_start->isHook() || m_end->isHook(); }

std::vector<double> VLT_CBarEndDef::additionalBarLength() const {
  std::vector<double> lengths;
  for (const VLT_CBarEnd* end : {m_start.get(), m_end.get()}) {
    const double length = end->additionalBarLength();
    if (length >= kTolerance) lengths.push_back(length);
  }
  return lengths;
}

void VLT_CBarEndDef::hookParameters(VLT_CBarEnd::HookType& startType, VLT_CBarEnd::HookDir& startDir,
                                    double& startLength, VLT_CBarEnd::HookType& endType,
                                    VLT_CBarEnd::HookDir& endDir, double& endLength) const {
  startType = m_start->hookType();
  m_start->hookParameters(startDir, startLength);
  endType = m_end->hookType();
  m_end->hookParameters(endDir, endLength);
}

void VLT_CBarEndDef::getDefaultTextValues(bool atStart, const VLT_CPolyAccessor& poly, AcGePoint3d& position,
                                          double& angle) const {
  (atStart ? m_start : m_end)->getDefaultTextValues(poly, position, angle);
}

unsigned int VLT_CBarEndDef::numberOfDims(const VLT_CDimSpecStartEnd& dimSpecs) const {
  return m_start->numberOfDims(dimSpecs.dimSpecStart()) + m_end->numberOfDims(dimSpecs.dimSpecEnd());
}

char VLT_CBarEndDef::getSTLIStrForType(VLT_CBarEnd::HookType type) {
  switch (type) {
    case VLT_CBarEnd::kStandardHook:
      return 'U';
    case VLT_CBarEnd::kAngleHook:
      return 'L';
    case VLT_CBarEnd::k180Hook:
      return 'S';
    case VLT_CBarEnd::kParallelHook:
      return 'P';
    default:
      return '-';
  }
}

std::string VLT_CBarEndDef::getSTLIStr(bool swapSides) const {
  std::string code = "----";
  VLT_CBarEnd::HookType startType = VLT_CBarEnd::kNoHook;
  VLT_CBarEnd::HookType endType = VLT_CBarEnd::kNoHook;
  VLT_CBarEnd::HookDir startDir = VLT_CBarEnd::kHookCounterClockwise;
  VLT_CBarEnd::HookDir endDir = VLT_CBarEnd::kHookCounterClockwise;
  double startLength = 0.0;
  double endLength = 0.0;
  hookParameters(startType, startDir, startLength, endType, endDir, endLength);
  if (startType != VLT_CBarEnd::kNoHook) {
    code[0] = getSTLIStrForType(startType);
    code[1] = (startDir == VLT_CBarEnd::kHookCounterClockwise) != swapSides ? 'L' : 'R';
  }
  if (endType != VLT_CBarEnd::kNoHook) {
    // The end is seen from the other side of the bar.
    code[2] = getSTLIStrForType(endType);
    code[3] = (endDir == VLT_CBarEnd::kHookCounterClockwise) != swapSides ? 'R' : 'L';
  }
  return code;
}

bool VLT_CBarEndDef::operator==(const VLT_CBarEndDef& other) const {
  return *m_start == *other.m_start && *m_end == *other.m_end;
}

bool VLT_CBarEndDef::operator!=(const VLT_CBarEndDef& other) const {
  return *m_start != *other.m_start || *m_end != *other.m_end;
}

bool VLT_CBarEndDef::equalOtherside(const VLT_CBarEndDef& other) const {
  return m_start->equalOtherside(*other.m_start) && m_end->equalOtherside(*other.m_end);
}

bool VLT_CBarEndDef::equalInverse(const VLT_CBarEndDef& other) const {
  return m_start->equalOtherside(*other.m_end) && m_end->equalOtherside(*other.m_start);
}

VLT_CBarEnd::HookVariants VLT_CBarEndDef::hookVariant(const VLT_CPolyAccessor& a, const VLT_CPolyAccessor& b,
                                                      bool lockAllowed, bool lockVisible) const {
  if (!a.vertex(0).isEqualTo(b.vertex(0))) return VLT_CBarEnd::kNoStirrupLock;
  const VLT_CBarEnd::HookType start = m_start->hookType();
  const VLT_CBarEnd::HookType end = m_end->hookType();
  if (start == VLT_CBarEnd::kStandardHook && end == VLT_CBarEnd::kStandardHook)
    return VLT_CBarEnd::kStirrupLockStandard;
  if (lockAllowed && lockVisible && start == VLT_CBarEnd::kAngleHook && end == VLT_CBarEnd::kAngleHook)
    return VLT_CBarEnd::kStirrupLockAngle;
  return VLT_CBarEnd::kNoStirrupLock;
}

// Polyline additions.

void VLT_CBarEndDef::addToPolySchematic(VLT_CPolyChanger& startPoly, VLT_CPolyChanger& endPoly, double diameter,
                                        double realDiameter, const VLT_CBarEndParameters& params,
                                        const VLT_CPolyAccessor& startOther, const VLT_CPolyAccessor& endOther,
                                        double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                        const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  const VLT_CBarEnd::HookVariants variant = hookVariant(startPoly, endPoly, lockAllowed, params.makeLockVisible());
  m_start->addToPolySchematic(startPoly, diameter, realDiameter, params, startOther, scale, flip, addDraw,
                              dimSpecs.dimSpecStart(), variant);
  m_end->addToPolySchematic(endPoly, diameter, realDiameter, params, endOther, scale, flip, addDraw,
                            dimSpecs.dimSpecEnd(), variant);
}

void VLT_CBarEndDef::addToPolyRounded(VLT_CPolyChanger& startPoly, VLT_CPolyChanger& endPoly, double diameter,
                                      double realDiameter, const VLT_CBarEndParameters& params,
                                      const VLT_CPolyAccessor& startOther, const VLT_CPolyAccessor& endOther,
                                      double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                      const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  const VLT_CBarEnd::HookVariants variant = hookVariant(startPoly, endPoly, lockAllowed, params.makeLockVisible());
  m_start->addToPolyRounded(startPoly, diameter, realDiameter, params, startOther, scale, flip, addDraw,
                            dimSpecs.dimSpecStart(), variant);
  m_end->addToPolyRounded(endPoly, diameter, realDiameter, params, endOther, scale, flip, addDraw,
                          dimSpecs.dimSpecEnd(), variant);
}

void VLT_CBarEndDef::addToPolyOutline(VLT_CPolyChanger& startPoly1, VLT_CPolyChanger& startPoly2,
                                      VLT_CPolyChanger& endPoly1, VLT_CPolyChanger& endPoly2, double diameter,
                                      double realDiameter, const VLT_CBarEndParameters& params,
                                      const VLT_CPolyAccessor& startOther, const VLT_CPolyAccessor& endOther,
                                      double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                      const VLT_CDimSpecStartEnd& dimSpecs, bool lockAllowed) const {
  const VLT_CBarEnd::HookVariants variant =
      hookVariant(startPoly1, endPoly1, lockAllowed, params.makeLockVisible());
  m_start->addToPolyOutline(startPoly1, startPoly2, diameter, realDiameter, params, startOther, scale, flip, addDraw,
                            dimSpecs.dimSpecStart(), variant);
  m_end->addToPolyOutline(endPoly1, endPoly2, diameter, realDiameter, params, endOther, scale, flip, addDraw,
                          dimSpecs.dimSpecEnd(), variant);
  // One closed contour: the second outline runs from the first one's first
  // vertex to its last.
  startPoly2.addPointFront(startPoly1.vertex(0));
  startPoly2.addPoint(startPoly1.vertex(startPoly1.count() - 1));
}

void VLT_CBarEndDef::addToPolySchematicStart(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                             const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                                             double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                             const VLT_CDimSpecStartEnd& dimSpecs, bool) const {
  m_start->addToPolySchematic(poly, diameter, realDiameter, params, other, scale, flip, addDraw,
                              dimSpecs.dimSpecStart(), VLT_CBarEnd::kNoStirrupLock);
}

void VLT_CBarEndDef::addToPolyRoundedStart(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                           const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                                           double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                           const VLT_CDimSpecStartEnd& dimSpecs, bool) const {
  m_start->addToPolyRounded(poly, diameter, realDiameter, params, other, scale, flip, addDraw,
                            dimSpecs.dimSpecStart(), VLT_CBarEnd::kNoStirrupLock);
}

void VLT_CBarEndDef::addToPolySchematicEnd(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                           const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                                           double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                           const VLT_CDimSpecStartEnd& dimSpecs, bool) const {
  m_end->addToPolySchematic(poly, diameter, realDiameter, params, other, scale, flip, addDraw, dimSpecs.dimSpecEnd(),
                            VLT_CBarEnd::kNoStirrupLock);
}

void VLT_CBarEndDef::addToPolyRoundedEnd(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                         const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                                         double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                         const VLT_CDimSpecStartEnd& dimSpecs, bool) const {
  m_end->addToPolyRounded(poly, diameter, realDiameter, params, other, scale, flip, addDraw, dimSpecs.dimSpecEnd(),
                          VLT_CBarEnd::kNoStirrupLock);
}

void VLT_CBarEndDef::addToPolyOutlineStart(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter,
                                           double realDiameter, const VLT_CBarEndParameters& params,
                                           const VLT_CPolyAccessor& other, double scale, bool flip,
                                           VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                                           bool) const {
  m_start->addToPolyOutline(poly1, poly2, diameter, realDiameter, params, other, scale, flip, addDraw,
                            dimSpecs.dimSpecStart(), VLT_CBarEnd::kNoStirrupLock);
  poly2.addPointFront(poly1.vertex(0));
}

void VLT_CBarEndDef::addToPolyOutlineEnd(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter,
                                         double realDiameter, const VLT_CBarEndParameters& params,
                                         const VLT_CPolyAccessor& other, double scale, bool flip,
                                         VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpecStartEnd& dimSpecs,
                                         bool) const {
  m_end->addToPolyOutline(poly1, poly2, diameter, realDiameter, params, other, scale, flip, addDraw,
                          dimSpecs.dimSpecEnd(), VLT_CBarEnd::kNoStirrupLock);
  poly2.addPointFront(poly1.vertex(0));
}

void VLT_CBarEndDef::moveDim(VLT_CDimSpecStartEnd& dimSpecs, unsigned int index, const AcGeVector2d& displacement,
                             const VLT_CPolyAccessor& startOther, const VLT_CPolyAccessor& endOther,
                             const VLT_CBarEndParameters& params, double diameter, double realDiameter, double scale,
                             bool flip) const {
  unsigned int counter = 0;
  m_start->moveDim(dimSpecs.dimSpecStart(), index, counter, displacement, startOther, params, diameter, realDiameter,
                   scale, flip);
  m_end->moveDim(dimSpecs.dimSpecEnd(), index, counter, displacement, endOther, params, diameter, realDiameter,
                 scale, flip);
}
