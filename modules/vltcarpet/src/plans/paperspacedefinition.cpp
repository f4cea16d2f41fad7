// The process-wide plan definition object: records read from, resolved
// through and written into the extended data of viewports and layouts,
// each in the drawing its id belongs to, and the search for the viewport
// of a carpet's production plan.
#include "vltcarpet/paperspacedefinition.h"

#include "acad/resbuf.h"
#include "classes/registration.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/docdata.h"
#include "vltbase/transactionmanager.h"
#include "vltcarpet/arxinterface.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

// Resolves the plan settings that apply to a viewport or layout from the records kept in their
// extended data, and finds the viewport that shows a given carpet's production plan. Objects are
// reached through Access, Def parses and merges the records, and a viewport's own record is laid
// over that of its layout. One shared object holds the list of candidate viewport ids. The search
// refreshes that list before walking it, and a drawing watcher prunes it when a drawing goes away.
VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_PaperSpaceDefinition, AcDbObject, 0, L"VLT_ROLMAT_PAPERSPACEDEFINITION")

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

namespace {

// Keys both the read in ownRecord and the first item of the chain written by addDefForId; if the
// two differed, a written record would not be found again.
const wchar_t kApplication[] = L"VLT_ROLMAT";

VLT_CROLMAT_PaperSpaceDefinition* g_instance = nullptr;

// Objects opened through a transaction of the id's own drawing; nothing
// opens when the drawing takes no transaction.
class Access {
 public:
  // An invalid id or a runtime_error leaves transaction_ empty, so open() then returns null.
  explicit Access(AcDbObjectId id) {
    if (!id.isValid()) return;
    try {
      transaction_.emplace(id.database());
    } catch (const std::runtime_error&) {
      transaction_.reset();
    }
  }
  // Callers don't close the result; they keep the Access alive for as long as they use the
  // pointer.
  AcDbObject* open(AcDbObjectId id, AcDb::OpenMode mode) {
    if (!transaction_ || !id.isValid()) return nullptr;
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus status = transaction_->getObject(object, id, mode, false, false);
    VLT_ASSERT(status == Acad::eOk)(static_cast<int>(status));
    return status == Acad::eOk ? object : nullptr;
  }

 private:
  std::optional<VLT_DOZTransactionManager> transaction_;
};

// The object's own record: true when it has one.
bool ownRecord(const AcDbObject& object, Def& def) {
  // xData hands over a chain the caller must free, hence the owning pointer. Its first item is the
  // application name, so parsing starts at rbnext.
  vlt::host::ResbufPtr data(object.xData(kApplication));
  if (!data) return false;
  Def read;
  read.getFromXData(data->rbnext, object.database());
  def = read;
  return true;
}

// The owning block of a viewport; null for any other object and for a
// viewport whose owner is no block.
const AcDbBlockTableRecord* blockOfViewport(Access& access, const AcDbObject& object) {
  if (AcDbViewport::cast(&object) == nullptr || !object.ownerId().isValid()) return nullptr;
  return AcDbBlockTableRecord::cast(access.open(object.ownerId(), AcDb::kForRead));
}

}  // namespace

// Drops the viewport ids of a drawing the host destroys.
struct PlanDefinitionDrawings : VLT_CDocDataBase {
  PlanDefinitionDrawings() { vlt_getMDIDataManager()->attach(this); }
  ~PlanDefinitionDrawings() { vlt_getMDIDataManager()->detach(this); }
  PlanDefinitionDrawings(const PlanDefinitionDrawings&) = delete;
  PlanDefinitionDrawings& operator=(const PlanDefinitionDrawings&) = delete;
  // Ids of a destroyed drawing would dangle, and the next search would open them.
  void databaseToBeDestroyed(AcDbDatabase* db) override {
    if (g_instance != nullptr) g_instance->dropIdsOf(db);
  }
};

VLT_CROLMAT_PaperSpaceDefinition::VLT_CROLMAT_PaperSpaceDefinition() = default;
VLT_CROLMAT_PaperSpaceDefinition::VLT_CROLMAT_PaperSpaceDefinition(const Def& def) : m_def(def) {}
VLT_CROLMAT_PaperSpaceDefinition::~VLT_CROLMAT_PaperSpaceDefinition() = default;

VLT_CROLMAT_PaperSpaceDefinition& VLT_CROLMAT_PaperSpaceDefinition::operator=(
    const VLT_CROLMAT_PaperSpaceDefinition& other) {
  m_def = other.m_def;
  m_viewportIds = other.m_viewportIds;
  return *this;
}

VLT_CROLMAT_PaperSpaceDefinition& VLT_CROLMAT_PaperSpaceDefinition::instance() {
  // Built on the first call only, so the watcher is attached once, before the object it serves
  // exists.
  static PlanDefinitionDrawings drawings;
  if (g_instance == nullptr) g_instance = new VLT_CROLMAT_PaperSpaceDefinition();
  return *g_instance;
}

void VLT_CROLMAT_PaperSpaceDefinition::setDef(const Def& def) {
  assertWriteEnabled();
  m_def = def;
}

void VLT_CROLMAT_PaperSpaceDefinition::dropIdsOf(AcDbDatabase* database) {
  std::erase_if(m_viewportIds, [database](const AcDbObjectId& id) { return id.database() == database; });
}

// fromLayout becomes true only for a viewport in a block that has no record of its own, even if
// the layout has none either and the result is plain defaults. Example: layout productionPlan Yes
// and checkPlan No, viewport productionPlan Relay and checkPlan Yes, gives Yes for both.
Def VLT_CROLMAT_PaperSpaceDefinition::getDefForId(AcDbObjectId id, bool& fromLayout) const {
  fromLayout = false;
  Def result;
  if (!id.isValid()) return result;
  Access access(id);
  const AcDbObject* object = access.open(id, AcDb::kForRead);
  if (object == nullptr) return result;
  Def own;
  const bool hasOwn = ownRecord(*object, own);
  const AcDbBlockTableRecord* block = blockOfViewport(access, *object);
  // Layouts leave here, which also ends the recursion below after one step.
  if (block == nullptr) return hasOwn ? own : result;
  bool unused = false;
  result = getDefForId(block->getLayoutId(), unused);
  if (hasOwn) {
    result.mergeWith(own);
  } else {
    fromLayout = true;
  }
  return result;
}

Def VLT_CROLMAT_PaperSpaceDefinition::getDefForId(AcDbObjectId id) const {
  bool fromLayout = false;
  return getDefForId(id, fromLayout);
}

// Reads the object's own record without the layout's; def stays untouched when false is returned.
bool VLT_CROLMAT_PaperSpaceDefinition::getDefForIdRaw(AcDbObjectId id, Def& def) const {
  if (!id.isValid()) return false;
  Access access(id);
  const AcDbObject* object = access.open(id, AcDb::kForRead);
  return object != nullptr && ownRecord(*object, def);
}

void VLT_CROLMAT_PaperSpaceDefinition::addDefForId(AcDbObjectId id, const Def& def) const {
  if (!id.isValid()) return;
  Access access(id);
  AcDbObject* object = access.open(id, AcDb::kForWrite);
  if (object == nullptr) return;
  // Extended data must begin with the application name item. The string is allocated with
  // acutNewString because releasing the chain frees it.
  vlt::host::ResbufPtr chain(acutNewRb(AcDb::kDxfRegAppName));
  chain->resval.rstring = acutNewString(kApplication);
  def.addToXData(chain.get());
  const Acad::ErrorStatus status = object->setXData(chain.get());
  VLT_ASSERT(status == Acad::eOk)(static_cast<int>(status));
}

AcDbObjectId VLT_CROLMAT_PaperSpaceDefinition::findViewportContainingProductionPlanForCarpet(
    const AcDbObjectId& carpetId) {
  // Without the application object the stored list is searched as it stands.
  if (VLT_CROLMAT_ARX_Interface* application = VLT_CROLMAT_ARX_Interface::instance()) {
    assertWriteEnabled();
    AcDbObjectIdArray viewports;
    for (const AcDbObjectId& id : m_viewportIds) viewports.append(id);
    application->refreshPlanViewports(viewports);
    m_viewportIds.clear();
    for (int i = 0; i < viewports.length(); ++i) m_viewportIds.push_back(viewports[i]);
  }
  for (const AcDbObjectId& viewport : m_viewportIds) {
    const Def def = getDefForId(viewport);
    // The first match in list order wins. A Relay left unresolved does not count as Yes, and the
    // carpet must be listed by id.
    if (def.productionPlan == Def::RelayBool::Yes && def.carpetIds.count(carpetId) != 0) return viewport;
  }
  return AcDbObjectId::kNull;
}
