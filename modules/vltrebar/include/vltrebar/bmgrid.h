#pragma once
// The grid of bar-mark views.
#include "db/dbentity.h"
#include "ge/vector3d.h"
#include "vltbase/docdata.h"
#include "vltrebar/bmgrid2arx.h"
#include "vltrebar/minimalrecord.h"

#include <set>

class VLT_CBMGrid : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CBMGrid);
  VLT_CBMGrid() = default;
  ~VLT_CBMGrid() override;

  VLT_REBAR_DECLARE_FILERS();

  static VLT_CBMGrid2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CBMGrid2ARX* protExt) { ms_pProtExt = protExt; }

  // The factor text heights of bar-mark styles are divided by.
  static double getVPCorrect() { return ms_VPCorrect; }
  static void setVPCorrect(double factor) { ms_VPCorrect = factor; }

  // The grids of a drawing read without their directions.
  static VLT_CDocData<std::set<VLT_CBMGrid*>> ms_GridsWithoutCalculatedDirs;
  // Gives the grids recorded for db (the working drawing when null) their
  // directions and empties the set.
  static void calculateGridsWithoutDirs(AcDbDatabase* db = nullptr);

  const AcGeVector3d& getVecToBlock() const { return VecToBlock; }

  // The grid of SM bars / of other bar marks for the stage (-1: any) in the
  // working drawing, or null.
  static VLT_CBMGrid* getBMGridSM(int stage);
  static VLT_CBMGrid* getBMGridRC(int stage);

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  AcGeVector3d VecToBlock;
  static VLT_CBMGrid2ARX* ms_pProtExt;
  static double ms_VPCorrect;
};
