// Filed by hand: a list as long as the element's load plug-ins read before it, each of a stored class through its own filers.
// The legacy load's DWG record and its DXF form. Hand filers: the record
// walks the element's load plug-ins, whose number it does not store.
#include "vltdocument/legacyload.h"

#include "vlt_assert/report.h"
#include "common/appname.h"
#include "vltdocument/genericload.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/handrecord.h"

#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "rx/rxclass.h"
#include "rx/rxregistry.h"

#include <memory>
#include <string>

namespace vlt::elem::legacy {
namespace {

constexpr const wchar_t* kDxfMarker = L"VLT_Load";
constexpr int kDxfVersion = 90;
constexpr int kDxfElement = 330;
constexpr int kDxfHasCurve = 290;
constexpr int kDxfCurveClass = 1;

// A record without the load's part reads as an empty load.
const vlt::kit::HandRecordHead kHead =
    vlt::kit::HandRecordHead{kDxfMarker, static_cast<int>(VLT_Load::kVersion), vlt::doc::kAppName, vlt::kit::Item::UInt32}
        .missingSubclass(Acad::eOk);

struct FilerFailure {
  Acad::ErrorStatus status;
};

// A filer status other than eOk ends the operation with it, after the
// "errorStatus" report.
void check(Acad::ErrorStatus errorStatus) {
  VLT_ASSERT(errorStatus == Acad::eOk)(static_cast<int>(errorStatus));
  if (errorStatus != Acad::eOk) throw FilerFailure{errorStatus};
}

// Calls `step` with every attached load plug-in in attachment order; the
// end of the list is read again before each step. A record whose element
// holds plug-ins of a module not loaded (kept unread) cannot be walked: which
// of them were loads is not known, so the load stays a proxy.
template <class Step>
void forEachLoad(const ElementBase& element, Step&& step) {
  ConstVectorIterator<ElementBase::PluginList> it = element.getConstPluginIterator();
  for (std::size_t i = 0;; ++i) {
    it = element.getConstPluginIterator();
    if (static_cast<std::size_t>(std::distance(it.begin(), it.end())) <= i) break;
    if (auto* load = dynamic_cast<GenericLoad*>(std::next(it.begin(), static_cast<std::ptrdiff_t>(i))->get()))
      step(*load);
  }
}

// A new curve of the class `name`: only the segmented curve or a class
// derived from it, tested before anything is created.
std::shared_ptr<vlt::geom::VLT_SegmentedCurve> createCurve(const std::wstring& name) {
  AcRxClass* rx = vlt::host::findClass(name.c_str());
  if (rx == nullptr || !rx->isDerivedFrom(vlt::geom::VLT_SegmentedCurve::desc())) {
    VLT_REPORT("rx")(name);
    return nullptr;
  }
  AcRxObject* object = rx->create();
  auto* curve = vlt::geom::VLT_SegmentedCurve::cast(object);
  if (curve == nullptr) {
    delete object;
    VLT_REPORT("load.m_visCurve.get()")(name);
    return nullptr;
  }
  return std::shared_ptr<vlt::geom::VLT_SegmentedCurve>(curve);
}

}  // namespace

Acad::ErrorStatus VLT_Load::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eInvalidInput;
    assertReadEnabled();
    try {
      check(AcDbEntity::dwgOutFields(filer));
      check(filer->writeUInt32(kVersion));
      check(ElementBase::dwgOutFields(filer));
      check(filer->writeSoftPointerId(m_element));
      acdb_assertReadEnabled();
      forEachLoad(*this, [&](GenericLoad& load) {
        const std::shared_ptr<vlt::geom::VLT_SegmentedCurve>& curve = load.visCurve();
        VLT_ASSERT(curve == nullptr || curve->isA() != nullptr);
        check(filer->writeBool(curve != nullptr && curve->isA() != nullptr));
        if (curve == nullptr || curve->isA() == nullptr) return;
        check(filer->writeString(curve->isA()->name()));
        check(curve->dwgOutFields(filer));
      });
      check(filer->writeUInt32(kMagic));
    } catch (const FilerFailure& failure) {
      return failure.status;
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_Load::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    try {
      check(AcDbEntity::dwgInFields(filer));
      int version = 0;
      const Acad::ErrorStatus head = kHead.dwgIn(*filer, [] { return Acad::eOk; }, version);
      if (head == vlt::kit::kNewerRecord) return head;
      check(head);
      if (const Acad::ErrorStatus es = ElementBase::dwgInFields(filer); es != Acad::eOk) return es;
      if (version >= 2) {
        AcDbSoftPointerId id;
        if (const Acad::ErrorStatus es = filer->readSoftPointerId(&id); es != Acad::eOk) return es;
        acdb_assertWriteEnabled();
        m_element = id;
      }
      if (version >= 3) {
        if (!keptPlugins().empty()) return Acad::eMakeMeProxy;
        acdb_assertWriteEnabled();
        Acad::ErrorStatus refused = Acad::eOk;
        forEachLoad(*this, [&](GenericLoad& load) {
          if (refused != Acad::eOk) return;
          load.setVisCurve(nullptr);
          bool hasCurve = false;
          check(filer->readBool(&hasCurve));
          if (!hasCurve) return;
          AcString name;
          check(filer->readString(name));
          std::shared_ptr<vlt::geom::VLT_SegmentedCurve> curve = createCurve(std::wstring(name.kwszPtr()));
          if (curve == nullptr) {
            refused = Acad::eMakeMeProxy;
            return;
          }
          load.setVisCurve(curve);
          check(curve->dwgInFields(filer));
          curve->setOwnerId(AcDbObjectId::kNull);  // the load's own curve is owned by nothing
        });
        if (refused != Acad::eOk) return refused;
      }
      Adesk::UInt32 magicNo = 0;
      check(filer->readUInt32(&magicNo));
      VLT_ASSERT_MSG(magicNo == kMagic, "filing error")(kVersion)(version)(kMagic)(magicNo);
    } catch (const FilerFailure& failure) {
      return failure.status;
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_Load::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eInvalidInput;
    assertReadEnabled();
    if (const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeItem(AcDb::kDxfSubclass, kDxfMarker);
    filer->writeInt32(kDxfVersion, static_cast<Adesk::Int32>(kVersion));
    if (const Acad::ErrorStatus es = ElementBase::dxfOutFields(filer); es != Acad::eOk) return es;
    filer->writeObjectId(static_cast<AcDb::DxfCode>(kDxfElement), m_element);
    Acad::ErrorStatus status = Acad::eOk;
    forEachLoad(*this, [&](GenericLoad& load) {
      if (status != Acad::eOk) return;
      const std::shared_ptr<vlt::geom::VLT_SegmentedCurve>& curve = load.visCurve();
      filer->writeBool(static_cast<AcDb::DxfCode>(kDxfHasCurve), curve != nullptr && curve->isA() != nullptr);
      if (curve == nullptr || curve->isA() == nullptr) return;
      filer->writeString(static_cast<AcDb::DxfCode>(kDxfCurveClass), curve->isA()->name());
      status = curve->dxfOutFields(filer);
    });
    if (status != Acad::eOk) return status;
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_Load::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    int version = 0;
    bool withPart = false;
    const Acad::ErrorStatus head =
        kHead.dxfIn(*filer, [&] { return AcDbEntity::dxfInFields(filer); }, version, withPart);
    if (head != Acad::eOk) return head;
    if (!withPart) {
      // Written without the load's data: an empty load.
      if (const Acad::ErrorStatus es = ElementBase::dxfInFields(filer); es != Acad::eOk) return es;
      resetLoadData();
      return Acad::eOk;
    }
    if (const Acad::ErrorStatus es = ElementBase::dxfInFields(filer); es != Acad::eOk) return es;
    resbuf item{};
    if (filer->readResBuf(&item) != Acad::eOk || item.restype != kDxfElement ||
        !vlt::host::dxfItemHolds(*filer, item, vlt::host::ResbufValue::Name)) {
      filer->setFilerStatus(Acad::eInvalidDxfCode);
      return Acad::eInvalidDxfCode;
    }
    AcDbObjectId element;
    if (acdbGetObjectId(element, item.resval.rlname) != Acad::eOk) element = AcDbObjectId();
    m_element = element;
    if (!keptPlugins().empty()) return Acad::eMakeMeProxy;
    Acad::ErrorStatus status = Acad::eOk;
    forEachLoad(*this, [&](GenericLoad& load) {
      if (status != Acad::eOk) return;
      load.setVisCurve(nullptr);
      std::int64_t hasCurve = 0;
      if (!vlt::kit::takeGroup(*filer, kDxfHasCurve, hasCurve)) {
        status = filer->filerStatus();
        return;
      }
      if (hasCurve == 0) return;
      resbuf name{};
      if (filer->readResBuf(&name) != Acad::eOk || name.restype != kDxfCurveClass ||
          !vlt::host::dxfItemHolds(*filer, name, vlt::host::ResbufValue::String)) {
        filer->setFilerStatus(Acad::eInvalidDxfCode);
        status = Acad::eInvalidDxfCode;
        return;
      }
      std::shared_ptr<vlt::geom::VLT_SegmentedCurve> curve = createCurve(std::wstring(name.resval.rstring));
      if (curve == nullptr) {
        status = Acad::eMakeMeProxy;
        return;
      }
      load.setVisCurve(curve);
      status = curve->dxfInFields(filer);
      curve->setOwnerId(AcDbObjectId::kNull);
    });
    if (status != Acad::eOk) return status;
    return filer->filerStatus();
  });
}

}  // namespace vlt::elem::legacy
