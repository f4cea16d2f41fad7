#pragma once
// Queries on reinforcement entities as they are drawn.
class AcDbEntity;
class AcDbFullSubentPath;
class AcGePoint3d;

// A temporary entity of the lines and arcs the entity draws for the path,
// or null.
AcDbEntity* vltsubentPtr(const AcDbEntity* entity, const AcDbFullSubentPath& path);
// The drawing-to-local scale at the point for the entity: the reciprocal of
// the secondary scale ratio there (1 where none holds it, and in a layout
// for an entity outside a block); the fallback in a drawing without a
// setup scale.
double vlt_getNM(const AcGePoint3d& point, int current, const AcDbEntity* entity);
