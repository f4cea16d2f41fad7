// Filed by hand: the element's own part through ElementBase's filers in both formats, in DXF read also without the load's marker.
// The legacy load's DWG record and its DXF form: the head and the element's
// part by hand, the rest (element id, the curves along the load plug-ins,
// whose number it does not store, the end word) described below.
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

// The element the load belongs to (DXF): a group of another code or
// without a name fails the record; an id of no object reads as null.
struct ElementGroup {
  void dxfOut(const VLT_Load& l, AcDbDxfFiler& filer) const {
    filer.writeObjectId(static_cast<AcDb::DxfCode>(kDxfElement), l.getElement());
  }
  bool dxfIn(VLT_Load& l, AcDbDxfFiler& filer, int) const {
    resbuf item{};
    if (filer.readResBuf(&item) != Acad::eOk || item.restype != kDxfElement ||
        !vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Name)) {
      filer.setFilerStatus(Acad::eInvalidDxfCode);
      return false;
    }
    AcDbObjectId element;
    if (acdbGetObjectId(element, item.resval.rlname) != Acad::eOk) element = AcDbObjectId();
    l.setElement(element);
    return true;
  }
};

// Before the curves (DXF): the same proxy step as in binary.
struct KeptPluginsGroup {
  bool dxfIn(VLT_Load& l, AcDbDxfFiler& filer, int) const {
    if (l.keptPlugins().empty()) return true;
    filer.setFilerStatus(Acad::eMakeMeProxy);
    return false;
  }
};

// The DXF record after the element's part.
const vlt::kit::Fields<VLT_Load>& dxfTail() {
  static const vlt::kit::Fields<VLT_Load> fields = [] {
    vlt::kit::Fields<VLT_Load> f;
    f.reports(vlt::kit::Hooks{});
    f.custom(L"element", ElementGroup{});
    f.custom(L"kept plug-ins", KeptPluginsGroup{});
    f.listAlong<GenericLoad>(L"curves", &loadsOf,
                             [](vlt::kit::Fields<GenericLoad>& load) { load.custom(L"curve", curveForm()); });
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
    if (const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); !called(*filer, es)) return es;
    if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); !called(*filer, es)) return es;
    if (const Acad::ErrorStatus es = ElementBase::dwgOutFields(filer); !called(*filer, es)) return es;
    binaryTail().writeDwg(*this, *filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_Load::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); !called(*filer, es)) return es;
    int version = 0;
    const Acad::ErrorStatus head = kHead.dwgIn(*filer, [] { return Acad::eOk; }, version);
    if (head == vlt::kit::kNewerRecord || !called(*filer, head)) return head;
    if (const Acad::ErrorStatus es = ElementBase::dwgInFields(filer); es != Acad::eOk) return es;
    vlt::kit::DwgRead in{*filer, version, false};
    binaryTail().readDwg(*this, in);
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
    dxfTail().writeDxf(*this, *filer);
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
    vlt::kit::DxfRead in{*filer, version};
    dxfTail().readDxf(*this, in, nullptr);
    return filer->filerStatus();
  });
}

}  // namespace vlt::elem::legacy
