// The keeper of the drawing's mesh parameters: its records are those of the
// parameters of its drawing.
#include "vltrebar/dictparam.h"

#include "vltmodulekit/olderdxfformat.h"
#include "filing/dxfrules.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "filing/paramkeeper.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/meshparam.h"

VLT_REBAR_DEFINE_MEMBERS(VLT_CDictParam, AcDbObject, L"VLT_CDictParam")

namespace {

// A host that only reads drawings works on the drawing of the keeper it
// reads from a file while it reads it (the parameters' reader reaches the
// working drawing's steel list and layouts); the previous one comes back
// afterwards.
class ReadingDrawing {
 public:
  ReadingDrawing(AcDbDatabase* db, AcDb::FilerType type) {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    if (services == nullptr || db == nullptr || type != AcDb::kFileFiler ||
        services->prodcode() != AcDbHostApplicationServices::kObjectEnablerProduct)
      return;
    m_previous = services->workingDatabase();
    if (m_previous == db) return;
    services->setWorkingDatabase(db);
    m_switched = true;
  }
  ~ReadingDrawing() {
    if (m_switched) acdbHostApplicationServices()->setWorkingDatabase(m_previous);
  }
  ReadingDrawing(const ReadingDrawing&) = delete;
  ReadingDrawing& operator=(const ReadingDrawing&) = delete;

 private:
  AcDbDatabase* m_previous = nullptr;
  bool m_switched = false;
};

}  // namespace

VLT_CDictParam::VLT_CDictParam() = default;
VLT_CDictParam::~VLT_CDictParam() = default;

const VLT_CMeshParam* VLT_CDictParam::writeSource() const { return vlt::rebar::keeper::writeSource(*this, m_scratch); }

// The parameters of the keeper's drawing, filed and listed in its place; a
// newer record keeps the keeper a proxy.
struct VLT_CDictParam::Parameters {
  void dwgOut(const VLT_CDictParam& k, AcDbDwgFiler& filer) const {
    VLT_ASSERT_STATUS(k.writeSource()->dwgOutFields(&filer));
  }
  void dwgIn(VLT_CDictParam& k, AcDbDwgFiler& filer, int) const {
    AcDbDatabase* db = vlt::rebar::keeper::readDrawing(k, filer.database());
    ReadingDrawing scope(db, filer.filerType());
    vlt::rebar::keeper::announceRead<VLT_CMeshParam>(db);
    const Acad::ErrorStatus es =
        vlt::rebar::keeper::readTarget(k, k.m_scratch, filer.database())->dwgInFields(&filer, db);
    if (es == vlt::kit::kNewerRecord && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
  void dxfOut(const VLT_CDictParam& k, AcDbDxfFiler& filer) const {
    VLT_ASSERT_STATUS(k.writeSource()->dxfOutFields(&filer));
  }
  bool dxfIn(VLT_CDictParam& k, AcDbDxfFiler& filer, int) const {
    vlt::rebar::keeper::announceRead<VLT_CMeshParam>(vlt::rebar::keeper::readDrawing(k, filer.database()));
    const Acad::ErrorStatus es = vlt::rebar::keeper::readTarget(k, k.m_scratch, filer.database())->dxfInFields(&filer);
    if (es == vlt::kit::kNewerRecord && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    return filer.filerStatus() == Acad::eOk;
  }
  std::vector<vlt::kit::ListedField> listed(const VLT_CDictParam& k) const {
    return vlt::kit::partOf<VLT_CMeshParam>().listFields(*k.writeSource());
  }
};

void VLT_CDictParam::describe(vlt::kit::Record<VLT_CDictParam>& r) {
  // The parameters' record holds the version.
  r.subclass(L"VLT_CDictParam").versionAt(vlt::kit::VersionAt::None);
  r.custom(L"parameters", Parameters{});
}

Acad::ErrorStatus VLT_CDictParam::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbObject::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CDictParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbObject::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CDictParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbObject::dxfInFields(filer); });
}

Acad::ErrorStatus VLT_CDictParam::dxfOutFields(AcDbDxfFiler* filer) const {
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}
