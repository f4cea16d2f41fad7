// Dimension styles keep every variable in both drawing files, and ezdxf
// reads the DXF form with the values the style holds.
#include "db/dbsymtb.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "db/dimvars.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <sstream>
#include <string>

namespace {

using vlt::db::dimvars::Kind;
using vlt::host::testing::Format;
using vlt::host::testing::TestDrawing;

// Each wide character is cut down to one char, which is right for ASCII alone. The names and texts
// this fixture sets are ASCII, so nothing is lost before they are compared or put into a script.
std::string narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }

// Looks a record up by name, because an id belongs to one database and can't be used to find the
// same style in a reopened drawing. A table that does not open gives a null id. The table is
// closed again before returning, so a later open for write is not blocked by it.
AcDbObjectId recordIn(AcDbObjectId table, const wchar_t* name) {
  AcDbSymbolTable* t = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(t, table, AcDb::kForRead) != Acad::eOk) return id;
  t->getAt(name, id);
  t->close();
  return id;
}

// The name is copied into a string before the record is closed. An id that does not open gives an
// empty name, so two references that are both unset compare as equal.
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
  // Eighths are exact in binary and need at most three decimals, so they stand up to exact
  // comparison and to the six decimals of std::to_string. Index 3 gives 0.875.
  if (kind == Kind::kReal) return 0.5 + double(index) / 8.0;
  if (kind == Kind::kBool) return 1.0;
  // Stays within 1 to 5 and is never zero: index 7 gives 7 % 5 + 1 = 3.
  return double(index % 5 + 1);
}

class DimStyleFiling : public ::testing::Test {
 protected:
  // The order matters: the blocks and the linetype must be in the drawing before the style can
  // refer to them by id. A failed ASSERT here ends SetUp, and gtest then does not run the test
  // body.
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
    // Once added, the record belongs to the database and is still open, so it is closed here and
    // not deleted.
    dashed->close();
    lts->close();
    AcDbDimStyleTable* styles = nullptr;
    ASSERT_EQ(db.getDimStyleTable(styles, AcDb::kForWrite), Acad::eOk);
    auto* style = new AcDbDimStyleTableRecord();
    style->setName(L"VELT");
    const auto vars = vlt::db::dimvars::all();
    // The index is the variable's position in the table, so moving an entry changes the value it
    // is given. Tests therefore read the expected value from the style instead of repeating
    // numbers.
    for (std::size_t i = 0; i < vars.size(); ++i) {
      const auto& v = vars[i];
      if (vlt::db::dimvars::numeric(v.kind)) {
        ASSERT_EQ(style->setVariable(v.name, valueFor(i, v.kind)), Acad::eOk);
      }
    }
    // These texts end up inside single-quoted Python strings in the ezdxf test, so a quote or a
    // backslash here would break that script.
    style->setTextVariable(L"DIMPOST", L"<> m");
    style->setTextVariable(L"DIMAPOST", L"[] cm");
    // DIMBLK, DIMBLK1 and DIMBLK2 get three different blocks, so a mix-up between them shows as a
    // wrong name.
    style->setIdVariable(L"DIMBLK", recordIn(db.blockTableId(), L"_ARCHTICK"));
    style->setIdVariable(L"DIMBLK1", recordIn(db.blockTableId(), L"_DOT"));
    style->setIdVariable(L"DIMBLK2", recordIn(db.blockTableId(), L"_OPEN30"));
    style->setIdVariable(L"DIMLDRBLK", recordIn(db.blockTableId(), L"_DOT"));
    for (const wchar_t* lt : {L"DIMLTYPE", L"DIMLTEX1", L"DIMLTEX2"}) style->setIdVariable(lt, linetype);
    // One third has no finite binary or decimal form, so it compares equal after a round trip only
    // if the real was filed with enough digits.
    style->setVariable(L"VLTEXTRA", 1.0 / 3.0);
    style->setDimtxsty(db.textstyle());
    ASSERT_EQ(styles->add(styleId, style), Acad::eOk);
    style->close();
    styles->close();
  }

  TestDrawing drawing;
  // Both ids belong to `drawing` and are set by SetUp; in a database read back, the style is
  // looked up by its name.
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
    // Both conditions must hold for a skip: a variable newer than the version is still compared if
    // it has an R12 name code.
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
      // Ids of two databases never match, so references are compared by the names of the records
      // they point to.
      EXPECT_EQ(narrow(nameOf(x)), narrow(nameOf(y)));
    } else {
      EXPECT_EQ(narrow(nameOf(a->dimtxsty())), narrow(nameOf(b->dimtxsty())));
    }
  }
  // VLTEXTRA is checked by itself, and not for versions before kDHL_1015.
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
    // Built without the default drawing, so that what is compared came from the DXF text.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    ASSERT_TRUE(vlt::host::readDxf(*back, dxf).ok());
    expectSameStyle(styleId, *back, version);
    // The arrows by name in R12, by their blocks' handles later.
    const std::string record = vlt::host::testing::dxfRecordOf(dxf, AcDbHandle(styleId.handle()));
    const bool r12 = version < AcDb::kDHL_1015;
    // Comparing with r12 tests presence and absence at once: for kDHL_1009 the name under group 5
    // must be there and 342 must not, and for the two later versions it is the other way round.
    EXPECT_EQ(record.find("  5\n_ARCHTICK\n") != std::string::npos, r12) << record;
    EXPECT_EQ(record.find("342\n") != std::string::npos, !r12) << record;
  }
}

// ezdxf's names are the variables' in lower case; records come by name.
TEST_F(DimStyleFiling, EzdxfReadsTheValuesTheStyleHolds) {
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf).ok());
  // Mismatches are gathered in `bad` and asserted at the end, so one run reports every variable
  // that differs.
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
      // The default of -1e9 is far from any value the style holds, so a variable ezdxf does not
      // have counts as a mismatch.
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
    // A missing attribute comes back as None, which equals no string, so it is reported too.
    checks += "if s.dxf.get('" + narrow(lower) + "') != '" + want + "': bad.append(('" + narrow(v.name) +
              "', s.dxf.get('" + narrow(lower) + "')))\n";
  }
  style->close();
  checks += "assert not bad, bad\n";
  EXPECT_TRUE(vlt::host::testing::ezdxfAcceptsText(dxf, checks));
}

// The header's variables of a DXF text by name: the value of each.
std::map<std::string, std::string> headerOf(const std::string& dxf) {
  std::map<std::string, std::string> header;
  std::istringstream in(dxf);
  std::string code, value, name;
  auto trim = [](std::string s) {
    // For a string of nothing but spaces find_first_not_of gives npos, and the erase then empties
    // it.
    s.erase(0, s.find_first_not_of(' '));
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
  };
  while (std::getline(in, code) && std::getline(in, value)) {
    code = trim(code);
    value = trim(value);
    // Stops at the first ENDSEC, so HEADER has to be the first section of the text.
    if (code == "0" && value == "ENDSEC") break;
    // Just the first group after a name is kept: of a point that is its x, and a name that comes
    // again does not replace the earlier value.
    if (code == "9") name = value;
    else if (!name.empty() && header.count(name) == 0) header[name] = value;
  }
  return header;
}

// Programs that size dimensions from the header (DIMSCALE, DIMASZ, DIMTXT,
// ...) draw them as the current style does: the header holds what the
// style holds, in every version that has the variable.
TEST_F(DimStyleFiling, TheHeaderHoldsTheCurrentStylesVariables) {
  ASSERT_EQ(drawing.db().setDimstyle(styleId), Acad::eOk);
  AcDbDimStyleTableRecord* style = nullptr;
  // The style stays open for read while the drawing is written in each version, as the expected
  // values are taken from it inside the loop.
  ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
  for (AcDb::AcDbDwgVersion version : {AcDb::kDHL_1009, AcDb::kDHL_1015, AcDb::kDHL_1800}) {
    SCOPED_TRACE(int(version));
    std::string dxf;
    ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf, version).ok());
    const auto header = headerOf(dxf);
    EXPECT_EQ(header.at("$DIMSTYLE"), "VELT");
    // These three are named outright, so they are checked whatever the table of variables
    // contains.
    for (const wchar_t* name : {L"DIMSCALE", L"DIMASZ", L"DIMTXT"}) {
      double want = 0;
      ASSERT_TRUE(style->getVariable(name, want));
      const auto held = header.find("$" + narrow(name));
      ASSERT_NE(held, header.end()) << narrow(name);
      EXPECT_DOUBLE_EQ(std::stod(held->second), want) << narrow(name);
    }
    for (const auto& v : vlt::db::dimvars::all()) {
      SCOPED_TRACE(narrow(v.name));
      const auto held = header.find("$" + narrow(v.name));
      // A variable the version cannot hold must be absent from the header, not merely ignored.
      if (version < v.since && v.r12NameCode == 0) {
        EXPECT_EQ(held, header.end());
        continue;
      }
      // Has to be an ASSERT, since the branches below dereference `held`.
      ASSERT_NE(held, header.end());
      if (vlt::db::dimvars::numeric(v.kind)) {
        double want = 0;
        style->getVariable(v.name, want);
        EXPECT_DOUBLE_EQ(std::stod(held->second), want);
      } else if (v.kind == Kind::kText) {
        std::wstring want;
        style->getTextVariable(v.name, want);
        EXPECT_EQ(held->second, narrow(want));
      } else if (v.kind == Kind::kTextStyle) {
        EXPECT_EQ(held->second, narrow(nameOf(style->dimtxsty())));
      } else {
        AcDbObjectId want;
        style->getIdVariable(v.name, want);
        // The header gives blocks and linetypes by name in every version, unlike the style's
        // record, which turns to handles after R12.
        EXPECT_EQ(held->second, narrow(nameOf(want)));
      }
    }
  }
  style->close();
  // An independent reader takes them as the header's.
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf).ok());
  EXPECT_TRUE(vlt::host::testing::ezdxfAcceptsText(
      dxf, "h = doc.header\ns = doc.dimstyles.get('VELT')\n"
           "for n in ('dimscale', 'dimasz', 'dimtxt', 'dimlfac', 'dimtad'):\n"
           "    assert abs(float(h['$' + n.upper()]) - float(s.dxf.get(n))) < 1e-9, (n, h['$' + n.upper()], s.dxf.get(n))\n"
           "assert h['$DIMBLK'] == '_ARCHTICK', h['$DIMBLK']\n"
           "assert h['$DIMLTYPE'] == 'DASHED', h['$DIMLTYPE']\n"));
}

// A header that holds its own dimension variables (a file's, as read; one
// set by a caller) keeps them; what it lacks is the current style's.
TEST_F(DimStyleFiling, AHeadersOwnDimensionVariablesAreKept) {
  ASSERT_EQ(drawing.db().setDimstyle(styleId), Acad::eOk);
  // Set after the style is made current, so the header now has a scale of its own that differs
  // from the style's; DIMASZ is left unset to show the fallback.
  ASSERT_EQ(drawing.db().setDimscale(20.0), Acad::eOk);
  EXPECT_EQ(drawing.db().dimscale(), 20.0);
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf).ok());
  auto header = headerOf(dxf);
  EXPECT_DOUBLE_EQ(std::stod(header.at("$DIMSCALE")), 20.0);
  double asz = 0;
  {
    AcDbDimStyleTableRecord* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
    style->getVariable(L"DIMASZ", asz);
    style->close();
  }
  EXPECT_DOUBLE_EQ(std::stod(header.at("$DIMASZ")), asz);
  // A peer's header as read: its values, not the style's, and no more.
  const std::string peer =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DIMSCALE\n 40\n48.0\n  9\n$DIMTXT\n 40\n0.125\n"
      "  9\n$DIMTAD\n 70\n0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
  auto back = std::make_unique<AcDbDatabase>(false, true);
  ASSERT_TRUE(vlt::host::readDxf(*back, peer).ok());
  EXPECT_EQ(back->dimscale(), 48.0);
  ASSERT_TRUE(vlt::host::writeDxf(*back, dxf).ok());
  header = headerOf(dxf);
  EXPECT_DOUBLE_EQ(std::stod(header.at("$DIMSCALE")), 48.0);
  EXPECT_DOUBLE_EQ(std::stod(header.at("$DIMTXT")), 0.125);
  // Compared as text, which works because headerOf trims the spaces around the value.
  EXPECT_EQ(header.at("$DIMTAD"), "0");
  // A drawing without a dimension scale of its own has its style's.
  auto fresh = std::make_unique<AcDbDatabase>();
  EXPECT_EQ(fresh->dimscale(), 1.0);
  // Asking for dimscale() above gave the style's 1.0 without storing it as a variable of the
  // header.
  EXPECT_EQ(fresh->headerVariables().find(L"DIMSCALE"), nullptr);
}

// Every variable is found by its exact name, and nothing else is: names that
// are prefixes of others, longer, or in lower case.
TEST(DimVars, AVariableIsFoundByItsExactNameOnly) {
  // Compares addresses: byName must return the entry of the table itself, so `v` has to stay a
  // reference, as a copy would never match.
  for (const auto& v : vlt::db::dimvars::all()) EXPECT_EQ(vlt::db::dimvars::byName(v.name), &v) << narrow(v.name);
  // DIMSCAL is a prefix of a real name, DIMSCALEX runs past one, and DIMBLK3 differs from DIMBLK1
  // and DIMBLK2 in its last character alone.
  for (const wchar_t* name : {L"", L"DIM", L"DIMBLK3", L"DIMSCAL", L"DIMSCALEX", L"dimscale", L"ACADVER", L"ZZZ"})
    EXPECT_EQ(vlt::db::dimvars::byName(name), nullptr) << narrow(name);
}

}  // namespace
