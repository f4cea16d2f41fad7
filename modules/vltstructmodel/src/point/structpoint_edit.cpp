// The structural point's editing: transformation, grips, stretch points and
// snaps. An exception ends the operation with eNotApplicable (2) and the
// critical-error message once per operation.
#include "vltstructmodel/structpoint.h"

#include "vltmodulekit/guard.h"

// Moves, grips and snaps the point as a single location. Transformation changes position and
// frame, while grip and stretch moves shift the position alone. The stretch operations go through
// the public grip calls, so both work on the same one-entry list of points. Each of these edits
// asserts write access before it changes a member.
Acad::ErrorStatus VLT_CStructPoint::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    AcGeMatrix3d turn = xform;
    // The frame takes only the turning part; a pure move by (5,0,0) shifts the position and leaves
    // the axes alone.
    turn.setTranslation(AcGeVector3d(0.0, 0.0, 0.0));
    assertWriteEnabled();
    m_position.transformBy(xform);
    m_frame = m_frame * turn;
    m_frame.setTranslation(AcGeVector3d(0.0, 0.0, 0.0));
    assertWriteEnabledForLoads();
    recordGraphicsModifiedForLoads();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CStructPoint::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    points.append(m_position);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CStructPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    if (!isNewObject()) recordGraphicsModifiedForLoads();
    for (int i = 0; i < indices.length(); ++i) {
      // Index 0 is the one grip offered. The break keeps a repeated 0 from moving the point twice;
      // other indices are ignored.
      if (indices[i] == 0) {
        m_position += offset;
        break;
      }
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CStructPoint::subGetStretchPoints(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    AcDbIntArray modes;
    AcDbIntArray geomIds;
    // The grip modes and ids are required by the call and dropped.
    return getGripPoints(points, modes, geomIds);
  });
}

Acad::ErrorStatus VLT_CStructPoint::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    return moveGripPointsAt(indices, offset);
  });
}

Acad::ErrorStatus VLT_CStructPoint::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                                      const AcGePoint3d&, const AcGeMatrix3d&,
                                                      AcGePoint3dArray& points, AcDbIntArray&) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // These five modes all give the position; others, such as intersection, get eInvalidInput and
    // no point.
    switch (mode) {
      case AcDb::kOsModeEnd:
      case AcDb::kOsModeMid:
      case AcDb::kOsModeCen:
      case AcDb::kOsModeNode:
      case AcDb::kOsModeNear:
        points.append(m_position);
        return Acad::eOk;
      default: return Acad::eInvalidInput;
    }
  });
}

Acad::ErrorStatus VLT_CStructPoint::subGetGeomExtents(AcDbExtents&) const { return Acad::eOk; }
