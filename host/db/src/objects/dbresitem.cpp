/*
 * Moves lists of group codes with typed values between three forms: ResItems in memory, a tagged
 * stream on a DWG filer, and a linked resbuf chain. The group code decides the kind of a value
 * through itemKindOf, which fromResbuf uses to pick the union member and readResItems uses to
 * check what a stream claims. The stream tag is the variant's index, so writer, reader and
 * ItemKind share one numbering. Two stricter readers wrap readResItems and limit which codes may
 * appear in object data and in extended data.
 */
#include "db/dbresitem.h"

#include "acad/resbuf.h"
#include "db/dbdatabase.h"
#include "db/dwgfiler.h"
#include "database/dbinternal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vlt::db {

ItemKind itemKindOf(int code) {
  using K = vlt::host::ResbufValue;
  // Handles are caught first because none of the result-buffer kinds below stands for one;
  // fromResbuf then parses the text of a 1005 item into an AcDbHandle. No code yields kBool, which
  // is why readResItems has to accept flags under 16-bit codes.
  if (code == 1005) return ItemKind::kHandle;
  switch (vlt::host::resbufValueKind(code)) {
    case K::Real: return ItemKind::kReal;
    case K::Point2d:
    case K::Point3d: return ItemKind::kPoint;
    case K::Int16: return ItemKind::kInt16;
    case K::Int32: return ItemKind::kInt32;
    case K::Int64: return ItemKind::kInt64;
    case K::String: return ItemKind::kText;
    case K::Name: return ItemKind::kObjectId;
    case K::Binary: return ItemKind::kBinary;
    case K::None: return ItemKind::kNone;
    case K::Unknown: break;
  }
  // A code of unknown kind counts as holding no value: fromResbuf keeps just the code, and
  // readResItems accepts it only with kTagNone.
  return ItemKind::kNone;
}

namespace {

// These numbers are stored in drawings. They must follow the order of the variant's alternatives,
// since writeResItems writes value.index(), and the order of ItemKind, since readResItems casts
// the tag to it. Text, for example, is 5 in all three. A new kind belongs at the end; one put in
// the middle would change the meaning of data already saved.
enum Tag : Adesk::UInt8 { kTagNone, kTagInt16, kTagInt32, kTagInt64, kTagReal, kTagText, kTagPoint, kTagBinary,
                          kTagId, kTagHandle, kTagBool };

}  // namespace

// Layout: a 32-bit count, then for each item its code, a one-byte tag and the payload. Code 70
// holding the 16-bit value 5 becomes 70, 1, 5. An item without a value matches no branch below and
// ends after its tag.
Acad::ErrorStatus writeResItems(AcDbDwgFiler* filer, const ResItems& items) {
  filer->writeUInt32(Adesk::UInt32(items.size()));
  for (const ResItem& item : items) {
    filer->writeInt16(item.code);
    const Adesk::UInt8 tag = Adesk::UInt8(item.value.index());
    filer->writeUInt8(tag);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Adesk::Int16>) {
            filer->writeInt16(v);
          } else if constexpr (std::is_same_v<T, Adesk::Int32>) {
            filer->writeInt32(v);
          } else if constexpr (std::is_same_v<T, Adesk::Int64>) {
            filer->writeInt64(v);
          } else if constexpr (std::is_same_v<T, double>) {
            filer->writeDouble(v);
          } else if constexpr (std::is_same_v<T, std::wstring>) {
            filer->writeString(v.c_str());
          } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
            filer->writePoint3d(v);
          } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            // The length goes first because the reader has no other way to find the end. An empty
            // value is a length of 0 with no bytes after it.
            filer->writeUInt32(Adesk::UInt32(v.size()));
            if (!v.empty()) filer->writeBytes(v.data(), v.size());
          } else if constexpr (std::is_same_v<T, AcDbObjectId>) {
            filer->writeSoftPointerId(AcDbSoftPointerId(v));
          } else if constexpr (std::is_same_v<T, AcDbHandle>) {
            filer->writeAcDbHandle(v);
          } else if constexpr (std::is_same_v<T, bool>) {
            filer->writeBool(v);
          }
        },
        item.value);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus readResItems(AcDbDwgFiler* filer, ResItems& items) {
  items.clear();
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  // The count comes from the stream, so no memory is reserved from it; a count larger than the
  // data ends at the first failed read.
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    ResItem item;
    Adesk::UInt8 tag = 0;
    filer->readInt16(&item.code);
    if (filer->readUInt8(&tag) != Acad::eOk) break;
    switch (tag) {
      case kTagNone: break;
      case kTagInt16: { Adesk::Int16 v = 0; filer->readInt16(&v); item.value = v; break; }
      case kTagInt32: { Adesk::Int32 v = 0; filer->readInt32(&v); item.value = v; break; }
      case kTagInt64: { Adesk::Int64 v = 0; filer->readInt64(&v); item.value = v; break; }
      case kTagReal: { double v = 0; filer->readDouble(&v); item.value = v; break; }
      case kTagText: {
        ACHAR* text = nullptr;
        filer->readString(&text);
        item.value = std::wstring(text == nullptr ? L"" : text);
        // The value holds its own copy by now, so the string the filer allocated is released here.
        acdbFree(text);
        break;
      }
      case kTagPoint: { AcGePoint3d v; filer->readPoint3d(&v); item.value = v; break; }
      case kTagBinary: {
        Adesk::UInt32 n = 0;
        filer->readUInt32(&n);
        std::vector<std::uint8_t> bytes;
        // Read in pieces: a length beyond the data fails before it is all allocated.
        constexpr Adesk::UInt32 kPiece = 1u << 16;
        // With n = 150000 the pieces are 65536, 65536 and 18928 bytes. The break on failure leaves
        // only this loop; the status test after the switch is what stops the item from being kept.
        for (Adesk::UInt32 done = 0; done < n;) {
          const Adesk::UInt32 part = std::min(kPiece, n - done);
          bytes.resize(done + part);
          if (filer->readBytes(bytes.data() + done, part) != Acad::eOk) {
            bytes.clear();
            break;
          }
          done += part;
        }
        item.value = std::move(bytes);
        break;
      }
      case kTagId: { AcDbSoftPointerId v; filer->readSoftPointerId(&v); item.value = AcDbObjectId(v); break; }
      case kTagHandle: { AcDbHandle v; filer->readAcDbHandle(&v); item.value = v; break; }
      case kTagBool: { bool v = false; filer->readBool(&v); item.value = v; break; }
      default:
        // The payload size of an unknown tag can't be known, so nothing after it could be read in
        // step.
        filer->setFilerStatus(Acad::eInvalidInput);
        break;
    }
    if (filer->filerStatus() != Acad::eOk) break;
    // The value must be of the kind its group code holds: the result-buffer
    // form is read by the code, so a number under a text code would be
    // taken for a pointer. (Flags live in the same member as 16-bit values.)
    const ItemKind want = itemKindOf(item.code);
    const auto got = static_cast<ItemKind>(tag);
    // Under code 1005, for instance, tag 9 (a handle) passes and tag 5 (text) is refused.
    if (got != want && !(got == ItemKind::kBool && want == ItemKind::kInt16)) {
      filer->setFilerStatus(Acad::eInvalidInput);
      break;
    }
    items.push_back(std::move(item));
  }
  // A list cut short is no list: nothing half read is left behind.
  if (filer->filerStatus() != Acad::eOk) items.clear();
  return filer->filerStatus();
}

// Object data may use codes 1 to 999: in DXF a 0 starts the next object and codes from 1000 up are
// extended data. With endsAtMarker set, a 100 is refused too, as it would read as the start of
// another subclass. A refusal empties the list and marks the filer as failed, so later readers of
// its status see it as well.
Acad::ErrorStatus readObjectDataItems(AcDbDwgFiler* filer, ResItems& items, bool endsAtMarker) {
  const Acad::ErrorStatus es = readResItems(filer, items);
  if (es != Acad::eOk) return es;
  for (const ResItem& item : items)
    if (item.code <= 0 || item.code >= 1000 || (endsAtMarker && item.code == 100)) {
      items.clear();
      filer->setFilerStatus(Acad::eDwgReadFailed);
      return Acad::eDwgReadFailed;
    }
  return Acad::eOk;
}

Acad::ErrorStatus readExtendedDataItems(AcDbDwgFiler* filer, ResItems& items) {
  const Acad::ErrorStatus es = readResItems(filer, items);
  if (es != Acad::eOk) return es;
  // Extended data must open with an application name, code 1001, or be empty. The sequence 1001,
  // 1070, 1040 passes; 1070 alone fails here, and 1001 followed by 70 fails the range test below.
  const bool named = items.empty() || items.front().code == 1001;
  if (named && std::all_of(items.begin(), items.end(), [](const ResItem& item) {
        return item.code >= 1000 && item.code <= 1071;
      }))
    return Acad::eOk;
  items.clear();
  filer->setFilerStatus(Acad::eDwgReadFailed);
  return Acad::eDwgReadFailed;
}

// Builds a new chain in list order, with copies of strings and binary data. The caller owns it and
// frees it with acutRelRb; an empty list gives null.
resbuf* toResbuf(const ResItems& items) {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (const ResItem& item : items) {
    resbuf* rb = acutNewRb(item.code);
    if (rb == nullptr) break;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, Adesk::Int16>) {
            rb->resval.rint = v;
          } else if constexpr (std::is_same_v<T, Adesk::Int32>) {
            rb->resval.rlong = v;
          } else if constexpr (std::is_same_v<T, Adesk::Int64>) {
            rb->resval.mnInt64 = v;
          } else if constexpr (std::is_same_v<T, double>) {
            rb->resval.rreal = v;
          } else if constexpr (std::is_same_v<T, std::wstring>) {
            rb->resval.rstring = acutNewString(v.c_str());
          } else if constexpr (std::is_same_v<T, AcGePoint3d>) {
            rb->resval.rpoint[0] = v.x;
            rb->resval.rpoint[1] = v.y;
            rb->resval.rpoint[2] = v.z;
          } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            rb->resval.rbinary.clen = Adesk::Int16(v.size());
            // An empty value still asks for one byte, because malloc(0) may return null.
            rb->resval.rbinary.buf = static_cast<char*>(std::malloc(v.empty() ? 1 : v.size()));
            if (rb->resval.rbinary.buf != nullptr && !v.empty()) std::memcpy(rb->resval.rbinary.buf, v.data(), v.size());
          } else if constexpr (std::is_same_v<T, AcDbObjectId>) {
            acdbGetAdsName(rb->resval.rlname, v);
          } else if constexpr (std::is_same_v<T, AcDbHandle>) {
            // A 64-bit handle takes up to 16 hexadecimal digits, plus the terminator.
            wchar_t text[17];
            v.getIntoAsciiBuffer(text, 17);
            rb->resval.rstring = acutNewString(text);
          } else if constexpr (std::is_same_v<T, bool>) {
            // A flag doesn't survive the round trip as a flag: fromResbuf goes by the code and
            // brings it back as a 16-bit 0 or 1.
            rb->resval.rint = v ? 1 : 0;
          }
        },
        item.value);
    if (head == nullptr) {
      head = rb;
    } else {
      tail->rbnext = rb;
    }
    tail = rb;
  }
  return head;
}

// Copies the values out and leaves the chain to its owner. On failure items may hold the part
// converted so far, so callers should use it only after eOk.
Acad::ErrorStatus fromResbuf(const resbuf* list, ResItems& items, AcDbDatabase*) {
  items.clear();
  std::size_t guard = 0;
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    // Ten million nodes are accepted; one more is taken as a cycle, which would otherwise fill
    // memory without end.
    if (++guard > 10'000'000) return Acad::eInvalidInput;  // a list that loops
    ResItem item;
    item.code = rb->restype;
    // The restype alone selects the union member, so the chain must have been filled in accordance
    // with its codes; a wrong code would make a number be read as a pointer.
    switch (itemKindOf(rb->restype)) {
      case ItemKind::kNone: break;
      case ItemKind::kInt16: item.value = rb->resval.rint; break;
      case ItemKind::kInt32: item.value = rb->resval.rlong; break;
      case ItemKind::kInt64: item.value = rb->resval.mnInt64; break;
      case ItemKind::kReal: item.value = rb->resval.rreal; break;
      case ItemKind::kText:
        item.value = std::wstring(rb->resval.rstring == nullptr ? L"" : rb->resval.rstring);
        break;
      case ItemKind::kPoint:
        item.value = AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
        break;
      case ItemKind::kBinary: {
        const ads_binary& b = rb->resval.rbinary;
        std::vector<std::uint8_t> bytes;
        // A null buffer or a length of zero or less gives an empty value, not an error.
        if (b.clen > 0 && b.buf != nullptr) bytes.assign(b.buf, b.buf + b.clen);
        item.value = std::move(bytes);
        break;
      }
      case ItemKind::kObjectId: {
        AcDbObjectId id;
        acdbGetObjectId(id, rb->resval.rlname);
        item.value = id;
        break;
      }
      case ItemKind::kHandle:
        item.value = AcDbHandle(rb->resval.rstring == nullptr ? L"" : rb->resval.rstring);
        break;
      case ItemKind::kBool: item.value = rb->resval.rint != 0; break;
    }
    items.push_back(std::move(item));
  }
  return Acad::eOk;
}

}  // namespace vlt::db
