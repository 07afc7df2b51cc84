// The disc hull model's equivalent cylinder: the flat cylinder of the buoy's displaced volume V and
// waterplane area A whose centre of buoyancy lies as far below the centre of gravity as the buoy's.
// Its draft is E = d + sqrt(d^2 - 2 e), with d = T - KG and e = (KB - KG) V / A; where that is no
// positive number the buoy has no such cylinder. The hull model (DSKCHR, hull/disc) forms the
// cylinder from it and stops the run where there is none, and the centre of gravity's check
// (value_ranges) bounds KG by it, so that the two give one verdict.
#pragma once

#include "dataset/tpcm.h"

namespace qv {

// The draft E [ft | m] of the equivalent cylinder of the data set's displacement, water density,
// waterplane area, centre of buoyancy and draft with the centre of gravity `kg` above the keel; no
// number where d^2 - 2 e is below 0 (or no number).
float equivalentCylinderDraft(const Tpcm& t, float kg);

// Whether that cylinder is one: its draft is a positive number.
bool hasEquivalentCylinder(const Tpcm& t, float kg);

}  // namespace qv
