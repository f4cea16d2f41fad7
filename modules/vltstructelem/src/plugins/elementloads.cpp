// The two formats of the element load list.
#include "vltstructelem/plugins/elementloads.h"

#include "db/dbapserv.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "element/database.h"
#include "element/display.h"
#include "vlt_assert/report.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/loaddata.h"

#include <vector>

template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_ElementLoads1>;

namespace vlt::be {

BEPlugin_ElementLoads1::BEPlugin_ElementLoads1() = default;
BEPlugin_ElementLoads1::~BEPlugin_ElementLoads1() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementLoads1::createPlugin() {
  return std::make_shared<BEPlugin_ElementLoads1>();
}

const std::string& BEPlugin_ElementLoads1::static_pluginId() {
  static const std::string id = "vlt.se.loads.1";
  return id;
}

const std::string& BEPlugin_ElementLoads1::pluginId() const { return static_pluginId(); }

void BEPlugin_ElementLoads1::add(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.insert(id);
}

void BEPlugin_ElementLoads1::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_ids.erase(id);
}

void BEPlugin_ElementLoads1::removeAll() {
  assertWriteEnabled();
  m_ids.clear();
}

void BEPlugin_ElementLoads1::recordGraphicsModifiedForAll() {
  VLT_DOZTransactionManager tm(nullptr);
  for (const AcDbObjectId& id : m_ids) {
    if (id.isNull() || id.isErased()) continue;
    AcDbObject* object = nullptr;
    if (tm.getObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (AcDbEntity* entity = AcDbEntity::cast(object)) entity->recordGraphicsModified(true);
  }
}

Acad::ErrorStatus BEPlugin_ElementLoads1::_write(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) {
    VLT_REPORT("pFiler");
    return Acad::eNullPtr;
  }
  if (const Acad::ErrorStatus es = filer->writeUInt32(static_cast<Adesk::UInt32>(m_ids.size())); es != Acad::eOk)
    return es;
  for (const AcDbObjectId& id : m_ids) {
    if (const Acad::ErrorStatus es = filer->writeHardPointerId(AcDbHardPointerId(id)); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus BEPlugin_ElementLoads1::_read(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (filer == nullptr) {
    VLT_REPORT("pFiler");
    return Acad::eNullPtr;
  }
  m_ids.clear();
  Adesk::UInt32 count = 0;
  if (const Acad::ErrorStatus es = filer->readUInt32(&count); es != Acad::eOk) return es;
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (const Acad::ErrorStatus es = filer->readHardPointerId(&id); es != Acad::eOk) return es;
    if (!id.isNull()) m_ids.insert(id);
  }
  return Acad::eOk;
}

void BEPlugin_ElementLoads1::describe(vlt::kit::PluginRecord<BEPlugin_ElementLoads1>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

BEPlugin_ElementLoads2::BEPlugin_ElementLoads2() : Plugin_ConnectedElements(HardPointers) {
  setBehaviour(kEraseWithOwner | kMarkGraphicsOnTransform);
}

BEPlugin_ElementLoads2::~BEPlugin_ElementLoads2() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementLoads2::createPlugin() {
  return std::make_shared<BEPlugin_ElementLoads2>();
}

const std::string& BEPlugin_ElementLoads2::static_pluginId() {
  static const std::string id = "vlt.se.loads.2";
  return id;
}

const std::string& BEPlugin_ElementLoads2::pluginId() const { return static_pluginId(); }

void BEPlugin_ElementLoads2::takeFrom(const BEPlugin_ElementLoads1& first) {
  assertWriteEnabled();
  for (const AcDbObjectId& id : first.ids()) add(id);
}

void BEPlugin_ElementLoads2::describe(vlt::kit::PluginRecord<BEPlugin_ElementLoads2>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

VLT_KIT_DEFINE_PLUGIN_FILERS(BEPlugin_ElementLoads2, Plugin_ConnectedElements);

namespace {

vlt::elem::ElementBase* openElement(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcDb::OpenMode mode) {
  AcDbObject* object = nullptr;
  if (id.isNull() || id.isErased() || tm.getObject(object, id, mode, false, false) != Acad::eOk) return nullptr;
  return dynamic_cast<vlt::elem::ElementBase*>(object);
}

}  // namespace

void BEPlugin_ElementLoads2::onOwnerChanged(vlt::elem::ElementBase&, unsigned int flags) {
  if ((flags & 3u) == 0) return;
  assertWriteEnabled();
  AcDbDatabase* db = databaseOf(owner());
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db);
  for (const AcDbObjectId& id : *this) {
    const bool valid = !id.isNull() && id.isValid();
    if (!valid) {
      VLT_ASSERT(!id.isNull() && id.isValid());
      continue;
    }
    vlt::elem::ElementBase* element = openElement(tm, id, AcDb::kForWrite);
    if (element == nullptr) continue;
    auto* load = element->findPlugin<vlt::elem::GenericLoad>();
    if (load == nullptr) {
      VLT_ASSERT(load);
      continue;
    }
    load->onUpdateVisualisationGeometry();
  }
}

void BEPlugin_ElementLoads2::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  const VLT_BEArea* area = owner() != nullptr ? VLT_BEArea::cast(&owner()->owner()) : nullptr;
  if (!settings.isOn(display::kHideAreaLoads) || area == nullptr) return;
  AcGePoint3d o = AcGePoint3d::kOrigin;
  if (const boost::optional<AcGePoint3d> origin = area->getCSOrigin()) {
    o = *origin;
  } else {
    VLT_ASSERT(0);
  }
  const AcGeVector3d x = area->localX();
  AcGeVector3d n = -area->normal();
  if (n.isZeroLength()) n = AcGeVector3d::kZAxis;
  if (n.dotProduct(draw.viewDir()) < 0.0) n = -n;
  const double s = settings.getSize(display::kLabelHeight);
  const double h = 0.5 * s;
  const double g = 0.25 * s;
  const AcGeVector3d y = x.crossProduct(n).normal();
  AcGeVector3d offset = (4.0 * h + g) * y + 2.0 * h * x;

  AcDbDatabase* db = area->database() != nullptr ? area->database() : databaseOf(owner());
  if (db == nullptr) return;
  std::vector<AcDbObjectId> changed;
  {
    VLT_DOZTransactionManager tm(db);
    const AcDbObjectId areaId = area->objectId();
    for (const AcDbObjectId& id : *this) {
      // Read only: the text place is display data, set without a change.
      vlt::elem::ElementBase* element = openElement(tm, id, AcDb::kForRead);
      if (element == nullptr) continue;
      auto* load = element->findPlugin<vlt::elem::FreeAreaLoad>();
      if (load == nullptr || load->getElement() != areaId) continue;
      vlt::elem::FreeAreaLoad::DrawAsTextData data;
      data.position = o + offset;
      data.direction = x;
      data.normal = n;
      data.textSize = h;
      data.attachment = AcDbMText::kTopLeft;
      if (load->showAsText(data)) changed.push_back(id);
      offset += (g + h) * y;
    }
  }
  if (!changed.empty()) acdbQueueForRegen(changed.data(), static_cast<int>(changed.size()));
}

bool BEPlugin_ElementLoads2::onSave(vlt::KeyValueStorage& storage) const {
  assertReadEnabled();
  std::vector<vlt::elem::LoadData> records;
  std::string prefix;
  AcDbDatabase* db = databaseOf(owner());
  if (db != nullptr) {
    VLT_DOZTransactionManager tm(db);
    for (const AcDbObjectId& id : *this) {
      const vlt::elem::ElementBase* element = openElement(tm, id, AcDb::kForRead);
      if (element == nullptr) continue;
      const auto* load = element->findPlugin<vlt::elem::GenericLoad>();
      if (load == nullptr) continue;
      vlt::elem::LoadData data;
      vlt::elem::loadPluginToLoadData(*load, data);
      records.push_back(data);
      if (prefix.empty()) {
        const std::type_info& kind = typeid(*load);
        if (kind == typeid(vlt::elem::FreePointLoad)) {
          prefix = "spt/";
        } else if (kind == typeid(vlt::elem::FreeLineLoad)) {
          prefix = "sln/";
        } else if (kind == typeid(vlt::elem::FreeAreaLoad)) {
          prefix = "sar/";
        }
      }
    }
  }
  storage.set(prefix + "loads/size", static_cast<int>(records.size()));
  for (std::size_t i = 0; i < records.size(); ++i) storage.set(prefix + "loads/" + std::to_string(i), records[i]);
  return true;
}

void notifyConnectedElements(vlt::elem::ElementBase& element) {
  element.acdb_assertWriteEnabled();
  for (const vlt::elem::ElementBase::PluginPtr& plugin : element.getConstPluginIterator()) {
    if (auto* loads = dynamic_cast<BEPlugin_ElementLoads2*>(plugin.get())) loads->recordGraphicsModifiedForAll();
  }
}

}  // namespace vlt::be
