#pragma once
// Proxies: objects and entities whose class is not available (not
// registered, or its reader refused the record as newer, status 301). A
// proxy keeps the record as it was read, its references and, for
// entities, the saved proxy graphics, and writes them back unchanged.
#include "core/acarray.h"
#include "db/dbentity.h"
#include "db/dbidar.h"
#include "db/dbresitem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vlt::db {

// One reference held in a proxy's data.
struct ProxyReference {
  enum Kind { kSoftPointer = 0, kHardPointer = 1, kSoftOwnership = 2, kHardOwnership = 3 };
  Kind kind = kSoftPointer;
  AcDbObjectId id;
  friend bool operator==(const ProxyReference&, const ProxyReference&) = default;
};

// One DXF item of a record read from DXF (group code and value; ids are
// references of the kind their code gives: 330 soft pointer, 340 hard
// pointer, 350 soft ownership, 360 hard ownership).
struct ProxyDxfItem {
  ResItem item;
  bool planar = false;  // a point with two coordinates (no z group)
  friend bool operator==(const ProxyDxfItem&, const ProxyDxfItem&) = default;
};

// What a proxy keeps of the original record.
struct ProxyData {
  std::wstring className;  // the class the record was written by
  std::wstring dxfName;
  std::wstring appName;
  int proxyFlags = 0;
  // The versions the class's module gave its records.
  int dwgVersion = 0;
  int maintenanceVersion = 0;
  // A record read from a drawing file: its whole bytes, as the file holds them.
  std::vector<std::uint8_t> data;
  // Whether `data` holds its values in the binary filer's compact encoding
  // (a record of a drawing of format 4 or later) rather than the fixed one.
  bool compactData = false;
  // Where the host's base part begins in `data` (after fields the class
  // files before it).
  std::uint32_t basePartOffset = 0;
  std::vector<ProxyReference> references;
  // Entities: the proxy graphics saved with the record.
  std::vector<std::uint8_t> graphics;
  // A record read from DXF: its items after the base part, in file order
  // (extended data aside), written back as they came.
  std::vector<ProxyDxfItem> dxfItems;
  friend bool operator==(const ProxyData&, const ProxyData&) = default;
};

}  // namespace vlt::db

class AcDbProxyObject : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbProxyObject);
  enum {
    kNoOperation = 0,
    kEraseAllowed = 0x1,
    kCloningAllowed = 0x80,
    kAllButCloningAllowed = 0x1,
    kAllAllowedBits = 0x81,
    kMergeIgnore = 0,
    kMergeReplace = 0x100,
    kMergeMangleName = 0x200,
  };
  AcDbProxyObject();
  ~AcDbProxyObject() override;

  bool isAProxy() const override { return true; }
  int proxyFlags() const;
  const ACHAR* originalClassName() const;
  const ACHAR* originalDxfName() const;
  const ACHAR* applicationDescription() const;
  // The references of the kept record and their kinds (ProxyReference::Kind).
  Acad::ErrorStatus getReferences(AcDbObjectIdArray& ids, AcDbIntArray& types) const;

  const vlt::db::ProxyData& proxyData() const;
  void setProxyData(vlt::db::ProxyData data);

  // The base part, then the kept data, references and graphics.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  vlt::db::ProxyData mData;
};

class AcDbProxyEntity : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbProxyEntity);
  enum {
    kNoOperation = 0,
    kEraseAllowed = 0x1,
    kTransformAllowed = 0x2,
    kColorChangeAllowed = 0x4,
    kLayerChangeAllowed = 0x8,
    kLinetypeChangeAllowed = 0x10,
    kLinetypeScaleChangeAllowed = 0x20,
    kVisibilityChangeAllowed = 0x40,
    kCloningAllowed = 0x80,
    kLineWeightChangeAllowed = 0x100,
    kPlotStyleNameChangeAllowed = 0x200,
    kAllButCloningAllowed = 0x37F,
    kAllAllowedBits = 0x3FF,
  };
  AcDbProxyEntity();
  ~AcDbProxyEntity() override;

  bool isAProxy() const override { return true; }
  int proxyFlags() const;
  const ACHAR* originalClassName() const;
  const ACHAR* originalDxfName() const;
  const ACHAR* applicationDescription() const;
  Acad::ErrorStatus getReferences(AcDbObjectIdArray& ids, AcDbIntArray& types) const;
  // The saved proxy graphics (empty when the record had none).
  const std::vector<std::uint8_t>& proxyGraphics() const;

  const vlt::db::ProxyData& proxyData() const;
  void setProxyData(vlt::db::ProxyData data);

  // Draws the saved proxy graphics (nothing when there are none or no
  // display is loaded to play them).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  vlt::db::ProxyData mData;
};
