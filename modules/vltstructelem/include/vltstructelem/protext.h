#pragma once
// The protocol extensions the editor application installs on the structural
// line, point and area (VLT_BECurve::setProtExt, VLT_BEPoint::setProtExt,
// VLT_BEArea::setProtExt). The
// module only calls them; without one, erasing, transforming, cloning,
// stretching (lines) and grips are refused with fixed statuses.
#include "core/acad_status.h"
#include "vltgeometry/gripmanager.h"
#include "win/rpc.h"

#include <string>

class AcDbAuditInfo;
class AcDbFullSubentPath;

namespace vlt {
class ElementInfoContext;
class ElementLog;
}

namespace vlt::be {

class VLT_BECurve;
class VLT_BEPoint;
class VLT_BEArea;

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

class BEAreaPE {
 public:
  virtual ~BEAreaPE() = default;
  // The text of an element log (the messages of its entries).
  virtual std::wstring elementLogText(const vlt::ElementLog& log) const = 0;
  virtual Acad::ErrorStatus getClassID(const VLT_BEArea& area, CLSID* clsid) const = 0;
  virtual Acad::ErrorStatus getSubentClassId(const VLT_BEArea& area, const AcDbFullSubentPath& path,
                                             CLSID* clsid) const = 0;
  virtual Acad::ErrorStatus audit(VLT_BEArea& area, AcDbAuditInfo* info) const = 0;
  // Grips of its own beside the area's (none unless it gives them).
  virtual void addGrips(const VLT_BEArea& area, vlt::GripManager::ScopedCreator& creator) const;
};

}  // namespace vlt::be
