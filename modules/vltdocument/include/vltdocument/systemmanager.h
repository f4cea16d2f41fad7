#pragma once
// vlt::SystemManager: the analysis systems of every open drawing, one per
// in-drawing store, reachable by the store's dictionary id (the entry named
// after the store in "VELTPLUS") and by its name. The module's drawing-load
// handler rebuilds the working drawing's systems on every load message;
// vlt::UseSystem builds them for a drawing that was never initialised. A
// drawing's systems go with the drawing.
#include "vltdocument/system.h"

#include "vltbase/docdata.h"

#include "db/dbid.h"

#include <map>
#include <memory>
#include <string>

class AcDbDatabase;

namespace vlt {

namespace adb {
class IAdb;
}

class SystemManager {
 public:
  using SystemEntry = std::shared_ptr<vlt::System>;

  static SystemManager& instance();

  SystemManager() = default;
  ~SystemManager() = default;
  SystemManager(const SystemManager&) = delete;
  SystemManager& operator=(const SystemManager&) = delete;

  // Forgets the systems of `db` and builds them anew from its stores.
  void initFromDatabase(AcDbDatabase* db);
  // Marks `db` initialised and makes a system for each store that opens and
  // has (or gets, from the older parameters object) a system record.
  void _initForDatabase(AcDbDatabase& db);
  bool wasDatabaseCheckedAtLeastOnce(AcDbDatabase* db) const;

  // The system of the store dictionary `id` in the registry of the id's
  // drawing; empty when there is none.
  std::shared_ptr<vlt::System> getSystemById(const AcDbObjectId& id) const;
  std::shared_ptr<vlt::System> getSystemByName(AcDbDatabase* db, const std::wstring& name) const;

 private:
  std::map<AcDbObjectId, SystemEntry>& systems(AcDbDatabase* db) const;
  std::map<std::wstring, AcDbObjectId>& systemNames(AcDbDatabase* db) const;

  mutable VLT_CDocData<std::map<AcDbObjectId, SystemEntry>> m_systems;
  mutable VLT_CDocData<std::map<std::wstring, AcDbObjectId>> m_systemNames;
  mutable VLT_CDocData<bool> m_initialised{false};
};

namespace detail {

// The stores of `db`: the entries of its "VELTPLUS" dictionary, name to
// dictionary id, except those with an empty name or one beginning with "$".
// Their number; 0 without a drawing or "VELTPLUS".
unsigned enumerateAdbsInNod(AcDbDatabase* db, std::map<std::wstring, AcDbObjectId>& out);

// Builds record 10/0 of a store that has none from the parameters object
// "SYSTEM"/"SYST" of the store in the drawing `db`, writes it to the store,
// adds the object's project and design-code properties to the system and
// keeps its version text as general data. False when there is no usable
// object.
bool createSystemRecordFromSysPar(AcDbDatabase& db, const std::wstring& name, vlt::adb::IAdb& adb,
                                  vlt::System& system);
// The same in the drawing of an in-drawing store (else the working one).
bool createSystemRecordFromSysPar(const std::wstring& name, vlt::adb::IAdb& adb, vlt::System& system);

}  // namespace detail
}  // namespace vlt
