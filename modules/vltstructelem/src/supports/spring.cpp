// The spring connection and the older spring record: limits, decoding,
// conversions from the analysis database's records, item and key/value
// forms.
#include "vltstructelem/supports/spring.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltdocument/keyvalue.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/fields/itemoptional.h"
#include "vltmodulekit/itemstream.h"
#include "vltmodulekit/plugin.h"
#include "vltstructelem/layers.h"
#include "gi/gidraw.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace vlt::SPT {
namespace {

// Marks a special limit, with opposite meanings on the two sides. In the analysis database 0 means
// no limit and 1e-12 a limit of zero; in the values given to set_riss and setRISS, 1e-12 means no
// limit and 0 is a real limit. The tests tell the two apart only while s_eps is smaller than
// 1e-12.
constexpr double kSentinel = 1e-12;
constexpr double kEps = Spring::s_eps;
constexpr double kNonlinearEps = 2.220446049250313e-10;
constexpr double kArefEps = 0.0011920928955078125;
constexpr const wchar_t* kAppName = L"VOZODUR.AVA";

// Compared with a tolerance because 1e-12 held in a float and widened again is not exactly the
// double 1e-12.
bool isSentinel(double v) { return std::fabs(v - kSentinel) < kEps; }

// No limit, or a limit of (about) zero.
bool negligible(const std::optional<float>& v) { return !v || std::fabs(*v) <= kNonlinearEps; }

using vlt::kit::keyOr;

// Nine significant digits are enough to restore a float exactly. NaN and infinity are spelled out
// here, in forms lexical_cast<float> reads, so they do not depend on how the C library prints
// them.
std::string floatText(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-infinity" : "infinity";
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::int32_t parseInt(const std::string& text) { return boost::lexical_cast<std::int32_t>(text); }
float parseFloat(const std::string& text) { return boost::lexical_cast<float>(text); }

}  // namespace

const std::optional<float> SpringConnection::NoValue;
const std::optional<AcGeVector3d> SpringConnection::NoVector;

double rissflie_fromUItoADB(double value) {
  if (isSentinel(value)) return 0.0;
  if (std::fabs(value) < kEps) return kSentinel;
  return value;
}

std::optional<float> rissflie_fromADBtoUI(float value) {
  if (std::fabs(value) < kEps) return std::nullopt;
  if (isSentinel(value)) return 0.0f;
  return value;
}

// A positive work law number has two uses, told apart by the reference area: worklaw 4 with aref
// 2.0 is a material, with aref 0 a work law. At zero or below, the stiffnesses cp, cq and cm count
// instead.
StiffnessType getStiffnessTypeFromSpring(const SpringConnection& spring) {
  if (spring.getWorklaw() <= 0) return ST_EXPLICIT;
  return std::fabs(spring.get_aref()) > kArefEps ? ST_MATERIAL : ST_WORKLAW;
}

// ------------------------------------------------------------------
// SpringConnection

void SpringConnection::set_riss(const std::optional<float>& v) { riss = v && isSentinel(*v) ? std::nullopt : v; }
// Like set_riss, empties the limit for the 1e-12 mark but keeps 0 as a real limit. Values from the
// analysis database must first go through rissflie_fromADBtoUI, or their limit of zero would be
// lost here.
void SpringConnection::set_flie(const std::optional<float>& v) { flie = v && isSentinel(*v) ? std::nullopt : v; }

// Derives the flag from the current values, so it has to run after they are set. A missing limit
// and a limit of zero both count as nothing: riss = 0 alone leaves the spring linear, while gap =
// 0.01 makes it nonlinear.
void SpringConnection::setNonlinearFromValues() {
  nonlinear = !(std::fabs(gap) <= kNonlinearEps && negligible(flie) && negligible(riss) &&
                std::fabs(mue) <= kNonlinearEps && std::fabs(coh) <= kNonlinearEps && std::fabs(dil) <= kNonlinearEps);
}

bool SpringConnection::operator==(const SpringConnection& o) const {
  // The vectors are compared within the AcGe tolerance, and only when both are present; the float
  // values below must match exactly, so a NaN makes a spring unequal even to its own copy.
  const bool vectors = directionVector.has_value() == o.directionVector.has_value() &&
                       (!directionVector || directionVector->isEqualTo(*o.directionVector));
  return elementNumber == o.elementNumber && group == o.group && worklaw == o.worklaw && aref == o.aref &&
         cp == o.cp && cq == o.cq && cm == o.cm && pre == o.pre && gap == o.gap && mue == o.mue && coh == o.coh &&
         dil == o.dil && riss == o.riss && flie == o.flie && direction == o.direction && vectors &&
         nonlinear == o.nonlinear;
}

// Fills either the work law with its area or the three stiffnesses, depending on the same test for
// a positive work law as getStiffnessTypeFromSpring. The other group keeps what a new record
// holds.
tagADB_SLN_SUPP SpringConnection::getAsSLNSuppData() const {
  tagADB_SLN_SUPP r;
  r.group = group;
  if (worklaw > 0) {
    r.worklaw = worklaw;
    r.aref = aref;
  } else {
    r.cp = cp;
    r.cq = cq;
    r.cm = cm;
  }
  return r;
}

void SpringConnection::setFromAdbData(const tagADB_GPT_SPR& r, const vlt::Converter& converter) {
  direction = static_cast<Direction>(r.direction);
  elementNumber = r.elementNumber;
  group = r.group;
  worklaw = r.worklaw;
  // The direction goes through the converter, unlike the plain numbers around it. A zero vector
  // stands for no direction of its own and is not stored.
  const AcGeVector3d v = converter.fromAdb(AcGeVector3d(r.dx, r.dy, r.dz));
  if (!v.isZeroLength()) directionVector = v;
  aref = r.aref;
  cp = r.cp;
  cq = r.cq;
  cm = r.cm;
  pre = r.pre;
  gap = r.gap;
  // The order of the two calls matters: a database value of 1e-12 becomes 0.0 first and is then
  // kept as a limit of zero. Given directly to set_riss, it would be dropped as no limit.
  set_riss(rissflie_fromADBtoUI(r.riss));
  set_flie(rissflie_fromADBtoUI(r.flie));
  mue = r.mue;
  coh = r.coh;
  dil = r.dil;
  setNonlinearFromValues();
}

// A Spring already uses 1e-12 for no limit, so its limits go to the setters without the database
// conversion. Element number, reference area and direction vector keep their former values.
void SpringConnection::setFromSPTSpring(const Spring& s) {
  group = s.group();
  worklaw = s.nwl;
  direction = s.direction();
  cp = s.cp;
  cq = s.cq;
  cm = s.cm;
  pre = s.pre;
  gap = s.gap;
  // The setters turn the Spring's 1e-12 mark into an empty optional; assigning flie and riss
  // directly would keep it as a tiny limit.
  set_flie(s.flie);
  set_riss(s.riss);
  mue = s.mue;
  coh = s.coh;
  dil = s.dil;
  setNonlinearFromValues();
}

namespace {

// Float members of a spring record, each one item in turn.
template <class C>
struct FloatValues {
  // The list order is the stored order, and no count or name is written. Adding, removing or
  // moving a member shifts what follows in existing records, so a later value needs an entry of
  // its own with since, as the reference area has.
  std::vector<float C::*> members;
  void itemOut(const C& o, vlt::kit::ItemWriter& out) const {
    for (float C::*m : members) out.write(o.*m);
  }
  bool itemIn(C& o, vlt::kit::ItemReader& in, int) const {
    for (float C::*m : members) in.read(o.*m);
    return true;
  }
};

// An optional limit: a flag, then the value when it holds one.
struct Limit {
  // The flag keeps no limit apart from a limit of zero: an empty optional writes false and nothing
  // more, while 0 writes true and then 0.
  std::optional<float> SpringConnection::*member;
  void itemOut(const SpringConnection& o, vlt::kit::ItemWriter& out) const {
    const std::optional<float>& limit = o.*member;
    out.write(limit.has_value());
    if (limit) out.write(*limit);
  }
  bool itemIn(SpringConnection& o, vlt::kit::ItemReader& in, int) const {
    std::optional<float>& limit = o.*member;
    bool present = false;
    in.read(present);
    // No value follows a false flag; reading one here would consume the next field's item.
    if (!present) {
      limit.reset();
      return true;
    }
    float value = 0.0f;
    in.read(value);
    limit = value;
    return true;
  }
};

}  // namespace

// A newer record is refused after the notice alone; another end word is
// reported and fails the read.
void SpringConnection::describe(vlt::kit::PluginRecord<SpringConnection>& r) {
  using vlt::kit::Item;
  using C = SpringConnection;
  r.version(kVersion).endWord(kMagic).appName(kAppName).reportsNewer({});
  r.reportsEndWord(
      [](unsigned magic) { VLT_ASSERT(magic == SpringConnection::kMagic)(magic)(kMagic).debug("filing error"); });
  r.field(L"number", &C::elementNumber, Item::UInt32);
  r.field(L"group", &C::group, Item::UInt32);
  r.field(L"nonlinear", &C::nonlinear, Item::Bool);
  // Version 1 records have no item here and get 0, which getStiffnessTypeFromSpring takes as
  // ST_EXPLICIT. Its place between the flag and the stiffnesses is part of the record's layout.
  r.field(L"work law", &C::worklaw, Item::Int32).since(2, 0);
  r.custom(L"stiffnesses", FloatValues<C>{{&C::cp, &C::cq, &C::cm, &C::pre, &C::gap}});
  r.custom(L"rupture limit", Limit{&C::riss});
  r.custom(L"yield limit", Limit{&C::flie});
  r.custom(L"friction", FloatValues<C>{{&C::mue, &C::coh, &C::dil}});
  r.field(L"direction", &C::direction, Item::Int32);
  r.custom(L"direction vector", vlt::kit::itemOptional(&C::directionVector, Item::Vector3d));
  // Added at the end of the fields in version 3, so older records are read without it.
  r.custom(L"reference area", FloatValues<C>{{&C::aref}}).since(3);
}

// Saving and loading both run from describe, so a change of layout is made there once for both
// directions.
void SpringConnection::saveItems(vlt::kit::ItemWriter& out) const {
  vlt::kit::pluginRecordOf<SpringConnection>().save(*this, out);
}

bool SpringConnection::loadItems(vlt::kit::ItemReader& in) {
  return vlt::kit::pluginRecordOf<SpringConnection>().load(*this, in);
}

// An archive that carries no item stream gives false and nothing is written; load answers such an
// archive the same way.
bool SpringConnection::save(vlt::serialization::IOutArchive& archive) const {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  saveItems(*items);
  return true;
}

bool SpringConnection::load(vlt::serialization::IInArchive& archive) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && loadItems(*items);
}

bool SpringConnection::save(vlt::KeyValueStorage& s, const std::string& prefix) const {
  s.set(prefix + "number", static_cast<int>(elementNumber));
  s.set(prefix + "group", static_cast<int>(group));
  s.set(prefix + "direction", static_cast<int>(direction));
  // The vector's keys are left out when there is none; load then falls back to zeros and sets no
  // vector.
  if (directionVector) {
    s.set(prefix + "custom_direction/x", directionVector->x);
    s.set(prefix + "custom_direction/y", directionVector->y);
    s.set(prefix + "custom_direction/z", directionVector->z);
  }
  const StiffnessType type = getStiffnessTypeFromSpring(*this);
  s.set(prefix + "stiffness_type", static_cast<int>(type));
  // The explicit stiffnesses are written whatever the type, so they survive a save while a work
  // law or material is in use.
  s.set(prefix + "explicit_cp", static_cast<double>(cp));
  s.set(prefix + "explicit_cq", static_cast<double>(cq));
  s.set(prefix + "explicit_cm", static_cast<double>(cm));
  s.set(prefix + "explicit_prestress", static_cast<double>(pre));
  // One number goes under one of two keys depending on its use, and under neither for ST_EXPLICIT,
  // where load falls back to 0.
  if (type == ST_MATERIAL) {
    s.set(prefix + "material", static_cast<int>(worklaw));
    s.set(prefix + "reference_area", static_cast<double>(aref));
  } else if (type == ST_WORKLAW) {
    s.set(prefix + "working_law", static_cast<int>(worklaw));
  }
  s.set(prefix + "nonlinear", nonlinear);
  s.set(prefix + "slip", static_cast<double>(gap));
  // The enabled key is what tells no limit from a limit of zero, as both write the value 0.
  s.set(prefix + "riss/enabled", riss.has_value());
  s.set(prefix + "riss/value", static_cast<double>(riss.value_or(0.0f)));
  s.set(prefix + "flie/enabled", flie.has_value());
  s.set(prefix + "flie/value", static_cast<double>(flie.value_or(0.0f)));
  s.set(prefix + "friction", static_cast<double>(mue));
  s.set(prefix + "cohesion", static_cast<double>(coh));
  s.set(prefix + "dilatancy", static_cast<double>(dil));
  return true;
}

bool SpringConnection::load(const vlt::KeyValueStorage& s, const std::string& prefix) {
  elementNumber = keyOr<int>(s, prefix + "number", 0);
  group = keyOr<int>(s, prefix + "group", 0);
  direction = static_cast<Direction>(keyOr<int>(s, prefix + "direction", 0));
  const AcGeVector3d v(keyOr<double>(s, prefix + "custom_direction/x", 0.0),
                       keyOr<double>(s, prefix + "custom_direction/y", 0.0),
                       keyOr<double>(s, prefix + "custom_direction/z", 0.0));
  if (!v.isZeroLength()) directionVector = v;
  cp = static_cast<float>(keyOr<double>(s, prefix + "explicit_cp", 0.0));
  cq = static_cast<float>(keyOr<double>(s, prefix + "explicit_cq", 0.0));
  cm = static_cast<float>(keyOr<double>(s, prefix + "explicit_cm", 0.0));
  pre = static_cast<float>(keyOr<double>(s, prefix + "explicit_prestress", 0.0));
  // The area must be read before the work law, because it decides which key holds the number. With
  // the same threshold as when saving, an area of 2.0 looks under "material", and a missing or
  // zero area under "working_law". The saved stiffness_type is not consulted.
  aref = static_cast<float>(keyOr<double>(s, prefix + "reference_area", 0.0));
  worklaw = keyOr<int>(s, prefix + (std::fabs(aref) <= kArefEps ? "working_law" : "material"), 0);
  // Taken as saved rather than derived again with setNonlinearFromValues, so a flag set
  // independently of the values is kept.
  nonlinear = keyOr<bool>(s, prefix + "nonlinear", false);
  gap = static_cast<float>(keyOr<double>(s, prefix + "slip", 0.0));
  if (keyOr<bool>(s, prefix + "riss/enabled", false))
    riss = static_cast<float>(keyOr<double>(s, prefix + "riss/value", 0.0));
  if (keyOr<bool>(s, prefix + "flie/enabled", false))
    flie = static_cast<float>(keyOr<double>(s, prefix + "flie/value", 0.0));
  mue = static_cast<float>(keyOr<double>(s, prefix + "friction", 0.0));
  coh = static_cast<float>(keyOr<double>(s, prefix + "cohesion", 0.0));
  dil = static_cast<float>(keyOr<double>(s, prefix + "dilatancy", 0.0));
  return true;
}

// ------------------------------------------------------------------
// Spring

bool Spring::operator==(const Spring& o) const {
  return header == o.header && iri == o.iri && ipc == o.ipc && nwl == o.nwl && cp == o.cp && cq == o.cq &&
         cm == o.cm && pre == o.pre && gap == o.gap && riss == o.riss && flie == o.flie && mue == o.mue &&
         coh == o.coh && dil == o.dil && refId == o.refId;
}

// The code is the group times 100 plus the direction's magnitude, with the direction's sign put on
// the whole. Both 305 and -305 give group 3; the remainder keeps the result between 0 and 998.
int Spring::group() const { return std::abs(iri / 100) % 999; }

// Takes the group's hundreds off the magnitude and puts the sign back: 305 gives 5 and -305 gives
// -5. A result beyond 6 either way is reported.
Direction Spring::direction() const {
  const int s = iri >= 0 ? 1 : -1;
  const int dir = s * (std::abs(iri) - 100 * group());
  if (dir < -6 || dir > 6) {
    VLT_ASSERT(dir >= -6 && dir <= 6)(dir);
  }
  return static_cast<Direction>(dir);
}

// Converts the older code, where a signed direction was added to the group's hundreds: group 3
// with direction -5 was 295 and becomes -305, while 305 stays as it is. It must run once per code,
// because a converted -305 would turn back into 295.
void Spring::fixIRI() {
  const int q = iri / 100;
  const int r = iri % 100;
  // Remainders 94 to 99 come from directions -6 to -1, which pulled the code below its group's
  // hundred. They give 1 here, and so the next group up: for 295, q = 2 and group2 = 1 make group
  // 3.
  const int group2 = r / 94;
  if (group2 != 0 && group2 != 1) {
    VLT_ASSERT(group2 == 0 || group2 == 1)(group2);
  }
  const int base = ((q + group2) % 999) * 100;
  const int dir = iri - base;
  if (dir < -6 || dir > 6) {
    VLT_ASSERT(dir >= -6 && dir <= 6)(dir);
  }
  const int s = dir >= 0 ? 1 : -1;
  // The sign now covers the group as well, which is the form group() and direction() decode.
  iri = s * (std::abs(dir) + base);
}

// Accepts the 1e-12 mark for no limit and stores kNoLimit in its place; 0 is stored as a real
// limit.
void Spring::setRISS(double value) { riss = isSentinel(value) ? kNoLimit : static_cast<float>(value); }
void Spring::setFLIE(double value) { flie = isSentinel(value) ? kNoLimit : static_cast<float>(value); }
// Widened to double before the comparison, so the float is measured against the same constant that
// isSentinel uses.
bool Spring::hasRISS() const { return std::fabs(static_cast<double>(riss) - kSentinel) > kEps; }
bool Spring::hasFLIE() const { return std::fabs(static_cast<double>(flie) - kSentinel) > kEps; }

// A newer record is read as far as this form knows it, after the notice
// alone; the code of a record before 10 is converted once its end word was
// read, whatever the word (an end word other than the spring's is reported
// and fails the read).
void Spring::describe(vlt::kit::PluginRecord<Spring>& r) {
  using vlt::kit::Item;
  using S = Spring;
  r.version(kVersion).endWord(kMagic).appName(kAppName).newer(vlt::kit::NewerRecord::ReadOn).reportsNewer({});
  r.reportsEndWord([](unsigned magic) { VLT_ASSERT(magic == Spring::kMagic)(magic)(Spring::kMagic).debug("filing error"); });
  r.field(L"code", &S::iri, Item::Int32);
  // These ten floats are stored without names, so their order here is the record's layout.
  r.custom(L"values", FloatValues<S>{{&S::cp, &S::cq, &S::cm, &S::pre, &S::gap, &S::riss, &S::flie, &S::mue, &S::coh, &S::dil}});
  r.field(L"work law", &S::nwl, Item::Int32).since(9, 0);
  r.field(L"reference", &S::refId, Item::SoftPointer);
  // Version 10 is where the code changed form. A version 9 record holding 295 becomes -305 here,
  // while records from version 10 on must keep their code untouched.
  r.olderBeforeEndCheck(10, [](S& s, int) { s.fixIRI(); });
}

bool loadItems(vlt::kit::ItemReader& in, Spring& s) { return vlt::kit::pluginRecordOf<Spring>().load(s, in); }

bool load(vlt::serialization::IInArchive& archive, Spring& spring) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && loadItems(*items, spring);
}

// The code is written in its current form, so read needs no fixIRI. The reference refId is not
// among the keys.
void write(vlt::KeyValueTreeReaderWriter& w, const Spring& s) {
  w.keyvalue("iri", std::to_string(s.iri));
  w.keyvalue("ipc", std::to_string(s.ipc));
  w.keyvalue("nwl", std::to_string(s.nwl));
  const std::pair<const char*, float> values[] = {{"cp", s.cp},     {"cq", s.cq},   {"cm", s.cm},     {"pre", s.pre},
                                                  {"gap", s.gap},   {"riss", s.riss}, {"flie", s.flie}, {"mue", s.mue},
                                                  {"coh", s.coh},   {"dil", s.dil}};
  for (const auto& [key, value] : values) w.keyvalue(key, floatText(value));
}

void read(vlt::KeyValueTreeReaderWriter& r, Spring& s) {
  // Starts from a new Spring, so refId, which has no key, does not keep a value from earlier use.
  s = Spring();
  s.iri = r.get("iri", 0, parseInt);
  s.ipc = r.get("ipc", 0, parseInt);
  s.nwl = r.get("nwl", 0, parseInt);
  // Pointers to the members let one loop fill them; the names must match those in write, since a
  // key that is not found reads as 0.
  const std::pair<const char*, float*> values[] = {{"cp", &s.cp},   {"cq", &s.cq},     {"cm", &s.cm},
                                                   {"pre", &s.pre}, {"gap", &s.gap},   {"riss", &s.riss},
                                                   {"flie", &s.flie}, {"mue", &s.mue}, {"coh", &s.coh},
                                                   {"dil", &s.dil}};
  for (const auto& [key, value] : values) *value = r.get(key, 0.0f, parseFloat);
}

}  // namespace vlt::SPT

namespace vlt::be {

// Derives the layer name from the group and base name, and creates the layer or updates it with
// the colour from the system's settings before drawing on it.
void setSpringLayer(int group, const std::wstring& baseName, vlt::System& system, vlt::AcadCommonDraw& draw) {
  std::wstring name;
  createLayerNameForSpring(group, baseName, name);
  const AcDbObjectId layer = vlt::CreateOrUpdateLayer::layer(name, system.visSettings().getColour(107),
                                                             vlt::CreateOrUpdateLayer::kUpdate);
  // With a null id the draw keeps the layer it already had.
  if (!layer.isNull()) draw.subEntityTraits().setLayer(layer);
}

}  // namespace vlt::be
