#pragma once
// The second base of bar marks: what bar marks share with placed meshes.
class VLT_CMeshBarBase {
 public:
  VLT_CMeshBarBase() = default;
  virtual ~VLT_CMeshBarBase() = default;
};
