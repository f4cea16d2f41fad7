#include "acad/resbuf.h"

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>

namespace vlt::host {
namespace {

struct Range {
  int first, last;
  ResbufValue kind;
};

// Group codes by range, in ascending order.
constexpr Range kGroupCodes[] = {
    {-5, -5, ResbufValue::None},      {-4, -4, ResbufValue::String},
    {-3, -3, ResbufValue::None},      {-2, -1, ResbufValue::Name},
    {0, 9, ResbufValue::String},      {10, 19, ResbufValue::Point3d},
    {20, 59, ResbufValue::Real},      {60, 79, ResbufValue::Int16},
    {90, 99, ResbufValue::Int32},     {100, 109, ResbufValue::String},
    {110, 119, ResbufValue::Point3d}, {120, 149, ResbufValue::Real},
    {160, 169, ResbufValue::Int64},   {170, 179, ResbufValue::Int16},
    {210, 219, ResbufValue::Point3d}, {220, 239, ResbufValue::Real},
    {270, 299, ResbufValue::Int16},   {300, 309, ResbufValue::String},
    {310, 319, ResbufValue::Binary},  {320, 329, ResbufValue::String},
    {330, 369, ResbufValue::Name},    {370, 389, ResbufValue::Int16},
    {390, 399, ResbufValue::Name},    {400, 409, ResbufValue::Int16},
    {410, 419, ResbufValue::String},  {420, 429, ResbufValue::Int32},
    {430, 439, ResbufValue::String},  {440, 459, ResbufValue::Int32},
    {460, 469, ResbufValue::Real},    {470, 479, ResbufValue::String},
    {480, 481, ResbufValue::Name},    {999, 999, ResbufValue::String},
    {1000, 1003, ResbufValue::String}, {1004, 1004, ResbufValue::Binary},
    {1005, 1009, ResbufValue::String}, {1010, 1019, ResbufValue::Point3d},
    {1020, 1059, ResbufValue::Real},  {1060, 1070, ResbufValue::Int16},
    {1071, 1071, ResbufValue::Int32},
};

ResbufValue resultTypeKind(int type) {
  switch (type) {
    case RTNONE:
    case RTVOID:
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTMODELESS:
      return ResbufValue::None;
    case RTREAL:
    case RTANG:
    case RTORINT:
      return ResbufValue::Real;
    case RTPOINT:
      return ResbufValue::Point2d;
    case RT3DPOINT:
      return ResbufValue::Point3d;
    case RTSHORT:
      return ResbufValue::Int16;
    case RTLONG:
      return ResbufValue::Int32;
    case RTINT64:
      return ResbufValue::Int64;
    case RTSTR:
    case RTDXF0:
      return ResbufValue::String;
    case RTENAME:
    case RTPICKS:
      return ResbufValue::Name;
    case RTBINARY:
      return ResbufValue::Binary;
    default:
      return ResbufValue::Unknown;
  }
}

ACHAR* copyString(const ACHAR* text) {
  if (!text) text = L"";
  const std::size_t n = std::wcslen(text) + 1;
  auto* copy = static_cast<ACHAR*>(std::malloc(n * sizeof(ACHAR)));
  if (copy) std::wmemcpy(copy, text, n);
  return copy;
}

// True when the list returns to an entry it passed (a loop).
bool loops(const resbuf* list) {
  const resbuf* slow = list;
  const resbuf* fast = list;
  while (fast && fast->rbnext) {
    slow = slow->rbnext;
    fast = fast->rbnext->rbnext;
    if (slow == fast) return true;
  }
  return false;
}

// Fills `rb` with the next value of `args` for its kind; false when memory
// ran out.
bool takeValue(resbuf* rb, ResbufValue kind, va_list& args) {
  switch (kind) {
    case ResbufValue::Unknown:
    case ResbufValue::None:
      return true;
    case ResbufValue::Real:
      rb->resval.rreal = va_arg(args, double);
      return true;
    case ResbufValue::Point2d: {
      const double* p = va_arg(args, const double*);
      rb->resval.rpoint[0] = p ? p[0] : 0.0;
      rb->resval.rpoint[1] = p ? p[1] : 0.0;
      rb->resval.rpoint[2] = 0.0;
      return true;
    }
    case ResbufValue::Point3d: {
      const double* p = va_arg(args, const double*);
      for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p ? p[i] : 0.0;
      return true;
    }
    case ResbufValue::Int16:
      rb->resval.rint = static_cast<Adesk::Int16>(va_arg(args, int));
      return true;
    case ResbufValue::Int32:
      rb->resval.rlong = static_cast<Adesk::Int32>(va_arg(args, int));
      return true;
    case ResbufValue::Int64:
      rb->resval.mnInt64 = va_arg(args, Adesk::Int64);
      return true;
    case ResbufValue::String:
      rb->resval.rstring = copyString(va_arg(args, const ACHAR*));
      return rb->resval.rstring != nullptr;
    case ResbufValue::Name: {
      const Adesk::LongPtr* name = va_arg(args, const Adesk::LongPtr*);
      rb->resval.rlname[0] = name ? name[0] : 0;
      rb->resval.rlname[1] = name ? name[1] : 0;
      return true;
    }
    case ResbufValue::Binary: {
      const ads_binary* chunk = va_arg(args, const ads_binary*);
      rb->resval.rbinary.clen = 0;
      rb->resval.rbinary.buf = nullptr;
      if (!chunk || chunk->clen <= 0) return true;
      char* bytes = static_cast<char*>(std::malloc(static_cast<std::size_t>(chunk->clen)));
      if (!bytes) return false;
      if (chunk->buf)
        std::memcpy(bytes, chunk->buf, static_cast<std::size_t>(chunk->clen));
      else
        std::memset(bytes, 0, static_cast<std::size_t>(chunk->clen));
      rb->resval.rbinary.clen = chunk->clen;
      rb->resval.rbinary.buf = bytes;
      return true;
    }
  }
  return true;
}

}  // namespace

namespace {

constexpr ResbufValue groupCodeKind(int type) {
  for (const Range& r : kGroupCodes) {
    if (type < r.first) break;
    if (type <= r.last) return r.kind;
  }
  return ResbufValue::Unknown;
}

// Every group code of the ranges, looked up at once (a DXF reader asks
// for every group it reads).
constexpr int kFirstCode = kGroupCodes[0].first;
constexpr int kLastCode = kGroupCodes[std::size(kGroupCodes) - 1].last;
using CodeTable = std::array<ResbufValue, kLastCode - kFirstCode + 1>;
constexpr CodeTable kCodeKinds = [] {
  CodeTable table{};
  for (int code = kFirstCode; code <= kLastCode; ++code) table[code - kFirstCode] = groupCodeKind(code);
  return table;
}();

}  // namespace

ResbufValue resbufValueKind(int type) {
  if (type >= 5000) return resultTypeKind(type);
  if (type >= kFirstCode && type <= kLastCode) return kCodeKinds[type - kFirstCode];
  return ResbufValue::Unknown;
}

std::size_t resbufLength(const resbuf* list) {
  std::size_t n = 0;
  for (; list; list = list->rbnext) ++n;
  return n;
}

}  // namespace vlt::host

using vlt::host::ResbufValue;
using vlt::host::resbufValueKind;

resbuf* acutNewRb(int type) {
  auto* rb = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
  if (rb) rb->restype = static_cast<Adesk::Int16>(type);
  return rb;
}

int acutRelRb(resbuf* list) {
  if (vlt::host::loops(list)) return RTERROR;
  while (list) {
    resbuf* next = list->rbnext;
    switch (resbufValueKind(list->restype)) {
      case ResbufValue::String:
        std::free(list->resval.rstring);
        break;
      case ResbufValue::Binary:
        std::free(list->resval.rbinary.buf);
        break;
      default:
        break;
    }
    std::free(list);
    list = next;
  }
  return RTNORM;
}

resbuf* acutBuildList(int type, ...) {
  va_list args;
  va_start(args, type);
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  bool ok = true;
  while (type != 0 && type != RTNONE) {
    const ResbufValue kind = resbufValueKind(type);
    // The type is stored in 16 bits; codes that do not fit are unknown too.
    if (kind == ResbufValue::Unknown || type > 32767) {
      ok = false;
      break;
    }
    resbuf* rb = acutNewRb(type);
    if (!rb) {
      ok = false;
      break;
    }
    (tail ? tail->rbnext : head) = rb;
    tail = rb;
    if (!vlt::host::takeValue(rb, kind, args)) {
      ok = false;
      break;
    }
    type = va_arg(args, int);
  }
  va_end(args);
  if (!ok) {
    acutRelRb(head);
    return nullptr;
  }
  return head;
}

void acdbFree(void* memory) { std::free(memory); }

ACHAR* acutNewString(const ACHAR* text) {
  return text ? vlt::host::copyString(text) : nullptr;
}
