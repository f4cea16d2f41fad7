#pragma once
// A run of references read straight from a compact record's bytes: a
// block's list of its entities holds one for each entity of a large
// drawing, and a read through the filer's calls costs several times the
// decoding.
#include "db/binarydwgfiler.h"
#include "filers/compactvalues.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace vlt::host {

// Takes up to `count` references from the filer's position, each as its
// id (the null ones left out), and leaves the filer after the last one
// taken. Stops before a reference it cannot take (the data ends, a number
// too long, an index past the record's references) and at once for a
// filer of another kind, another encoding or a failed status: the filer's
// own reads then take the rest and fail as they fail. Gives how many were
// taken.
inline std::uint32_t takeCompactIds(AcDbDwgFiler& filer, std::uint32_t count, std::vector<AcDbObjectId>& ids) {
  if (typeid(filer) != typeid(BinaryDwgFiler) || filer.filerStatus() != Acad::eOk) return 0;
  auto& f = static_cast<BinaryDwgFiler&>(filer);
  if (f.encoding() != FilerEncoding::kCompact) return 0;
  const std::span<const std::uint8_t> bytes = f.bytes();
  const auto position = static_cast<std::size_t>(f.tell());
  if (position >= bytes.size()) return 0;
  const std::uint8_t* const start = bytes.data();
  const std::uint8_t* const end = start + bytes.size();
  const std::uint8_t* at = start + position;
  const std::vector<DwgReference>& references = f.references();
  // Each takes a byte at least: room for as many as the bytes left can
  // hold, written in place and cut to those taken.
  const std::size_t kept = ids.size();
  ids.resize(kept + std::min<std::size_t>(count, static_cast<std::size_t>(end - at)));
  AcDbObjectId* out = ids.data() + kept;
  std::uint32_t taken = 0;
  for (; taken < count && at < end; ++taken) {
    std::uint64_t number = 0;
    const std::size_t length = compact::takeVarint(at, end, 32, number);
    if (length == 0) break;
    if (number != 0) {
      if (number - 1 >= references.size()) break;
      const AcDbObjectId& id = references[static_cast<std::size_t>(number - 1)].id;
      if (!id.isNull()) *out++ = id;
    }
    at += length;
  }
  ids.resize(static_cast<std::size_t>(out - ids.data()));
  f.seek(static_cast<Adesk::Int64>(at - start), 0);
  return taken;
}

}  // namespace vlt::host
