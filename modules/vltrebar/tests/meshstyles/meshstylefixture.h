#pragma once
// A working drawing with the mesh style class registered, and the drawing's
// mesh style dictionary at hand.
#include "rebarfixture.h"

#include "db/dbdict.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshstyle.h"
#include "vltbase/transactionmanager.h"

#include <string>
#include <vector>

namespace vlt::rebar::testing {

// The editor application: records the types of new styles, answers a layer
// when one is set.
struct FakeMeshStyleApp : FakeMeshFieldApp {
  void initMeshStyle(VLT_CMeshStyle*, int type) override { types.push_back(type); }
  bool getMeshStyleLayer(const VLT_CMeshStyle*, CString& answer) override {
    if (layer.IsEmpty()) return false;
    answer = layer;
    return true;
  }
  std::vector<int> types;
  CString layer;
};

class MeshStyleTest : public RebarTest {
 protected:
  void SetUp() override {
    RebarTest::SetUp();
    VLT_CMeshStyle::rxInit();
    VLT_CAcMeshField::rxInit();
    acrxBuildClassHierarchy();
  }

  // The style dictionary of db (made when missing), open for write.
  static AcDbDictionary* openMeshStyles(AcDbDatabase& database) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(database.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId dictId;
    if (nod->getAt(L"VLT_MESHSTYLE", dictId) != Acad::eOk) {
      auto* dict = new AcDbDictionary();
      nod->setAt(L"VLT_MESHSTYLE", dict, dictId);
      dict->close();
    }
    nod->close();
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
    return dict;
  }
  // `object` under `name` in the working drawing's style dictionary; closed.
  AcDbObjectId addMeshStyle(const wchar_t* name, AcDbObject* object) {
    AcDbDictionary* dict = openMeshStyles(*db);
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(name, object, id), Acad::eOk);
    object->close();
    dict->close();
    return id;
  }
  static std::vector<std::wstring> styleKeys(AcDbDatabase& database) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(database.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObjectId dictId;
    const bool has = nod->getAt(L"VLT_MESHSTYLE", dictId) == Acad::eOk;
    nod->close();
    std::vector<std::wstring> keys;
    if (!has) return keys;
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    for (const auto& entry : dict->entries()) keys.push_back(entry.first);
    dict->close();
    return keys;
  }
  static void removeAllMeshStyles(AcDbDatabase& database) {
    AcDbDictionary* dict = openMeshStyles(database);
    for (const auto& entry : dict->entries()) {
      AcDbObject* style = nullptr;
      if (acdbOpenAcDbObject(style, entry.second, AcDb::kForWrite) == Acad::eOk) {
        style->erase();
        style->close();
      }
    }
    dict->close();
  }
};

}  // namespace vlt::rebar::testing
