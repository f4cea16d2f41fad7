#pragma once
// The properties primitives are drawn with: colour, layer, linetype, fill,
// line weight, selection marker and the rest. A drawable changes them
// between primitives; each primitive takes the values current when drawn.
#include "db/dbid.h"
#include "gi/gienums.h"
#include "rx/rxclass.h"

class AcCmEntityColor;
class AcCmTransparency;

class AcGiSubEntityTraits : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcGiSubEntityTraits);

  // The colour index (0 by block, 256 by layer, 1..255 the colour table).
  virtual void setColor(const Adesk::UInt16 color) = 0;
  virtual Adesk::UInt16 color() const = 0;
  virtual void setTrueColor(const AcCmEntityColor& color) = 0;
  virtual AcCmEntityColor trueColor() const = 0;
  virtual void setLayer(const AcDbObjectId layerId) = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual void setLineType(const AcDbObjectId linetypeId) = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual void setSelectionMarker(const Adesk::LongPtr marker) = 0;
  virtual void setFillType(const AcGiFillType fillType) = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual void setLineWeight(const AcDb::LineWeight lineWeight) = 0;
  virtual AcDb::LineWeight lineWeight() const = 0;
  virtual void setLineTypeScale(double scale = 1.0) = 0;
  virtual double lineTypeScale() const = 0;
  virtual void setThickness(double thickness) = 0;
  virtual double thickness() const = 0;

  // Properties a display may ignore: the defaults store nothing and answer
  // the neutral value.
  virtual void setTransparency(const AcCmTransparency& transparency);
  virtual void setMaterial(const AcDbObjectId materialId);
  virtual AcDbObjectId materialId() const;
  virtual void setPlotStyleName(int type, const AcDbObjectId& plotStyleId = AcDbObjectId());
  virtual void setVisualStyle(const AcDbObjectId visualStyleId);
  virtual AcDbObjectId visualStyle() const;
  virtual void setSectionable(bool sectionable);
  virtual bool sectionable() const;
  virtual void setDrawFlags(Adesk::UInt32 flags);
  virtual Adesk::UInt32 drawFlags() const;
  virtual void setShadowFlags(Adesk::UInt32 flags);
  virtual Adesk::UInt32 shadowFlags() const;
  virtual void setSelectionGeom(bool selectionGeom);
  virtual bool selectionGeom() const;
};

// The traits a drawable sets up in setAttributes, before it draws.
class AcGiDrawableTraits : public AcGiSubEntityTraits {
 public:
  ACRX_DECLARE_MEMBERS(AcGiDrawableTraits);
};
