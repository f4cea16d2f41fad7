// The keeper of the drawing's mesh parameters: its records are those of the
// parameters of its drawing.
#include "vltrebar/dictparam.h"

#include "classes/registration.h"
#include "db/dbapserv.h"
#include "filing/paramkeeper.h"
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

struct Keeping {
  using Param = VLT_CMeshParam;
  using DwgReadScope = ReadingDrawing;
  static constexpr const wchar_t* kSubclass = L"VLT_CDictParam";
  static constexpr Acad::ErrorStatus kDwgInCaught = vlt::kit::kCaughtException;
  static constexpr bool kChecksDxfAccess = true;
  static Acad::ErrorStatus readDwg(Param& param, AcDbDwgFiler* filer, AcDbDatabase* db) {
    return param.dwgInFields(filer, db);
  }
};
using Filers = vlt::rebar::VLT_CParamKeeperFilers<Keeping>;

}  // namespace

VLT_CDictParam::VLT_CDictParam() = default;
VLT_CDictParam::~VLT_CDictParam() = default;

const VLT_CMeshParam* VLT_CDictParam::writeSource() const { return Filers::writeSource(*this, m_scratch); }

Acad::ErrorStatus VLT_CDictParam::dwgInFields(AcDbDwgFiler* filer) { return Filers::dwgIn(*this, m_scratch, filer); }

Acad::ErrorStatus VLT_CDictParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return Filers::dwgOut(*this, m_scratch, filer);
}

Acad::ErrorStatus VLT_CDictParam::dxfInFields(AcDbDxfFiler* filer) { return Filers::dxfIn(*this, m_scratch, filer); }

Acad::ErrorStatus VLT_CDictParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return Filers::dxfOut(*this, m_scratch, filer);
}
