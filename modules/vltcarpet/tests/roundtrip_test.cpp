// The module's objects through every filing path of the host: the two
// dictionary entries with the settings and addresses they file, a drawing
// holding both, and the classes whose records come later, kept as proxies.
#include "fixture.h"

#include "core/textcodec.h"
#include "vltcarpet/adresseinfo.h"
#include "vltcarpet/basicparameters.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltcarpet/propdictproxy.h"
#include "vltcarpet/slabplugin.h"
#include "vltcarpet/steellist.h"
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
  app.doubles[L"MACHINE_PARAMETERS/BeltDistance"] = 1.4;
  app.strings[L"TEXTS/XSIName"] = L"Xi";
  app.ints[L"DISPLAY/NameFormat"] = 2;
  vlt::kit::testing::ObjectCase<VLT_CROLMAT_PropDictProxy> c;
  c.make = [] { return new VLT_CROLMAT_PropDictProxy(); };
  c.expectEqual = [](const VLT_CROLMAT_PropDictProxy& want, const VLT_CROLMAT_PropDictProxy& got) {
    EXPECT_EQ(filed(got.settings()), filed(want.settings()));
  };
  c.change = [](VLT_CROLMAT_PropDictProxy& p) {
    p.assertWriteEnabled();
    const_cast<Props&>(p.settings()).offsetFromHole(0.9);
  };
  c.ezdxfChecks = "assert any(o.dxftype() == 'VLT_CROLMAT_PROPDICTPROXY' for o in doc.objects)";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RoundTrips, TheAddressEntryFilesItsDrawingsRecords) {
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
    working.setDataSet(Info::Producer, p->addresses().storedDataSet(Info::Producer));
    working.setDataSet(Info::Customer, p->addresses().storedDataSet(Info::Customer));
    return p;
  };
  c.expectEqual = [](const VLT_CROLMAT_AdresseInfoProxy& want, const VLT_CROLMAT_AdresseInfoProxy& got) {
    for (auto kind : {Info::Producer, Info::OrderedBy, Info::BuildingSite, Info::Customer})
      EXPECT_EQ(got.addresses().storedDataSet(kind), want.addresses().storedDataSet(kind)) << kind;
  };
  c.change = [](VLT_CROLMAT_AdresseInfoProxy& p) {
    p.assertWriteEnabled();
    Info::DataSet site;
    site.Street = L"Gasse 3";
    const_cast<Info&>(p.addresses()).setDataSet(Info::BuildingSite, site);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RoundTrips, ADrawingWithBothEntriesKeepsEveryFiledMember) {
  {
    FakeApplication app;
    app.diameters = {8, 10, 12};
    app.doubles[L"JOINDISTANCE/DifferentDiameter"] = 0.15;
    app.strings[L"LAYERS/Interconnects"] = L"GURTE";
    app.chosenStandard = L"EC 2";
    settings().standard();
    settings().barColorForDiameter(10);
  }
  settings().setProductionPlanTemplateName(L"Fertigung.dwt");
  Info::DataSet site;
  site.Name1 = L"Baustelle Nord";
  site.ZIP_Place = L"4020 Linz";
  Info::instance().setDataSet(Info::BuildingSite, site);
  const auto want = filed(settings());

  std::string dxf;
  auto fromDxf = vlt::host::testing::dxfOutAndIn(db(), &dxf);
  auto fromDwg = vlt::host::testing::saveAndReopen(db());
  auto dxfAgain = vlt::host::testing::dxfOutAndIn(*fromDwg);
  auto dwgAgain = vlt::host::testing::saveAndReopen(*fromDxf);
  for (AcDbDatabase* back : {fromDxf.get(), fromDwg.get(), dxfAgain.get(), dwgAgain.get()}) {
    EXPECT_EQ(filed(Props::instance(back)), want);
    EXPECT_EQ(Info::instance(back).storedDataSet(Info::BuildingSite), site);
    EXPECT_EQ(Props::instance(back).productionPlanTemplateName(), CString(L"Fertigung.dwt"));
  }
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(
      dxf,
      "names = {o.dxftype() for o in doc.objects}\n"
      "assert 'VLT_CROLMAT_PROPDICTPROXY' in names and 'VLT_CROLMAT_ADRESSEINFOPROXY' in names\n"
      "assert 'VLT_ROLMAT_PROPERTIES' in doc.rootdict and 'VLT_ROLMAT_ADRESS_INFO' in doc.rootdict"));
}

// The classes whose records later parts build: a drawing keeps each as a
// proxy and writes it back unchanged.
template <class T>
void expectKeptAsProxy(AcDbObject* object, bool entity) {
  SCOPED_TRACE(vlt::host::wideToUtf8(T::desc()->name()));
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcDbObjectId id = entity ? vlt::host::testing::addEntity(db, AcDbEntity::cast(object))
                                 : vlt::host::testing::addObject(db, object, L"CARPET_PART");
  ASSERT_FALSE(id.isNull());
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    auto back = vlt::host::testing::reopened(db, format);
    AcDbObject* read = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(read, vlt::host::testing::idOfHandle(*back, id.handle()), AcDb::kForRead),
              Acad::eOk);
    EXPECT_TRUE(read->isAProxy());
    read->close();
    if (format == vlt::host::testing::Format::kBinary) {
      const auto bytes = vlt::host::testing::drawingBytes(*back);
      vlt::host::testing::expectSameBytes(bytes, vlt::host::testing::drawingBytes(*vlt::host::testing::saveAndReopen(*back)));
    }
  }
}

TEST_F(RoundTrips, ClassesWithoutTheirRecordStayProxies) {
  expectKeptAsProxy<VLT_CROLMAT_SteelList>(new VLT_CROLMAT_SteelList(), true);
}

}  // namespace
}  // namespace vlt::carpet::test
