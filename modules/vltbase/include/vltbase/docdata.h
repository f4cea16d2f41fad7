#pragma once
// One value per drawing database. The data manager (one per process) hears
// from the host when a database is about to be destroyed and tells every
// holder, which then drops the value of that database. Holders keep a
// one-entry cache so that repeated access for the same database costs a
// comparison.
#include "core/acarray.h"
#include "db/dbapserv.h"
#include "rx/rxevent.h"

#include <map>

class AcDbDatabase;

// The notice every holder receives.
class VLT_CDocDataBase {
 public:
  virtual void databaseToBeDestroyed(AcDbDatabase* db) = 0;

 protected:
  ~VLT_CDocDataBase() = default;
};

class VLT_CMDIDataManager : public AcRxEventReactor {
 public:
  // The single instance, created on the first call.
  static VLT_CMDIDataManager* instance();
  // Deletes the instance; a later instance() creates a new one.
  static void destroy();

  // Appends a holder (no duplicate check).
  void attach(VLT_CDocDataBase* holder);
  // Removes the first occurrence of the holder; nothing when absent.
  void detach(VLT_CDocDataBase* holder);
  // Tells every holder, in attach order.
  void databaseToBeDestroyed(AcDbDatabase* db) override;

  VLT_CMDIDataManager& operator=(const VLT_CMDIDataManager& other);

  // The attached holders in attach order.
  const AcArray<VLT_CDocDataBase*>& holders() const { return m_holders; }

 private:
  VLT_CMDIDataManager();  // the holder list grows by 8
  ~VLT_CMDIDataManager() override;
  VLT_CMDIDataManager(const VLT_CMDIDataManager&) = delete;

  AcArray<VLT_CDocDataBase*> m_holders;
  static VLT_CMDIDataManager* m_pInstance;
};

VLT_CMDIDataManager* vlt_getMDIDataManager();

namespace vlt::base::detail {
inline AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}
}  // namespace vlt::base::detail

template <class T>
class VLT_CDocData : public VLT_CDocDataBase {
 public:
  explicit VLT_CDocData(const T& initial = T()) : m_initial(initial) {
    vlt_getMDIDataManager()->attach(this);
  }
  ~VLT_CDocData() { vlt_getMDIDataManager()->detach(this); }
  VLT_CDocData(const VLT_CDocData&) = delete;
  VLT_CDocData& operator=(const VLT_CDocData&) = delete;

  // The value of db (of the working database when db is null), created from
  // the initial value on first use.
  T& get(AcDbDatabase* db = nullptr) {
    if (db == nullptr) db = vlt::base::detail::workingDatabase();
    if (db == m_cachedDb && m_cachedValue != nullptr) return *m_cachedValue;
    m_cachedDb = db;
    auto it = m_values.find(db);
    if (it == m_values.end()) it = m_values.emplace(db, m_initial).first;
    m_cachedValue = &it->second;
    return it->second;
  }

  // The value of db (of the working database when db is null) when it has
  // one, else null; nothing is created.
  T* find(AcDbDatabase* db = nullptr) {
    if (db == nullptr) db = vlt::base::detail::workingDatabase();
    auto it = m_values.find(db);
    return it == m_values.end() ? nullptr : &it->second;
  }

  // Stores value for the working database.
  T& set(const T& value) {
    AcDbDatabase* db = vlt::base::detail::workingDatabase();
    if (db == m_cachedDb && m_cachedValue != nullptr) {
      *m_cachedValue = value;
      return *m_cachedValue;
    }
    m_cachedDb = db;
    T& slot = m_values[db];
    slot = value;
    m_cachedValue = &slot;
    return slot;
  }

  void databaseToBeDestroyed(AcDbDatabase* db) override {
    m_values.erase(db);
    m_cachedValue = nullptr;
  }

  // The number of databases that hold a value.
  std::size_t size() const { return m_values.size(); }

  // Calls f with the value of every database that holds one.
  template <class F>
  void forEach(F&& f) {
    for (auto& entry : m_values) f(entry.second);
  }

 private:
  std::map<AcDbDatabase*, T> m_values;
  T m_initial;
  AcDbDatabase* m_cachedDb = nullptr;
  T* m_cachedValue = nullptr;
};

template <class T>
class VLT_CDocDataP;

// Owned pointers, one per database; the object of a database is deleted with
// the database, and the holder deletes those still left when it goes.
template <class T>
class VLT_CDocDataP<T*> : public VLT_CDocDataBase {
 public:
  VLT_CDocDataP() { vlt_getMDIDataManager()->attach(this); }
  ~VLT_CDocDataP() {
    vlt_getMDIDataManager()->detach(this);
    for (auto& entry : m_values) delete entry.second;
  }
  VLT_CDocDataP(const VLT_CDocDataP&) = delete;
  VLT_CDocDataP& operator=(const VLT_CDocDataP&) = delete;

  // The pointer slot of db (of the working database when db is null).
  T*& get(AcDbDatabase* db = nullptr) {
    if (db == nullptr) db = vlt::base::detail::workingDatabase();
    if (db == m_cachedDb && m_cachedValue != nullptr) return *m_cachedValue;
    m_cachedDb = db;
    T*& slot = m_values[db];
    m_cachedValue = &slot;
    return slot;
  }

  void databaseToBeDestroyed(AcDbDatabase* db) override {
    auto it = m_values.find(db);
    if (it != m_values.end()) {
      delete it->second;
      m_values.erase(it);
    }
    m_cachedValue = nullptr;
  }

  std::size_t size() const { return m_values.size(); }

  // Calls f with the object of every database that holds one.
  template <class F>
  void forEach(F&& f) {
    for (auto& entry : m_values)
      if (entry.second != nullptr) f(*entry.second);
  }
  // The object of db when it has one, else null; nothing is made.
  T* find(AcDbDatabase* db) const {
    auto it = m_values.find(db);
    return it == m_values.end() ? nullptr : it->second;
  }
  // Deletes the object of db (of the working database when null).
  void destroy(AcDbDatabase* db = nullptr) {
    if (db == nullptr) db = vlt::base::detail::workingDatabase();
    auto it = m_values.find(db);
    if (it == m_values.end()) return;
    delete it->second;
    m_values.erase(it);
    m_cachedValue = nullptr;
  }

 private:
  std::map<AcDbDatabase*, T*> m_values;
  AcDbDatabase* m_cachedDb = nullptr;
  T** m_cachedValue = nullptr;
};
