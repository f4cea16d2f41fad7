// The FE load's fields: construction, guarded setters, binding to its owner,
// the owner's length, comparison, copying, and what it asks the editor
// application (records, split, texts, erase, clones).
#include "vltfemodel/feload.h"

#include "acad/resbuf.h"
#include "vlt_assert/report.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/linear.h"
#include "vltfemodel/node.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/truss.h"
#include "vltmodulekit/guard.h"

#include <cwchar>

ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CPLFELoad, AcDbEntity);

namespace {


// The category an element kind implies.
Adesk::Int32 categoryOf(Adesk::Int32 type) {
  // Cables have no kind of their own: setOwnerElement gives them kTruss, hence category 3. A beam
  // load may also carry a category other than the 6 given here, which is why getCategory reads the
  // stored value for beams.
  switch (type) {
    case VLT_CPLFELoad::kTruss: return 3;
    case VLT_CPLFELoad::kNode: return 4;
    case VLT_CPLFELoad::kBoundary: return 2;
    case VLT_CPLFELoad::kBeam: return 6;
    case VLT_CPLFELoad::kQuad: return 5;
    default: return 1;
  }
}

// The layer name copy of the load, freed at the end of its scope.
struct LayerName {
  // layer() hands the caller a buffer to free, so this object owns the name for its whole life.
  explicit LayerName(const VLT_CPLFELoad& load) : name(load.layer()) {}
  ~LayerName() { acutDelBuffer(name); }
  // A copy would share the pointer, and the second destructor would free the same buffer again.
  LayerName(const LayerName&) = delete;
  LayerName& operator=(const LayerName&) = delete;
  std::size_t length() const { return name == nullptr ? 0 : std::wcslen(name); }
  ACHAR* name;
};

}  // namespace

// Distribution starts as kLine; a caller that wants a single load has to change it afterwards or
// use the other constructor.
VLT_CPLFELoad::VLT_CPLFELoad(ElementType type, double startParam, double loadLength)
    : m_elementType(type),
      m_startParam(startParam),
      m_loadLength(loadLength),
      m_distribution(kLine),
      m_category(categoryOf(type)) {
  // Type 10 has the tens digit 1, so the drawing code treats a new load as a force and not as a
  // moment.
  m_iLoadType = 10;
}

// Takes the distribution from the caller and leaves start parameter and load length at their
// member defaults.
VLT_CPLFELoad::VLT_CPLFELoad(ElementType type, Distribution distribution)
    : m_elementType(type), m_distribution(distribution), m_category(categoryOf(type)) {
  m_iLoadType = 10;
}

VLT_CPLFELoad::~VLT_CPLFELoad() = default;

// A load that has not yet been added to a database falls back to the host's working database, so
// the transactions opened by the methods below still have a drawing to work on.
AcDbDatabase* VLT_CPLFELoad::drawing() const {
  if (AcDbDatabase* db = database(); db != nullptr) return db;
  return acdbHostApplicationServices()->workingDatabase();
}

// ---------------------------------------------------------------- getters

Adesk::Int32 VLT_CPLFELoad::loadCase() const {
  assertReadEnabled();
  return m_loadCase;
}
double VLT_CPLFELoad::endValue() const {
  assertReadEnabled();
  return m_endValue;
}
bool VLT_CPLFELoad::isVisible() const {
  assertReadEnabled();
  return m_visible;
}
bool VLT_CPLFELoad::getUniformDistribution() const {
  assertReadEnabled();
  return m_uniform;
}
VLT_CPLFELoad::Distribution VLT_CPLFELoad::getDistribution() const {
  assertReadEnabled();
  return static_cast<Distribution>(m_distribution);
}
vlt::elem::LoadTypeCategory VLT_CPLFELoad::getLoadTypeCategory() const {
  assertReadEnabled();
  return static_cast<vlt::elem::LoadTypeCategory>(m_category);
}
// For trusses, nodes and boundaries the kind decides and the stored category is ignored: a node
// load with a stored 5 still answers 4. Beams and quads answer what is stored, and an unknown kind
// gives 1.
vlt::elem::LoadTypeCategory VLT_CPLFELoad::getCategory() const {
  switch (m_elementType) {
    case kTruss:
    case kNode:
    case kBoundary: return static_cast<vlt::elem::LoadTypeCategory>(categoryOf(m_elementType));
    case kBeam:
    case kQuad: return static_cast<vlt::elem::LoadTypeCategory>(m_category);
    default: return static_cast<vlt::elem::LoadTypeCategory>(1);
  }
}
// Every distribution other than kSingle is reported as a line.
vlt::elem::LoadDistribution VLT_CPLFELoad::getLtDistribution() const {
  assertReadEnabled();
  return m_distribution == kSingle ? vlt::elem::LD_POINT : vlt::elem::LD_LINE;
}
// Works the length out anew at each call, so it follows changes of the owner's geometry. It writes
// the member on the way, hence no const.
double VLT_CPLFELoad::getElementLength() {
  assertReadEnabled();
  determineElementLength();
  return m_elementLength;
}

// ---------------------------------------------------------------- setters

Acad::ErrorStatus VLT_CPLFELoad::setLoadType(Adesk::Int32 type) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_iLoadType = type;
  recordGraphicsModified(true);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELoad::setLoadCase(Adesk::Int32 loadCase) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_loadCase = loadCase;
  const LayerName layerName(*this);
  // The extension is told after the member is set, so it sees the new load case. The layer name
  // needs at least ten characters: nine or fewer, or no name at all, keep the call from being
  // made. A load case of 0 or below is stored but not announced.
  if (VLT_CPLFELoadARX* ext = getProtocolExtension(); ext != nullptr && layerName.length() > 9 && loadCase >= 1)
    ext->loadCaseChanged(this);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELoad::setStartParam(double param) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_startParam = param;
  recordGraphicsModified(true);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELoad::setLoadLength(double length) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  // A negative length is refused and the old one stays; zero is accepted.
  if (length < 0.0) return Acad::eInvalidInput;
  m_loadLength = length;
  recordGraphicsModified(true);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELoad::setStartValue(double value) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_startValue = value;
  // A quad load keeps the start value a second time as its first load value, so both have to
  // change together.
  if (auto* quad = VLT_CPLQuadLoad::cast(this); quad != nullptr) quad->setLoadValue1(value);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELoad::setEndValue(double value) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_endValue = value;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFELoad::setVisible(bool visible) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  m_visible = visible;
  return Acad::eOk;
}

void VLT_CPLFELoad::setUniformDistribution(bool uniform) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_uniform = uniform;
}

void VLT_CPLFELoad::setDistribution(Distribution distribution) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_distribution = distribution;
}

void VLT_CPLFELoad::setLoadTypeCategory(vlt::elem::LoadTypeCategory category) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  m_category = category;
}

// Unlike the other setters it stores the length even during undo or redo; only the write assertion
// is skipped then.
void VLT_CPLFELoad::_setElementLength(double length) {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) assertWriteEnabled();
  m_elementLength = length;
}

// Has neither the undo guard nor a write assertion, so the caller must already have the load open
// for writing. setOwnerElement asserts this first, and the beam load's record code calls it while
// reading.
void VLT_CPLFELoad::setElementKind(ElementType type, Adesk::Int32 category) {
  m_elementType = type;
  m_category = category;
}

// Overwrites whatever category was stored, so a beam load holding 7 goes back to 6.
void VLT_CPLFELoad::_determineLTCat() { m_category = categoryOf(m_elementType); }

// ---------------------------------------------------------------- binding

Acad::ErrorStatus VLT_CPLFELoad::setOwnerElement(const AcDbObjectId& owner) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing());
    // The old owner drops the load before the new one adds it. With the order reversed, binding
    // again to the same owner would add the load and then remove it.
    if (!m_ownerElement.isNull()) {
      if (auto* old = vltGetObject<VLT_CPLFEBase>(tm, m_ownerElement, AcDb::kForWrite, true); old != nullptr)
        old->removeElementLoad(objectId());
    }
    // The ID is stored before the owner is opened. If opening fails, the load keeps this ID
    // together with its previous element number and kind.
    m_ownerElement = owner;
    AcDbObject* object = nullptr;
    if (owner.isNull() || tm.getObject(object, owner, AcDb::kForWrite, true) != Acad::eOk || object == nullptr ||
        object->isAProxy())
      return Acad::eOk;
    auto* element = dynamic_cast<VLT_CPLFEBase*>(object);
    if (element == nullptr) return Acad::eOk;
    element->addElementLoad(objectId());
    m_elementNumber = static_cast<Adesk::Int32>(element->getNumber());
    // Compares exact classes, not ancestry: an object of a class derived from one of these matches
    // no branch, and the load keeps its kind and category.
    const AcRxClass* type = object->isA();
    if (type == VLT_CPLNode::desc()) {
      setElementKind(kNode, 4);
    } else if (type == VLT_CPLFECable::desc() || type == VLT_CPLFETruss::desc()) {
      setElementKind(kTruss, 3);
    } else if (type == VLT_CBeam::desc()) {
      // Only the kind is set. The category stays, because a beam load can hold one that the kind
      // does not imply, such as 7 for a line load.
      m_elementType = kBeam;
    } else if (type == VLT_CPLFEBoundary::desc()) {
      setElementKind(kBoundary, 2);
    } else if (type == VLT_CPLQuad::desc()) {
      setElementKind(kQuad, 5);
    }
    return Acad::eOk;
  });
}

// Starts from 0.0 and replaces it only when a linear owner was found. Node, boundary and quad
// loads, loads without an owner and failed lookups thus all end with length 0.0, never with a
// value from an earlier call.
void VLT_CPLFELoad::determineElementLength() {
  m_elementLength = 0.0;
  if ((m_elementType != kBeam && m_elementType != kTruss) || m_ownerElement.isNull()) return;
  vlt::kit::shieldedVoid([&] {
    VLT_DOZTransactionManager tm(drawing());
    AcDbObject* object = nullptr;
    if (tm.getObject(object, m_ownerElement, AcDb::kForRead, true) != Acad::eOk || object == nullptr) {
      VLT_REPORT("pEnt != nullptr");
      return;
    }
    if (const auto* line = VLT_CPLFELinear::cast(object); line != nullptr) m_elementLength = line->length();
  });
}

// ---------------------------------------------------------------- comparison and copying

bool VLT_CPLFELoad::arePropertiesIdenticalTo(VLT_CPLFELoad* other) {
  if (other == nullptr) return false;
  return m_iLoadType == other->m_iLoadType && m_loadCase == other->m_loadCase &&
         m_startValue == other->m_startValue && m_endValue == other->m_endValue &&
         m_startParam == other->m_startParam && m_loadLength == other->m_loadLength &&
         m_distribution == other->m_distribution && m_uniform == other->m_uniform &&
         getElementLength() == other->getElementLength();
}

// The owner ID is not copied, so the load stays bound to its own element even though it takes over
// the source's element number and length. Derived loads call this first and then copy their own
// fields.
void VLT_CPLFELoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  VLT_CPLLoadBase::copyPropertiesFrom(other);
  const auto* source = dynamic_cast<const VLT_CPLFELoad*>(other);
  if (source == nullptr) return;
  // The setters do more than assign: they assert write access, which the plain assignments below
  // rely on, ask for a redraw, keep a quad load's first value in step and may tell the extension
  // about the load case.
  setLoadType(source->m_iLoadType);
  setLoadCase(source->m_loadCase);
  setStartValue(source->m_startValue);
  setEndValue(source->m_endValue);
  setStartParam(source->m_startParam);
  setLoadLength(source->m_loadLength);
  m_elementType = source->m_elementType;
  m_visible = source->m_visible;
  m_distribution = source->m_distribution;
  m_category = source->m_category;
  m_uniform = source->m_uniform;
  m_elementNumber = source->m_elementNumber;
  m_elementLength = source->m_elementLength;
  const LayerName own(*this);
  // Sets the layer the load has at this point once more, this time with its subentities included.
  // The false argument keeps hidden layers from being accepted.
  if (own.name != nullptr) setLayer(own.name, Adesk::kTrue, false);
}

// ---------------------------------------------------------------- the editor application

Acad::ErrorStatus VLT_CPLFELoad::createADBEntry(tagADB_TRUS_LOA& record) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  return ext == nullptr ? Acad::eInvalidInput : ext->createADBEntry(this, record);
}
Acad::ErrorStatus VLT_CPLFELoad::createADBEntry(tagADB_CABL_LOA& record) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  return ext == nullptr ? Acad::eInvalidInput : ext->createADBEntry(this, record);
}
Acad::ErrorStatus VLT_CPLFELoad::createADBEntry(tagADB_BEAM_SL& record, double value) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  return ext == nullptr ? Acad::eInvalidInput : ext->createADBEntry(this, record, value);
}
Acad::ErrorStatus VLT_CPLFELoad::createADBEntry(tagADB_BEAM_DL& record, double value) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  return ext == nullptr ? Acad::eInvalidInput : ext->createADBEntry(this, record, value);
}

// Without the extension the answer is eOk and neither output pointer is touched. Callers should
// set both to null beforehand and test them, not just the status.
Acad::ErrorStatus VLT_CPLFELoad::splitAt(double position, VLT_CPLFELoad*& first, VLT_CPLFELoad*& second, double a,
                                         double b) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  return ext == nullptr ? Acad::eOk : ext->splitAt(this, position, first, second, a, b);
}

void VLT_CPLFELoad::infoEdit() {
  if (VLT_CPLFELoadARX* ext = getProtocolExtension(); ext != nullptr) ext->infoEdit(this);
}

CString VLT_CPLFELoad::getLoadTypeText() const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  return ext == nullptr ? CString(L"??") : ext->getLoadTypeText(this);
}

// Serves both directions, as the host calls it with erasing false when an object is unerased. eOk
// lets the host carry on; during undo or redo the extension is left out, so its own follow-up work
// is not done a second time.
Acad::ErrorStatus VLT_CPLFELoad::subErase(Adesk::Boolean erasing) {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  if (VLT_DOZTransactionManager::getUndoRedoActive() || ext == nullptr) return Acad::eOk;
  return ext->erase(this, erasing);
}

// Without the editor application the host's own clones, so that copies and
// inserted drawings keep their loads.
Acad::ErrorStatus VLT_CPLFELoad::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  if (ext == nullptr) return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
  // The extension takes over the whole cloning: the host's version is not called in addition, so
  // the clone and its entry in the ID map are left to the extension.
  return ext->deepClone(owner, clone, idMap, isPrimary, this);
}

Acad::ErrorStatus VLT_CPLFELoad::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                Adesk::Boolean isPrimary) const {
  VLT_CPLFELoadARX* ext = getProtocolExtension();
  if (ext == nullptr) return AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
  return ext->wblockClone(owner, clone, idMap, isPrimary, this);
}
