// The module's objects through every filing path of the host: the two
// dictionary entries with the settings and addresses they file, a drawing
// holding both.
#include "fixture.h"

#include "core/textcodec.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltcarpet/propdictproxy.h"
#include "vltcarpet/slabplugin.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::carpet::test {
namespace {

using Info = VLT_CROLMAT_AdresseInfo;
using Props = VLT_CROLMAT_Properties;

class RoundTrips : public CarpetTest {};

TEST_F(RoundTrips, TheSettingsEntryFilesItsDrawingsSettings) {
  // Every settings object, of a drawing or of a copy in none, starts from
  // the same file.
  FakeApplication app;
  // The values differ from the defaults, for instance 1.4 against 1.55, so a member lost in filing
  // and set back to its default is noticed.
  app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 1.4;
  app.strings[L"TEXTS/XSIName"] = L"Xi";
  app.ints[L"DISPLAY/NameFormat"] = 2;
  vlt::kit::testing::ObjectCase<VLT_CROLMAT_PropDictProxy> c;
  c.make = [] { return new VLT_CROLMAT_PropDictProxy(); };
  c.expectEqual = [](const VLT_CROLMAT_PropDictProxy& want, const VLT_CROLMAT_PropDictProxy& got) {
    // The entry is compared through what its settings file, which covers the filed members without
    // naming them one by one.
    EXPECT_EQ(filed(got.settings()), filed(want.settings()));
  };
  c.change = [](VLT_CROLMAT_PropDictProxy& p) {
    // The settings belong to the entry, so the entry itself is opened for change before they are
    // altered.
    p.assertWriteEnabled();
    // The entry hands out its settings as const. The cast is needed to produce a difference that
    // the round trips can detect.
    const_cast<Props&>(p.settings()).offsetFromHole(0.9);
  };
  // Run as Python against the exported DXF, with the document as doc.
  c.ezdxfChecks = "assert any(o.dxftype() == 'VLT_CROLMAT_PROPDICTPROXY' for o in doc.objects)";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RoundTrips, TheAddressEntryFilesItsDrawingsRecords) {
  // Two of the four kinds of address are filled. The other two stay empty, so empty records make
  // the trip as well.
  auto fill = [](const VLT_CROLMAT_AdresseInfoProxy& p) {
    Info& info = const_cast<Info&>(p.addresses());
    Info::DataSet producer;
    producer.Name1 = L"Acme";
    producer.EMail = L"info@acme.at";
    info.setDataSet(Info::Producer, producer);
    Info::DataSet customer;
    customer.Name1 = L"Planer";
    info.setDataSet(Info::Customer, customer);
  };
  vlt::kit::testing::ObjectCase<VLT_CROLMAT_AdresseInfoProxy> c;
  c.make = [fill] {
    auto* p = new VLT_CROLMAT_AdresseInfoProxy();
    fill(*p);
    // The records of the drawing the entry joins.
    Info& working = Info::instance();
    // The entry and the working drawing must hold the same addresses, or the comparison would
    // depend on which of them was filed.
    working.setDataSet(Info::Producer, p->addresses().storedDataSet(Info::Producer));
    working.setDataSet(Info::Customer, p->addresses().storedDataSet(Info::Customer));
    return p;
  };
  c.expectEqual = [](const VLT_CROLMAT_AdresseInfoProxy& want, const VLT_CROLMAT_AdresseInfoProxy& got) {
    // Goes through the empty kinds too, so an address filed under the wrong kind is caught.
    for (auto kind : {Info::Producer, Info::OrderedBy, Info::BuildingSite, Info::Customer})
      EXPECT_EQ(got.addresses().storedDataSet(kind), want.addresses().storedDataSet(kind)) << kind;
  };
  c.change = [](VLT_CROLMAT_AdresseInfoProxy& p) {
    p.assertWriteEnabled();
    Info::DataSet site;
    site.Street = L"Gasse 3";
    // Building site is one of the kinds that fill leaves empty, so the change is sure to differ
    // from the original.
    const_cast<Info&>(p.addresses()).setDataSet(Info::BuildingSite, site);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RoundTrips, ADrawingWithBothEntriesKeepsEveryFiledMember) {
  {
    // The application lives in this inner block alone. What follows has to work with the values
    // the drawing kept from it.
    FakeApplication app;
    app.diameters = {8, 10, 12};
    app.doubles[L"JOINDISTANCE/DifferentDiameter"] = 0.15;
    app.strings[L"LAYERS/Interconnects"] = L"GURTE";
    app.chosenStandard = L"EC 2";
    // Called for their effect: the standard and the colour for diameter 10 are fetched from the
    // application and stored, so that they are filed too.
    settings().standard();
    settings().barColorForDiameter(10);
  }
  settings().setProductionPlanTemplateName(L"Fertigung.dwt");
  Info::DataSet site;
  site.Name1 = L"Baustelle Nord";
  site.ZIP_Place = L"4020 Linz";
  Info::instance().setDataSet(Info::BuildingSite, site);
  // Taken before the first export, so that a change made by filing itself would show.
  const auto want = filed(settings());

  std::string dxf;
  // Four ways back: DXF alone, DWG alone, DWG then DXF, and DXF then DWG. A value that one format
  // loses or rounds cannot hide behind the other.
  auto fromDxf = vlt::host::testing::dxfOutAndIn(db(), &dxf);
  auto fromDwg = vlt::host::testing::saveAndReopen(db());
  auto dxfAgain = vlt::host::testing::dxfOutAndIn(*fromDwg);
  auto dwgAgain = vlt::host::testing::saveAndReopen(*fromDxf);
  for (AcDbDatabase* back : {fromDxf.get(), fromDwg.get(), dxfAgain.get(), dwgAgain.get()}) {
    EXPECT_EQ(filed(Props::instance(back)), want);
    EXPECT_EQ(Info::instance(back).storedDataSet(Info::BuildingSite), site);
    EXPECT_EQ(Props::instance(back).productionPlanTemplateName(), CString(L"Fertigung.dwt"));
  }
  // Audits the text of the first DXF export and checks that both entries are in the root
  // dictionary under their own names.
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(
      dxf,
      "names = {o.dxftype() for o in doc.objects}\n"
      "assert 'VLT_CROLMAT_PROPDICTPROXY' in names and 'VLT_CROLMAT_ADRESSEINFOPROXY' in names\n"
      "assert 'VLT_ROLMAT_PROPERTIES' in doc.rootdict and 'VLT_ROLMAT_ADRESS_INFO' in doc.rootdict"));
}

}  // namespace
}  // namespace vlt::carpet::test
