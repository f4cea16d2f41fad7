// A record whose failed version or base-part read is reported through its
// hooks, and whose DXF form (holding the binary record) read from a file
// without subclass markers is taken as a record without the class's part.
#include "filers.h"
#include "forms_fixture.h"
#include "kitfixture.h"

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Reads and writes a small object whose version stands before the base part and whose DXF form
// carries the binary record. The four filer methods hand the kit a callback for the base part, and
// the binary reader's callback can be made to fail on request. The tests cut, strip or shorten
// written records and watch the status, the value and the count of failed calls.
class HeadObject : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(HeadObject);
  VLT_KIT_FILERS;
  static void describe(Record<HeadObject>& r);
  Adesk::Int32 m_value = 5;
  bool m_baseFails = false;  // the base part's reader answers eWasErased
};

// A record without the class's part is accepted with eOk and sets m_value to -1, which differs
// from both the default 5 and the filed 9.
void HeadObject::describe(Record<HeadObject>& r) {
  r.subclass(L"HeadObject")
      .version(Item::UInt16, 2, {90, Item::Int32})
      .versionAt(VersionAt::BeforeBase)
      .dxfForm(DxfForm::DwgRecord)
      .missingSubclass(Acad::eOk, [](HeadObject& o) { o.m_value = -1; })
      .markerlessFileAsMissing()
      .reportsFailedHead();
  r.field(L"value", &HeadObject::m_value, Item::Int32);
}
ACRX_DXF_DEFINE_MEMBERS(HeadObject, AcDbObject, 31, 7, 0, L"KIT_HEAD", L"KIT_TEST_APP")
Acad::ErrorStatus HeadObject::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeDwgFields(*this, filer, [&] { return AcDbObject::dwgOutFields(filer); });
}
// The callback returns eWasErased without touching the filer, so the failure stems from the base
// part and not from bad data.
Acad::ErrorStatus HeadObject::dwgInFields(AcDbDwgFiler* filer) {
  return readDwgFields(*this, filer,
                       [&] { return m_baseFails ? Acad::eWasErased : AcDbObject::dwgInFields(filer); });
}
Acad::ErrorStatus HeadObject::dxfOutFields(AcDbDxfFiler* filer) const {
  return writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}
Acad::ErrorStatus HeadObject::dxfInFields(AcDbDxfFiler* filer) {
  return readDxfFields(*this, filer, [&] { return AcDbObject::dxfInFields(filer); });
}

class KitRecordHead : public FilerTest {
 protected:
  void SetUp() override {
    HeadObject::rxInit();
    acrxBuildClassHierarchy();
    installHooks();
    HookLog::reset();
  }
};

TEST_F(KitRecordHead, AFailedVersionOrBasePartIsReported) {
  HeadObject from;
  from.m_value = 9;
  const std::vector<std::uint8_t> whole = dwgOf(from);
  HeadObject cut;
  // The version is a 16-bit word at the very front, so one byte is half of it.
  EXPECT_NE(readDwg(cut, std::vector<std::uint8_t>(whole.begin(), whole.begin() + 1)), Acad::eOk);
  EXPECT_EQ(HookLog::failedCalls, 1) << "the version cut short";
  HeadObject base;
  base.m_baseFails = true;
  // The base part's own status comes back unchanged.
  EXPECT_EQ(readDwg(base, whole), Acad::eWasErased);
  EXPECT_EQ(HookLog::failedCalls, 2) << "the base part's failure";
  HeadObject same;
  EXPECT_EQ(readDwg(same, whole), Acad::eOk);
  EXPECT_EQ(same.m_value, 9);
  // The log is not reset within this test, so a count still at 2 shows that the good read added
  // nothing.
  EXPECT_EQ(HookLog::failedCalls, 2);
}

TEST_F(KitRecordHead, AFileWithoutSubclassMarkersReadsAsARecordWithoutThePart) {
  HeadObject from;
  from.m_value = 9;
  const std::vector<DxfItem> items = dxfOf(from);
  HeadObject back;
  ASSERT_EQ(readDxf(back, items), Acad::eOk);
  EXPECT_EQ(back.m_value, 9);
  std::vector<DxfItem> bare;
  for (const DxfItem& item : items) {
    if (item.code != 100) bare.push_back(item);
  }
  MemoryDxfFiler in;
  in.setItems(bare);
  // Dropping the 100 groups is not enough: the filer must also say that its file has no markers.
  in.setWithoutSubclassMarkers(true);
  HeadObject markerless;
  EXPECT_EQ(markerless.dxfInFields(&in), Acad::eOk);
  // The filed 9 is still among the groups, but the part counts as missing, so its handler's value
  // wins.
  EXPECT_EQ(markerless.m_value, -1);
  // The marker with no version group after it still fails.
  std::vector<DxfItem> noVersion(items.begin(), items.end());
  while (!noVersion.empty() && noVersion.back().code != 100) noVersion.pop_back();
  // Trimming from the back stops at the last 100, so that marker is the final group.
  HeadObject failed;
  EXPECT_NE(readDxf(failed, noVersion), Acad::eOk);
}

}  // namespace
}  // namespace vlt::kit::test
