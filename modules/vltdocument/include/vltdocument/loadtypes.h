#pragma once
// What every load of the element framework shares: the enumerations, the
// load-type predicates, the vertex record, the reference codes of free loads
// in the analysis database, and the plain description of one load
// (LoadData) with the positions of its first and last vertex
// (EditTwoVerticesData).
#include "db/dbid.h"
#include "ge/point3d.h"

#include <boost/optional.hpp>

#include <set>
#include <string>

namespace vlt {
class KeyValueTreeReaderWriter;
}

namespace vlt::kit {
template <class T>
class Fields;
}

namespace vlt::elem {

// How a load is distributed.
enum LoadDistribution : int { LD_POINT = 0, LD_LINE = 1, LD_AREA = 2, LD_VOLUME = 3 };
// The class, category and free-load kind of a load: kept and copied, their
// meaning belongs to the analysis program.
enum LOAD_KIND : int { LK_DEFAULT = 1 };
enum LoadTypeCategory : int { LTC_DEFAULT = 0 };
enum LoadNature : int { LN_DEFAULT = 0 };

struct FreeLoadProjection {
  enum Type : int { FLP_DEFAULT = 0 };
};

struct FreeLoadReference {
  // 100 to 107 name the ways a free load references elements; 108 is any
  // other way (and the default).
  enum Type : int { FLR_FIRST = 100, FLR_LAST = 107, FLR_OTHER = 108 };
  // The analysis database's code: the type (108 unless 100..107) plus 10, 20
  // or 30 for line, area and volume loads.
  static int toAdbCode(Type type, LoadDistribution distribution);
  // The inverse; a code that does not belong to the distribution gives 108.
  static Type fromAdbCode(int code, LoadDistribution distribution);
};

// Moments: 20..29, 1004..1006, 1011.
bool isMoment(int type);
// Loads in the element's local axes: 11..13, 21..23, 31..33, 37..39,
// 41..43, 47..49, 51..56, 101..108.
bool isLocal(int type);
// Projected loads: 17..19.
bool isProjected(int type);

// Equal within 1e6 machine epsilons, or relatively so for two non-zero
// values.
bool loadValuesEqual(double a, double b);
inline constexpr double kLoadTolerance = 2.220446049250313e-10;

// One vertex of a load: where its position comes from, the position along
// the element or in the world, the value and the text shown there.
struct LoadVertex {
  enum PosSource : int { PS_PARAM = 0, PS_POINT = 1 };
  struct Param {
    // 1: s is a distance from the element's start; otherwise a fraction of
    // its length.
    int mode = 0;
    double s = 0.0;
    unsigned int index = 0;
    // Filed as the index, the mode (one byte) and s.
    static void describe(vlt::kit::Fields<Param>& f);
  };

  PosSource posSource = PS_POINT;
  unsigned int sourceNo = 0;
  Param param;
  AcGePoint3d pt;
  double value = 10.0;
  std::wstring text;
  // Filed as the position source (one byte), the source number, the point,
  // the value, the parameter and, in records from version 8 on, the text.
  static void describe(vlt::kit::Fields<LoadVertex>& f);
};

struct EditTwoVerticesData {
  LoadVertex::Param p1{0, 0.0, 0};
  LoadVertex::Param p2{0, 0.0, 0};
  AcDbObjectId element;
  double value = 0.0;
};
// Modes, positions (absolute tolerance), element and value; not the indices.
bool operator==(const EditTwoVerticesData& a, const EditTwoVerticesData& b);

class LoadData {
 public:
  LoadData() = default;
  LoadData(const LoadData& other) = default;
  // Every member but formatNo.
  LoadData& operator=(const LoadData& other);

  const int formatNo = 1;
  std::wstring name;
  std::set<unsigned int> loadCases;
  int kind = 1;
  int type = 10;
  boost::optional<int> distribution;
  boost::optional<int> distributionCurve;
  double value1 = 0.0;
  boost::optional<double> value2;
  boost::optional<double> value3;
  boost::optional<EditTwoVerticesData> geometryParameters;

  // The key/value tree form: texts under fixed keys of the current node.
  static void save(KeyValueTreeReaderWriter& writer, const LoadData& data);
  static void load(KeyValueTreeReaderWriter& reader, LoadData& data);
};
// Everything but formatNo; values tolerantly, an absent second or third
// value counting as 0.
bool operator==(const LoadData& a, const LoadData& b);

}  // namespace vlt::elem
