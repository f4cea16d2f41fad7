// The element information of the free loads and the helpers the load
// plug-ins share.
#include "loads/loadinfo.h"

#include "db/dbapserv.h"
#include "db/dbproxy.h"
#include "element/database.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/genericload.h"
#include "vltdocument/plugin_general.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/texts/messageformat.h"

#include <sstream>

namespace vlt::be::loads {
namespace {

// Builds the information text of a free load from its bound element, load cases and vertices.
// appendFreeLoadInfo takes its wording and vertex counts from one of the InfoTexts tables and gets
// the heading from boundHeading, which opens the element through openAs. The tables hold these
// class functions as pointers, called only when a heading is built, so no class descriptor is
// needed during static initialisation.
AcRxClass* areaClass() { return VLT_BEArea::desc(); }
AcRxClass* lineClass() { return VLT_BECurve::desc(); }
AcRxClass* pointClass() { return VLT_BEPoint::desc(); }


}  // namespace

const InfoTexts kAreaLoadInfo{"Load on Structural Area %1", "Load on unknown Structural Area", L"Free Area Load",
                              &areaClass, 1, 1, false};
// The minimum must stay at 2 or more while lineShort is true, because the short form reads vertex
// 1 without a test of its own.
const InfoTexts kLineLoadInfo{"Load on Structural Line %1", "Load on unknown Structural Line", L"Free Line Load",
                              &lineClass, 2, 2, true};
// With a null `bound` the class function is never called and the null `unknown` is never widened.
const InfoTexts kVolumeLoadInfo{nullptr, nullptr, L"Free Volume Load", &pointClass, 1, 1, false};
const InfoTexts kPointLoadInfo{"Load on Structural Point %1", "Load on unknown Structural Point", L"Free Point Load",
                               &pointClass, 1, 1, false};

// The stream keeps its default six significant digits: in the classic locale (1234567, 0.5, 0)
// reads "Point3d(1.23457e+06, 0.5, 0)".
std::wstring pointText(const AcGePoint3d& point) {
  std::wostringstream out;
  out << L"Point3d(" << point.x << L", " << point.y << L", " << point.z << L")";
  return out.str();
}

AcDbObject* openAs(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcRxClass* cls) {
  AcDbObject* object = nullptr;
  if (id.isNull() || tm.getObject(object, id, AcDb::kForRead, false, false) != Acad::eOk || object == nullptr)
    return nullptr;
  // A proxy stands in for an object whose class is not loaded, so it offers none of that class's
  // members.
  if (AcDbProxyObject::cast(object) != nullptr || AcDbProxyEntity::cast(object) != nullptr) return nullptr;
  return object->isKindOf(cls) ? object : nullptr;
}

std::wstring boundHeading(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcRxClass* cls, const char* bound) {
  AcDbObject* object = openAs(tm, id, cls);
  const auto* element = dynamic_cast<const vlt::elem::ElementBase*>(object);
  // A dynamic_cast of null is null, so this one test covers both a failed open and an object that
  // is no ElementBase.
  if (element == nullptr) return std::wstring();
  MessageFormat message(bound);
  if (const auto* general = element->findPlugin<vlt::elem::Plugin_General>()) {
    message.arg("%1", general->getNumber());
  } else {
    message.arg("%1", "INVALID");
  }
  return widen(message.text());
}

void appendFreeLoadInfo(const vlt::elem::GenericLoad& load, vlt::ElementInfoContext& context, const InfoTexts& texts) {
  VLT_ASSERT(load.owner());
  std::wostringstream out;
  AcDbDatabase* db = databaseOf(load.owner());
  const AcDbObjectId element = load.getElement();
  if (element.isNull() || texts.bound == nullptr) {
    out << texts.free;
  } else {
    std::wstring heading;
    // Without a database nothing is opened; the heading stays empty and the "unknown" text is used
    // below.
    if (db != nullptr) {
      VLT_DOZTransactionManager tm(db);
      heading = boundHeading(tm, element, texts.elementClass(), texts.bound);
    }
    out << (heading.empty() ? widen(texts.unknown) : heading);
  }
  const vlt::elem::GenericLoad::VertexList& vertices = load.getVertices();
  // With too few vertices the heading stands alone, and it is still added as a line.
  if (vertices.size() >= texts.minimum) {
    const std::wstring cases = join(load.getLoadCases(), std::wstring(L","));
    if (context.titleOnly()) {
      // For cases "1,2" and vertex texts "5" and "7", an unbound line load reads "Free Line Load
      // LC 1,2, 5 to 7".
      out << L" LC " << cases << L", " << vertices[0].text;
      if (texts.lineShort) out << L" to " << vertices[1].text;
      out << L"\n";
    } else {
      out << L"\n" << L"  Type: ?" << L"\n" << L"  Load Case(s): " << cases << L"\n";
      // Bounded by both counts: a line load with 3 vertices lists the first 2.
      for (unsigned int i = 0; i < texts.listed && i < vertices.size(); ++i) {
        if (i > 0) out << L"\n";
        out << L"  " << vertices[i].text << L" at " << pointText(vertices[i].pt);
      }
      out << L"\n";
    }
  }
  context.addLine(out.str());
}

}  // namespace vlt::be::loads
