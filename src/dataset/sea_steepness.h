// How high and how steep a sea (or a swell) may be, for a sea however it is given: the significant
// height and peak period typed on page 15 or 16, or the spectrum of the user's "WAVSPEC.txt". Its
// users: the registry of bounds (dataset/value_ranges: the range of a typed height, seaHeight, is
// these two bounds, and the warnings of a typed sea), the run's checks (dataset/run_checks: the
// warnings of the file's sea, before any stage), and the file's reader (waves/user_spectrum: the
// refusal of the file's sea as it is read).
//
// A sea of significant height H whose peak period has the wave length L in the site's water depth
// (linear theory) breaks when H lies above L / 7 or above the depth: it is refused. One that does
// not break but lies above L / 15 is rare, and one above 0.6 of the depth breaks on the shallow
// water: each is a warning, in the same words for a typed sea and a file's.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr float kBreakingSteepness = 1.0f / 7.0f;  // a steeper sea or wave breaks
inline constexpr float kSteepSea = 1.0f / 15.0f;          // a steeper sea is rare
inline constexpr float kShallowSeaRatio = 0.6f;           // of the depth: a higher sea breaks on the shallow water

// The length of the wave of period T [s] in the water depth of TPCM (page 1, item 4), in its units,
// by linear theory in finite depth; 0 where the period, the depth or the units are unsound or no
// wave number is found.
float waveLength(float T);

// A sea of significant height H [ft | m] higher than the water depth, or (for L above 0) steeper
// than a seventh of the wave length L of its peak period: each bound taken within a float's rounding
// (aboveBound, dataset/value_ranges.h), as the range of a typed height takes it. False while the
// depth is no positive number (its own finding).
bool higherThanWater(float H);
bool steeperThanBreaking(float H, float L);

// What makes a sea that does not break rare or doubtful, each as a warning says it after naming the
// sea's height: steeper than a fifteenth of the wave length L of its peak period (for L above 0),
// higher than 0.6 of the water depth. `peak` names the peak period and where it comes from: "8.00 s
// (page 15, item 7)". None for a sea that is neither.
std::vector<std::string> seaWarnings(float H, float L, std::string_view peak);
// Whether seaWarnings has a warning for the sea: a comparison each, before any words are made.
bool seaWarned(float H, float L);

// The sea a spectrum table describes: 4 times the root of the area under its densities (linear
// between its points, which may run either way in frequency), and the frequency of its largest
// density (the first of equal ones), whose period is the sea's peak period.
struct SpectrumSea {
  double height = 0.0;        // significant height [ft | m]
  float peakFrequency = 0.0f;  // [rad/s]
};
SpectrumSea spectrumSea(std::span<const float> frequencies, std::span<const float> densities);

}  // namespace qv
