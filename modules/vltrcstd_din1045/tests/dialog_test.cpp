/*
 * Drives the DIN 1045 length dialog through a scripted user and checks what it shows, what it
 * writes back and how it ends. A callback reads window texts and clicks controls, a queued answer
 * may decide the closing button, and then DoModal or a dialog method of the COM object runs both.
 * The callback, the answers and the dialog log live outside the test bodies, so they have to be in
 * place before a dialog opens, and leftovers would reach the next one.
 */
#include "plugin_fixture.h"
#include "vltrcstd_din1045/din1045dlg.h"

using namespace din1045test;
using vlt::com::Bstr;
using vlt::com::ComPtr;
using vlt::host::DialogKind;

namespace {

// Runs `interaction` as the user of every dialog while it lives.
struct User {
  explicit User(VLT_CDIN1045Dlg::Interaction interaction) {
    VLT_CDIN1045Dlg::setInteraction(std::move(interaction));
  }
  // Clearing here also covers a test that an ASSERT leaves early. The callbacks capture locals of
  // the test by reference, so one left installed would reach into a dead stack frame at the next
  // dialog.
  ~User() { VLT_CDIN1045Dlg::setInteraction(nullptr); }
};

}  // namespace

TEST(Din1045Dialog, ControlsFollowTheRecord) {
  vlt::host::setDialogEcho(false);
  VLT_DIN1045Input record;  // defaults: anchorage, 500S, zone II, B 25, ratio 1
  record.bondZone = 1;
  // 12.7 mm tells cutting from rounding: the diameter text must read 12 mm, yet the length has to
  // use the full value, as 12 mm would give 0.476 and so 48 cm instead of 51.
  VLT_CDIN1045Dlg dialog(record, 12.7);
  std::wstring lengthShown, diameterShown;
  bool anchorageChosen = false, kindEnabled = true, lapEnabled = true, lapChosen = true;
  std::wstring lengthAfterLap, lengthAfterB35, lengthAfterTyping;
  User user([&](VLT_CDIN1045Dlg& d) {
    lengthShown = d.windowText(IDC_LENGTH);
    diameterShown = d.windowText(IDC_DIAMETER);
    anchorageChosen = d.isChecked(IDC_KIND_ANCHORAGE);
    kindEnabled = d.isEnabled(IDC_KIND_LAP);
    lapEnabled = d.isEnabled(IDC_LAPSHARE_20);
    lapChosen = d.isChecked(IDC_LAPSHARE_20) || d.isChecked(IDC_LAPSHARE_ABOVE50);
    EXPECT_EQ(d.windowText(IDC_AS_RATIO), L"1.00");
    d.click(IDC_KIND_LAP);  // disabled: nothing happens
    EXPECT_TRUE(d.isChecked(IDC_KIND_ANCHORAGE));
    // The ids of the concrete buttons run on from B 15, so + 2 is B 35, code 3 in the record. The
    // length drops to 0.0127 x 500 / (7 x 2.2) = 0.4123, up to 0.42 m.
    d.click(IDC_CONCRETE_B15 + 2);  // B 35
    lengthAfterB35 = d.windowText(IDC_LENGTH);
    // The unit behind the number must not spoil it: the record ends with 0.5.
    d.typeText(IDC_AS_RATIO, L"0.5 mm²");
    lengthAfterTyping = d.windowText(IDC_LENGTH);  // unchanged until the next click
    // This click brings in two changes at once, its own factor 0.7 and the ratio typed before. No
    // lap is involved, despite the name of the variable that takes the result.
    d.click(IDC_ALPHA1_07);
    lengthAfterLap = d.windowText(IDC_LENGTH);
  });
  vlt::host::queueDialogAnswer(IDOK);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(lengthShown, L"51 cm");  // 0.0127 x 500 / (7 x 1.8) = 0.504, up to 0.51 m
  EXPECT_EQ(diameterShown, L"12 mm");
  EXPECT_TRUE(anchorageChosen);
  EXPECT_FALSE(kindEnabled);
  EXPECT_FALSE(lapEnabled);
  EXPECT_FALSE(lapChosen);
  EXPECT_EQ(lengthAfterB35, L"42 cm");
  EXPECT_EQ(lengthAfterTyping, L"42 cm");
  EXPECT_EQ(lengthAfterLap, L"15 cm");  // 0.7 x 0.5 x 0.4123 = 0.1443 -> 0.15
  EXPECT_EQ(record.concrete, 3);
  EXPECT_EQ(record.alpha1, 2);
  EXPECT_DOUBLE_EQ(record.asRatio, 0.5);
  EXPECT_EQ(record.kind, 1);

  auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, DialogKind::ModalDialog);
  EXPECT_EQ(records[0].caption, L"Verankerungs- und Übergreifungslängen");
  EXPECT_EQ(records[0].type, 151u);
  vlt::host::resetDialogs();
}

TEST(Din1045Dialog, SwitchingKindAndTheRatioField) {
  vlt::host::setDialogEcho(false);
  VLT_DIN1045Input record;
  VLT_CDIN1045Dlg dialog(record, 20);
  dialog.allowKindSwitch(true);
  User user([&](VLT_CDIN1045Dlg& d) {
    EXPECT_TRUE(d.isEnabled(IDC_KIND_LAP));
    d.click(IDC_KIND_LAP);
    EXPECT_TRUE(d.isEnabled(IDC_LAPSHARE_20));
    EXPECT_FALSE(d.isChecked(IDC_LAPSHARE_20));  // none chosen yet: factor 1
    d.click(IDC_LAPSHARE_ABOVE50);
    d.click(IDC_WIDE_SPACING);  // off
    d.click(IDC_BOND_I);
    EXPECT_EQ(d.windowText(IDC_LENGTH), L"175 cm");
    // Ratios the classification would not take count as 1 here too.
    d.typeText(IDC_AS_RATIO, L"-3");
    // Steel 500 is already chosen, so the click leaves the grade alone and just makes the dialog
    // read the ratio field again.
    d.click(IDC_STEEL_500);
    EXPECT_EQ(d.windowText(IDC_LENGTH), L"175 cm");
    d.typeText(IDC_AS_RATIO, L"nan");  // no number: 0
    d.click(IDC_STEEL_500);
    EXPECT_EQ(d.windowText(IDC_LENGTH), L"0 cm");
    // No click follows, so closing with OK has to read the field itself. The last ratio calculated
    // was 0, and the record must end with 1.0, because 12 counts as 1.
    d.typeText(IDC_AS_RATIO, L"12");
  });
  vlt::host::queueDialogAnswer(IDOK);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(record.kind, 2);
  EXPECT_EQ(record.lapShare, 3);
  EXPECT_EQ(record.wideSpacing, 0);
  EXPECT_EQ(record.bondZone, 1);
  EXPECT_EQ(record.asRatio, 1.0);

  // Cancel leaves the record.
  const VLT_DIN1045Input before = record;
  // Replaces the callback of `user`, which is still alive. The dialog refers to the same record as
  // before, so the B 55 click must stay out of it until OK.
  User clicker([](VLT_CDIN1045Dlg& d) { d.click(IDC_CONCRETE_B55); });
  vlt::host::queueDialogAnswer(IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(record, before);
  vlt::host::resetDialogs();
}

TEST_F(Registered, PlainDialogsWriteGradesBack) {
  auto standard = create<IVLT_ReinfStandard2>();
  ASSERT_TRUE(standard);
  VARIANT_BOOL lower = 1;
  double diameter = 12, width = 0, angle = 0, share = 0.3, distance = 0.5, needed = 1,
         provided = 1, length = -7;
  BSTR concrete = SysAllocString(L"B 35 (DIN 1045)");
  BSTR steel = SysAllocString(L"BST 500 (DIN 1045)");

  // The anchorage dialog opens on the anchorage length, kind fixed.
  bool anchorage = false, kindEnabled = true, lapEnabled = true, b35 = false;
  {
    User user([&](VLT_CDIN1045Dlg& d) {
      anchorage = d.isChecked(IDC_KIND_ANCHORAGE);
      kindEnabled = d.isEnabled(IDC_KIND_ANCHORAGE);
      lapEnabled = d.isEnabled(IDC_LAPSHARE_20);
      b35 = d.isChecked(IDC_CONCRETE_B15 + 2);
      d.click(IDC_STEEL_420);
      d.click(IDC_CONCRETE_B15);
    });
    // No answer is queued for this dialog, and S_OK shows that it then closes as if by OK.
    ASSERT_EQ(standard->AnchorageLengthDlg2(&lower, &diameter, &concrete, &steel, &width, &angle,
                                            &needed, &provided, &length),
              S_OK);
  }
  EXPECT_TRUE(anchorage);
  EXPECT_FALSE(kindEnabled);
  EXPECT_FALSE(lapEnabled);
  EXPECT_TRUE(b35);
  EXPECT_STREQ(concrete, L"B 15 (DIN 1045)");
  EXPECT_STREQ(steel, L"BST 420 (DIN 1045)");
  EXPECT_NEAR(length, 0.52, 1e-9);  // 0.012 x 420 / (7 x 1.4) = 0.514
  EXPECT_EQ(diameter, 12);          // the other arguments keep the caller's values
  // The call wrote new grade names into these slots, so what is freed here is the strings it
  // handed over, which now belong to the test.
  SysFreeString(concrete);
  SysFreeString(steel);

  // The lap dialog reads the in/out values (null grades count as empty, the
  // defaults); cancel changes nothing and sets no error object.
  {
    User user([&](VLT_CDIN1045Dlg& d) {
      EXPECT_TRUE(d.isChecked(IDC_KIND_LAP));
      EXPECT_TRUE(d.isChecked(IDC_LAPSHARE_20 + 1));  // 30 %
      EXPECT_TRUE(d.isChecked(IDC_WIDE_SPACING));     // 0.5 m > 10 x 12 mm
      EXPECT_TRUE(d.isChecked(IDC_CONCRETE_B15 + 1)); // B 25
      EXPECT_TRUE(d.isChecked(IDC_STEEL_500));
    });
    vlt::host::queueDialogAnswer(IDCANCEL);
    length = -7;
    EXPECT_EQ(standard->OverlapLengthDlg(&lower, &diameter, nullptr, nullptr, &width, &angle,
                                         &share, &distance, &length),
              E_ABORT);
    EXPECT_EQ(length, -7);
  }
  ComPtr<IErrorInfo> none;
  EXPECT_EQ(GetErrorInfo(0, none.put()), S_FALSE);

  // A grade the plug-in does not list ends before any dialog.
  Bstr bad(L"S 500");
  // A plain copy of the pointer, as the call wants the address of a BSTR; the string still belongs
  // to `bad` and is not freed through the slot.
  BSTR badSlot = bad.get();
  EXPECT_EQ(standard->OverlapLengthDlg(&lower, &diameter, nullptr, &badSlot, &width, &angle,
                                       &share, &distance, &length),
            E_FAIL);
  EXPECT_EQ(lastErrorDescription(), L"Unbekannte Stahlsorte");
  // The anchorage dialog and the cancelled lap dialog make two; the refused grade added none.
  EXPECT_EQ(vlt::host::dialogRecords().size(), 2u);
}
