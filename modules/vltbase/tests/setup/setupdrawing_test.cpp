// The setup object and the dialog settings in saved drawings, binary and
// DXF, with the DXF checked by an outside reader.
#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "setupfixture.h"
#include "vltbase/dialogsettings.h"
#include "vltbase/hostservices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using vlt::base::testing::SetupFixture;

class SetupDrawing : public SetupFixture {
 protected:
  void SetUp() override {
    SetupFixture::SetUp();
    dir = fs::temp_directory_path() / ("vltbase_setup_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
    ASSERT_EQ(vlt_setDwgScaleToSetup(125.0, db.get()), Acad::eOk);
    ASSERT_EQ(vlt_setLastPosition(CString(L"POS7"), db.get()), Acad::eOk);
    ASSERT_EQ(vlt_setSetupAngToSetup(0.25, db.get()), Acad::eOk);
    const AcDbObjectId veltcad = vlt_getDictId(L"VELTCAD", db.get());
    vlt_writeRegistry(12, CString(L"Bars"), CString(L"Count"), veltcad, CString(L"Software\\Veltrane\\D"), false);
    vlt_writeRegistry(CString(L"\u00e4x"), CString(L"Bars"), CString(L"Name"), veltcad, CString(L"Software\\Veltrane\\D"),
                      false);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
    SetupFixture::TearDown();
  }
  // The values written in SetUp, as the drawing `back` holds them.
  void expectValues(AcDbDatabase* back) {
    acdbHostApplicationServices()->setWorkingDatabase(back);
    EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(back), 125.0);
    EXPECT_STREQ(vlt_getLastPosition(back).GetString(), L"POS7");
    EXPECT_EQ(vlt_getSetupAngFromSetup(back), 0.25);
    EXPECT_EQ(back->insunits(), AcDb::kUnitsMillimeters);
    const AcDbObjectId veltcad = vlt_getDictId(L"VELTCAD", back);
    int count = 0;
    CString name;
    vlt_readRegistry(count, CString(L"Bars"), CString(L"Count"), veltcad, CString(L"Software\\Veltrane\\D"), -1, false);
    vlt_readRegistry(name, CString(L"Bars"), CString(L"Name"), veltcad, CString(L"Software\\Veltrane\\D"), CString(),
                     false);
    EXPECT_EQ(count, 12);
    EXPECT_STREQ(name.GetString(), L"\u00e4x");
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  fs::path dir;
};

TEST_F(SetupDrawing, BinaryDrawingKeepsTheSetupAndTheDialogSettings) {
  const std::wstring name = (dir / "plan.vdwg").wstring();
  ASSERT_EQ(db->saveAs(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  expectValues(&back);
}

TEST_F(SetupDrawing, DxfDrawingIsReadByAnOutsideReaderAndReadsBack) {
  const std::wstring name = (dir / "plan.dxf").wstring();
  ASSERT_EQ(db->dxfOut(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0) {
    const fs::path script = dir / "check.py";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "auditor = doc.audit()\n"
                             "for e in auditor.errors: print(e.message)\n"
                             "kinds = [o.dxftype() for o in doc.objects]\n"
                             "ok = 'VLT_CObjSetup' in kinds and 'VLT_CREGISTRY' in kinds\n"
                             "veltcad = doc.rootdict.get('VELTCAD')\n"
                             "ok = ok and veltcad is not None and 'SETUP' in veltcad and 'REGISTRY' in veltcad\n"
                             "sys.exit(0 if ok and not auditor.has_errors else 1)\n";
    const std::string command = "/usr/bin/python3 " + script.string() + " " + (dir / "plan.dxf").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << "the outside reader refused or missed the objects";
  } else {
    ADD_FAILURE() << "python3-ezdxf is missing (scripts/setup installs it)";
  }
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.dxfIn(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  expectValues(&back);
}

}  // namespace
