#pragma once
// A working drawing with the mesh field and mesh style classes registered,
// and an editor application that records what the field hands it.
#include "db/dbblockref.h"
#include "db/dbgrip.h"
#include "db/dbsymtb.h"
#include "rebarfixture.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshfield2arx.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::rebar::testing {

struct FieldApp : FakeMeshFieldApp {
  Acad::ErrorStatus explode(const VLT_CAcMeshField*, AcDbVoidPtrArray&) override { return note("explode"); }
  Acad::ErrorStatus erase(VLT_CAcMeshField*, Adesk::Boolean) override { return note("erase"); }
  Acad::ErrorStatus audit(VLT_CAcMeshField*, AcDbAuditInfo*) override { return note("audit"); }
  Acad::ErrorStatus transformBy(VLT_CAcMeshField* field, const AcGeMatrix3d& xform) override {
    AcGePoint3d p = field->getPtInsert();
    field->setPtInsert(p.transformBy(xform));
    return note("transformBy");
  }
  Acad::ErrorStatus getGripPoints(const VLT_CAcMeshField* field, AcDbGripDataPtrArray& grips, double, int,
                                  const AcGeVector3d&, int) override {
    auto* grip = new AcDbGripData();
    grip->setGripPoint(field->getPtInsert());
    grips.append(grip);
    return note("getGripPoints");
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CAcMeshField*, const AcDbIntArray& indices, const AcGeVector3d& offset,
                                     int, const AcDbVoidPtrArray&) override {
    moved = indices;
    lastOffset = offset;
    return note("moveGripPointsAt");
  }
  Acad::ErrorStatus getOsnapPoints(const VLT_CAcMeshField*, AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                   const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& points,
                                   AcDbIntArray&) override {
    points.append(AcGePoint3d(7, 7, 0));
    return note("getOsnapPoints");
  }
  // This call is counted in distAsked and does not go through note(), so neither `calls` nor
  // `throwIn` applies to it. The two fixed results let a test recognise the editor's answer.
  int getDistLabel(const VLT_CAcMeshField*, std::vector<AcGePoint3d>&, double& distance, AcGiCommonDraw*) override {
    ++distAsked;
    distance = 4.25;
    return 7;
  }
  // The name is recorded before the exception is thrown, so a test still sees that a failing call
  // arrived. Otherwise the status in `answer` is returned, which a test can set to an error.
  Acad::ErrorStatus note(const char* what) {
    calls.emplace_back(what);
    if (throwIn == what) throw std::runtime_error("editor failure");
    return answer;
  }
  std::vector<std::string> calls;
  std::string throwIn;
  Acad::ErrorStatus answer = Acad::eOk;
  AcDbIntArray moved;
  AcGeVector3d lastOffset;
  int distAsked = 0;
};

class FieldTest : public RebarTest {
 protected:
  void SetUp() override {
    RebarTest::SetUp();
    VLT_CMeshStyle::rxInit();
    VLT_CAcMeshField::rxInit();
    // The class hierarchy is rebuilt after both registrations; casts and class checks on the new
    // classes rely on it.
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The erase list is static and would carry entries into the next test, so it is emptied while
    // the base fixture is still up.
    VLT_CAcMeshField::clearEraseList();
    RebarTest::TearDown();
  }

  // A named block of db; its id.
  static AcDbObjectId addBlock(AcDbDatabase& database, const wchar_t* name) {
    return vlt::host::testing::addBlock(database, name);
  }

  FieldApp app;
};

// The object of `id` opened for write (or read) while this lives.
template <class T = VLT_CAcMeshField>
struct Opened {
  explicit Opened(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForWrite) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, mode), Acad::eOk);
    // The pointer is null when the object is of another class than T, so a test that is unsure
    // checks `ptr` before using the arrow.
    ptr = T::cast(object);
  }
  ~Opened() {
    if (ptr != nullptr) ptr->close();
  }
  T* operator->() { return ptr; }
  T* ptr = nullptr;
};

}  // namespace vlt::rebar::testing
