// The listing by field name of a load distribution area (vltdbx list).
#include "distribution/area_listing.h"

#include "db/fieldlisting.h"
#include "entry/listtext.h"
#include "vltloads/loaddistributionarea.h"
#include "vltmodulekit/listing.h"

#include <string>
#include <vector>

namespace vlt::loads {

namespace {

using vlt::host::ListedField;

// Holds no state of its own, so one instance can serve every area.
class AreaListing : public vlt::host::FieldListing {
 public:
  std::vector<ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<ListedField> out;
    const VLT_CPLLoadDistributionArea* area = VLT_CPLLoadDistributionArea::cast(&object);
    // An object of another class yields an empty list rather than an error.
    if (area == nullptr) return out;
    out.push_back({L"number", std::to_wstring(area->getNumber())});
    out.push_back({L"group", std::to_wstring(area->getGroup())});
    out.push_back({L"thickness", listing::number(area->getThickness())});
    std::wstring groups;
    // The blank goes in only once something is there: 4, 7 and -1 become "4 7 -1", and an empty
    // list gives an empty value.
    for (Adesk::Int32 g : area->getAffectedGroups()) groups += (groups.empty() ? L"" : L" ") + std::to_wstring(g);
    out.push_back({L"affected groups", groups});
    out.push_back({L"triangle", area->isTriangle() ? L"yes" : L"no"});
    return out;
  }
};

}  // namespace

void attachAreaListing() {
  // Only the address is handed over, so the listing is static and outlives this call.
  static AreaListing listing;
  vlt::kit::attachListing(VLT_CPLLoadDistributionArea::desc(), &listing);
}

}  // namespace vlt::loads
