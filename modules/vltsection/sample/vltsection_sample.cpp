// Adds a cross section to a drawing, beside what it holds: a main frame
// (which draws nothing) spanning 100,-20 to 112,-10 at the scale 1:500, a
// calculation marker with its centroid "C", its shear centre "SC" and its
// principal axes drawn dashed across the frame's enlarged extents, and two
// reference points, drawn as a cross in a circle, two stress points with
// their records (a cross in a circle and the label of name and number), two
// point reinforcements with their bar records (a red circle and the name),
// and the line elements with their records and names: a panel and a weld
// (bands of their thicknesses), a non-effective part (a band), a shear cut
// and two line reinforcements (lines), each with its label and direction
// arrow; the section's parts: its outline, a section polygon of three
// straight edges and an arc (its vertices' discs, names and material, the
// top edge's text), an opening "Aussparung" in it, a circular opening and a
// circular reinforcement about it (filled regions in shaded displays); a
// solid steel section (its contour, a circle and a centre mark) and a
// thin-walled one (two plates as panels) placed in the section, a
// peripheral reinforcement of two bars and a standard section with two
// appended entities (which only its proxy graphics keep). The
// section objects draw in viewport drawing for the drawing's analysis
// system "DIZID" (added when the drawing has none, its switches 201 to 211
// turned on), which the proxy graphics hold too. While it
// saves, the helper stands in for the editor application (the section's
// main frame current, packed names converted as they stand), so that the
// proxy graphics hold the labels the editor shows. Saves the drawing in
// place with proxy graphics.
//
//   vltsection_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "samplestore.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/sample/sample.h"
#include "vltsection/calculate.h"
#include "vltsection/circularreinforcement.h"
#include "vltsection/insertedsteelsection.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/mainframe.h"
#include "vltsection/periphericreinforcement.h"
#include "vltsection/pointreinforcement.h"
#include "vltsection/protext.h"
#include "vltsection/refpoint.h"
#include "vltsection/sectionnoneffective.h"
#include "vltsection/sectioncircle.h"
#include "vltsection/sectionpanel.h"
#include "vltsection/sectionpolygon.h"
#include "vltsection/sectionweld.h"
#include "vltsection/shearcut.h"
#include "vltsection/standardsection.h"
#include "vltsection/stresspoint.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

namespace sample = vlt::kit::sample;

// The switches of the analysis system's visual settings that show reference
// points, the stress points' labels and the point reinforcements' names.
constexpr unsigned kShowReferencePoints = 211;
constexpr unsigned kShowStressLabels = 201;
constexpr unsigned kShowBarNames = 207;
// The line elements' names (panel 204, weld 205, non-effective part 206,
// line reinforcement 208, shear cut 209) and their direction arrows (210).
constexpr unsigned kShowLineLabels[] = {204, 205, 206, 208, 209, 210};
// The section polygons' vertex discs and their labels with the edge texts.
constexpr unsigned kShowVertexDiscs = 202;
constexpr unsigned kShowVertexLabels = 203;

// The editor application as the helper plays it while it saves: the
// section's main frame is current, packed names read as they stand.
class SampleEditor : public VLT_CKDbxArxProtExt {
 public:
  void packedNameToText(const std::int32_t* word, char* buffer) override { std::memcpy(buffer, word, 4); }
  void getCurrentMainFrameId(AcDbObjectId& id) override { id = frame; }
  double getUnitFactor() override { return 1.0; }
  void reserved(AcDbEntity*) override {}
  void onShearCutCloned(VLT_CKshearCut*) override {}
  void onCsecPointRef99Cloned(VLT_CKcsecPointRef99*) override {}
  void onLineReinforcementCloned(VLT_CKlineReinforcement*) override {}
  void onPointReinforcementCloned(VLT_CKpointReinforcement*) override {}
  void onSectionNonEffectiveCloned(VLT_CKsectionNonEffective*) override {}
  void onSectionWeldCloned(VLT_CKsectionWeld*) override {}
  void onSectionPanelCloned(VLT_CKsectionPanel*) override {}
  void onSectionPolygonCloned(VLT_CKsectionPolygon*) override {}
  void onStressPointCloned(VLT_CKstressPoint*) override {}
  void onViewportDraw(const AcDbEntity*, AcGiViewportDraw*) override {}
  void onWorldDraw(const AcDbEntity*, AcGiWorldDraw*) override {}

  AcDbObjectId frame;
};

SampleEditor& editor() {
  static SampleEditor instance;
  return instance;
}

// A record of `size` bytes with its packed name at byte 12.
vlt::Blob namedRecord(const char* name, std::uint32_t size) {
  vlt::Blob record(size);
  std::memcpy(record.data() + 12, name, std::min<std::size_t>(4, std::strlen(name)));
  return record;
}

// A line element's record of `size` bytes: its name, its number (word 1)
// and its thickness at byte `at` (none for 0).
vlt::Blob lineRecord(const char* name, std::uint32_t size, std::int32_t number = 0, float thickness = 0,
                     std::uint32_t at = 0) {
  vlt::Blob record = namedRecord(name, size);
  std::memcpy(record.data() + 4, &number, sizeof number);
  if (at != 0) std::memcpy(record.data() + at, &thickness, sizeof thickness);
  return record;
}

VLT_CKlineReinforcement* lineReinforcement(const AcGePoint3d& p, const AcGePoint3d& q, const char* name, long index) {
  vlt::Blob record = lineRecord(name, 72);
  auto* layer = new VLT_CKlineReinforcement(record, p, q, 0, 0, index);
  layer->setExternalNameOfVertexI(0, L"A");
  layer->setExternalNameOfVertexI(1, L"B");
  return layer;
}

// A stress point with the record addBlob builds, its number and its name.
VLT_CKstressPoint* stressPoint(const AcGePoint3d& at, std::int32_t number, const char* name) {
  auto* point = new VLT_CKstressPoint(at, AcDbObjectId::kNull, 1);
  point->addBlob();
  vlt::Blob record = point->getBlob();
  std::memcpy(record.data() + 4, &number, sizeof number);
  std::memcpy(record.data() + 12, name, std::min<std::size_t>(4, std::strlen(name)));
  point->setBlob(record);
  return point;
}

// The section's outline: the rectangle 100.5,-19.8 to 111.5,-10.2 whose
// left edge bulges out through 99.9,-15 (arc mark 1), named E1 to E4 with
// the top edge's text "oben", material 2. Built on the analysis system
// `store`, whose tolerances the structural area's checks take.
VLT_CKsectionPolygon* outline(const AcDbObjectId& store) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(100.5, -19.8), AcGePoint2d(111.5, -19.8), AcGePoint2d(111.5, -10.2),
                               AcGePoint2d(100.5, -10.2), AcGePoint2d(99.9, -15)})
    points.append(p);
  std::vector<double> marks{0, 0, 0, 0, 1};
  VLT_CKsectionPolygon::VertexList vertices(4);
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].externalName.Format(L"E%d", static_cast<int>(i + 1));
  vertices[2].edgeText = "oben";
  auto* polygon = new VLT_CKsectionPolygon();
  polygon->setNodDatabaseId(store, L"DIZID");
  polygon->init(points, vertices, marks, 0, 0, 1);
  polygon->setBlob(namedRecord("Q", 40));
  polygon->setSectionMaterial(2);
  polygon->setHasReinforcement(true);
  return polygon;
}

// An opening "Aussparung" of 103,-12.5 to 105,-11, its vertices named as
// the polygon's sub-element 2 numbers them.
VLT_CKsectionPolygon* opening() {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(103, -12.5), AcGePoint2d(105, -12.5), AcGePoint2d(105, -11),
                               AcGePoint2d(103, -11)})
    points.append(p);
  auto* polygon = new VLT_CKsectionPolygon(points, 2);
  polygon->setElemType(L"Aussparung");
  polygon->setSectionMaterial(2);
  return polygon;
}

// A circular opening of radius 0.6 about 110,-15.2 with its circle record,
// and a circular reinforcement of radius 0.8 about it.
VLT_CKsectionCircle* circularOpening() {
  vlt::Blob none;
  auto* circle = new VLT_CKsectionCircle(none, AcGePoint3d(110, -15.2, 0), AcGeVector3d::kZAxis, 0.6, 0, 0);
  circle->addBlob(L"KreisAussparung");
  circle->setElemType(L"KreisAussparung");
  return circle;
}

VLT_CKcircularReinforcement* circularLayer() {
  vlt::Blob record = namedRecord("KB1", 48);
  auto* layer = new VLT_CKcircularReinforcement(record, AcGePoint3d(110, -15.2, 0), AcGeVector3d::kZAxis, 0.8, 0, 0);
  layer->setSubElemIndex(3);
  return layer;
}

// A steel section's record list: 36-byte records of a kind, a code (word 2)
// and floats from byte 16.
class SteelRecords {
 public:
  SteelRecords& add(std::int32_t kind, std::int32_t code, std::initializer_list<float> values) {
    std::uint8_t record[kLength] = {};
    std::memcpy(record, &kind, 4);
    std::memcpy(record + 8, &code, 4);
    std::size_t at = 16;
    for (float v : values) {
      std::memcpy(record + at, &v, 4);
      at += 4;
    }
    const std::int32_t length = kLength;
    const auto* l = reinterpret_cast<const std::uint8_t*>(&length);
    bytes_.insert(bytes_.end(), l, l + 4);
    bytes_.insert(bytes_.end(), record, record + kLength);
    ++count_;
    return *this;
  }
  vlt::Blob blob() const {
    std::vector<std::uint8_t> all(4);
    std::memcpy(all.data(), &count_, 4);
    all.insert(all.end(), bytes_.begin(), bytes_.end());
    return vlt::Blob(all.data(), static_cast<std::uint32_t>(all.size()));
  }

 private:
  static constexpr std::int32_t kLength = 36;
  std::uint32_t count_ = 0;
  std::vector<std::uint8_t> bytes_;
};

VLT_CKinsertedSteelSection* steelSection(const wchar_t* type, const wchar_t* title, const SteelRecords& records,
                                         const AcGePoint3d& at) {
  AcGePoint2dArray vertices;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1.6, 0), AcGePoint2d(1.6, 1), AcGePoint2d(0, 1)})
    vertices.append(p);
  AcGePoint3dArray bulges;
  auto* steel = new VLT_CKinsertedSteelSection(vertices, bulges, 0, 0, 1);
  steel->setSteelSectionType(type);
  steel->setSteelSectionTitle(title);
  vlt::Blob blob = records.blob();
  steel->setBlob(blob);
  steel->transformBy(AcGeMatrix3d::translation(at.asVector()));
  steel->setInsertionPoint(at);
  return steel;
}

// A solid profile at 103.2,-17.6: its 1.6 by 1 contour, a circle of radius
// 0.25 and a centre mark at its middle.
VLT_CKinsertedSteelSection* thickSteel() {
  SteelRecords r;
  r.add(101, 0, {0, 0}).add(101, 0, {1.6f, 0}).add(101, 0, {1.6f, 1}).add(101, 0, {0, 1}).add(101, 0, {0, 0});
  r.add(102, 0, {0.8f, 0.5f, 0.25f}).add(100, 0, {0.8f, 0.5f});
  return steelSection(L"StahlprofilDick", L"HEB 100", r, AcGePoint3d(103.2, -17.6, 0));
}

// A thin-walled angle at 106,-13.5: plates of 0.12 along x and y.
VLT_CKinsertedSteelSection* thinSteel() {
  SteelRecords r;
  r.add(103, 0, {0, 0, 1.5f, 0, 0.12f}).add(103, 0, {0, 0, 0, 1.2f, 0.12f});
  return steelSection(L"StahlprofilD\u00fcnn", L"L 150", r, AcGePoint3d(106, -13.5, 0));
}

// Two bars PR1 and PR2 along the outline's bottom edge.
VLT_CKsectionPeriphericReinforcement* peripheralBars() {
  auto* bars = new VLT_CKsectionPeriphericReinforcement();
  bars->setReinfType(kVLTCK_SectionPeriphericPointReinf);
  bars->appendElem(new VLT_CKpointReinforcement(namedRecord("PR1", 60), AcGePoint3d(105.5, -19.1, 0), 0, 0, 4));
  bars->appendElem(new VLT_CKpointReinforcement(namedRecord("PR2", 60), AcGePoint3d(107.5, -19.1, 0), 0, 0, 4));
  return bars;
}

// A standard section whose record is no catalogue's, with a yellow line and
// a magenta circle appended.
VLT_CKstandardSection* standardSection() {
  auto* section = new VLT_CKstandardSection();
  std::int32_t words[2] = {12, 1};
  vlt::Blob record(words, sizeof words);
  section->setBlob(record);
  section->setSubElemIndex(4);
  auto* line = new AcDbLine(AcGePoint3d(101.2, -12, 0), AcGePoint3d(102.6, -12, 0));
  line->setColorIndex(2);
  section->appendElem(line);
  auto* circle = new AcDbCircle(AcGePoint3d(101.9, -12.7, 0), AcGeVector3d::kZAxis, 0.3);
  circle->setColorIndex(6);
  section->appendElem(circle);
  return section;
}

VLT_CKmainFrame* mainFrame() {
  auto* f = new VLT_CKmainFrame();
  f->setCsecNumber(1);
  f->setCurrentCsecType(kVLTCK_thin);
  f->m_pointLeftBottom = AcGePoint3d(100, -20, 0);
  f->m_pointRightUpper = AcGePoint3d(112, -10, 0);
  f->m_pointOrigin = AcGePoint3d(106, -15, 0);
  f->m_pointMi = f->m_pointLeftBottom;
  f->m_pointMa = f->m_pointRightUpper;
  f->setCurrentScaleFactor(0.002);
  return f;
}

VLT_CKcsecPointRef99* referencePoint(const AcGePoint3d& at, const AcDbObjectId& frame, const wchar_t* title) {
  auto* p = new VLT_CKcsecPointRef99();
  p->setPoint(at);
  p->setIdMainFrame(frame);
  p->setPointNumber(VLT_CKcsecPointNumber(0, 0, title));
  p->setCkCase(11);
  return p;
}

Acad::ErrorStatus addSection(AcDbDatabase& db) {
  const AcDbObjectId store = vlt::doc::sample::ensureStore(db);
  if (store.isNull()) return Acad::eInvalidInput;
  if (!vlt::doc::sample::changeVisSettings(
          db, [](vlt::settings::Settings& s) {
            s.setSwitch(kShowReferencePoints, 1);
            s.setSwitch(kShowStressLabels, 1);
            s.setSwitch(kShowBarNames, 1);
            for (unsigned sw : kShowLineLabels) s.setSwitch(sw, 1);
            s.setSwitch(kShowVertexDiscs, 1);
            s.setSwitch(kShowVertexLabels, 1);
          }))
    return Acad::eInvalidInput;
  // The principal axes' linetype (scaled by 0.001 over the frame's scale factor).
  sample::ensureDashedLinetype(db, L"STRICHLINIE", L"Disabled element __ __ __", 0.5, 0.25, 0.75);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId frame;
  es = sample::append(*space, mainFrame(), 256, &frame);
  if (es == Acad::eOk) {
    es = sample::appendAll(
        *space, {{new VLT_CKcalculate(AcGePoint3d(105, -16, 0), AcGePoint3d(107, -15, 0), frame, std::numbers::pi / 6), 4},
                 {referencePoint(AcGePoint3d(101, -19, 0), frame, L"A"), 2},
                 {referencePoint(AcGePoint3d(111, -11, 0), frame, L"B"), 2},
                 {stressPoint(AcGePoint3d(103, -19, 0), 1, "SP1"), 5},
                 {stressPoint(AcGePoint3d(110, -12, 0), 2, "SP2"), 5},
                 {new VLT_CKpointReinforcement(namedRecord("R1", 60), AcGePoint3d(101, -11, 0), 0, 0, 1), 1},
                 {new VLT_CKpointReinforcement(namedRecord("R2", 60), AcGePoint3d(111, -19, 0), 0, 0, 1), 1}});
  }
  if (es == Acad::eOk) {
    vlt::Blob weldRecord = lineRecord("W1", 88, 0, 0.15f, 32);
    vlt::Blob partRecord = lineRecord("NE1", 36, 0, 0.5f, 32);
    vlt::Blob cutRecord = lineRecord("Q1", 112);
    es = sample::appendAll(
        *space,
        {{new VLT_CKsectionPanel(lineRecord("PA1", 88, 1, 0.3f, 32), AcGePoint3d(101, -14, 0),
                                 AcGePoint3d(105, -14, 0), 0.3, 0, 0),
          3},
         {new VLT_CKsectionWeld(weldRecord, AcGePoint3d(102, -15, 0), AcGePoint3d(102, -17.5, 0), 0.15, 0, 0, 1), 6},
         {new VLT_CKsectionNonEffective(partRecord, AcGePoint3d(107, -17.5, 0), AcGePoint3d(111, -17.5, 0), 0, 0,
                                        false),
          8},
         {new VLT_CKshearCut(cutRecord, AcGePoint3d(108, -11, 0), AcGePoint3d(108, -14, 0), 0, 0, 1), 4},
         {lineReinforcement(AcGePoint3d(101, -19.5, 0), AcGePoint3d(104, -19.5, 0), "LR1", 1), 1},
         {lineReinforcement(AcGePoint3d(109, -10.5, 0), AcGePoint3d(112, -10.5, 0), "LR2", 2), 1}});
  }
  if (es == Acad::eOk) {
    es = sample::appendAll(*space, {{outline(store), 7}, {opening(), 3}, {circularOpening(), 3}, {circularLayer(), 1}});
  }
  if (es == Acad::eOk) {
    es = sample::appendAll(*space, {{thickSteel(), 5}, {thinSteel(), 5}, {peripheralBars(), 1}, {standardSection(), 4}});
  }
  editor().frame = frame;
  VLT_CKDbxArxProtExt::setProtExt(&editor());
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltsection_sample",
                      .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem",
                                  "vltsection"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltsection", L"VLT cross sections"}},
                      .add = addSection,
                      .added = "a cross section: a main frame, a calculation marker with its centres and principal "
                               "axes, two reference points, two stress points, two point reinforcements, a panel, a weld, a "
                               "non-effective part, a shear cut, two line reinforcements, a section polygon with an arc, an opening, a "
                               "circular opening, a circular reinforcement, a solid and a thin-walled steel section, a "
                               "peripheral reinforcement and a standard section"});
}
