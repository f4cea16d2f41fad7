// The mesh parameters: the set of each drawing, its first initialisation,
// the grades of each layout and the standard's fallback name.
#include "vltrebar/meshparam.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"

#include <stdexcept>

namespace {

AcDbDatabase* meshparamWorkingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// The grade a host without the editor application gives.
CString builtInGrade(int which) {
  CString grade;
  if (which == 0) {
    vlt_bsmatrDBX(grade);
  } else if (which == 1) {
    vlt_bmmatrDBX(grade);
  } else {
    wchar_t buffer[32] = {};
    grade = vlt_bbmatrDBX(buffer);
  }
  return grade;
}

}  // namespace

VLT_CDocDataP<VLT_CMeshParam*> VLT_CMeshParam::ms_pInstance;

VLT_CMeshParam::VLT_CMeshParam(AcDbDatabase* db) : m_pDb(db) {
  const AcDbObjectId key = currentLayoutKey();
  m_SteelGrade.emplace(key, CString());
  m_MeshGrade.emplace(key, CString());
  m_ConcreteGrade.emplace(key, CString());
}

VLT_CMeshParam::~VLT_CMeshParam() = default;

std::unique_ptr<VLT_CMeshParam> VLT_CMeshParam::makeScratch() {
  return std::unique_ptr<VLT_CMeshParam>(new VLT_CMeshParam(nullptr));
}

const VLT_CMeshParam* VLT_CMeshParam::instance(AcDbDatabase* db) {
  AcDbDatabase* target = db != nullptr ? db : meshparamWorkingDatabase();
  VLT_CMeshParam*& slot = ms_pInstance.get(target);
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  if (slot == nullptr) {
    slot = new VLT_CMeshParam(target);
    if (app != nullptr) {
      app->initMeshParam(slot, db);
    } else if (slot->m_UsedNorm.IsEmpty()) {
      slot->m_UsedNorm = L"DIN_1045.INI";
    }
  }
  // The application may have reached other drawings' sets meanwhile.
  VLT_CMeshParam* set = ms_pInstance.get(target);
  if (app != nullptr && set->m_InitDone == 0) app->initMeshParam(set, nullptr);
  return set;
}

VLT_CMeshParam* VLT_CMeshParam::instanceNc(AcDbDatabase* db) {
  if (db == nullptr || db == meshparamWorkingDatabase()) assertWriteEnabled();
  return const_cast<VLT_CMeshParam*>(instance(db));
}

void VLT_CMeshParam::assertWriteEnabled() {
  if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) app->assertMeshParamWriteEnabled();
}

AcDbObjectId VLT_CMeshParam::currentLayoutKey() const {
  AcDbDatabase* working = meshparamWorkingDatabase();
  AcDbDatabase* db = m_pDb != nullptr ? m_pDb : working;
  if (db == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId layout =
      db == working ? acdbHostApplicationServices()->activeLayoutBlockTableRecordId() : db->currentSpaceId();
  if (layout.isNull()) return AcDbObjectId::kNull;
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbObject* block = nullptr;
    if (manager.getObject(block, layout, AcDb::kForRead) == Acad::eOk && block != nullptr) return block->objectId();
  } catch (const std::runtime_error&) {
    // No transaction to be had: the null key.
  }
  return AcDbObjectId::kNull;
}

const CString& VLT_CMeshParam::grade(GradeMap& map, AcDbDatabase* db, Grade which) const {
  AcDbDatabase* working = meshparamWorkingDatabase();
  const bool current = db != nullptr && db == working;
  const bool foreign = db != nullptr && db != working;
  const AcDbObjectId key = foreign ? AcDbObjectId::kNull : currentLayoutKey();
  auto found = current ? map.find(key) : map.begin();
  if (found != map.end() && !found->second.IsEmpty()) return found->second;

  // The answer goes to the layout asked; another drawing's lookup fills the
  // entry it read (its first), so the working drawing's set is untouched.
  auto store = [&](const CString& value) -> const CString& {
    CString& slot = !foreign ? map[key] : map.empty() ? map[currentLayoutKey()] : map.begin()->second;
    slot = value;
    return slot;
  };
  if (!foreign) assertWriteEnabled();
  if (VLT_CViewObject2ARX* view = VLT_CViewObject::getProtExt()) {
    CString answer;
    VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
    if (which == Grade::kSteel) {
      answer = view->getDefaultSteelGrade();
    } else if (app != nullptr && which == Grade::kMesh) {
      app->getMeshGradeDefault(answer, true);
    } else if (app != nullptr) {
      app->getConcreteGradeDefault(answer, true);
    }
    return store(answer);
  }
  if (map.empty()) return store(builtInGrade(static_cast<int>(which)));
  const CString first = map.begin()->second;
  store(first);
  return map.begin()->second;
}

const CString& VLT_CMeshParam::getSteelGrade(AcDbDatabase* db) const { return grade(m_SteelGrade, db, Grade::kSteel); }

const CString& VLT_CMeshParam::getMeshGrade(AcDbDatabase* db) const { return grade(m_MeshGrade, db, Grade::kMesh); }

const CString& VLT_CMeshParam::getConcreteGrade(AcDbDatabase* db) const {
  return grade(m_ConcreteGrade, db, Grade::kConcrete);
}

void VLT_CMeshParam::initDefaultValuesDBX() {
  // Into this set, whichever drawing it belongs to; the editor application
  // hears of a change to the working drawing's.
  if (m_pDb == nullptr || m_pDb == meshparamWorkingDatabase()) assertWriteEnabled();
  setMeshGrade(builtInGrade(1));
  setSteelGrade(builtInGrade(0));
  setConcreteGrade(builtInGrade(2));
  m_ConcreteLapLength = 3.0;
}

CString VLT_CMeshParam::getUsedNormFallBack() const {
  CString name = m_UsedNorm;
  const int underscore = name.Find(L'_');
  if (underscore >= 1) name = name.Left(underscore) + L".INI";
  return name;
}

double VLT_CMeshParam::getTessmorInfluenceFactor(int i) const {
  VLT_ASSERT(i == 0 || i == 1)(i).warning("no influence factor of that index");
  return i == 0 || i == 1 ? m_TessmorInfluenceFactor[i] : 0.0;
}

void VLT_CMeshParam::setTessmorInfluenceFactor(int i, double value) {
  VLT_ASSERT(i == 0 || i == 1)(i).warning("no influence factor of that index");
  if (i == 0 || i == 1) m_TessmorInfluenceFactor[i] = value;
}
