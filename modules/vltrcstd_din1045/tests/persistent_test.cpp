#include "plugin_fixture.h"
#include "vltrcstd_din1045/din1045.h"
#include "vltrcstd_din1045/din1045dlg.h"

#include <cmath>
#include <vector>

using namespace din1045test;
using vlt::com::Bstr;
using vlt::com::ComPtr;
using vlt::com::Variant;

namespace {

std::vector<std::wstring> texts(const VARIANT& v) {
  std::vector<std::wstring> items;
  if (v.vt != (VT_ARRAY | VT_BSTR)) return items;
  LONG ub = -1;
  SafeArrayGetUBound(v.parray, 1, &ub);
  for (LONG i = 0; i <= ub; ++i) {
    Bstr item;
    SafeArrayGetElement(v.parray, &i, item.put());
    items.push_back(item.str());
  }
  return items;
}

Variant stringArray(const std::vector<std::wstring>& items) {
  Variant v;
  v->vt = VT_ARRAY | VT_BSTR;
  v->parray = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(items.size()));
  for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
    Bstr b(items[static_cast<std::size_t>(i)]);
    SafeArrayPutElement(v->parray, &i, b.get());
  }
  return v;
}

const std::vector<std::wstring> kDefaults = {
    L"Version 1", L"Verankerung", L"500S",  L"Verb II",   L"B25",
    L"Alpha1 1.0", L"AlphaÜ >50%", L">10ds", L"As 1.000000"};

}  // namespace

TEST_F(Registered, PersistentDataRecords) {
  auto standard = create<IVLT_ReinfStandard3>();
  ASSERT_TRUE(standard);
  const LONG first = static_cast<LONG>(din1045SettingsCount());

  // Keys are handed out one after the other; other keys stay unchanged.
  LONG key = -1;
  EXPECT_EQ(standard->AllocPersistentData(&key), S_OK);
  EXPECT_EQ(key, first);
  LONG next = -1;
  standard->AllocPersistentData(&next);
  EXPECT_EQ(next, first + 1);
  LONG other = 5000;
  EXPECT_EQ(standard->AllocPersistentData(&other), S_OK);
  EXPECT_EQ(other, 5000);

  Variant data;
  ASSERT_EQ(standard->GetPersistentData(key, data.get()), S_OK);
  EXPECT_EQ(texts(*data.get()), kDefaults);

  // A valid record is stored; its values come back.
  std::vector<std::wstring> edited = kDefaults;
  edited[1] = L"Übergreifung";
  edited[4] = L"B15";
  edited[6] = L"AlphaÜ 20%";
  edited[7] = L"<10ds";
  edited[8] = L"As 0.5";
  LONG putKey = key;
  ASSERT_EQ(standard->PutPersistentData(&putKey, *stringArray(edited).get()), S_OK);
  EXPECT_EQ(putKey, key);
  VLT_DIN1045Input stored;
  LONG readKey = key;
  ASSERT_EQ(getDin1045Settings(readKey, stored), S_OK);
  EXPECT_EQ(stored.kind, 2);
  EXPECT_EQ(stored.concrete, 1);
  EXPECT_EQ(stored.lapShare, 1);
  EXPECT_EQ(stored.wideSpacing, 0);
  EXPECT_EQ(stored.asRatio, 0.5);
  ASSERT_EQ(standard->GetPersistentData(key, data.get()), S_OK);
  edited[8] = L"As 0.500000";
  EXPECT_EQ(texts(*data.get()), edited);

  // Malformed data is refused and stores nothing.
  const std::vector<std::vector<std::wstring>> refused = {
      std::vector<std::wstring>(kDefaults.begin(), kDefaults.end() - 1),  // eight strings
      [] { auto t = kDefaults; t[0] = L"Version 2"; return t; }(),
      [] { auto t = kDefaults; t[4] = L"B65"; return t; }(),
      [] { auto t = kDefaults; t[2] = L"Verb I"; return t; }(),  // a text of another place
      [] { auto t = kDefaults; t[8] = L"as 1"; return t; }(),
      [] { auto t = kDefaults; t[8] = L"As -0.5"; return t; }(),
      [] { auto t = kDefaults; t[8] = L"As nan"; return t; }(),
  };
  for (const auto& bad : refused) {
    LONG k = key;
    ComPtr<IErrorInfo> cleared;
    GetErrorInfo(0, cleared.put());
    EXPECT_EQ(standard->PutPersistentData(&k, *stringArray(bad).get()), E_FAIL);
    ComPtr<IErrorInfo> none;
    EXPECT_EQ(GetErrorInfo(0, none.put()), S_FALSE) << "no error object";
  }
  Variant number;
  number->vt = VT_I4;
  EXPECT_EQ(standard->PutPersistentData(&putKey, *number.get()), E_FAIL);
  readKey = key;
  getDin1045Settings(readKey, stored);
  EXPECT_EQ(stored.concrete, 1);

  // "As" without a number reads as 0.
  auto noNumber = kDefaults;
  noNumber[8] = L"As ";
  LONG k = key;
  EXPECT_EQ(standard->PutPersistentData(&k, *stringArray(noNumber).get()), S_OK);
  readKey = key;
  getDin1045Settings(readKey, stored);
  EXPECT_EQ(stored.asRatio, 0);

  // Put with -1 allocates (and keeps the key even when the data is refused).
  LONG fresh = -1;
  EXPECT_EQ(standard->PutPersistentData(&fresh, *stringArray({L"x"}).get()), E_FAIL);
  EXPECT_EQ(fresh, first + 2);

  // Keys never allocated are refused and left as they are.
  const LONG beyond = static_cast<LONG>(din1045SettingsCount());
  LONG b = beyond;
  EXPECT_EQ(standard->PutPersistentData(&b, *stringArray(kDefaults).get()), E_INVALIDARG);
  EXPECT_EQ(standard->GetPersistentData(beyond, data.get()), E_INVALIDARG);
  double length = -7;
  EXPECT_EQ(standard->LengthPersistentDlg(12, &b, &length), E_INVALIDARG);
  EXPECT_EQ(b, beyond);
  // Another negative key reads a default record and stores nothing.
  ASSERT_EQ(standard->GetPersistentData(-5, data.get()), S_OK);
  EXPECT_EQ(texts(*data.get()), kDefaults);
  EXPECT_EQ(din1045SettingsCount(), static_cast<std::size_t>(beyond));
}

TEST_F(Registered, PersistentDialogsKeepTheirSettings) {
  auto standard = create<IVLT_ReinfStandard3>();
  ASSERT_TRUE(standard);

  // A new key: the lap dialog stores what the user chose.
  LONG key = -1;
  double length = -7;
  VLT_CDIN1045Dlg::setInteraction([](VLT_CDIN1045Dlg& d) {
    EXPECT_TRUE(d.isChecked(IDC_KIND_LAP));
    EXPECT_FALSE(d.isEnabled(IDC_KIND_ANCHORAGE));
    d.click(IDC_BOND_I);
    d.click(IDC_WIDE_SPACING);  // off
  });
  ASSERT_EQ(standard->OverlapLengthPersistentDlg(20, &key, &length), S_OK);
  EXPECT_GE(key, 0);
  EXPECT_NEAR(length, 1.75, 1e-9);
  Variant data;
  standard->GetPersistentData(key, data.get());
  EXPECT_EQ(texts(*data.get())[1], L"Übergreifung");
  EXPECT_EQ(texts(*data.get())[3], L"Verb I");

  // The switching dialog opens on the stored kind; the user switches.
  VLT_CDIN1045Dlg::setInteraction([](VLT_CDIN1045Dlg& d) {
    EXPECT_TRUE(d.isChecked(IDC_KIND_LAP));
    EXPECT_TRUE(d.isChecked(IDC_BOND_I));
    EXPECT_TRUE(d.isEnabled(IDC_KIND_ANCHORAGE));
    d.click(IDC_KIND_ANCHORAGE);
    EXPECT_FALSE(d.isEnabled(IDC_LAPSHARE_20));
  });
  LONG same = key;
  ASSERT_EQ(standard->LengthPersistentDlg(20, &same, &length), S_OK);
  EXPECT_EQ(same, key);
  EXPECT_NEAR(length, 0.80, 1e-9);  // 0.02 x 500 / (7 x 1.8) = 0.794

  // The anchorage dialog forces its kind; cancel stores nothing.
  VLT_CDIN1045Dlg::setInteraction([](VLT_CDIN1045Dlg& d) { d.click(IDC_CONCRETE_B55); });
  vlt::host::queueDialogAnswer(IDCANCEL);
  length = -7;
  EXPECT_EQ(standard->AnchorageLengthPersistentDlg(20, &same, &length), E_ABORT);
  EXPECT_EQ(length, -7);
  standard->GetPersistentData(key, data.get());
  EXPECT_EQ(texts(*data.get())[4], L"B25");

  // Cancel on a new key: the key is allocated and written back anyway.
  LONG fresh = -1;
  vlt::host::queueDialogAnswer(IDCANCEL);
  EXPECT_EQ(standard->AnchorageLengthPersistentDlg(12, &fresh, &length), E_ABORT);
  EXPECT_EQ(fresh, key + 1);
  standard->GetPersistentData(fresh, data.get());
  EXPECT_EQ(texts(*data.get()), kDefaults);
  VLT_CDIN1045Dlg::setInteraction(nullptr);

  // The record's length text: 0.29 m shows as 29 cm.
  VLT_DIN1045Input record;
  record.bondZone = 1;
  record.asRatio = 0.6;  // 0.012 x 0.6 x 500 / 12.6 = 0.2857 -> 0.29
  std::wstring shown;
  VLT_CDIN1045Dlg::setInteraction([&](VLT_CDIN1045Dlg& d) { shown = d.windowText(IDC_LENGTH); });
  VLT_CDIN1045Dlg dialog(record, 12);
  dialog.DoModal();
  VLT_CDIN1045Dlg::setInteraction(nullptr);
  EXPECT_EQ(shown, L"29 cm");

  // A diameter that is no number opens no dialog and allocates nothing.
  vlt::host::resetDialogs();
  const std::size_t count = din1045SettingsCount();
  LONG none = -1;
  EXPECT_EQ(standard->LengthPersistentDlg(std::nan(""), &none, &length), E_INVALIDARG);
  EXPECT_EQ(none, -1);
  EXPECT_EQ(din1045SettingsCount(), count);
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
}
