// The four view additions: construction, their records after the base part
// (a reserved byte, the bending's factor), the listing and the check.
#include "vltrebar/additions.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "mfc/resources.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/resources.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/viewobject2arx.h"

#include <cfloat>
#include <cmath>

namespace {

using Reserved = VLT_CBinaryChunk<unsigned char>;
constexpr Adesk::Int32 kEndMarker = VLT_CAdditions::kEndMarker;
// The first version whose bending records hold the factor alone.
constexpr long kSingleFactorVersion = 105;

CString text(int id, const wchar_t* fallback) {
  CString out;
  return vlt_loadResString(out, id, fallback);
}

// The record after the base part: the bending's factor (none for the
// connecting elements), the reserved byte and the end marker.
Acad::ErrorStatus writeDwg(const VLT_CAdditions& self, const double* factor, const Reserved& reserved,
                           AcDbDwgFiler* filer) {
  self.assertReadEnabled();
  VLT_ASSERT_STATUS(self.dwgOutFieldsAdd(filer));
  if (factor != nullptr) vlt::rebar::dwg::writeDouble(filer, *factor);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(reserved, filer));
  vlt::rebar::dwg::writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus readDwg(VLT_CAdditions& self, double* factor, Reserved& reserved, AcDbDwgFiler* filer) {
  self.assertWriteEnabled();
  long version = 0;
  const Acad::ErrorStatus base = self.dwgInFieldsAdd(filer, version);
  if (base == Acad::eMakeMeProxy) return base;
  VLT_ASSERT_STATUS(base);
  if (factor != nullptr) {
    vlt::rebar::dwg::readDouble(filer, *factor);
    // Older records carried a second value, no longer used.
    double dropped = 0.0;
    if (version < kSingleFactorVersion) vlt::rebar::dwg::readDouble(filer, dropped);
  }
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(reserved, filer));
  Adesk::Int32 marker = 0;
  vlt::rebar::dwg::readInt32(filer, marker);
  return filer->filerStatus();
}

Acad::ErrorStatus writeDxf(const VLT_CAdditions& self, const wchar_t* subclass, const double* factor,
                           const Reserved& reserved, AcDbDxfFiler* filer) {
  if (avoidR12DXFOUT(&self, filer) != 0) return Acad::eOk;
  self.assertReadEnabled();
  VLT_ASSERT_STATUS(self.dxfOutFieldsAdd(filer, subclass));
  if (factor != nullptr) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, *factor));
  }
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

// The items are taken by their place: one that does not read, or holds a
// value of another kind, ends the record with a failing status and leaves
// the members after it as they were.
Acad::ErrorStatus readDxf(VLT_CAdditions& self, const wchar_t* subclass, double* factor, Reserved& reserved,
                          AcDbDxfFiler* filer) {
  self.assertWriteEnabled();
  long version = 0;
  const Acad::ErrorStatus base = self.dxfInFieldsAdd(filer, subclass, version);
  if (base != Acad::eOk) return base;
  vlt::rebar::DxfPositionalReader in(filer);
  if (factor != nullptr) {
    in.real(*factor);
    if (version < kSingleFactorVersion) in.skip();
  }
  in.chunk(reserved);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  return in.status();
}

// The listing's last lines: the style of the addition's view (with the view
// extension, when the view opens), the insertion point and the layer.
void listTail(const VLT_CAdditions& self) {
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) {
    if (const VLT_CViewObject* view = self.getViewObj())
      vltBeep << text(10728, L"Stabstahlstil") << L" : " << app->getRcStyleName(view->getRcStyleId()) << endl;
  }
  vltBeep << text(515, L"Einf\u00fcgepunkt") << L" : " << self.getPtInsert() << endl;
  ACHAR* layerName = self.layer();
  vltBeep << text(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
  if (layerName != nullptr) acutDelBuffer(layerName);
}

// A connecting element's listing, under its type name.
void listConnecting(const VLT_CAdditions& self, int typeId, const wchar_t* typeName) {
  self.assertReadEnabled();
  CString label;
  {
    vlt::mfc::ResourceOverride resources(vlt::rebar::moduleInstance());
    if (!label.LoadString(40178)) label = L"Verbindungselement";
  }
  vltBeep << label << L": " << text(5289, L"Typ") << L" " << text(typeId, typeName) << endl;
  listTail(self);
}

bool equalDoubles(double a, double b) {
  constexpr double kEps = 2.220446e-10;
  const double diff = std::fabs(a - b);
  return diff <= kEps || (a != 0.0 && diff <= std::fabs(a) * kEps * 0.01);
}

}  // namespace

VLT_CRcCoupling::VLT_CRcCoupling(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                                 double angle, const CString& text, const CString& material)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, text, material, Adesk::kTrue) {}

VLT_CRcThread::VLT_CRcThread(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                             double angle, const CString& text, const CString& material)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, text, material, Adesk::kTrue) {}

VLT_CRcNut::VLT_CRcNut(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert, double angle,
                       const CString& text, const CString& material)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, text, material, Adesk::kTrue) {}

VLT_CRcBending::VLT_CRcBending(const AcDbObjectId& viewObjId, short vertex, const AcGePoint3d& ptInsert,
                               double angle, double factor)
    : VLT_CAdditions(viewObjId, vertex, ptInsert, angle, L"", L"", Adesk::kFalse), m_Factor(factor) {
  // Two vertices give the symbol its plane and normal.
  for (unsigned int i = 0; i < 2; ++i) {
    VLT_ASSERT_STATUS(addVertexAt(i, AcGePoint2d(0.0, 0.0), 0.0, -1.0, -1.0));
  }
}

// The filers: each on a line of its own, so that an exception is told once
// per class and filer.

Acad::ErrorStatus VLT_CRcCoupling::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(*this, nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcCoupling::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(*this, nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcCoupling::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return writeDxf(*this, L"VLT_CRcCoupling", nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcCoupling::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return readDxf(*this, L"VLT_CRcCoupling", nullptr, m_ReservedByte, filer); });
}

Acad::ErrorStatus VLT_CRcThread::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(*this, nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcThread::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(*this, nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcThread::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return writeDxf(*this, L"VLT_CRcThread", nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcThread::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return readDxf(*this, L"VLT_CRcThread", nullptr, m_ReservedByte, filer); });
}

Acad::ErrorStatus VLT_CRcNut::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(*this, nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcNut::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(*this, nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcNut::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return writeDxf(*this, L"VLT_CRcNut", nullptr, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcNut::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return readDxf(*this, L"VLT_CRcNut", nullptr, m_ReservedByte, filer); });
}

Acad::ErrorStatus VLT_CRcBending::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return writeDwg(*this, &m_Factor, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcBending::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(*this, &m_Factor, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcBending::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return writeDxf(*this, L"VLT_CRcBending", &m_Factor, m_ReservedByte, filer); });
}
Acad::ErrorStatus VLT_CRcBending::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException,
                            [&] { return readDxf(*this, L"VLT_CRcBending", &m_Factor, m_ReservedByte, filer); });
}

// Auditing goes to the base (and from there to the editor application).

Acad::ErrorStatus VLT_CRcCoupling::audit(AcDbAuditInfo* info) { return VLT_CAdditions::audit(info); }
Acad::ErrorStatus VLT_CRcThread::audit(AcDbAuditInfo* info) { return VLT_CAdditions::audit(info); }
Acad::ErrorStatus VLT_CRcNut::audit(AcDbAuditInfo* info) { return VLT_CAdditions::audit(info); }

// Listings.

void VLT_CRcCoupling::subList() const {
  vlt::kit::shieldedVoid([&] { listConnecting(*this, 10588, L"Muffe"); });
}
void VLT_CRcThread::subList() const {
  vlt::kit::shieldedVoid([&] { listConnecting(*this, 10587, L"Gewinde"); });
}
void VLT_CRcNut::subList() const {
  vlt::kit::shieldedVoid([&] { listConnecting(*this, 10586, L"Ankermutter"); });
}
void VLT_CRcBending::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    CString factor;
    factor.Format(L"%.1f", m_Factor);
    vltBeep << text(10440, L"Biegerollendurchmesser [ds]") << L" " << factor << endl;
    listTail(*this);
  });
}

// Checks.

void VLT_CRcCoupling::check() const { VLT_CAdditions::check(); }
void VLT_CRcThread::check() const { VLT_CAdditions::check(); }
void VLT_CRcNut::check() const { VLT_CAdditions::check(); }

void VLT_CRcBending::check() const {
  {
    static bool running = false;
    vlt::rebar::CheckScope scope(running);
    if (!scope.run()) return;
    const bool factorSet = m_Factor > 0.0 && m_Factor < FLT_MAX;
    VLT_ASSERT(factorSet || equalDoubles(m_Factor, -FLT_MAX));
    VLT_ASSERT(m_Text.IsEmpty());
    VLT_ASSERT(m_Material.IsEmpty());
    VLT_ASSERT(m_ShowLine == FALSE);
  }
  VLT_CAdditions::check();
}
