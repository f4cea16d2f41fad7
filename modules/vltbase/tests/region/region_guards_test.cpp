// The secondary scale's information editor, the listings, and extensions
// that fail: what a region does when the editor application throws.
#include "region_fixture.h"

#include "acad/commandline.h"
#include "core/stringtable.h"
#include "core/textcodec.h"
#include "ge/matrix3d.h"
#include "mfc/resources.h"

#include <stdexcept>
#include <string>

namespace {

using vlt::base::test::RegionTest;

class ScaleEditor : public VLT_CSecondaryScale2ARX {
 public:
  int calls = 0;
  AcDbEntity* seen = nullptr;
  bool throwInt = false;
  void infoEdit(AcDbEntity* entity) override {
    // The call is noted before the throw, so the test can tell that the editor was reached
    // although the exception does not come out.
    ++calls;
    seen = entity;
    if (throwInt) throw 5;
  }
};

TEST_F(RegionTest, InfoEditGoesToTheExtensionOnly) {
  VLT_CSecondaryScale scale(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 20.0, 0);
  // The fixture resets only the region's extension, so this test clears the secondary scale's
  // itself, here and again at its end.
  VLT_CSecondaryScale::setProtExt(nullptr);
  scale.infoEdit(&scale);  // nothing to call

  ScaleEditor editor;
  VLT_CSecondaryScale::setProtExt(&editor);
  scale.infoEdit(&scale);
  EXPECT_EQ(editor.calls, 1);
  EXPECT_EQ(editor.seen, &scale);
  // The editor application ends its dialog by throwing an int.
  editor.throwInt = true;
  EXPECT_NO_THROW(scale.infoEdit(&scale));
  EXPECT_EQ(editor.calls, 2);
  VLT_CSecondaryScale::setProtExt(nullptr);
}

TEST_F(RegionTest, ListingsShowTheEntityAndTheirValue) {
  VLT_CMultiplArea area(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 3, 0);
  vlt::host::CommandLineCapture capture;
  area.list();
  const std::wstring text = capture.text();
  EXPECT_NE(text.find(L"VLT_CMultiplArea"), std::wstring::npos) << vlt::host::wideToUtf8(text);
  // Without the editor's texts the label is empty; the value is there.
  EXPECT_NE(text.find(L": 3"), std::wstring::npos);

  // Without this the second search would also look through the first listing.
  capture.clear();
  VLT_CSecondaryScale scale(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 20.0, 0);
  scale.list();
  EXPECT_NE(capture.text().find(L"VLT_CSecondaryScale"), std::wstring::npos);
}

// The listing's text of the factor comes from the resources current when it
// runs; a text that is no format for one real is shown as it stands.
TEST_F(RegionTest, TheScaleListingUsesItsTextAsAFormatOnlyWhenItTakesOneReal) {
  // No module is loaded behind this handle. It only serves as the key under which the texts are
  // registered and then looked up.
  const auto module = reinterpret_cast<HMODULE>(0x3350);
  const struct {
    const wchar_t* text;
    // For 20.0 the format %6.2f gives six characters, a space and 20.00, hence the two spaces
    // after the word. The other texts do not take exactly one real: %d and %s expect another type,
    // two %f would read a second value that is not passed, and the last has no place for one.
    const wchar_t* shown;
  } cases[] = {
      {L"Scale %6.2f", L"Scale  20.00"},
      {L"Scale 1:%d", L"Scale 1:%d"},
      {L"Scale %s", L"Scale %s"},
      {L"Scale %f and %f", L"Scale %f and %f"},
      {L"Scale", L"Scale"},
  };
  const HINSTANCE saved = AfxGetResourceHandle();
  VLT_CSecondaryScale scale(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 20.0, 0);
  for (const auto& c : cases) {
    const vlt::host::StringResource table[] = {{335, c.text}};
    // The same table is registered for both languages, so the outcome does not depend on which of
    // the two is current.
    const vlt::host::StringTableRegistrar german(module, vlt::host::Language::de, table);
    const vlt::host::StringTableRegistrar english(module, vlt::host::Language::en, table);
    AfxSetResourceHandle(module);
    vlt::host::CommandLineCapture capture;
    scale.list();
    // The old handle goes back right after the listing, before anything else can look up a text in
    // the table of this round.
    AfxSetResourceHandle(saved);
    const std::wstring text = capture.text();
    // The line break and tab fix where the text starts. What follows it is not checked.
    EXPECT_NE(text.find(std::wstring(L"\n\t") + c.shown), std::wstring::npos)
        << vlt::host::wideToUtf8(c.text) << ": " << vlt::host::wideToUtf8(text);
  }
}

// An editor application whose transformation fails with an exception.
class ThrowingExtension : public VLT_CRegion2ARX {
 public:
  Acad::ErrorStatus erase(VLT_CRegion*, int) override { throw std::runtime_error("erase"); }
  Acad::ErrorStatus explode(const VLT_CRegion*, AcDbVoidPtrArray&) override { throw std::runtime_error("explode"); }
  Acad::ErrorStatus transformBy(VLT_CRegion*, const AcGeMatrix3d&) override { throw std::runtime_error("move"); }
  Acad::ErrorStatus getGripPoints(const VLT_CRegion*, AcDbGripDataPtrArray&, double, int, const AcGeVector3d&,
                                  int) override {
    // The overrides throw both standard exceptions and plain ints, so a handler for std::exception
    // alone would not be enough to pass.
    throw 1;
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CRegion*, const AcDbIntArray&, const AcGeVector3d&, int,
                                     const AcDbVoidPtrArray&) override {
    throw 2;
  }
  void lockDocument(AcDbDatabase*) override {}
  void lockCurrentDocument() override {}
  void unlockDocument() override {}
  CString getCurrentCmd() override { return CString(); }
};

TEST_F(RegionTest, ExceptionsOfTheExtensionAreCaughtAndToldOnce) {
  ThrowingExtension ext;
  VLT_CRegion::setProtExt(&ext);
  VLT_CRegion region;
  // The last argument has to be 0 here. The user coordinate system step would already call
  // transformBy and use up the one message that the test waits for below.
  region.setRect(AcGePoint2d(0, 0), AcGePoint2d(1, 1), 0);
  vlt::host::CommandLineCapture capture;
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
  EXPECT_EQ(region.transformBy(move), Acad::eNotApplicable);
  EXPECT_NE(capture.text().find(L"Kritischer Fehler in VeltCAD"), std::wstring::npos);
  capture.clear();
  // The same operation again: the status, no second message.
  EXPECT_EQ(region.transformBy(move), Acad::eNotApplicable);
  EXPECT_EQ(capture.text().find(L"Kritischer Fehler"), std::wstring::npos);
  AcDbVoidPtrArray pieces;
  // After an exception explode answers eNotApplicable, not the eCannotExplodeEntity it gives when
  // there is no extension at all.
  EXPECT_EQ(region.explode(pieces), Acad::eNotApplicable);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(region.getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotApplicable);
  AcDbVoidPtrArray appData;
  EXPECT_EQ(region.moveGripPointsAt(appData, AcGeVector3d(1, 0, 0), 0), Acad::eNotApplicable);
  AcGePoint2d first;
  region.getPointAt(0, first);
  // Two moves by 1 were tried. The vertex is still at (0, 0), so neither changed the region before
  // failing.
  EXPECT_TRUE(first.isEqualTo(AcGePoint2d(0, 0)));
  // The extension lives on this test's stack, so the region class must let go of it before the
  // test returns.
  VLT_CRegion::setProtExt(nullptr);
}

}  // namespace
