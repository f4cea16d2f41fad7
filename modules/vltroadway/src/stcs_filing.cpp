// The records of the standard cross section. Hand filers inside the kit's
// boundary: a newer record is read with the current layout (no proxy), and
// the DXF form begins with the fixed word where other records hold their
// version; its content follows that word.
#include "dwgio.h"
#include "db/dxffiler.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/record.h"
#include "vltroadway/stcs.h"

#include <memory>

using namespace vlt::roadway::dwg;

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CV164StCrSect";
constexpr const wchar_t* kWarnApp = L"DaraDAVU.ARX";
constexpr int kHectometreOption = 103;  // the reserved byte and the hectometre option

}  // namespace

// The DXF form of a point: its three numbers (polyline 90, internal and
// external name 1, the three flags 90), the point types and values, the
// track flags and names, the point (10) and the level-mark name.
struct VltvElemAccess {
  static void writeNumber(AcDbDxfFiler& f, const STCSPointNumber& n) {
    f.writeInt32(90, n.getNumberOfPL());
    f.writeString(1, n.getElemNameAsCString().GetString());
    f.writeString(1, n.getExternalElemNameAsCString().GetString());
    f.writeInt32(90, n.getBoolAxis());
    f.writeInt32(90, n.getBoolGrad());
    f.writeInt32(90, n.getBoolStressPoint());
  }
  static bool readNumber(AcDbDxfFiler& f, STCSPointNumber& n) {
    Adesk::Int32 polyline = 0, axis = 0, grad = 0, stress = 0;
    CString internal, external;
    using vlt::kit::takeGroup;
    if (!takeGroup(f, 90, polyline) || !takeGroup(f, 1, internal) || !takeGroup(f, 1, external) ||
        !takeGroup(f, 90, axis) || !takeGroup(f, 90, grad) || !takeGroup(f, 90, stress))
      return false;
    n = STCSPointNumber(polyline, internal, axis, grad);
    n.setExternalElemName(external);
    n.setBoolStressPoint(stress);
    return true;
  }
  static void writeValueTyp(AcDbDxfFiler& f, const STCSPointValueTyp& t) {
    f.writeString(1, t.getTypAsCString().GetString());
    f.writeInt32(90, t.getBoolQNB());
  }
  static bool readValueTyp(AcDbDxfFiler& f, STCSPointValueTyp& t) {
    CString relation;
    Adesk::Int32 qnb = 0;
    if (!vlt::kit::takeGroup(f, 1, relation) || !vlt::kit::takeGroup(f, 90, qnb)) return false;
    t.setTypFromCString(relation);
    t.setBoolQNB(qnb);
    return true;
  }
  static void write(AcDbDxfFiler& f, const VLT_CV164StCrSectElem& e) {
    writeNumber(f, e.m_pointNumber);
    writeNumber(f, e.m_refRightNumber);
    f.writeString(1, e.getReferenceRightPointTypAsCString().GetString());
    writeNumber(f, e.m_refHeightNumber);
    f.writeString(1, e.getReferenceHeightPointTypAsCString().GetString());
    f.writeDouble(40, e.m_dRightValue);
    writeValueTyp(f, e.m_rightValueTyp);
    f.writeDouble(40, e.m_dHeightValue);
    writeValueTyp(f, e.m_heightValueTyp);
    f.writeInt32(90, e.m_bSpurHor);
    f.writeString(1, e.m_strSpurNameHor.GetString());
    f.writeInt32(90, e.m_bSpurVert);
    f.writeString(1, e.m_strSpurNameVert.GetString());
    f.writePoint2d(10, e.m_point);
    f.writeString(1, e.m_strNotName.GetString());
  }
  static bool read(AcDbDxfFiler& f, VLT_CV164StCrSectElem& e) {
    using vlt::kit::takeGroup;
    CString rightTyp, heightTyp;
    Adesk::Int32 spurHor = 0, spurVert = 0;
    if (!readNumber(f, e.m_pointNumber) || !readNumber(f, e.m_refRightNumber) || !takeGroup(f, 1, rightTyp) ||
        !readNumber(f, e.m_refHeightNumber) || !takeGroup(f, 1, heightTyp) || !takeGroup(f, 40, e.m_dRightValue) ||
        !readValueTyp(f, e.m_rightValueTyp) || !takeGroup(f, 40, e.m_dHeightValue) ||
        !readValueTyp(f, e.m_heightValueTyp) || !takeGroup(f, 90, spurHor) || !takeGroup(f, 1, e.m_strSpurNameHor) ||
        !takeGroup(f, 90, spurVert) || !takeGroup(f, 1, e.m_strSpurNameVert) || !takeGroup(f, 10, e.m_point) ||
        !takeGroup(f, 1, e.m_strNotName))
      return false;
    e.setReferenceRightPointTypFromCString(rightTyp);
    e.setReferenceHeightPointTypFromCString(heightTyp);
    e.m_bSpurHor = spurHor;
    e.m_bSpurVert = spurVert;
    return true;
  }
};

struct VltvStcsFiling {
  using Section = VLT_CV164StCrSect;

  static void writeDwg(const Section& s, AcDbDwgFiler& f) {
    putInt32(f, Section::kCurrentVersion);
    putString(f, s.m_strName);
    putDouble(f, s.m_dQuerDefLinks);
    putDouble(f, s.m_dQuerDefRechts);
    for (const AcGePoint3d& p : {s.m_ptInsert, s.m_ptMaxForAnim, s.m_ptMinForAnim, s.m_ptMaxWithStrPoint,
                                 s.m_ptMinWithStrPoint})
      putPoint3d(f, p);
    putInt32(f, static_cast<Adesk::Int32>(s.m_polylines.size()));
    // Each polyline's count, then its points; null entries are left out and
    // not counted.
    for (const Section::ElemVector& polyline : s.m_polylines) {
      putInt32(f, elementCount(polyline));
      for (const VLT_CV164StCrSectElem* element : polyline) {
        if (element == nullptr) continue;
        putInt32(f, kVltvStcsMarker);
        element->dwgOutFields(&f);
      }
    }
    putInt32(f, static_cast<Adesk::Int32>(s.m_stressPoints.size()));
    for (const auto& [name, point] : s.m_stressPoints) {
      putString(f, name);
      putPoint2d(f, point);
    }
    putByte(f, s.m_cReserved);
    putBoolean(f, s.m_bHektoOption);
    putInt32(f, kVltvStcsMarker);
  }

  static Adesk::Int32 elementCount(const Section::ElemVector& polyline) {
    Adesk::Int32 count = 0;
    for (const VLT_CV164StCrSectElem* element : polyline) count += element != nullptr ? 1 : 0;
    return count;
  }

  // The record after the base part; each point is read only while the data
  // lasts.
  static void readDwg(Section& s, AcDbDwgFiler& f) {
    const int version = getInt32(f);
    // A newer record is read with the current layout.
    vlt_warnOnNewVersion(version, Section::kCurrentVersion, CString(kWarnApp));
    s.m_strName = getString(f);
    s.m_dQuerDefLinks = getDouble(f);
    s.m_dQuerDefRechts = getDouble(f);
    for (AcGePoint3d* p : {&s.m_ptInsert, &s.m_ptMaxForAnim, &s.m_ptMinForAnim, &s.m_ptMaxWithStrPoint,
                           &s.m_ptMinWithStrPoint})
      *p = getPoint3d(f);
    s.deleteElements();
    s.m_stressPoints.clear();
    const Adesk::Int32 polylines = getInt32(f);
    if (!soundCount(f, polylines)) return;
    for (Adesk::Int32 i = 0; i < polylines; ++i) {
      const Adesk::Int32 count = getInt32(f);
      if (!soundCount(f, count)) return;
      Section::ElemVector& polyline = s.m_polylines.emplace_back();
      for (Adesk::Int32 j = 0; j < count; ++j) {
        getInt32(f);
        auto element = std::make_unique<VLT_CV164StCrSectElem>();
        element->dwgInFields(&f, version);
        if (f.filerStatus() != Acad::eOk) return;
        polyline.push_back(element.release());
      }
    }
    const Adesk::Int32 stressPoints = getInt32(f);
    if (!soundCount(f, stressPoints)) return;
    for (Adesk::Int32 i = 0; i < stressPoints; ++i) {
      const CString name = getString(f);
      const AcGePoint2d point = getPoint2d(f);
      if (f.filerStatus() != Acad::eOk) return;
      s.m_stressPoints.emplace(name, point);
    }
    if (version >= kHectometreOption) {
      s.m_cReserved = getByte(f);
      s.m_bHektoOption = getBoolean(f);
    } else {
      s.m_bHektoOption = 0;
    }
    getInt32(f);
  }

  // After the fixed word: the version (70), the name, the definition values,
  // the points, the polylines (counts under 90), the stress points and the
  // hectometre option.
  static void writeDxf(const Section& s, AcDbDxfFiler& f) {
    f.writeInt16(70, static_cast<Adesk::Int16>(Section::kCurrentVersion));
    f.writeString(1, s.m_strName.GetString());
    f.writeDouble(40, s.m_dQuerDefLinks);
    f.writeDouble(40, s.m_dQuerDefRechts);
    int code = 10;
    for (const AcGePoint3d& p : {s.m_ptInsert, s.m_ptMaxForAnim, s.m_ptMinForAnim, s.m_ptMaxWithStrPoint,
                                 s.m_ptMinWithStrPoint})
      f.writePoint3d(code++, p);
    f.writeInt32(90, static_cast<Adesk::Int32>(s.m_polylines.size()));
    for (const Section::ElemVector& polyline : s.m_polylines) {
      f.writeInt32(90, elementCount(polyline));
      for (const VLT_CV164StCrSectElem* element : polyline) {
        if (element != nullptr) VltvElemAccess::write(f, *element);
      }
    }
    f.writeInt32(90, static_cast<Adesk::Int32>(s.m_stressPoints.size()));
    for (const auto& [name, point] : s.m_stressPoints) {
      f.writeString(1, name.GetString());
      f.writePoint2d(10, point);
    }
    f.writeInt32(90, s.m_bHektoOption);
  }

  // The content after the fixed word; a record that ends there keeps the
  // object as it is.
  static void readDxf(Section& s, AcDbDxfFiler& f) {
    using vlt::kit::takeGroup;
    if (f.atEndOfObject()) return;
    resbuf item{};
    if (f.readResBuf(&item) != Acad::eOk) return;
    if (item.restype != 70) {
      f.pushBackItem();
      return;
    }
    Adesk::Int32 version = 0;
    if (!vlt::kit::takeDxf(f, item, version)) {
      vlt::kit::refuseGroup(f, 70);
      return;
    }
    vlt_warnOnNewVersion(version, Section::kCurrentVersion, CString(kWarnApp));
    if (!takeGroup(f, 1, s.m_strName) || !takeGroup(f, 40, s.m_dQuerDefLinks) ||
        !takeGroup(f, 40, s.m_dQuerDefRechts))
      return;
    int code = 10;
    for (AcGePoint3d* p : {&s.m_ptInsert, &s.m_ptMaxForAnim, &s.m_ptMinForAnim, &s.m_ptMaxWithStrPoint,
                           &s.m_ptMinWithStrPoint}) {
      if (!takeGroup(f, code++, *p)) return;
    }
    s.deleteElements();
    s.m_stressPoints.clear();
    Adesk::Int32 polylines = 0;
    if (!takeCount(f, polylines)) return;
    for (Adesk::Int32 i = 0; i < polylines; ++i) {
      Adesk::Int32 count = 0;
      if (!takeCount(f, count)) return;
      Section::ElemVector& polyline = s.m_polylines.emplace_back();
      for (Adesk::Int32 j = 0; j < count; ++j) {
        auto element = std::make_unique<VLT_CV164StCrSectElem>();
        if (!VltvElemAccess::read(f, *element)) return;
        polyline.push_back(element.release());
      }
    }
    Adesk::Int32 stressPoints = 0;
    if (!takeCount(f, stressPoints)) return;
    for (Adesk::Int32 i = 0; i < stressPoints; ++i) {
      CString name;
      AcGePoint2d point;
      if (!takeGroup(f, 1, name) || !takeGroup(f, 10, point)) return;
      s.m_stressPoints.emplace(name, point);
    }
    Adesk::Int32 hekto = 0;
    if (takeGroup(f, 90, hekto)) s.m_bHektoOption = hekto;
  }

  // A count under 90; a negative one fails the filer.
  static bool takeCount(AcDbDxfFiler& f, Adesk::Int32& count) {
    if (!vlt::kit::takeGroup(f, 90, count)) return false;
    if (count >= 0) return true;
    vlt::kit::refuseGroup(f, 90);
    return false;
  }
};

Acad::ErrorStatus VLT_CV164StCrSect::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    VltvStcsFiling::writeDwg(*this, *filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CV164StCrSect::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    VltvStcsFiling::readDwg(*this, *filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CV164StCrSect::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(100, kSubclass);
    filer->writeInt32(90, kVltvStcsMarker);
    VltvStcsFiling::writeDxf(*this, *filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CV164StCrSect::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
    resbuf word{};
    filer->readResBuf(&word);
    VltvStcsFiling::readDxf(*this, *filer);
    return filer->filerStatus();
  });
}
