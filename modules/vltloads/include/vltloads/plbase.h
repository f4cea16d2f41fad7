#pragma once
// The bases of the structural pre-processing objects that stand for an
// element of the analysis database (the free loads here, the FE and
// structural-model objects of the modules built on this one): the id of the
// in-drawing store's element and its name. Neither is a host object: a
// concrete class combines one of them with a host entity or object and
// forwards the read and write checks to it. The bases do not file the two
// values; owners that keep them file them through the database element
// header of vlt::doc::DatabaseElementBase.
#include "db/dbid.h"
#include "vltdocument/databaseelementbase.h"

#include <string>

class VLT_CPLBase : public vlt::doc::DatabaseElementBase {
 public:
  VLT_CPLBase() = default;
  ~VLT_CPLBase() override = default;

  // Makes the write check, then keeps both values.
  void setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) override;
  // Make the read check.
  AcDbObjectId getNodDatabaseId() const override;
  // Valid while the object lives; shows a later set.
  const std::wstring& getNodDatabaseName() const override;
  void appendElementInfo(vlt::ElementInfoContext& context) const override;
  // The editor application's property editing; nothing here.
  virtual void infoEdit();
  // Consistency checks reported through the assertion facility; nothing here.
  virtual void check() const;
  // The host object's read check, and its write check with both flags set.
  virtual void acdb_assertReadEnabled() const = 0;
  virtual void acdb_assertWriteEnabled() = 0;

 private:
  AcDbObjectId m_idNodDatabase;
  std::wstring m_strNodDatabaseName;
};

class VLT_CPLLoadBase : public VLT_CPLBase {
 public:
  ~VLT_CPLLoadBase() override = default;
  // Copies the load properties of a load of a compatible kind; nothing here.
  virtual void copyPropertiesFrom(const VLT_CPLLoadBase* other);

 protected:
  VLT_CPLLoadBase() = default;
};
