// The records of point numbers, value types and the points of a standard
// cross section, described once and read by the stored version of the
// section that holds them: the polyline number a 32-bit word from version
// 104 on (a flag word before), the end markers of the binary records from
// version 105 on. DXF holds the same items without the markers, the flag
// words as 90 groups.
#include "vltmodulekit/fields.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/stcselem.h"

namespace {

using vlt::kit::EndCheck;
using vlt::kit::Item;

// Versions of the standard cross section's record.
constexpr int kInt32PolylineNumbers = 104;  // the polyline number as a 32-bit word
// The two limits are independent: a version 104 record has the 32-bit polyline number but no end
// markers yet.
constexpr int kEndMarkers = 105;            // records end with the marker

// Shared by the three records below, and nested parts bring their own. From version 105 a binary
// point thus holds six markers: three for its point numbers, two for its value types and one at
// its own end.
constexpr vlt::kit::EndWord kMarker{static_cast<std::uint32_t>(kVltvStcsMarker), Item::Int32, EndCheck::Skip, true,
                                    kEndMarkers};
// The flags share group 90 with the polyline number, as the names share group 1. A point number in
// DXF runs 90, 1, 1, 90, 90, 90, so only the order tells the items apart.
constexpr vlt::kit::Group kFlag{90, Item::Int32};
constexpr vlt::kit::Group kText{1, Item::String};

template <class E>
Acad::ErrorStatus readAt(E& part, AcDbDwgFiler& filer, int version) {
  // The parts hold no version of their own, so the caller must pass the one stored with the
  // section. A wrong one would read the polyline number in the wrong width or miscount the
  // markers, and everything after it would be misplaced.
  vlt::kit::DwgRead in{filer, version, false};
  vlt::kit::partOf<E>().readDwg(part, in);
  return filer.filerStatus();
}

}  // namespace

void STCSPointNumber::describe(vlt::kit::Fields<STCSPointNumber>& f) {
  using N = STCSPointNumber;
  // A version 103 record goes through the older reader, which takes a flag word into the same
  // member; from 104 on the full 32-bit number is read.
  f.field(L"polyline", &N::m_iNumberOfPL, Item::Int32, 90)
      .olderDwg(kInt32PolylineNumbers, [](N& n, AcDbDwgFiler& filer, int) {
        vlt::kit::readDwg(filer, Item::Boolean, n.m_iNumberOfPL);
      });
  f.field(L"name", &N::m_strElemName, Item::String, kText);
  f.field(L"external name", &N::m_strExternalElemName, Item::String, kText);
  f.field(L"axis", &N::m_bAxis, Item::Boolean, kFlag);
  f.field(L"gradient", &N::m_bGrad, Item::Boolean, kFlag);
  f.field(L"stress point", &N::m_bStressPoint, Item::Boolean, kFlag);
  f.word(L"end marker", kMarker);
}

void STCSPointValueTyp::describe(vlt::kit::Fields<STCSPointValueTyp>& f) {
  using V = STCSPointValueTyp;
  // The relation is stored as its text and not as a number, so the enumeration's values may change
  // but the texts may not. An unknown text leaves the relation as it was.
  f.property<CString>(
      L"relation", [](const V& v) { return v.getTypAsCString(); },
      [](V& v, const CString& text) { v.setTypFromCString(text); }, Item::String, kText);
  f.field(L"cross-fall band", &V::m_bQNB, Item::Boolean, kFlag);
  f.word(L"end marker", kMarker);
}

void VLT_CV164StCrSectElem::describe(vlt::kit::Fields<VLT_CV164StCrSectElem>& f) {
  using E = VLT_CV164StCrSectElem;
  // The point's own number comes first, then for each direction the number and type it refers to;
  // the values with their types follow. Nested parts are read with the same section version.
  f.part(L"point", &E::m_pointNumber);
  f.part(L"right reference", &E::m_refRightNumber);
  f.property<CString>(
      L"right reference type", [](const E& e) { return e.getReferenceRightPointTypAsCString(); },
      [](E& e, const CString& text) { e.setReferenceRightPointTypFromCString(text); }, Item::String, kText);
  f.part(L"height reference", &E::m_refHeightNumber);
  f.property<CString>(
      L"height reference type", [](const E& e) { return e.getReferenceHeightPointTypAsCString(); },
      [](E& e, const CString& text) { e.setReferenceHeightPointTypFromCString(text); }, Item::String, kText);
  f.field(L"right value", &E::m_dRightValue, Item::Double, 40);
  f.part(L"right value type", &E::m_rightValueTyp);
  f.field(L"height value", &E::m_dHeightValue, Item::Double, 40);
  f.part(L"height value type", &E::m_heightValueTyp);
  f.field(L"horizontal track", &E::m_bSpurHor, Item::Boolean, kFlag);
  f.field(L"horizontal track name", &E::m_strSpurNameHor, Item::String, kText);
  f.field(L"vertical track", &E::m_bSpurVert, Item::Boolean, kFlag);
  f.field(L"vertical track name", &E::m_strSpurNameVert, Item::String, kText);
  // Filed beside the right and height values and not worked out from them on reading, so code that
  // changes one has to keep the other in step.
  f.field(L"point", &E::m_point, Item::Point2d, 10);
  f.field(L"level-mark name", &E::m_strNotName, Item::String, kText);
  f.word(L"end marker", kMarker);
}

Acad::ErrorStatus STCSPointNumber::dwgOutFields(AcDbDwgFiler* filer) const {
  // The shield turns an exception into a returned status, so none leaves this call. The filer is
  // dereferenced and must not be null.
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePart(*this, *filer); });
}

Acad::ErrorStatus STCSPointNumber::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readAt(*this, *filer, version); });
}

Acad::ErrorStatus STCSPointValueTyp::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePart(*this, *filer); });
}

Acad::ErrorStatus STCSPointValueTyp::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readAt(*this, *filer, version); });
}

Acad::ErrorStatus VLT_CV164StCrSectElem::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePart(*this, *filer); });
}

Acad::ErrorStatus VLT_CV164StCrSectElem::dwgInFields(AcDbDwgFiler* filer, int version) {
  // The version is that of the section's record and reaches the nested numbers and value types
  // through readAt, which returns the filer's status.
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readAt(*this, *filer, version); });
}
