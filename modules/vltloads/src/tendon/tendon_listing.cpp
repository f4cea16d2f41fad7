// The listing by field name of the segmented curve entity, the tendon
// geometry and the support line, which vltdbx list prints.
#include "tendon/tendon_listing.h"

#include "db/dbcurve.h"
#include "entry/listtext.h"
#include "db/fieldlisting.h"
#include "vltloads/segmentedcurveentity.h"
#include "vltloads/tendongeometry.h"
#include "vltloads/tendonsupportline.h"
#include "vltmodulekit/listing.h"

#include <string>
#include <vector>

namespace vlt::loads {

namespace {

using vlt::host::ListedField;

using listing::number;
using listing::point;

// These rows come first for plain curves and tendons alike. Segments are numbered from 0, and an
// empty curve still yields the count, length and plane rows.
void listCurve(const vlt::SegmentedCurveEntity& entity, std::vector<ListedField>& out) {
  const vlt::seg::SegmentedCurve& curve = entity.curve();
  out.push_back({L"segments", std::to_wstring(curve.size())});
  for (unsigned i = 0; i < curve.size(); ++i) {
    const vlt::seg::ISegment* s = curve.at(i);
    std::wstring value = s->isA() + L" " + point(s->startPoint()) + L" to " + point(s->endPoint());
    // The cast gives null for segments that are not arcs, so they keep the plain start-to-end
    // text.
    if (const auto* arc = dynamic_cast<const vlt::seg::ArcSegment*>(s)) value += L" centre " + point(arc->center());
    out.push_back({L"segment " + std::to_wstring(i), value});
  }
  out.push_back({L"length", number(curve.length())});
  out.push_back({L"plane used", std::to_wstring(entity.isPlaneUsed() ? 1 : 0)});
}

// One listing serves both the curve entity and the tendon. An object of another class yields an
// empty list, and a tendon gets its own rows after those of its curve.
class CurveListing : public vlt::host::FieldListing {
 public:
  std::vector<ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<ListedField> out;
    const auto* entity = vlt::SegmentedCurveEntity::cast(&object);
    if (entity == nullptr) return out;
    listCurve(*entity, out);
    const auto* tendon = vlt::VLT_TendonGeometry::cast(entity);
    if (tendon == nullptr) return out;
    out.push_back({L"number", std::to_wstring(tendon->getNumber())});
    out.push_back({L"geometry flags", std::to_wstring(tendon->geometryFlags())});
    // Only the byte count is printed, not the content. The getter also refreshes the tendon number
    // inside the block when there is room for it.
    out.push_back({L"stressing technique bytes", std::to_wstring(tendon->getStressingTechnique().size())});
    const auto& positions = tendon->positions();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const auto& p = positions[i];
      out.push_back({L"position " + std::to_wstring(i),
                     number(p.m_position) + L" type " + std::to_wstring(p.m_type) + L" flags " +
                         std::to_wstring(p.m_flags) + L" value " + number(p.m_value)});
    }
    return out;
  }
};

// Lists the support line's settings first and its geometry last, because the settings exist even
// when no curve has been set.
class SupportLineListing : public vlt::host::FieldListing {
 public:
  std::vector<ListedField> fieldsOf(const AcDbObject& object) const override {
    std::vector<ListedField> out;
    const auto* line = vlt::VLT_TendonSupportLine::cast(&object);
    if (line == nullptr) return out;
    out.push_back({L"point type", std::to_wstring(line->getType())});
    out.push_back({L"alignment", std::to_wstring(line->getAlignment())});
    out.push_back({L"distribution", std::to_wstring(line->getDistribution())});
    out.push_back({L"value 1", number(line->getValue1())});
    out.push_back({L"value 2", number(line->getValue2())});
    out.push_back({L"curve type", std::to_wstring(line->curveType())});
    // Without a curve there are no end points or length to ask for, so both rows are left out
    // instead of showing zeros.
    if (line->curve() != nullptr) {
      AcGePoint3d start, end;
      line->getStartPoint(start);
      line->getEndPoint(end);
      out.push_back({L"curve", point(start) + L" to " + point(end)});
      out.push_back({L"length", number(line->getLength())});
    }
    return out;
  }
};

}  // namespace

void attachTendonListings() {
  // Both objects are static so that the addresses given to attachListing stay valid after this
  // function returns.
  static CurveListing curves;
  static SupportLineListing supportLines;
  // Both classes share one object; fieldsOf tells them apart by casting.
  for (AcRxClass* cls : {vlt::SegmentedCurveEntity::desc(), vlt::VLT_TendonGeometry::desc()}) {
    vlt::kit::attachListing(cls, &curves);
  }
  vlt::kit::attachListing(vlt::VLT_TendonSupportLine::desc(), &supportLines);
}

}  // namespace vlt::loads
