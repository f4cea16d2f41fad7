#pragma once
// Queries on reinforcement entities as they are drawn.
class AcDbEntity;
class AcDbFullSubentPath;
class AcGePoint3d;

// A temporary entity of the lines and arcs the entity draws for the path,
// or null.
AcDbEntity* vltsubentPtr(const AcDbEntity* entity, const AcDbFullSubentPath& path);
// The scale factor in force at the point for the entity: the multiplier of
// the secondary-scale region that holds the point (1 where none does).
double vlt_getNM(const AcGePoint3d& point, int current, const AcDbEntity* entity);
