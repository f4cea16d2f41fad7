// Dimension styles keep every variable in both drawing files, and ezdxf
// reads the DXF form with the values the style holds.
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "db/dimvars.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace {

using vlt::db::dimvars::Kind;
using vlt::host::testing::Format;
using vlt::host::testing::TestDrawing;

std::string narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }

AcDbObjectId recordIn(AcDbObjectId table, const wchar_t* name) {
  AcDbSymbolTable* t = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(t, table, AcDb::kForRead) != Acad::eOk) return id;
  t->getAt(name, id);
  t->close();
  return id;
}

std::wstring nameOf(AcDbObjectId id) {
  AcDbSymbolTableRecord* r = nullptr;
  if (acdbOpenObject(r, id, AcDb::kForRead) != Acad::eOk) return L"";
  std::wstring name = r->getName();
  r->close();
  return name;
}

// A value for each numeric variable that no default has: its position in
// the table, as a real with a fraction or a small integer.
double valueFor(std::size_t index, Kind kind) {
  if (kind == Kind::kReal) return 0.5 + double(index) / 8.0;
  if (kind == Kind::kBool) return 1.0;
  return double(index % 5 + 1);
}

class DimStyleFiling : public ::testing::Test {
 protected:
  void SetUp() override {
    AcDbDatabase& db = drawing.db();
    vlt::host::testing::addBlock(db, L"_ARCHTICK");
    vlt::host::testing::addBlock(db, L"_DOT");
    vlt::host::testing::addBlock(db, L"_OPEN30");
    AcDbLinetypeTable* lts = nullptr;
    ASSERT_EQ(db.getLinetypeTable(lts, AcDb::kForWrite), Acad::eOk);
    auto* dashed = new AcDbLinetypeTableRecord();
    dashed->setName(L"DASHED");
    ASSERT_EQ(lts->add(linetype, dashed), Acad::eOk);
    dashed->close();
    lts->close();
    AcDbDimStyleTable* styles = nullptr;
    ASSERT_EQ(db.getDimStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbDimStyleTableRecord();
    style->setName(L"VELT");
    const auto vars = vlt::db::dimvars::all();
    for (std::size_t i = 0; i < vars.size(); ++i) {
      const auto& v = vars[i];
      if (vlt::db::dimvars::numeric(v.kind)) {
        ASSERT_EQ(style->setVariable(v.name, valueFor(i, v.kind)), Acad::eOk);
      }
    }
    style->setTextVariable(L"DIMPOST", L"<> m");
    style->setTextVariable(L"DIMAPOST", L"[] cm");
    style->setIdVariable(L"DIMBLK", recordIn(db.blockTableId(), L"_ARCHTICK"));
    style->setIdVariable(L"DIMBLK1", recordIn(db.blockTableId(), L"_DOT"));
    style->setIdVariable(L"DIMBLK2", recordIn(db.blockTableId(), L"_OPEN30"));
    style->setIdVariable(L"DIMLDRBLK", recordIn(db.blockTableId(), L"_DOT"));
    for (const wchar_t* lt : {L"DIMLTYPE", L"DIMLTEX1", L"DIMLTEX2"}) style->setIdVariable(lt, linetype);
    style->setVariable(L"VLTEXTRA", 1.0 / 3.0);
    style->setDimtxsty(db.textstyle());
    ASSERT_EQ(styles->add(styleId, style), Acad::eOk);
    style->close();
    styles->close();
  }

  TestDrawing drawing;
  AcDbObjectId styleId, linetype;
};

// Each variable read back from the other drawing's style of that name.
void expectSameStyle(AcDbObjectId want, AcDbDatabase& back, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT) {
  AcDbDimStyleTableRecord* a = nullptr;
  AcDbDimStyleTableRecord* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, want, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, recordIn(back.dimStyleTableId(), L"VELT"), AcDb::kForRead), Acad::eOk);
  for (const auto& v : vlt::db::dimvars::all()) {
    SCOPED_TRACE(narrow(v.name));
    if (version < v.since && v.r12NameCode == 0) continue;
    if (vlt::db::dimvars::numeric(v.kind)) {
      double x = 0, y = 0;
      ASSERT_TRUE(a->getVariable(v.name, x));
      EXPECT_TRUE(b->getVariable(v.name, y));
      EXPECT_EQ(x, y);
    } else if (v.kind == Kind::kText) {
      std::wstring x, y;
      a->getTextVariable(v.name, x);
      b->getTextVariable(v.name, y);
      EXPECT_EQ(narrow(x), narrow(y));
    } else if (v.kind == Kind::kBlock || v.kind == Kind::kLinetype) {
      AcDbObjectId x, y;
      a->getIdVariable(v.name, x);
      b->getIdVariable(v.name, y);
      EXPECT_EQ(narrow(nameOf(x)), narrow(nameOf(y)));
    } else {
      EXPECT_EQ(narrow(nameOf(a->dimtxsty())), narrow(nameOf(b->dimtxsty())));
    }
  }
  if (version >= AcDb::kDHL_1015) {
    double extra = 0;
    EXPECT_TRUE(b->getVariable(L"VLTEXTRA", extra));
    EXPECT_EQ(extra, 1.0 / 3.0);
  }
  a->close();
  b->close();
}

TEST_F(DimStyleFiling, EveryVariableReadsBackFromBothDrawingFiles) {
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    std::unique_ptr<AcDbDatabase> back = vlt::host::testing::reopened(drawing.db(), format);
    ASSERT_NE(back, nullptr);
    expectSameStyle(styleId, *back);
  }
}

TEST_F(DimStyleFiling, OlderDxfVersionsKeepWhatTheyHave) {
  for (AcDb::AcDbDwgVersion version : {AcDb::kDHL_1009, AcDb::kDHL_1015, AcDb::kDHL_1800}) {
    SCOPED_TRACE(int(version));
    std::string dxf;
    ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf, version).ok());
    auto back = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDxf(*back, dxf).ok());
    expectSameStyle(styleId, *back, version);
    // The arrows by name in R12, by their blocks' handles later.
    const std::string record = vlt::host::testing::dxfRecordOf(dxf, AcDbHandle(styleId.handle()));
    const bool r12 = version < AcDb::kDHL_1015;
    EXPECT_EQ(record.find("  5\n_ARCHTICK\n") != std::string::npos, r12) << record;
    EXPECT_EQ(record.find("342\n") != std::string::npos, !r12) << record;
  }
}

// ezdxf's names are the variables' in lower case; records come by name.
TEST_F(DimStyleFiling, EzdxfReadsTheValuesTheStyleHolds) {
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf).ok());
  std::string checks = "s = doc.dimstyles.get('VELT')\nbad = []\n";
  AcDbDimStyleTableRecord* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
  for (const auto& v : vlt::db::dimvars::all()) {
    std::wstring lower = v.name;
    for (wchar_t& c : lower) c = wchar_t(std::towlower(c));
    std::string want;
    if (vlt::db::dimvars::numeric(v.kind)) {
      double x = 0;
      style->getVariable(v.name, x);
      want = std::to_string(x);
      checks += "if abs(float(s.dxf.get('" + narrow(lower) + "', -1e9)) - " + want + ") > 1e-9: bad.append('" +
                narrow(v.name) + "')\n";
      continue;
    }
    if (v.kind == Kind::kText) {
      std::wstring t;
      style->getTextVariable(v.name, t);
      want = narrow(t);
    } else if (v.kind == Kind::kTextStyle) {
      want = narrow(nameOf(style->dimtxsty()));
    } else {
      AcDbObjectId id;
      style->getIdVariable(v.name, id);
      want = narrow(nameOf(id));
    }
    checks += "if s.dxf.get('" + narrow(lower) + "') != '" + want + "': bad.append(('" + narrow(v.name) +
              "', s.dxf.get('" + narrow(lower) + "')))\n";
  }
  style->close();
  checks += "assert not bad, bad\n";
  EXPECT_TRUE(vlt::host::testing::ezdxfAcceptsText(dxf, checks));
}

}  // namespace
