// Positioning styles: the style dictionary with its six defaults, the
// current style, new and changed styles and their names, and the style's
// record in both forms, older and newer versions and malformed DXF.
#include "db/binarydwgfiler.h"
#include "db/dbdict.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "fixture.h"
#include "vltdrafting/posstyle.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::drafting::test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

// Checks the positioning styles on two levels: the functions that manage a drawing's style
// dictionary, and the record of a single style. The helpers here read the dictionary afresh on
// each call, so a test sees what the functions under test left in the drawing. The first tests
// make, switch, change and remove styles in that dictionary. The later ones file single styles
// through binary and DXF filers, with hand-built or altered records for older versions, a newer
// version, odd values and wrong groups. The drawing and the open-and-read helpers come from the
// fixture.
class PosStyleTest : public DraftingTest {
 protected:
  // The entries of the drawing's style dictionary, in its order.
  std::vector<std::pair<std::wstring, AcDbObjectId>> styles(AcDbDatabase* in = nullptr) {
    // Null stands for the fixture's working drawing; the tests with a second database pass its
    // address.
    AcDbDatabase& d = in != nullptr ? *in : *db;
    AcDbDictionary* named = nullptr;
    EXPECT_EQ(d.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    // The status is kept and judged only after the close, so that the early return does not leave
    // the named objects dictionary open.
    const Acad::ErrorStatus es = named->getAt(L"VLT_POSITIONING", id);
    named->close();
    // A drawing without the style dictionary gives an empty list and no failure, which lets a test
    // check that none was made.
    if (es != Acad::eOk) return {};
    AcDbDictionary* dict = nullptr;
    EXPECT_EQ(acdbOpenObject(dict, id, AcDb::kForRead), Acad::eOk);
    // The entries are fetched while the dictionary is open and returned after it is closed, so
    // callers hold names and ids but no open object.
    auto entries = dict->entries();
    dict->close();
    return entries;
  }
  // An unknown name gives the null id, so a test that relies on the style has to notice that
  // itself.
  AcDbObjectId styleNamed(const wchar_t* name) {
    for (const auto& [key, id] : styles())
      if (key == name) return id;
    return AcDbObjectId::kNull;
  }
  // Returns a list because the flag is stored in each style separately: no current style, or
  // several at once, would show as a list of another length.
  std::vector<std::wstring> current() {
    std::vector<std::wstring> names;
    for (const auto& [key, id] : styles())
      if (read<VLTCPositioningStyle>(id, [](VLTCPositioningStyle& s) { return s.get_isActual(); }) == 1) names.push_back(key);
    return names;
  }
};

TEST_F(PosStyleTest, ANewDrawingGetsTheSixDefaultStylesWithStandardCurrent) {
  AcDbObjectId actual;
  // Nothing has called init_PosiStyle yet, so this query itself has to make the dictionary and its
  // styles.
  ASSERT_EQ(get_actualPosiStyle(actual), Acad::eOk);
  std::vector<std::wstring> names;
  for (const auto& [key, id] : styles()) names.push_back(key);
  // Comparing whole vectors checks the order of the dictionary's entries as well as their names.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Standard", L"VELT18", L"VELT25", L"VELT35", L"VELT50", L"VELT70"}));
  EXPECT_EQ(actual, styleNamed(L"Standard"));
  EXPECT_EQ(current(), std::vector<std::wstring>{L"Standard"});
  with<VLTCPositioningStyle>(styleNamed(L"VELT50"), AcDb::kForRead, [&](VLTCPositioningStyle& s) {
    EXPECT_DOUBLE_EQ(s.get_ThLabel(), 2.5);
    EXPECT_EQ(s.get_ColIndexLabel(), 1);
    EXPECT_EQ(s.get_Shape(), VLTCPositioningStyle::kCircle);
    EXPECT_EQ(s.get_TextLenToEllipse(), 4);
    EXPECT_EQ(s.get_ShowText(), 1);
    EXPECT_FALSE(s.get_FillBackground());
    EXPECT_EQ(s.get_SymbolLineweight(), AcDb::kLnWtByLayer);
    // The text style and the linetype are compared with the drawing's own current settings, not
    // with fixed ids.
    EXPECT_EQ(s.get_LabelTextStyleId(), db->textstyle());
    EXPECT_EQ(s.get_SymbolLinetype(), db->celtype());
    EXPECT_EQ(s.getStyleName(), CString(L"VELT50"));
  });
  // A second call changes nothing.
  init_PosiStyle();
  // Had the second call added its defaults again, the count would be above six.
  EXPECT_EQ(styles().size(), 6u);
}

TEST_F(PosStyleTest, TheStyleFunctionsActOnTheDrawingTheyAreGiven) {
  AcDbDatabase other(true, true);
  AcDbObjectId actual;
  // With the second database given, the styles must be made there, although the fixture's drawing
  // is the working one.
  ASSERT_EQ(get_actualPosiStyle(actual, &other), Acad::eOk);
  EXPECT_TRUE(styles().empty());  // the working drawing is left alone
  EXPECT_EQ(styles(&other).size(), 6u);
  CString name;
  EXPECT_TRUE(getPosStyleName(actual, name, &other));
  EXPECT_EQ(name, CString(L"Standard"));
  // The id belongs to the other drawing; without a database argument the name is looked up in the
  // working drawing, which does not have it.
  EXPECT_FALSE(getPosStyleName(actual, name));
  AcDbObjectId id;
  ASSERT_EQ(vlt_getPosStyleDictId(&other, L"VLT_POSITIONING", id), Acad::eOk);
  AcDbObjectId again;
  ASSERT_EQ(vlt_getPosStyleDictId(&other, L"VLT_POSITIONING", again), Acad::eOk);
  // Equal ids show that the second request finds the dictionary of the first and does not put a
  // new one in its place.
  EXPECT_EQ(id, again);
}

TEST_F(PosStyleTest, MakingCurrentNewAndChangedStylesAndTheirNames) {
  init_PosiStyle();
  const AcDbObjectId velt25 = styleNamed(L"VELT25");
  // Standard was current until now, so the list below also proves that its flag was cleared when
  // VELT25 got it.
  EXPECT_TRUE(setPosiStyleActual(velt25));
  EXPECT_EQ(current(), std::vector<std::wstring>{L"VELT25"});
  AcDbObjectId actual;
  ASSERT_EQ(get_actualPosiStyle(actual), Acad::eOk);
  EXPECT_EQ(actual, velt25);
  // An id that is no entry: no style is current, and the query leaves the
  // id it is given as it is.
  EXPECT_TRUE(setPosiStyleActual(db->modelSpaceId()));
  EXPECT_TRUE(current().empty());
  // Starts as a real id, because from a null id one could not tell "left alone" from "set to
  // null".
  AcDbObjectId untouched = db->modelSpaceId();
  ASSERT_EQ(get_actualPosiStyle(untouched), Acad::eOk);
  EXPECT_EQ(untouched, db->modelSpaceId());

  VLTCPositioningStyle source;
  source.put_TextLenToEllipse(7);
  source.put_Shape(VLTCPositioningStyle::kHexagon);
  source.put_ThLabel(5.0);
  // Neither function takes this value: the new style and the changed one both have 2.5 below.
  source.put_ThSubLabel(9.0);
  source.put_FillBackground(true);
  ASSERT_TRUE(createNewPosiStyle(L"Mine", source));
  // The same source goes to both functions to show where they differ: the text length 7 reaches
  // the changed style, while the new one has 4.
  ASSERT_TRUE(changePosiStyle(velt25, source));
  with<VLTCPositioningStyle>(styleNamed(L"Mine"), AcDb::kForRead, [](VLTCPositioningStyle& s) {
    EXPECT_EQ(s.get_TextLenToEllipse(), 4);  // not taken by a new style
    EXPECT_EQ(s.get_Shape(), VLTCPositioningStyle::kHexagon);
    EXPECT_DOUBLE_EQ(s.get_ThLabel(), 5.0);
    EXPECT_DOUBLE_EQ(s.get_ThSubLabel(), 2.5);
    EXPECT_TRUE(s.get_FillBackground());
    // Making a style does not make it current, even here, where no style in the drawing is.
    EXPECT_EQ(s.get_isActual(), 0);
  });
  with<VLTCPositioningStyle>(velt25, AcDb::kForRead, [](VLTCPositioningStyle& s) {
    EXPECT_EQ(s.get_TextLenToEllipse(), 7);
    EXPECT_DOUBLE_EQ(s.get_ThSubLabel(), 2.5);
  });
  // A text of its own shows that a failed lookup does not clear or overwrite the caller's string.
  CString name = L"unchanged";
  EXPECT_FALSE(getPosStyleName(db->modelSpaceId(), name));
  EXPECT_EQ(name, CString(L"unchanged"));
  EXPECT_TRUE(getPosStyleName(velt25, name));
  EXPECT_EQ(name, CString(L"VELT25"));
}

TEST_F(PosStyleTest, AStandardMadeAgainIsCurrentOnlyWhenNoOtherStyleIs) {
  init_PosiStyle();
  // Takes the entry out of the dictionary directly, so that the next init_PosiStyle finds five
  // styles and has to make the sixth again. A failed assertion in here leaves only the lambda, not
  // the test.
  auto removeStandard = [&] {
    AcDbObjectId dictId;
    ASSERT_EQ(vlt_getPosStyleDictId(db, L"VLT_POSITIONING", dictId), Acad::eOk);
    with<AcDbDictionary>(dictId, AcDb::kForWrite, [](AcDbDictionary& d) { EXPECT_EQ(d.remove(L"Standard"), Acad::eOk); });
  };
  // First case: another style holds the flag while Standard is removed, so the new Standard must
  // not become a second current one.
  ASSERT_TRUE(setPosiStyleActual(styleNamed(L"VELT35")));
  removeStandard();
  init_PosiStyle();
  EXPECT_NE(styleNamed(L"Standard"), AcDbObjectId::kNull);
  EXPECT_EQ(current(), std::vector<std::wstring>{L"VELT35"});
  // Second case: the current style itself is removed and none of the other five has the flag, so
  // the new Standard must take it.
  ASSERT_TRUE(setPosiStyleActual(styleNamed(L"Standard")));
  removeStandard();
  init_PosiStyle();
  EXPECT_EQ(current(), std::vector<std::wstring>{L"Standard"});
}

TEST_F(PosStyleTest, StylesOfANewerModuleStayProxiesAndAreSavedAgain) {
  init_PosiStyle();
  std::string dxf;
  // Serves here to get the drawing's DXF text, which is then altered and read into another
  // database.
  vlt::host::testing::dxfOutAndIn(*db, &dxf);
  // The subclass marker, group code 90 and the value 4, spaced as in DXF text. Including the
  // marker keeps the change away from other groups with code 90.
  const std::string from = "VLTCPositioningStyle\n 90\n4\n";
  const std::string to = "VLTCPositioningStyle\n 90\n5\n";
  // The search can go on from the same position because the replaced text no longer matches; both
  // strings have the same length, so nothing behind it moves.
  for (std::size_t at = dxf.find(from); at != std::string::npos; at = dxf.find(from, at)) dxf.replace(at, from.size(), to);
  // Built without the default contents, as a database needs to be when a drawing file is read into
  // it.
  AcDbDatabase newer(false, true);
  ASSERT_TRUE(vlt::host::readDxf(newer, dxf).ok()) << vlt::host::lastDrawingFileResult().message;
  init_PosiStyle(&newer);
  ASSERT_EQ(styles(&newer).size(), 6u);  // kept, none made
  for (const auto& [key, id] : styles(&newer)) {
    // Opened through the base class because a proxy is not a VLTCPositioningStyle, and opening it
    // as one would fail.
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(object->isAProxy()) << std::string(key.begin(), key.end());
    object->close();
  }
  AcDbObjectId none;
  // Success here does not mean that a style was found: with proxies alone the id stays null, so
  // callers have to test it.
  EXPECT_EQ(get_actualPosiStyle(none, &newer), Acad::eOk);
  EXPECT_TRUE(none.isNull());
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(newer, again).ok());
  // Finding the raised version in the new text shows that a proxy's data is written back with its
  // version and not lowered to 4.
  EXPECT_NE(again.find(to), std::string::npos);
}

// The caller owns the returned object. Values such as 3.5 for the label, 6 for the text length and
// 0 for the shown text differ from the defaults, so a field that a reader skips is noticed. A new
// field should get such a value here and a line in expectSameStyle.
VLTCPositioningStyle* filledStyle() {
  auto* s = new VLTCPositioningStyle();
  s->put_ThLabel(3.5);
  s->put_ColIndexLabel(4);
  s->put_ThSubLabel(1.5);
  s->put_ColIndexSubLabel(5);
  s->put_Shape(VLTCPositioningStyle::kTriangleDown);
  s->put_ThTextLine(2.0);
  s->put_ColTextLine(6);
  s->put_ColSymbol(7);
  s->put_SymbolLineweight(AcDb::kLnWt050);
  s->put_isActual(1);
  s->put_TextLenToEllipse(6);
  s->put_ShowText(0);
  s->put_FillBackground(true);
  return s;
}

// Leaves out the ids of text style and linetype, so a test that passes here says nothing about
// those references.
void expectSameStyle(const VLTCPositioningStyle& want, const VLTCPositioningStyle& got) {
  EXPECT_DOUBLE_EQ(got.get_ThLabel(), want.get_ThLabel());
  EXPECT_EQ(got.get_ColIndexLabel(), want.get_ColIndexLabel());
  EXPECT_DOUBLE_EQ(got.get_ThSubLabel(), want.get_ThSubLabel());
  EXPECT_EQ(got.get_ColIndexSubLabel(), want.get_ColIndexSubLabel());
  EXPECT_EQ(got.get_Shape(), want.get_Shape());
  EXPECT_DOUBLE_EQ(got.get_ThTextLine(), want.get_ThTextLine());
  EXPECT_EQ(got.get_ColTextLine(), want.get_ColTextLine());
  EXPECT_EQ(got.get_ColSymbol(), want.get_ColSymbol());
  EXPECT_EQ(got.get_SymbolLineweight(), want.get_SymbolLineweight());
  EXPECT_EQ(got.get_isActual(), want.get_isActual());
  EXPECT_EQ(got.get_TextLenToEllipse(), want.get_TextLenToEllipse());
  EXPECT_EQ(got.get_ShowText(), want.get_ShowText());
  EXPECT_EQ(got.get_FillBackground(), want.get_FillBackground());
}

TEST_F(PosStyleTest, TheRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLTCPositioningStyle> c;
  c.make = filledStyle;
  c.expectEqual = expectSameStyle;
  // The changed value has to differ from the 3.5 of the filled style, or the change could not be
  // seen.
  c.change = [](VLTCPositioningStyle& s) { s.put_ThLabel(9.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

// The binary record of a stored version.
BinaryDwgFiler olderStyleRecord(Adesk::UInt32 version, char fill = 1, Adesk::Int32 weight = AcDb::kLnWt025) {
  BinaryDwgFiler f;
  VLTCPositioningStyle base;
  // Only the base object's part, which precedes the version number; the rest is put together by
  // hand below.
  base.AcDbObject::dwgOutFields(&f);
  f.writeUInt32(version);
  f.writeDouble(3.0);
  f.writeUInt16(2);
  f.writeDouble(3.0);
  f.writeUInt16(2);
  // Version 1 has a Boolean where later versions have a signed byte for the shape. The reader
  // turns this true into kSlot and the -1 into kNone.
  if (version == 1) {
    f.writeBoolean(true);
  } else {
    f.writeInt8(-1);
  }
  f.writeDouble(3.0);
  f.writeInt16(2);
  for (int i = 0; i < 3; ++i) f.writeHardPointerId(AcDbHardPointerId());
  f.writeInt16(2);
  f.writeHardPointerId(AcDbHardPointerId());
  // Written in 32 bits, which lets a caller store weights far outside the range of a byte.
  f.writeInt32(weight);
  f.writeBoolean(true);
  // Version 3 brought the text length and version 4 the flag for the shown text. Both differ from
  // the defaults 4 and 1, so the table in the test can tell a read value from a kept default.
  if (version > 2) f.writeInt16(9);
  if (version > 3) f.writeBoolean(false);
  // A chunk of exactly one byte, taken from the parameter's own storage, which lives until the
  // function returns.
  f.writeBChunk(ads_binary{1, &fill});
  // Version 1 has no closing number; writing it there would leave data over and fail the check for
  // the end of the record.
  if (version > 1) f.writeInt32(VLTCPositioningStyle::ms_rEvezOdade);
  // The new filer starts at the first byte, so a caller can hand it straight to dwgInFields.
  return BinaryDwgFiler(f.data(), f.references(), AcDb::kUndoFiler, nullptr);
}

TEST_F(PosStyleTest, OlderBinaryRecordsKeepTheDefaultsOfWhatTheyLack) {
  struct Case {
    Adesk::UInt32 version;
    VLTCPositioningStyle::Shape shape;
    short textLen;
    int showText;
  } cases[] = {
      {1, VLTCPositioningStyle::kSlot, 4, 1},
      {2, VLTCPositioningStyle::kNone, 4, 1},
      {3, VLTCPositioningStyle::kNone, 9, 1},
      {4, VLTCPositioningStyle::kNone, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    VLTCPositioningStyle style;
    BinaryDwgFiler in = olderStyleRecord(c.version);
    ASSERT_EQ(style.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(style.get_Shape(), c.shape);
    EXPECT_EQ(style.get_TextLenToEllipse(), c.textLen);
    EXPECT_EQ(style.get_ShowText(), c.showText);
    EXPECT_EQ(style.get_SymbolLineweight(), AcDb::kLnWt025);
    EXPECT_EQ(style.get_isActual(), 1);
    EXPECT_TRUE(style.get_FillBackground());  // a chunk of one byte is taken
    // A wrong idea of which fields a version has could still give plausible values, but would
    // leave bytes unread.
    EXPECT_TRUE(in.atEnd());
  }
  BinaryDwgFiler out;
  VLTCPositioningStyle base;
  base.AcDbObject::dwgOutFields(&out);
  // The record may stop right after the version, as the reader has to refuse 5 before it reads any
  // field.
  out.writeUInt32(5);
  BinaryDwgFiler in(out.data(), out.references());
  VLTCPositioningStyle newer;
  EXPECT_EQ(newer.dwgInFields(&in), Acad::eMakeMeProxy);
}

// A stored fill byte other than 0 or 1 (as another writer or a damaged file
// leaves) reads as set and is filed again as the one byte of a Boolean.
TEST_F(PosStyleTest, AnyFillByteReadsAsABoolean) {
  const struct {
    char stored;
    bool set;
  } cases[] = {{'\0', false}, {'\1', true}, {'\x08', true}, {'\xff', true}};
  for (const auto& [stored, set] : cases) {
    // Through unsigned char the last case is traced as 255; where char is signed, a direct cast
    // would print -1.
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(stored)));
    VLTCPositioningStyle style;
    BinaryDwgFiler in = olderStyleRecord(4, stored);
    ASSERT_EQ(style.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(style.get_FillBackground(), set);
    BinaryDwgFiler out;
    ASSERT_EQ(style.dwgOutFields(&out), Acad::eOk);
    // Reads the newly filed record from its start to show that the Boolean survives a second trip,
    // whatever byte was stored at first.
    BinaryDwgFiler back(out.data(), out.references(), AcDb::kUndoFiler, nullptr);
    VLTCPositioningStyle again;
    ASSERT_EQ(again.dwgInFields(&back), Acad::eOk);
    EXPECT_EQ(again.get_FillBackground(), set);
  }
}

// A stored line weight that is none of the listed weights (another writer's,
// or a damaged file's) is read in either form as the number it is and filed
// again the same.
TEST_F(PosStyleTest, AnyStoredLineWeightIsKeptAsItsNumber) {
  // None of these fits a signed byte. Cut to the low eight bits, 256 would become 0 and -257 would
  // become -1, the value of kLnWtByLayer; -32768 is the lowest 16-bit number.
  for (const Adesk::Int16 weight : {Adesk::Int16{30000}, Adesk::Int16{-32768}, Adesk::Int16{256}, Adesk::Int16{-257}}) {
    SCOPED_TRACE(weight);
    VLTCPositioningStyle style;
    BinaryDwgFiler in = olderStyleRecord(4, 1, weight);
    ASSERT_EQ(style.dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(static_cast<int>(style.get_SymbolLineweight()), weight);
    // The style read from binary goes on to DXF, and the one read from DXF back to binary, so each
    // step works on the result of the one before.
    MemoryDxfFiler out;
    ASSERT_EQ(style.dxfOutFields(&out), Acad::eOk);
    VLTCPositioningStyle back;
    // A separate filer gets the written items, so that reading starts at the first group.
    MemoryDxfFiler items;
    items.setItems(out.items());
    ASSERT_EQ(back.dxfInFields(&items), Acad::eOk);
    EXPECT_EQ(static_cast<int>(back.get_SymbolLineweight()), weight);
    BinaryDwgFiler filed;
    ASSERT_EQ(back.dwgOutFields(&filed), Acad::eOk);
    BinaryDwgFiler again(filed.data(), filed.references(), AcDb::kUndoFiler, nullptr);
    VLTCPositioningStyle last;
    ASSERT_EQ(last.dwgInFields(&again), Acad::eOk);
    EXPECT_EQ(static_cast<int>(last.get_SymbolLineweight()), weight);
  }
}

TEST_F(PosStyleTest, TheDxfReaderTakesEachGroupOnlyUnderItsCode) {
  std::unique_ptr<VLTCPositioningStyle> source(filledStyle());
  MemoryDxfFiler out;
  ASSERT_EQ(source->dxfOutFields(&out), Acad::eOk);
  const std::vector<DxfItem> items = out.items();
  // The filer comes from the caller, so that its error message can still be read after the call.
  auto readBack = [](std::vector<DxfItem> items, VLTCPositioningStyle& into, MemoryDxfFiler& in) {
    in.setItems(std::move(items));
    return into.dxfInFields(&in);
  };
  {
    VLTCPositioningStyle back;
    MemoryDxfFiler in;
    ASSERT_EQ(readBack(items, back, in), Acad::eOk);
    expectSameStyle(*source, back);
  }
  // Zero means that no group 370 was found, which the assertion below relies on; the loop keeps
  // the last match.
  std::size_t lineweight = 0;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].code == 370) lineweight = i;
  ASSERT_GT(lineweight, 0u);
  {
    // An item under another code ends the record with the filer's error.
    std::vector<DxfItem> wrong = items;
    // The value stays the same and only the code changes, so the refusal can come from nothing but
    // the code.
    wrong[lineweight].code = 71;
    VLTCPositioningStyle back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(wrong, back, in), Acad::eInvalidDxfCode);
    EXPECT_EQ(in.errorMessage(), std::wstring(L"\nError: expected group code 370"));
    // The source has kLnWt050, so ByLayer shows that the weight under the wrong code was not
    // taken.
    EXPECT_EQ(back.get_SymbolLineweight(), AcDb::kLnWtByLayer);
  }
  {
    // Not at the style's subclass: a sequence error, nothing read.
    std::vector<DxfItem> other = items;
    // Renames just the style's own marker; markers of base classes stay, so the reader gets past
    // them first.
    for (DxfItem& item : other)
      if (item.code == 100 && item.text == L"VLTCPositioningStyle") item.text = L"Another";
    VLTCPositioningStyle back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(other, back, in), Acad::eBadDxfSequence);
    // 2.5 is a new style's label height, while the record holds 3.5.
    EXPECT_DOUBLE_EQ(back.get_ThLabel(), 2.5);
  }
  {
    std::vector<DxfItem> newer = items;
    for (DxfItem& item : newer)
      if (item.code == 90) {
        item.integer = 5;
        // Only the first group 90, the version, is raised; a later group with the same code has to
        // stay as it is.
        break;
      }
    VLTCPositioningStyle back;
    MemoryDxfFiler in;
    EXPECT_EQ(readBack(newer, back, in), Acad::eMakeMeProxy);
  }
}

}  // namespace
}  // namespace vlt::drafting::test
