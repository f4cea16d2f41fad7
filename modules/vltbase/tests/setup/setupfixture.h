/*
 * Gives the setup tests a drawing to work in and the data to compare. The fixture owns the
 * database, registers the two custom classes and makes the database the working drawing, then
 * clears the state that outlives a test: the undo flag, the protocol extension, the working
 * drawing and the registry branch. Beside it stand free helpers: one fills a setup object, one
 * writes a binary record in the layout of a given version, and one compares two setup objects
 * through their getters. A derived fixture has to call the base SetUp first and the base TearDown
 * last.
 */
#pragma once
// A working drawing with the setup classes registered, a clean registry of
// the product family and an assertion recorder.
#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "rx/rxclass.h"
#include "vlt_assert/recorder.h"
#include "vltbase/objsetup.h"
#include "vltbase/registry.h"
#include "vltbase/registryobject.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <memory>

namespace vlt::base::testing {

// Every field of the setup object set to a value other than its default.
inline void fillNonDefaults(VLT_CObjSetup& s) {
  // Seven different weights, so that two swapped indices show up. The last two are the symbolic
  // values, which are negative and so also test that the sign is kept.
  constexpr AcDb::LineWeight kWeights[7] = {AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt200,
                                            AcDb::kLnWt211, AcDb::kLnWtByLayer, AcDb::kLnWtByLwDefault};
  for (int i = 0; i < 7; ++i) {
    // Every index gets its own values: index 2 has colour 12, text height 2.5 and dimension style
    // DSC.
    s.setColor(i, short(10 + i));
    s.setLineWeight(i, kWeights[i]);
    s.setTxtHeight(i, 0.5 + i);
    s.setDimStyle(i, CString(L"DS") + CString(wchar_t(L'A' + i)));
  }
  s.setUseAnnotativeMode(short(0));
  s.setThp(0.25);
  s.setLayDefFile(CString(L"mine.ldf"));
  s.setMasstab(125.0);
  s.setDaradavUersion(CString(L"20.0 Build"));
  s.setVportSecScale(short(0));
  s.setDimRoundMode(short(2));
  s.setSmallMm(short(0));
  // Already a unit vector, as 0.36 + 0.64 = 1, so normalising it would leave its direction and
  // length as they are.
  s.setSetupZDir(AcGeVector3d(0.6, 0, 0.8));
  s.setSetupAng(1.25);
  s.setByLayerOnly(1L);
  s.setDispCoorZval(1L);
  s.setLastPosition(CString(L"POS17"));
}

// The line weights an older record holds: values of AcDb::LineWeight, none
// of them the weight a newer setup gives.
inline constexpr int kOldWeights[7] = {0, 5, 9, 13, 15, 20, 30};

// A binary record of `version` with the items that version holds, each
// with a value that differs from both the new object's and the older
// versions' value.
inline vlt::host::BinaryDwgFiler versionRecord(int version, const int (&weights)[7] = kOldWeights) {
  // The record has no field names or tags, so the order of the writes is the format. A write that
  // is moved or left out shifts everything after it for the reader.
  vlt::host::BinaryDwgFiler out;
  VLT_CObjSetup blank;
  // The qualified call writes just the base class's part, which comes before the version number in
  // the record.
  blank.AcDbObject::dwgOutFields(&out);
  // The range of indices depends on the version: version 1 holds 1 to 5, versions 2 to 10 hold 0
  // to 4, and from 11 on it is 0 to 6. Version 1 therefore gets the colours 41 to 45, version 5
  // gets 40 to 44.
  const int first = version >= 2 ? 0 : 1;
  const int last = version >= 11 ? 6 : version >= 2 ? 4 : 5;
  char byte = 'q';
  out.writeInt16(Adesk::Int16(version));
  // From version 11 on the highest index, 6, is stored ahead of the values; it is one less than
  // their number.
  if (version >= 11) out.writeInt16(6);
  for (int i = first; i <= last; ++i) out.writeInt16(Adesk::Int16(40 + i));
  out.writeDouble(0.5);
  out.writeString(L"old.ldf");
  out.writeDouble(20.0);
  out.writeString(L"1.0");
  if (version < 100) out.writeInt16(99);
  if (version >= 2)
    for (int i = first; i <= last; ++i) out.writeInt16(Adesk::Int16(weights[i]));
  if (version >= 3) {
    out.writeInt16(1);  // VportSecScale
    out.writeInt16(2);  // DimRoundMode
  }
  if (version >= 4) {
    out.writeBChunk(ads_binary{1, &byte});
    out.writeInt32(VLT_CObjSetup::ms_rEvezOdade);
  }
  if (version >= 5) out.writeInt16(1);  // SmallMm
  if (version >= 6) {
    out.writeDouble(1000.0);
    out.writeVector3d(AcGeVector3d(1, 0, 0));
    out.writeDouble(0.75);
  }
  // Versions 6 to 10 carry a second one-byte chunk here, in addition to the one written for
  // version 4 and later.
  if (version >= 6 && version <= 10) out.writeBChunk(ads_binary{1, &byte});
  if (version >= 7) {
    out.writeInt32(1);
    out.writeInt32(1);
  }
  if (version >= 8) out.writeInt32(0);
  if (version >= 9) out.writeString(L"POS9");
  if (version >= 11) {
    for (int i = 0; i <= 6; ++i) out.writeDouble(20.0 + i);
    for (int i = 0; i <= 6; ++i) out.writeString((CString(L"D") + CString(wchar_t(L'0' + i))).GetString());
    out.writeInt16(1);  // UseAnnotativeMode
  }
  // The result is a new filer made from the bytes and the references collected while writing, not
  // the filer that was written to.
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}

// EXPECTs the same fields.
inline void expectSame(const VLT_CObjSetup& a, const VLT_CObjSetup& b) {
  // The index is added to each message because the same four checks run seven times.
  for (int i = 0; i < 7; ++i) {
    short ca = 0, cb = 0;
    AcDb::LineWeight wa{}, wb{};
    double ha = 0, hb = 0;
    CString sa, sb;
    a.getColor(i, ca), b.getColor(i, cb);
    a.getLineWeight(i, wa), b.getLineWeight(i, wb);
    a.getTxtHeight(i, ha), b.getTxtHeight(i, hb);
    a.getDimStyle(i, sa), b.getDimStyle(i, sb);
    EXPECT_EQ(ca, cb) << i;
    EXPECT_EQ(wa, wb) << i;
    EXPECT_EQ(ha, hb) << i;
    EXPECT_EQ(sa, sb) << i;
  }
  // The variables are shared by the getters below, so each pair is compared before the next pair
  // overwrites it.
  short sa = 0, sb = 0;
  double da = 0, db2 = 0;
  long la = 0, lb = 0;
  CString ta, tb;
  AcGeVector3d va, vb;
  a.getUseAnnotativeMode(sa), b.getUseAnnotativeMode(sb);
  EXPECT_EQ(sa, sb);
  a.getThp(da), b.getThp(db2);
  EXPECT_EQ(da, db2);
  a.getLayDefFile(ta), b.getLayDefFile(tb);
  EXPECT_EQ(ta, tb);
  a.getMasstab(da), b.getMasstab(db2);
  EXPECT_EQ(da, db2);
  a.getDaradavUersion(ta), b.getDaradavUersion(tb);
  EXPECT_EQ(ta, tb);
  a.getVportSecScale(sa), b.getVportSecScale(sb);
  EXPECT_EQ(sa, sb);
  a.getDimRoundMode(sa), b.getDimRoundMode(sb);
  EXPECT_EQ(sa, sb);
  a.getSmallMm(sa), b.getSmallMm(sb);
  EXPECT_EQ(sa, sb);
  a.getSetupZDir(va), b.getSetupZDir(vb);
  EXPECT_EQ(va, vb);
  a.getSetupAng(da), b.getSetupAng(db2);
  EXPECT_EQ(da, db2);
  a.getByLayerOnly(la), b.getByLayerOnly(lb);
  EXPECT_EQ(la, lb);
  a.getDispCoorZval(la), b.getDispCoorZval(lb);
  EXPECT_EQ(la, lb);
  a.getLastPosition(ta), b.getLastPosition(tb);
  EXPECT_EQ(ta, tb);
}

class SetupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removes settings left by an earlier run that ended before its TearDown, which would
    // otherwise be read in place of the defaults.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    VLT_CObjSetup::rxInit();
    VLT_CRegistry::rxInit();
    // Has to follow the rxInit calls, because it links the newly registered classes into the
    // runtime class tree.
    acrxBuildClassHierarchy();
    vlt::host::resetDialogs();
    vlt::host::setDialogEcho(false);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    // Runs while the fixture's drawing is still the working one, since the flag is kept per
    // drawing.
    setUndoRedo(false);
    VLT_CProtExtBase::setProtExt(nullptr);
    // The database is a member and is destroyed after TearDown, so the host must let go of it
    // here.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  }

  static void setUndoRedo(bool active, AcDbDatabase* database = nullptr) {
    VLT_DOZTransactionManager::ms_mdiData.get(database).undoRedoActive = active;
  }
  static void setSetupDefault(const wchar_t* name, double value) {
    vlt_writeKey(value, name, vlt::base::kSetupKey, HKEY_CURRENT_USER);
  }

  // Built with a default drawing, so layer zero and the standard dictionaries exist, and without a
  // document. It is created with the fixture, before SetUp runs.
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::base::testing
