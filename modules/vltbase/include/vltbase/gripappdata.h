#pragma once
// The app data an entity puts on each of its grips: the grip's index in the
// entity's grip array, so that the entity's move routine can tell which of
// its points was dragged. Grips take their app data from a pool kept per
// drawing (entry i has index i); stretch moves build their own temporary
// app data in a hull that owns it.
#include "core/acarray.h"
#include "db/dbgrip.h"
#include "ge/point3d.h"
#include "vltbase/docdata.h"

#include <vector>

class VLT_CGripAppData;

// The pool of one drawing. It owns its entries and frees them when it goes,
// that is when the host destroys the drawing. A copy gets entries of its own.
class VLT_CGripAppDataPool : public std::vector<VLT_CGripAppData*> {
 public:
  VLT_CGripAppDataPool() = default;
  VLT_CGripAppDataPool(const VLT_CGripAppDataPool& other);
  VLT_CGripAppDataPool& operator=(const VLT_CGripAppDataPool& other);
  ~VLT_CGripAppDataPool();

 private:
  void release();
};

class VLT_CGripAppData {
 public:
  explicit VLT_CGripAppData(int index);
  // Deletes the dimension-data array (not the dimension data in it).
  ~VLT_CGripAppData();
  // The app data owns its dimension-data array: copies would own it twice.
  VLT_CGripAppData(const VLT_CGripAppData&) = delete;
  VLT_CGripAppData& operator=(const VLT_CGripAppData&) = delete;

  int index() const { return m_index; }
  double scale() const { return m_scale; }
  void setScale(double scale) { m_scale = scale; }
  // May be null. A non-null array is owned by this app data.
  AcArray<AcDbDimData*>* dimData() const { return m_dimData; }
  // Takes the array over (deleting the one held before).
  void setDimData(AcArray<AcDbDimData*>* dimData);
  // Empties the dimension-data array, when there is one; its dimension data
  // are not deleted.
  void resetDimData();

  // The pool of the working drawing.
  static std::vector<VLT_CGripAppData*>& getVecDataApp();

  static VLT_CDocData<VLT_CGripAppDataPool> ms_VecDataAppMDI;

 private:
  int m_index = 0;
  double m_scale = 1.0;
  AcArray<AcDbDimData*>* m_dimData = nullptr;
};

// Owns the app data it holds; not copyable, since a copy would free them twice.
class VLT_CGripAppDataHull {
 public:
  VLT_CGripAppDataHull();
  ~VLT_CGripAppDataHull();
  VLT_CGripAppDataHull(const VLT_CGripAppDataHull&) = delete;
  VLT_CGripAppDataHull& operator=(const VLT_CGripAppDataHull&) = delete;

  AcArray<void*>& getGripAddData() { return m_appData; }
  operator const AcArray<void*>&() const { return m_appData; }

 private:
  AcArray<void*> m_appData;
};

// Appends a grip at point (moved by the draw scale matrix when scaleFlag is
// 1) whose app data is the pool entry of its position, and returns it. The
// host owns the new grip data.
AcDbGripData& vltAddGripPoint(AcArray<AcDbGripData*>& grips, const AcGePoint3d& point, int scaleFlag);
// Appends, in order, new app data with each index to the hull.
void vltCopyIntArray2AppData(const AcArray<int>& indices, VLT_CGripAppDataHull& hull);
// Appends, in order, the index of each app data.
void vltCopyAppData2IntArray(const AcArray<void*>& appData, AcArray<int>& indices);
// Appends, in order, each grip's point.
void vltCopyGripData2PtArray(const AcArray<AcDbGripData*>& grips, AcArray<AcGePoint3d>& points);
