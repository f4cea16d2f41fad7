#pragma once
// The four postal addresses of a carpet order (producer, ordered by,
// building site, customer), one set per drawing, kept in the drawing under
// the named-objects dictionary's entry "VLT_ROLMAT_ADRESS_INFO" and printed
// into the carpets' machine-control files. The registry of the current user
// keeps a default record of each kind and the list of known producers
// below "SOFTWARE\Veltrane\ROLMAT\".
#include "core/acad_status.h"
#include "db/dbmain.h"
#include "mfc/cstring.h"
#include "vltbase/docdata.h"

#include <array>
#include <memory>
#include <vector>
#include "vltmodulekit/filers.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
template <class T>
class Record;
}  // namespace vlt::kit

class VLT_CROLMAT_AdresseInfo {
 public:
  struct DataSet {
    CString Name1;
    CString Name2;
    CString Street;
    CString ZIP_Place;
    CString Country;
    CString Phone;
    CString Fax;
    CString EMail;

    bool isEmpty() const;
    bool operator==(const DataSet& other) const = default;
  };

  // Of a fixed type: a kind outside the list is refused by every accessor.
  enum SetDescriptor : int { Producer = 0, OrderedBy = 1, BuildingSite = 2, Customer = 3 };

  VLT_CROLMAT_AdresseInfo(const VLT_CROLMAT_AdresseInfo&) = delete;
  VLT_CROLMAT_AdresseInfo& operator=(const VLT_CROLMAT_AdresseInfo&) = delete;
  ~VLT_CROLMAT_AdresseInfo();

  // The records of `db` (the working drawing when null), created on first
  // use; the drawing gets its dictionary entry then when it has none.
  static VLT_CROLMAT_AdresseInfo& instance(AcDbDatabase* db = nullptr);

  // The stored record; an empty one is replaced by the registry's record of
  // its kind. Another kind gives an empty record.
  DataSet getDataSet(SetDescriptor kind) const;
  // Replaces the stored record (kinds 0 to 3).
  void setDataSet(SetDescriptor kind, const DataSet& record);
  // The stored record as it is (no registry default); another kind gives an
  // empty record.
  DataSet storedDataSet(SetDescriptor kind) const;
  // Whether the stored customer record is not empty.
  bool adressesValid() const;

  // The registry's default records and the producer list.
  void writeToRegistry(SetDescriptor kind, const DataSet& record);
  DataSet readFromRegistry(SetDescriptor kind) const;
  std::vector<CString> getProducerList() const;
  DataSet getProducerDataSet(const CString& name) const;

  // The four records (called by the dictionary entry's filers).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  static void describe(vlt::kit::Fields<VLT_CROLMAT_AdresseInfo>& fields);

  // The records of each drawing (freed with the drawing).
  static VLT_CDocDataP<VLT_CROLMAT_AdresseInfo*> m_instances;

 private:
  friend class VLT_CROLMAT_AdresseInfoProxy;
  VLT_CROLMAT_AdresseInfo() = default;

  static VLT_CROLMAT_AdresseInfo& forDatabase(AcDbDatabase* db, bool addEntry);

  void writeToRegistry(const CString& key, const DataSet& record) const;
  void readFromRegistry(const CString& key, DataSet& record) const;
  // Adds the record to the producer list under its Name1; an empty name or
  // one holding "\" is refused and reported.
  void setProducerDataSet(const DataSet& record) const;
  void fillWithDefault(SetDescriptor kind, DataSet& record) const;

  std::array<DataSet, 4> m_sets{};
};

// The drawing's entry "VLT_ROLMAT_ADRESS_INFO": no data of its own, its
// records are the address records of the drawing it belongs to (a copy in
// no drawing reads into the drawing it joins, else into a set of its own).
class VLT_CROLMAT_AdresseInfoProxy : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CROLMAT_AdresseInfoProxy);
  VLT_CROLMAT_AdresseInfoProxy();
  ~VLT_CROLMAT_AdresseInfoProxy() override;

  VLT_KIT_FILERS;

  // The records the object's records file.
  const VLT_CROLMAT_AdresseInfo& addresses() const;
  static void describe(vlt::kit::Record<VLT_CROLMAT_AdresseInfoProxy>& record);

 private:
  struct Records;
  VLT_CROLMAT_AdresseInfo& readTarget(AcDbDatabase* filerDb);

  mutable std::unique_ptr<VLT_CROLMAT_AdresseInfo> m_detached;
};
