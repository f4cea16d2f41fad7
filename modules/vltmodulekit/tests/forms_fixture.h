#pragma once
// Small described classes, one per record form the kit takes: DXF by
// position with counted lists of parts, a binary chunk, a plane vector, a
// compared end word and lenient binary reads; DXF by code; a layout marker;
// the version before the base part; a binary-only end word from a version
// on with an older layout's own reader; a number as its own bytes and a
// list in the host's array.
#include "db/dbmain.h"
#include "ge/arrays.h"
#include "ge/vector2d.h"
#include "mfc/cstring.h"
#include "vltmodulekit/filing.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace vlt::kit::test {

// The four filer overrides through the boundary, on the base class BASE.
#define KIT_TEST_FILERS_ON(CLASS, BASE) VLT_KIT_DEFINE_FILERS(CLASS, BASE);
#define KIT_TEST_FILERS(CLASS) KIT_TEST_FILERS_ON(CLASS, AcDbObject)

#define KIT_TEST_DECLARE_FILERS(CLASS)                              \
  ACRX_DECLARE_MEMBERS(CLASS);                                      \
  VLT_KIT_FILERS;                                                   \
  static void describe(Record<CLASS>& r)

// Four bytes filed as one chunk, by the one-byte rule.
struct Reserve {
  Reserve() { aim(); }
  Reserve(const Reserve& o) : word(o.word) { aim(); }
  Reserve& operator=(const Reserve& o) {
    word = o.word;
    aim();
    return *this;
  }
  const ads_binary& binary() const { return desc; }
  void assign(const ads_binary& stored) {
    if (stored.clen > 1 && stored.buf != nullptr)
      std::memcpy(&word, stored.buf, std::min<std::size_t>(static_cast<std::size_t>(stored.clen), sizeof(word)));
  }
  std::uint32_t word = 0;

 private:
  void aim() {
    desc.clen = sizeof(word);
    desc.buf = reinterpret_cast<char*>(&word);
  }
  ads_binary desc{};
};

struct LoadPoint {
  double value = 0.0;
  AcGePoint3d at;
  static void describe(Fields<LoadPoint>& f);
  friend bool operator==(const LoadPoint& a, const LoadPoint& b) { return a.value == b.value && a.at == b.at; }
};

// DXF by position, lenient, end word compared, the newer status 67.
class PositionalObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(PositionalObject);
  static constexpr int kCurrentVersion = 4;
  Adesk::Int32 m_type = 0;
  CString m_name;
  double m_size = 0.0;          // since 2
  bool m_simple = false;
  std::vector<LoadPoint> m_points;
  Reserve m_reserve;
  AcGeVector2d m_dir;
  LoadPoint m_anchor;           // a part in place
  std::vector<int> m_marks;     // a counted list of plain values
  int m_converted = 0;          // what the conversion of older records set
};

// DXF by position; the end word (read, not compared; reported in DXF) before
// the groups later writers added.
class LaterGroupsObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(LaterGroupsObject);
  static constexpr int kCurrentVersion = 1;
  static constexpr std::uint32_t kEndWord = 0x0264804Du;
  Adesk::Int32 m_small = 0;  // a 16-bit group, again whole after the end word
  double m_late = 0.0;       // after the end word only
};

// DXF by code.
class CodedObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(CodedObject);
  static constexpr int kCurrentVersion = 3;
  double m_width = 0.0;   // the first 40
  double m_height = 0.0;  // the second 40
  CString m_label;        // since 3
  std::vector<int> m_tags;        // each 91 adds one
  std::vector<LoadPoint> m_counted;  // its count group opens the elements
};

// A layout marker: older fields, the marker, the version, the newer fields
// with the base part among them; the checked form with an optional
// trailing group.
class LayoutObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(LayoutObject);
  static constexpr int kCurrentVersion = 2;
  Adesk::Int32 m_old = 0;
  double m_new = 0.0;
  Adesk::Int32 m_trailing = 5;  // DXF may lack it
};

// The version before the base part; the end word in binary only from
// version 2 on, reported and not refused; records below 2 read by the
// class's own reader; exceptions answered per direction.
class EarlyVersionObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(EarlyVersionObject);
  static constexpr int kCurrentVersion = 3;
  Adesk::Int16 m_value = 0;
  bool m_throw = false;
  int m_olderReads = 0;
};

// A block of bytes (ByteBlock) kept in a vector.
struct ByteRun {
  std::vector<std::uint8_t> v;
  std::uint8_t* data() { return v.data(); }
  const std::uint8_t* data() const { return v.data(); }
  std::size_t size() const { return v.size(); }
  void reset(std::uint32_t n) { v.assign(n, 0); }
};

// A newer record answered with one status in binary and another in DXF;
// the end word (binary only) reported in the class's own words; a block
// whose DXF record, ended short, answers eInvalidInput; DXF without the
// marker read as a new object with the filer's status.
class OwnStatusObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(OwnStatusObject);
  static constexpr int kCurrentVersion = 1;
  static constexpr std::uint32_t kEndWord = 0xABF7D542u;
  static inline std::vector<std::pair<unsigned, unsigned>> ownReports;  // the words found and expected
  Adesk::Int32 m_value = 0;
  ByteRun m_bytes;
};

// A number filed as a chunk of its own bytes, a counted list in the host's
// array, the record's own texts for missing groups.
class ArrayObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(ArrayObject);
  static constexpr int kCurrentVersion = 1;
  Adesk::Int32 m_word = 7;
  AcGePoint3dArray m_points;
};

// DXF by position under rules (numbers of either kind, eInvalidInput for
// another kind); the marker as the object says, none while it stands inside
// its owner's record; a step whose binary reader may end the read; the
// binary reader's own status for a caught exception.
class RuledObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(RuledObject);
  static constexpr int kCurrentVersion = 1;
  Adesk::Int16 m_count = 0;
  double m_size = 0.0;
  static constexpr Adesk::Int32 kThrowingGate = -99;  // its readers throw
  Adesk::Int32 m_gate = 0;  // a negative gate ends the binary read
  double m_after = 0.0;
  bool m_other = false;     // files under the other marker
  bool m_inside = false;    // stands inside its owner's record
};

// A part without a marker of its own: it continues its base part's.
class RuledPart : public RuledObject {
 public:
  KIT_TEST_DECLARE_FILERS(RuledPart);
  static constexpr int kCurrentVersion = 1;
  CString m_tail;
};

// DXF by code with a step of its own that takes its group by code.
class CodedStepObject : public AcDbObject {
 public:
  KIT_TEST_DECLARE_FILERS(CodedStepObject);
  static constexpr int kCurrentVersion = 1;
  double m_width = 0.0;
  Adesk::Int32 m_twice = 0;  // filed as its half under 95
};

void registerFormClasses();

}  // namespace vlt::kit::test
