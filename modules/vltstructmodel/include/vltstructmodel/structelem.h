#pragma once
// VLT_CStructElem: what the structural points, lines, areas and holes have
// in common: the format version word, the reference counter, the element
// number, the fixation code, the constraint and coupling data, the name, an
// element bedding and the clone flags; and the module's functions on them
// (getFixString, GetNormal, getEdgeNr).
//
// It is no host object: each structural entity derives from its host
// entity and from this part and forwards the pure operations to its entity.
// Setters check write access through the entity; the guarded ones (see
// below) change nothing while the host undoes or redoes.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"

#include <array>
#include <cstdint>

// The bedding of a structural element: 0 axial support, 1 spring,
// 2 torsional spring, 3 to 8 further values (5 and 8 in z direction).
struct T_BEDDING {
  std::array<double, 9> values{};
  bool operator==(const T_BEDDING&) const = default;
};

class VLT_CStructElem {
 public:
  // The format version every structural record is written in.
  static constexpr Adesk::Int32 kVersion = 128;
  // The name keeps 33 characters (and the terminator) in memory; files
  // hold 32 of them.
  static constexpr int kNameChars = 33;
  static constexpr int kNameCapacity = 36;

  // The entity's checks (write access with undo and modification
  // recording on).
  virtual void acdb_assertWriteEnabled() = 0;
  virtual void acdb_assertReadEnabled() const = 0;
  virtual bool acdb_isWriteEnabled() const = 0;
  // Lists the element (InfoList(1) after the read check).
  virtual void Info() const = 0;
  // Prints the element's data on the command line, labels in a column of 28
  // characters when `wide`, else 20.
  virtual void InfoList(int wide) const = 0;

  // Checked through the entity.
  virtual long GetNr() const;
  virtual long GetCount() const;
  virtual void CountPlus();
  // Down by one while above 0.
  virtual void CountMinus();
  virtual void CountSet(long count);
  virtual void CountReset();
  // Marks the element deleted: -1.
  virtual void CountDel();
  // Writes also while the host undoes or redoes.
  virtual void SetFix(long fix);
  // Guarded as the other setters.
  virtual void SetNr(long number);
  virtual CString GetName() const;
  // Keeps the first 33 characters.
  virtual void SetName(const CString& name);

  // Read-checked getters.
  long getIBC() const;
  int getCoupled() const;
  AcDbObjectId getConstrId() const;
  bool getIsCopiedObject() const;
  bool getIsEndDeepClonedObject() const;
  bool getHasToBeTransformed() const;
  // Guarded setters: nothing while the host undoes or redoes, else the
  // write check and the value.
  void setIBC(long fix);
  void setCoupled(int number);
  void setIsCopiedObject(bool on);
  void setIsEndDeepClonedObject(bool on);
  void setHasToBeTransformed(bool on);
  // Coupled number, constraint id, fixation code and constraint integer
  // back to 0.
  void clearConstr();

  // Switched off: reported, the vectors stay.
  void getGlobalSystem(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z, const CString& name) const;

  // The audit flags of the working drawing (read by the editor
  // application).
  static bool getAudit();
  static void setAudit(bool on);
  static bool getErrorFixed();
  static void setErrorFixed(bool on);
  static void promptWrongZCoo();
  // Per drawing, made when the module loads and dropped when it unloads.
  static VLT_CDocData<bool> ms_runAudit;
  static VLT_CDocData<bool> ms_errorFixed;
  static bool m_sPromptWrongZCoo;

  friend void initializeCloneOptions(VLT_CStructElem* element);

 protected:
  VLT_CStructElem() = default;
  VLT_CStructElem(const VLT_CStructElem&) = default;
  VLT_CStructElem& operator=(const VLT_CStructElem&) = default;
  ~VLT_CStructElem() = default;

  // The name as filed: its first 32 characters.
  CString filedName() const;
  // The packed element word of the records: fixation code + coupled
  // number * 32768 + coupling flag * 16384, and its unpacking (integer
  // division toward zero).
  Adesk::Int32 packedWord() const;
  void unpackWord(Adesk::Int32 word);
  // Keeps at most `chars` characters of the text (no write check).
  void storeName(const wchar_t* text, int chars);

  // The record steps the elements share (src/elem/elemsteps.h): the name
  // (33 ANSI bytes in binary, group 1 in DXF) and the packed element word.
  struct NameStep;
  struct PackedWordStep;

  Adesk::Int32 m_version = 0;
  Adesk::Int32 m_count = 0;
  Adesk::Int32 m_NR = 0;
  Adesk::Int32 m_fix = 0;
  AcDbObjectId m_constrId;
  Adesk::Int32 m_constrInt = 0;
  Adesk::Int32 m_coupled = 0;
  Adesk::Int32 m_couplingFlag = 0;
  std::array<wchar_t, kNameCapacity> m_name{};
  T_BEDDING m_bedding;
  Adesk::Int32 m_lastInt = 0;
  bool m_isCopiedObject = false;
  bool m_isEndDeepClonedObject = false;
  bool m_hasToBeTransformed = false;
};

// The three clone flags back to false (guarded as the setters).
void initializeCloneOptions(VLT_CStructElem* element);

// A fixation code as text: "PX ", "PY ", "PZ ", "MX ", "MY ", "MZ ", "MB ",
// "px ", "py ", "pz ", "mx ", "my ", "mz " for bits 0 to 12; "unsupported"
// (the module's text 46) when none of them is set.
CString getFixString(long fix);
// The normal of the working drawing's user coordinate system.
AcGeVector3d GetNormal();
// The number of the structural line behind the id, negated when the line
// is erased; 0 for a null id, another object or one that does not open.
// Opened in the id's own drawing.
long getEdgeNr(const AcDbObjectId& id);

// Whether the editor application draws the element numbers, per drawing;
// the module itself never reads it.
extern VLT_CDocData<int> bDrawNumbers;

// The module's texts (English and German), `fallback` when it has none.
CString vlt_structStr(unsigned id, const wchar_t* fallback = L"");
