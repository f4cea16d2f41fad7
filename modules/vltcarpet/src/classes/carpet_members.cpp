// The carpet's names, its geometry in world coordinates, its bars, its
// reinforcement parameters, the plan filter and its steel lists.
#include "vltcarpet/carpet.h"

#include "vltbase/docdata.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpetname.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/steellist.h"

#include <cmath>
#include <optional>
#include <stdexcept>

// Names.

CString VLT_CROLMAT_Carpet::fullName() const {
  // A definition without a name gives an empty string, so callers get no signal that the name is
  // absent.
  const VLT_CROLMAT_CarpetName* name = m_definition.getCarpetName();
  return name != nullptr ? name->name() : CString();
}

CString VLT_CROLMAT_Carpet::elementName() const { return m_definition.elementName(); }

void VLT_CROLMAT_Carpet::changeElementName(const CString& element) {
  // Must come before the change: with its first argument true, the host files the object's state
  // for undo here, and a change made earlier would already be in that state.
  assertWriteEnabled(true, true);
  if (VLT_CROLMAT_CarpetName* name = m_definition.getCarpetName()) name->changeElementName(element);
}

bool VLT_CROLMAT_Carpet::isForSameElement(const VLT_CROLMAT_Carpet* other) const {
  const VLT_CROLMAT_CarpetName* name = m_definition.getCarpetName();
  // A carpet without a name belongs to no element, so it does not match even another nameless
  // carpet.
  return name != nullptr && other != nullptr && name->isForSameElement(other->m_definition.getCarpetName());
}

int VLT_CROLMAT_Carpet::carpetNumber() const { return static_cast<int>(m_definition.carpetNumber()); }

void VLT_CROLMAT_Carpet::setCarpetNumber(int number) {
  assertWriteEnabled(true, true);
  m_definition.setCarpetNumber(static_cast<unsigned long>(number));
}

// One table per drawing, shared by all its carpets and keyed by element name. The reference is
// live: the step after a read raises entries through it, and setNextFreeCarpetNumber overwrites
// them. A null drawing means the carpet's own.
std::map<CString, unsigned long>& VLT_CROLMAT_Carpet::getCarpetNumbers(AcDbDatabase* db) const {
  static VLT_CDocData<std::map<CString, unsigned long>> numbers;
  return numbers.get(db != nullptr ? db : database());
}

unsigned long VLT_CROLMAT_Carpet::nextFreeCarpetNumber(AcDbDatabase* db) const {
  const std::map<CString, unsigned long>& numbers = getCarpetNumbers(db);
  // Uses find rather than the index operator, so asking does not add an entry for an element that
  // has none; such an element yields 0.
  const auto found = numbers.find(elementName());
  return found != numbers.end() ? found->second : 0;
}

void VLT_CROLMAT_Carpet::setNextFreeCarpetNumber(int number) {
  // Replaces the entry even with a lower number, whereas a read only ever raises it. A negative
  // number wraps to 32 bits: -1 is stored as 4294967295.
  getCarpetNumbers()[elementName()] = static_cast<unsigned long>(static_cast<std::uint32_t>(number));
}

// Geometry.

AcGeVector3d VLT_CROLMAT_Carpet::definitionDirection() const {
  // The definition holds its directions in the carpet's own frame. Normalising after the transform
  // removes any scale the frame carries.
  return VLT_CSubEntity::rewriteVector(m_definition.definitionDirection()).transformBy(m_coordSystem).normal();
}

AcGeVector3d VLT_CROLMAT_Carpet::rollDirection() const {
  return VLT_CSubEntity::rewriteVector(m_definition.rollDirection()).transformBy(m_coordSystem).normal();
}

AcGePlane VLT_CROLMAT_Carpet::getCarpetPlane() const {
  const AcGePoint3d start = VLT_CSubEntity::rewritePoint(m_definition.startPoint()).transformBy(m_coordSystem);
  return AcGePlane(start, definitionDirection(), rollDirection());
}

// The start point and both directions come out in world coordinates, the directions at unit
// length. The edges and the carpet length are passed on as the definition holds them, untouched by
// the frame, and the last output is always 0.
void VLT_CROLMAT_Carpet::getCarpetDefinition(AcGePoint3d& start, AcGeVector3d& definitionDir, AcGeVector3d& rollDir,
                                             double& leftEdge, double& rightEdge, double& carpetLength,
                                             double& zero) const {
  start = VLT_CSubEntity::rewritePoint(m_definition.startPoint()).transformBy(m_coordSystem);
  definitionDir = definitionDirection();
  rollDir = rollDirection();
  leftEdge = m_definition.leftEdge();
  rightEdge = m_definition.rightEdge();
  carpetLength = m_definition.carpetLength();
  zero = 0.0;
}

// Rounds to the nearest slot on either side of the definition line.
AcGePoint3d VLT_CROLMAT_Carpet::nearestPointInGrid(const AcGePoint3d& point) const {
  const AcGePoint3d onPlane = point.orthoProject(getCarpetPlane());
  AcGePoint3d local = onPlane;
  // The definition's start and directions are in the carpet's frame, so the point is taken there
  // for the measuring and brought back at the end.
  local.transformBy(m_coordSystem.inverse());
  const AcGePoint2d q(local.x, local.y);
  const AcGeVector2d roll = m_definition.rollDirection();
  const AcGePoint2d start = m_definition.startPoint();
  const AcGeVector2d along = m_definition.definitionDirection();
  const double length = along.length();
  // Distance from the definition line, as cross product over length: with the line along (2, 0)
  // and an offset of (5, 0.4) this is |2 * 0.4 - 0 * 5| / 2 = 0.4. A line of no length would
  // divide by zero, so the distance to the start point is used instead.
  double a = length > 0.0 ? std::abs(along.crossProduct(q - start)) / length : (q - start).length();
  // The distance so far has no sign; points against the roll direction count as negative, so both
  // sides share one slot numbering through 0.
  if ((q - start).dotProduct(roll) < GL_EPS) a = -a;
  const double g = m_realisation.grid();
  // Without a positive grid there are no slots to divide by, and the point is returned projected
  // but not snapped. The negated test also catches a NaN.
  if (!(g > 0.0)) return onPlane;
  // With g = 0.15 and a = 0.40, floor(2.67 + 0.5) gives k = 3, a slot at 0.45, and the next line
  // moves the point 0.05 along the roll direction. For a = -0.40 the result is k = -3. Casting to
  // int instead of flooring would give -2 there.
  const double k = std::floor(a / g + 0.5);
  local -= VLT_CSubEntity::rewriteVector(roll) * (a - g * k);
  return local.transformBy(m_coordSystem);
}

// Bars.

double VLT_CROLMAT_Carpet::diameterOfBar(int marker) const {
  assertReadEnabled();
  return m_realisation.diameterOfBar(marker);
}

void VLT_CROLMAT_Carpet::describeDefect(int marker) const {
  assertReadEnabled();
  m_realisation.describeDefect(marker);
}

void VLT_CROLMAT_Carpet::getBarParameters(int marker, double& diameter, double& length) const {
  assertReadEnabled();
  m_realisation.getBarParameters(marker, diameter, length);
}

double VLT_CROLMAT_Carpet::changeDiameter(int marker, double diameter) {
  assertWriteEnabled(true, true);
  // The caller gets back the value reported by the realisation, not its own argument.
  const double set = m_realisation.changeDiameter(marker, diameter);
  m_hasManualChanges = true;
  repaintSteellists();
  recordGraphicsModified(true);
  return set;
}

void VLT_CROLMAT_Carpet::deleteBar(int marker) {
  assertWriteEnabled(true, true);
  m_realisation.deleteBar(marker);
  m_hasManualChanges = true;
  repaintSteellists();
  recordGraphicsModified(true);
}

void VLT_CROLMAT_Carpet::swapRollDirection() {
  assertWriteEnabled(true, true);
  // Definition and realisation are turned together; turning just one would leave the bars and the
  // definition with opposite roll directions.
  m_definition.swapRollDirection();
  m_realisation.swapRollDirection();
  recordGraphicsModified(true);
}

void VLT_CROLMAT_Carpet::readjustEdgesAndBeltsToBars() {
  assertWriteEnabled(true, true);
  // The present edges go in as starting values and are overwritten by reference, then stored. The
  // audit takes the same steps when it fixes errors.
  double left = m_definition.leftEdge();
  double right = m_definition.rightEdge();
  m_realisation.calculateBarEdges(left, right);
  m_definition.setEdges(left, right);
}

void VLT_CROLMAT_Carpet::checkDescriptors(unsigned mask) const {
  m_basic.checkDescriptors(mask);
  for (const VLT_CROLMAT_AdditionalReinforcement* layer : m_additionalLayers) {
    if (layer != nullptr) layer->checkDescriptors(mask);
  }
}

void VLT_CROLMAT_Carpet::checkOwners() const {
  // Both sets hold bare pointers for comparison and own nothing, so they are valid only during
  // this call.
  std::set<const VLT_CROLMAT_Reinforcement*> layers{&m_basic};
  for (const VLT_CROLMAT_AdditionalReinforcement* layer : m_additionalLayers) {
    if (layer != nullptr) layers.insert(layer);
  }
  std::set<const VLT_CROLMAT_Steelbar*> bars;
  for (const VLT_CROLMAT_Reinforcement* layer : layers) {
    for (const auto& bar : layer->containedBars()) bars.insert(bar.get());
  }
  m_realisation.checkOwners(layers, bars);
}

// Reinforcement parameters.

void VLT_CROLMAT_Carpet::getBasicLayingParameters(double& first, double& second) const {
  assertReadEnabled();
  // Callers should give both outputs a value beforehand, since they may come back unchanged.
  // Exceptions of types other than int pass through.
  try {
    getArea().getBasicLayingParams(m_onLowerLayer, m_inXsiDirection, first, second);
  } catch (int) {
    // The area has no laying for the carpet's layer: the outputs stay.
  }
}

double VLT_CROLMAT_Carpet::getMaxErfAs() const {
  assertReadEnabled();
  return getArea().getMaxErfAs(m_onLowerLayer, m_inXsiDirection);
}

// Flags.

bool VLT_CROLMAT_Carpet::ignoreExistingReinf() const {
  assertReadEnabled();
  return m_ignoreExistingReinf;
}

void VLT_CROLMAT_Carpet::ignoreExistingReinf(bool ignore) {
  assertWriteEnabled(true, true);
  m_ignoreExistingReinf = ignore;
}

bool VLT_CROLMAT_Carpet::ignoreMandatoryEdges() const {
  assertReadEnabled();
  return m_ignoreMandatoryEdges;
}

void VLT_CROLMAT_Carpet::ignoreMandatoryEdges(bool ignore) {
  assertWriteEnabled(true, true);
  m_ignoreMandatoryEdges = ignore;
}

void VLT_CROLMAT_Carpet::madeManualChange() {
  assertWriteEnabled(true, true);
  m_hasManualChanges = true;
}

bool VLT_CROLMAT_Carpet::hasBelts() const { return !m_automaticLaying && !getProperties().noBelts(); }

bool VLT_CROLMAT_Carpet::noBasicLaying() const {
  assertReadEnabled();
  return !m_basic.createBars();
}

// Plans and steel lists.

bool VLT_CROLMAT_Carpet::showMe(VLT_CROLMAT_PaperSpaceDefinition::Def& def) const {
  // An automatically laid carpet is shown whatever the name, layer, direction and carpet list say.
  // The plan kinds are written back into the caller's definition, so it must not be reused for
  // another carpet as if unchanged.
  if (m_automaticLaying) {
    def.productionPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
    def.layingPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
    def.checkPlan = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::Yes;
    return true;
  }
  const VLT_CROLMAT_CarpetName* name = m_definition.getCarpetName();
  bool shown = name == nullptr || name->showThisCarpet(def);
  // Only an explicit No hides the carpet; any other setting leaves the name's answer standing.
  if (m_onLowerLayer ? def.lowerLayer == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No : def.upperLayer == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No) shown = false;
  if (m_inXsiDirection ? def.xsiDirection == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No : def.etaDirection == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No) shown = false;
  // A non-empty carpet list decides alone and overrides the name, layer and direction results
  // above. With an empty list those results hold.
  if (def.allCarpets == VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && !def.carpetIds.empty()) {
    // A carpet not yet in a drawing has a null id, so it is looked up under the id of the carpet
    // it was copied from.
    const AcDbObjectId id = objectId().isNull() ? m_copiedFromId : objectId();
    return def.carpetIds.count(id) != 0;
  }
  return shown;
}

bool VLT_CROLMAT_Carpet::showMe(const AcDbObjectId& viewport, VLT_CROLMAT_PaperSpaceDefinition::Def& def) const {
  {
    // The viewport's record is read inside a transaction of the working
    // drawing (none without one). Without a viewport (model space) there is
    // no record to read, and no transaction is begun.
    std::optional<VLT_DOZTransactionManager> transaction;
    if (viewport.isValid() && vlt::base::detail::workingDatabase() != nullptr) {
      try {
        transaction.emplace();
      } catch (const std::runtime_error&) {
        // If the transaction cannot be started, the definition is still fetched, just without one.
        transaction.reset();
      }
    }
    // Fetched inside the block so that the transaction is still open; it ends with the block,
    // before the filter runs.
    def = VLT_CROLMAT_PaperSpaceDefinition::instance().getDefForId(viewport);
  }
  return showMe(def);
}

void VLT_CROLMAT_Carpet::repaintSteellists() {
  for (const AcDbObjectId& id : m_steelLists) {
    VLT_CROLMAT_SteelList* list = nullptr;
    // A list that cannot be opened for writing is skipped, and the others are still repainted.
    if (acdbOpenObject(list, id, AcDb::kForWrite) != Acad::eOk || list == nullptr) continue;
    list->assertWriteEnabled(true, true);
    list->recordGraphicsModified(true);
    // A list with a null id belongs to no drawing, so it is deleted. One in a drawing is owned by
    // it and must be closed, or it would stay open for write and block later opens.
    if (list->objectId().isNull()) {
      delete list;
    } else {
      list->close();
    }
  }
}
