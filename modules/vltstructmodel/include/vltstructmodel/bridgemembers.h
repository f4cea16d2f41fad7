#pragma once
// The members the element classes whose records are still to come declare
// alike, one line inside the class: class data, construction, listing and
// the four filers (defined by VLT_STRUCT_DEFINE_BRIDGE, src/bridges).
#define VLT_STRUCT_BRIDGE_MEMBERS(CLASS, DXF)                          \
 public:                                                               \
  ACRX_DECLARE_MEMBERS(CLASS);                                         \
  static constexpr const wchar_t* kDXFNAME = DXF;                      \
  CLASS();                                                             \
  ~CLASS() override;                                                   \
  void Info() const override;                                          \
  void InfoList(int wide) const override;                              \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;         \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;  \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;         \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
