#pragma once
// Fields whose DXF form is their binary form, as a step object for
// Fields::custom (a record whose DXF holds a part of its binary record as
// it stands):
//
//   r.custom(L"area", vlt::kit::dwgInChunks<VLT_BEArea>(describeBody, L"Error: the area's fields are malformed"));
//
// Binary: the fields of `describe` at the step's place, read with the
// record's version; the first field that fails ends the read. DXF: the same fields
// written into a binary record, its bytes in 310 chunks of at most 127
// bytes and then each reference it holds under the group of its kind (330
// soft pointer, 340 hard pointer, 350 soft ownership, 360 hard ownership),
// without a byte count; read back from the chunks and reference groups up
// to the first group of another code, as the binary reader reads. A body
// that does not read whole fails the DXF read with eInvalidInput and the
// record's text. Listed as its fields (or `listing`); the fields'
// references go to the audit.
#include "vltmodulekit/fields.h"

#include "acad/resbuf.h"
#include "db/binarydwgfiler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

namespace detail {
inline int chunkReferenceCode(vlt::host::ReferenceKind kind) {
  switch (kind) {
    case vlt::host::ReferenceKind::kSoftPointer: return 330;
    case vlt::host::ReferenceKind::kHardPointer: return 340;
    case vlt::host::ReferenceKind::kSoftOwnership: return 350;
    case vlt::host::ReferenceKind::kHardOwnership: return 360;
  }
  return 330;
}
inline bool chunkReferenceKind(int code, vlt::host::ReferenceKind& kind) {
  switch (code) {
    case 330: kind = vlt::host::ReferenceKind::kSoftPointer; return true;
    case 340: kind = vlt::host::ReferenceKind::kHardPointer; return true;
    case 350: kind = vlt::host::ReferenceKind::kSoftOwnership; return true;
    case 360: kind = vlt::host::ReferenceKind::kHardOwnership; return true;
    default: return false;
  }
}
template <class T>
AcDbDatabase* databaseFor(const T& object) {
  if constexpr (requires { object.database(); }) {
    return object.database();
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T>
struct DwgInChunks {
  std::shared_ptr<const Fields<T>> fields;
  const wchar_t* malformed = nullptr;  // the DXF filer's text for a body that does not read
  std::function<std::vector<ListedField>(const T&)> listing;

  void dwgOut(const T& o, AcDbDwgFiler& filer) const { fields->writeDwg(o, filer); }
  // False at the first field that fails (the fields after it not read).
  bool dwgIn(T& o, AcDbDwgFiler& filer, int version) const {
    DwgRead in{filer, version, false};
    bool ok = false;
    for (const Field<T>& f : fields->fields()) {
      if (f.role != Field<T>::Role::Field) continue;
      if (!fields->readDwgField(f, o, in, ok) || (!ok && filer.filerStatus() != Acad::eOk)) return false;
    }
    return true;
  }

  void dxfOut(const T& o, AcDbDxfFiler& filer) const {
    vlt::host::BinaryDwgFiler body(AcDb::kFileFiler, detail::databaseFor(o));
    fields->writeDwg(o, body);
    if (body.filerStatus() != Acad::eOk) {
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(body.filerStatus());
      return;
    }
    const std::vector<std::uint8_t>& bytes = body.data();
    for (std::size_t at = 0; at < bytes.size(); at += 127) {
      ads_binary chunk;
      chunk.clen = static_cast<short>(std::min<std::size_t>(127, bytes.size() - at));
      chunk.buf = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data() + at));
      filer.writeBinaryChunk(310, chunk);
    }
    for (const vlt::host::DwgReference& ref : body.references())
      filer.writeObjectId(detail::chunkReferenceCode(ref.kind), ref.id);
  }
  bool dxfIn(T& o, AcDbDxfFiler& filer, int version) const {
    std::vector<std::uint8_t> bytes;
    std::vector<vlt::host::DwgReference> refs;
    resbuf item{};
    while (filer.readResBuf(&item) == Acad::eOk) {
      vlt::host::ReferenceKind kind{};
      if (item.restype == 310) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(item.resval.rbinary.buf);
        if (item.resval.rbinary.clen > 0) bytes.insert(bytes.end(), data, data + item.resval.rbinary.clen);
      } else if (detail::chunkReferenceKind(item.restype, kind)) {
        AcDbObjectId id;
        acdbGetObjectId(id, item.resval.rlname);
        refs.push_back({kind, id});
      } else {
        filer.pushBackItem();
        break;
      }
    }
    vlt::host::BinaryDwgFiler body(std::move(bytes), std::move(refs), AcDb::kFileFiler, detail::databaseFor(o));
    if (!dwgIn(o, body, version)) {
      filer.setError(Acad::eInvalidInput, malformed != nullptr ? malformed : L"Error: the record's fields are malformed");
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    return true;
  }

  std::vector<ListedField> listed(const T& o) const { return listing ? listing(o) : fields->listFields(o); }
  void references(T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring&) const {
    fields->referencesOf(o, out);
  }
};

// The step of the fields `describe` gives.
template <class T>
DwgInChunks<T> dwgInChunks(const std::function<void(Fields<T>&)>& describe, const wchar_t* malformed = nullptr) {
  auto fields = std::make_shared<Fields<T>>();
  describe(*fields);
  return DwgInChunks<T>{std::move(fields), malformed, nullptr};
}

}  // namespace vlt::kit
