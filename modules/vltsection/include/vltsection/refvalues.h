#pragma once
// The value types of the reference point: its five enumerations with their
// fixed texts (what the records store), the point number (which vertex of
// which polygon, as numbers and as a title, and the element that holds it),
// the additional-reference information of one coordinate, the record of a
// point with its number and id, the clean-up of add-reference texts and the
// internal names of polygon vertices.
#include "db/dbid.h"
#include "db/dwgfiler.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

namespace vlt::kit {
template <class T>
class Fields;
}

// Each may hold a value outside its table (a caller's; its text is then
// empty), so each has a fixed type.
enum VLTCK_CSEC_POINT_MODUS : int {
  kVLTCK_singlePointModus = 0,
  kVLTCK_lineModusPolar = 1,
  kVLTCK_lineModusConstruction = 2,
};
enum VLTCK_CSEC_INC_MODUS : int {
  kVLTCK_INCnothing = 0,
  kVLTCK_INC_left = 1,
  kVLTCK_INC_right = 2,
  kVLTCK_INC_var = 3,
};
enum VLTCK_CSEC_POINT_RELATION : int {
  kVLTCK_relativ = 0,
  kVLTCK_absolut = 1,
  kVLTCK_global = 2,
};
enum VLTCK_CSEC_REFPOINT_VARIABLETYPE : int {
  kVLTCK_nothingVariableTyp = 0,
  kVLTCK_pointVariableTyp = 1,
  kVLTCK_normalVariableTyp = 2,
  kVLTCK_traceVariableTyp = 3,
  kVLTCK_extendVariableTyp = 4,
};
// Stored and handed back, never interpreted.
enum VLTCK_CSEC_REFPOINT_DISPLAYTYPE : int {
  kVLTCK_defaultDisplayType = 0,
};

// The texts of the enumerations: empty for a value outside the table; a
// text that names no value leaves `value` as it is (exact, case-sensitive).
CString vlt_ckTextOf(VLTCK_CSEC_POINT_MODUS value);
CString vlt_ckTextOf(VLTCK_CSEC_INC_MODUS value);
CString vlt_ckTextOf(VLTCK_CSEC_POINT_RELATION value);
CString vlt_ckTextOf(VLTCK_CSEC_REFPOINT_VARIABLETYPE value);
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_POINT_MODUS& value);
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_INC_MODUS& value);
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_POINT_RELATION& value);
void vlt_ckValueOf(const CString& text, VLTCK_CSEC_REFPOINT_VARIABLETYPE& value);

class VLT_CKcsecPointNumber {
 public:
  static constexpr Adesk::Int32 kEndWord = 123456789;

  explicit VLT_CKcsecPointNumber(int polygon = -1, int vertex = -1, const CString& title = CString(),
                                 AcDbObjectId id = AcDbObjectId::kNull)
      : m_objectId(id), m_polygon(polygon), m_vertex(vertex), m_title(title) {}
  virtual ~VLT_CKcsecPointNumber() = default;
  VLT_CKcsecPointNumber(const VLT_CKcsecPointNumber&) = default;
  VLT_CKcsecPointNumber& operator=(const VLT_CKcsecPointNumber&) = default;

  AcDbObjectId getObjectId() const { return m_objectId; }
  void setObjectId(AcDbObjectId id) { m_objectId = id; }
  int getNumberOfPL() const { return m_polygon; }
  int getNumberOfVertex() const { return m_vertex; }
  void setNumberOfVertex(int vertex) { m_vertex = vertex; }
  CString getTitleOfPoint() const { return m_title; }
  void setTitleOfPoint(const CString& title) { m_title = title; }
  void check() const {}

  // Its record (no version of its own): the element id, the polygon and
  // vertex numbers, the title and the end word 123456789; the filer's
  // status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  static void describe(vlt::kit::Fields<VLT_CKcsecPointNumber>& fields);

 private:
  AcDbObjectId m_objectId;
  int m_polygon;
  int m_vertex;
  CString m_title;
};

class VLT_CKcsecAddRefInfo {
 public:
  static constexpr Adesk::Int32 kEndWord = 123456789;

  VLT_CKcsecAddRefInfo() = default;
  virtual ~VLT_CKcsecAddRefInfo() = default;
  VLT_CKcsecAddRefInfo(const VLT_CKcsecAddRefInfo&) = default;
  VLT_CKcsecAddRefInfo& operator=(const VLT_CKcsecAddRefInfo&) = default;

  CString getAddRef() const { return m_addRef; }
  void setAddRef(const CString& text) { m_addRef = text; }
  VLTCK_CSEC_REFPOINT_VARIABLETYPE getAddRefType() const { return m_type; }
  void setAddRefType(VLTCK_CSEC_REFPOINT_VARIABLETYPE type) { m_type = type; }
  CString getAddRefTypeAsCString() const { return vlt_ckTextOf(m_type); }
  void setAddRefTypeFromCString(const CString& text) { vlt_ckValueOf(text, m_type); }
  VLTCK_CSEC_POINT_RELATION getRelationType() const { return m_relation; }
  void setRelationType(VLTCK_CSEC_POINT_RELATION relation) { m_relation = relation; }
  CString getRelationTypeAsCString() const { return vlt_ckTextOf(m_relation); }
  void setRelationTypeFromCString(const CString& text) { vlt_ckValueOf(text, m_relation); }
  Adesk::Boolean getBoolStressPoint() const { return m_stressPoint; }
  void setBoolStressPoint(Adesk::Boolean on) { m_stressPoint = on ? 1 : 0; }
  void check() const {}

  // Its record (no version of its own): the add reference, the type and the
  // relation as their texts, the stress-point flag and the end word
  // 123456789; the filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  static void describe(vlt::kit::Fields<VLT_CKcsecAddRefInfo>& fields);

 private:
  CString m_addRef;
  VLTCK_CSEC_REFPOINT_VARIABLETYPE m_type = kVLTCK_nothingVariableTyp;
  VLTCK_CSEC_POINT_RELATION m_relation = kVLTCK_absolut;
  Adesk::Boolean m_stressPoint = 0;
};

// Exported for the editor application; the module does not use it.
struct VLT_CK_Ref99Infos {
  VLT_CK_Ref99Infos(const AcGePoint3d& p, const VLT_CKcsecPointNumber& number, const AcDbObjectId& id)
      : point(p), pointNumber(number), objectId(id) {}
  AcGePoint3d point;
  VLT_CKcsecPointNumber pointNumber;
  AcDbObjectId objectId;
};

// Removes every character of "=#!§$%&/()?+_" from the text; true when it
// removed one.
bool vlt_deleteSpecialCharOfAddRef(CString& text);
// The internal name of a polygon vertex: both numbers in decimal, each at
// least two digits ("%.2d%.2d").
void vlt_CKassembleInternalVertexName(const int& polygon, const int& vertex, CString& name);
