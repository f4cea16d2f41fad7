// Secondary-scale regions and multiplied areas: construction, texts,
// listings, records and the per-drawing lists reading fills.
#include "vltbase/secscale.h"

#include "acad/commandline.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "ostream/streamformat.h"
#include "regioninternal.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"

#include <cstdio>
#include <set>

ACRX_DXF_DEFINE_MEMBERS(VLT_CSecondaryScale, VLT_CRegion, 31, 7, 0, L"VLT_SSCALELWPOLYLINE", L"VLT_OE_LOADER_191")
ACRX_DXF_DEFINE_MEMBERS(VLT_CMultiplArea, VLT_CRegion, 31, 7, 0, L"VLT_MULTIPLAREALWPOLYLINE",
                        L"VLT_OE_LOADER_191")

VLT_CSecondaryScale2ARX* VLT_CSecondaryScale::ms_pProtExt = nullptr;
VLT_CMultiplArea2ARX* VLT_CMultiplArea::ms_pProtExt = nullptr;

namespace {

const wchar_t kAppName[] = L"VeltBASE.ARX";

VLT_CDocData<AcDbObjectIdArray> g_secScaleList;
VLT_CDocData<AcDbObjectIdArray> g_multiplList;

CString multiplierText(int multiplier) {
  wchar_t text[32] = {};
  std::swprintf(text, 32, L"%d X", multiplier);
  return CString(text);
}

// A text of the resources current when the listing runs (empty when none
// holds it).
CString resourceText(unsigned id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Enters a region just read into the list of its own drawing, once.
// The ids each list was given here, so that a drawing of many regions is
// read without searching its list for every one: the list itself is
// searched only for a region entered before (read again in place), which
// its drawing's code may have taken out of the list since.
VLT_CDocData<std::set<AcDbObjectId>> g_secScaleEntered;
VLT_CDocData<std::set<AcDbObjectId>> g_multiplEntered;

void enterInList(const AcDbObject* object, AcDbObjectIdArray& (*list)(AcDbDatabase*),
                 VLT_CDocData<std::set<AcDbObjectId>>& entered) {
  const AcDbObjectId id = object->objectId();
  AcDbDatabase* db = object->database();
  if (!id.isValid() || db == nullptr) return;
  AcDbObjectIdArray& ids = list(db);
  if (entered.get(db).insert(id).second || !ids.contains(id)) ids.append(id);
}

// Copies the shape and properties of a light-weight polyline.
void takeOver(VLT_CRegion& region, const AcDbPolyline& source) {
  region.setPropertiesFrom(&source);
  region.setNormal(source.normal());
  region.setElevation(source.elevation());
  region.setThickness(source.thickness());
  for (unsigned i = 0; i < source.numVerts(); ++i) {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    source.getPointAt(i, point);
    source.getBulgeAt(i, bulge);
    source.getWidthsAt(i, startWidth, endWidth);
    region.addVertexAt(i, point, bulge, startWidth, endWidth);
  }
  region.setClosed(true);
}

}  // namespace

AcDbObjectIdArray& get_SecScaleList(AcDbDatabase* db) { return g_secScaleList.get(db); }
AcDbObjectIdArray& get_MultiplList(AcDbDatabase* db) { return g_multiplList.get(db); }

// ---------------------------------------------------------------------------
// Secondary-scale regions

VLT_CSecondaryScale::VLT_CSecondaryScale() = default;

VLT_CSecondaryScale::VLT_CSecondaryScale(AcGePoint2d p1, AcGePoint2d p2, double scale, int ucs) {
  setDefault();
  setRect(p1, p2, ucs);
  m_scale = scale;
  setText(vlt::base::region::formatFixed(scale));
}

VLT_CSecondaryScale::VLT_CSecondaryScale(const AcGePoint2dArray& points, double scale, int ucs) {
  setDefault();
  setPoly(points, ucs);
  m_scale = scale;
  setText(vlt::base::region::formatFixed(scale));
}

VLT_CSecondaryScale::VLT_CSecondaryScale(AcDbObjectId polyline, double scale) {
  setDefault();
  m_scale = scale;
  setText(vlt::base::region::formatFixed(scale));
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, polyline, AcDb::kForRead) != Acad::eOk) return;
  if (const AcDbPolyline* source = AcDbPolyline::cast(entity)) {
    takeOver(*this, *source);
    if (entity->upgradeOpen() == Acad::eOk) entity->erase();
  }
  VLT_ASSERT_STATUS(entity->close());
}

VLT_CSecondaryScale::~VLT_CSecondaryScale() = default;

void VLT_CSecondaryScale::setDefault() {
  m_scale = 0.0;
  setRectFlag(0);
  setText(vlt::base::region::formatFixed(0.0));
  setTextWidth(0.8);
}

void VLT_CSecondaryScale::setScaleFactor(double scale) {
  assertWriteEnabled();
  m_scale = scale;
}

double VLT_CSecondaryScale::getScaleFactor() const {
  assertReadEnabled();
  return m_scale;
}

void VLT_CSecondaryScale::infoEdit(AcDbEntity* entity) const {
  VLT_CSecondaryScale2ARX* ext = getProtExt();
  if (ext == nullptr) return;
  try {
    ext->infoEdit(entity);
  } catch (int) {
    // The editor application ends its dialog this way.
  }
}

void VLT_CSecondaryScale::subList() const {
  vlt::kit::shieldedVoid([&] {
    VLT_CRegion::subList();
    acutPrintf(L"\n\t");
    // The text is a format for the factor; one that does not take exactly
    // one real is shown as it stands, so that it never reads an argument
    // that is not there.
    const CString format = resourceText(335);
    if (vlt::base::formatTakes(format.GetString(), vlt::base::FormatArgKind::Real, 1)) {
      acutPrintf(format.GetString(), m_scale);
    } else if (!format.IsEmpty()) {
      acutPrintf(L"%s", format.GetString());
    }
  });
}

void VLT_CSecondaryScale::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] { drawProxyGraphics(mode); });
}

void VLT_CSecondaryScale::describe(vlt::kit::Record<VLT_CSecondaryScale>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CSecondaryScale").version(Item::UInt16, kCurrentVersion).warnAs(kAppName).listsBase<VLT_CRegion>();
  r.field(L"scale factor", &VLT_CSecondaryScale::m_scale, Item::Double, 40).since(1, 0.0);
  // A drawing read from DXF looks its regions up as one read in binary.
  r.afterRead([](VLT_CSecondaryScale& region, Acad::ErrorStatus es) {
    if (es == Acad::eOk && region.m_scale != 0.0) enterInList(&region, &get_SecScaleList, g_secScaleEntered);
  });
}

// An error of the region's part (a newer record among them) is passed on.
VLT_KIT_DEFINE_FILERS(VLT_CSecondaryScale, VLT_CRegion);

// ---------------------------------------------------------------------------
// Multiplied areas

VLT_CMultiplArea::VLT_CMultiplArea() = default;

VLT_CMultiplArea::VLT_CMultiplArea(AcGePoint2d p1, AcGePoint2d p2, int multiplier, int ucs) {
  setTextWidth(0.8);
  setRect(p1, p2, ucs);
  m_multiplier = static_cast<Adesk::UInt16>(multiplier);
  setText(multiplierText(multiplier));
}

VLT_CMultiplArea::VLT_CMultiplArea(const AcGePoint2dArray& points, int multiplier, int ucs) {
  setTextWidth(0.8);
  setPoly(points, ucs);
  m_multiplier = static_cast<Adesk::UInt16>(multiplier);
  setText(multiplierText(multiplier));
}

VLT_CMultiplArea::VLT_CMultiplArea(AcDbObjectId polyline, int multiplier) {
  setRectFlag(0);
  setTextWidth(0.8);
  m_multiplier = static_cast<Adesk::UInt16>(multiplier);
  setText(multiplierText(multiplier));
  // The polyline's own drawing, not the working one.
  VLT_DOZTransactionManager tm(polyline.database());
  AcDbObject* object = nullptr;
  if (tm.getObject(object, polyline, AcDb::kForWrite) != Acad::eOk) return;
  if (const AcDbPolyline* source = AcDbPolyline::cast(object)) takeOver(*this, *source);
}

VLT_CMultiplArea::~VLT_CMultiplArea() = default;

void VLT_CMultiplArea::setDefault() {
  setRectFlag(0);
  setText(multiplierText(m_multiplier));
  setTextWidth(0.8);
}

void VLT_CMultiplArea::setMultiplier(int multiplier) {
  assertWriteEnabled();
  m_multiplier = static_cast<Adesk::UInt16>(multiplier);
}

unsigned short VLT_CMultiplArea::getMultiplier() const {
  assertReadEnabled();
  return m_multiplier;
}

void VLT_CMultiplArea::subList() const {
  vlt::kit::shieldedVoid([&] {
    VLT_CRegion::subList();
    acutPrintf(L"\n\t");
    acutPrintf(L"%s", resourceText(283).GetString());
    acutPrintf(L"\n\t");
    acutPrintf(L"%s: %d", resourceText(3530).GetString(), static_cast<int>(m_multiplier));
  });
}

void VLT_CMultiplArea::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] { drawProxyGraphics(mode); });
}

void VLT_CMultiplArea::describe(vlt::kit::Record<VLT_CMultiplArea>& r) {
  using vlt::kit::Item;
  r.subclass(L"VLT_CMultiplArea").version(Item::UInt16, kCurrentVersion).warnAs(kAppName).listsBase<VLT_CRegion>();
  // A record without a multiplier counts once.
  r.field(L"multiplier", &VLT_CMultiplArea::m_multiplier, Item::UInt16, {71, Item::Int16}).since(1, 1);
  // An area of multiplier 0 would wipe out the counts inside it: it is no
  // multiplied area.
  r.afterRead([](VLT_CMultiplArea& area, Acad::ErrorStatus es) {
    if (es == Acad::eOk && area.m_multiplier != 0) enterInList(&area, &get_MultiplList, g_multiplEntered);
  });
}

VLT_KIT_DEFINE_FILERS(VLT_CMultiplArea, VLT_CRegion);

