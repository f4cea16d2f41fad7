#pragma once
// The record checks the panel, the weld and the shear cut share: their
// version 110 before the segmented curve, the fields of the line elements,
// the member's own fields and the compared end word.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fixture.h"
#include "lineelementcheck.h"
#include "vltmodulekit/testing/newerrecord.h"

namespace vlt::ck::test {

// The record of a new element of `version`, its own fields written by `own`,
// ending in `endWord`.
inline std::unique_ptr<BinaryDwgFiler> versionedRecord(AcDbDatabase* db, const SectionLineElement& fresh, int version,
                                                       const std::function<void(AcDbDwgFiler&)>& own,
                                                       Adesk::Int32 endWord = 123456789) {
  return recordOf(db, [&](BinaryDwgFiler& out) {
    out.writeInt32(version);
    writeNewFrame(fresh, out);
    if (own) own(out);
    out.writeInt32(endWord);
  });
}

// A new T writes its fields in order; version 110 reads; a wrong end word
// and version 111 are refused (the latter kept as a proxy written back
// unchanged); records cut short fail.
template <class T>
void expectVersionedRecord(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& own) {
  T fresh;
  EXPECT_EQ(dwgOf(fresh)->data(), versionedRecord(db, fresh, 110, own)->data());
  {
    T read;
    EXPECT_EQ(read.dwgInFields(versionedRecord(db, fresh, 110, own).get()), Acad::eOk);
    EXPECT_EQ(read.getExternalNameCount(), 2u);
  }
  {
    T read;
    EXPECT_EQ(read.dwgInFields(versionedRecord(db, fresh, 110, own, 123456780).get()), Acad::eMakeMeProxy);
  }
  {
    T read;
    read.setSubElemIndex(5);
    EXPECT_EQ(read.dwgInFields(versionedRecord(db, fresh, 111, own).get()), Acad::eMakeMeProxy);
    EXPECT_EQ(read.getSubElemIndex(), 5) << "nothing read after the version";
  }
  vlt::kit::testing::expectNewerRecordStaysAProxy(new T(), [own](AcDbObject& o, AcDbDwgFiler& out) {
    out.writeInt32(111);
    writeNewFrame(static_cast<const SectionLineElement&>(static_cast<T&>(o)), out);
    if (own) own(out);
    out.writeDouble(0.5);  // a field of the newer layout
    out.writeInt32(123456789);
  });
  auto whole = versionedRecord(db, fresh, 110, own);
  const std::vector<std::uint8_t> bytes = whole->data();
  for (std::size_t cut : {std::size_t{2}, bytes.size() / 2, bytes.size() - 6, bytes.size() - 2}) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    T read;
    EXPECT_NE(read.dwgInFields(&in), Acad::eOk) << cut;
  }
}

}  // namespace vlt::ck::test
