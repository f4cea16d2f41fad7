#pragma once
// The fields every line element files, compared after a filing path: the
// record's bytes, the ends, the sub-element index, the stages and the
// vertex names.
#include <gtest/gtest.h>

#include <cstring>

#include "db/dwgfiler.h"
#include "vltsection/lineelement.h"

namespace vlt::ck::test {

inline void expectLineElementsEqual(const vlt::ck::SectionLineElement& want, const vlt::ck::SectionLineElement& got) {
  const vlt::Blob a = want.getBlob(), b = got.getBlob();
  ASSERT_EQ(a.size(), b.size());
  if (a.size() != 0) {
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
  }
  EXPECT_EQ(got.startPoint(), want.startPoint());
  EXPECT_EQ(got.endPoint(), want.endPoint());
  EXPECT_EQ(got.getSubElemIndex(), want.getSubElemIndex());
  EXPECT_EQ(got.getConstructionStageBirth(), want.getConstructionStageBirth());
  EXPECT_EQ(got.getConstructionStageDeath(), want.getConstructionStageDeath());
  ASSERT_EQ(got.getExternalNameCount(), want.getExternalNameCount());
  for (int i = 0; i < static_cast<int>(want.getExternalNameCount()) && i < 2; ++i) {
    CString wanted, read;
    want.getExternalNameOfVertexI(i, wanted);
    got.getExternalNameOfVertexI(i, read);
    EXPECT_EQ(read, wanted) << i;
  }
}

// What a new element writes up to its own fields: its segmented curve, an
// empty record, index and stages 0 and two empty vertex names.
inline void writeNewFrame(const vlt::ck::SectionLineElement& element, AcDbDwgFiler& out) {
  element.vlt::geom::VLT_SegmentedCurve::dwgOutFields(&out);
  out.writeUInt32(0);
  for (int i = 0; i < 3; ++i) out.writeInt32(0);
  out.writeInt32(2);
  out.writeString(L"");
  out.writeString(L"");
}

}  // namespace vlt::ck::test
