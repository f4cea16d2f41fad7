#pragma once
// The older drawing interface of the symbol-drawing code and its three
// back-ends. A caller describes a symbol as primitives (polylines, texts,
// fill areas and shells of faces) over points of three single-precision
// coordinates, with colour numbers 0 to 15; a back-end turns them into
// output:
//   CVltZeichne        into the world-draw context of an entity being drawn;
//   CVltZeichneDC      into a window's device context (pens, brushes);
//   CVltZeichneBlkRec  as entities (regions, closed 3D polylines, 3D faces)
//                      appended to a block table record.
// A shell's face list holds, for each face, its vertex count n and then n
// indices into the vertices; its length counts all entries. A face count
// below 1, an index outside the vertices or a face running past the list's
// end is reported and ends the list there.
#include "db/dbid.h"

#include <deque>

class AcDbEntity;
class AcGiWorldDraw;
class CClientDC;

struct VLT_Point3d {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// The interface; every operation but Circle does nothing here. The settings
// the back-ends leave alone (view, marker, font, pick and the like) come
// from the older graphics layer and have no effect anywhere.
class CVltBaseDraw {
 public:
  CVltBaseDraw() = default;
  CVltBaseDraw(const CVltBaseDraw&) = default;
  CVltBaseDraw& operator=(const CVltBaseDraw&) = default;

  virtual void setWindowMin(VLT_Point3d) {}
  virtual void setWindowMax(VLT_Point3d) {}
  virtual void setLineColor(int) {}
  // 1 solid, 2 dashed.
  virtual void setLineType(int) {}
  virtual void setLineWidth(int) {}
  virtual void setTextDirection(VLT_Point3d) {}
  virtual void setMarkerType(int) {}
  virtual void setMarkerColor(int) {}
  virtual void setMarkerSize(int) {}
  virtual void setTextNormal(VLT_Point3d) {}
  virtual void setTextColor(int) {}
  // Horizontal 1 to 3 (2 by default), vertical 2 to 4 (3 by default).
  virtual void setTextAlignment(int, int) {}
  virtual void setTextHeight(float) {}
  virtual void setViewportMin(VLT_Point3d) {}
  virtual void setViewportMax(VLT_Point3d) {}
  virtual void setTextFont(int) {}
  // Width and height of a text: 0 and 0 in every back-end.
  virtual void inquireTextExtent(const char* text, float* width, float* height);
  virtual void setHatchOrigin(VLT_Point3d) {}
  virtual void setFillareaColor(int) {}
  virtual void setFillareaStyle(int) {}
  virtual void setFillareaStyleIndex(int) {}
  virtual void setEdgeFlag(int) {}
  virtual void updateWorkstation() {}
  virtual void Polyline(int /*n*/, VLT_Point3d* /*points*/) {}
  virtual void Polymarker(int /*n*/, VLT_Point3d* /*points*/) {}
  virtual void Text(VLT_Point3d /*position*/, const char* /*text*/) {}
  virtual void Fillarea(int /*n*/, VLT_Point3d* /*points*/) {}
  virtual void Shell(int /*vertexCount*/, VLT_Point3d* /*vertices*/, int /*faceListLength*/, int* /*faceList*/) {}
  virtual void CellArray(VLT_Point3d* /*p*/, VLT_Point3d* /*q*/, int /*dx*/, int /*dy*/, int /*dimx*/,
                         const int* /*colours*/) {}
  // A circle of 36 chords around the centre, of the axis's length as its
  // radius, in the plane normal to the axis (through Polyline).
  virtual void Circle(VLT_Point3d* centre, VLT_Point3d* axis);
  virtual void setPickId(int) {}
  virtual ~CVltBaseDraw() = default;

 protected:
  // The length of the leading part of the face list that is well formed
  // (faces of at least one vertex, indices below vertexCount, within the
  // list); the first fault is reported.
  static int validFaceListLength(int vertexCount, int faceListLength, const int* faceList);
  // Each face of the list through Fillarea, or through Polyline closed by
  // its first vertex again; the walk ends at the first fault (reported).
  void fillFaces(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList);
  void outlineFaces(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList);
};

// Into the world-draw context of an entity being drawn; the context must
// outlive the back-end. Texts are drawn with the zero normal and direction
// (the two text-vector settings do nothing) and shells always get outlines
// in colour number 1.
class CVltZeichne : public CVltBaseDraw {
 public:
  explicit CVltZeichne(AcGiWorldDraw* worldDraw);
  CVltZeichne(const CVltZeichne&) = default;
  CVltZeichne& operator=(const CVltZeichne&) = default;

  // One host colour serves lines, texts and shells: the last call wins.
  void setLineColor(int color) override;
  void setTextColor(int color) override;
  void setTextHeight(float height) override;
  void setFillareaColor(int color) override;
  // Invalid points are reported and left out; fewer than two valid ones
  // draw nothing.
  void Polyline(int n, VLT_Point3d* points) override;
  void Text(VLT_Point3d position, const char* text) override;
  // Always filled (the traits keep that fill type); an invalid vertex is
  // reported and nothing is drawn.
  void Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) override;

 private:
  AcGiWorldDraw* m_pWorldDraw;
  double m_vecTextNormal[3] = {0.0, 0.0, 0.0};
  double m_vecTextDirection[3] = {0.0, 0.0, 0.0};
  double m_dTextHeight = 0.2;
  bool m_bShellEdges = true;
};

// Into a window's device context, not owned: logical coordinates are x and
// y truncated toward zero. Colour numbers: 0 white, 1 black, 2 red, 3 green,
// 4 blue, 5 to 15 magenta.
class CVltZeichneDC : public CVltBaseDraw {
 public:
  explicit CVltZeichneDC(CClientDC* dc);
  CVltZeichneDC(const CVltZeichneDC&) = default;
  CVltZeichneDC& operator=(const CVltZeichneDC&) = default;

  // A number outside 0 to 15 is reported and keeps the colour.
  void setLineColor(int color) override;
  // Lines in a solid pen of width 1 (nothing without points).
  void Polyline(int n, VLT_Point3d* points) override;
  // The polygon in the current pen, filled blue.
  void Fillarea(int n, VLT_Point3d* points) override;
  // In the box of 100 by 100 from the position, top left; colour, height and
  // alignment play no part.
  void Text(VLT_Point3d position, const char* text) override;
  void Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) override;

 private:
  CClientDC* m_pDC;
  int m_iLineColor = 1;
};

// As entities of a block table record: a polyline becomes the region of its
// closed 3D polyline (projected onto the plane of its first points), or the
// 3D polyline itself when no region can be made of it; a shell becomes 3D
// faces of its faces of three or four vertices (a longer face its first
// three, a shorter one none).
class CVltZeichneBlkRec : public CVltBaseDraw {
 public:
  explicit CVltZeichneBlkRec(const AcDbObjectId& blockRecordId);
  CVltZeichneBlkRec(const CVltZeichneBlkRec&) = default;
  CVltZeichneBlkRec& operator=(const CVltZeichneBlkRec&) = default;

  void Polyline(int n, VLT_Point3d* points) override;
  void Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) override;

  // The entities appended so far, in creation order.
  const std::deque<AcDbObjectId>& getCreatedIds() const { return m_createdIds; }

 private:
  // Appends the entity (the record's when taken, deleted otherwise).
  void append(AcDbEntity* entity);

  AcDbObjectId m_idBlockRecord;
  std::deque<AcDbObjectId> m_createdIds;
};
