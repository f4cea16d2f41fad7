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

#include <atomic>
#include <cstdio>

ACRX_DXF_DEFINE_MEMBERS(VLT_CSecondaryScale, VLT_CRegion, 31, 7, 0, L"VLT_SSCALELWPOLYLINE", L"VLT_OE_LOADER_191")
ACRX_DXF_DEFINE_MEMBERS(VLT_CMultiplArea, VLT_CRegion, 31, 7, 0, L"VLT_MULTIPLAREALWPOLYLINE",
                        L"VLT_OE_LOADER_191")

VLT_CSecondaryScale2ARX* VLT_CSecondaryScale::ms_pProtExt = nullptr;
VLT_CMultiplArea2ARX* VLT_CMultiplArea::ms_pProtExt = nullptr;

namespace {

using vlt::base::region::expectGroup;
using vlt::base::region::reportCriticalError;
using vlt::base::region::shielded;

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
void enterInList(const AcDbObject* object, AcDbObjectIdArray& (*list)(AcDbDatabase*)) {
  const AcDbObjectId id = object->objectId();
  AcDbDatabase* db = object->database();
  if (!id.isValid() || db == nullptr) return;
  AcDbObjectIdArray& ids = list(db);
  if (!ids.contains(id)) ids.append(id);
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

std::atomic<bool> g_toldScaleDwgIn{false}, g_toldScaleDwgOut{false}, g_toldScaleDxfIn{false},
    g_toldScaleDxfOut{false}, g_toldScaleList{false}, g_toldScaleSaveAs{false};
std::atomic<bool> g_toldAreaDwgIn{false}, g_toldAreaDwgOut{false}, g_toldAreaDxfIn{false},
    g_toldAreaDxfOut{false}, g_toldAreaList{false}, g_toldAreaSaveAs{false};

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
  try {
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
  } catch (...) {
    reportCriticalError(g_toldScaleList);
  }
}

void VLT_CSecondaryScale::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  try {
    drawProxyGraphics(mode);
  } catch (...) {
    reportCriticalError(g_toldScaleSaveAs);
  }
}

Acad::ErrorStatus VLT_CSecondaryScale::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(g_toldScaleDwgOut, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeUInt16(kCurrentVersion);
    filer->writeDouble(m_scale);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CSecondaryScale::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(g_toldScaleDwgIn, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (version > kCurrentVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, kCurrentVersion, CString(kAppName));
    if (version == 1) {
      m_scale = 0.0;
      filer->readDouble(&m_scale);
    }
    if (filer->filerStatus() == Acad::eOk && m_scale != 0.0) enterInList(this, &get_SecScaleList);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CSecondaryScale::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(g_toldScaleDxfOut, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, L"VLT_CSecondaryScale");
    filer->writeInt16(70, static_cast<Adesk::Int16>(kCurrentVersion));
    filer->writeDouble(40, m_scale);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CSecondaryScale::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(g_toldScaleDxfIn, [&] {
    assertWriteEnabled();
    // An error of the region's part (a newer record among them) is passed on.
    const Acad::ErrorStatus es = VLT_CRegion::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(L"VLT_CSecondaryScale")) return filer->filerStatus();
    resbuf item{};
    if (!expectGroup(filer, item, 70)) return filer->filerStatus();
    if (item.resval.rint > static_cast<Adesk::Int16>(kCurrentVersion)) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(item.resval.rint, kCurrentVersion, CString(kAppName));
    if (!expectGroup(filer, item, 40)) return filer->filerStatus();
    m_scale = item.resval.rreal;
    // A drawing read from DXF looks its regions up as one read in binary.
    if (filer->filerStatus() == Acad::eOk && m_scale != 0.0) enterInList(this, &get_SecScaleList);
    return filer->filerStatus();
  });
}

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
  try {
    VLT_CRegion::subList();
    acutPrintf(L"\n\t");
    acutPrintf(L"%s", resourceText(283).GetString());
    acutPrintf(L"\n\t");
    acutPrintf(L"%s: %d", resourceText(3530).GetString(), static_cast<int>(m_multiplier));
  } catch (...) {
    reportCriticalError(g_toldAreaList);
  }
}

void VLT_CMultiplArea::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  try {
    drawProxyGraphics(mode);
  } catch (...) {
    reportCriticalError(g_toldAreaSaveAs);
  }
}

Acad::ErrorStatus VLT_CMultiplArea::dwgOutFields(AcDbDwgFiler* filer) const {
  return shielded(g_toldAreaDwgOut, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeUInt16(kCurrentVersion);
    filer->writeUInt16(m_multiplier);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CMultiplArea::dwgInFields(AcDbDwgFiler* filer) {
  return shielded(g_toldAreaDwgIn, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (version > kCurrentVersion) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, kCurrentVersion, CString(kAppName));
    // A record without a multiplier counts once.
    m_multiplier = 1;
    if (version == 1) filer->readUInt16(&m_multiplier);
    // An area of multiplier 0 would wipe out the counts inside it: it is
    // no multiplied area.
    if (filer->filerStatus() == Acad::eOk && m_multiplier != 0) enterInList(this, &get_MultiplList);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CMultiplArea::dxfOutFields(AcDbDxfFiler* filer) const {
  return shielded(g_toldAreaDxfOut, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, L"VLT_CMultiplArea");
    filer->writeInt16(70, static_cast<Adesk::Int16>(kCurrentVersion));
    filer->writeInt16(71, static_cast<Adesk::Int16>(m_multiplier));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CMultiplArea::dxfInFields(AcDbDxfFiler* filer) {
  return shielded(g_toldAreaDxfIn, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = VLT_CRegion::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(L"VLT_CMultiplArea")) return filer->filerStatus();
    resbuf item{};
    if (!expectGroup(filer, item, 70)) return filer->filerStatus();
    if (item.resval.rint > static_cast<Adesk::Int16>(kCurrentVersion)) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(item.resval.rint, kCurrentVersion, CString(kAppName));
    if (!expectGroup(filer, item, 71)) return filer->filerStatus();
    m_multiplier = static_cast<Adesk::UInt16>(item.resval.rint);
    if (filer->filerStatus() == Acad::eOk && m_multiplier != 0) enterInList(this, &get_MultiplList);
    return filer->filerStatus();
  });
}
