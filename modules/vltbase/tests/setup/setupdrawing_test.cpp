// The setup object and the dialog settings in saved drawings, binary and
// DXF, with the DXF checked by an outside reader.
#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "db/testing/ezdxf.h"
#include "setupfixture.h"
#include "vltbase/dialogsettings.h"
#include "vltbase/hostservices.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using vlt::base::testing::SetupFixture;

// Writes known values into the fixture's drawing before each test; a test saves that drawing,
// reads the file into a second database and hands it to expectValues. The files go into a
// directory that TearDown removes.
class SetupDrawing : public SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    // The process id keeps test runs that go on at the same time out of each other's directory.
    dir = fs::temp_directory_path() / ("vltbase_setup_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
    ASSERT_EQ(vlt_setDwgScaleToSetup(125.0, db.get()), Acad::eOk);
    ASSERT_EQ(vlt_setLastPosition(CString(L"POS7"), db.get()), Acad::eOk);
    ASSERT_EQ(vlt_setSetupAngToSetup(0.25, db.get()), Acad::eOk);
    const AcDbObjectId veltcad = vlt_getDictId(L"VELTCAD", db.get());
    vlt_writeRegistry(12, CString(L"Bars"), CString(L"Count"), veltcad, CString(L"Software\\Veltrane\\D"), false);
    // The text holds a character outside ASCII, so a file format that damages the encoding shows
    // up when the value is compared.
    vlt_writeRegistry(CString(L"\u00e4x"), CString(L"Bars"), CString(L"Name"), veltcad, CString(L"Software\\Veltrane\\D"),
                      false);
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code doesn't throw, so a failed removal can't keep the base
    // TearDown from running.
    fs::remove_all(dir, ec);
    SetupFixture::TearDown();
  }
  // The values written in SetUp, as the drawing `back` holds them.
  void expectValues(AcDbDatabase* back) {
    // Makes the drawing read back the working one, so that a lookup falling back on the working
    // drawing can't find the original's values and pass by accident.
    acdbHostApplicationServices()->setWorkingDatabase(back);
    EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(back), 125.0);
    EXPECT_STREQ(vlt_getLastPosition(back).GetString(), L"POS7");
    EXPECT_EQ(vlt_getSetupAngFromSetup(back), 0.25);
    EXPECT_EQ(back->insunits(), AcDb::kUnitsMillimeters);
    const AcDbObjectId veltcad = vlt_getDictId(L"VELTCAD", back);
    // Neither the start value 0 nor the -1 passed to the read equals the stored 12, so a read that
    // finds nothing fails the comparison.
    int count = 0;
    CString name;
    vlt_readRegistry(count, CString(L"Bars"), CString(L"Count"), veltcad, CString(L"Software\\Veltrane\\D"), -1, false);
    vlt_readRegistry(name, CString(L"Bars"), CString(L"Name"), veltcad, CString(L"Software\\Veltrane\\D"), CString(),
                     false);
    EXPECT_EQ(count, 12);
    EXPECT_STREQ(name.GetString(), L"\u00e4x");
    // Must be put back before returning: the database passed in is a local of the test and is
    // destroyed when the test ends.
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  fs::path dir;
};

TEST_F(SetupDrawing, BinaryDrawingKeepsTheSetupAndTheDialogSettings) {
  const std::wstring name = (dir / "plan.vdwg").wstring();
  ASSERT_EQ(db->saveAs(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  // The first argument leaves out the default drawing, as a database that is to be filled from a
  // file must start empty.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  expectValues(&back);
}

TEST_F(SetupDrawing, DxfDrawingIsReadByAnOutsideReaderAndReadsBack) {
  const std::wstring name = (dir / "plan.dxf").wstring();
  ASSERT_EQ(db->dxfOut(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  // The class names here are DXF names, which is why the registry object appears in capitals while
  // the setup object keeps its mixed case.
  EXPECT_TRUE(vlt::host::testing::ezdxfAccepts(dir / "plan.dxf",
                                               "kinds = [o.dxftype() for o in doc.objects]\n"
                                               "assert 'VLT_CObjSetup' in kinds and 'VLT_CREGISTRY' in kinds, kinds\n"
                                               "veltcad = doc.rootdict.get('VELTCAD')\n"
                                               "assert veltcad is not None and 'SETUP' in veltcad and 'REGISTRY' in veltcad\n"));
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.dxfIn(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  expectValues(&back);
}

}  // namespace
