// Point numbers, value types and the points of a standard cross section:
// names, the parse of a complete name and the two point constructors.
#include "vltbase/elem.h"
#include "vltbase/polygeom.h"
#include "vltroadway/resources.h"
#include "vltroadway/stcselem.h"

#include <climits>
#include <cwchar>

namespace {

// Builds and parses the names of cross-section points, and sets up new points with the references
// they are measured from. A point number is a polyline number plus an element name, or one of
// three flagged kinds: axis, gradient and stress point. The constructors of VLT_CV164StCrSectElem
// create these numbers from indices, while setCompleteElemNameFromCString reads one back from
// text. Relations and point types are converted to and from text through two tables.
CString moduleText(unsigned int id, const wchar_t* fallback) {
  CString text;
  vlt_loadResString(text, id, CString(fallback));
  return text;
}

// Both the naming and the parsing use this text, so a name is recognised as the axis only while
// the same resource text is loaded.
CString axisText() { return moduleText(kVltvStrAxis, L"Achse"); }
CString gradientText() { return moduleText(kVltvStrGradient, L"Gradiente"); }

CString threeDigits(int index) {
  CString text;
  // 7 becomes 007, while 1234 keeps its four digits.
  text.Format(L"%.3d", index);
  return text;
}

// The number at the start of the text (sign and digits, leading blanks
// skipped); 0 when it starts with none.
int leadingNumber(const CString& text) {
  // wcstol stops at the first character that is no digit, so "12a" gives 12. The limits below
  // matter where long is wider than int.
  const long value = std::wcstol(text.GetString(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

struct RelationName {
  VLTV_STCS_POINT_RELATION value;
  const wchar_t* text;
};
// The relation texts go into stored records, so changing a spelling makes existing records
// unreadable for setTypFromCString.
constexpr RelationName kRelations[] = {
    {kVLTV_undefRelation, L"kVLTV_undefRelation"},
    {kVLTV_relativ, L"kVLTV_relativ"},
    {kVLTV_absolut, L"kVLTV_absolut"},
    {kVLTV_global, L"kVLTV_global"},
};

struct TypName {
  VLTV_STCS_POINT_TYP value;
  const wchar_t* text;
};
constexpr TypName kTyps[] = {
    {kVLTV_singlePoint, L"kVLTV_singlePoint"},
    {kVLTV_startPoint, L"kVLTV_startPoint"},
    {kVLTV_endPoint, L"kVLTV_endPoint"},
};

STCSPointNumber axisNumber() {
  STCSPointNumber number;
  number.setBoolAxis(1);
  return number;
}

STCSPointNumber gradientNumber() {
  STCSPointNumber number;
  number.setBoolGrad(1);
  return number;
}

}  // namespace

// ---------------------------------------------------------------------------
// Point numbers

STCSPointNumber::STCSPointNumber(int polylineNumber, const CString& internalName, Adesk::Boolean axis,
                                 Adesk::Boolean gradient)
    : m_iNumberOfPL(polylineNumber), m_strElemName(internalName), m_bAxis(axis), m_bGrad(gradient) {
  // Derived from the members set above: polyline 3 with name 005 gives 3/005, while an axis gets
  // the axis text.
  m_strExternalElemName = getCompleteElemNameAsCString();
}

STCSPointNumber::STCSPointNumber(const CString& completeName, Adesk::Boolean axis, Adesk::Boolean gradient)
    : m_bAxis(axis), m_bGrad(gradient) {
  setCompleteElemNameFromCString(completeName);
  // Keeps the text exactly as given, even where the parse drops something: "3x/005" is read as
  // polyline 3, name 005.
  m_strExternalElemName = completeName;
}

STCSPointNumber::~STCSPointNumber() = default;

bool STCSPointNumber::flaggedName(CString& name) const {
  // The axis flag wins over the gradient, and both win over the stress point. On false the name is
  // untouched and the caller formats it.
  if (m_bAxis == 1) {
    name = axisText();
  } else if (m_bGrad == 1) {
    name = gradientText();
  } else if (m_bStressPoint == 1) {
    name = m_strElemName;
  } else {
    return false;
  }
  return true;
}

CString STCSPointNumber::getCompleteElemNameAsCString() const {
  CString name;
  if (!flaggedName(name)) name.Format(L"%.1d/%s", m_iNumberOfPL, m_strElemName.GetString());
  return name;
}

CString STCSPointNumber::getCompleteElemNameAsCStringForADB() const {
  CString name;
  // No slash here: polyline 2 with 005 gives 2005. Such a text must not go back through
  // setCompleteElemNameFromCString, which would take it for a stress point.
  if (!flaggedName(name)) name.Format(L"%.1d%s", m_iNumberOfPL, m_strElemName.GetString());
  return name;
}

CString STCSPointNumber::getExternalElemNameAsCStringForADB() const {
  CString name;
  if (flaggedName(name)) return name;
  // An external name counts only if it holds an @; otherwise the internal number is used.
  if (m_strExternalElemName.Find(L'@') >= 0) return m_strExternalElemName;
  name.Format(L"%.1d%s", m_iNumberOfPL, m_strElemName.GetString());
  return name;
}

void STCSPointNumber::setCompleteElemNameFromCString(const CString& text) {
  // The two fixed texts are compared first, because a text without a slash is otherwise taken as a
  // stress point. Flags are set here but not cleared, so an object already flagged keeps its flag.
  if (text == axisText()) {
    m_bAxis = 1;
  } else if (text == gradientText()) {
    m_bGrad = 1;
  } else if (const int slash = text.Find(L'/'); slash < 0) {
    m_strElemName = text;
    m_bStressPoint = 1;
  } else {
    m_iNumberOfPL = leadingNumber(text.Left(slash));
    m_strElemName = text.Mid(slash + 1);
  }
}

// ---------------------------------------------------------------------------
// Value types and point types

STCSPointValueTyp::~STCSPointValueTyp() = default;

CString STCSPointValueTyp::getTypAsCString() const {
  for (const RelationName& r : kRelations) {
    if (r.value == m_typ) return CString(r.text);
  }
  // A value outside the table gives an empty text; the setter below in turn ignores a text it does
  // not know and keeps the current type.
  return CString();
}

void STCSPointValueTyp::setTypFromCString(const CString& text) {
  for (const RelationName& r : kRelations) {
    if (text == r.text) {
      m_typ = r.value;
      return;
    }
  }
}

STCSPointTyp::~STCSPointTyp() = default;

CString vltv_pointTypText(VLTV_STCS_POINT_TYP typ) {
  for (const TypName& t : kTyps) {
    if (t.value == typ) return CString(t.text);
  }
  return CString();
}

bool vltv_pointTypFromText(const CString& text, VLTV_STCS_POINT_TYP& typ) {
  for (const TypName& t : kTyps) {
    if (text == t.text) {
      typ = t.value;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Points

VLT_CV164StCrSectElem::VLT_CV164StCrSectElem(int polylineNumber, int pointIndex, double x, double y) {
  m_pointNumber = STCSPointNumber(polylineNumber, threeDigits(pointIndex), 0, 0);
  if (pointIndex != 0 || polylineNumber != 0) {
    // Points refer to the first point of their own polyline, and that first point refers to 0/000:
    // 2/003 refers to 2/000, and 2/000 to 0/000. Only 0/000 itself is tied to axis and gradient.
    const int referred = pointIndex != 0 ? polylineNumber : 0;
    m_refRightNumber = STCSPointNumber(referred, L"000", 0, 0);
    m_refHeightNumber = m_refRightNumber;
  } else {
    m_refRightNumber = axisNumber();
    m_refHeightNumber = gradientNumber();
  }
  m_point.set(x, y);
  m_dRightValue = x;
  m_dHeightValue = y;
}

VLT_CV164StCrSectElem::VLT_CV164StCrSectElem(int pointIndex, const ELEM& element) {
  m_pointNumber = STCSPointNumber(0, threeDigits(pointIndex), 0, 0);
  double point[3] = {0.0, 0.0, 0.0};
  if (pointIndex != 0) {
    // Unlike the constructor above, each point here refers to the one before it: 0/004 refers to
    // 0/003. Everything belongs to polyline 0.
    m_refRightNumber = STCSPointNumber(0, threeDigits(pointIndex - 1), 0, 0);
    m_refHeightNumber = m_refRightNumber;
    vlt_el_ept(&element, point);
  } else {
    m_refRightNumber = axisNumber();
    m_refHeightNumber = gradientNumber();
    vlt_el_mpt(&element, point);
  }
  // The third coordinate is dropped, and both values start out equal to the point's coordinates.
  m_point.set(point[0], point[1]);
  m_dRightValue = m_point.x;
  m_dHeightValue = m_point.y;
}

VLT_CV164StCrSectElem::~VLT_CV164StCrSectElem() = default;
