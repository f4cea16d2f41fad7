#pragma once
// Geometry additions of a bending shape: hook values, geometry additions and
// extract additions.

// A plain record of hook values.
struct VLT_CHookValues {
  VLT_CHookValues() = default;
  VLT_CHookValues(const VLT_CHookValues&) = default;
  VLT_CHookValues& operator=(const VLT_CHookValues&) = default;
};

class VLT_CExGeoAdds {
 public:
  // Non-zero when the two additions are equal.
  int operator==(const VLT_CExGeoAdds& other) const;
  int operator!=(const VLT_CExGeoAdds& other) const { return operator==(other) == 0 ? 1 : 0; }
};

class VLT_CExtractAdds {
 public:
  int getMirrorFlag() const { return MirrorFlag; }
  void setMirrorFlag(int flag) { MirrorFlag = flag; }

 private:
  int MirrorFlag = 0;
};
