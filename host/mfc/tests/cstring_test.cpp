/*
 * Pins down how CString and CStringA build, format, search, edit, compare and convert text, with
 * stress on indexes and counts out of range. Within a test several checks edit the same string in
 * turn, so a changed step shifts the expectations after it.
 */
#include "mfc/cstring.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

TEST(CString, Construction) {
  EXPECT_EQ(CString(L"abc"), L"abc");
  // The literal is split because the e after \xdf would otherwise be read as another hex digit.
  EXPECT_EQ(CString("Gr\xf6\xdf" "e \x80"), L"Gr\u00f6\u00dfe \u20ac");  // Windows-1252
  EXPECT_EQ(CString(L"abcdef", 3), L"abc");
  // A count beyond the terminator takes only the text there is.
  EXPECT_EQ(CString(L"ab", 9), L"ab");
  EXPECT_EQ(CString("abcdef", 2), L"ab");
  EXPECT_EQ(CString(L'x', 3), L"xxx");
  EXPECT_EQ(CString('\xe4'), L"\u00e4");
  EXPECT_EQ(CString(L'x', -1), L"");
  EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
  EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_EQ(CString(std::wstring(L"w")), L"w");
  EXPECT_EQ(CString(CStringA("\xfc")), L"\u00fc");
}

TEST(CString, FormatFollowsThePlatformConventions) {
  CString s;
  const CString name(L"Stab");
  s.Format(L"%s wurde durch %s ersetzt", name, L"Matte");
  EXPECT_EQ(s, L"Stab wurde durch Matte ersetzt");
  // In a wide format %S takes narrow text. %ld reads 32 bits, so 2^32 + 7 prints as 7 even where
  // long has 64.
  s.Format(L"%-8s|%.2f|%d mm|%S|%ld", L"ab", 2.345, 12, "n\xe4", static_cast<long>((1LL << 32) + 7));
  EXPECT_EQ(s, L"ab      |2.35|12 mm|n\u00e4|7");
  s.Format(L"%I64d", static_cast<long long>(1) << 40);
  EXPECT_EQ(s, L"1099511627776");
  CString fmt;
  // The doubled percent sign survives as one, which makes the text "%.3f" and so a format built at
  // run time.
  fmt.Format(L"%%.%df", 3);
  s.Format(fmt, 1.0);
  EXPECT_EQ(s, L"1.000");
  s.AppendFormat(L" (%d)", 7);
  EXPECT_EQ(s, L"1.000 (7)");
  // The result must be complete before the old text is released, since the argument points into
  // it.
  s.Format(L"%s", s);  // its own text as argument
  EXPECT_EQ(s, L"1.000 (7)");
}

TEST(CString, PartsAndSearch) {
  const CString s(L"P-12-B");
  EXPECT_EQ(s.GetLength(), 6);
  EXPECT_EQ(s.Left(3), L"P-1");
  EXPECT_EQ(s.Left(-1), L"");
  EXPECT_EQ(s.Left(99), L"P-12-B");
  EXPECT_EQ(s.Mid(2), L"12-B");
  EXPECT_EQ(s.Mid(2, 2), L"12");
  EXPECT_EQ(s.Mid(5, 99), L"B");
  EXPECT_EQ(s.Mid(99), L"");
  // A negative start counts as 0 and leaves the count alone, so two characters come from the
  // front.
  EXPECT_EQ(s.Mid(-3, 2), L"P-");
  EXPECT_EQ(s.Right(2), L"-B");
  EXPECT_EQ(s.Right(99), L"P-12-B");
  EXPECT_EQ(s.Find(L'-'), 1);
  // The search starts at index 2, past the hyphen at 1, yet the answer counts from the start of
  // the string.
  EXPECT_EQ(s.Find(L'-', 2), 4);
  EXPECT_EQ(s.Find(L"12"), 2);
  EXPECT_EQ(s.Find(L"x"), -1);
  EXPECT_EQ(s.Find(L'-', 99), -1);
  EXPECT_EQ(s.ReverseFind(L'-'), 4);
  EXPECT_EQ(s.FindOneOf(L"0123456789"), 2);
  EXPECT_EQ(CString(L"\u00f8 8").Find(L'\u00f8'), 0);
  // The argument is a set of characters, not a prefix: P, - and 1 belong to it and the 2 ends the
  // span.
  EXPECT_EQ(s.SpanIncluding(L"P-1"), L"P-1");
  EXPECT_EQ(s.SpanExcluding(L"0123456789"), L"P-");
  EXPECT_EQ(s.GetAt(0), L'P');
  EXPECT_EQ(s[5], L'B');
}

TEST(CString, Tokenize) {
  const CString s(L",a,,bc;d,");
  int pos = 0;
  std::wstring tokens;
  // Runs of delimiters are skipped, so no empty tokens appear. pos turns -1 only when no token is
  // left, which is why d still comes through although only a comma follows it.
  for (CString t = s.Tokenize(L",;", pos); pos != -1; t = s.Tokenize(L",;", pos))
    tokens += std::wstring(t) + L"|";
  EXPECT_EQ(tokens, L"a|bc|d|");
}

TEST(CString, ChangesInPlace) {
  CString s(L"  a\tb  \n");
  // Each trim works on a copy, since it changes the string it is called on.
  EXPECT_EQ(CString(s).Trim(), L"a\tb");
  EXPECT_EQ(CString(s).TrimLeft(), L"a\tb  \n");
  EXPECT_EQ(CString(s).TrimRight(), L"  a\tb");
  EXPECT_EQ(CString(L"xxaxx").Trim(L'x'), L"a");
  EXPECT_EQ(CString(L"- a -").Trim(L" -"), L"a");
  EXPECT_EQ(CString(L"\u00e4bC").MakeUpper(), L"\u00c4BC");
  EXPECT_EQ(CString(L"\u00c4BC").MakeLower(), L"\u00e4bc");
  EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");

  CString r(L"a.b.c");
  EXPECT_EQ(r.Replace(L'.', L','), 2);
  EXPECT_EQ(r, L"a,b,c");
  // The inserted text contains the searched comma but is not searched again, so the count stays 2.
  EXPECT_EQ(r.Replace(L",", L", "), 2);
  EXPECT_EQ(r, L"a, b, c");
  EXPECT_EQ(r.Replace(L"", L"x"), 0);
  // A null replacement deletes the match: "a, b, c" becomes "a, c".
  EXPECT_EQ(r.Replace(L"b, ", nullptr), 1);
  EXPECT_EQ(r, L"a, c");
  EXPECT_EQ(r.Remove(L' '), 1);
  EXPECT_EQ(r, L"a,c");
  EXPECT_EQ(r.Insert(1, L'b'), 4);
  // An index past the end appends; the result is the new length.
  EXPECT_EQ(r.Insert(99, L"!"), 5);
  EXPECT_EQ(r, L"ab,c!");
  EXPECT_EQ(r.Delete(2, 2), 3);
  EXPECT_EQ(r.Delete(99), 3);
  EXPECT_EQ(r, L"ab!");
  r.SetAt(1, L'G');
  // Writing past the end is ignored, so only the G shows up.
  r.SetAt(99, L'x');
  EXPECT_EQ(r, L"aG!");
  r.Empty();
  EXPECT_TRUE(r.IsEmpty());
}

TEST(CString, Buffers) {
  CString s(L"abc");
  wchar_t* p = s.GetBuffer(10);
  wcscpy(p, L"hello");
  // Without a length the new end is found at the terminator that wcscpy wrote.
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"hello");
  p = s.GetBuffer(3);
  p[1] = L'a';
  // The buffer holds "hallo" by now, and the given length cuts it to "ha" without a terminator
  // being written.
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, L"ha");
  // The old "ha" is kept and places 2 and 3 become writable.
  p = s.GetBufferSetLength(4);
  p[2] = L'x';
  p[3] = L'y';
  s.ReleaseBuffer(4);
  EXPECT_EQ(s, L"haxy");
}

TEST(CString, ComparisonConcatenationAndOrder) {
  const CString a(L"abc");
  EXPECT_EQ(a.Compare(L"abd"), -1);
  EXPECT_EQ(a.Compare(L"abc"), 0);
  EXPECT_EQ(a.Compare(L"ABC"), 1);
  EXPECT_EQ(a.CompareNoCase(L"ABC"), 0);
  // Unfolded, U+00C5 would sort before U+00E4; with case ignored, the order of the two letters is
  // reversed.
  EXPECT_LT(CString(L"\u00e4").CompareNoCase(L"\u00c5"), 0);
  EXPECT_TRUE(a == L"abc");
  EXPECT_TRUE(L"abc" == a);
  EXPECT_TRUE(a != CString(L"x"));
  EXPECT_TRUE(a < CString(L"b"));
  EXPECT_TRUE(CString(L"B") < a);  // code-unit order
  EXPECT_EQ(a + L"d" + CString(L"e") + L'f', L"abcdef");
  EXPECT_EQ(L"<" + a + L'>', L"<abc>");
  CString c;
  c += L"x";
  c += CString(L"y");
  c += L'z';
  c += "\xe4";
  EXPECT_EQ(c, L"xyz\u00e4");
  std::set<CString> set{CString(L"b"), CString(L"a"), CString(L"B")};
  EXPECT_EQ(*set.begin(), L"B");
  std::map<CString, int> map{{CString(L"k"), 1}};
  EXPECT_EQ(map.at(CString(L"k")), 1);
  const wchar_t* raw = a;
  EXPECT_STREQ(raw, L"abc");
}

TEST(CStringA, NarrowStringsAndConversions) {
  const CStringA n(L"\u00c4rger \u20ac \u03a9");
  // The euro sign has the code 0x80 in Windows-1252, while omega has none and becomes a question
  // mark. Each character takes one byte, hence the length 9.
  EXPECT_STREQ(n, "\xc4rger \x80 ?");
  EXPECT_EQ(n.GetLength(), 9);
  EXPECT_STREQ(CT2A(L"\u00fc"), "\xfc");
  EXPECT_STREQ(CW2A(L"\u00fc", CP_UTF8), "\xc3\xbc");
  EXPECT_STREQ(CA2T("\x80"), L"\u20ac");
  EXPECT_STREQ(CA2W("\xc3\xbc", CP_UTF8), L"\u00fc");
  CStringA f;
  // The roles swap in a narrow format: %s takes narrow text and %S wide text.
  f.Format("%s|%S|%d", "a", L"\u00e4", 3);
  EXPECT_STREQ(f, "a|\xe4|3");
  EXPECT_EQ(CStringA("abc").Mid(1, 1), CStringA("b"));
}
