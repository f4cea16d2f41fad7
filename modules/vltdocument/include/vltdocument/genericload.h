#pragma once
// The load plug-ins' bases: vlt::elem::ILoad, the plug-in interface of every
// load, and vlt::elem::GenericLoad, the load bound to an element (or free,
// with no element) whose graphics are rebuilt before the next drawing when
// asked to. Both are abstract: the concrete loads give the plug-in id and
// the visualisation.
#include "vltdocument/elementbase.h"

namespace vlt::elem {

class ILoad : public ElementBase::IPlugin {
 public:
  ~ILoad() override = default;

 protected:
  ILoad() = default;
  void onErase(bool) override {}
};

class GenericLoad : public ILoad {
 public:
  ~GenericLoad() override = default;

  // The element the load is bound to; null for a free load.
  AcDbObjectId getElement() const;
  // No open-state check.
  bool refreshGraphics() const { return m_refreshGraphics; }
  void requestRefreshGraphics() { m_refreshGraphics = true; }

  // Rebuilds the load's own geometry for drawing.
  virtual bool onUpdateVisualisationGeometry() = 0;
  virtual void onGeometryModified() {}

 protected:
  GenericLoad() = default;

  AcDbObjectId m_element;
  bool m_refreshGraphics = false;
};

}  // namespace vlt::elem
