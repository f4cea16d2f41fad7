#pragma once
// The protocol extensions the editor application registers for detail frames
// (VLT_CCPRMFrame::setProtExt) and for their layings
// (VLT_CCPRMLaying::setProtExt).
class VLT_CCPRMFrame2ARX {
 public:
  virtual ~VLT_CCPRMFrame2ARX() = default;
};

class VLT_CCPRMLaying2ARX {
 public:
  virtual ~VLT_CCPRMLaying2ARX() = default;
};
