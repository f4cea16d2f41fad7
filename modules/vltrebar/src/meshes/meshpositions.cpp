// Mesh positions: labels of placed meshes, their numbering while fields
// draw, extract bar marks of stirrup meshes, erasing and unerasing, the
// notices of the position manager, and the erase list of locked fields.
#include "vltrebar/meshplaced.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/resources.h"

#include "classes/kindofblock.h"

#include <stdexcept>

namespace {

VLT_CDocData<int>& askForLike() {
  static VLT_CDocData<int> all(0);
  return all;
}

VLT_CDocData<std::set<AcDbObjectId>>& meshpositionsEraseLists() {
  static VLT_CDocData<std::set<AcDbObjectId>> all;
  return all;
}

AcDbDatabase* meshpositionsDatabaseOf(const VLT_CMeshPlaced& placed) {
  const VLT_CAcMeshField* field = placed.getMeshField();
  return field != nullptr ? field->database() : nullptr;
}

// The bar mark a set of the manager is drawn from: its first member when
// that is an extract (extracts come first under a label). It is what
// getExtractNc answers for a sheet of that label outside a block.
VLT_CBarMark* extractAmong(const VLT_CPM<VLT_CMeshBarBase>::Members& members) {
  if (members.empty() || !(*members.begin())->isExtract()) return nullptr;
  return dynamic_cast<VLT_CBarMark*>(*members.begin());
}

}  // namespace

CString VLT_CMeshPlaced::firstPos() { return VLT_CMeshBarBase::firstPos(); }
CString VLT_CMeshPlaced::nextPos(const CString& label) { return VLT_CMeshBarBase::nextPos(label); }
void VLT_CMeshPlaced::destroyPM() { VLT_CMeshBarBase::destroyPM(); }
void VLT_CMeshPlaced::setAskForLike(int value) { askForLike().get() = value; }
int VLT_CMeshPlaced::getAskForLike() { return askForLike().get(); }

CString VLT_CMeshPlaced::msg4Empty() {
  CString text;
  return vlt_loadResString(text, 40191, L"In der Zeichnung gibt es momentan keine Matten");
}
CString VLT_CMeshBarBase::msg4Empty() { return VLT_CMeshPlaced::msg4Empty(); }

void VLT_CMeshPlaced::newGreatest() {
  VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt();
  if (app == nullptr) return;
  if (app->canSendMacro() == 0) {
    app->onMacroDeferred();
    return;
  }
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) app->sendMacro(L"(S:VLT_B_BNNEWTOP) ");
}
void VLT_CMeshBarBase::newGreatest() { VLT_CMeshPlaced::newGreatest(); }

void VLT_CMeshBarBase::objectAddedToPM(const VLT_CMeshBarBase* object) {
  const auto* mark = dynamic_cast<const VLT_CBarMark*>(object);
  if (mark == nullptr) return;
  VLT_CBMGrid::GridMap& grids = mark->isAStirrup() ? VLT_CBMGrid::getAllBMGridsSMNc() : VLT_CBMGrid::getAllBMGridsRCNc();
  for (auto& entry : grids)
    if (entry.second != nullptr) VLT_CBarMark::setGridToBeRedrawn(entry.second);
}
void VLT_CMeshBarBase::objectDeletedFromPM(const VLT_CMeshBarBase* object) { objectAddedToPM(object); }

void VLT_CMeshPlaced::setLabel(const CString& label) {
  if (VLT_CAcMeshField* field = getMeshField(); field != nullptr && !field->objectId().isNull() &&
                                                field->database() != nullptr) {
    try {
      VLT_DOZTransactionManager manager(field->database());
      AcDbObject* object = nullptr;
      const Acad::ErrorStatus es = manager.getObject(object, field->objectId(), AcDb::kForWrite);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk) field->assertWriteEnabled(true, true);
    } catch (const std::runtime_error&) {
      VLT_ASSERT(!"no transaction on the field's drawing");
    }
  }
  CString trimmed = label;
  trimmed.Trim();
  m_Label = trimmed;
}

int VLT_CMeshPlaced::try2FindChangedLabel() {
  for (const auto& [take, replace] : VLT_CAcMeshField::getLabels2Change()) {
    if (m_Label != replace) continue;
    m_Label = take;
    if (getExtract() != nullptr) return 1;
  }
  return 0;
}

const VLT_CBarMark* VLT_CMeshPlaced::getExtract() const { return getExtractNc(); }

VLT_CBarMark* VLT_CMeshPlaced::getExtractNc() const {
  if (VLT_CPM<VLT_CMeshBarBase>* manager = vlt_findPM(meshpositionsDatabaseOf(*this)))
    if (auto* mark = dynamic_cast<VLT_CBarMark*>(manager->findExtract(*this))) return mark;
  const VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr || kindOfBlock() == VLT_CNBEnums::kNoBlock || field->database() == nullptr) return nullptr;
  // A field of a block definition: its objects are in no manager.
  try {
    VLT_DOZTransactionManager manager(field->database());
    AcDbObject* owner = nullptr;
    if (manager.getObject(owner, field->ownerId(), AcDb::kForRead) != Acad::eOk) return nullptr;
    auto* block = AcDbBlockTableRecord::cast(owner);
    if (block == nullptr) return nullptr;
    AcDbBlockTableRecordIterator* it = nullptr;
    if (block->newIterator(it) != Acad::eOk || it == nullptr) return nullptr;
    VLT_CBarMark* found = nullptr;
    for (; !it->done() && found == nullptr; it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) != Acad::eOk) continue;
      AcDbObject* object = nullptr;
      if (manager.getObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
      if (auto* mark = VLT_CBarMark::cast(object); mark != nullptr && mark->getLabel() == m_Label) found = mark;
    }
    delete it;
    return found;
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

double VLT_CMeshPlaced::getTotalNr(const CString& label) const {
  if (m_Label != label) return 0.0;
  const VLT_CBarMark* mark = getExtract();
  if (mark == nullptr || mark->getSMLength() == 0.0) return 0.0;
  const double l = mark->getSMLength();
  if (getMeshView() == kMPOS)
    if (const VLT_CCPRMFrame* frame = getCPRMFrame4Pt(getInsertPt())) return frame->getLengthOfAllLayings() / l;
  return (mark->getSMLong() != 0 ? m_RealWidth : m_RealLength) / l;
}

int VLT_CMeshPlaced::correctPM(const AcGiCommonDraw* draw) {
  VLT_CAcMeshField* field = getMeshField();
  if (field == nullptr) return 1;
  if (field->getDrawingMesh() != nullptr) return 1;
  AcDbDatabase* db = field->database();
  if (isAStirrup() && getExtract() == nullptr && try2FindChangedLabel() == 0) {
    if (!field->objectId().isNull()) field->recordGraphicsModified(true);
    return 1;
  }
  VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM(db);
  // The set under the sheet's label, looked up once: whether the sheet is in
  // it, whether its first member is the sheet's equal (then the label stays,
  // as the manager's proposal would be that label) and its size before the
  // sheet joins.
  const VLT_CPM<VLT_CMeshBarBase>::Members* held = m_Label.IsEmpty() ? nullptr : manager.find(m_Label);
  if (m_Label.IsEmpty() || (held != nullptr && held->count(this) != 0) ||
      kindOfBlock() != VLT_CNBEnums::kNoBlock) {
    if (m_Label.IsEmpty()) getPlDataNc(draw).setMBView(VLT_CNBEnums::kPosTypeSize);
    return 1;
  }
  const bool labelStays =
      held != nullptr && !held->empty() && **held->begin() == static_cast<const VLT_CMeshBarBase&>(*this);
  if (!labelStays) {
    const CString proposed = manager.findPosition(this, &m_Label);
    if (proposed != m_Label) {
      if (isLocked() != 0) {
        // The field cannot take other labels: it is erased when the command
        // ends, and draws nothing until then.
        CString text;
        vltBeep << vlt_loadResString(text, 40197, L"Matten bestehen bereits, das Einf\u00fcgen wird abgebrochen")
                << kVltHintBox;
        if (!field->objectId().isNull()) VLT_CAcMeshField::getCollected2Erase(db).insert(field->objectId());
        return 0;
      }
      const VLT_CMeshBarBase* atProposed = manager.first(proposed);
      const VLT_CMeshBarBase* atCurrent = manager.first(m_Label);
      const bool proposedIsMark = atProposed != nullptr && atProposed->isExtract();
      if (proposedIsMark || field->isAStirrup() == 0) {
        m_Label = proposed;
      } else if (atCurrent != nullptr && atCurrent->isExtract() && field->getMeshView() == kMPOS) {
        const auto* mark = dynamic_cast<const VLT_CBarMark*>(atCurrent);
        const double length = mark->getLengthInM(true, false, false);
        if (mark->getSMLong() != 0)
          m_RealLength = length;
        else
          m_RealWidth = length;
      }
    }
    held = manager.find(m_Label);
  }
  // The set of a label already held stays where it is as the sheet joins it.
  const int before = held != nullptr ? static_cast<int>(held->size()) : -1;
  manager.add(this);
  const int after = held != nullptr ? static_cast<int>(held->size()) : manager.countAt(m_Label);
  if (before != after)
    if (VLT_CBarMark* mark = held != nullptr ? extractAmong(*held) : getExtractNc())
      VLT_CBarMark::addCollected4Redraw(mark);
  VLT_CMeshRwPlData& own = getPlDataNc(draw);
  if (own.getMBView() == VLT_CNBEnums::kUndefined)
    own.setMBView(after == 1 ? VLT_CNBEnums::kPosTypeSize : VLT_CNBEnums::kPosType);
  if (m_pMeshRow != nullptr) {
    VLT_CMeshRwPlData& row = m_pMeshRow->getRwDataNc(draw);
    if (row.getMBView() == VLT_CNBEnums::kUndefined)
      row.setMBView(after >= 3 && m_pMeshRow->is1stInField() == 0 ? VLT_CNBEnums::kPosType
                                                                   : VLT_CNBEnums::kPosTypeSize);
  }
  if (!VLT_DOZTransactionManager::getUndoRedoActive() && VLT_CBarMark::getProtExt() != nullptr &&
      field->getSoCId() >= 0 && field->isAStirrup() != 0)
    if (const VLT_CBarMark* mark = getExtract(); mark != nullptr && mark->getBMSoC(field->getSoCId()) == nullptr)
      if (VLT_CBMGrid* grid = VLT_CBMGrid::getBMGridSMNc(field->getSoCId())) VLT_CBarMark::setGridToBeRedrawn(grid);
  return 1;
}

Acad::ErrorStatus VLT_CMeshPlaced::subErase(int erasing) {
  if (m_Label.IsEmpty()) return Acad::eOk;
  VLT_CPM<VLT_CMeshBarBase>& manager = vlt_getPM(meshpositionsDatabaseOf(*this));
  if (erasing == 0) return manager.add(this) == 1 ? Acad::eOk : Acad::eNotApplicable;
  if (manager.countAt(m_Label) >= 1 && manager.contains(this))
    return manager.remove(this) == 1 ? Acad::eOk : Acad::eNotApplicable;
  return Acad::eOk;
}

int VLT_CMeshPlaced::printInfo(int, std::set<CString>*) const {
  CString type;
  CString sizes;
  CString text;
  type.Format(L"%-8s", getMeshType().GetString());
  const VLT_CMeshStyle* style = getMeshField() != nullptr ? getMeshField()->getMS() : nullptr;
  const int unit = style != nullptr ? style->getUnit() : 0;
  sizes.Format(unit == 1 || unit == 4 ? L"%.3f/%.3f" : L"%.2f/%.2f", m_RealLength, m_RealWidth);
  const VLT_CMesh* mesh = getMesh();
  vltBeep << L"\t" << vlt_loadResString(text, 5289, L"Typ") << L" : " << type << L"\t";
  vltBeep << vlt_loadResString(text, 10112, L"L/B") << L" : " << sizes << L"\t"
          << (mesh != nullptr ? mesh->getMaterial() : CString()) << endl;
  return 1;
}

// The field's side of numbering.

VLT_CMeshRow& VLT_CAcMeshField::appendRow() {
  m_MeshRowArray.emplace_back(this);
  // The rows moved: every row's sheets point at the row that holds them.
  for (VLT_CMeshRow& row : m_MeshRowArray) {
    row.setMeshField(this);
    for (VLT_CMeshPlaced* placed : row.getMeshPlacedArray()) placed->setMeshRow(&row);
  }
  return m_MeshRowArray.back();
}

void VLT_CAcMeshField::makeEqual(const VLT_CMeshPlaced& like, const VLT_CMeshPlaced& model) {
  for (VLT_CMeshRow& row : m_MeshRowArray) row.makeEqual(like, model);
}

int VLT_CAcMeshField::correctPM(const AcGiCommonDraw* draw) {
  if (!objectId().isNull() && getCollected2Erase(database()).count(objectId()) != 0) return 0;
  for (VLT_CMeshRow& row : m_MeshRowArray)
    if (row.correctPM(draw) == 0) return 0;
  return 1;
}

std::set<AcDbObjectId>& VLT_CAcMeshField::getCollected2Erase(AcDbDatabase* db) {
  return meshpositionsEraseLists().get(db);
}

int vlt_eraseCollectedMeshFields(AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  std::set<AcDbObjectId> ids;
  ids.swap(VLT_CAcMeshField::getCollected2Erase(db));
  int erased = 0;
  try {
    VLT_DOZTransactionManager manager(db);
    for (const AcDbObjectId& id : ids) {
      AcDbObject* object = nullptr;
      const Acad::ErrorStatus es = manager.getObject(object, id, AcDb::kForWrite);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk || object == nullptr || object->isErased()) continue;
      // An object the editor application keeps is left without a report.
      const Acad::ErrorStatus erasing = object->erase();
      if (erasing != Acad::eCannotBeErasedByCaller) {
        VLT_ASSERT_STATUS(erasing);
      }
      if (erasing == Acad::eOk) ++erased;
    }
  } catch (const std::runtime_error&) {
    VLT_ASSERT(!"no transaction on the drawing of the erase list");
  }
  return erased;
}
