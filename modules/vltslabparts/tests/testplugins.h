#pragma once
// Plug-ins of the tests' own: each files one number after its base's
// record; the "Cloning" ones answer createClone, the others leave it to the
// base. The slab plug-ins also count what they are asked and say whether
// the slab is shown; the edge-modifier ones draw a circle of their number.
#include "vltslabparts/edgemodifierplugin.h"
#include "vltslabparts/slabplugin.h"

namespace vlt::slabparts::test {

class TestSlabPlugin : public VLT_CSlabObjectPlugin {
 public:
  ACRX_DECLARE_MEMBERS(TestSlabPlugin);
  explicit TestSlabPlugin(int value = 0) : m_value(value) {}
  int value() const { return m_value; }

  // What showObject answers.
  bool hides = false;
  bool shows = false;
  static int asked;  // showObject calls since the last reset
  static bool throwInDraw;  // commonDraw throws

  void commonDraw(AcGiCommonDraw* draw) override;
  void showObject(AcGiCommonDraw* draw, bool& hide, bool& show) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  int m_value;
};

class CloningSlabPlugin : public TestSlabPlugin {
 public:
  ACRX_DECLARE_MEMBERS(CloningSlabPlugin);
  explicit CloningSlabPlugin(int value = 0) : TestSlabPlugin(value) {}
  std::unique_ptr<VLT_CSlabObjectPlugin> createClone() const override;
  static int clones;
};

class TestEdgePlugin : public VLT_CEdgeModifierPlugin {
 public:
  ACRX_DECLARE_MEMBERS(TestEdgePlugin);
  explicit TestEdgePlugin(int value = 0) : m_value(value) {}
  int value() const { return m_value; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  int m_value;
};

class CloningEdgePlugin : public TestEdgePlugin {
 public:
  ACRX_DECLARE_MEMBERS(CloningEdgePlugin);
  explicit CloningEdgePlugin(int value = 0) : TestEdgePlugin(value) {}
  std::unique_ptr<VLT_CEdgeModifierPlugin> createClone() const override;
  static int clones;
};

// Registers the four classes.
void registerTestPlugins();

}  // namespace vlt::slabparts::test
