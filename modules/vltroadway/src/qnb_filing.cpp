// The cross-fall band's records, described once for both formats: the
// version (105), the normal (optional in DXF), both side counts, name,
// superelevation, axis, start point, n:m relation, text height, the left
// and the right points and the end marker. The DIN switch is not filed.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltroadway/qnb.h"

using vlt::kit::Item;

struct VltvQnbFiling {
  using Band = VLT_CVQnb;

  // Cross fall and station of each point of one side in ascending station.
  // Readers replace the side's points; of two points of one station the
  // earlier stays.
  struct Side {
    Band::PointMap Band::*map;
    Adesk::Int32 Band::*count;

    void dwgOut(const Band& b, AcDbDwgFiler& f) const {
      for (const auto& [key, p] : b.*map) {
        vlt::roadway::dwg::putDouble(f, p->getCrossFall());
        vlt::roadway::dwg::putDouble(f, p->getStation());
      }
    }
    void dwgIn(Band& b, AcDbDwgFiler& f, int) const {
      vlt::roadway::deleteAll(b.*map);
      for (Adesk::Int32 i = 0; i < b.*count; ++i) {
        const double crossFall = vlt::roadway::dwg::getDouble(f);
        const double station = vlt::roadway::dwg::getDouble(f);
        if (f.filerStatus() != Acad::eOk) return;
        vlt::roadway::insertByStation(b.*map, std::make_unique<VLT_CVQnbPoint>(crossFall, station), false);
      }
    }
    void dxfOut(const Band& b, AcDbDxfFiler& f) const {
      for (const auto& [key, p] : b.*map) {
        f.writeDouble(40, p->getCrossFall());
        f.writeDouble(40, p->getStation());
      }
    }
    bool dxfIn(Band& b, AcDbDxfFiler& f, int) const {
      vlt::roadway::deleteAll(b.*map);
      for (Adesk::Int32 i = 0; i < b.*count; ++i) {
        double crossFall = 0.0, station = 0.0;
        if (!vlt::kit::takeGroup(f, 40, crossFall) || !vlt::kit::takeGroup(f, 40, station)) return false;
        vlt::roadway::insertByStation(b.*map, std::make_unique<VLT_CVQnbPoint>(crossFall, station), false);
      }
      return true;
    }
    std::wstring text(const Band& b) const {
      std::wstring text;
      for (const auto& [key, p] : b.*map) {
        if (!text.empty()) text += L"; ";
        text += vlt::kit::listingReal(p->getStation()) + L" km " + vlt::kit::listingReal(p->getCrossFall()) + L" %";
      }
      return text.empty() ? std::wstring(L"none") : text;
    }
  };
};

void VLT_CVQnb::describe(vlt::kit::Record<VLT_CVQnb>& r) {
  r.subclass(L"VLT_CVQnb")
      .version(Item::Int32, kCurrentVersion, {70, Item::Int16})
      .warnAs(L"DaraDAVU.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  r.custom(L"normal", vlt::roadway::NormalStep<VLT_CVQnb>{&VLT_CVQnb::m_vecQnbNormal});
  r.custom(L"left count", vlt::roadway::countStep(&VLT_CVQnb::m_nLeftRead,
                                                  [](const VLT_CVQnb& b) { return b.m_mapPointsLeft.size(); }));
  r.custom(L"right count", vlt::roadway::countStep(&VLT_CVQnb::m_nRightRead,
                                                   [](const VLT_CVQnb& b) { return b.m_mapPointsRight.size(); }));
  r.field(L"name", &VLT_CVQnb::m_strQnbName, Item::String, 1);
  r.field(L"superelevation", &VLT_CVQnb::m_dSuperelevation, Item::Double, 40);
  r.field(L"axis", &VLT_CVQnb::m_idAssAxis, Item::SoftPointer, 330).takes<AcDbEntity>();
  r.field(L"start point", &VLT_CVQnb::m_ptStart, Item::Point3d, 10);
  r.field(L"n:m relation", &VLT_CVQnb::m_dNmRelation, Item::Double, 40).since(2);
  // The stored height itself (see the gradient's record).
  r.field(L"text height mm", &VLT_CVQnb::m_dTextSizeMM, Item::Double, 40).since(3, 3.5);
  r.custom(L"left", VltvQnbFiling::Side{&VLT_CVQnb::m_mapPointsLeft, &VLT_CVQnb::m_nLeftRead});
  r.custom(L"right", VltvQnbFiling::Side{&VLT_CVQnb::m_mapPointsRight, &VLT_CVQnb::m_nRightRead});
  r.endWord({.value = kEndMarker, .item = vlt::kit::Item::UInt32, .check = vlt::kit::EndCheck::Skip, .since = 100});
}

VLT_KIT_DEFINE_FILERS(VLT_CVQnb, AcDbEntity);

