#pragma once
// What the loads module's tests share: the module's classes registered,
// the parts of records written field by field after the host's part, the
// DXF items of an object, and an editor application's link hooks.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltloads/designpar.h"
#include "vltloads/freeareaload.h"
#include "vltloads/freelineload.h"
#include "vltloads/freesingleload.h"
#include "vltloads/lcpar.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::loads::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Registers the module's classes (as its entry does) once per process.
void registerLoadClasses();

class LoadsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerLoadClasses(); }
};

// The fields of the free-load base as a record of some version holds them.
struct BaseFields {
  Adesk::Int32 loadCase = 7;
  Adesk::Int32 group = 3;
  Adesk::Int32 loadType = 11;
  std::wstring layer = L"Loads";
  std::wstring typeText = L"PX - Load in local x";
  std::wstring name = L"wind";
  double arrowSize = 0.5;
  Adesk::Int32 refType = 100;
  bool simpleRep = true;
  double width = 0.25;
  Adesk::Int32 isFree = 0;
};

// The host entity's part of `entity` and then the base record of `version`
// (only the fields that version holds; no owner id).
void writeBasePart(AcDbDwgFiler& filer, const AcDbEntity& entity, int version, const BaseFields& fields);

// A filer holding `entity`'s host part, the base record of `baseVersion`,
// then what `own` writes; positioned for reading.
std::unique_ptr<BinaryDwgFiler> recordWith(const AcDbEntity& entity, int baseVersion, const BaseFields& fields,
                                           const std::function<void(AcDbDwgFiler&)>& own);

// The DXF items an object writes.
std::vector<DxfItem> dxfItemsOf(const AcDbObject& object);
// The index of the subclass marker `name` among the items.
std::size_t markerAt(const std::vector<DxfItem>& items, const std::wstring& name);
// A filer that reads `items`.
std::unique_ptr<MemoryDxfFiler> dxfReading(const std::vector<DxfItem>& items);

// The link hooks of an editor application that record their calls.
struct LinkCalls {
  int links = 0;
  int unlinks = 0;
  AcDbObjectId element;
  AcDbObjectId load;
};
LinkCalls& linkCalls();
// Installs both hooks (or only one of them) for the scope.
class ScopedLinkHooks {
 public:
  explicit ScopedLinkHooks(bool link = true, bool unlink = true);
  ~ScopedLinkHooks();
  ScopedLinkHooks(const ScopedLinkHooks&) = delete;
  ScopedLinkHooks& operator=(const ScopedLinkHooks&) = delete;
};

// A square of four vertices with the values given.
std::vector<VLT_CLoadPnt> square(double v0, double v1, double v2, double v3);

}  // namespace vlt::loads::test
