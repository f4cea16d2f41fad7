#pragma once
// Layouts: the entries of the named-object dictionary's "ACAD_LAYOUT", one
// for model space ("Model") and one for each paper-space block. A layout
// names its block (and the block its layout), its tab order, limits,
// extents, insertion base and the UCS of its paper space; the plot
// settings it inherits are kept as the group items they were read with.
#include "core/acstring.h"
#include "db/dbmain.h"
#include "db/dbresitem.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <string>

class AcDbPlotSettings : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPlotSettings);
  AcDbPlotSettings();
  ~AcDbPlotSettings() override;

  // The settings' groups (DXF subclass AcDbPlotSettings) as read or made.
  const vlt::db::ResItems& plotItems() const;
  void setPlotItems(const vlt::db::ResItems& items);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  vlt::db::ResItems mItems;
};

class AcDbLayout : public AcDbPlotSettings {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayout);
  AcDbLayout();
  ~AcDbLayout() override;

  const std::wstring& getLayoutName() const;
  Acad::ErrorStatus setLayoutName(const ACHAR* name);
  int getTabOrder() const;
  void setTabOrder(int order);
  AcDbObjectId getBlockTableRecordId() const;
  // Only the record is set; the record's own layout is the caller's.
  Acad::ErrorStatus setBlockTableRecordId(AcDbObjectId id);
  bool modelType() const;
  AcDbObjectId lastActiveViewportId() const;
  void setLastActiveViewportId(AcDbObjectId id);
  void getLimits(AcGePoint2d& min, AcGePoint2d& max) const;
  void setLimits(const AcGePoint2d& min, const AcGePoint2d& max);
  // Whether the layout shows annotative objects at every annotation scale
  // (true unless set otherwise; kept as a bit of the layout's flags).
  bool annoAllVisible() const;
  void setAnnoAllVisible(bool allVisible);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // The flag bit set when the layout shows annotative objects only at its
  // current annotation scale.
  static constexpr Adesk::Int16 kCurrentScaleOnly = 0x4000;
  std::wstring mName;
  Adesk::Int16 mFlags = 0;
  int mTabOrder = 0;
  AcGePoint2d mLimMin{0.0, 0.0}, mLimMax{420.0, 297.0};
  AcGePoint3d mInsBase, mExtMin{1e20, 1e20, 1e20}, mExtMax{-1e20, -1e20, -1e20};
  double mElevation = 0.0;
  AcGePoint3d mUcsOrigin;
  AcGeVector3d mUcsX{1.0, 0.0, 0.0}, mUcsY{0.0, 1.0, 0.0};
  Adesk::Int16 mUcsType = 1;
  AcDbObjectId mBlock, mLastViewport, mUcs, mBaseUcs;
};

namespace vlt::db {
// The layout of a block (the record's own reference, else the entry of
// "ACAD_LAYOUT" that names the block); null when it has none.
AcDbObjectId layoutOfBlock(AcDbDatabase* db, AcDbObjectId block);
// The block of the layout named `name` (no case) in "ACAD_LAYOUT"; null
// when there is no such layout.
AcDbObjectId blockOfLayout(AcDbDatabase* db, const ACHAR* name);
}  // namespace vlt::db

// The layouts of drawings as the host's application services offer them.
class AcDbLayoutManager {
 public:
  // The name of the active layout of `db` (the working drawing when null):
  // the layout of its current space; with model space current, "Model"
  // when allowModel holds, else empty. Empty without a drawing.
  Acad::ErrorStatus getActiveLayoutName(AcString& name, bool allowModel, const AcDbDatabase* db = nullptr) const;
  // The layout named `name` (no case) in `db` (the working drawing when
  // null); null when there is none.
  AcDbObjectId findLayoutNamed(const ACHAR* name, const AcDbDatabase* db = nullptr) const;
};
