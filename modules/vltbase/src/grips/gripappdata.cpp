// Grip app data, its per-drawing pool and the hull of temporary app data.
#include "vltbase/gripappdata.h"

#include "vltbase/drawscaler.h"

VLT_CDocData<VLT_CGripAppDataPool> VLT_CGripAppData::ms_VecDataAppMDI{VLT_CGripAppDataPool()};

VLT_CGripAppDataPool::VLT_CGripAppDataPool(const VLT_CGripAppDataPool& other) : std::vector<VLT_CGripAppData*>() {
  reserve(other.size());
  for (const VLT_CGripAppData* entry : other) {
    auto* copy = new VLT_CGripAppData(entry->index());
    copy->setScale(entry->scale());
    push_back(copy);
  }
}

VLT_CGripAppDataPool& VLT_CGripAppDataPool::operator=(const VLT_CGripAppDataPool& other) {
  if (this == &other) return *this;
  VLT_CGripAppDataPool copy(other);
  release();
  swap(copy);
  return *this;
}

VLT_CGripAppDataPool::~VLT_CGripAppDataPool() { release(); }

void VLT_CGripAppDataPool::release() {
  for (VLT_CGripAppData*& entry : *this) {
    delete entry;
    entry = nullptr;
  }
  clear();
}

VLT_CGripAppData::VLT_CGripAppData(int index) : m_index(index) {}

VLT_CGripAppData::~VLT_CGripAppData() {
  delete m_dimData;
  m_dimData = nullptr;
}

void VLT_CGripAppData::setDimData(AcArray<AcDbDimData*>* dimData) {
  if (dimData == m_dimData) return;
  delete m_dimData;
  m_dimData = dimData;
}

void VLT_CGripAppData::resetDimData() {
  if (m_dimData != nullptr) m_dimData->setLogicalLength(0);
}

std::vector<VLT_CGripAppData*>& VLT_CGripAppData::getVecDataApp() { return ms_VecDataAppMDI.get(); }

VLT_CGripAppDataHull::VLT_CGripAppDataHull() : m_appData(0, 8) {}

VLT_CGripAppDataHull::~VLT_CGripAppDataHull() {
  for (int i = 0; i < m_appData.length(); ++i) {
    delete static_cast<VLT_CGripAppData*>(m_appData[i]);
    m_appData[i] = nullptr;
  }
}

AcDbGripData& vltAddGripPoint(AcArray<AcDbGripData*>& grips, const AcGePoint3d& point, int scaleFlag) {
  AcGePoint3d at = point;
  if (scaleFlag == 1) at.transformBy(VLT_CDrawScaler::getScaleMatrix());
  std::vector<VLT_CGripAppData*>& pool = VLT_CGripAppData::getVecDataApp();
  const int position = grips.length();
  const auto slot = static_cast<std::size_t>(position);
  if (slot < pool.size()) {
    pool[slot]->resetDimData();
  } else {
    while (pool.size() <= slot) pool.push_back(new VLT_CGripAppData(static_cast<int>(pool.size())));
  }
  auto* grip = new AcDbGripData(at, pool[slot]);
  grips.append(grip);
  return *grip;
}

void vltCopyIntArray2AppData(const AcArray<int>& indices, VLT_CGripAppDataHull& hull) {
  AcArray<void*>& appData = hull.getGripAddData();
  for (int i = 0; i < indices.length(); ++i) appData.append(new VLT_CGripAppData(indices[i]));
}

void vltCopyAppData2IntArray(const AcArray<void*>& appData, AcArray<int>& indices) {
  for (int i = 0; i < appData.length(); ++i) indices.append(static_cast<const VLT_CGripAppData*>(appData[i])->index());
}

void vltCopyGripData2PtArray(const AcArray<AcDbGripData*>& grips, AcArray<AcGePoint3d>& points) {
  for (int i = 0; i < grips.length(); ++i) points.append(grips[i]->gripPoint());
}
