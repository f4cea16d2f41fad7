#pragma once
// Archives over the host's DXF filer, for sub-objects filed inside an
// object's DXF filing. Each value is one group whose code depends on the
// value type alone (geometry values: the groups AcGeDxfIO writes):
//
//   bool 290; unsigned char, signed char 280; unsigned short, short 70;
//   unsigned int, int 90; 64-bit integers 160; float, double 40;
//   std::string, std::wstring 300; soft pointer id 330; hard pointer id 340.
//
// A reader consumes exactly one group per scalar, text or id value and takes
// the value from the group whatever its code: a number is read by the kind
// of the group's code (an integer of any width, a real) and converted to the
// target, a text or an id is taken only from a group that holds one. A
// group that holds no value of the kind asked for leaves the variable as it
// was and status() becomes eInvalidDxfCode. The archive borrows the filer and has
// no position (marker() is 0).
//
// No operation returns a status, but the archive keeps the first failing
// status of its host calls in status(). A vlt::Blob or VoidPtrData cannot be
// filed here: no group is written or read for it, the smart assertion says
// so, and status() becomes eNotImplementedYet unless it already held a
// failure. A failed read leaves the caller's variable as it was.
#include "core/acad_status.h"
#include "vltbase/archive.h"

class AcDbDxfFiler;

namespace vlt::serialization {

struct AcadDXFIOutArchive : IOutArchive {
  explicit AcadDXFIOutArchive(AcDbDxfFiler& filer);
  ~AcadDXFIOutArchive() override;

  unsigned int marker() const override;
  // The first failing status of the archive; eOk while none failed.
  Acad::ErrorStatus status() const { return m_status; }

  IOutArchive& operator&(const AcDbHardPointerId& value) override;
  IOutArchive& operator&(const AcDbSoftPointerId& value) override;
  IOutArchive& operator&(const AcGeMatrix3d& value) override;
  IOutArchive& operator&(const AcGeVector3d& value) override;
  IOutArchive& operator&(const AcGePoint3d& value) override;
  IOutArchive& operator&(const AcGeMatrix2d& value) override;
  IOutArchive& operator&(const AcGeVector2d& value) override;
  IOutArchive& operator&(const AcGePoint2d& value) override;
  IOutArchive& operator&(const vlt::Blob& value) override;
  IOutArchive& operator&(const VoidPtrData& value) override;
  IOutArchive& operator&(const std::wstring& value) override;
  IOutArchive& operator&(const std::string& value) override;
  IOutArchive& operator&(double value) override;
  IOutArchive& operator&(float value) override;
  IOutArchive& operator&(Adesk::Int64 value) override;
  IOutArchive& operator&(int value) override;
  IOutArchive& operator&(short value) override;
  IOutArchive& operator&(signed char value) override;
  IOutArchive& operator&(Adesk::UInt64 value) override;
  IOutArchive& operator&(unsigned int value) override;
  IOutArchive& operator&(unsigned short value) override;
  IOutArchive& operator&(unsigned char value) override;
  IOutArchive& operator&(bool value) override;

 private:
  AcDbDxfFiler& m_filer;
  Acad::ErrorStatus m_status = Acad::eOk;
};

struct AcadDXFIInArchive : IInArchive {
  explicit AcadDXFIInArchive(AcDbDxfFiler& filer);
  ~AcadDXFIInArchive() override;

  unsigned int marker() const override;
  // The first failing status of the archive; eOk while none failed.
  Acad::ErrorStatus status() const { return m_status; }

  IInArchive& operator&(AcDbHardPointerId& value) override;
  IInArchive& operator&(AcDbSoftPointerId& value) override;
  IInArchive& operator&(AcGeMatrix3d& value) override;
  IInArchive& operator&(AcGeVector3d& value) override;
  IInArchive& operator&(AcGePoint3d& value) override;
  IInArchive& operator&(AcGeMatrix2d& value) override;
  IInArchive& operator&(AcGeVector2d& value) override;
  IInArchive& operator&(AcGePoint2d& value) override;
  IInArchive& operator&(vlt::Blob& value) override;
  IInArchive& operator&(VoidPtrData& value) override;
  IInArchive& operator&(std::wstring& value) override;
  IInArchive& operator&(std::string& value) override;
  IInArchive& operator&(double& value) override;
  IInArchive& operator&(float& value) override;
  IInArchive& operator&(Adesk::Int64& value) override;
  IInArchive& operator&(int& value) override;
  IInArchive& operator&(short& value) override;
  IInArchive& operator&(signed char& value) override;
  IInArchive& operator&(Adesk::UInt64& value) override;
  IInArchive& operator&(unsigned int& value) override;
  IInArchive& operator&(unsigned short& value) override;
  IInArchive& operator&(unsigned char& value) override;
  IInArchive& operator&(bool& value) override;

 private:
  AcDbDxfFiler& m_filer;
  Acad::ErrorStatus m_status = Acad::eOk;
};

}  // namespace vlt::serialization
