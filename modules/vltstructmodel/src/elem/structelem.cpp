// The common part of the structural elements: counter, number, fixation,
// constraint, name and clone flags, checked through the owning entity.
#include "vltstructmodel/structelem.h"

#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>
#include <cwchar>

VLT_CDocData<bool> VLT_CStructElem::ms_runAudit{false};
VLT_CDocData<bool> VLT_CStructElem::ms_errorFixed{false};
bool VLT_CStructElem::m_sPromptWrongZCoo = true;
VLT_CDocData<int> bDrawNumbers{0};

namespace {
// Setters that test this return before asking for write access, so while an undo or redo runs they
// leave the element's values alone. The counter methods and SetFix don't test it and store at any
// time.
bool elemUndoing() { return VLT_DOZTransactionManager::getUndoRedoActive(); }
}  // namespace

long VLT_CStructElem::GetNr() const {
  acdb_assertReadEnabled();
  return m_NR;
}
long VLT_CStructElem::GetCount() const {
  acdb_assertReadEnabled();
  return m_count;
}
void VLT_CStructElem::CountPlus() {
  acdb_assertWriteEnabled();
  ++m_count;
}
// The counter is not taken below 0, and the -1 set by CountDel stays as it is.
void VLT_CStructElem::CountMinus() {
  acdb_assertWriteEnabled();
  if (m_count > 0) --m_count;
}
void VLT_CStructElem::CountSet(long count) {
  acdb_assertWriteEnabled();
  m_count = static_cast<Adesk::Int32>(count);
}
void VLT_CStructElem::CountReset() {
  acdb_assertWriteEnabled();
  m_count = 0;
}
// -1 marks the counter as deleted, distinct from the 0 of CountReset. A later CountPlus would
// bring it to 0.
void VLT_CStructElem::CountDel() {
  acdb_assertWriteEnabled();
  m_count = -1;
}
// Writes the same field as setIBC, but also during undo and redo.
void VLT_CStructElem::SetFix(long fix) {
  acdb_assertWriteEnabled();
  m_fix = static_cast<Adesk::Int32>(fix);
}
void VLT_CStructElem::SetNr(long number) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_NR = static_cast<Adesk::Int32>(number);
}
CString VLT_CStructElem::GetName() const {
  acdb_assertReadEnabled();
  return CString(m_name.data());
}
// Keeps up to kNameChars characters, one more than filedName passes on to DXF, so a name of full
// length loses its last character there.
void VLT_CStructElem::SetName(const CString& name) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  storeName(static_cast<const wchar_t*>(name), kNameChars);
}

// The array is cleared first, so a null text leaves an empty name and a shorter name leaves no
// remains of the old one. Readers take the name up to the first zero, so chars has to stay below
// the array's size.
void VLT_CStructElem::storeName(const wchar_t* text, int chars) {
  m_name.fill(L'\0');
  if (text == nullptr) return;
  const std::size_t n = std::min<std::size_t>(std::wcslen(text), static_cast<std::size_t>(chars));
  std::copy_n(text, n, m_name.begin());
}

CString VLT_CStructElem::filedName() const {
  std::wstring text(m_name.data());
  if (text.size() > static_cast<std::size_t>(kNameChars - 1)) text.resize(kNameChars - 1);
  return CString(text.c_str());
}

long VLT_CStructElem::getIBC() const {
  acdb_assertReadEnabled();
  return m_fix;
}
int VLT_CStructElem::getCoupled() const {
  acdb_assertReadEnabled();
  return m_coupled;
}
AcDbObjectId VLT_CStructElem::getConstrId() const {
  acdb_assertReadEnabled();
  return m_constrId;
}
bool VLT_CStructElem::getIsCopiedObject() const {
  acdb_assertReadEnabled();
  return m_isCopiedObject;
}
bool VLT_CStructElem::getIsEndDeepClonedObject() const {
  acdb_assertReadEnabled();
  return m_isEndDeepClonedObject;
}
bool VLT_CStructElem::getHasToBeTransformed() const {
  acdb_assertReadEnabled();
  return m_hasToBeTransformed;
}

void VLT_CStructElem::setIBC(long fix) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_fix = static_cast<Adesk::Int32>(fix);
}
void VLT_CStructElem::setCoupled(int number) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_coupled = number;
}
void VLT_CStructElem::setIsCopiedObject(bool on) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_isCopiedObject = on;
}
void VLT_CStructElem::setIsEndDeepClonedObject(bool on) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_isEndDeepClonedObject = on;
}
void VLT_CStructElem::setHasToBeTransformed(bool on) {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_hasToBeTransformed = on;
}
// Drops the coupled number, constraint id, fixation and constraint integer together, so none of
// them outlives the others. The coupling flag is not touched.
void VLT_CStructElem::clearConstr() {
  if (elemUndoing()) return;
  acdb_assertWriteEnabled();
  m_coupled = 0;
  m_constrId = AcDbObjectId::kNull;
  m_fix = 0;
  m_constrInt = 0;
}

void initializeCloneOptions(VLT_CStructElem* element) {
  if (element == nullptr || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  // A new element (not yet an open host object) takes them directly.
  if (element->acdb_isWriteEnabled()) element->acdb_assertWriteEnabled();
  // The fields are set directly because the setters assert write access unconditionally, which a
  // new element can't give yet.
  element->m_isCopiedObject = false;
  element->m_isEndDeepClonedObject = false;
  element->m_hasToBeTransformed = false;
}

// Only reports the call; the three vectors keep what the caller put in them.
void VLT_CStructElem::getGlobalSystem(AcGeVector3d&, AcGeVector3d&, AcGeVector3d&, const CString&) const {
  VLT_REPORT("false").debug("DISABLED CODE");
}

// The parts share one integer without overlapping as long as the fixation stays within 0 to 16383
// and the flag is 0 or 1. Fixation 5, coupled number 2 and flag 1 give 5 + 65536 + 16384 = 81925.
Adesk::Int32 VLT_CStructElem::packedWord() const { return m_fix + m_coupled * 32768 + m_couplingFlag * 16384; }

// Reverses packedWord: 81925 / 32768 gives coupled number 2, the remainder 16389 / 16384 gives
// flag 1, and 81925 % 16384 gives fixation 5. The 16-bit DXF group holds only 16389 of this word,
// so the coupled number reads as 0 until the 32-bit group is unpacked after it.
void VLT_CStructElem::unpackWord(Adesk::Int32 word) {
  m_coupled = word / 32768;
  m_couplingFlag = ((word % 32768) / 16384) % 2;
  m_fix = word % 16384;
}

bool VLT_CStructElem::getAudit() { return ms_runAudit.get(); }
void VLT_CStructElem::setAudit(bool on) { ms_runAudit.set(on); }
bool VLT_CStructElem::getErrorFixed() { return ms_errorFixed.get(); }
void VLT_CStructElem::setErrorFixed(bool on) { ms_errorFixed.set(on); }
void VLT_CStructElem::promptWrongZCoo() { m_sPromptWrongZCoo = true; }
