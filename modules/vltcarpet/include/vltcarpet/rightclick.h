#pragma once
// The mix-in of the module's entities that offer the carpet application an
// information and edit page on a right click. Only infoEdit is the
// entity's own; the four further operations answer their defaults.
class VLT_CRightClick {
 public:
  virtual ~VLT_CRightClick() = default;
  virtual void infoEdit() = 0;
  virtual int reservedOperation1(int) { return 0; }
  virtual int reservedOperation2() { return 0; }
  virtual void reservedOperation3() {}
  virtual int reservedOperation4() { return 0; }

 protected:
  VLT_CRightClick() = default;
  VLT_CRightClick(const VLT_CRightClick&) = default;
  VLT_CRightClick& operator=(const VLT_CRightClick&) = default;
};
