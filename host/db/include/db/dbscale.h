#pragma once
// The annotation scales of a drawing as database objects: one SCALE object
// per scale in the named-object dictionary's ACAD_SCALELIST. The context
// collection of the database (db/dbannoscale.h) answers from them, so the
// scales are saved, read, undone and cloned like any other object.
#include "db/dbmain.h"

#include <string>

class AcDbScale : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbScale);
  AcDbScale();
  AcDbScale(const std::wstring& name, double paperUnits, double drawingUnits);
  ~AcDbScale() override;

  const std::wstring& scaleName() const;
  // eInvalidInput for an empty name.
  Acad::ErrorStatus setScaleName(const std::wstring& name);
  double paperUnits() const;
  double drawingUnits() const;
  // eInvalidInput unless positive and finite.
  Acad::ErrorStatus setPaperUnits(double units);
  Acad::ErrorStatus setDrawingUnits(double units);
  // The unit scale is the list's one-to-one scale.
  bool isUnitScale() const;
  void setIsUnitScale(bool unit);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring mName = L"1:1";
  double mPaper = 1.0;
  double mDrawing = 1.0;
  bool mUnit = false;
  Adesk::Int16 mFlags = 0;
};

namespace vlt::db {

// The key of the scale list in the named-object dictionary.
inline constexpr const ACHAR* kScaleListKey = L"ACAD_SCALELIST";

// Gives a drawing whose named-object dictionary has no scale list the
// default one (1:1, 1:2, 1:4, 1:5, 1:8, 1:10, 1:16, 1:20, 1:30, 1:40, 1:50,
// 1:100, 2:1, 4:1, 8:1, 10:1, 100:1), outside any undo step; a drawing with
// a list keeps it. Drawings read from files without one (older files) get
// it this way.
Acad::ErrorStatus ensureScaleList(AcDbDatabase& db);

// Makes the scale list of `to` that of `from` (the scales of its names with
// their units; scales `from` does not have go, the current one aside),
// outside any undo step of `to`.
void copyScaleList(AcDbDatabase& from, AcDbDatabase& to);

}  // namespace vlt::db
