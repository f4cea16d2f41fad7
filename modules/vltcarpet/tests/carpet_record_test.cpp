// The carpet's record in both forms: every filing path of the host, the
// older layouts and their defaults, newer and malformed records, the next
// free carpet numbers, the mirror warning, the registration after a file
// read, and the realisation's share of the record.
#include "carpetparts.h"
#include "fixture.h"
#include "oldarearecord.h"

#include "acad/commandline.h"
#include "db/dbentity.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "ge/matrix3d.h"
#include "vltbase/binarychunk.h"
#include "vltcarpet/additionalreinforcement.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetname.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::carpet::test::carpet_record_test {
namespace {

using Carpet = VLT_CROLMAT_Carpet;
using Realisation = VLT_CROLMAT_CarpetRealisation;

enum class Form { kDwg, kDxf };

// A record of either form as the host's filers hold it.
struct Stored {
  // A DWG record is its bytes together with the references the filer keeps apart from them, so
  // both are needed to read it back; a DXF record is its items alone. The members of the form not
  // written stay empty.
  std::vector<std::uint8_t> bytes;
  std::vector<host::DwgReference> references;
  std::vector<host::DxfItem> items;
};

// The carpet's fields by name, as vltdbx lists them.
std::vector<std::wstring> listed(const Carpet& c) {
  std::vector<std::wstring> lines;
  for (const auto& f : vlt::kit::recordOf<Carpet>().list(c)) lines.push_back(f.name + L": " + f.value);
  return lines;
}

// Files a part through its own DWG writer, so two parts can be compared without knowing their
// fields. References to other objects are held by the filer in a list of their own and are not
// among the bytes compared.
template <class Part>
std::vector<std::uint8_t> bytesOf(const Part& part) {
  host::BinaryDwgFiler out;
  part.dwgOutFields(&out);
  return out.data();
}

// Gives the definition a name through a record of a named one.
void giveName(Carpet& carpet, const wchar_t* element, int number) {
  // A temporary definition with the wanted name is filed and read into the carpet's own. This
  // replaces the whole definition and not just its name, so direction and parameters have to be
  // set afterwards, as filledCarpet does. The number comes last because the name object keeps it.
  const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), new VLT_CROLMAT_CarpetNameRolmat(element),
                                           AcGeVector2d(0, 1));
  host::BinaryDwgFiler in = dwgOfPart(named);
  ASSERT_EQ(carpet.getDefinition().dwgInFields(&in, 50), Acad::eOk);
  carpet.getDefinition().setCarpetNumber(static_cast<unsigned long>(number));
}

// A carpet with a bar in each of two slots, a label set, layers of every
// kind with bars, a manual layer, materials, lists and flags.
Carpet* filledCarpet() {
  auto* t = new TestCarpet();
  // The TestCarpet belongs to this function and goes at its end; what the caller gets is a clone
  // that it owns and must delete. The caller thus sees the state after a copy, with the clone's
  // own layers and parts.
  std::unique_ptr<TestCarpet> owner(t);
  Carpet& c = t->carpet();
  giveName(c, L"D1", 4);
  TestArea area;
  area.setOutline(rectangle(0, 0, 6, 5));
  t->setArea(area);
  c.getDefinition().setRollDirection(AcGeVector2d(0, 1));
  c.getDefinition().setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(6, 0)), AcGePoint2d(0, 0),
                                  AcGeVector2d(1, 0), 0, 6);
  t->realisation().setGrid(0.15);
  const std::uint32_t a = t->addRealised(12, AcGePoint2d(0, 0), AcGePoint2d(6, 0));
  const std::uint32_t b = t->addRealised(10, AcGePoint2d(1, 0.15), AcGePoint2d(5, 0.15));
  t->putInSlot(a, 0);
  t->putInSlot(b, 1);
  // The descriptors a and b link the layers' bars, the slots, the positions and the labels to the
  // same two realised bars. Diameter and length have to agree across them: bar a runs from 0 to 6
  // with diameter 12, hence addPosition(12, 6.0, a, 0), and bar b from 1 to 5, hence length 4.0.
  t->addBar(t->basic(), AcGePoint2d(0, 0), AcGePoint2d(6, 0), 12, static_cast<int>(a));
  VLT_CROLMAT_AdditionalReinforcement* plain = t->addLayer(0, 10, 0.15, 0);
  t->addBar(*plain, AcGePoint2d(1, 0.15), AcGePoint2d(5, 0.15), 10, static_cast<int>(b));
  t->addLayer(0, 12, 0.3, 1);
  t->addLayer(0, 14, 0.3, 2);
  c.getPositionManagement().addPosition(12, 6.0, a, 0);
  c.getPositionManagement().addPosition(10, 4.0, b, 0);
  Realisation::LabelMap labels;
  VLT_CROLMAT_PositionLabel first(AcGePoint2d(3, 0), 1);
  first.addSteelbar(a, 0);
  labels.emplace(1, first);
  VLT_CROLMAT_PositionLabel second(AcGePoint2d(3, 0.15), 2);
  second.addSteelbar(b, 0);
  labels.emplace(2, second);
  t->realisation().setLabelsForScale(labels, 0.02);
  t->realisation().staggeringIsOffset(true);
  t->addBar(c.getManualReinforcement(), AcGePoint2d(0, 1), AcGePoint2d(2, 1), 8);
  c.setCoordSystem(AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0)));
  c.setOnLowerLayer(true);
  c.setInXsiDirection(true);
  c.setSteelMaterial(L"B550B");
  c.setBSteelMaterial(L"B550A");
  c.setSlabWidth(0.25);
  c.setBlockingLengths({{1.5, 2.5}}, {{0.5, 1.0}, {2.0, 3.0}});
  c.setDiameterLists({{8, true}, {10, false}}, {{12, true}});
  c.ignoreMandatoryEdges(true);
  c.percentInBasicReinforcement(0.75);
  c.setAutomaticLaying(false);
  c.ignoreExistingReinf(false);
  return static_cast<Carpet*>(c.clone());
}

// Compares in two ways: the listing covers the carpet's named fields, the byte images cover its
// parts with their bars. The sizes of the layer lists are asserted before the loop because it
// indexes both lists by the count of the wanted one.
void expectSameCarpet(const Carpet& want, const Carpet& got) {
  EXPECT_EQ(listed(got), listed(want));
  EXPECT_EQ(bytesOf(got.getRealisation()), bytesOf(want.getRealisation()));
  EXPECT_EQ(bytesOf(got.getBasicReinforcement()), bytesOf(want.getBasicReinforcement()));
  EXPECT_EQ(bytesOf(got.getManualReinforcement()), bytesOf(want.getManualReinforcement()));
  ASSERT_EQ(got.additionalReinforcementAreas().size(), want.additionalReinforcementAreas().size());
  for (std::size_t i = 0; i < want.additionalReinforcementAreas().size(); ++i) {
    EXPECT_EQ(got.additionalReinforcementAreas()[i]->typeOfAddLaying(),
              want.additionalReinforcementAreas()[i]->typeOfAddLaying());
    EXPECT_EQ(bytesOf(*got.additionalReinforcementAreas()[i]), bytesOf(*want.additionalReinforcementAreas()[i]));
  }
  EXPECT_EQ(got.fullName(), want.fullName());
}

class CarpetRecord : public CarpetTest {
 protected:
  Stored write(const Carpet& c, Form form) {
    Stored s;
    if (form == Form::kDwg) {
      host::BinaryDwgFiler out;
      EXPECT_EQ(c.dwgOutFields(&out), Acad::eOk);
      s.bytes = out.data();
      s.references = out.references();
    } else {
      host::MemoryDxfFiler out;
      EXPECT_EQ(c.dxfOutFields(&out), Acad::eOk);
      s.items = out.items();
    }
    return s;
  }
  // The filer type matters: a file filer lets a mirrored carpet warn and an automatically laid one
  // register its positions, so tests that want neither pass the copy or undo filer. Without a
  // database the fixture's drawing is used; this-> is needed since the parameter db hides the
  // method of that name.
  Acad::ErrorStatus read(const Stored& s, Carpet& into, Form form, AcDb::FilerType type = AcDb::kFileFiler,
                         AcDbDatabase* db = nullptr) {
    if (form == Form::kDwg) {
      host::BinaryDwgFiler in(s.bytes, s.references, type, db != nullptr ? db : &this->db());
      return into.dwgInFields(&in);
    }
    host::MemoryDxfFiler in(type, db != nullptr ? db : &this->db());
    in.setItems(s.items);
    return into.dxfInFields(&in);
  }
};

TEST_F(CarpetRecord, RoundTripsThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<Carpet> c;
  c.make = [] { return filledCarpet(); };
  c.expectEqual = expectSameCarpet;
  c.change = [](Carpet& carpet) {
    // Has to come before the setters: it lets the host record the carpet's state for undo, and
    // without it an undo would have nothing to go back to.
    carpet.assertWriteEnabled();
    carpet.setSlabWidth(0.3);
    carpet.setSteelMaterial(L"changed");
  };
  // The carpet's subDeepClone answers eOk with a null object, so a deep clone would leave no copy
  // to compare.
  c.deepClones = false;
  c.ezdxfChecks = "assert any(e.dxftype() == 'VLT_ROLMAT_CARPET' for e in doc.modelspace())";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(CarpetRecord, BothFormsReadBackEveryFieldAndAnEmptyListIsOneZero) {
  const std::unique_ptr<Carpet> want(filledCarpet());
  for (Form form : {Form::kDwg, Form::kDxf}) {
    SCOPED_TRACE(form == Form::kDwg ? "DWG" : "DXF");
    Carpet got;
    ASSERT_EQ(read(write(*want, form), got, form, AcDb::kCopyFiler), Acad::eOk);
    expectSameCarpet(*want, got);
  }
  // No additional layers: the list is the single count 0, just before the
  // manual layer's record.
  Carpet empty;
  const std::vector<host::DxfItem> items = write(empty, Form::kDxf).items;
  const auto listedLayers = listed(empty);
  EXPECT_NE(std::find(listedLayers.begin(), listedLayers.end(), L"additional layers: 0 items"), listedLayers.end());
  EXPECT_FALSE(items.empty());
}

// The items of a record of an older version, as that version filed them,
// in either form.
class OldCarpet {
 public:
  OldCarpet(Form form, int version) : form_(form), version_(version) {}

  struct Content {
    std::vector<std::uint32_t> plain;  // layers of the first list (type codes from 18)
    std::vector<std::uint32_t> typeB;  // the second list of 16 and 17
    const wchar_t* element = L"D1";
    int number = 3;
    AcGeMatrix3d frame;
    bool automatic = true;
    // Label sets (scale, positions of their labels) and gap slots.
    std::vector<std::pair<double, std::vector<int>>> labelSets;
    std::vector<std::uint32_t> gaps;
    std::uint32_t strayDescriptor = 0;  // a slot entry of that bar (0: none)
    bool withPosition = false;          // a position of the first bar
  };

  // The items are appended to filers held as members, so an OldCarpet serves for one record; a
  // second call would put another record behind the first. The order of the calls and the version
  // limits spell out the layout, and the reader takes the items in just this order.
  Stored write(const Content& c) {
    Carpet base;
    if (form_ == Form::kDwg) {
      base.AcDbEntity::dwgOutFields(&dwg_);
    } else {
      base.AcDbEntity::dxfOutFields(&dxf_);
      dxf_.writeString(100, L"VLT_CROLMAT_Carpet");
    }
    int32(version_);
    geo(c.frame);
    flag(true);
    flag(false);
    realisation(c);
    layer(0.15, 12);
    basicTail();
    definition(c);
    layers(c);
    if (version_ >= 37) layer(0.2, 8);
    // Versions 3 to 28 hold a single grade, which the reader uses for both materials; from 29 on
    // the second grade follows it.
    if (version_ >= 3) text(L"B500S");
    if (version_ >= 29) text(L"B500B");
    if (version_ >= 4) real(0.3, 140);
    if (version_ >= 7) {
      for (int list = 0; list < 2; ++list) {
        int32(1);
        real(9.0);
        real(10.0);
      }
    }
    if (version_ >= 8) flag(false);
    if (version_ >= 13) real(0.5);
    if (version_ >= 14) {
      for (int list = 0; list < 2; ++list) {
        int32(1);
        real(20.0);
        flag(true);
      }
    }
    if (version_ >= 21) flag(false);
    if (version_ >= 22) flag(false);
    if (version_ >= 23) flag(c.automatic);
    if (version_ >= 24) byteFlag(false);
    const VLT_CBinaryChunk<char> reserved;
    if (form_ == Form::kDwg) {
      // Records with this end value are expected to read with eOk, so the reader must not fail
      // over the marker. The DXF form files none here.
      vlt_dwgOutBinaryChunk(reserved, &dwg_);
      dwg_.writeInt32(0x12345678);  // a wrong end marker
    } else {
      vlt_dxfOutBinaryChunk(reserved, &dxf_);
    }
    Stored s;
    s.bytes = dwg_.data();
    s.references = dwg_.references();
    s.items = dxf_.items();
    return s;
  }

 private:
  bool binary() const { return form_ == Form::kDwg; }
  // The group code counts for DXF only; DWG tells items apart by their order and width alone. A
  // wrong code here would therefore spoil just one of the two forms.
  void real(double v, int code = 40) { binary() ? dwg_.writeDouble(v) : dxf_.writeDouble(code, v); }
  void int32(int v) { binary() ? dwg_.writeInt32(v) : dxf_.writeInt32(90, v); }
  void flag(bool v) { binary() ? dwg_.writeBoolean(v) : dxf_.writeBoolean(290, v); }
  // DXF files both kinds of flag under 290, but DWG has a call for each, and a flag written with
  // the wrong one may take another width and shift what follows.
  void byteFlag(bool v) { binary() ? dwg_.writeBool(v) : dxf_.writeBool(290, v); }
  void text(const wchar_t* v) { binary() ? dwg_.writeString(v) : dxf_.writeString(300, v); }
  template <class G>
  void geo(const G& g) {
    if (binary()) {
      AcGeDwgIO::outFields(&dwg_, g);
    } else {
      AcGeDxfIO::outFields(&dxf_, g);
    }
  }
  template <class P>
  void part(const P& p) {
    // The part files itself in today's layout, so this serves only for parts whose items are the
    // same at the version being written. Where that does not hold, as with labels before 32, the
    // items cannot come from here.
    if (binary()) {
      p.dwgOutFields(&dwg_);
    } else {
      p.dxfOutFields(&dxf_);
    }
  }
  void realisation(const Content& c) {
    real(0.15);
    int32(2);  // two bars
    // The bars lie at y = 0 and 0.15 in a grid of 0.15, so descriptor 0 belongs to slot 0 and
    // descriptor 1 to slot 1.
    for (double y : {0.0, 0.15}) {
      const VLT_CROLMAT_SteelbarRealisation bar(10, AcGePoint2d(0, y), AcGePoint2d(4, y));
      part(bar);
    }
    int32(2);  // two slots
    // A slot is a count and then that many descriptors. With strayDescriptor 9, slot 0 is written
    // as 2, 0, 9, though just the descriptors 0 and 1 exist.
    int32(c.strayDescriptor != 0 ? 2 : 1);
    int32(0);
    if (c.strayDescriptor != 0) int32(static_cast<int>(c.strayDescriptor));
    int32(1);
    int32(1);
    int32(c.withPosition ? 1 : 0);
    if (c.withPosition) {
      // Position 1 of the first bar, with the label the numbering gave it.
      int32(1);
      real(10.0, 140);
      real(4.0, 140);
      int32(1);
      int32(0);
      int32(0);
      text(L"R1");
    }
    int32(static_cast<int>(c.labelSets.size()));
    for (const auto& [scale, positions] : c.labelSets) {
      real(scale);
      int32(static_cast<int>(positions.size()));
      for (int p : positions) {
        VLT_CROLMAT_PositionLabel label(AcGePoint2d(p, 0), p);
        // Position 99 is the sign for a label that names bar 7, which the two-bar realisation does
        // not hold; labels of other positions name bar 0.
        label.addSteelbar(p == 99 ? 7u : 0u, 0);
        if (version_ >= 32) {
          part(label);
        } else {
          // Older labels hold no sub-descriptors: written as 32 would file
          // them, read at this version they would shift the record.
          ADD_FAILURE() << "labels are written for versions from 32 only";
        }
      }
    }
    real(12.5);
    geo(AcGeVector2d(0, 1));
    if (version_ >= 6) {
      int32(static_cast<int>(c.gaps.size()));
      for (std::uint32_t g : c.gaps) int32(static_cast<int>(g));
    }
    if (version_ >= 17) flag(true);
  }
  // A reinforcement layer's own items: distance, diameter, area, no bars.
  void layer(double distance, double diameter) {
    real(distance, 140);
    real(diameter, 140);
    real(5.0, 140);
    int32(0);
  }
  void basicTail() {
    int32(3);
    if (version_ >= 1) real(4.0, 140);
    if (version_ >= 24) byteFlag(false);
    if (version_ >= 31) int32(0);
    if (version_ >= 33) {
      for (int i = 0; i < 3; ++i) real(0.0, 140);
    }
    if (version_ >= 34) real(0.5, 140);
  }
  void additionalTail() {
    int32(0);
    if (version_ >= 15) flag(true);
    if (version_ >= 26) flag(false);
  }
  void layers(const Content& c) {
    // Before version 18 an entry carries no type code, so its list decides the kind: layers of the
    // first come back as 0 and those of the second as 1. A record of 15 or less has no second
    // list, one of 18 or more puts the type code in front of each layer. Type 2 has a further
    // integer at its end.
    int32(static_cast<int>(c.plain.size()));
    for (std::uint32_t kind : c.plain) {
      if (version_ >= 18) int32(static_cast<int>(kind));
      layer(0.1, 10);
      additionalTail();
      if (kind == 2) int32(4);
    }
    if (version_ < 16 || version_ >= 18) return;
    int32(static_cast<int>(c.typeB.size()));
    for (std::size_t i = 0; i < c.typeB.size(); ++i) {
      layer(0.1, 10);
      additionalTail();
    }
  }
  void definition(const Content& c) {
    geo(AcGeVector2d(0, 1));
    geo(AcGePoint2d(0, 0));
    geo(AcGeVector2d(1, 0));
    for (double v : {0.0, 6.0, 0.0, 0.0}) real(v, 140);
    geo(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(6, 0)));
    // The area is filed by its own writer of old records at the same version, so the nested record
    // ages together with the carpet around it.
    OldRecord area = binary() ? dwgWriter(dwg_) : dxfWriter(dxf_);
    area.write(version_, {}, AcDbObjectId::kNull, AcDbObjectId::kNull);
    VLT_CROLMAT_CarpetNameRolmat name(c.element);
    name.setCarpetNumber(static_cast<unsigned long>(c.number));
    part(name);
    real(0.0, 140);
    if (binary()) {
      dwg_.writeHardPointerId(AcDbObjectId::kNull);
      dwg_.writeHardPointerId(AcDbObjectId::kNull);
    }
    geo(AcGePoint2d(1, 0));
    real(5.0, 140);
    real(0.0, 140);
    geo(AcGePoint2d(1, 1));
    byteFlag(false);
    real(0.0, 140);
    int32(0);
  }

  Form form_;
  int version_;
  host::BinaryDwgFiler dwg_;
  host::MemoryDxfFiler dxf_;
};

class OldCarpetRecords : public CarpetRecord, public ::testing::WithParamInterface<Form> {};

TEST_P(OldCarpetRecords, OlderVersionsGetTheirDefaults) {
  const Form form = GetParam();
  const bool dwg = form == Form::kDwg;
  // version, layers, the grade, the grade for the detailing module, slab
  // width, lists from the record, the four flags, gaps read.
  struct Case {
    int version;
    std::vector<std::uint32_t> plain;
    std::vector<std::uint32_t> typeB;
    std::vector<std::uint32_t> kinds;
    const wchar_t* steel;
    const wchar_t* bSteel;
  };
  // The versions sit on the borders where the layout changes: 15 to 17 and 23 for the layer lists,
  // 28 and 29 for the second grade, 36 and 37 for the manual layer. Version 2 comes before a grade
  // was filed, and there the two forms have different defaults, with and without a space before
  // the S.
  const Case cases[] = {
      {2, {0}, {}, {0}, dwg ? L"BST 500 S" : L"BST 500S", dwg ? L"BST 500 S" : L"BST 500S"},
      {15, {0, 0}, {}, {0, 0}, L"B500S", L"B500S"},
      {16, {0}, {1}, {0, 1}, L"B500S", L"B500S"},
      {17, {0, 0}, {1}, {0, 0, 1}, L"B500S", L"B500S"},
      {23, {2, 1}, {}, {2, 1}, L"B500S", L"B500S"},
      {28, {0}, {}, {0}, L"B500S", L"B500S"},
      {29, {}, {}, {}, L"B500S", L"B500B"},
      {36, {}, {}, {}, L"B500S", L"B500B"},
      {37, {}, {}, {}, L"B500S", L"B500B"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.version);
    OldCarpet::Content content;
    content.plain = k.plain;
    content.typeB = k.typeB;
    content.automatic = false;
    content.gaps = {1};
    const Stored stored = OldCarpet(form, k.version).write(content);
    TestCarpet into;
    Carpet& c = into.carpet();
    // Manual bars before the read go for records before 37.
    into.addBar(c.getManualReinforcement(), AcGePoint2d(0, 1), AcGePoint2d(2, 1), 8);
    c.getRealisation().staggeringIsOffset(false);
    ASSERT_EQ(read(stored, c, form, AcDb::kCopyFiler), Acad::eOk);
    EXPECT_EQ(std::wstring(c.steelMaterial().GetString()), k.steel);
    EXPECT_EQ(std::wstring(c.BSteelMaterial().GetString()), k.bSteel);
    EXPECT_EQ(c.slabWidth(), k.version >= 4 ? 0.3 : 0.2);
    const Carpet::LengthList settingsLengths = settings().blockingLengthsBasicReinforcement();
    const Carpet::LengthList stored7{{9.0, 10.0}};
    EXPECT_EQ(c.blockingLengthsBasic(), k.version >= 7 ? stored7 : settingsLengths);
    EXPECT_EQ(c.ignoreMandatoryEdges(), k.version < 8);
    EXPECT_EQ(c.percentInBasicReinforcement(), k.version >= 13 ? 0.5 : 1.0);
    std::vector<double> fromSettings;
    for (const auto& [d, used] : settings().diametersToBeUsedBasicReinforcement()) {
      if (used) fromSettings.push_back(d);
    }
    EXPECT_EQ(c.allowedDiameters(0), k.version >= 14 ? std::vector<double>{20.0} : fromSettings);
    EXPECT_EQ(c.usesOldAreas(), k.version < 21);
    EXPECT_EQ(c.hasManualChanges(), k.version < 22);
    EXPECT_FALSE(c.isAutomaticLaying());
    // The default depends on the form: before version 24 a DWG record gives true and a DXF record
    // false. From 24 on the record itself holds false in both.
    EXPECT_EQ(c.ignoreExistingReinf(), k.version < 24 && dwg);
    EXPECT_EQ(c.getManualReinforcement().numberOfBarsContained(), 0u) << "emptied or read empty";
    if (k.version >= 37) {
      EXPECT_EQ(c.getManualReinforcement().barDistance(), 0.2);
    }
    EXPECT_EQ(c.getRealisation().gapSlots().size(), k.version >= 6 ? 1u : 0u);
    EXPECT_EQ(c.getRealisation().staggeringIsOffset(), k.version >= 17);
    std::vector<std::uint32_t> kinds;
    for (const auto* layer : c.additionalReinforcementAreas()) kinds.push_back(layer->typeOfAddLaying());
    EXPECT_EQ(kinds, k.kinds);
    EXPECT_EQ(c.getRealisation().numberOfBars(), 2u);
    EXPECT_EQ(c.elementName(), CString(L"D1"));
  }
}

TEST_P(OldCarpetRecords, AVersion17ListIsWrittenAgainAsOneTypedList) {
  OldCarpet::Content content;
  content.plain = {0, 0};
  content.typeB = {1};
  Carpet c;
  ASSERT_EQ(read(OldCarpet(GetParam(), 17).write(content), c, GetParam(), AcDb::kCopyFiler), Acad::eOk);
  Carpet again;
  // The second pass writes the carpet in the current layout, where the two old lists become one
  // with type codes, and reads that. The order, plain layers before type B, has to survive.
  ASSERT_EQ(read(write(c, GetParam()), again, GetParam(), AcDb::kCopyFiler), Acad::eOk);
  std::vector<std::uint32_t> kinds;
  for (const auto* layer : again.additionalReinforcementAreas()) kinds.push_back(layer->typeOfAddLaying());
  EXPECT_EQ(kinds, (std::vector<std::uint32_t>{0, 0, 1}));
}

TEST_P(OldCarpetRecords, LabelSetsComeBackSortedStablyAndStrayEntriesAreDropped) {
  OldCarpet::Content content;
  // Scales 0.04, 0.02, 0.02; the second set has two labels of position 5,
  // the third a label of a bar that is not there.
  content.labelSets = {{0.04, {1}}, {0.02, {5, 5, 3}}, {0.02, {99}}};
  content.strayDescriptor = 9;
  Carpet c;
  // Labels hold their text cache only in records of other filers than the file's.
  ASSERT_EQ(read(OldCarpet(GetParam(), 50).write(content), c, GetParam(), AcDb::kFileFiler), Acad::eOk);
  // The two sets of scale 0.02 stay apart and keep their stored order: the one with labels 5, 5
  // and 3 comes first, the emptied one second, and 0.04, stored first, ends up last. An unstable
  // sort might swap the equal scales.
  const Realisation::LabelSets& sets = c.getRealisation().labelSets();
  ASSERT_EQ(sets.size(), 3u);
  auto it = sets.begin();
  EXPECT_EQ(it->first, 0.02);
  EXPECT_EQ(it->second.size(), 3u) << "the first stored set of 0.02";
  EXPECT_EQ(it->second.count(5), 2u);
  ++it;
  EXPECT_EQ(it->first, 0.02);
  EXPECT_TRUE(it->second.empty()) << "its only label named no bar";
  ++it;
  EXPECT_EQ(it->first, 0.04);
  EXPECT_EQ(c.getRealisation().getRawLayout().at(0), std::vector<std::uint32_t>{0});
  // Two entries were dropped: descriptor 9 of slot 0 and the label's bar 7. The count is kept
  // after the read so that the audit can report what is no longer in the data.
  EXPECT_EQ(c.getRealisation().strayEntriesRead(), 2u);
  EXPECT_FALSE(asserts.records().empty()) << "the dropped entries are reported";
  // The audit counts them and, fixing, forgets them.
  AcDbAuditInfo info;
  info.setFixErrors(true);
  c.getRealisation().audit(&info);
  EXPECT_GE(info.numErrors(), 2);
  EXPECT_EQ(c.getRealisation().strayEntriesRead(), 0u);
}

TEST_P(OldCarpetRecords, AnUnknownLayerKindFailsTheRecordAndFormerLayersAreDeleted) {
  OldCarpet::Content content;
  content.plain = {0, 7};
  TestCarpet into;
  into.addLayer(0, 10, 0.2, 1);
  Carpet& c = into.carpet();
  // Kind 0 is read and appended before kind 7 stops the reader, and nothing is rolled back. This
  // differs from a record of a newer version, which is refused before a field changes.
  EXPECT_NE(read(OldCarpet(GetParam(), 50).write(content), c, GetParam(), AcDb::kCopyFiler), Acad::eOk);
  ASSERT_EQ(c.additionalReinforcementAreas().size(), 1u) << "the former type-B layer went; the plain one was read";
  EXPECT_EQ(c.additionalReinforcementAreas()[0]->typeOfAddLaying(), 0u);
}

TEST_P(OldCarpetRecords, NextFreeNumbersRiseAboveEveryCarpetReadAndWritersLeaveThem) {
  // The entry rises with an undo filer too, so the count does not depend on a read from a file.
  // The carpet is handed back because the next free number is asked through a carpet; it is in no
  // drawing itself, hence the database argument in the checks.
  const auto readNumber = [&](int number, AcDbDatabase* into) {
    OldCarpet::Content content;
    content.number = number;
    auto c = std::make_unique<Carpet>();
    EXPECT_EQ(read(OldCarpet(GetParam(), 50).write(content), *c, GetParam(), AcDb::kUndoFiler, into), Acad::eOk);
    return c;
  };
  std::unique_ptr<Carpet> seven = readNumber(7, &db());
  std::unique_ptr<Carpet> three = readNumber(3, &db());
  EXPECT_EQ(seven->nextFreeCarpetNumber(&db()), 8u);
  // In the other order in another drawing, the same; the first drawing's
  // table stays.
  host::testing::TestDrawing other;
  readNumber(3, &other.db());
  readNumber(7, &other.db());
  EXPECT_EQ(seven->nextFreeCarpetNumber(&other.db()), 8u);
  // Any value may be set; a lower number read later leaves it.
  std::unique_ptr<Carpet> two = readNumber(2, &db());
  ASSERT_EQ(two->database(), nullptr);
  const unsigned long before = two->nextFreeCarpetNumber();
  two->setNextFreeCarpetNumber(5);
  EXPECT_EQ(two->nextFreeCarpetNumber(), 5u);
  two->setNextFreeCarpetNumber(static_cast<int>(before));
  // Writing either form changes nothing; reading 8 raises the entry to 9.
  write(*seven, Form::kDwg);
  write(*seven, Form::kDxf);
  EXPECT_EQ(seven->nextFreeCarpetNumber(&db()), 8u);
  readNumber(8, &db());
  EXPECT_EQ(seven->nextFreeCarpetNumber(&db()), 9u);
}

TEST_P(OldCarpetRecords, AMirroredCarpetReadFromAFileWarnsOncePerDrawingAndIsRegistered) {
  OldCarpet::Content content;
  content.frame.setCoordSystem(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                               -AcGeVector3d::kZAxis);
  content.automatic = false;
  const Stored stored = OldCarpet(GetParam(), 50).write(content);
  const auto warnings = [] {
    const std::vector<std::wstring> texts = messageTexts();
    return std::count_if(texts.begin(), texts.end(),
                         [](const std::wstring& t) { return t.find(L"mirror-inverted") != std::wstring::npos; });
  };
  const auto before = warnings();
  Carpet a, b, c, d;
  EXPECT_EQ(read(stored, a, GetParam(), AcDb::kUndoFiler), Acad::eOk);
  EXPECT_EQ(read(stored, b, GetParam(), AcDb::kCopyFiler), Acad::eOk);
  EXPECT_EQ(warnings(), before) << "undo and copy filers do not warn";
  EXPECT_EQ(read(stored, c, GetParam()), Acad::eOk);
  EXPECT_EQ(read(stored, d, GetParam()), Acad::eOk);
  EXPECT_EQ(warnings(), before + 1) << "once for the drawing";
  host::testing::TestDrawing other;
  Carpet e;
  EXPECT_EQ(read(stored, e, GetParam(), AcDb::kFileFiler, &other.db()), Acad::eOk);
  EXPECT_EQ(warnings(), before + 2) << "again for another drawing";
  EXPECT_EQ(e.getCoordSystem(), content.frame) << "the reader does not repair";
}

TEST_P(OldCarpetRecords, AnAutomaticallyLaidCarpetReadFromAFileHandsItsPositionsOn) {
  OldCarpet::Content content;
  content.withPosition = true;
  for (bool automatic : {false, true}) {
    content.automatic = automatic;
    const Stored stored = OldCarpet(GetParam(), 50).write(content);
    for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kFileFiler}) {
      SCOPED_TRACE(std::to_string(automatic) + " " + std::to_string(static_cast<int>(type)));
      Carpet c;
      ASSERT_EQ(read(stored, c, GetParam(), type), Acad::eOk);
      EXPECT_EQ(c.isAutomaticLaying(), automatic);
      // Of the four combinations one registers: automatic laying read through a file filer. The
      // record brings one position, hence the count of 1.
      EXPECT_EQ(c.getPositionManagement().registrations().size(), automatic && type == AcDb::kFileFiler ? 1u : 0u);
      // Withdraws what the read handed on while the carpet still exists, so the next round starts
      // without it.
      c.getPositionManagement().retractBPositions();
    }
  }
}

// A filer whose texts cannot be read.
struct ThrowingFiler : host::BinaryDwgFiler {
  using host::BinaryDwgFiler::BinaryDwgFiler;
  Acad::ErrorStatus readString(AcString&) override { throw std::runtime_error("unreadable"); }
  Acad::ErrorStatus readString(ACHAR**) override { throw std::runtime_error("unreadable"); }
};

TEST_F(CarpetRecord, AnExceptionWhileReadingIsToldOnceAndAnswersTwo) {
  const std::unique_ptr<Carpet> want(filledCarpet());
  const Stored good = write(*want, Form::kDwg);
  vlt::host::CommandLineCapture capture;
  // Two reads fail in the same way, but the message appears once: the second search starts one
  // character behind the first hit and must find nothing. The answer 2 has to be given both times.
  for (int i = 0; i < 2; ++i) {
    ThrowingFiler in(good.bytes, good.references, AcDb::kCopyFiler, &db());
    Carpet c;
    EXPECT_EQ(c.dwgInFields(&in), static_cast<Acad::ErrorStatus>(2));
  }
  const std::wstring text = capture.text();
  const std::size_t at = text.find(L"Kritischer Fehler in VeltCAD");
  EXPECT_NE(at, std::wstring::npos) << text;
  EXPECT_EQ(text.find(L"Kritischer Fehler", at + 1), std::wstring::npos);
}

TEST_P(OldCarpetRecords, NewerAndMalformedRecordsFailAndKeepTheCarpet) {
  const std::unique_ptr<Carpet> want(filledCarpet());
  const Stored good = write(*want, GetParam());
  // Version 51: 301, every field kept.
  {
    OldCarpet::Content content;
    Carpet c;
    c.setSlabWidth(0.7);
    EXPECT_EQ(read(OldCarpet(GetParam(), 51).write(content), c, GetParam()), Acad::eMakeMeProxy);
    EXPECT_EQ(c.slabWidth(), 0.7);
    // The record of version 51 holds two bars; the count of 0 shows that the reader stopped at the
    // version number before touching the realisation.
    EXPECT_EQ(c.getRealisation().numberOfBars(), 0u);
  }
  // Every shortened record fails without a crash.
  const auto cutsFail = [&](auto Stored::*held, std::size_t step) {
    // Cuts at 0, 7, 14 and so on, staying below the full size, so the complete record is not among
    // them. The member pointer lets the same loop shorten bytes or items.
    for (std::size_t n = 0; n < (good.*held).size(); n += step) {
      Stored cut = good;
      (cut.*held).resize(n);
      Carpet c;
      EXPECT_NE(read(cut, c, GetParam(), AcDb::kCopyFiler), Acad::eOk) << n;
    }
  };
  if (GetParam() == Form::kDwg) {
    cutsFail(&Stored::bytes, 7);
    // A huge count of bars in the realisation fails at once.
    Stored huge = good;
    Carpet probe;
    host::BinaryDwgFiler head;
    probe.AcDbEntity::dwgOutFields(&head);
    // Behind the entity's part come 4 bytes for the version, 128 for the matrix of sixteen
    // doubles, 4 + 4 for the two flags and 8 for the grid: 148 bytes, where the count of bars
    // begins. Four bytes of 0xFF make it -1, or 4294967295 unsigned. A change to the carpet's
    // leading fields has to be followed here.
    const std::size_t at = head.data().size() + 4 + 16 * 8 + 4 + 4 + 8;  // version, matrix, flags, grid
    ASSERT_LT(at + 4, huge.bytes.size());
    for (int i = 0; i < 4; ++i) huge.bytes[at + i] = 0xFF;
    Carpet c;
    EXPECT_NE(read(huge, c, Form::kDwg, AcDb::kCopyFiler), Acad::eOk);
  } else {
    cutsFail(&Stored::items, 3);
    // Without the subclass marker: 52.
    Stored bare = good;
    // The marker is renamed and not removed, so the number of items stays the same and the name
    // alone can be the reason for the refusal.
    for (auto& item : bare.items) {
      if (item.code == 100 && item.text == L"VLT_CROLMAT_Carpet") item.text = L"VLT_CROLMAT_Other";
    }
    Carpet c;
    EXPECT_EQ(read(bare, c, Form::kDxf), Acad::eBadDxfSequence);
  }
}

TEST_F(CarpetRecord, AVersion51CarpetStaysAProxyWrittenBackUnchanged) {
  // The lambda plays a later writer. Entity part and version number keep their place, so today's
  // reader can still find the 51 and refuse; what follows may have any layout because it is kept
  // and written back without being understood.
  vlt::kit::testing::expectNewerRecordStaysAProxy(filledCarpet(), [](AcDbObject& object, AcDbDwgFiler& filer) {
    auto& carpet = static_cast<Carpet&>(object);
    carpet.AcDbEntity::dwgOutFields(&filer);
    filer.writeInt32(51);
    filer.writeDouble(1.5);
    filer.writeString(L"a field of a later version");
  });
}

INSTANTIATE_TEST_SUITE_P(Forms, OldCarpetRecords, ::testing::Values(Form::kDwg, Form::kDxf));

}  // namespace
}  // namespace vlt::carpet::test::carpet_record_test
