// The partition-edge plug-in: every filing path, its record's edge cases,
// the audit's identity test and the application's page.
#include "fixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltcarpet/partitionedgeplugin.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace vlt::carpet::test {
namespace {

class PartitionEdge : public CarpetTest {};

TEST_F(PartitionEdge, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CROLMAT_PartitionEdgePlugin> c;
  c.make = [] { return new VLT_CROLMAT_PartitionEdgePlugin(0.75); };
  c.expectEqual = [](const VLT_CROLMAT_PartitionEdgePlugin& want, const VLT_CROLMAT_PartitionEdgePlugin& got) {
    EXPECT_EQ(got.staggeringLength(), want.staggeringLength());
  };
  c.change = [](VLT_CROLMAT_PartitionEdgePlugin& p) {
    p.setStaggeringLength(1.25);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(PartitionEdge, RecordsOfNewerVersionsWithoutMarkerOrWithAnyEndMarker) {
  // Writes the base class's fields first, then version, length 0.5 and end marker, the order in
  // which dwgInFields takes them. The returned filer is a new one built on the written data, so
  // reading starts at the front.
  const auto record = [](Adesk::Int32 version, Adesk::Int32 marker) {
    host::BinaryDwgFiler out;
    VLT_CEdgeModifierPlugin base;
    base.dwgOutFields(&out);
    out.writeInt32(version);
    out.writeDouble(0.5);
    out.writeInt32(marker);
    return host::BinaryDwgFiler(out.data(), out.references());
  };
  VLT_CROLMAT_PartitionEdgePlugin plugin(2.0);
  host::BinaryDwgFiler newer = record(51, VLT_CROLMAT_PartitionEdgePlugin::ms_rEvezOdade);
  // Version 51 is refused before the length is taken over: the 2.0 stays although the record holds
  // 0.5.
  EXPECT_EQ(plugin.dwgInFields(&newer), Acad::eMakeMeProxy);
  EXPECT_EQ(plugin.staggeringLength(), 2.0);
  host::BinaryDwgFiler odd = record(50, 12345);
  EXPECT_EQ(plugin.dwgInFields(&odd), Acad::eOk);
  EXPECT_EQ(plugin.staggeringLength(), 0.5);
  // The marker's value is not compared, but it has to be consumed, or whatever follows the record
  // would be read out of step.
  EXPECT_TRUE(odd.atEnd());

  // DXF: no end marker; without the subclass marker 52.
  host::MemoryDxfFiler out;
  VLT_CROLMAT_PartitionEdgePlugin(0.3).dxfOutFields(&out);
  std::vector<host::DxfItem> items = out.items();
  EXPECT_EQ(items.back().code, 40);
  host::MemoryDxfFiler in;
  in.setItems(items);
  EXPECT_EQ(plugin.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(plugin.staggeringLength(), 0.3);
  for (host::DxfItem& item : items) {
    if (item.code == 100 && item.text == L"VLT_CROLMAT_PartitionEdgePlugin") item.text = L"Other";
  }
  host::MemoryDxfFiler unmarked;
  unmarked.setItems(items);
  EXPECT_EQ(plugin.dxfInFields(&unmarked), Acad::eBadDxfSequence);
}

TEST_F(PartitionEdge, TheAuditsIdentityTest) {
  struct Case {
    double a, b;
    bool same;
  };
  // Neither an absolute nor a relative bound alone explains these rows: 1e-10 apart at 1 counts as
  // the same, 1e-9 apart at 100 (1e-11 relative) does not, yet 1e-6 apart at a million (1e-12
  // relative) does again.
  for (const Case& c : {Case{1.0, 1.0 + 1e-10, true}, Case{100.0, 100.0 + 1e-9, false},
                        Case{1000000.0, 1000000.000001, true}, Case{0.0, 1e-9, false}, Case{2.0, 3.0, false}}) {
    const VLT_CROLMAT_PartitionEdgePlugin a(c.a);
    const VLT_CROLMAT_PartitionEdgePlugin b(c.b);
    EXPECT_EQ(a.auditDropIdentical(&b), c.same) << c.a << " " << c.b;
  }
  const VLT_CROLMAT_PartitionEdgePlugin plugin(1.0);
  const VLT_CEdgeModifierPlugin other;
  // A plug-in of the base class and a null pointer both give true, so true alone does not mean
  // that a partition edge of equal length was passed.
  EXPECT_TRUE(plugin.auditDropIdentical(&other));
  EXPECT_TRUE(plugin.auditDropIdentical(nullptr));
}

TEST_F(PartitionEdge, ThePageIsTheApplications) {
  VLT_CROLMAT_PartitionEdgePlugin plugin(1.0);
  EXPECT_EQ(plugin.infoEdit(), nullptr);
  plugin.transferFromDlgToObj(nullptr);
  // The application is not handed to the plug-in; constructing it is enough for the plug-in to
  // find it. The counts of 1 below cover the calls made from here on.
  FakeApplication app;
  plugin.infoEdit();
  plugin.transferFromDlgToObj(nullptr);
  EXPECT_EQ(app.calls("infoEditPartitionEdge"), 1);
  EXPECT_EQ(app.calls("transferPartitionEdge"), 1);
}

}  // namespace
}  // namespace vlt::carpet::test
