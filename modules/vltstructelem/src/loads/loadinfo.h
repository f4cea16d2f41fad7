#pragma once
// What the load plug-ins share: the element information of the free loads
// (heading by the element the load is bound to, then the load cases and
// vertex texts in one line or in the long form), the point text of the long
// form, and opening the element a load is bound to.
#include "db/dbid.h"
#include "ge/point3d.h"

#include <string>

class AcDbObject;
class AcRxClass;

namespace vlt {
class ElementInfoContext;
}

namespace vlt::elem {
class GenericLoad;
}

class VLT_DOZTransactionManager;

namespace vlt::be::loads {

struct InfoTexts {
  const char* bound;     // with "%1" for the element's number; null: always the free heading
  const char* unknown;
  const wchar_t* free;
  AcRxClass* (*elementClass)();
  unsigned int minimum;  // vertices needed for the details
  unsigned int listed;   // vertices of the long form
  bool lineShort;        // the short form ends with " to " and vertex 1's text
};

extern const InfoTexts kAreaLoadInfo;
extern const InfoTexts kLineLoadInfo;
extern const InfoTexts kPointLoadInfo;
extern const InfoTexts kVolumeLoadInfo;

void appendFreeLoadInfo(const vlt::elem::GenericLoad& load, vlt::ElementInfoContext& context, const InfoTexts& texts);

// "Point3d(x, y, z)".
std::wstring pointText(const AcGePoint3d& point);

// The element's heading: `bound` with "%1" replaced by the number of its
// general plug-in ("INVALID" without one), or empty when `id` does not open
// as an object of the class (nor of one derived from it; proxies do not).
std::wstring boundHeading(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcRxClass* cls, const char* bound);

// The object, opened for read, when it is of the class (or derived from
// it); null otherwise.
AcDbObject* openAs(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcRxClass* cls);

}  // namespace vlt::be::loads
