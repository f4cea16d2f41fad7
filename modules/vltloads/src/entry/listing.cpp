// The listing by field name of the module's objects (vltdbx list), attached
// to their classes when they are registered.
#include "entry/listing.h"

#include "distribution/area_listing.h"
#include "entry/listtext.h"

#include "db/fieldlisting.h"
#include "vltloads/designpar.h"
#include "vltloads/freeareaload.h"
#include "vltloads/freelineload.h"
#include "vltloads/freesingleload.h"
#include "vltloads/freevolumeload.h"
#include "vltloads/lcpar.h"
#include "vltmodulekit/listing.h"

#include <string>
#include <vector>

namespace vlt::loads {

namespace {

using vlt::host::ListedField;

using listing::handle;
using listing::number;
using listing::point;

// Copies up to the first null character, so the listed text does not depend on the lifetime of the
// string the getter returned.
std::wstring text(const CString& value) { return static_cast<const wchar_t*>(value); }

// Adds the fields common to the free loads. fieldsOf calls it before the kind's own fields, so
// these come first in a listing. The order of the calls here is the order of output, and flags
// appear as numbers.
void listBase(const VLT_CFreeLoad& load, std::vector<ListedField>& out) {
  out.push_back({L"load case", std::to_wstring(load.getLoadcase())});
  out.push_back({L"group", std::to_wstring(load.getGroupNb())});
  out.push_back({L"load type", std::to_wstring(load.getLoadType())});
  out.push_back({L"layer", text(load.getStrLayer())});
  out.push_back({L"load-type text", text(load.getStrLoadType())});
  out.push_back({L"name", text(load.getLoadName())});
  out.push_back({L"arrow size", number(load.getArrowSize())});
  out.push_back({L"reference type", std::to_wstring(load.getRefType())});
  out.push_back({L"simple representation", std::to_wstring(load.getbSimpleRep())});
  out.push_back({L"width", number(load.getWidth())});
  out.push_back({L"free", std::to_wstring(load.getIsFreeLoad())});
  out.push_back({L"owner", handle(load.getOwnerId())});
}

// Names count from 0, like the index getLoadPnt takes. A second point at (1, 2.5, 0) with value 4
// is listed as "point 1" with the text "1,2.5,0 value 4". An empty vector adds no field.
void listPoints(const std::vector<VLT_CLoadPnt>& points, std::vector<ListedField>& out) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    out.push_back({L"point " + std::to_wstring(i), point(points[i].m_ptPosition) + L" value " +
                                                       number(points[i].m_dLoadValue)});
  }
}

// One listing serves the four load kinds that attachListings names. It has no members, so a single
// object can answer for each of them, and every call builds its list afresh.
class LoadListing : public vlt::host::FieldListing {
 public:
  std::vector<ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<ListedField> out;
    const auto* load = dynamic_cast<const VLT_CFreeLoad*>(&object);
    // An object that is not a free load gets an empty list rather than an error.
    if (load == nullptr) return out;
    listBase(*load, out);
    // At most one branch runs. A free load of some other kind is still listed, with its base
    // fields alone.
    if (const auto* single = VLT_CFreeSingleLoad::cast(load)) {
      out.push_back({L"position", point(single->getLoadPnt())});
      out.push_back({L"value", number(single->getLoadValue())});
    } else if (const auto* line = VLT_CFreeLineLoad::cast(load)) {
      // The count is read separately from the vector, so a listing shows when it differs from the
      // number of points that follow.
      out.push_back({L"stored count", std::to_wstring(line->getLoadPntNb())});
      listPoints(line->getLoadPntVec(), out);
      out.push_back({L"uniform", std::to_wstring(line->getIsUdl())});
      out.push_back({L"polygon", std::to_wstring(line->getLoadIsPolygon())});
      out.push_back({L"hatch distance", number(line->getLineDistance4Hatch())});
    } else if (const auto* area = VLT_CFreeAreaLoad::cast(load)) {
      out.push_back({L"stored count", std::to_wstring(area->getLoadPntNb())});
      listPoints(area->getLoadPntVec(), out);
      // The zero-based index of the vertex whose value the area load derives from the other three
      // when it has four vertices.
      out.push_back({L"fixed vertex", std::to_wstring(area->getFixLoadValue())});
      out.push_back({L"uniform", std::to_wstring(area->getIsUdl())});
      out.push_back({L"polygon", std::to_wstring(area->getLoadIsPolygon())});
      out.push_back({L"hatch distance", number(area->getLineDistance4Hatch())});
    } else if (const auto* volume = VLT_CPLFreeVolumeLoad::cast(load)) {
      out.push_back({L"reference point", point(volume->getReferencePoint())});
      out.push_back({L"p0", number(volume->getLoadValueAtReferencePoint())});
      out.push_back({L"increment", number(volume->getIncrementValue())});
      out.push_back({L"increment direction", std::to_wstring(volume->getIncrementDirection())});
      std::wstring refs;
      // All references share one field, in list order. The field is listed even when there are
      // none.
      for (Adesk::Int32 r : volume->getRefList()) refs += (refs.empty() ? L"" : L" ") + std::to_wstring(r);
      out.push_back({L"references", refs});
    }
    return out;
  }
};

// Takes one copy of the load case's record through getData and reads the fields from that copy.
class LoadCaseListing : public vlt::host::FieldListing {
 public:
  std::vector<ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<ListedField> out;
    const VLT_CLcPar* lc = VLT_CLcPar::cast(&object);
    if (lc == nullptr) return out;
    LF r;
    lc->getData(r);
    out.push_back({L"number", std::to_wstring(r.iNb)});
    // The title is a fixed array that may be full with no terminator. wcsnlen stops at the array's
    // element count, so the read cannot run past its end.
    out.push_back({L"title", std::wstring(r.wszTitle, wcsnlen(r.wszTitle, std::size(r.wszTitle)))});
    out.push_back({L"code", std::to_wstring(r.sCode)});
    // Name and value stand side by side, and the row order is the listing order. Another real
    // needs only a row here.
    const struct {
      const wchar_t* name;
      double value;
    } reals[] = {{L"psi0", r.dPsi0},         {L"psi1", r.dPsi1},       {L"psi2", r.dPsi2},
                 {L"x factor", r.dXFac},     {L"y factor", r.dYFac},   {L"z factor", r.dZFac},
                 {L"favourable", r.dFavourFac}, {L"unfavourable", r.dUnfavourFac}, {L"coefficient", r.dCoeff},
                 {L"psi12", r.dPsi12}};
    for (const auto& real : reals) out.push_back({real.name, number(real.value)});
    out.push_back({L"switch", std::to_wstring(r.bFlag)});
    out.push_back({L"code (32 bits)", std::to_wstring(r.iCode)});
    out.push_back({L"second code", std::to_wstring(r.iCode2)});
    return out;
  }
};

// Lists the design parameters by walking the class's two tables of member pointers, so this code
// names no single switch or value.
class DesignListing : public vlt::host::FieldListing {
 public:
  std::vector<ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<ListedField> out;
    const VLT_CObjDesignPar* design = VLT_CObjDesignPar::cast(&object);
    if (design == nullptr) return out;
    VLT_DESIGN_PAR r;
    design->getDesignPar(r);
    out.push_back({L"group", std::to_wstring(design->getGnr())});
    // Names count from 1 while the table counts from 0: kSwitches[0] is "option 1". Reordering the
    // table therefore changes which member a listed name stands for.
    for (std::size_t i = 0; i < std::size(VLT_CObjDesignPar::kSwitches); ++i) {
      out.push_back({L"option " + std::to_wstring(i + 1), std::to_wstring(r.*VLT_CObjDesignPar::kSwitches[i])});
    }
    // The numbering starts again at 1, independent of the options.
    for (std::size_t i = 0; i < std::size(VLT_CObjDesignPar::kValues); ++i) {
      out.push_back({L"value " + std::to_wstring(i + 1), number(r.*VLT_CObjDesignPar::kValues[i])});
    }
    return out;
  }
};

}  // namespace

// The listings are static because their addresses are handed out and must stay valid after this
// function returns. A second call passes the same objects again.
void attachListings() {
  static LoadListing loads;
  static LoadCaseListing loadCases;
  static DesignListing designs;
  // The kinds share one object because fieldsOf finds the kind itself. A further kind needs an
  // entry here and a branch there.
  for (AcRxClass* cls : {VLT_CFreeSingleLoad::desc(), VLT_CFreeLineLoad::desc(), VLT_CFreeAreaLoad::desc(),
                         VLT_CPLFreeVolumeLoad::desc()}) {
    vlt::kit::attachListing(cls, &loads);
  }
  vlt::kit::attachListing(VLT_CLcPar::desc(), &loadCases);
  vlt::kit::attachListing(VLT_CObjDesignPar::desc(), &designs);
  attachAreaListing();
}

}  // namespace vlt::loads
