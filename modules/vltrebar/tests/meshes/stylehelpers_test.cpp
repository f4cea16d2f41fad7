// The mesh style's entries and the line and text entries each mesh view
// draws with.
#include "meshfixture.h"

#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/meshstylehelpers.h"

#include <functional>
#include <vector>

namespace vlt::rebar::testing {
namespace {

// Marks a view for which a helper has no entry. Entries count from 0, so -1 cannot be mistaken for
// one.
constexpr int kNone = -1;

// Gives each entry a colour of its own, so that the colour a helper leaves on the context tells
// which entry it took.
class StyleHelpers : public MeshTest {
 protected:
  // Line entry i has colour i + 1 and size i + 0.5 (entry 2 unset); text
  // entry i colour i + 100.
  void SetUp() override {
    MeshTest::SetUp();
    for (int i = 0; i < VLT_CMSEnums::kLineCount; ++i) {
      VLT_CStyleLine entry;
      // Starting at 1 keeps 0 free to mean that no colour was set.
      entry.m_Color = static_cast<Adesk::Int16>(i + 1);
      entry.m_Size = i == 2 ? kVltNoWidth : i + 0.5;
      style.setMSLine(i, entry);
    }
    for (int i = 0; i < VLT_CMSEnums::kTextCount; ++i) {
      VLT_CStyleText entry;
      entry.m_Color = static_cast<Adesk::Int16>(i + 100);
      entry.m_Height = 2.0;
      style.setMSText(i, entry);
    }
    field.setMS(&style);
  }
  // The colour a call leaves on a fresh context (0 when it sets none).
  static int colourAfter(const std::function<void(AcGiCommonDraw*)>& call) {
    VLT_CGiWorldDraw draw;
    // Set to 0 first, so that a helper which sets nothing can be told from one that does.
    draw.subEntityTraits().setColor(0);
    call(&draw);
    return draw.subEntityTraits().color();
  }

  // Declared before the field, and so destroyed after it, because the field is given a pointer to
  // this style.
  VLT_CMeshStyle style;
  VLT_CAcMeshField field;
};

TEST_F(StyleHelpers, LineEntriesPerMeshView) {
  using Setter = void (*)(const VLT_CMeshStyle*, AcGiCommonDraw*, const AcDbEntity*, int);
  struct Case {
    const char* name;
    Setter set;
    // The entry expected for each mesh view from 0 to 4.
    int entries[5];
  };
  for (const Case& c : {Case{"outline", setLCLine, {0, 8, 13, kNone, kNone}},
                        Case{"diagonal", setLCDiag, {1, 9, 14, kNone, kNone}},
                        Case{"frame", setLCFrame, {3, 11, 16, 22, 19}},
                        Case{"excess", setLCExcess, {6, 12, kNone, kNone, kNone}}}) {
    for (int view = 0; view < 5; ++view) {
      // The outline in view 1 takes entry 8 and so leaves colour 9; in view 3 it has no entry and
      // the colour stays 0.
      const int want = c.entries[view] == kNone ? 0 : c.entries[view] + 1;
      EXPECT_EQ(colourAfter([&](AcGiCommonDraw* d) { c.set(&style, d, nullptr, view); }), want) << c.name << view;
    }
    EXPECT_EQ(colourAfter([&](AcGiCommonDraw* d) { c.set(nullptr, d, nullptr, 0); }), 0) << "no style";
  }
  VLT_CGiWorldDraw draw;
  // The entries' sizes end in .5, so the 10.0 here and in view 2 is a fallback and comes from no
  // entry. View 1 gives 10.5, the size stored in entry 10.
  EXPECT_EQ(setLCLapL(&style, &draw, nullptr, 0), 10.0) << "an unset lap-mark size";
  EXPECT_EQ(setLCLapL(&style, &draw, nullptr, 1), 10.5) << "unconverted";
  EXPECT_EQ(setLCLapL(&style, &draw, nullptr, 2), 10.0) << "no lap marks in side views";
  // Colour 16 is that of entry 15; the arrow helper takes no view.
  EXPECT_EQ(colourAfter([&](AcGiCommonDraw* d) { setLCArrow(&style, d, nullptr); }), 16);
}

TEST_F(StyleHelpers, SizesFollowTheDrawingScale) {
  VLT_CGiWorldDraw draw;
  const double scale = vlt_getDwgScaleFromSetup(db.get());
  // The last argument chooses between the size converted to the drawing scale (1) and the size as
  // stored (0). At a scale of 100, for example, 15.5 would become 15.5 x 100 / 50 = 31.
  const double converted = style.set_MeshLine(&draw, nullptr, static_cast<VLT_CMSEnums::LineName>(15), 1);
  const double raw = style.set_MeshLine(&draw, nullptr, static_cast<VLT_CMSEnums::LineName>(15), 0);
  EXPECT_EQ(raw, 15.5);
  // The converted size is checked just where the drawing has a current viewport.
  if (!VLT_CGiViewportDraw::getCurrentViewportId(db.get()).isNull()) {
    EXPECT_DOUBLE_EQ(converted, 15.5 * scale / 50.0) << "a size given for 1:50";
  }
  EXPECT_EQ(style.set_MeshLine(&draw, nullptr, static_cast<VLT_CMSEnums::LineName>(2), 1), kVltNoWidth)
      << "an unset size comes back unchanged";
  // A recorder of its own, so that the count below starts here. Entry 25 is out of range for the
  // setter and again for the getter, which makes two reports; the getter then hands out an entry
  // with the default colour.
  vlt::smartassert::testing::AssertRecorder asserts;
  VLT_CStyleLine outside;
  outside.m_Color = 77;
  style.setMSLine(25, outside);
  EXPECT_EQ(style.getMSLine(25).m_Color, VLT_CStyleLine().m_Color) << "reported, nothing changed";
  EXPECT_EQ(asserts.count(), 2u);
}

TEST_F(StyleHelpers, TextEntriesPerMeshView) {
  using Getter = const AcGiTextStyle& (*)(const VLT_CMeshPlaced&, AcGiCommonDraw*);
  // The two wrappers fix the lap index, as getTSLapL takes one argument more than the other
  // getters. They capture nothing, which is what lets them turn into plain function pointers for
  // the table.
  const auto lapFirst = [](const VLT_CMeshPlaced& p, AcGiCommonDraw* d) -> const AcGiTextStyle& {
    return getTSLapL(p, d, 0);
  };
  const auto lapSecond = [](const VLT_CMeshPlaced& p, AcGiCommonDraw* d) -> const AcGiTextStyle& {
    return getTSLapL(p, d, 1);
  };
  struct Case {
    const char* name;
    Getter get;
    int entries[4];
  };
  for (const Case& c : {Case{"position", getTSPos, {0, 8, 15, 30}}, Case{"multiplicity", getTSMult, {1, 9, 16, 31}},
                        Case{"text", getTSText, {2, 10, 17, 32}}, Case{"type", getTSType, {3, 11, 18, 33}},
                        Case{"size", getTSSize, {4, 12, 19, 34}}, Case{"lap", +lapFirst, {5, 13, 20, kNone}},
                        Case{"second lap", +lapSecond, {6, 14, 20, kNone}},
                        Case{"laying direction", getTSLayDir, {21, 21, 21, 21}}}) {
    for (int view = 0; view < 4; ++view) {
      // These getters are given a sheet and no view, so the view has to be set on the field that
      // the sheet belongs to.
      field.setMeshView(view);
      // Text colours start at 100: the position text in view 1 takes entry 8 and leaves 108. In
      // view 2 both lap texts share entry 20, and the laying direction has entry 21 throughout.
      const int want = c.entries[view] == kNone ? 0 : c.entries[view] + 100;
      EXPECT_EQ(colourAfter([&](AcGiCommonDraw* d) { c.get(field[0][0], d); }), want) << c.name << view;
    }
  }
  // The loop left the field in view 3; both heights are to be read in view 0.
  field.setMeshView(0);
  style.setAdjSize(1);
  // The correction stays 2.0 for both readings. Only the style's switch differs between them, so
  // the factor of 2 must come from it.
  field.setNmCorrect(2.0);
  const double doubled = getTSPos(field[0][0], nullptr).textSize();
  style.setAdjSize(0);
  const double plain = getTSPos(field[0][0], nullptr).textSize();
  EXPECT_DOUBLE_EQ(doubled, 2.0 * plain) << "heights follow the scale correction when sizes do";
}

}  // namespace
}  // namespace vlt::rebar::testing
