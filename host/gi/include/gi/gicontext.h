#pragma once
// What a draw belongs to: its database and the kind of output.
#include "rx/rxclass.h"

class AcDbDatabase;

class AcGiContext : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcGiContext);

  // Drawn for a PostScript output.
  virtual Adesk::Boolean isPsOut() const = 0;
  // Drawn for a plot.
  virtual Adesk::Boolean isPlotGeneration() const = 0;
  virtual AcDbDatabase* database() const = 0;
  virtual bool isBoundaryClipping() const = 0;
  // Drawn as a nested drawable (block content): the default says no.
  virtual bool isNesting() const;
};
