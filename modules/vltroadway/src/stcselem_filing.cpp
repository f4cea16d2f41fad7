// The binary records of point numbers, value types and the points of a
// standard cross section, read by the stored version of the section that
// holds them.
#include "dwgio.h"
#include "vltmodulekit/guard.h"
#include "vltroadway/stcselem.h"

using namespace vlt::roadway::dwg;

namespace {

// Versions of the standard cross section's record.
constexpr int kInt32PolylineNumbers = 104;  // the polyline number as a 32-bit word
constexpr int kEndMarkers = 105;            // records end with the marker

}  // namespace

Acad::ErrorStatus STCSPointNumber::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    putInt32(*filer, m_iNumberOfPL);
    putString(*filer, m_strElemName);
    putString(*filer, m_strExternalElemName);
    putBoolean(*filer, m_bAxis);
    putBoolean(*filer, m_bGrad);
    putBoolean(*filer, m_bStressPoint);
    putInt32(*filer, kVltvStcsMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus STCSPointNumber::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    m_iNumberOfPL = version >= kInt32PolylineNumbers ? getInt32(*filer) : getBoolean(*filer);
    m_strElemName = getString(*filer);
    m_strExternalElemName = getString(*filer);
    m_bAxis = getBoolean(*filer);
    m_bGrad = getBoolean(*filer);
    m_bStressPoint = getBoolean(*filer);
    if (version >= kEndMarkers) getInt32(*filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus STCSPointValueTyp::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    putString(*filer, getTypAsCString());
    putBoolean(*filer, m_bQNB);
    putInt32(*filer, kVltvStcsMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus STCSPointValueTyp::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    setTypFromCString(getString(*filer));
    m_bQNB = getBoolean(*filer);
    if (version >= kEndMarkers) getInt32(*filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CV164StCrSectElem::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    m_pointNumber.dwgOutFields(filer);
    m_refRightNumber.dwgOutFields(filer);
    putString(*filer, getReferenceRightPointTypAsCString());
    m_refHeightNumber.dwgOutFields(filer);
    putString(*filer, getReferenceHeightPointTypAsCString());
    putDouble(*filer, m_dRightValue);
    m_rightValueTyp.dwgOutFields(filer);
    putDouble(*filer, m_dHeightValue);
    m_heightValueTyp.dwgOutFields(filer);
    putBoolean(*filer, m_bSpurHor);
    putString(*filer, m_strSpurNameHor);
    putBoolean(*filer, m_bSpurVert);
    putString(*filer, m_strSpurNameVert);
    putPoint2d(*filer, m_point);
    putString(*filer, m_strNotName);
    putInt32(*filer, kVltvStcsMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CV164StCrSectElem::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    m_pointNumber.dwgInFields(filer, version);
    m_refRightNumber.dwgInFields(filer, version);
    setReferenceRightPointTypFromCString(getString(*filer));
    m_refHeightNumber.dwgInFields(filer, version);
    setReferenceHeightPointTypFromCString(getString(*filer));
    m_dRightValue = getDouble(*filer);
    m_rightValueTyp.dwgInFields(filer, version);
    m_dHeightValue = getDouble(*filer);
    m_heightValueTyp.dwgInFields(filer, version);
    m_bSpurHor = getBoolean(*filer);
    m_strSpurNameHor = getString(*filer);
    m_bSpurVert = getBoolean(*filer);
    m_strSpurNameVert = getString(*filer);
    m_point = getPoint2d(*filer);
    m_strNotName = getString(*filer);
    if (version >= kEndMarkers) getInt32(*filer);
    return filer->filerStatus();
  });
}
