// The disc hull model's equivalent cylinder: the flat cylinder of the buoy's waterplane area A, about
// the buoy's centre of gravity, whose displaced volume times the height of its centre of buoyancy
// above that centre is the buoy's, A E (T - E/2 - KG) = V (KB - KG) for the buoy's volume V: not the
// buoy's volume itself (an area of 100 under a volume of 1,000 can give a cylinder of 1,348). Its
// radius is R = sqrt(A / pi) and its draft the deeper root, E = d + sqrt(d^2 - 2 e), with d = T - KG
// and e = (KB - KG) V / A; where that is no positive number the buoy has no such cylinder. The disc model
// has no waterplane of its own: an area of 0 (or a density of 0) gives no cylinder either.
//
// The model takes the cylinder's horizontal added mass from the elliptic-section integral over the
// squared axis ratios (R / E)^2 and 1 (ELPCOF). Near one end of its interval that integrand changes
// over a width of the order of the smaller of (R / E)^2 and (E / R)^2, so the Simpson points it needs
// grow as the larger of (E / R)^2 and (R / E)^2: ELPCOF takes twice that, and at most 1,000,000, so
// that a cylinder more than sqrt(500,000) = 707.1 times as deep as its radius, or as wide, has no
// added mass the model can form.
//
// The hull model (DSKCHR, hull/disc) forms the cylinder and its coefficient from these and stops the
// run where they fail; the checks of the centre of gravity and of the waterplane (value_ranges)
// bound those values by them, so that the two give one verdict.
#pragma once

#include "dataset/tpcm.h"
#include "numlib/member_geometry.h"

namespace qv {

// The ratio of draft to radius, and of radius to draft, at which the integral (ELPCOF) reaches its
// most points (kMostEllipsoidPoints), as a message names it: sqrt(500,000) = 707.1 (to a tenth).
float mostCylinderRatio();

// What the cylinder is formed from, as the data set holds it: the displacement [kips | t], the water
// density [lb/ft^3 | kgf/m^3], the waterplane area [ft^2 | m^2], and the centre of buoyancy, the
// centre of gravity and the draft [ft | m], the heights above the keel.
struct CylinderHydrostatics {
  float displacement;
  float density;
  float waterplane;
  float kb;
  float kg;
  float draft;
};
// The data set's, with the centre of gravity `kg`.
CylinderHydrostatics cylinderHydrostatics(const Tpcm& t, float kg);

// The draft E [ft | m] of the equivalent cylinder; no number where d^2 - 2 e is below 0 (or no
// number).
float equivalentCylinderDraft(const CylinderHydrostatics& h);
float equivalentCylinderDraft(const Tpcm& t, float kg);
// Its radius R [ft | m], sqrt(A / pi).
float equivalentCylinderRadius(float waterplane);

// Whether the cylinder is one: a waterplane and a density above 0, and a draft that is a positive
// number.
bool hasEquivalentCylinder(const CylinderHydrostatics& h);
bool hasEquivalentCylinder(const Tpcm& t, float kg);

// The first squared axis ratio of the cylinder's added-mass integral, (R / E)^2, from the draft over
// the radius E / R (HIMEM DLRAT), as the model passes it to ELPCOF.
float cylinderAxisRatio(float draftOverRadius);
// Whether the integral of the cylinder of draft over radius E / R takes no more points than it may.
bool addedMassIntegrable(float draftOverRadius);

// Whether the model forms the cylinder and its added mass: it is one, and its integral is
// integrable.
bool formsEquivalentCylinder(const CylinderHydrostatics& h);

}  // namespace qv
