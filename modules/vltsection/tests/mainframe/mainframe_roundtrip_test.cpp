// The main frame's record through every filing path, its older versions,
// a newer one, a wrong end marker and records that end early.
#include "fixture.h"

#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/mainframe.h"

namespace vlt::ck::test {
namespace {

// The tests take frames from two sources: filledFrame, filed by the class itself, and olderRecord,
// which writes the fields by hand to reach versions the class no longer writes.
class MainFrameRecord : public SectionTest {};

// The values differ from those of a new frame, such as number 12 for -1, scale 0.5 for 1.0 and
// face false for true, so a field lost in filing shows. The override of false also contradicts the
// thick type, which is editable by itself. The caller owns the frame.
VLT_CKmainFrame* filledFrame() {
  auto* f = new VLT_CKmainFrame();
  f->setCsecNumber(12);
  f->m_pointLeftBottom = AcGePoint3d(-1, -2, 0);
  f->m_pointRightUpper = AcGePoint3d(3, 4, 0);
  f->m_pointOrigin = AcGePoint3d(1, 1, 0);
  f->setCurrentCsecType(kVLTCK_thick);
  f->setSteuFace(false);
  f->setCurrentScaleFactor(0.5);
  f->setLaufModus(1);
  f->overrideEditable(false);
  return f;
}

void expectFramesEqual(const VLT_CKmainFrame& want, const VLT_CKmainFrame& got) {
  EXPECT_EQ(got.getCsecNumber(), want.getCsecNumber());
  EXPECT_EQ(got.getPointLeftBottom(), want.getPointLeftBottom());
  EXPECT_EQ(got.getPointRightUpper(), want.getPointRightUpper());
  EXPECT_EQ(got.getPointOrigin(), want.getPointOrigin());
  EXPECT_EQ(got.getCurrentCsecType(), want.getCurrentCsecType());
  EXPECT_EQ(got.getSteuFace(), want.getSteuFace());
  EXPECT_EQ(got.getCurrentScaleFactor(), want.getCurrentScaleFactor());
  // The mode is filed as a boolean, so it is compared as zero or not zero; a mode of 3 need not
  // come back as 3.
  EXPECT_EQ(got.getLaufModus() != 0, want.getLaufModus() != 0);
  // Both checks are needed: the first shows that an override exists, the second which value it
  // gives.
  EXPECT_EQ(got.hasEditableOverride(), want.hasEditableOverride());
  EXPECT_EQ(got.isEditable(), want.isEditable());
}

TEST_F(MainFrameRecord, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CKmainFrame> c;
  c.make = filledFrame;
  c.expectEqual = expectFramesEqual;
  c.change = [](VLT_CKmainFrame& f) {
    // Announces the modification before the number goes from 12 to 13, so that undo has the
    // earlier state to return to.
    f.assertWriteEnabled();
    f.setCsecNumber(13);
  };
  vlt::kit::testing::expectRoundTrips(c);
}

// Sets members that are not part of the record and expects the values of a new frame after
// reopening: 70 instead of 99, and distance 0 instead of that to (7, 7, 0).
TEST_F(MainFrameRecord, WritesItsFieldsInOrderAndKeepsNoRuntimeMember) {
  const AcDbObjectId id = add(filledFrame());
  {
    auto f = open<VLT_CKmainFrame>(id, AcDb::kForWrite);
    f->setcurrentCsecSPTNumber(99);
    f->m_pointMa = AcGePoint3d(7, 7, 0);
    f->addToStageNumberSet(2);
  }
  auto back = reopened();
  auto f = open<VLT_CKmainFrame>(idIn(*back, id));
  EXPECT_EQ(f->getcurrentCsecSPTNumber(), 70);
  EXPECT_EQ(f->getMaMiDistance(), 0.0);
  // The thick type alone would be editable, so false here comes from the filed override.
  EXPECT_FALSE(f->isEditable());
}

// A binary record of `version`: the entity's part, then the items the
// version holds.
std::unique_ptr<BinaryDwgFiler> olderRecord(AcDbDatabase* db, const VLT_CKmainFrame& entityPart, int version,
                                            std::uint32_t endMarker = VLT_CKmainFrame::kEndMarker) {
  return recordOf(db, [&](BinaryDwgFiler& out) {
    // The qualified call writes the entity's part alone; a plain call would run the frame's own
    // writer and add its current fields.
    entityPart.AcDbEntity::dwgOutFields(&out);
    out.writeInt32(version);
    out.writeInt32(8);
    out.writePoint3d(AcGePoint3d(1, 2, 0));
    out.writePoint3d(AcGePoint3d(3, 4, 0));
    out.writePoint3d(AcGePoint3d(5, 6, 0));
    out.writeString(L"kVLTCK_thin");
    // Versions from 105 on hold the face flag, the scale and the mode, and those from 107 on also
    // the override flag. So 104 has neither group, 106 the first and 110 both.
    if (version >= 105) {
      out.writeBool(false);
      out.writeDouble(4.0);
      out.writeBoolean(Adesk::kTrue);
    }
    if (version >= 107) out.writeBool(false);
    // The end marker closes the record in each version; a test can pass another value to have the
    // record refused.
    out.writeUInt32(endMarker);
  });
}

TEST_F(MainFrameRecord, ReadsOlderVersionsWithWhatTheyHold) {
  VLT_CKmainFrame plain;
  {
    VLT_CKmainFrame f;
    // An override is set before each read in this test, so its absence afterwards is the work of
    // the read and not the state of a new frame.
    f.overrideEditable(true);
    auto in = olderRecord(db, plain, 104);
    EXPECT_EQ(f.dwgInFields(in.get()), Acad::eOk);
    EXPECT_EQ(f.getCsecNumber(), 8);
    EXPECT_EQ(f.getCurrentCsecType(), kVLTCK_thin);
    EXPECT_EQ(f.getPointOrigin(), AcGePoint3d(5, 6, 0));
    // Version 104 holds no face flag and no scale, so both keep the values of a new frame.
    EXPECT_TRUE(f.getSteuFace());
    EXPECT_EQ(f.getCurrentScaleFactor(), 1.0);
    EXPECT_FALSE(f.hasEditableOverride()) << "older records remove the override";
  }
  {
    VLT_CKmainFrame f;
    f.overrideEditable(true);
    auto in = olderRecord(db, plain, 106);
    EXPECT_EQ(f.dwgInFields(in.get()), Acad::eOk);
    EXPECT_FALSE(f.getSteuFace());
    EXPECT_EQ(f.getCurrentScaleFactor(), 4.0);
    EXPECT_NE(f.getLaufModus(), 0);
    EXPECT_FALSE(f.hasEditableOverride());
  }
  {
    VLT_CKmainFrame f;
    f.overrideEditable(true);
    auto in = olderRecord(db, plain, 110);
    EXPECT_EQ(f.dwgInFields(in.get()), Acad::eOk);
    EXPECT_FALSE(f.hasEditableOverride()) << "a record without override restores none";
  }
}

// The fields are those of a readable version 110 record; the marker alone differs, so the refusal
// rests on it.
TEST_F(MainFrameRecord, AWrongEndMarkerIsRefused) {
  VLT_CKmainFrame plain;
  VLT_CKmainFrame f;
  auto in = olderRecord(db, plain, 110, 0xFAED01A4u);
  EXPECT_EQ(f.dwgInFields(in.get()), Acad::eMakeMeProxy);
}

TEST_F(MainFrameRecord, ARecordThatEndsEarlyAnswersTheFirstFailingStatus) {
  VLT_CKmainFrame plain;
  auto whole = olderRecord(db, plain, 110);
  const std::vector<std::uint8_t> bytes = whole->data();
  // The cuts give no data at all, two bytes, half the record, and the record without its last
  // byte, which breaks the end marker.
  for (std::size_t cut : {std::size_t{0}, std::size_t{2}, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CKmainFrame f;
    EXPECT_NE(f.dwgInFields(&in), Acad::eOk) << cut;
  }
}

// Writes version 111 and one more value without fields or end marker, so the version number alone
// must lead to the proxy.
TEST_F(MainFrameRecord, ANewerRecordStaysAProxyWrittenBackUnchanged) {
  vlt::kit::testing::expectNewerRecordStaysAProxy(filledFrame(), [](AcDbObject& o, AcDbDwgFiler& out) {
    static_cast<VLT_CKmainFrame&>(o).AcDbEntity::dwgOutFields(&out);
    out.writeInt32(111);
    out.writeInt32(1);
  });
}

}  // namespace
}  // namespace vlt::ck::test
