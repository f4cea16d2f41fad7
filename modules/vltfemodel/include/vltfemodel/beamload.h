#pragma once
// VLT_CBeamLoad: the load on a beam element, with the eccentricity of the
// load at its start and at its end (plane vectors in the beam's cross
// section). A line load over the whole beam when new, in the direction of
// gravity. Records of the oldest layouts name their beam by its element
// number: the binary reader collects those loads with their numbers in the
// queue of the drawing they are read into, for the editor application.
#include "vltbase/docdata.h"
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"
#include "ge/vector2d.h"

#include <deque>
#include <utility>

class VLT_CBeamLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CBeamLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CBeamLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CBEAMLOAD";
  static constexpr Adesk::UInt16 kCurrentVersion = 6;
  // The load in the direction of gravity.
  static constexpr Adesk::Int32 kGravity = 10;
  // Strain along the local x axis; curvatures about the local axes.
  static constexpr Adesk::Int32 kStrainX = 37;
  static constexpr Adesk::Int32 kCurvatureX = 47;
  static constexpr Adesk::Int32 kCurvatureZ = 49;
  static void describe(vlt::kit::Record<VLT_CBeamLoad>& r);

  // Loads read from the oldest records, with the element number of their
  // beam, in the order read.
  using PreVer2Loads = std::deque<std::pair<int, AcDbObjectId>>;
  // One queue per drawing (dropped with the drawing); filled by the binary
  // reader, never read or emptied by this module.
  static VLT_CDocData<PreVer2Loads> ms_preVer2Loads;
  // The queue of the working drawing (made empty on first use).
  static PreVer2Loads& internal_getPreVer2Loads();

  // Nothing during undo or redo; the graphics are not marked as modified.
  void setStartExcentricity(const AcGeVector2d& excentricity);
  void setEndExcentricity(const AcGeVector2d& excentricity);
  const AcGeVector2d& getStartExcentricity() const;
  const AcGeVector2d& getEndExcentricity() const;
  // The FE load's properties, and the eccentricities of another beam load.
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;

 private:
  struct CommonRecord;
  struct OlderCommonRecord;

  // Older layouts (versions 0 to 2) hold the FE load's fields inline, 2 with
  // the load case; false when the record could not be read (nothing taken).
  bool readOlderDwg(AcDbDwgFiler& filer, bool withLoadCase);
  bool readOlderDxf(AcDbDxfFiler& filer, bool withLoadCase);
  AcGeVector2d m_startExcentricity;
  AcGeVector2d m_endExcentricity;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
