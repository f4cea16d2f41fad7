#pragma once
// What the load records share: the version gate and end check of every
// load record, the vertex record, sets of numbers, and the element lookup
// of local loads.
#include "vltbase/archive.h"
#include "vltdocument/loadtypes.h"
#include "vltmodulekit/itemstream.h"

#include "db/dbid.h"
#include "ge/matrix3d.h"

#include <boost/optional.hpp>

#include <set>

namespace vlt::elem::loads {

// Reads the version; a newer one than `current` is reported, warned of and
// refused (false). Every version read is handed to the version notice.
bool versionGate(vlt::serialization::IInArchive& a, unsigned int current, unsigned int& version);
// Reads the end word; a wrong one is reported ("filing error") and false.
bool endCheck(vlt::serialization::IInArchive& a, unsigned int magic);

unsigned int readUShort(vlt::serialization::IInArchive& a);
unsigned int readUChar(vlt::serialization::IInArchive& a);

// Position source, source number, point, value, parameter index, mode and
// position, then (with `withText`) the text.
void writeVertex(vlt::serialization::IOutArchive& a, const LoadVertex& v, bool withText);
LoadVertex readVertex(vlt::serialization::IInArchive& a, bool withText);

// A count and the numbers in ascending order; the reader empties the set
// first.
void writeNumbers(vlt::serialization::IOutArchive& a, const std::set<unsigned int>& numbers);
void readNumbers(vlt::serialization::IInArchive& a, std::set<unsigned int>& numbers);
// The same as a step of a described record (vltmodulekit/plugin.h): the set
// `member` of T, read while the data holds.
template <class T>
struct NumberSetStep {
  std::set<unsigned int> T::*member;
  void itemOut(const T& o, vlt::kit::ItemWriter& out) const {
    const std::set<unsigned int>& numbers = o.*member;
    out.write(static_cast<unsigned int>(numbers.size()));
    for (unsigned int n : numbers) out.write(n);
  }
  bool itemIn(T& o, vlt::kit::ItemReader& in, int) const {
    std::set<unsigned int>& numbers = o.*member;
    numbers.clear();
    unsigned int count = 0;
    in.read(count);
    for (unsigned int i = 0; i < count && in.status() == Acad::eOk; ++i) {
      unsigned int n = 0;
      in.read(n);
      numbers.insert(n);
    }
    return true;
  }
};

// The coordinate system of the element of `id` (the first general
// plug-in's), opened for read in its own drawing; empty when it does not
// open as an element with a general plug-in.
boost::optional<AcGeMatrix3d> coordinateSystemOfElement(const AcDbObjectId& id);

}  // namespace vlt::elem::loads
