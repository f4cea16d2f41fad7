#pragma once
// The protocol extensions the editor application installs on the structural
// line and point (VLT_BECurve::setProtExt, VLT_BEPoint::setProtExt). The
// module only calls them; without one, erasing, transforming, cloning,
// stretching (lines) and grips are refused with fixed statuses.
#include "core/acad_status.h"
#include "win/rpc.h"

class AcDbAuditInfo;

namespace vlt {
class ElementInfoContext;
}

namespace vlt::be {

class VLT_BECurve;
class VLT_BEPoint;

class BECurvePE {
 public:
  virtual ~BECurvePE() = default;
  virtual Acad::ErrorStatus audit(VLT_BECurve* line, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus getClassID(CLSID* guid) = 0;
  // The line moved.
  virtual void onMoved(VLT_BECurve* line) = 0;
  virtual void appendElementInfo(const VLT_BECurve* line, vlt::ElementInfoContext& context) = 0;
};

class BEPointPE {
 public:
  virtual ~BEPointPE() = default;
  virtual Acad::ErrorStatus audit(VLT_BEPoint* point, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus getClassID(CLSID* guid) = 0;
};

}  // namespace vlt::be
