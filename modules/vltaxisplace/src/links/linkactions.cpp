// The axis link actions of the older association graph: their records with
// the rules for older versions, described once on the module kit, their
// display values and their evaluation, which changes nothing.
#include "vltaxisplace/linkactions.h"

#include "vlt_assert/report.h"
#include "db/dwgfiler.h"
#include "links/displaytexts.h"
#include "vltbase/kithooks.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/geometryvalue.h"

namespace vlt {
namespace {

using vlt::kit::Item;

// The records report in the module's own texts: a failed filer call with
// its status, a newer version and another magic word with both values. A
// record refused with 301 was reported by the check that refused it.
vlt::kit::Hooks actionReports() {
  // Starts from the base hooks and replaces three of them; the others stay as the base has them.
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.failedCall = [](Acad::ErrorStatus es) {
    if (es == vlt::kit::kNewerRecord) return;
    const int errorStatus = static_cast<int>(es);
    VLT_REPORT("errorStatus").addValue(errorStatus, "errorStatus");
  };
  hooks.newerVersion = [](std::int64_t stored, int current) {
    // Cast back to the unsigned type the record stores, so that a large version is reported as it
    // was written and not as a negative number.
    const auto version = static_cast<Adesk::UInt32>(stored);
    const auto kVersion = static_cast<Adesk::UInt32>(current);
    VLT_REPORT("version <= kVersion").addValue(version, "version").addValue(kVersion, "kVersion");
  };
  hooks.endWordMismatch = [](unsigned found, unsigned expected, const char* condition, const char*) {
    const Adesk::UInt32 magic = found;
    const Adesk::UInt32 kMagic = expected;
    VLT_REPORT(condition).addValue(magic, "magic").addValue(kMagic, "kMagic");
  };
  return hooks;
}

// The head and the end of an action's record: its version and its magic
// word.
template <class A, class P>
void version(vlt::kit::Fields<P>& f) {
  // A is named by the caller for its constants, while P follows from the argument.
  f.reports(actionReports()).version(Item::UInt32, static_cast<int>(A::kVersion), {90, Item::UInt32});
}
template <class A, class P>
void magic(vlt::kit::Fields<P>& f) {
  // The text given here is the condition under which the endWordMismatch hook above reports a
  // differing word.
  f.word(L"magic", vlt::kit::EndWord{A::kMagic, Item::UInt32, vlt::kit::EndCheck::Compare}.reported({"magic == kMagic"}));
}

// Records before `before` leave the priority at the class's default.
template <class A>
void defaultPriorityBefore(vlt::kit::Fields<A>& f, int before) {
  // With before = 4, a version 3 record ends with kDefaultPriority, while a version 4 record keeps
  // the priority it was read with.
  f.setBelow(L"priority", before, [](A& a) { a.setPriority(A::kDefaultPriority); });
}

}  // namespace

// The members of VLT_AXIS_LINK_ACTION_MEMBERS but for evaluate, the record
// and its description.
#define VLT_AXIS_LINK_ACTION_DEFINE(Class, id)                                                      \
  AssocAction* Class::create() { return new Class(); }                                              \
  std::string Class::s_id() { return id; }                                                          \
  std::string Class::isA() const { return s_id(); }                                                 \
  Acad::ErrorStatus Class::dwgOutFields(AcDbDwgFiler* filer) const { return vlt::kit::writePart(*this, *filer); } \
  Acad::ErrorStatus Class::dwgInFields(AcDbDwgFiler* filer) { return vlt::kit::readPart(*this, *filer); }         \
  Class::Class() { setPriority(kDefaultPriority); }                                                 \
  Class::~Class() = default

// The text is the key under which the module's registrations enter create, so it must differ from
// class to class. The semicolon after each use completes the defaulted destructor that ends the
// macro. For the classes derived from AssocAction_AxisData, that class's constructor sets its
// priority first and the derived constructor then sets its own, which stays.
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_AxisData, "AxisData_1");
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_RefToAxis_BaseXform, "RefToAxis_BaseXform_1");
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_RefToAxis_Point, "RefToAxis_Point_1");
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_Curve_RefToAxis, "Curve_RefToAxis_1");

// The records, binary only: each UInt32 version first and its magic last.

void AssocAction_AxisData::describe(vlt::kit::Fields<AssocAction_AxisData>& f) {
  using A = AssocAction_AxisData;
  version<A>(f);
  f.base<AssocAction>(L"action");
  f.field(L"s", &A::m_s, Item::Double, 40);
  // A version 1 record has a name here, which is read past and not kept, and no pointer, so its
  // placement becomes null. From version 2 on the pointer stands in the name's place.
  f.dropped(L"placement name", Item::String, {1, Item::String}, 2);
  f.field(L"placement", &A::m_placement, Item::SoftPointer, 330).since(2, AcDbObjectId::kNull);
  // The record's text for the matrix comes from the kit's matrixText; the display values use
  // links::matrixText, which is a separate function, so a change to one does not reach the other.
  f.custom(L"xform at s", vlt::kit::geometryValue<A, AcGeMatrix3d>(&A::m_xform, vlt::kit::matrixText));
  magic<A>(f);
}

void AssocAction_RefToAxis_BaseXform::describe(vlt::kit::Fields<AssocAction_RefToAxis_BaseXform>& f) {
  version<AssocAction_RefToAxis_BaseXform>(f);
  // The base part is filed with its own version and magic word. The 2 in the next line is
  // therefore compared with this class's version, not with that of AssocAction_AxisData.
  f.base<AssocAction_AxisData>(L"axis data");
  defaultPriorityBefore(f, 2);
  magic<AssocAction_RefToAxis_BaseXform>(f);
}

void AssocAction_RefToAxis_Point::describe(vlt::kit::Fields<AssocAction_RefToAxis_Point>& f) {
  using A = AssocAction_RefToAxis_Point;
  version<A>(f);
  f.base<AssocAction_AxisData>(L"axis data");
  // An empty point text is no point.
  f.optionalValue(L"cross-section point", &A::m_csPoint, Item::Bool, Item::Utf8String, {290, Item::Bool},
                  {1, Item::Utf8String}, /*emptyIsNone*/ true);
  f.field(L"target endpoint", &A::m_targetEndpoint, Item::Utf8String, 1);
  // The fields are not in the order of their versions: in a version 2 record the reference follows
  // the target endpoint directly, and the target xform becomes empty. A version 1 record has
  // neither, so its reference is null as well. Both, like version 3, take the default priority.
  f.field(L"target xform", &A::m_targetXform, Item::Utf8String, 1).since(3, std::string());
  f.field(L"reference", &A::m_reference, Item::SoftPointer, 330).since(2, AcDbObjectId::kNull);
  defaultPriorityBefore(f, 4);
  magic<A>(f);
}

void AssocAction_Curve_RefToAxis::describe(vlt::kit::Fields<AssocAction_Curve_RefToAxis>& f) {
  using A = AssocAction_Curve_RefToAxis;
  version<A>(f);
  f.base<AssocAction>(L"action");
  f.field(L"end unlimited", &A::m_endUnlimited, Item::Bool, 290);
  // Start and end are whole AssocAction_AxisData records inside this one, each with its own
  // version, magic word and reports, so either can be of an older version than the curve's record
  // around it.
  f.part(L"start", &A::m_start).reportsItself();
  f.part(L"end", &A::m_end).reportsItself();
  // A version 1 record gets -1, which targetSubEntityId() answers as no sub-entity.
  f.field(L"target sub-entity", &A::m_targetSubEntityId, Item::Int32, 90).since(2, -1);
  magic<A>(f);
}

// ---- AssocAction_AxisData ----


void AssocAction_AxisData::evaluate(const AcDbObjectId&, const AcDbObjectId&) {}

// The three values are replaced together and without a check; a caller that has only some of them
// must pass neutral values for the rest, as the setters of AssocAction_Curve_RefToAxis do.
void AssocAction_AxisData::setData(double s, const AcDbObjectId& placement, const AcGeMatrix3d& xform) {
  m_s = s;
  m_placement = placement;
  m_xform = xform;
}

void AssocAction_AxisData::getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const {
  // The base class's values come first, and the derived actions call this method before adding
  // their own, so the list runs from the general to the special.
  AssocAction::getDisplayPropertyValues(values);
  values.emplace_back("s", links::stationText(m_s));
  values.emplace_back("placement", links::handleText(m_placement));
  values.emplace_back("xform_at_s", links::matrixText(m_xform));
}


// ---- AssocAction_RefToAxis_BaseXform ----


void AssocAction_RefToAxis_BaseXform::evaluate(const AcDbObjectId&, const AcDbObjectId&) { VLT_REPORT("false"); }

std::shared_ptr<AssocAction_RefToAxis_BaseXform> AssocAction_RefToAxis_BaseXform::makeOrUpdateLink(
    const std::string&, const AcDbObjectId&, const AcDbObjectId&, double, const AcDbObjectId&, const AcGeMatrix3d&) {
  return {};
}


// ---- AssocAction_RefToAxis_Point ----

const boost::optional<std::string> AssocAction_RefToAxis_Point::kNoCrossSectionPoint;
// Empty until something sets it. Its row in the registrations stands after this class's link row,
// so at unload the function is cleared first and the link entry removed after it; at the end of
// the statics it is left alone.
AssocAction_RefToAxis_Point::ResolveCsPoint AssocAction_RefToAxis_Point::s_resolveCsPoint;


// Reports every call and leaves the action as it is, whereas evaluate of AssocAction_AxisData
// returns silently.
void AssocAction_RefToAxis_Point::evaluate(const AcDbObjectId&, const AcDbObjectId&) { VLT_REPORT("false"); }

std::shared_ptr<AssocAction_RefToAxis_Point> AssocAction_RefToAxis_Point::makeLink(
    const AcDbObjectId&, const AcDbObjectId&, const std::string&, const std::string&, const AcDbObjectId&,
    const AcGeMatrix3d&, const boost::optional<std::string>&) {
  return {};
}

std::shared_ptr<AssocAction_RefToAxis_Point> AssocAction_RefToAxis_Point::makeLink(
    const AcDbObjectId&, const AcDbObjectId&, const std::string&, const std::string&, double,
    const boost::optional<std::string>&) {
  return {};
}

std::shared_ptr<AssocAction_RefToAxis_Point> AssocAction_RefToAxis_Point::makeOrUpdateLink(
    const std::string&, const AcDbObjectId&, const AcDbObjectId&, const std::string&, const std::string&, double,
    const AcDbObjectId&, const boost::optional<AcGeMatrix3d>&, const boost::optional<std::string>&) {
  return {};
}

void AssocAction_RefToAxis_Point::getDisplayPropertyValues(
    std::deque<std::pair<std::string, std::string>>& values) const {
  AssocAction_AxisData::getDisplayPropertyValues(values);
  // An empty point text shows as an empty value only until the action is saved and loaded, because
  // the record reads an empty text back as no point, which shows as "(none)".
  values.emplace_back("cs_elem", m_csPoint ? *m_csPoint : std::string("(none)"));
  values.emplace_back("target", m_targetEndpoint);
  values.emplace_back("targetXform", m_targetXform);
}


// ---- AssocAction_Curve_RefToAxis ----


void AssocAction_Curve_RefToAxis::evaluate(const AcDbObjectId&, const AcDbObjectId&) { VLT_REPORT("false"); }

// Replaces the whole start, not just its station: the placement becomes null and the matrix the
// identity. The setter for the placement in turn puts the station to 0.0, so of the two the last
// call wins: setStartS(5.0) followed by setStartPlacement(p) leaves the station at 0.0.
void AssocAction_Curve_RefToAxis::setStartS(double s) { m_start.setData(s, AcDbObjectId::kNull, AcGeMatrix3d::kIdentity); }
void AssocAction_Curve_RefToAxis::setStartPlacement(const AcDbObjectId& placement) {
  m_start.setData(0.0, placement, AcGeMatrix3d::kIdentity);
}
// Works on the end as the start's setters do on the start; neither of the end's setters touches
// m_endUnlimited.
void AssocAction_Curve_RefToAxis::setEndS(double s) { m_end.setData(s, AcDbObjectId::kNull, AcGeMatrix3d::kIdentity); }
void AssocAction_Curve_RefToAxis::setEndPlacement(const AcDbObjectId& placement) {
  m_end.setData(0.0, placement, AcGeMatrix3d::kIdentity);
}

std::optional<int> AssocAction_Curve_RefToAxis::targetSubEntityId() const {
  // Any negative value means no sub-entity; 0 is a valid identifier and is returned.
  if (m_targetSubEntityId < 0) return std::nullopt;
  return m_targetSubEntityId;
}

// The bounds are the stored stations as they stand: setStartS(2.0) and setEndS(7.0) give 2.0 to
// 7.0, and an end given by placement counts as 0.0. The unlimited flag is not looked at, so a
// caller has to ask for it separately. The last argument is the interval's tolerance.
AcGeInterval AssocAction_Curve_RefToAxis::getInterval() const { return AcGeInterval(m_start.getS(), m_end.getS(), 1e-12); }

void AssocAction_Curve_RefToAxis::getDisplayPropertyValues(
    std::deque<std::pair<std::string, std::string>>& values) const {
  AssocAction::getDisplayPropertyValues(values);
  // The values are a sequence and not a map, so keys may repeat: "@header" is added twice, and
  // start and end each add "s", "placement" and "xform_at_s". Only the header before them tells
  // the two groups apart, so the order of these calls must stay.
  values.emplace_back("@header", "General");
  values.emplace_back("targetSubEntityId", std::to_string(m_targetSubEntityId));
  values.emplace_back("@header", "Start Point");
  m_start.getDisplayPropertyValues(values);
  values.emplace_back("@header", "End Point");
  m_end.getDisplayPropertyValues(values);
  values.emplace_back("unlimited", m_endUnlimited ? "yes" : "no");
}


}  // namespace vlt
