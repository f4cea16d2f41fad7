#pragma once
// Named values (numbers, texts, object ids, matrices, points) in insertion
// order, found by name, and their DWG record:
//   writeInt32 1 (the version), writeInt32 the number of entries, then per
//   entry in insertion order: the name (writeUInt32 length, writeBytes), the
//   type number (writeInt32, the value's alternative 0 to 4) and the payload
//   (0 writeDouble; 1 length and bytes; 2 writeSoftPointerId; 3 sixteen
//   writeDouble row by row; 4 writePoint3d). No end marker.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>
#include <boost/variant.hpp>

#include <string>

class AcDbDwgFiler;

namespace vlt::acad {

struct NamedDataValue {
  using value_type = boost::variant<double, std::string, AcDbObjectId, AcGeMatrix3d, AcGePoint3d>;

  std::string name;
  value_type value;
};

class DataValuesWrapper {
 public:
  struct by_name_tag {};
  using container_type = boost::multi_index_container<
      NamedDataValue,
      boost::multi_index::indexed_by<
          boost::multi_index::sequenced<>,
          boost::multi_index::ordered_unique<
              boost::multi_index::tag<by_name_tag>,
              boost::multi_index::member<NamedDataValue, std::string, &NamedDataValue::name>>>>;
  using by_name_index = container_type::index<by_name_tag>::type;

  DataValuesWrapper() = default;

  bool has(const std::string& name) const;
  // Erases the entry of that name; false when there was none.
  bool remove(const std::string& name);

  // The entries ordered by name (byte order), for lookup and iteration.
  by_name_index& by_name() { return m_values.get<by_name_tag>(); }
  const by_name_index& by_name() const { return m_values.get<by_name_tag>(); }
  // The whole container in insertion order; push_back adds an entry (a name
  // already present is refused and nothing changes).
  container_type& raw() { return m_values; }
  const container_type& raw() const { return m_values; }

 private:
  container_type m_values;
};

Acad::ErrorStatus dwgout(AcDbDwgFiler& filer, const DataValuesWrapper& values);
// Replaces the container's entries by the record read. A version other than
// 1 gives 301 with the container empty; a type number outside 0 to 4 gives
// 301 with the entries read before it; an entry whose name is already
// present is dropped. Filer errors come back as they are, with the entries
// read before the failing one. Lengths are bounded by the data there.
Acad::ErrorStatus dwgin(AcDbDwgFiler& filer, DataValuesWrapper& values);

}  // namespace vlt::acad
