#pragma once
// vlt::be::VLT_BESegmentedCurve ("VLT_BESegmentedCurve", DXF
// "VLT_BESEGMENTEDCURVE"): the segmented curve of the structural model, the
// geometry base of the structural line and area; it also stands alone in
// drawings.
//
// Record, after the segmented curve's: Int32 version 1, the reserved byte
// as a one-byte binary chunk (a stored chunk of more than one byte gives its
// first byte), Int32 0x127f3811 (a different one reported, the record kept).
// A newer record answers 301 after the segments were read. DXF: after the
// segmented curve's groups the subclass marker, the version (90), the chunk
// (310) and the end word (90).
#include "vltbase/binarychunk.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::be {

class VLT_BESegmentedCurve : public vlt::geom::VLT_SegmentedCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_BESegmentedCurve);

  static constexpr Adesk::Int32 kVersion = 1;
  static constexpr Adesk::Int32 kMagic = 0x127F3811;

  VLT_BESegmentedCurve();
  ~VLT_BESegmentedCurve() override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_BESegmentedCurve>& record);

  unsigned char reservedByte() const { return m_reserved.value(); }
  ads_binary reservedChunk() const { return m_reserved.binary(); }

 private:
  VLT_CBinaryChunk<unsigned char> m_reserved;
};

}  // namespace vlt::be
