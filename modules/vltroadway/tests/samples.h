#pragma once
// Filled objects of each class, and the comparisons of their fields.
#include "vltroadway/crsect.h"
#include "vltroadway/grad.h"
#include "vltroadway/qnb.h"
#include "vltroadway/region.h"
#include "vltroadway/station.h"
#include "vltroadway/stcs.h"

namespace vlt::roadway::test {

// Three points (a rounded crest in the middle), offsets, axis and user
// stations, a name and a text height.
VLT_CVGrad* sampleGradient();
// Two left and three right points.
VLT_CVQnb* sampleBand();
// Start and end with their tangents, a standard cross section by name,
// solids and associated axes are left to the caller (ids).
VLT_CVRegion* sampleRegion();
// Two polylines of three and one points with references and values, two
// stress points, the hectometre option.
VLT_CV164StCrSect* sampleStandardSection();
// Polylines of three and zero vertices, the second view on.
VLT_CV164CrSect* sampleCrossSection();

// EXPECTs every filed field equal.
void expectSameGradient(const VLT_CVGrad& want, const VLT_CVGrad& got);
void expectSameBand(const VLT_CVQnb& want, const VLT_CVQnb& got);
void expectSameRegion(const VLT_CVRegion& want, const VLT_CVRegion& got);
void expectSameStandardSection(const VLT_CV164StCrSect& want, const VLT_CV164StCrSect& got);
void expectSameCrossSection(const VLT_CV164CrSect& want, const VLT_CV164CrSect& got);

}  // namespace vlt::roadway::test
