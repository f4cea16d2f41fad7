// The reference cases of the reference point: the case its members make,
// and its members set from a case number and the texts of the compact
// form.
#include "vltsection/refpoint.h"

#include <cwctype>

namespace {

bool isSet(const CString& text) { return !text.IsEmpty(); }

// A linear search is enough, as the lists hold a handful of case numbers each; an empty list would
// give false.
bool oneOf(int value, std::initializer_list<int> values) {
  for (int v : values) {
    if (v == value) return true;
  }
  return false;
}

// x1, x2 or x3 by the pair of relations; -1 for any other pair.
int relPair(int base, VLTCK_CSEC_POINT_RELATION right, VLTCK_CSEC_POINT_RELATION height) {
  // The base carries the tens, the pair the last digit: base 110 with right relative and height
  // absolute gives 112. An absolute right with a relative height has no number of its own and ends
  // at -1, as does a pair with the global relation.
  if (right == kVLTCK_absolut && height == kVLTCK_absolut) return base + 1;
  if (right == kVLTCK_relativ && height == kVLTCK_absolut) return base + 2;
  if (right == kVLTCK_relativ && height == kVLTCK_relativ) return base + 3;
  return -1;
}

// The decimal value of the leading digits; 0 when there are none.
int leadingNumber(const CString& text) {
  // It stops at the first character that is not a digit, so "12ab" gives 12.
  // pointNumberOfReference passes two characters at a time, which keeps the value at 99 or below;
  // a long run of digits would overflow the int.
  int value = 0;
  for (int i = 0; i < text.GetLength() && std::iswdigit(text[i]); ++i) value = value * 10 + (text[i] - L'0');
  return value;
}

}  // namespace

// The case is worked out afresh from the members and returned; m_ckCase is neither read nor
// written here. A result of -1 means that the members fit no case, or that the point mode is none
// of the three handled.
int VLT_CKcsecPointRef99::getCkCaseByClassMember() const {
  switch (m_pointModus) {
    case kVLTCK_singlePointModus: return getCkCaseByClassMemberEZPM();
    case kVLTCK_lineModusPolar:
    case kVLTCK_lineModusConstruction: return getCkCaseByClassMemberLinienModus();
    default: return -1;
  }
}

// Titles alone decide whether two references are the same point; polygon and vertex numbers are
// not compared. The tests run from the most to the least specific, and each relies on the earlier
// ones having failed: hr is asked once neither reference is the point itself.
int VLT_CKcsecPointRef99::getCkCaseByClassMemberEZPM() const {
  const CString p = m_pointNumber.getTitleOfPoint();
  const CString r = m_refRight.getTitleOfPoint();
  const CString h = m_refHeight.getTitleOfPoint();
  const bool ar = isSet(m_addRight.getAddRef());
  const bool ah = isSet(m_addHeight.getAddRef());
  const auto tR = m_addRight.getAddRefType();
  const auto tH = m_addHeight.getAddRefType();
  const bool rp = r == p, hp = h == p, hr = h == r;
  // Without add texts the variable types separate the cases. With point "0102", right "0102" and
  // height "0103", rp holds and hp does not, so the height type decides: nothing gives 13, any
  // other type 17.
  if (!ar && !ah) {
    if (rp && hp) return 11;
    if (rp) return tH == kVLTCK_nothingVariableTyp ? 13 : 17;
    if (hp) return tR == kVLTCK_nothingVariableTyp ? 21 : 51;
    if (hr) return 22;
    if (tR == kVLTCK_nothingVariableTyp && tH == kVLTCK_nothingVariableTyp) return 23;
    // Both-trace must be asked before the single tests, because the next line looks at the right
    // type alone and would turn 57 into 53.
    if (tR == kVLTCK_traceVariableTyp && tH == kVLTCK_traceVariableTyp) return 57;
    if (tR == kVLTCK_traceVariableTyp) return 53;
    if (tH == kVLTCK_traceVariableTyp) return 27;
    return -1;
  }
  // With a text on the right alone, the height type still matters unless the height reference is
  // the point itself (41) or the right reference (42).
  if (ar && !ah) {
    if (rp && hp) return 31;
    if (rp) return tH == kVLTCK_nothingVariableTyp ? 33 : 37;
    if (hp) return 41;
    if (hr) return 42;
    if (tH == kVLTCK_traceVariableTyp) return 47;
    if (tH == kVLTCK_nothingVariableTyp) return 43;
    return -1;
  }
  // The mirror case, a text on the height alone. When three different points are named, a traced
  // right side is asked first and wins over a normal height type: 56 before 26.
  if (!ar && ah) {
    if (rp && hp) return 14;
    if (rp) return 16;
    if (hp) return tR == kVLTCK_nothingVariableTyp ? 24 : 54;
    if (hr) return 25;
    if (tR == kVLTCK_traceVariableTyp) return 56;
    if (tH == kVLTCK_normalVariableTyp) return 26;
    return -1;
  }
  // With both add texts set the types play no part, and the last return catches three different
  // points, so this branch has a case for every combination.
  if (rp && hp) return 34;
  if (rp) return 36;
  if (hp) return 44;
  if (hr) return 45;
  return 46;
}

// Titles are not consulted in the line modes. The inclination mode picks the family, the presence
// of add texts the group within it, and then the variable type or the pair of relations the number
// itself.
int VLT_CKcsecPointRef99::getCkCaseByClassMemberLinienModus() const {
  const bool ar = isSet(m_addRight.getAddRef());
  const bool ah = isSet(m_addHeight.getAddRef());
  const auto tR = m_addRight.getAddRefType();
  const auto tH = m_addHeight.getAddRefType();
  const auto rR = m_addRight.getRelationType();
  const auto rH = m_addHeight.getRelationType();
  if (m_incModus == kVLTCK_INCnothing) {
    // Without add texts the relations alone decide: right relative and height absolute gives 102.
    if (!ar && !ah) return relPair(100, rR, rH);
    if (ar && !ah) {
      switch (tR) {
        case kVLTCK_traceVariableTyp: return 211;
        case kVLTCK_normalVariableTyp: return 213;
        case kVLTCK_pointVariableTyp: return 215;
        case kVLTCK_extendVariableTyp: return relPair(110, rR, rH);
        default: return -1;
      }
    }
    if (!ar && ah) {
      switch (tH) {
        case kVLTCK_extendVariableTyp: return relPair(120, rR, rH);
        case kVLTCK_traceVariableTyp: return 212;
        case kVLTCK_normalVariableTyp: return 214;
        case kVLTCK_pointVariableTyp: return 216;
        default: return -1;
      }
    }
    // Two add texts need the same type on both sides, either extend or point; a mixed pair, or two
    // traces, gives -1.
    if (tR == kVLTCK_extendVariableTyp && tH == kVLTCK_extendVariableTyp) return relPair(130, rR, rH);
    if (tR == kVLTCK_pointVariableTyp && tH == kVLTCK_pointVariableTyp) return 217;
    return -1;
  }
  if (m_incModus == kVLTCK_INC_left || m_incModus == kVLTCK_INC_right || m_incModus == kVLTCK_INC_var) {
    // An inclined line without add texts has a case for the absolute pair alone. The branches
    // below ignore the relations.
    if (!ar && !ah) return rR == kVLTCK_absolut && rH == kVLTCK_absolut ? 141 : -1;
    // The four numbers are the results for extend, trace, normal and point in that order: a trace
    // text on the right alone gives 251, on the height alone 252.
    const auto byType = [](VLTCK_CSEC_REFPOINT_VARIABLETYPE t, int extend, int trace, int normal, int point) {
      switch (t) {
        case kVLTCK_extendVariableTyp: return extend;
        case kVLTCK_traceVariableTyp: return trace;
        case kVLTCK_normalVariableTyp: return normal;
        case kVLTCK_pointVariableTyp: return point;
        default: return -1;
      }
    };
    if (ar && !ah) return byType(tR, 151, 251, 253, 255);
    if (!ar && ah) return byType(tH, 161, 252, 254, 256);
    if (tR == kVLTCK_extendVariableTyp && tH == kVLTCK_extendVariableTyp) return 171;
    if (tR == kVLTCK_pointVariableTyp && tH == kVLTCK_pointVariableTyp) return 257;
    return -1;
  }
  return -1;
}

// Reverses relPair for the right side: numbers ending in 2 or 3 within the groups 100 to 130 are
// relative, other cases above 100 absolute. At 100 or below the relation stays as it is, because
// whichCstrForRightValue has already set it from the reference text.
VLTCK_CSEC_POINT_RELATION VLT_CKcsecPointRef99::setRelationTypeHorByCkCase() {
  assertWriteEnabled();
  const int c = m_ckCase;
  if (oneOf(c, {102, 103, 112, 113, 122, 123, 132, 133})) {
    m_addRight.setRelationType(kVLTCK_relativ);
  } else if (c > 100) {
    m_addRight.setRelationType(kVLTCK_absolut);
  }
  return m_addRight.getRelationType();
}

// The list is shorter than the horizontal one, since relPair makes the height relative for x3
// alone: case 112 gives a relative right and an absolute height.
VLTCK_CSEC_POINT_RELATION VLT_CKcsecPointRef99::setRelationTypeVertByCkCase() {
  assertWriteEnabled();
  const int c = m_ckCase;
  if (oneOf(c, {103, 113, 123, 133})) {
    m_addHeight.setRelationType(kVLTCK_relativ);
  } else if (c > 100) {
    m_addHeight.setRelationType(kVLTCK_absolut);
  }
  return m_addHeight.getRelationType();
}

// Needs m_ckCase to be set. addRef is assigned in some branches and not cleared in the others, so
// the caller must pass it empty, as iniPointRef99ByCkCase does.
void VLT_CKcsecPointRef99::whichCstrForRightValue(const CString& rightRef, const CString&, const CString& lineRef,
                                                  const CString& rightAddRef, const CString&, CString& reference,
                                                  CString& addRef, int& type) {
  const int c = m_ckCase;
  if (c <= 100) {
    VLTCK_CSEC_POINT_RELATION flag;
    type = kVLTCK_nothingVariableTyp;
    // No text or "0000" stands for the point itself, which is stored under its own title with an
    // absolute relation.
    if (rightRef.IsEmpty() || rightRef == L"0000") {
      reference = m_pointNumber.getTitleOfPoint();
      flag = kVLTCK_absolut;
    } else {
      reference = rightRef;
      flag = kVLTCK_relativ;
      // In these cases the reference text doubles as the add reference, of type trace, and the
      // relation goes back to absolute.
      if (c >= 51 && c <= 57) {
        type = kVLTCK_traceVariableTyp;
        flag = kVLTCK_absolut;
        addRef = reference;
      }
    }
    // Comes last so that an explicit add text replaces the one taken over for a trace and makes
    // the type normal; the relation chosen above stays.
    if (isSet(rightAddRef)) {
      addRef = rightAddRef;
      type = kVLTCK_normalVariableTyp;
    }
    assertWriteEnabled();
    m_addRight.setRelationType(flag);
    return;
  }
  // Above 100 the object itself is not touched: the relation follows later from
  // setRelationTypeHorByCkCase. Trace and point types take the line's text as add reference,
  // extend and normal types the right add text.
  reference = rightRef;
  type = kVLTCK_nothingVariableTyp;
  if (oneOf(c, {111, 112, 113, 131, 132, 133, 151, 171})) {
    addRef = rightAddRef;
    type = kVLTCK_extendVariableTyp;
  } else if (oneOf(c, {213, 253})) {
    addRef = rightAddRef;
    type = kVLTCK_normalVariableTyp;
  } else if (oneOf(c, {211, 251})) {
    addRef = lineRef;
    type = kVLTCK_traceVariableTyp;
  } else if (oneOf(c, {215, 217})) {
    addRef = lineRef;
    type = kVLTCK_pointVariableTyp;
  }
}

// Unlike the right-hand method it empties addRef itself. It also needs the right reference,
// because at case 100 or below an empty height text falls back on it.
void VLT_CKcsecPointRef99::whichCstrForHeightValue(const CString& rightRef, const CString& heightRef,
                                                   const CString& lineRef, const CString&, const CString& heightAddRef,
                                                   CString& reference, CString& addRef, int& type) {
  const int c = m_ckCase;
  if (c <= 100) {
    reference = heightRef;
    addRef.Empty();
    type = kVLTCK_nothingVariableTyp;
    VLTCK_CSEC_POINT_RELATION flag = kVLTCK_relativ;
    // With right "0102" and no height text, the height refers to "0102" as well, relative; with
    // neither text it refers to the point itself, absolute.
    if (heightRef.IsEmpty()) {
      if (rightRef.IsEmpty()) {
        reference = m_pointNumber.getTitleOfPoint();
        flag = kVLTCK_absolut;
      } else {
        reference = rightRef;
      }
    } else if (heightRef == L"0000") {
      reference = m_pointNumber.getTitleOfPoint();
      flag = kVLTCK_absolut;
    }
    // Runs after the fallback above, so the traced add reference is the resolved reference and not
    // the raw height text.
    if (oneOf(c, {17, 27, 37, 47, 57})) {
      type = kVLTCK_traceVariableTyp;
      flag = kVLTCK_absolut;
      addRef = reference;
    }
    if (isSet(heightAddRef)) {
      addRef = heightAddRef;
      type = kVLTCK_normalVariableTyp;
    }
    assertWriteEnabled();
    m_addHeight.setRelationType(flag);
    return;
  }
  addRef.Empty();
  type = kVLTCK_nothingVariableTyp;
  // The inclined cases take no height reference, so the result is an empty text there, whatever
  // the caller passed in heightRef.
  reference = (c >= 141 && c <= 199) || c > 250 ? CString() : heightRef;
  if (oneOf(c, {121, 122, 123, 131, 132, 133, 161, 171})) {
    addRef = heightAddRef;
    type = kVLTCK_extendVariableTyp;
  } else if (oneOf(c, {214, 254})) {
    addRef = heightAddRef;
    type = kVLTCK_normalVariableTyp;
  } else if (oneOf(c, {212, 252})) {
    addRef = lineRef;
    type = kVLTCK_traceVariableTyp;
  } else if (oneOf(c, {216, 217})) {
    addRef = lineRef;
    type = kVLTCK_pointVariableTyp;
  }
}

// Turns a reference text into number and title. "0102" becomes polygon 1, vertex 2; the title is
// put together again from the two numbers, so it has the same form as other internal vertex names.
// An empty text, or one that starts with another character, is kept as the title with both numbers
// 0.
VLT_CKcsecPointNumber VLT_CKcsecPointRef99::pointNumberOfReference(const CString& text) {
  if (text.IsEmpty() || !std::iswdigit(text[0])) return VLT_CKcsecPointNumber(0, 0, text);
  if (text.GetLength() == 4) {
    const int polygon = leadingNumber(text.Left(2));
    const int vertex = leadingNumber(text.Mid(2));
    CString title;
    vlt_CKassembleInternalVertexName(polygon, vertex, title);
    return VLT_CKcsecPointNumber(polygon, vertex, title);
  }
  // Another text that starts with a digit: the polygon number 1 marks it.
  return VLT_CKcsecPointNumber(1, 0, text);
}

// m_ckCase must hold the case before the call, as every step below reads it. The right side is set
// first, then the height, each in the order text choice, relation, point number, add reference.
// The result is 1 for any case number.
int VLT_CKcsecPointRef99::iniPointRef99ByCkCase(const CString& rightRef, const CString& heightRef,
                                                const CString& lineRef, const CString& rightAddRef,
                                                const CString& heightAddRef, const CString& inclination,
                                                float inclinationValue) {
  assertWriteEnabled();
  const int c = m_ckCase;
  if (c < 100) {
    m_pointModus = kVLTCK_singlePointModus;
  } else if (c > 100 && c < 200) {
    m_pointModus = kVLTCK_lineModusPolar;
  } else {
    m_pointModus = kVLTCK_lineModusConstruction;
  }
  // Cases from 140 on carry an inclination, except 201 to 249: 213 has none, 253 has one. Without
  // one, m_incValue and m_incName keep what they held.
  if (c < 140 || (c >= 201 && c <= 249)) {
    m_incModus = kVLTCK_INCnothing;
  } else {
    // The two texts must match exactly; any other text, an empty one included, counts as a
    // variable inclination.
    if (inclination == L"=#INCL") {
      m_incModus = kVLTCK_INC_left;
    } else if (inclination == L"=#INCR") {
      m_incModus = kVLTCK_INC_right;
    } else {
      m_incModus = kVLTCK_INC_var;
    }
    m_incValue = inclinationValue;
    m_incName = inclination;
  }

  CString reference, addRef;
  int type = -1;
  whichCstrForRightValue(rightRef, heightRef, lineRef, rightAddRef, heightAddRef, reference, addRef, type);
  // Follows the text choice because the two share the work: up to 100 the relation was set there
  // and is left alone here, above 100 it is set here.
  setRelationTypeHorByCkCase();
  setReferenceRightPointNumber(pointNumberOfReference(reference));
  // An empty add text or a type below 1 leaves the earlier add reference and its type in place.
  if (isSet(addRef) && type >= 1) {
    m_addRight.setAddRef(addRef);
    m_addRight.setAddRefType(static_cast<VLTCK_CSEC_REFPOINT_VARIABLETYPE>(type));
  }

  // The height reference and its relation are set for lines without inclination. Otherwise both
  // stay as they are, and a given height add text is stored with the normal type.
  if (m_incModus == kVLTCK_INCnothing) {
    reference.Empty();
    addRef.Empty();
    type = -1;
    whichCstrForHeightValue(rightRef, heightRef, lineRef, rightAddRef, heightAddRef, reference, addRef, type);
    setRelationTypeVertByCkCase();
    setReferenceHeightPointNumber(pointNumberOfReference(reference));
    if (isSet(addRef) && type >= 1) {
      m_addHeight.setAddRef(addRef);
      m_addHeight.setAddRefType(static_cast<VLTCK_CSEC_REFPOINT_VARIABLETYPE>(type));
    }
  } else if (isSet(heightAddRef)) {
    m_addHeight.setAddRef(heightAddRef);
    m_addHeight.setAddRefType(kVLTCK_normalVariableTyp);
  }
  return 1;
}

bool VLT_CKcsecPointRef99::isRef1EqualRef2() const {
  return m_refRight.getTitleOfPoint() == m_refHeight.getTitleOfPoint();
}
