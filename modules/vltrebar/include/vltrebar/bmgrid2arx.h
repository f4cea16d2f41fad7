#pragma once
// The protocol extension the editor application registers for bar-mark
// grids (VLT_CBMGrid::setProtExt).
class VLT_CBMGrid2ARX {
 public:
  virtual ~VLT_CBMGrid2ARX() = default;
};
