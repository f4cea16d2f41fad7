// Filed by hand: a record around the element's own part in both formats (DXF read without the load's marker), a list along the load plug-ins and a binary end word reported with four values.
// The legacy load's DWG record and its DXF form. Hand filers: the record
// walks the element's load plug-ins, whose number it does not store.
#include "vltdocument/legacyload.h"

#include "vlt_assert/report.h"
#include "common/appname.h"
#include "vltdocument/genericload.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/fields/classnamedobjects.h"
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

// Each load plug-in's curve: its class by name, through that class's own
// filers; a class other than the segmented curve or one derived from it
// leaves the load a proxy. The load's own curve is owned by nothing.
using CurveForm = vlt::kit::ClassNamedObject<GenericLoad, vlt::geom::VLT_SegmentedCurve>;
const CurveForm& curveForm() {
  static const CurveForm form = [] {
    CurveForm f{&GenericLoad::visCurve, &GenericLoad::setVisCurve};
    f.heldCode = kDxfHasCurve;
    f.nameCode = kDxfCurveClass;
    f.refused = Acad::eMakeMeProxy;
    f.reportsClass = [](const std::wstring& name) { VLT_REPORT("rx")(name); };
    f.reportsCall = [](Acad::ErrorStatus errorStatus) {
      VLT_ASSERT(errorStatus == Acad::eOk)(static_cast<int>(errorStatus));
    };
    f.afterRead = [](vlt::geom::VLT_SegmentedCurve& curve) { curve.setOwnerId(AcDbObjectId::kNull); };
    return f;
  }();
  return form;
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
        VLT_ASSERT(load.visCurve() == nullptr || load.visCurve()->isA() != nullptr);
        curveForm().dwgOut(load, *filer);
      });
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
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
        bool read = true;
        forEachLoad(*this, [&](GenericLoad& load) { read = read && curveForm().dwgIn(load, *filer, version); });
        if (!read) return filer->filerStatus();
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
    forEachLoad(*this, [&](GenericLoad& load) {
      if (filer->filerStatus() == Acad::eOk) curveForm().dxfOut(load, *filer);
    });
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
    bool read = true;
    forEachLoad(*this, [&](GenericLoad& load) { read = read && curveForm().dxfIn(load, *filer, version); });
    return filer->filerStatus();
  });
}

}  // namespace vlt::elem::legacy
