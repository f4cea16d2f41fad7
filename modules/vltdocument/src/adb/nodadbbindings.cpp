#include "adb/nodadbbindings.h"

#include "entry/statics.h"

#include "vltbase/docdata.h"
#include "vltdocument/nodadb.h"

#include <memory>
#include <set>
#include <vector>

namespace vlt::adb::detail {
namespace {

class Bindings final : public VLT_CDocDataBase {
 public:
  Bindings() { vlt_getMDIDataManager()->attach(this); }
  ~Bindings() { vlt_getMDIDataManager()->detach(this); }
  Bindings(const Bindings&) = delete;
  Bindings& operator=(const Bindings&) = delete;

  void track(NodAdb& store) { stores_.insert(&store); }

  // Every store leaves the store manager.
  void forgetAll() {
    const std::vector<NodAdb*> all(stores_.begin(), stores_.end());
    for (NodAdb* store : all)
      if (stores_.contains(store)) AdbManager::instance().remove(store->name(), kNodAdb, store);
  }
  void untrack(NodAdb& store) { stores_.erase(&store); }

  void databaseToBeDestroyed(AcDbDatabase* db) override {
    std::vector<NodAdb*> bound;
    for (NodAdb* store : stores_)
      if (store->database() == db) bound.push_back(store);
    for (NodAdb* store : bound) {
      // Taking the entry out may destroy a store that comes later.
      if (!stores_.contains(store)) continue;
      const std::wstring name = store->name();
      store->close();
      AdbManager::instance().remove(name, kNodAdb, store);
    }
  }

 private:
  std::set<NodAdb*> stores_;
};

std::unique_ptr<Bindings>& bindings() {
  static std::unique_ptr<Bindings> instance;
  return instance;
}

}  // namespace

void makeNodAdbBindings() {
  if (!bindings()) bindings() = std::make_unique<Bindings>();
}

void destroyNodAdbBindings() { bindings().reset(); }

void trackNodAdb(NodAdb& store) {
  if (bindings()) bindings()->track(store);
}

void untrackNodAdb(NodAdb& store) {
  if (bindings()) bindings()->untrack(store);
}

}  // namespace vlt::adb::detail

namespace vlt::doc::statics {

void registerNodAdbCreator() {
  vlt::adb::detail::makeNodAdbBindings();
  vlt::adb::AdbManager::instance().regCreator(vlt::adb::kNodAdb, &vlt::adb::createNodAdb);
}

void forgetNodAdbStores() {
  if (auto& tracked = vlt::adb::detail::bindings()) tracked->forgetAll();
  vlt::adb::detail::destroyNodAdbBindings();
}

}  // namespace vlt::doc::statics
