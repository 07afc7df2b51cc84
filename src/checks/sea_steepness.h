// How high and how steep a sea (or a swell) may be, for a sea however it is given: the significant
// height and peak period typed on page 15 or 16, the densities typed at the regular wave periods,
// the components of an Ochi-Hubble sea, or the spectrum of the user's "WAVSPEC.txt". Each is judged
// by the sea its spectrum gives, the one the run analyses. Its users: the registry of bounds
// (checks/value_ranges: the range of a typed height, seaHeight, is these two bounds; the densities'
// sea bounds the legacy spectrum's code; the components' sea bounds each component; and the
// warnings of a typed sea), the run's checks (checks/run_checks: the warnings of the densities' and
// the file's sea, before any stage), the file's reader (waves/user_spectrum: the refusal of the
// file's sea as it is read), and the spectra themselves (waves/wave_spectrum: the densities' height
// and peak, a component's shape and the Pierson-Moskowitz peak are taken from here, so that the sea
// judged is the sea analysed).
//
// A sea of significant height H whose peak period has the wave length L in the site's water depth
// (linear theory) breaks when H lies above L / 7 or above the depth: it is refused, naming the lower
// of the two (seaLimit), so that the height named passes both. One that does
// not break but lies above L / 15 is rare, and one above 0.6 of the depth breaks on the shallow
// water: each is a warning, in the same words for a typed sea and a file's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/tpcm_codes.h"  // kMaxPeriods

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
// (aboveBound, checks/value_ranges.h), as the range of a typed height takes it. False while the
// depth is no positive number (its own finding).
bool higherThanWater(float H);
bool steeperThanBreaking(float H, float L);

// The least sea the stages carry, a significant height [ft | m]: the slow drift's drag statistics
// divide by the square of a sea's variance, formed in single precision, and below this height
// (variance H^2 / 16) that square is a subnormal float or 0, whose few digits or none leave the
// motion's variance no number. It is 4 FLT_MIN^(1/4), FLT_MIN = 1.17549435E-38 the least normal
// float (Python: 4 * 1.1754943508222875e-38 ** 0.25 = 1.3170890e-09); about a nanometre, a few
// molecules of water, far below any sea worth analysing. A sea below it, taken within a float's
// rounding of it (belowBound, checks/admitted_range.h), is refused.
inline constexpr float kLeastSeaHeight = 1.3170890e-9f;
bool lowerThanLeastSea(float H);
// The least sea as a refusal names it, rounded up so that a sea of the height named is carried;
// nothing where no figure is (never, for this bound). And why the stages carry no less, as a refusal
// of a sea below it says (the densities typed at the regular wave periods, a user's "WAVSPEC.txt").
std::optional<double> leastSeaNamed();
inline constexpr std::string_view kLeastSeaWhy =
    "the least sea the analysis carries (the slow drift divides by the square of its variance, which below that "
    "is no normal single-precision number)";
// What the densities of a user's spectrum that give a sea of significant height H [ft | m] below the
// least need: "write them at least F times as high (the sea's height grows as their root)", F the
// least factor as the message prints it by which they give a sea of the least named; "write
// densities above 0" where they give none.
std::string leastSeaDensityRemedy(double H);

// Which bound a sea of significant height H that breaks (higherThanWater or steeperThanBreaking)
// is refused against: the lower of the water depth and a seventh of the wave length L of its peak
// period (L above 0), whichever it lies above, so that the height a refusal names passes both.
// None for a sea that breaks neither.
enum class SeaLimit { kNone, kDepth, kBreaking };
SeaLimit seaLimit(float H, float L);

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

// The peak period [s] of a Pierson-Moskowitz sea of significant height H under gravity g, in one
// unit system: 15.66 sqrt(H / g). Its steepness at that period grows with H and reaches only 1/15.24
// where H is the water depth, in every depth (the dispersion relation at omega^2 d / g = (2 pi /
// 15.66)^2 gives kd = 0.412): the depth's rules judge such a sea whole.
float piersonMoskowitzPeak(float H, float g);

// The regular wave periods of TPCM as every spectrum on them takes them: their count (NWP within the
// table), the frequency 2 pi / T(i) of each and its square, and the period step T(2) - T(1).
// fillWaveGrid (waves/sea_state) puts them into WAVCOM.
struct RegularWaveGrid {
  int n = 0;
  float DT = 0.0f;                      // [s]
  std::array<float, kMaxPeriods> W{};   // [rad/s], W[i - 1] of T(i)
  std::array<float, kMaxPeriods> W2{};  // [rad^2/s^2]
};
RegularWaveGrid regularWaveGrid();

// The sea that densities on the regular wave periods give, as the run's spectrum takes it: 4 times
// the root of their zeroth moment by the grid's rule (periodGridMoments, numlib/quadrature), and the
// period of their largest density (the middle, in frequency, of the first and last of equal largest
// ones). No peak where none is above 0.
struct GridSea {
  float height = 0.0f;      // significant height [ft | m]
  float peakPeriod = 0.0f;  // [s]
  bool hasPeak = false;
};
GridSea gridSea(const float* densities, const float* W, const float* W2, int n, float DT);
// The sea of the densities USRPSD typed at the regular wave periods of TPCM (page 15 or 16, where the
// legacy custom spectrum is chosen); nothing while the periods cannot carry a spectrum
// (periodsFitForSpectra, their own finding) or no density is above 0.
std::optional<GridSea> typedDensitiesSea();

// One Ochi-Hubble component of peak period TP [s] and shape lambda at the frequency w [rad/s], per
// unit of its coefficient Hs^2 / (4 Gamma(lambda)) and of 1 / w: exp(-u) u^lambda, u = (lambda +
// 1/4) (omega_p / w)^4, formed as one exponential (far below the peak u^lambda alone would overflow).
// Its density is the coefficient times this over w, which peaks at omega_p.
float ochiHubbleShape(float w, float TP, float lambda);

// The sea of Ochi-Hubble components (their heights H [ft | m], peak periods T [s] and shapes lambda,
// one each): its significant height, the root of the sum of their squares (each component's area is
// its Hs^2 / 16), and the period of its largest density, which lies between the components' peaks.
// No peak where a component's shape has no gamma function or a period is no positive number.
struct ComponentsSea {
  double height = 0.0;
  float peakPeriod = 0.0f;  // [s]
  bool hasPeak = false;
};
ComponentsSea componentsSea(std::span<const float> H, std::span<const float> T, std::span<const float> lambda);

}  // namespace qv
