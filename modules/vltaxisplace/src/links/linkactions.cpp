// The axis link actions of the older association graph: their records with
// the rules for older versions, their display values and their evaluation,
// which changes nothing.
#include "vltaxisplace/linkactions.h"

#include "axis/report.h"
#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "links/displaytexts.h"

namespace vlt {
namespace {

constexpr Acad::ErrorStatus kRefused = Acad::eMakeMeProxy;  // 301

// A failing filer call: reported, and its status ends the record.
bool failed(Acad::ErrorStatus es, Acad::ErrorStatus& result) {
  if (es == Acad::eOk) return false;
  const int errorStatus = static_cast<int>(es);
  VLT_AX_REPORT("errorStatus").addValue(errorStatus, "errorStatus");
  result = es;
  return true;
}

Acad::ErrorStatus writeString(AcDbDwgFiler& f, const std::string& s) {
  return f.writeString(AcString(s.c_str(), AcString::Utf8));
}
Acad::ErrorStatus readString(AcDbDwgFiler& f, std::string& s) {
  AcString text;
  const Acad::ErrorStatus es = f.readString(text);
  if (es == Acad::eOk) s = text.utf8Ptr();
  return es;
}

Acad::ErrorStatus writeMatrix(AcDbDwgFiler& f, const AcGeMatrix3d& m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (const Acad::ErrorStatus es = f.writeDouble(m(r, c)); es != Acad::eOk) return es;
  return Acad::eOk;
}
Acad::ErrorStatus readMatrix(AcDbDwgFiler& f, AcGeMatrix3d& m) {
  AcGeMatrix3d read;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (const Acad::ErrorStatus es = f.readDouble(&read(r, c)); es != Acad::eOk) return es;
  m = read;
  return Acad::eOk;
}

// The version word of a record: false (with the status) for a filer error
// or a version above `current` (reported, 301).
bool readVersion(AcDbDwgFiler& f, Adesk::UInt32 current, Adesk::UInt32& version, Acad::ErrorStatus& result) {
  Adesk::UInt32 word = 0;
  if (failed(f.readUInt32(&word), result)) return false;
  if (word > current) {
    const Adesk::UInt32 kVersion = current;
    VLT_AX_REPORT("version <= kVersion").addValue(word, "version").addValue(kVersion, "kVersion");
    result = kRefused;
    return false;
  }
  version = word;
  return true;
}

bool readMagic(AcDbDwgFiler& f, Adesk::UInt32 expected, Acad::ErrorStatus& result) {
  Adesk::UInt32 magic = 0;
  if (failed(f.readUInt32(&magic), result)) return false;
  if (magic != expected) {
    const Adesk::UInt32 kMagic = expected;
    VLT_AX_REPORT("magic == kMagic").addValue(magic, "magic").addValue(kMagic, "kMagic");
    result = kRefused;
    return false;
  }
  return true;
}

bool checkVersion(AcDbDwgFiler* f, Adesk::UInt32 current, Adesk::UInt32* version) {
  Acad::ErrorStatus es = Acad::eOk;
  Adesk::UInt32 v = 0;
  if (!readVersion(*f, current, v, es)) return false;
  if (version != nullptr) *version = v;
  return true;
}

bool checkMagic(AcDbDwgFiler* f, Adesk::UInt32 expected) {
  Acad::ErrorStatus es = Acad::eOk;
  return readMagic(*f, expected, es);
}

}  // namespace

// The members of VLT_AXIS_LINK_ACTION_MEMBERS but for evaluate and the
// record.
#define VLT_AXIS_LINK_ACTION_DEFINE(Class, id)                                                      \
  AssocAction* Class::create() { return new Class(); }                                              \
  std::string Class::s_id() { return id; }                                                          \
  std::string Class::isA() const { return s_id(); }                                                 \
  bool Class::readAndCheckVersion(AcDbDwgFiler* filer, Adesk::UInt32* version) {                    \
    return checkVersion(filer, kVersion, version);                                                  \
  }                                                                                                 \
  bool Class::readAndCheckMagicNo(AcDbDwgFiler* filer) { return checkMagic(filer, kMagic); }        \
  Class::Class() { setPriority(kDefaultPriority); }                                                 \
  Class::~Class() = default

VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_AxisData, "AxisData_1");
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_RefToAxis_BaseXform, "RefToAxis_BaseXform_1");
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_RefToAxis_Point, "RefToAxis_Point_1");
VLT_AXIS_LINK_ACTION_DEFINE(AssocAction_Curve_RefToAxis, "Curve_RefToAxis_1");

// ---- AssocAction_AxisData ----


void AssocAction_AxisData::evaluate(const AcDbObjectId&, const AcDbObjectId&) {}

void AssocAction_AxisData::setData(double s, const AcDbObjectId& placement, const AcGeMatrix3d& xform) {
  m_s = s;
  m_placement = placement;
  m_xform = xform;
}

void AssocAction_AxisData::getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const {
  AssocAction::getDisplayPropertyValues(values);
  values.emplace_back("s", links::stationText(m_s));
  values.emplace_back("placement", links::handleText(m_placement));
  values.emplace_back("xform_at_s", links::matrixText(m_xform));
}

Acad::ErrorStatus AssocAction_AxisData::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus result = Acad::eOk;
  if (failed(filer->writeUInt32(kVersion), result)) return result;
  if (failed(AssocAction::dwgOutFields(filer), result)) return result;
  if (failed(filer->writeDouble(m_s), result)) return result;
  if (failed(filer->writeSoftPointerId(AcDbSoftPointerId(m_placement)), result)) return result;
  if (failed(writeMatrix(*filer, m_xform), result)) return result;
  if (failed(filer->writeUInt32(kMagic), result)) return result;
  return Acad::eOk;
}

Acad::ErrorStatus AssocAction_AxisData::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus result = Acad::eOk;
  Adesk::UInt32 version = 0;
  if (!readVersion(*filer, kVersion, version, result)) return result;
  if (const Acad::ErrorStatus es = AssocAction::dwgInFields(filer); es != Acad::eOk) return es;
  if (failed(filer->readDouble(&m_s), result)) return result;
  if (version < 2) {
    std::string dropped;
    if (failed(readString(*filer, dropped), result)) return result;
    m_placement = AcDbObjectId::kNull;
  } else {
    AcDbSoftPointerId placement;
    if (failed(filer->readSoftPointerId(&placement), result)) return result;
    m_placement = placement;
  }
  if (failed(readMatrix(*filer, m_xform), result)) return result;
  if (!readMagic(*filer, kMagic, result)) return result;
  return Acad::eOk;
}

// ---- AssocAction_RefToAxis_BaseXform ----


void AssocAction_RefToAxis_BaseXform::evaluate(const AcDbObjectId&, const AcDbObjectId&) { VLT_AX_REPORT("false"); }

std::shared_ptr<AssocAction_RefToAxis_BaseXform> AssocAction_RefToAxis_BaseXform::makeOrUpdateLink(
    const std::string&, const AcDbObjectId&, const AcDbObjectId&, double, const AcDbObjectId&, const AcGeMatrix3d&) {
  return {};
}

Acad::ErrorStatus AssocAction_RefToAxis_BaseXform::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus result = Acad::eOk;
  if (failed(filer->writeUInt32(kVersion), result)) return result;
  if (const Acad::ErrorStatus es = AssocAction_AxisData::dwgOutFields(filer); es != Acad::eOk) return es;
  if (failed(filer->writeUInt32(kMagic), result)) return result;
  return Acad::eOk;
}

Acad::ErrorStatus AssocAction_RefToAxis_BaseXform::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus result = Acad::eOk;
  Adesk::UInt32 version = 0;
  if (!readVersion(*filer, kVersion, version, result)) return result;
  if (const Acad::ErrorStatus es = AssocAction_AxisData::dwgInFields(filer); es != Acad::eOk) return es;
  if (version < 2) setPriority(kDefaultPriority);
  if (!readMagic(*filer, kMagic, result)) return result;
  return Acad::eOk;
}

// ---- AssocAction_RefToAxis_Point ----

const boost::optional<std::string> AssocAction_RefToAxis_Point::kNoCrossSectionPoint;
AssocAction_RefToAxis_Point::ResolveCsPoint AssocAction_RefToAxis_Point::s_resolveCsPoint;


void AssocAction_RefToAxis_Point::evaluate(const AcDbObjectId&, const AcDbObjectId&) { VLT_AX_REPORT("false"); }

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
  values.emplace_back("cs_elem", m_csPoint ? *m_csPoint : std::string("(none)"));
  values.emplace_back("target", m_targetEndpoint);
  values.emplace_back("targetXform", m_targetXform);
}

Acad::ErrorStatus AssocAction_RefToAxis_Point::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus result = Acad::eOk;
  if (failed(filer->writeUInt32(kVersion), result)) return result;
  if (const Acad::ErrorStatus es = AssocAction_AxisData::dwgOutFields(filer); es != Acad::eOk) return es;
  if (failed(filer->writeBool(m_csPoint.has_value()), result)) return result;
  if (m_csPoint && failed(writeString(*filer, *m_csPoint), result)) return result;
  if (failed(writeString(*filer, m_targetEndpoint), result)) return result;
  if (failed(writeString(*filer, m_targetXform), result)) return result;
  if (failed(filer->writeSoftPointerId(AcDbSoftPointerId(m_reference)), result)) return result;
  if (failed(filer->writeUInt32(kMagic), result)) return result;
  return Acad::eOk;
}

Acad::ErrorStatus AssocAction_RefToAxis_Point::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus result = Acad::eOk;
  Adesk::UInt32 version = 0;
  if (!readVersion(*filer, kVersion, version, result)) return result;
  if (const Acad::ErrorStatus es = AssocAction_AxisData::dwgInFields(filer); es != Acad::eOk) return es;
  m_csPoint = kNoCrossSectionPoint;
  bool hasPoint = false;
  if (failed(filer->readBool(&hasPoint), result)) return result;
  if (hasPoint) {
    std::string point;
    if (failed(readString(*filer, point), result)) return result;
    if (!point.empty()) m_csPoint = point;
  }
  if (failed(readString(*filer, m_targetEndpoint), result)) return result;
  if (version >= 3) {
    if (failed(readString(*filer, m_targetXform), result)) return result;
  } else {
    m_targetXform.clear();
  }
  if (version >= 2) {
    AcDbSoftPointerId reference;
    if (failed(filer->readSoftPointerId(&reference), result)) return result;
    m_reference = reference;
  } else {
    m_reference = AcDbObjectId::kNull;
  }
  if (version <= 3) setPriority(kDefaultPriority);
  if (!readMagic(*filer, kMagic, result)) return result;
  return Acad::eOk;
}

// ---- AssocAction_Curve_RefToAxis ----


void AssocAction_Curve_RefToAxis::evaluate(const AcDbObjectId&, const AcDbObjectId&) { VLT_AX_REPORT("false"); }

void AssocAction_Curve_RefToAxis::setStartS(double s) { m_start.setData(s, AcDbObjectId::kNull, AcGeMatrix3d::kIdentity); }
void AssocAction_Curve_RefToAxis::setStartPlacement(const AcDbObjectId& placement) {
  m_start.setData(0.0, placement, AcGeMatrix3d::kIdentity);
}
void AssocAction_Curve_RefToAxis::setEndS(double s) { m_end.setData(s, AcDbObjectId::kNull, AcGeMatrix3d::kIdentity); }
void AssocAction_Curve_RefToAxis::setEndPlacement(const AcDbObjectId& placement) {
  m_end.setData(0.0, placement, AcGeMatrix3d::kIdentity);
}

std::optional<int> AssocAction_Curve_RefToAxis::targetSubEntityId() const {
  if (m_targetSubEntityId < 0) return std::nullopt;
  return m_targetSubEntityId;
}

AcGeInterval AssocAction_Curve_RefToAxis::getInterval() const { return AcGeInterval(m_start.getS(), m_end.getS(), 1e-12); }

void AssocAction_Curve_RefToAxis::getDisplayPropertyValues(
    std::deque<std::pair<std::string, std::string>>& values) const {
  AssocAction::getDisplayPropertyValues(values);
  values.emplace_back("@header", "General");
  values.emplace_back("targetSubEntityId", std::to_string(m_targetSubEntityId));
  values.emplace_back("@header", "Start Point");
  m_start.getDisplayPropertyValues(values);
  values.emplace_back("@header", "End Point");
  m_end.getDisplayPropertyValues(values);
  values.emplace_back("unlimited", m_endUnlimited ? "yes" : "no");
}

Acad::ErrorStatus AssocAction_Curve_RefToAxis::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus result = Acad::eOk;
  if (failed(filer->writeUInt32(kVersion), result)) return result;
  if (failed(AssocAction::dwgOutFields(filer), result)) return result;
  if (failed(filer->writeBool(m_endUnlimited), result)) return result;
  if (const Acad::ErrorStatus es = m_start.dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = m_end.dwgOutFields(filer); es != Acad::eOk) return es;
  if (failed(filer->writeInt32(m_targetSubEntityId), result)) return result;
  if (failed(filer->writeUInt32(kMagic), result)) return result;
  return Acad::eOk;
}

Acad::ErrorStatus AssocAction_Curve_RefToAxis::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus result = Acad::eOk;
  Adesk::UInt32 version = 0;
  if (!readVersion(*filer, kVersion, version, result)) return result;
  if (const Acad::ErrorStatus es = AssocAction::dwgInFields(filer); es != Acad::eOk) return es;
  if (failed(filer->readBool(&m_endUnlimited), result)) return result;
  if (const Acad::ErrorStatus es = m_start.dwgInFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = m_end.dwgInFields(filer); es != Acad::eOk) return es;
  if (version >= 2) {
    if (failed(filer->readInt32(&m_targetSubEntityId), result)) return result;
  } else {
    m_targetSubEntityId = -1;
  }
  if (!readMagic(*filer, kMagic, result)) return result;
  return Acad::eOk;
}

}  // namespace vlt
