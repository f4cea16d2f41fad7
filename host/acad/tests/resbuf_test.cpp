/*
 * Builds result-buffer lists with acutBuildList or by hand, walks them through rbnext and releases
 * them with acutRelRb. The restype of an entry decides which member of resval holds its value, and
 * resbufValueKind gives that mapping for RT codes and group codes alike. The list owns its texts
 * and binary chunks, so each list built here is released, either by ResbufPtr or by an explicit
 * call whose result is checked.
 */
#include "acad/resbuf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

using vlt::host::ResbufPtr;
using vlt::host::ResbufValue;
using vlt::host::resbufLength;
using vlt::host::resbufValueKind;

// Neighbouring codes can differ in kind, so the table samples both sides of some borders: 70 is
// Int16 but 80 is Unknown, and 1071 is Int32 but 1072 is Unknown. Codes of kind Unknown, such as
// 80 and RTRESBUF, are the ones acutBuildList refuses further down.
TEST(Resbuf, ValueKindsOfResultTypesAndGroupCodes) {
  struct Case {
    int type;
    ResbufValue kind;
  } cases[] = {
      {RTREAL, ResbufValue::Real},     {RTANG, ResbufValue::Real},
      {RTPOINT, ResbufValue::Point2d}, {RT3DPOINT, ResbufValue::Point3d},
      {RTSHORT, ResbufValue::Int16},   {RTLONG, ResbufValue::Int32},
      {RTINT64, ResbufValue::Int64},   {RTSTR, ResbufValue::String},
      {RTDXF0, ResbufValue::String},   {RTENAME, ResbufValue::Name},
      {RTPICKS, ResbufValue::Name},    {RTBINARY, ResbufValue::Binary},
      {RTLB, ResbufValue::None},       {RTNIL, ResbufValue::None},
      {RTT, ResbufValue::None},        {RTRESBUF, ResbufValue::Unknown},
      {-4, ResbufValue::String},       {-3, ResbufValue::None},
      {-1, ResbufValue::Name},         {-6, ResbufValue::Unknown},
      {0, ResbufValue::String},        {8, ResbufValue::String},
      {10, ResbufValue::Point3d},      {40, ResbufValue::Real},
      {50, ResbufValue::Real},         {70, ResbufValue::Int16},
      {80, ResbufValue::Unknown},      {90, ResbufValue::Int32},
      {100, ResbufValue::String},      {160, ResbufValue::Int64},
      {210, ResbufValue::Point3d},     {290, ResbufValue::Int16},
      {300, ResbufValue::String},      {310, ResbufValue::Binary},
      {330, ResbufValue::Name},        {370, ResbufValue::Int16},
      {420, ResbufValue::Int32},       {999, ResbufValue::String},
      {1000, ResbufValue::String},     {1004, ResbufValue::Binary},
      {1010, ResbufValue::Point3d},    {1040, ResbufValue::Real},
      {1070, ResbufValue::Int16},      {1071, ResbufValue::Int32},
      {1072, ResbufValue::Unknown},
  };
  for (const auto& [type, kind] : cases) EXPECT_EQ(resbufValueKind(type), kind) << type;
}

TEST(Resbuf, BuildListTakesEveryValueKindAndOwnsItsCopies) {
  ads_point p3 = {1.5, 2.5, 3.5};
  double p2[2] = {7.0, 8.0};  // a 2D point needs only two values
  ads_name name = {11, 22};
  char bytes[] = {1, 2, 3, 4};
  ads_binary chunk{4, bytes};
  wchar_t text[] = L"layer";
  // The arguments are code and value pairs passed through "...", where nothing converts a value to
  // the type its code calls for. The 64-bit value is therefore built from Adesk::Int64, and RTLB
  // and RTLE are followed directly by the next code because they carry no value.
  resbuf* list = acutBuildList(RTREAL, 0.25, RT3DPOINT, p3, RTPOINT, p2, RTSHORT, -7, RTLONG,
                               100000, RTSTR, text, RTENAME, name, RTBINARY, &chunk, RTINT64,
                               Adesk::Int64{1} << 40, RTLB, 8, L"0", 10, p3, 70, 3, 90, 65537,
                               1004, &chunk, 1071, -2, RTLE, RTNONE);
  ASSERT_NE(list, nullptr);
  // Nine entries run from RTREAL to RTINT64, then RTLB, six group codes and RTLE make seventeen;
  // RTNONE ends the arguments and adds no entry.
  ASSERT_EQ(resbufLength(list), 17u);
  text[0] = L'X';  // the list holds its own copy
  bytes[0] = 9;

  resbuf* rb = list;
  // Returns the current entry and steps past it. Where an entry gets several checks, the earlier
  // ones read rb and the last one calls next(); a second call would test the following entry.
  auto next = [&] {
    resbuf* cur = rb;
    rb = rb->rbnext;
    return cur;
  };
  EXPECT_EQ(rb->restype, RTREAL);
  EXPECT_DOUBLE_EQ(next()->resval.rreal, 0.25);
  EXPECT_EQ(rb->restype, RT3DPOINT);
  EXPECT_DOUBLE_EQ(rb->resval.rpoint[2], 3.5);
  next();
  EXPECT_EQ(rb->restype, RTPOINT);
  EXPECT_DOUBLE_EQ(rb->resval.rpoint[0], 7.0);
  EXPECT_DOUBLE_EQ(rb->resval.rpoint[1], 8.0);
  // The caller gave two coordinates, so the third must be filled with zero and not read from
  // beyond p2.
  EXPECT_DOUBLE_EQ(next()->resval.rpoint[2], 0.0);
  EXPECT_EQ(next()->resval.rint, -7);
  EXPECT_EQ(next()->resval.rlong, 100000);
  EXPECT_STREQ(next()->resval.rstring, L"layer");
  EXPECT_EQ(rb->resval.rlname[0], 11);
  EXPECT_EQ(next()->resval.rlname[1], 22);
  ASSERT_EQ(rb->resval.rbinary.clen, 4);
  // A different address and the old first byte together show that the chunk was copied, not just
  // its pointer.
  EXPECT_NE(rb->resval.rbinary.buf, bytes);
  EXPECT_EQ(next()->resval.rbinary.buf[0], 1);
  EXPECT_EQ(next()->resval.mnInt64, Adesk::Int64{1} << 40);
  EXPECT_EQ(next()->restype, RTLB);
  EXPECT_EQ(rb->restype, 8);
  EXPECT_STREQ(next()->resval.rstring, L"0");
  EXPECT_DOUBLE_EQ(next()->resval.rpoint[1], 2.5);
  EXPECT_EQ(next()->resval.rint, 3);
  // 65537 is 0x10001, so the whole value reads back through rlong while rint sees 1.
  EXPECT_EQ(rb->resval.rlong, 65537);
  EXPECT_EQ(next()->resval.rint, 1);  // the low half of a 32-bit value
  EXPECT_EQ(next()->resval.rbinary.clen, 4);
  EXPECT_EQ(next()->resval.rlong, -2);
  EXPECT_EQ(next()->restype, RTLE);
  // RTLE was the last entry, so the walk has now reached the null rbnext.
  EXPECT_EQ(rb, nullptr);
  EXPECT_EQ(acutRelRb(list), RTNORM);
}

TEST(Resbuf, BuildListEndsAtZeroAndRefusesUnknownCodes) {
  // The plain 0 ends the list, so the second RTSHORT is not taken. Group code 0 has the kind
  // String in the table above, yet it cannot be given as a code here for the same reason.
  ResbufPtr one(acutBuildList(RTSHORT, 1, 0, RTSHORT, 2, RTNONE));
  ASSERT_TRUE(one);
  EXPECT_EQ(resbufLength(one.get()), 1u);
  // With no entry before the end mark there is no list at all, so callers get null rather than an
  // empty head.
  EXPECT_EQ(acutBuildList(RTNONE), nullptr);
  // An unknown code anywhere gives no list (and leaks nothing it built).
  EXPECT_EQ(acutBuildList(RTSTR, L"a", 80, 1, RTNONE), nullptr);
  EXPECT_EQ(acutBuildList(RTRESBUF, nullptr, RTNONE), nullptr);
  // 40000 is above 32767, the largest value a 16-bit restype can hold.
  EXPECT_EQ(acutBuildList(40000, 1, RTNONE), nullptr);
}

TEST(Resbuf, NullTextsAndEmptyChunks) {
  ads_binary empty{0, nullptr};
  ResbufPtr list(acutBuildList(RTSTR, static_cast<const ACHAR*>(nullptr), RTBINARY, &empty, 0));
  ASSERT_TRUE(list);
  // A null text turns into an allocated empty string, so readers of a built list need no null
  // check for it. An empty chunk differs: it keeps a null buffer with length 0.
  ASSERT_NE(list->resval.rstring, nullptr);
  EXPECT_STREQ(list->resval.rstring, L"");
  EXPECT_EQ(list->rbnext->resval.rbinary.clen, 0);
  EXPECT_EQ(list->rbnext->resval.rbinary.buf, nullptr);
}

// The members of resval share storage, and rint reads the low 16 bits of rlong on a little-endian
// machine. For 0x12348000 the low half is 0x8000, which is -32768 as a signed value; for 65536 the
// low half is 0.
TEST(Resbuf, IntegerHalvesAlias) {
  struct Case {
    Adesk::Int32 rlong;
    Adesk::Int16 rint;
  } cases[] = {{65537, 1}, {-1, -1}, {0x12348000, -32768}, {0x7FFF, 32767}, {65536, 0}};
  resbuf rb{};
  for (const auto& [l, i] : cases) {
    rb.resval.rlong = l;
    EXPECT_EQ(rb.resval.rint, i) << l;
  }
}

TEST(Resbuf, NewRbAndReleaseOfHandBuiltLists) {
  resbuf* first = acutNewRb(RTSTR);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->restype, RTSTR);
  EXPECT_EQ(first->rbnext, nullptr);
  // A new entry starts with a null value, so it can be released before anything is put into it.
  EXPECT_EQ(first->resval.rstring, nullptr);
  // Texts and chunks copied with malloc are released by acutRelRb.
  first->resval.rstring = static_cast<ACHAR*>(std::malloc(4 * sizeof(ACHAR)));
  std::wcscpy(first->resval.rstring, L"abc");
  // 310 is a Binary code, so the length and buffer go into rbinary, the member that matches the
  // code.
  first->rbnext = acutNewRb(310);
  first->rbnext->resval.rbinary.clen = 3;
  first->rbnext->resval.rbinary.buf = static_cast<char*>(std::malloc(3));
  first->rbnext->rbnext = acutNewRb(1000);  // a text entry without text
  EXPECT_EQ(acutRelRb(first), RTNORM);
  EXPECT_EQ(acutRelRb(nullptr), RTNORM);
}

// Following rbnext from a leads to b and back to a, so a release that simply walked to null would
// not end, or would free an entry twice.
TEST(Resbuf, ReleaseRefusesALoopedList) {
  resbuf* a = acutNewRb(RTSHORT);
  resbuf* b = acutNewRb(RTSHORT);
  a->rbnext = b;
  b->rbnext = a;
  EXPECT_EQ(acutRelRb(a), RTERROR);
  // Both entries must still be intact after the refusal, because the test cuts the loop here and
  // then releases the same list normally.
  b->rbnext = nullptr;
  EXPECT_EQ(acutRelRb(a), RTNORM);
}

TEST(Resbuf, HostBuffers) {
  ACHAR* text = acutNewString(L"copy");
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, L"copy");
  // The pointer is passed by reference and set to null, which the next check relies on.
  acutDelBuffer(text);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(acutNewString(nullptr), nullptr);

  char* chunk = nullptr;
  ASSERT_NE(acutNewBuffer(chunk, 16), nullptr);
  // The sixteen bytes come back zeroed, so callers may use the buffer without clearing it.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(chunk[i], 0);
  acdbFree(chunk);
  acdbFree(nullptr);
}
