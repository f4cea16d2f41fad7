#pragma once
// The points of a standard cross section: each point says where it lies by
// a horizontal and a vertical reference to another point, the road axis or
// the gradient, each with a value and a value type. The module keeps and
// files them; the editor application turns them into coordinates.
#include "core/acad_status.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"

class AcDbDwgFiler;
struct ELEM;

namespace vlt::kit {
template <class T>
class Fields;
}

// The value type of a reference value; filed as the enumerator's name.
enum VLTV_STCS_POINT_RELATION : int {
  kVLTV_undefRelation = -1,
  kVLTV_relativ = 0,
  kVLTV_absolut = 1,
  kVLTV_global = 2,
};

// Which point of the referenced object is meant; filed as the name.
enum VLTV_STCS_POINT_TYP {
  kVLTV_singlePoint = 0,
  kVLTV_startPoint = 1,
  kVLTV_endPoint = 2,
};

// The end word of the records of a standard cross section.
inline constexpr Adesk::Int32 kVltvStcsMarker = 123456789;

// The number (name) of a point.
class STCSPointNumber {
 public:
  STCSPointNumber() = default;
  // The external name becomes the complete name of the new number.
  STCSPointNumber(int polylineNumber, const CString& internalName, Adesk::Boolean axis, Adesk::Boolean gradient);
  // The flags, then the parse of the text; the external name is the text.
  STCSPointNumber(const CString& completeName, Adesk::Boolean axis, Adesk::Boolean gradient);
  STCSPointNumber(const STCSPointNumber&) = default;
  STCSPointNumber& operator=(const STCSPointNumber&) = default;
  virtual ~STCSPointNumber();

  int getNumberOfPL() const { return m_iNumberOfPL; }
  CString getElemNameAsCString() const { return m_strElemName; }
  CString getExternalElemNameAsCString() const { return m_strExternalElemName; }
  void setExternalElemName(const CString& name) { m_strExternalElemName = name; }
  Adesk::Boolean getBoolAxis() const { return m_bAxis; }
  void setBoolAxis(Adesk::Boolean value) { m_bAxis = value; }
  Adesk::Boolean getBoolGrad() const { return m_bGrad; }
  void setBoolGrad(Adesk::Boolean value) { m_bGrad = value; }
  Adesk::Boolean getBoolStressPoint() const { return m_bStressPoint; }
  void setBoolStressPoint(Adesk::Boolean value) { m_bStressPoint = value; }

  // "Achse", "Gradiente", the stress point's name, or polyline/name
  // ("%.1d/%s"); the flags decide in this order, each only when exactly 1.
  CString getCompleteElemNameAsCString() const;
  // The same with "%.1d%s", the analysis database's form.
  CString getCompleteElemNameAsCStringForADB() const;
  // The external name when it holds '@', else the analysis database's form.
  CString getExternalElemNameAsCStringForADB() const;
  // Sets a flag ("Achse", "Gradiente"), a stress point (a text without
  // '/') or polyline and internal name; never clears anything.
  void setCompleteElemNameFromCString(const CString& text);
  void setCompleteInternalAsExternalName() { m_strExternalElemName = getCompleteElemNameAsCString(); }

  // `version` is the stored version of the containing standard cross section.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  // The record, described once (src/stcselem_filing.cpp).
  static void describe(vlt::kit::Fields<STCSPointNumber>& f);

 private:
  // The name of a flagged number ("Achse", "Gradiente", a stress point's),
  // or false when the number is named by polyline and internal name.
  bool flaggedName(CString& name) const;

  Adesk::Int32 m_iNumberOfPL = 0;
  CString m_strElemName;
  CString m_strExternalElemName;
  Adesk::Boolean m_bAxis = 0;
  Adesk::Boolean m_bGrad = 0;
  Adesk::Boolean m_bStressPoint = 0;
};

// The type of a reference value: its relation and whether it refers to the
// cross-fall band of the road.
class STCSPointValueTyp {
 public:
  explicit STCSPointValueTyp(VLTV_STCS_POINT_RELATION relation = kVLTV_undefRelation, Adesk::Boolean qnb = 0)
      : m_typ(relation), m_bQNB(qnb) {}
  STCSPointValueTyp(const STCSPointValueTyp&) = default;
  STCSPointValueTyp& operator=(const STCSPointValueTyp&) = default;
  virtual ~STCSPointValueTyp();

  VLTV_STCS_POINT_RELATION getTyp() const { return m_typ; }
  Adesk::Boolean getBoolQNB() const { return m_bQNB; }
  void setBoolQNB(Adesk::Boolean value) { m_bQNB = value; }
  // The relation's name; empty for a value outside the enumeration.
  CString getTypAsCString() const;
  // The relation of that exact name; any other text changes nothing.
  void setTypFromCString(const CString& text);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  // The record, described once (src/stcselem_filing.cpp).
  static void describe(vlt::kit::Fields<STCSPointValueTyp>& f);

 private:
  VLTV_STCS_POINT_RELATION m_typ = kVLTV_undefRelation;
  Adesk::Boolean m_bQNB = 0;
};

// A point type held as a value; no operation beside construction.
class STCSPointTyp {
 public:
  explicit STCSPointTyp(VLTV_STCS_POINT_TYP typ = kVLTV_singlePoint) : m_typ(typ) {}
  STCSPointTyp(const STCSPointTyp&) = default;
  STCSPointTyp& operator=(const STCSPointTyp&) = default;
  virtual ~STCSPointTyp();

 private:
  [[maybe_unused]] VLTV_STCS_POINT_TYP m_typ = kVLTV_singlePoint;
};

// The name of a point type; empty outside the enumeration.
CString vltv_pointTypText(VLTV_STCS_POINT_TYP typ);
// The point type of that exact name; false (typ unchanged) for another text.
bool vltv_pointTypFromText(const CString& text, VLTV_STCS_POINT_TYP& typ);

// One point of a standard cross section.
class VLT_CV164StCrSectElem {
 public:
  VLT_CV164StCrSectElem() = default;
  // Point n/iii ("%.3d"); it refers to the first point of its polyline, the
  // first point of another polyline to 0/000, and 0/000 itself to the axis
  // (horizontally) and the gradient (vertically); values x and y.
  VLT_CV164StCrSectElem(int polylineNumber, int pointIndex, double x, double y);
  // Point 0/iii of a chain of geometry elements: it refers to its
  // predecessor and lies at the element's end point; 0/000 refers to the
  // axis and the gradient and lies at the element's centre.
  VLT_CV164StCrSectElem(int pointIndex, const ELEM& element);
  VLT_CV164StCrSectElem(const VLT_CV164StCrSectElem&) = default;
  VLT_CV164StCrSectElem& operator=(const VLT_CV164StCrSectElem&) = default;
  virtual ~VLT_CV164StCrSectElem();

  const STCSPointNumber& getPointNumberObject() const { return m_pointNumber; }
  void setPointNumber(STCSPointNumber number) { m_pointNumber = number; }

  const STCSPointNumber& getRefRightPtNrObj() const { return m_refRightNumber; }
  void setReferenceRightPointNumber(STCSPointNumber number) { m_refRightNumber = number; }
  VLTV_STCS_POINT_TYP getReferenceRightPointTyp() const { return m_refRightTyp; }
  void setReferenceRightPointTyp(VLTV_STCS_POINT_TYP typ) { m_refRightTyp = typ; }
  CString getReferenceRightPointTypAsCString() const { return vltv_pointTypText(m_refRightTyp); }
  void setReferenceRightPointTypFromCString(const CString& text) { vltv_pointTypFromText(text, m_refRightTyp); }

  const STCSPointNumber& getRefHeightPtNrObj() const { return m_refHeightNumber; }
  void setReferenceHeightPointNumber(STCSPointNumber number) { m_refHeightNumber = number; }
  VLTV_STCS_POINT_TYP getReferenceHeightPointTyp() const { return m_refHeightTyp; }
  void setReferenceHeightPointTyp(VLTV_STCS_POINT_TYP typ) { m_refHeightTyp = typ; }
  CString getReferenceHeightPointTypAsCString() const { return vltv_pointTypText(m_refHeightTyp); }
  void setReferenceHeightPointTypFromCString(const CString& text) { vltv_pointTypFromText(text, m_refHeightTyp); }

  double getReferenceRightValue() const { return m_dRightValue; }
  void setReferenceRightValue(double value) { m_dRightValue = value; }
  const STCSPointValueTyp& getReferenceRightValueTyp() const { return m_rightValueTyp; }
  void setReferenceRightValueTyp(STCSPointValueTyp typ) { m_rightValueTyp = typ; }
  double getReferenceHeightValue() const { return m_dHeightValue; }
  void setReferenceHeightValue(double value) { m_dHeightValue = value; }
  const STCSPointValueTyp& getReferenceHeightValueTyp() const { return m_heightValueTyp; }
  void setReferenceHeightValueTyp(STCSPointValueTyp typ) { m_heightValueTyp = typ; }

  Adesk::Boolean getBoolSpurHor() const { return m_bSpurHor; }
  void setBoolSpurHor(Adesk::Boolean value) { m_bSpurHor = value; }
  CString getSpurNameHor() const { return m_strSpurNameHor; }
  void setSpurNameHor(const CString& name) { m_strSpurNameHor = name; }
  Adesk::Boolean getBoolSpurVert() const { return m_bSpurVert; }
  void setBoolSpurVert(Adesk::Boolean value) { m_bSpurVert = value; }
  CString getSpurNameVert() const { return m_strSpurNameVert; }
  void setSpurNameVert(const CString& name) { m_strSpurNameVert = name; }

  AcGePoint2d getPoint() const { return m_point; }

  const CString& getNotName() const { return m_strNotName; }
  void setNotName(const CString& name) { m_strNotName = name; }
  void saveLevelMark(const CString& name) { m_strNotName = name; }

  void check() const {}

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  // The record, described once (src/stcselem_filing.cpp).
  static void describe(vlt::kit::Fields<VLT_CV164StCrSectElem>& f);

 private:
  STCSPointNumber m_pointNumber;
  STCSPointNumber m_refRightNumber;
  VLTV_STCS_POINT_TYP m_refRightTyp = kVLTV_singlePoint;
  STCSPointNumber m_refHeightNumber;
  VLTV_STCS_POINT_TYP m_refHeightTyp = kVLTV_singlePoint;
  double m_dRightValue = 0.0;
  STCSPointValueTyp m_rightValueTyp;
  double m_dHeightValue = 0.0;
  STCSPointValueTyp m_heightValueTyp;
  Adesk::Boolean m_bSpurHor = 0;
  CString m_strSpurNameHor;
  Adesk::Boolean m_bSpurVert = 0;
  CString m_strSpurNameVert;
  AcGePoint2d m_point;
  CString m_strNotName;
};
