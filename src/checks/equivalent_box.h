// The ship hull model's equivalent box: the rectangular box of the hull's displaced volume V whose
// metacentres stand KMT and KML above its keel. A box of draft T, beam B and length L has
// KMT = T/2 + B^2/(12 T) and KML = T/2 + L^2/(12 T), so B^2 = 12 T KMT - 6 T^2, L^2 = 12 T KML - 6 T^2
// and its volume squared, (L B T)^2 = T^4 (36 T^2 - 72 T (KML + KMT) + 144 KML KMT), rises from 0 to
// a peak and falls to 0 again at T = 2 KMT: a volume above the peak's has no box with those
// metacentres, whatever the hull's waterline and draft; any other has one of draft up to the peak's.
// The hull model (SHPCHR, hull/ship) finds its box from these, and the displacement's check
// (value_ranges) bounds the displacement by the peak, so that the two give one verdict.
#pragma once

namespace qv {

// (L B T)^2 less V^2 for the box of draft T with the metacentres KMT and KML: a root is the box's
// draft.
float boxVolumeMisfit(float T, float kmt, float kml, float volume);

// The draft of the box of largest volume, from R = KML / KMT + 1: the root of
// 216 T^2 - 360 (KML + KMT) T + 576 KML KMT below the two metacentres,
// (5/6 R - sqrt(25/36 R^2 - 8/3 (R - 1))) KMT. The hull model widens its search by doubling R.
float boxPeakDraftOfRatio(float kmt, float R);
// The draft of the box of largest volume for the metacentres KMT and KML.
float boxPeakDraft(float kmt, float kml);

// The hull model looks for the box's draft between 0 and the peak's draft of R = KML / KMT + 1, and
// where the misfit does not change sign there, of R doubled, up to this many times.
inline constexpr int kBoxRatioDoublings = 10;

// Whether the hull model finds a box of the displacement [kips | t] in water of `density` with the
// metacentres KMT and KML, in its own arithmetic: the misfit changes sign below one of the drafts it
// tries, or the displacement is taken as the largest box's (within a float's rounding of it).
bool boxFound(float kmt, float kml, float displacement, float density);

// The volume displaced by `displacement` [kips | t] in water of `density` [lb/ft^3 | kgf/m^3].
float displacedVolume(float displacement, float density);

// The box the hull model forms for the displacement [kips | t] in water of `density` with the
// metacentres KMT and KML: its draft the root of boxVolumeMisfit between 0 and the peak's draft of
// R = KML / KMT + 1 (R doubled while that brackets none, at most kBoxRatioDoublings times), to a
// tolerance of kBoxDraftTolerance; the largest box's where the root is not bracketed but the
// displacement is taken as the largest box's. Then its beam B = sqrt(12 T KMT - 6 T^2) and length
// L = V / T / B. The model (SHPCHR) and the check of its waterplane read this one search.
inline constexpr float kBoxDraftTolerance = 0.001f;
struct EquivalentBox {
  bool found;          // a draft was found: else the model stops the run
  int searchCode;      // the root search's code (numlib/roots.h)
  float volume;        // the displaced volume V [ft^3 | m^3]
  float draft;         // T [ft | m]
  float beam;          // B [ft | m], where found
  float length;        // L [ft | m], where found
  float waterplane() const { return length * beam; }
};
EquivalentBox equivalentBox(float kmt, float kml, float displacement, float density);

// The model takes its heave restoring from the waterplane area typed (0 takes the box's) and every
// other hydrostatic and added mass from its box: it doubts the box where the area typed lies 30 % of
// itself or more from the box's waterplane L B, and warns of it.
inline constexpr float kBoxWaterplaneMismatch = 0.3f;
bool boxWaterplaneDoubtful(float typed, float boxWaterplane);

// The displacement [kips | t] of the box of largest volume for the metacentres KMT and KML in water
// of `density`: the largest that has an equivalent box, a bound of what the displacement is (a
// value within a float's rounding of it is that box, aboveBound, value_ranges). Not a number where
// the metacentres give no box (either not above 0).
float largestBoxDisplacement(float kmt, float kml, float density);

}  // namespace qv
