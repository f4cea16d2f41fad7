// The filers of the beam, cable and boundary loads: a bound beam load in
// the drawing read again, and an exception inside any of their four
// filers: answered with status 2, the critical-error message once per
// class and filer.
#include "fixture.h"

#include "acad/commandline.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"

#include <stdexcept>

namespace vlt::fe::test {
namespace {

using L = VLT_CPLFELoad;

class LineLoadFilersTest : public FeTest {};

// An object id belongs to one drawing, so idIn finds the counterparts of loadId and beamId in the
// drawing read again before anything is compared. Both objects are added first because the owner
// is set by the beam's id.
TEST_F(LineLoadFilersTest, BoundLoadsKeepTheirOwnersInTheDrawingReadAgain) {
  auto* beam = new VLT_CBeam();
  beam->setEndPoint(AcGePoint3d(4, 0, 0));
  const AcDbObjectId beamId = add(beam);
  auto* load = new VLT_CBeamLoad();
  const AcDbObjectId loadId = add(load);
  {
    // The this-> is required, since the local named open already hides the method inside its own
    // initializer. The braces drop the handle before the loop files the drawing.
    auto open = this->open<VLT_CBeamLoad>(loadId, AcDb::kForWrite);
    ASSERT_EQ(open->setOwnerElement(beamId), Acad::eOk);
    open->setStartExcentricity(AcGeVector2d(0, 0.25));
  }
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto again = open<VLT_CBeamLoad>(idIn(*back, loadId));
    EXPECT_EQ(again->getOwnerElementId(), idIn(*back, beamId));
    EXPECT_EQ(again->getStartExcentricity(), AcGeVector2d(0, 0.25));
    EXPECT_EQ(again->getElementType(), L::kBeam);
  }
}

// Filers that throw at the n-th reserved chunk (the class's own, after the
// FE load's).
struct ThrowingDwgFiler : BinaryDwgFiler {
  using BinaryDwgFiler::BinaryDwgFiler;
  Acad::ErrorStatus readBChunk(ads_binary* chunk) override {
    // The count goes up before the test, so with at = 2 the first chunk is read as usual and the
    // second throws before any of it is read.
    if (++chunks == at) throw std::runtime_error("unreadable");
    return BinaryDwgFiler::readBChunk(chunk);
  }
  Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override {
    if (++chunks == at) throw std::runtime_error("unwritable");
    return BinaryDwgFiler::writeBChunk(chunk);
  }
  int at = 2;
  int chunks = 0;
};
struct ThrowingDxfFiler : MemoryDxfFiler {
  using MemoryDxfFiler::MemoryDxfFiler;
  Acad::ErrorStatus readResBuf(resbuf* item) override {
    const Acad::ErrorStatus es = MemoryDxfFiler::readResBuf(item);
    // DXF items arrive one by one, so a chunk is known by its group code 310 only after the base
    // has read it. The order of the conditions keeps failed reads and other items out of the
    // count.
    if (es == Acad::eOk && item->restype == 310 && ++chunks == at) throw std::runtime_error("unreadable");
    return es;
  }
  Acad::ErrorStatus writeBChunk(int code, const ads_binary& chunk) override {
    if (++chunks == at) throw std::runtime_error("unwritable");
    return MemoryDxfFiler::writeBChunk(code, chunk);
  }
  int at = 2;
  int chunks = 0;
};

TEST_F(LineLoadFilersTest, AnExceptionInAFilerAnswersTwoAndIsToldOncePerFiler) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<L>()> make;
    // The class's own chunk in DXF: for the beam load, chunks 1 and 2 come from the FE load's
    // items and 3 is its own; for the others it is 2.
    int dxfChunk;
  } rows[] = {
      // The beam load's DXF record holds the FE load's items twice.
      {"beam", [] { return std::make_unique<VLT_CBeamLoad>(); }, 3},
      {"cable", [] { return std::make_unique<VLT_CPLFECableLoad>(); }, 2},
      {"boundary", [] { return std::make_unique<VLT_CPLFEBoundaryLoad>(); }, 2},
  };
  const auto caught = static_cast<Acad::ErrorStatus>(2);
  vlt::host::CommandLineCapture capture;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::unique_ptr<L> source = row.make();
    // Whole records from filers that do not throw, so that the readers below get as far as the
    // chunk they are to fail at.
    const std::unique_ptr<BinaryDwgFiler> dwg = dwgOf(*source);
    const std::vector<DxfItem> dxf = dxfOf(*source);
    // The second pass must answer 2 again but add no message: 3 classes, 4 filers and 2 passes
    // make 24 exceptions and 12 messages. The filers are made anew each pass, because a used one
    // has counted past its limit and would not throw again.
    for (int time = 0; time < 2; ++time) {
      ThrowingDwgFiler out(AcDb::kFileFiler, db);
      EXPECT_EQ(source->dwgOutFields(&out), caught);
      ThrowingDwgFiler in(dwg->data(), dwg->references(), AcDb::kFileFiler, db);
      EXPECT_EQ(row.make()->dwgInFields(&in), caught);
      ThrowingDxfFiler dxfOut(AcDb::kFileFiler, db);
      dxfOut.at = row.dxfChunk;
      EXPECT_EQ(source->dxfOutFields(&dxfOut), caught);
      ThrowingDxfFiler dxfIn(AcDb::kFileFiler, db);
      dxfIn.at = row.dxfChunk;
      dxfIn.setItems(dxf);
      EXPECT_EQ(row.make()->dxfInFields(&dxfIn), caught);
    }
  }
  const std::wstring text = capture.text();
  std::size_t told = 0;
  for (std::size_t at = text.find(L"Kritischer Fehler in VeltCAD"); at != std::wstring::npos;
       at = text.find(L"Kritischer Fehler in VeltCAD", at + 1))
    ++told;
  EXPECT_EQ(told, 12u) << "once for each of the four filers of the three classes";
}

}  // namespace
}  // namespace vlt::fe::test
