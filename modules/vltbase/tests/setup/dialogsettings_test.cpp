// Dialog settings kept in the drawing with their registry mirror.
#include "db/dbdict.h"
#include "setupfixture.h"
#include "vltbase/dialogsettings.h"
#include "vltbase/hostservices.h"

namespace {

using vlt::base::testing::SetupFixture;

constexpr const wchar_t* kKeyPath = L"Software\\Veltrane\\Dialogs";
// The last part is the literal word dialogBoxName, not the name of a dialog, so values of all
// dialogs meet under this one key.
constexpr const wchar_t* kMirror = L"Software\\Veltrane\\Dialogs\\dialogBoxName";

class DialogSettings : public SetupFixture {
 protected:
  // The override hides the base version, which therefore has to be called explicitly.
  void SetUp() override {
    SetupFixture::SetUp();
    dictId = vlt_getDictId(L"VELTCAD", db.get());
    ASSERT_FALSE(dictId.isNull());
  }
  // Goes from the dictionary to REGISTRY and on to the dialog's entry, closing each dictionary
  // once the next id is known. The results of getAt() aren't checked, because a missing entry
  // leaves the id null and the following open fails. The object comes back open for read and the
  // caller has to close it; null means that some step was missing.
  VLT_CRegistry* openRegistry(const wchar_t* dialog) {
    AcDbDictionary* parent = nullptr;
    if (acdbOpenObject(parent, dictId, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbObjectId regId, entryId;
    parent->getAt(L"REGISTRY", regId);
    parent->close();
    AcDbDictionary* reg = nullptr;
    if (acdbOpenObject(reg, regId, AcDb::kForRead) != Acad::eOk) return nullptr;
    reg->getAt(dialog, entryId);
    reg->close();
    VLT_CRegistry* object = nullptr;
    acdbOpenObject(object, entryId, AcDb::kForRead);
    return object;
  }
  AcDbObjectId dictId;
};

// Three sources are told apart by their numbers: 11 is the default, 22 the mirror and 33 the
// drawing.
TEST_F(DialogSettings, ReadFallsBackToTheMirrorUntilTheDrawingHoldsTheValue) {
  int width = 0;
  vlt_readRegistry(width, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), 11, false);
  EXPECT_EQ(width, 11) << "nothing anywhere: the default";
  vlt_writeKey(22, L"Width", kMirror, HKEY_CURRENT_USER);
  vlt_readRegistry(width, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), 11, false);
  EXPECT_EQ(width, 22) << "the mirror";
  EXPECT_EQ(openRegistry(L"Bars"), nullptr) << "reading creates nothing";

  // With false as the last argument, a write goes to the drawing alone. The mirror still holds 22,
  // which the registry-only read below confirms.
  vlt_writeRegistry(33, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), false);
  VLT_CRegistry* reg = openRegistry(L"Bars");
  ASSERT_NE(reg, nullptr) << "REGISTRY and the dialog's object were created";
  // An object left open for read would block the next write to the same dialog, which needs it
  // open for write.
  reg->close();
  vlt_readRegistry(width, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), 11, false);
  EXPECT_EQ(width, 33) << "the drawing wins over the mirror";
  vlt_readRegistry(width, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), 11, true);
  EXPECT_EQ(width, 22) << "registry only";

  // All three types; a text and a real stored in the drawing.
  vlt_writeRegistry(2.5, CString(L"Bars"), CString(L"Gap"), dictId, CString(kKeyPath), true);
  vlt_writeRegistry(CString(L"Q"), CString(L"Bars"), CString(L"Mark"), dictId, CString(kKeyPath), true);
  double gap = 0;
  CString mark;
  vlt_readRegistry(gap, CString(L"Bars"), CString(L"Gap"), dictId, CString(kKeyPath), 0.0, false);
  vlt_readRegistry(mark, CString(L"Bars"), CString(L"Mark"), dictId, CString(kKeyPath), CString(L"-"), false);
  EXPECT_EQ(gap, 2.5);
  EXPECT_STREQ(mark.GetString(), L"Q");
  // Cleared first, so that 2.5 can only come from the mirror this time.
  gap = 0;
  vlt_readRegistry(gap, CString(L"Bars"), CString(L"Gap"), dictId, CString(kKeyPath), 0.0, true);
  EXPECT_EQ(gap, 2.5) << "written to the mirror too";

  // A value of another type in the drawing is not taken for this one.
  vlt_readRegistry(gap, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), 9.5, false);
  // Width is held as an integer, 33 in the drawing and 22 in the mirror. Asked for as a real,
  // neither is converted and the default is returned.
  EXPECT_EQ(gap, 9.5);
  EXPECT_TRUE(asserts.empty());
}

// The mirror path has no part for the dialog, so First and Second write Size to the same place and
// the later 2 replaces the 1. In the drawing each dialog has an object of its own.
TEST_F(DialogSettings, EveryDialogSharesOneMirrorKey) {
  vlt_writeRegistry(1, CString(L"First"), CString(L"Size"), dictId, CString(kKeyPath), true);
  vlt_writeRegistry(2, CString(L"Second"), CString(L"Size"), dictId, CString(kKeyPath), true);
  int size = 0;
  vlt_readRegistry(size, CString(L"First"), CString(L"Size"), dictId, CString(kKeyPath), 0, true);
  EXPECT_EQ(size, 2) << "the second dialog overwrote the first one's mirror value";
  vlt_readRegistry(size, CString(L"First"), CString(L"Size"), dictId, CString(kKeyPath), 0, false);
  EXPECT_EQ(size, 1) << "the drawing keeps them apart";

  // An empty text is not mirrored.
  vlt_writeRegistry(CString(L"kept"), CString(L"First"), CString(L"Name"), dictId, CString(kKeyPath), true);
  // This write leaves the earlier mirror value standing, so a registry-only read can return a text
  // that was meanwhile emptied in the drawing.
  vlt_writeRegistry(CString(), CString(L"First"), CString(L"Name"), dictId, CString(kKeyPath), true);
  CString name;
  vlt_readRegistry(name, CString(L"First"), CString(L"Name"), dictId, CString(kKeyPath), CString(), true);
  EXPECT_STREQ(name.GetString(), L"kept");
}

TEST_F(DialogSettings, ACallersOwnManagerSharesTheOpenDictionary) {
  // Without host transactions (a save, UNDO) the caller's manager holds its
  // dictionary open for write; the settings are still kept in it.
  VLT_OverrideTransactionManagerMethod direct(false);
  VLT_DOZTransactionManager outer(db.get());
  AcDbObject* parent = nullptr;
  ASSERT_EQ(outer.getObject(parent, dictId, AcDb::kForWrite), Acad::eOk);
  // The dictionary is already open for write in the outer manager, so a second, independent open
  // of it would fail. The write has to reach it through the manager that holds it.
  vlt_writeRegistry(7, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), false);
  int width = 0;
  vlt_readRegistry(width, CString(L"Bars"), CString(L"Width"), dictId, CString(kKeyPath), 0, false);
  EXPECT_EQ(width, 7);
  // Looked up through the pointer the outer manager still holds: REGISTRY was added to that very
  // dictionary.
  AcDbObjectId regId;
  EXPECT_EQ(AcDbDictionary::cast(parent)->getAt(L"REGISTRY", regId), Acad::eOk);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DialogSettings, BadNamesAndDictionariesAreReported) {
  int v = 0;
  // An empty dialog name is reported, and the caller still gets a usable value, the default 4.
  vlt_readRegistry(v, CString(), CString(L"X"), dictId, CString(kKeyPath), 4, false);
  EXPECT_EQ(v, 4);
  EXPECT_EQ(asserts.count("!dialogBoxName.IsEmpty()"), 1u);
  // A caller's id that is no dictionary: reported, the mirror answers.
  const AcDbObjectId setupId = vlt_setupDictId(db.get());
  asserts.clear();
  vlt_writeRegistry(5, CString(L"D"), CString(L"X"), setupId, CString(kKeyPath), false);
  EXPECT_EQ(asserts.count("pParentDict"), 1u);
  // The rejected write stored 5 neither in the drawing nor, because of its false, in the mirror.
  // The read therefore ends at its default 6.
  vlt_readRegistry(v, CString(L"D"), CString(L"X"), setupId, CString(kKeyPath), 6, false);
  EXPECT_EQ(v, 6);
}

}  // namespace
