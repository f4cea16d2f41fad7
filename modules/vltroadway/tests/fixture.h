#pragma once
// A working drawing with the module's classes registered, an assertion
// recorder, the editor application's extensions as tests play them, and
// helpers that file objects through the host's filers and draw them through
// the host's display.
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/memorydxffiler.h"
#include "acad/commandline.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "display/scene.h"
#include "vlt_assert/recorder.h"
#include "vltroadway/crsect.h"
#include "vltroadway/grad.h"
#include "vltroadway/qnb.h"
#include "vltroadway/region.h"
#include "vltroadway/stcs.h"

#include "vltmodulekit/testing/modulefixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vlt::roadway::test {


// What the extensions were asked, in order ("eraseGrad 1", ...).
struct Calls {
  std::vector<std::string> log;
  Acad::ErrorStatus answer = Acad::eOk;
  bool throws = false;
  void note(const std::string& call);
};

class TestGradExtension : public VLT_CVGrad2ARX {
 public:
  explicit TestGradExtension(Calls& calls) : calls_(calls) { VLT_CVGrad::setProtExt(this); }
  ~TestGradExtension() override { VLT_CVGrad::setProtExt(nullptr); }
  Acad::ErrorStatus getGradGripPoints(const VLT_CVGrad*, AcGePoint3dArray& points, AcDbIntArray&,
                                      AcDbIntArray&) override;
  Acad::ErrorStatus moveGradGripPointsAt(VLT_CVGrad*, const AcDbIntArray&, const AcGeVector3d&) override;
  void listGrad(const VLT_CVGrad*) override { calls_.note("listGrad"); }
  void onGradCloned() override { calls_.note("onGradCloned"); }
  Acad::ErrorStatus eraseGrad(VLT_CVGrad*, Adesk::Boolean erasing) override;
  void onGradDrawn(const VLT_CVGrad*) override { calls_.note("onGradDrawn"); }

 private:
  Calls& calls_;
};

class TestQnbExtension : public VLT_CVQnb2ARX {
 public:
  explicit TestQnbExtension(Calls& calls) : calls_(calls) { VLT_CVQnb::setProtExt(this); }
  ~TestQnbExtension() override { VLT_CVQnb::setProtExt(nullptr); }
  void listQnb(const VLT_CVQnb*) override { calls_.note("listQnb"); }
  Acad::ErrorStatus eraseQnb(VLT_CVQnb*, Adesk::Boolean erasing) override;

 private:
  Calls& calls_;
};

class TestRegionExtension : public VLT_CVRegion_PE_Impl {
 public:
  explicit TestRegionExtension(Calls& calls) : calls_(calls) { VLT_CVRegion::setProtExt(this); }
  ~TestRegionExtension() override { VLT_CVRegion::setProtExt(nullptr); }
  Acad::ErrorStatus transformRegionBy(VLT_CVRegion*, const AcGeMatrix3d&) override;
  Acad::ErrorStatus eraseRegion(VLT_CVRegion*, Adesk::Boolean erasing) override;
  void listRegion(const VLT_CVRegion*) override { calls_.note("listRegion"); }

 private:
  Calls& calls_;
};

class TestCrSectExtension : public VLT_CV164CrSect_PE_Impl {
 public:
  explicit TestCrSectExtension(Calls& calls) : calls_(calls) { VLT_CV164CrSect::setProtExt(this); }
  ~TestCrSectExtension() override { VLT_CV164CrSect::setProtExt(nullptr); }
  Acad::ErrorStatus explodeCrSect(const VLT_CV164CrSect*, AcDbVoidPtrArray&) override;
  Acad::ErrorStatus getCrSectGripPoints(const VLT_CV164CrSect*, AcGePoint3dArray& points, AcDbIntArray&,
                                        AcDbIntArray&) override;
  Acad::ErrorStatus moveCrSectGripPointsAt(VLT_CV164CrSect*, const AcDbIntArray&, const AcGeVector3d&) override;
  Acad::ErrorStatus transformCrSectBy(VLT_CV164CrSect*, const AcGeMatrix3d&) override;
  Acad::ErrorStatus eraseCrSect(VLT_CV164CrSect*, Adesk::Boolean erasing) override;
  void listCrSect(const VLT_CV164CrSect*) override { calls_.note("listCrSect"); }

 private:
  Calls& calls_;
};

// The kit's module fixture: the base module, then this one, loaded as the
// loader brings them up; a working drawing.
class RoadwayTest : public vlt::kit::testing::ModuleTest {
 protected:
  RoadwayTest() : ModuleTest({L"vltbase.dbx", L"vltroadway.dbx"}) {}
  void SetUp() override;

  // Appends the entity to model space and closes it.
  AcDbObjectId append(AcDbEntity* entity);
  // A layer of that name in the drawing.
  void addLayer(const wchar_t* name);

  // The binary record of an object, ready to be read; its DXF items.
  static vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object);
  static std::vector<vlt::host::DxfItem> dxfOf(const AcDbObject& object);
  // Reads `items` into the object; the reader's status.
  static Acad::ErrorStatus readDxf(AcDbObject& object, std::vector<vlt::host::DxfItem> items);
  // A binary record readied for reading from what `write` wrote.
  template <class Write>
  static vlt::host::BinaryDwgFiler record(Write&& write) {
    vlt::host::BinaryDwgFiler out;
    write(out);
    return vlt::host::BinaryDwgFiler(out.data(), out.references());
  }

  // What the entity draws on the display (world draw, then viewport draw).
  std::vector<vlt::display::Primitive> drawn(AcDbEntity& entity);
  // Its proxy graphics as the display records them.
  std::vector<vlt::display::Primitive> proxyGraphics(AcDbEntity& entity);

  // Everything printed on the command line since SetUp.
  std::wstring printed() const { return commandLine.text(); }

  vlt::smartassert::testing::AssertRecorder asserts;
  vlt::host::CommandLineCapture commandLine;
};

// Texts and polylines among primitives.
std::vector<std::wstring> textsOf(const std::vector<vlt::display::Primitive>& primitives);
const vlt::display::Primitive* textNamed(const std::vector<vlt::display::Primitive>& primitives,
                                         const std::wstring& text);
std::size_t countOf(const std::vector<vlt::display::Primitive>& primitives, vlt::display::Kind kind);

// Exploded entities: owned, and asked by kind.
class Pieces {
 public:
  Pieces() = default;
  ~Pieces();
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;
  AcDbVoidPtrArray& array() { return pieces_; }
  int size() const { return pieces_.length(); }
  AcDbEntity* at(int i) const { return static_cast<AcDbEntity*>(pieces_.at(i)); }
  // The class names in order ("AcDbText", "AcDb2dPolyline", ...).
  std::vector<std::wstring> classes() const;

 private:
  AcDbVoidPtrArray pieces_;
};

}  // namespace vlt::roadway::test
