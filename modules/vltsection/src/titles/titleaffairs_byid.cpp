// Adding an element to the title index by its type code: the element opens
// as the class the code names and gives its title and second value.
#include "vltsection/titleaffairs.h"

#include "common/status.h"
#include "db/dbapserv.h"
#include "vltbase/transactionmanager.h"
#include "vltsection/circularreinforcement.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/sectionnoneffective.h"
#include "vltsection/sectionpanel.h"
#include "vltsection/sectionweld.h"
#include "vltsection/shearcut.h"
#include "vltsection/stresspoint.h"

#include <optional>
#include <utility>

namespace {

// The title and the second value of an element of class T, or none when
// the object is not one.
template <class T, class Title>
std::optional<std::pair<CString, int>> titleOf(const AcDbObject* object, Title&& title) {
  // The cast checks the run-time class, so a type code that does not fit the object ends in no
  // entry instead of a wrong read.
  const T* element = T::cast(object);
  if (element == nullptr) return std::nullopt;
  return title(*element);
}

// T is deduced from the getter, so the callers name only the method. Each class passed in must
// also offer getSubElemIndex, because that call is compiled even where the flag is false. Without
// the flag the second value is -1.
template <class T>
std::optional<std::pair<CString, int>> titled(const AcDbObject* object, void (T::*getter)(CString&) const,
                                              bool subElemIndex = false) {
  return titleOf<T>(object, [&](const T& e) -> std::optional<std::pair<CString, int>> {
    CString text;
    (e.*getter)(text);
    return std::make_pair(text, subElemIndex ? e.getSubElemIndex() : -1);
  });
}

// The code picks the class to cast to, and the object must be of it: code 104 with a panel gives
// nothing, as does an unlisted code. A new element type needs its own case here.
std::optional<std::pair<CString, int>> entryOf(const AcDbObject* object, int type) {
  switch (type) {
    case 100:
      return titleOf<VLT_CKstressPoint>(object, [](const VLT_CKstressPoint& p) -> std::optional<std::pair<CString, int>> {
        if (p.getIsItGenerated()) return std::nullopt;  // generated stress points bear no title
        CString text;
        p.getStresssPointTitle(text);
        return std::make_pair(text, -1);
      });
    case 103: return titled(object, &VLT_CKsectionPanel::getSectionPanelTitle);
    case 104: return titled(object, &VLT_CKsectionWeld::getSectionWeldTitle);
    case 190: return titled(object, &VLT_CKsectionNonEffective::getNonEffectiveTitle);
    case 200: return titled(object, &VLT_CKpointReinforcement::getPointReinforcementTitle, true);
    case 201: return titled(object, &VLT_CKlineReinforcement::getLineReinforcementTitle, true);
    case 202:
      return titleOf<VLT_CKcircularReinforcement>(
          object, [](const VLT_CKcircularReinforcement& r) -> std::optional<std::pair<CString, int>> {
            // No title getter is called for this class; a default-built string goes in, and the
            // sub-element index tells the elements apart.
            return std::make_pair(CString(), r.getSubElemIndex());
          });
    case 301: return titled(object, &VLT_CKshearCut::getShearCutTitle);
    default: return std::nullopt;
  }
}

}  // namespace

// The index changes only when entryOf yields a value. A missing database, a failed opening, a
// proxy or a generated stress point leaves it as it was.
bool VLT_CKtitleAffairs::addElemByID(AcDbObjectId element, int type, const CString& kind) {
  // An id that names no database, such as a null one, falls back to the working database.
  AcDbDatabase* db = element.database() != nullptr ? element.database()
                                                   : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) {
    vlt::ck::reportStatus(Acad::eNoDatabase);
    return false;
  }
  // Must outlive the use of object, which is opened through it and read by entryOf further down.
  VLT_DOZTransactionManager manager(db);
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = manager.getObject(object, element, AcDb::kForRead, false, true);
  vlt::ck::reportStatus(es);
  // A proxy stands in for a class whose data cannot be read as that class, so it is passed over
  // before the cast.
  if (es != Acad::eOk || object == nullptr || object->isAProxy()) return false;
  // The first value is 0 for each element added this way; the second is the sub-element index or
  // -1.
  if (const auto entry = entryOf(object, type)) addElem(element, 0, entry->first, entry->second, kind);
  return false;
}
