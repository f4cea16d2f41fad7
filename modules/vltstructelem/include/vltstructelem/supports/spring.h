#pragma once
// The springs of supports and elastic links (namespace vlt::SPT):
//
// SpringConnection: one spring as point supports and elastic links keep it:
// stiffness values (explicit, or from a material or work law), optional
// rupture and yield limits, the direction and the numbers the analysis
// export gives. Item form (version 3): UInt32 version, UInt32 element
// number, UInt32 group, Bool nonlinear, Int32 work law (from 2), Float cp,
// cq, cm, pre, gap, Bool and Float rupture limit, Bool and Float yield
// limit, Float mue, coh, dil, Int32 direction, Bool and Vector3d direction
// vector, Float reference area (from 3), UInt32 0x4b57aa23. A newer record
// is refused after the version notice; another end word is reported
// ("magic == SpringConnection::kMagic", "filing error") and fails.
// Key/value form: the keys below, under the caller's prefix.
//
// Spring: the older point-spring record (group and direction in one code,
// 1e-12 for an absent limit), read from drawings of older versions and
// turned into a SpringConnection at once; its key/value tree form.
//
// setSpringLayer puts spring symbols on the layer of their group.
//
// Limits in three forms: in memory an empty optional is no limit; in the
// analysis database 0 is none and 1e-12 a limit of zero; in Spring 1e-12 is
// none.
#include "db/dbid.h"
#include "ge/vector3d.h"
#include "vltstructelem/supports/bedding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vlt {
class Converter;
class KeyValueStorage;
class KeyValueTreeReaderWriter;
namespace kit {
class ItemReader;
class ItemWriter;
}  // namespace kit
namespace serialization {
struct IInArchive;
struct IOutArchive;
}  // namespace serialization
}  // namespace vlt

// The analysis database's point-spring record (80 bytes; the members not
// named are not read here).
struct tagADB_GPT_SPR {
  std::int32_t unused0 = 0;
  std::int32_t direction = 0;
  std::int32_t elementNumber = 0;
  std::int32_t group = 0;
  std::int32_t unused16 = 0;
  std::int32_t worklaw = 0;
  float dx = 0.0f;
  float dy = 0.0f;
  float dz = 0.0f;
  float aref = 0.0f;
  float cp = 0.0f;
  float cq = 0.0f;
  float cm = 0.0f;
  float pre = 0.0f;
  float gap = 0.0f;
  float riss = 0.0f;
  float flie = 0.0f;
  float mue = 0.0f;
  float coh = 0.0f;
  float dil = 0.0f;
};
static_assert(sizeof(tagADB_GPT_SPR) == 80 && offsetof(tagADB_GPT_SPR, dx) == 24 &&
              offsetof(tagADB_GPT_SPR, riss) == 60 && offsetof(tagADB_GPT_SPR, dil) == 76);

// The analysis database's line-support record (92 bytes; the members not
// named stay 0).
struct tagADB_SLN_SUPP {
  std::int32_t unused0[3] = {};
  std::int32_t group = 0;
  std::int32_t worklaw = 0;
  std::int32_t unused20[2] = {};
  float aref = 0.0f;
  float cp = 0.0f;
  float cq = 0.0f;
  float cm = 0.0f;
  std::int32_t unused44[12] = {};
};
static_assert(sizeof(tagADB_SLN_SUPP) == 92 && offsetof(tagADB_SLN_SUPP, group) == 12 &&
              offsetof(tagADB_SLN_SUPP, aref) == 28 && offsetof(tagADB_SLN_SUPP, cm) == 40);

namespace vlt::kit {
template <class P>
class PluginRecord;
}

namespace vlt::SPT {

using Direction = vlt::be::SEBedding::Direction;

// Where a spring's stiffness comes from.
enum StiffnessType : std::int32_t {
  ST_EXPLICIT = 0,   // cp, cq, cm
  ST_MATERIAL = 1,   // material number with a reference area
  ST_WORKLAW = 2,    // work-law number
};

class Spring;

class SpringConnection {
 public:
  static constexpr unsigned int kVersion = 3;
  static constexpr unsigned int kMagic = 0x4B57AA23u;
  static const std::optional<float> NoValue;
  static const std::optional<AcGeVector3d> NoVector;

  void setNonlinear(bool on) { nonlinear = on; }
  bool isNonlinear() const { return nonlinear; }
  void setWorklaw(int value) { worklaw = value; }
  int getWorklaw() const { return worklaw; }
  void setGroup(int value) { group = value; }
  int getGroup() const { return group; }
  void setElementNumber(int value) { elementNumber = value; }
  int getElementNumber() const { return elementNumber; }
  void setDirection(Direction d) { direction = d; }
  Direction getDirection() const { return direction; }
  void setDirectionVector(const std::optional<AcGeVector3d>& v) { directionVector = v; }
  const std::optional<AcGeVector3d>& getDirectionVector() const { return directionVector; }

  void set_aref(float v) { aref = v; }
  float get_aref() const { return aref; }
  void set_cp(float v) { cp = v; }
  float get_cp() const { return cp; }
  void set_cq(float v) { cq = v; }
  float get_cq() const { return cq; }
  void set_cm(float v) { cm = v; }
  float get_cm() const { return cm; }
  void set_pre(float v) { pre = v; }
  float get_pre() const { return pre; }
  void set_gap(float v) { gap = v; }
  float get_gap() const { return gap; }
  void set_mue(float v) { mue = v; }
  float get_mue() const { return mue; }
  void set_coh(float v) { coh = v; }
  float get_coh() const { return coh; }
  void set_dil(float v) { dil = v; }
  float get_dil() const { return dil; }
  // A value within 1e-14 of 1e-12 is no limit.
  void set_riss(const std::optional<float>& v);
  const std::optional<float>& get_riss() const { return riss; }
  void set_flie(const std::optional<float>& v);
  const std::optional<float>& get_flie() const { return flie; }

  // Nonlinear when a slip, a limit other than 0 or a friction, cohesion or
  // dilatancy is set.
  void setNonlinearFromValues();

  // The fields compared (limits and vector by presence and value, the
  // vector within the global tolerance).
  bool operator==(const SpringConnection& other) const;

  tagADB_SLN_SUPP getAsSLNSuppData() const;
  void setFromAdbData(const tagADB_GPT_SPR& record, const vlt::Converter& converter);
  void setFromSPTSpring(const Spring& spring);

  // The item form (the archives' below file it through their item streams):
  // its record as `describe` gives it.
  static void describe(vlt::kit::PluginRecord<SpringConnection>& r);
  void saveItems(vlt::kit::ItemWriter& out) const;
  bool loadItems(vlt::kit::ItemReader& in);
  bool save(vlt::serialization::IOutArchive& archive) const;
  bool load(vlt::serialization::IInArchive& archive);
  bool save(vlt::KeyValueStorage& storage, const std::string& prefix) const;
  bool load(const vlt::KeyValueStorage& storage, const std::string& prefix);

 private:
  std::int32_t elementNumber = 0;
  std::int32_t group = 0;
  std::int32_t worklaw = 0;
  float aref = 0.0f;
  float cp = 0.0f;
  float cq = 0.0f;
  float cm = 0.0f;
  float pre = 0.0f;
  float gap = 0.0f;
  float mue = 0.0f;
  float coh = 0.0f;
  float dil = 0.0f;
  std::optional<float> riss;
  std::optional<float> flie;
  Direction direction = static_cast<Direction>(8);
  std::optional<AcGeVector3d> directionVector;
  bool nonlinear = false;
};

class Spring {
 public:
  static constexpr unsigned int kVersion = 10;
  static constexpr unsigned int kMagic = 0x4B57AA23u;
  static constexpr double s_eps = 1e-14;
  // The stored value of an absent limit.
  static constexpr float kNoLimit = 1e-12f;

  bool operator==(const Spring& other) const;
  // The item form (read only).
  static void describe(vlt::kit::PluginRecord<Spring>& r);

  // |iri / 100| mod 999.
  int group() const;
  // The signed direction; outside -6 to 6 reported and returned.
  Direction direction() const;
  // Turns the older code 100 g + d (d negative leaves 94 to 99 in the last
  // two digits) into sign(d) (100 g + |d|).
  void fixIRI();
  void setRISS(double value);
  void setFLIE(double value);
  bool hasRISS() const;
  bool hasFLIE() const;
  void setWorklaw(int value) { nwl = value; }
  int getWorklaw() const { return nwl; }

  std::uint32_t header = 12;
  std::int32_t iri = 0;
  std::int32_t ipc = 0;
  std::int32_t nwl = 0;
  float cp = 0.0f;
  float cq = 0.0f;
  float cm = 0.0f;
  float pre = 0.0f;
  float gap = 0.0f;
  float riss = kNoLimit;
  float flie = kNoLimit;
  float mue = 0.0f;
  float coh = 0.0f;
  float dil = 0.0f;
  AcDbObjectId refId;
};

// The limit of the in-memory form in the analysis database's form and back.
double rissflie_fromUItoADB(double value);
std::optional<float> rissflie_fromADBtoUI(float value);

StiffnessType getStiffnessTypeFromSpring(const SpringConnection& spring);

// The item form of a Spring (version 10; read only). False for a newer
// record (after the notice) and for another end word (reported).
bool loadItems(vlt::kit::ItemReader& in, Spring& spring);
bool load(vlt::serialization::IInArchive& archive, Spring& spring);

void read(vlt::KeyValueTreeReaderWriter& reader, Spring& spring);
void write(vlt::KeyValueTreeReaderWriter& writer, const Spring& spring);

}  // namespace vlt::SPT

namespace vlt {
class AcadCommonDraw;
class System;
}  // namespace vlt

namespace vlt::be {

// Puts what `draw` draws next on the layer of the spring group (its name
// from createLayerNameForSpring with the element's store name `baseName`,
// created or updated with colour 107 through the editing application's
// callback); without a layer from the callback the traits stay as they are.
void setSpringLayer(int group, const std::wstring& baseName, vlt::System& system, vlt::AcadCommonDraw& draw);

}  // namespace vlt::be
