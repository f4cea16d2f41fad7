#pragma once
// Result buffers: the host's linked lists of typed values, and the functions
// that allocate, build and release them. All memory behind a result buffer
// (the buffers themselves, their texts and binary chunks) comes from the C
// heap, so that a list copied with malloc can be released by acutRelRb and a
// host-allocated text by acutDelBuffer, acdbFree or free.
#include "acad/rescodes.h"
#include "core/adesk.h"

#include <bit>
#include <cstddef>
#include <cstdlib>
#include <memory>

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::LongPtr[2];
using ads_matrix = ads_real[4][4];
using ads_pointp = ads_real*;
using ads_namep = Adesk::LongPtr*;

struct ads_binary {
  Adesk::Int16 clen;  // number of bytes
  char* buf;
};

// The value of a result buffer. rint and rlong share their first bytes: on
// this little-endian host rint reads the low 16 bits of a 32-bit rlong.
union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  Adesk::Int16 rint;
  ACHAR* rstring;
  Adesk::LongPtr rlname[2];
  Adesk::LongPtr mnLongPtr;
  Adesk::Int32 rlong;
  Adesk::Int64 mnInt64;
  ads_binary rbinary;
  unsigned char ihandle[8];
};
static_assert(std::endian::native == std::endian::little,
              "result buffers rely on little-endian rint/rlong aliasing");

struct resbuf {
  resbuf* rbnext;
  Adesk::Int16 restype;  // result type (5000 and more) or DXF group code
  ads_u_val resval;
};

extern "C" {
// A new zeroed result buffer of that type (next pointer null); null when
// memory is exhausted.
resbuf* acutNewRb(int type);
// Releases a whole list with the texts and binary chunks its entries own.
// Returns RTNORM (also for null); RTERROR, releasing nothing, for a list that
// loops back on itself.
int acutRelRb(resbuf* list);
// Builds a list from pairs of a type code and a value, ended by 0 or RTNONE:
//   RTREAL, RTANG, RTORINT, real group codes: double
//   RTPOINT: pointer to 2 doubles (z becomes 0); RT3DPOINT, point group codes:
//            pointer to 3 doubles
//   RTSHORT, 16-bit group codes: int;  RTLONG, 32-bit group codes: int (32-bit)
//   RTINT64, 64-bit group codes: Adesk::Int64
//   RTSTR, RTDXF0, text group codes: const ACHAR* (copied; null gives "")
//   RTENAME, RTPICKS, name group codes: pointer to an ads_name (copied)
//   RTBINARY, binary group codes: pointer to an ads_binary (bytes copied)
//   RTLB, RTLE, RTDOTE, RTNIL, RTT, RTVOID, group code -3: no value
// Returns null for an unknown type code (releasing what was built).
resbuf* acutBuildList(int type, ...);
// Frees memory the host allocated (texts, buffers); null is allowed.
void acdbFree(void* memory);
// A host-allocated copy of a text (null for null).
ACHAR* acutNewString(const ACHAR* text);
}

// Frees a host-allocated buffer and sets the pointer to null.
template <class T>
void acutDelBuffer(T*& buffer) {
  acdbFree(const_cast<void*>(static_cast<const void*>(buffer)));
  buffer = nullptr;
}

// Allocates a host buffer of `count` elements (zeroed) into `buffer`; the
// caller frees it with acutDelBuffer or acdbFree. Null when out of memory.
template <class T>
T* acutNewBuffer(T*& buffer, std::size_t count) {
  buffer = static_cast<T*>(std::calloc(count ? count : 1, sizeof(T)));
  return buffer;
}

namespace vlt::host {

// What the value of a result buffer of a type code holds.
enum class ResbufValue {
  Unknown,  // not a type code the host knows
  None,     // no value (list markers, nil, T, -3)
  Real,     // rreal
  Point2d,  // rpoint, x and y
  Point3d,  // rpoint
  Int16,    // rint
  Int32,    // rlong
  Int64,    // mnInt64
  String,   // rstring, owned by the entry
  Name,     // rlname
  Binary,   // rbinary, its bytes owned by the entry
};

// The value kind of a result type or DXF group code. Group codes: -1, -2
// names, -3 and -5 no value, -4 text; 0-9 text, 10-19 points, 20-59 reals,
// 60-79 16-bit, 90-99 32-bit, 100-109 text, 110-119 points, 120-149 reals,
// 160-169 64-bit, 170-179 16-bit, 210-219 points, 220-239 reals, 270-299
// 16-bit, 300-309 text, 310-319 binary, 320-329 text, 330-369 names, 370-389
// 16-bit, 390-399 names, 400-409 16-bit, 410-419 text, 420-429 32-bit,
// 430-439 text, 440-459 32-bit, 460-469 reals, 470-479 text, 480-481 names,
// 999 text, 1000-1009 text (1004 binary), 1010-1019 points, 1020-1059 reals,
// 1060-1070 16-bit, 1071 32-bit. Other codes are unknown.
ResbufValue resbufValueKind(int type);

// Releases a list with acutRelRb when the owner goes.
struct ResbufDeleter {
  void operator()(resbuf* list) const { acutRelRb(list); }
};
using ResbufPtr = std::unique_ptr<resbuf, ResbufDeleter>;

// The number of entries of a list.
std::size_t resbufLength(const resbuf* list);

}  // namespace vlt::host
