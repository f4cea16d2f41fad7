/*
 * Reads and writes the pieces that load records have in common. Values go through the archive one
 * after another with no names, so a reader must ask for the same items, in the same order and
 * widths, as its writer put there. versionGate and endCheck each take one unsigned int from the
 * stream and compare it with the caller's value.
 */
#include "elem/loads/loadfiling.h"

#include "common/appname.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/elementbase.h"
#include "vltdocument/plugin_general.h"

#include "db/dbmain.h"

namespace vlt::elem::loads {

bool versionGate(vlt::serialization::IInArchive& a, unsigned int current, unsigned int& version) {
  a & version;
  const unsigned int kVersion = current;
  VLT_ASSERT(version <= kVersion)(version)(kVersion);
  vlt_warnOnNewVersion(static_cast<int>(version), static_cast<int>(current), vlt::doc::kAppName);
  // With current 8, a filed 7 gives true and a filed 9 gives false. The version keeps the filed
  // number either way, so the caller can still use it.
  return version <= current;
}

bool endCheck(vlt::serialization::IInArchive& a, unsigned int expected) {
  unsigned int magic = 0;
  a & magic;
  const unsigned int kMagic = expected;
  VLT_ASSERT_MSG(magic == kMagic, "filing error")(magic)(kMagic);
  return magic == kMagic;
}

unsigned int readUShort(vlt::serialization::IInArchive& a) {
  // The type of this variable tells the archive which item to read, so it must stay unsigned
  // short; only the result is widened.
  unsigned short value = 0;
  a & value;
  return value;
}

unsigned int readUChar(vlt::serialization::IInArchive& a) {
  unsigned char value = 0;
  a & value;
  return value;
}

void writeVertex(vlt::serialization::IOutArchive& a, const LoadVertex& v, bool withText) {
  a & static_cast<unsigned char>(v.posSource) & v.sourceNo & v.pt & v.value & v.param.index &
      static_cast<unsigned char>(v.param.mode) & v.param.s;
  if (withText) a & v.text;
}

LoadVertex readVertex(vlt::serialization::IInArchive& a, bool withText) {
  LoadVertex v;
  // writeVertex narrows the position source and the mode to one byte each, so both go through
  // readUChar and split the chain of reads around them.
  v.posSource = static_cast<LoadVertex::PosSource>(readUChar(a));
  a & v.sourceNo & v.pt & v.value & v.param.index;
  v.param.mode = static_cast<int>(readUChar(a));
  a & v.param.s;
  if (withText) a & v.text;
  return v;
}

void writeNumbers(vlt::serialization::IOutArchive& a, const std::set<unsigned int>& numbers) {
  a & static_cast<unsigned int>(numbers.size());
  for (unsigned int n : numbers) a & n;
}

// Each number is read before it is kept: a count beyond the data ends in the
// archive's failure, never in a large allocation.
void readNumbers(vlt::serialization::IInArchive& a, std::set<unsigned int>& numbers) {
  numbers.clear();
  unsigned int count = 0;
  a & count;
  for (unsigned int i = 0; i < count; ++i) {
    unsigned int n = 0;
    a & n;
    // Repeated numbers in the data collapse here, so the set can end up smaller than the count.
    numbers.insert(n);
  }
}

boost::optional<AcGeMatrix3d> coordinateSystemOfElement(const AcDbObjectId& id) {
  if (id.isNull()) return boost::none;
  VLT_DOZTransactionManager tm(id.database(), false);
  AcDbObject* object = nullptr;
  if (tm->getObject(object, id, AcDb::kForRead, false, true) != Acad::eOk || object == nullptr || object->isAProxy())
    return boost::none;
  auto* element = dynamic_cast<ElementBase*>(object);
  if (element == nullptr) return boost::none;
  if (const Plugin_General* general = element->findPlugin<Plugin_General>()) return general->getCoordinateSystem();
  return boost::none;
}

}  // namespace vlt::elem::loads
