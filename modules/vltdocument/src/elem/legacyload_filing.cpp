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

// The load plug-ins of `element`, in attachment order.
std::vector<GenericLoad*> loadsOf(VLT_Load& element) {
  std::vector<GenericLoad*> loads;
  for (const auto& plugin : element.getConstPluginIterator())
    if (auto* load = dynamic_cast<GenericLoad*>(plugin.get())) loads.push_back(load);
  return loads;
}

// A call's status other than eOk reported and kept in the filer; whether
// it was eOk.
bool called(AcDbDwgFiler& filer, Acad::ErrorStatus errorStatus) {
  VLT_ASSERT(errorStatus == Acad::eOk)(static_cast<int>(errorStatus));
  if (errorStatus != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(errorStatus);
  return errorStatus == Acad::eOk;
}

// The element the load belongs to (binary, from version 2): a failed read
// ends the record with its status, unreported.
struct ElementId {
  void dwgOut(const VLT_Load& l, AcDbDwgFiler& filer) const {
    called(filer, filer.writeSoftPointerId(l.getElement()));
  }
  bool dwgIn(VLT_Load& l, AcDbDwgFiler& filer, int) const {
    AcDbSoftPointerId id;
    if (const Acad::ErrorStatus es = filer.readSoftPointerId(&id); es != Acad::eOk) {
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
      return false;
    }
    l.setElement(id);
    return true;
  }
};

// Before the curves (binary, from version 3): an element that kept
// plug-ins of a module not loaded cannot be walked (which of them were
// loads is not known), so the load stays a proxy.
struct KeptPlugins {
  void dwgOut(const VLT_Load& l, AcDbDwgFiler&) const { l.acdb_assertReadEnabled(); }
  bool dwgIn(VLT_Load& l, AcDbDwgFiler& filer, int) const {
    if (!l.keptPlugins().empty()) {
      filer.setFilerStatus(Acad::eMakeMeProxy);
      return false;
    }
    l.acdb_assertWriteEnabled();
    return true;
  }
};

// The end word (binary): another is reported with the versions.
struct EndWord {
  void dwgOut(const VLT_Load&, AcDbDwgFiler& filer) const { called(filer, filer.writeUInt32(VLT_Load::kMagic)); }
  bool dwgIn(VLT_Load&, AcDbDwgFiler& filer, int version) const {
    Adesk::UInt32 magicNo = 0;
    if (!called(filer, filer.readUInt32(&magicNo))) return false;
    constexpr Adesk::UInt32 kVersion = VLT_Load::kVersion;
    constexpr Adesk::UInt32 kMagic = VLT_Load::kMagic;
    VLT_ASSERT_MSG(magicNo == kMagic, "filing error")(kVersion)(version)(kMagic)(magicNo);
    return true;
  }
};

// The binary record after the element's part: each step reports its own
// failures.
const vlt::kit::Fields<VLT_Load>& binaryTail() {
  static const vlt::kit::Fields<VLT_Load> fields = [] {
    vlt::kit::Fields<VLT_Load> f;
    f.reports(vlt::kit::Hooks{});
    f.custom(L"element", ElementId{}).since(2);
    f.custom(L"kept plug-ins", KeptPlugins{}).since(3);
    f.listAlong<GenericLoad>(L"curves", &loadsOf,
                             [](vlt::kit::Fields<GenericLoad>& load) { load.custom(L"curve", curveForm()); });
    vlt::kit::FieldOptions<VLT_Load, VLT_Load>(f, f.fields().size() - 1, [](VLT_Load& o) -> VLT_Load& {
      return o;
    }).since(3);
    f.custom(L"end word", EndWord{});
    return f;
  }();
  return fields;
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
      binaryTail().writeDwg(*this, *filer);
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
      vlt::kit::DwgRead in{*filer, version, false};
      binaryTail().readDwg(*this, in);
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
