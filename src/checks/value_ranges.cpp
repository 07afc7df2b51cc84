#include "checks/value_ranges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/admitted_range.h"
#include "checks/column_reach.h"
#include "checks/equivalent_box.h"
#include "checks/equivalent_cylinder.h"
#include "dataset/force_model.h"
#include "checks/hull_kind.h"
#include "dataset/lowcof.h"
#include "checks/riser_judge.h"
#include "dataset/run_stages.h"
#include "checks/sea_steepness.h"
#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "platform/block_reset.h"
#include "numlib/circle_constants.h"
#include "numlib/load_offset_table.h"
#include "util/advised_amount.h"
#include "util/float_bisection.h"
#include "util/flowing_lines.h"
#include "util/fortran_format.h"
#include "util/packed_flags.h"

namespace qv {

namespace {

using namespace ranges;

// ---- The stages that read a value ----
//
// The stages of a run follow from the data set (stagesRun, dataset/run_stages, which the runner
// reads too). Each row of the registry names the stages that read its value, each group with
// the condition of the data set under which it does, and the value is checked wherever one of them
// runs and reads it: the union of its readers, never one of them.

using Stages = RunStages;
constexpr Stages kStatics = RunStage::kStatics;
constexpr Stages kVesselPasses = RunStage::kVesselPasses;
constexpr Stages kCurrentProfile = RunStage::kCurrentProfile;
constexpr Stages kSlowDrift = RunStage::kSlowDrift;
constexpr Stages kLowFrequencyReport = RunStage::kLowFrequencyReport;
constexpr Stages kAttachedDynamics = RunStage::kAttachedDynamics;
constexpr Stages kFreeDynamics = RunStage::kFreeDynamics;
// The stages of an attached SALM with the vessel analysed (its wave-frequency dynamics apart).
constexpr Stages kVessel = kVesselPasses | kCurrentProfile | kSlowDrift | kLowFrequencyReport;
// The wave-frequency dynamics, of either column.
constexpr Stages kDynamics = kAttachedDynamics | kFreeDynamics;
// The stages that build the run's sea: the vessel's and the dynamics.
constexpr Stages kWaves = kVessel | kDynamics;
constexpr Stages kEveryStage = kStatics | kVessel | kDynamics;

// Whether one of `stages` runs for the data set in TPCM.
bool anyRuns(Stages stages) { return stagesRun(TPCM).meets(stages); }

bool always() { return true; }

// Stages that read a value under a condition of the data set.
struct ReadBy {
  Stages stages = {};
  bool (*when)() = always;
};
// A value's readers: one group of stages, or two that read it under different conditions.
struct Readers {
  ReadBy first;
  ReadBy second{};
};
bool reads(const ReadBy& r) { return anyRuns(r.stages) && r.when(); }
bool readBy(const Readers& r) { return reads(r.first) || reads(r.second); }
// The stages of this data set's run that read a value: those of each group whose condition holds.
Stages readingStages(const Readers& r) {
  const Stages run = stagesRun(TPCM);
  Stages reading;
  for (const ReadBy& group : {r.first, r.second}) {
    if (!group.when()) continue;
    for (const RunStage stage : kRunStageOrder)
      if (group.stages.has(stage) && run.has(stage)) reading = reading | stage;
  }
  return reading;
}

// The conditions under which a stage reads a value, in the words of the pages.
bool attached() { return TPCM.FRESLM == 0; }
// The statics tabulate the loads of an attached column up to TLOAD, with one element or more.
bool tableLoads() { return TPCM.NELEM >= 1 && attached(); }
bool auxiliaryTable() { return TPCM.AUXTBL != 0; }
// The statics hold a buoyant riser's top at the vessel's keel, the draft below the waterline.
bool attachedRiser() { return attachedBuoyantRiser(TPCM.FRESLM, TPCM.IARCO); }
// Only a yoke and a pendular mass hold the vessel at two points, PNDARM apart.
bool attachmentArm() { return attached() && hasAttachmentSeparation(TPCM.IARCO); }
bool bilgeKeelOn() { return TPCM.LKEEL != 0; }
bool externalForceOn() { return TPCM.AUXFRC != 0; }
bool heaveDampingOn() { return TPCM.LHVDMP != 0; }
bool pitchDampingOn() { return TPCM.LPTDMP != 0; }
bool rollDampingOn() { return TPCM.LRLDMP != 0; }
bool heavePeriodOn() { return TPCM.LHVPRD != 0; }
bool pitchPeriodOn() { return TPCM.LPTPRD != 0; }
bool rollPeriodOn() { return TPCM.LRLPRD != 0; }
bool surgeDampingOn() { return TPCM.LSGLFD != 0; }
bool swayDampingOn() { return TPCM.LSWLFD != 0; }
bool yawDampingOn() { return TPCM.LYWLFD != 0; }
bool discBuoy() { return TPCM.VESTYP == kDiscBuoy; }
bool windOn() { return TPCM.LWIND != 0; }
bool currentOn() { return TPCM.LCURNT != 0; }
bool currentTableOn() { return currentOn() && TPCM.LCSTCR == 2; }
bool randomSeaOn() { return TPCM.LRANDM != 0; }
// Pierson-Moskowitz and the user's spectra take no peak period.
bool seaPeriodsOn() { return randomSeaOn() && takesPeakPeriod(TPCM.WAVTYP); }
bool spreadSeaOn() { return randomSeaOn() && TPCM.LSPRED != 0; }
bool unspreadSea() { return !spreadSeaOn(); }
bool ochiHubbleSeaOn() { return randomSeaOn() && hasComponents(TPCM.WAVTYP); }
bool swellOn() { return TPCM.LSWELL != 0; }
bool secondSwellOn() { return swellOn() && TPCM.LSWEL2 != 0; }
bool jonswapSecondSwellOn() { return secondSwellOn() && hasJonswapShape(TPCM.SWLTYP2); }
// The tanker wind model reads the deadweight (which picks its size family), the freeboard-based load
// and the bow's interpolation factor; page 8 shows them only while a direction takes that model.
bool windTanker() {
  if (!runEvaluatesWindCoefficients()) return false;
  for (int field = 1; field <= 3; ++field)
    if (NIBVAL(TPCM.LWBARG, field, TPCM.EDUNIT) == kWindOcimfTanker) return true;
  return false;
}

// The stages of this data set, for the findings of values against others.
bool vesselStages() { return anyRuns(kVessel); }
bool attachedDynamics() { return anyRuns(kAttachedDynamics); }
bool waveStages() { return anyRuns(kWaves); }
bool randomSea() { return waveStages() && randomSeaOn(); }
bool swell() { return waveStages() && swellOn(); }
bool secondSwell() { return waveStages() && secondSwellOn(); }

// ---- Counts of the arrays in use ----

int one() { return 1; }
int elements() { return TPCM.NELEM >= 0 && TPCM.NELEM <= kMaxSalmElements ? TPCM.NELEM : 0; }
int tablePoints() {
  const std::int32_t n = TPCM.NUMTAB == 0 ? 2 : TPCM.NUMTAB;
  return n >= 2 && n <= kMaxTablePoints ? n : 0;
}
int seaStates() { return TPCM.NPARM >= 1 && TPCM.NPARM <= 6 ? TPCM.NPARM : 0; }
int seaHeadings() { return TPCM.NSEAHG >= 1 && TPCM.NSEAHG <= 37 ? TPCM.NSEAHG : 0; }
int waveHeadings() { return TPCM.NDIR >= 1 && TPCM.NDIR <= 12 ? TPCM.NDIR : 0; }
int profileRows() { return TPCM.NCURNT >= 1 && TPCM.NCURNT <= 5 ? TPCM.NCURNT : 0; }
int vesselPoints() { return TPCM.NACC >= 1 && TPCM.NACC <= 149 ? TPCM.NACC : 0; }
// The coordinates of the vessel points, three a point.
int vesselPointCoordinates() { return 3 * vesselPoints(); }
int periods() { return TPCM.NWP >= 1 && TPCM.NWP <= kMaxPeriods ? TPCM.NWP : 0; }
constexpr int kOchiComponents = 4;  // the Ochi-Hubble components the page offers
int ochiComponents() {
  return TPCM.N_OCHI_COMP >= 1 && TPCM.N_OCHI_COMP <= kOchiComponents ? TPCM.N_OCHI_COMP : 0;
}
// The sea states' heights and periods: the NPARM sea states, and an Ochi-Hubble sea's components.
int seaRows() { return std::max(seaStates(), hasComponents(TPCM.WAVTYP) ? ochiComponents() : 0); }

// ---- Bounds: what a value must be beside what it is ----
//
// Each bound gives the range it admits; none (a range without ends) where it does not judge the
// value. A bound that leans on another value of the data set reads it only through leanedOn: it
// holds only while that value passes the checks of its own row, and otherwise says nothing of it,
// so that the other value's own finding names it and no refusal names as an end a value that is
// refused itself. Where a range leans on two values at its two ends, each is judged so, and a
// range whose ends another value would make cross keeps its own (leaning). The reason of each bound
// stands beside it.

using Bound = Range (*)(int k);

// What a value must be, whatever the others: its row's need (the rules below).
enum class Need {
  kNumber,       // a finite number
  kPositive,     // above 0
  kNotNegative,  // 0 or above
};
bool meets(float value, Need need);

// The bounds that other values' bounds lean on, defined below.
Range siteDepth(int);
Range waterDensity(int);
Range columnElement(int k);
Range elementVolume(int k);
Range vesselLength(int);
Range shipLength(int);
Range vesselBeam(int k);
Range draft(int);
Range displacement(int);
Range buoyancyCentre(int);
Range aboveKeel(int);
Range horizontalLoad(int);
Range windSpeed(int);
Range seaPeakPeriod(int);
Range ochiShape(int);
Range swellPeakPeriod(int);
Range secondSwellPeakPeriod(int);
Range period(int);

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
// `x`, another value of the data set that a bound leans on, where it passes the checks of its own
// row (its need, its being no subnormal float, its bound `own` at element k); no number otherwise,
// which no bound takes.
float leanedOn(float x, Need need, Bound own, int k = 0) {
  if (!meets(x, need) || std::fpclassify(x) == FP_SUBNORMAL) return kNoValue;
  return own == nullptr || !refuses(own(k), x) ? x : kNoValue;
}

// The values that several bounds lean on, each judged once while one pass of the findings runs
// (valueRangeFindings, in which TPCM stands still), not once for every bound that leans on it;
// outside a pass (a refusal's range named alone, a test's question) every lean judges afresh.
enum class Leaned : std::size_t {
  kDepth,
  kWaterDensity,
  kWaterlineLength,
  kBeam,
  kDraft,
  kDisplacement,
  kBuoyancyCentre,
  kGravityCentre,
  kTransverseOwn,
  kLongitudinalOwn,
  kElementLength,                                 // of element 1; the others follow it
  kCount = kElementLength + kMaxSalmElements,
};
struct LeanedValuesState {
  bool held = false;
  std::array<float, static_cast<std::size_t>(Leaned::kCount)> value{};
  std::array<bool, static_cast<std::size_t>(Leaned::kCount)> known{};
  void reset() { *this = {}; }
};
constinit LeanedValuesState leanedValuesState{};
const BlockReset resetLeanedValues{[] { leanedValuesState.reset(); }};
template <class Judge>
float leanedOnceAt(std::size_t i, const Judge& judge) {
  LeanedValuesState& s = leanedValuesState;
  if (!s.held) return judge();
  if (!s.known[i]) {
    s.value[i] = judge();
    s.known[i] = true;
  }
  return s.value[i];
}
float leanedOnce(Leaned which, float (*judge)()) { return leanedOnceAt(static_cast<std::size_t>(which), judge); }
// A value judged where its check runs anyway: kept for the rest of the pass.
void leanedKnown(Leaned which, float value) {
  LeanedValuesState& s = leanedValuesState;
  if (!s.held) return;
  s.value[static_cast<std::size_t>(which)] = value;
  s.known[static_cast<std::size_t>(which)] = true;
}
// Holds the judged values for one pass of the findings.
class LeanedPass {
 public:
  LeanedPass() {
    leanedValuesState.reset();
    leanedValuesState.held = true;
  }
  ~LeanedPass() { leanedValuesState.reset(); }
  LeanedPass(const LeanedPass&) = delete;
  LeanedPass& operator=(const LeanedPass&) = delete;
};

// The nearest lower and upper ends of the checks of `r`, each by where it compares (an end a search
// finds lies within its reach of that).
void nearestEnds(const Range& r, const End*& low, const End*& high) {
  for (const Range& inner : r.parts) nearestEnds(inner, low, high);
  if (r.low.kind != EndKind::kNone && (low == nullptr || r.low.at > low->at)) low = &r.low;
  if (r.high.kind != EndKind::kNone && (high == nullptr || r.high.at < high->at)) high = &r.high;
}
// Whether the checks of `a` and `b` together leave no value between their nearest ends.
bool crossing(const Range& a, const Range& b) {
  const End* low = nullptr;
  const End* high = nullptr;
  nearestEnds(a, low, high);
  nearestEnds(b, low, high);
  if (low == nullptr || high == nullptr) return false;
  if (low->at != high->at) return low->at > high->at;
  return low->kind == EndKind::kOpen || high->kind == EndKind::kOpen;
}
// What `own`, a range of the value's own, and `lean`, one that another value sets, admit together;
// `own` alone where `lean` would leave nothing of it: that other value then lies beyond anything
// this one may be, and its own check, leaning on this one in turn, names it.
Range leaning(const Range& own, const Range& lean) {
  const End* low = nullptr;
  const End* high = nullptr;
  nearestEnds(own, low, high);
  // A plain lean within the ends of its own on both sides narrows nothing.
  const auto narrows = [](const End& lean, const End* own, bool lower) {
    if (lean.kind == EndKind::kNone) return false;
    if (own == nullptr || lean.kind != own->kind) return true;
    return lower ? lean.at > own->at : lean.at < own->at;
  };
  const bool plain = lean.parts.empty() && lean.hole.kind == EndKind::kNone && !lean.refuses && lean.text.blank();
  if (plain && !narrows(lean.low, low, true) && !narrows(lean.high, high, false)) return own;
  return crossing(own, lean) ? own : together(own, lean);
}

// ---- Site: the water, and the units of the data set ----

// A bound in the data set's units holds only once NUNTS names them (its own finding otherwise).
bool unitsKnown() { return TPCM.NUNTS == kEnglishUnits || TPCM.NUNTS == kMetricUnits; }
bool metric() { return TPCM.NUNTS == kMetricUnits; }
constexpr float kFeetPerMetre = 3.2808399f;
// A length given in metres, in the data set's unit.
float length(float metres) { return metric() ? metres : metres * kFeetPerMetre; }

// The site. The water depth as the other bounds lean on it.
float depth() {
  return leanedOnce(Leaned::kDepth, [] { return leanedOn(TPCM.DEPTH, Need::kPositive, siteDepth); });
}
constexpr std::string_view kDepth = "the water depth, page 1, item 4";
// The deepest ocean is about 11,000 m deep.
Range siteDepth(int) { return unitsKnown() ? between(0.0f, length(11000.0f), "the deepest ocean") : Range{}; }
// Water from fresh to the densest brines weighs about 1,000 to 1,230 kgf per cubic metre.
Range waterDensity(int) {
  if (!unitsKnown()) return {};
  const float scale = metric() ? 1.0f : 0.062428f;  // [lb/ft^3 per kgf/m^3]
  return between(950.0f * scale, 1300.0f * scale);
}
float waterDensityOf() {
  return leanedOnce(Leaned::kWaterDensity, [] { return leanedOn(TPCM.DWATR, Need::kPositive, waterDensity); });
}

// ---- Run room: what the reports print ----

// The statics report prints element weights and buoyancies in F9.2, below 1,000,000, and horizontal
// loads in F8.2, below 100,000. The loads of its table follow from the largest load (page 2, item 2)
// in steps, and its last one lands a little above it (99999.91 for 99999.90); a buoyancy is the
// element's volume times the water's density, rounded in 4 bytes. Ten units inside the field hold
// every such rounding.
constexpr double kLargestPrintedWeight = 999990.0;
constexpr double kLargestPrintedLoad = 99990.0;

// A horizontal load within what the statics report prints of it.
Range horizontalLoad(int) { return betweenPrinted(0.0f, kLargestPrintedLoad, "what the statics report prints"); }

// The storm of the extreme statistics: the low-frequency report prints its hours as F4.1.
Range stormHours(int) { return betweenPrinted(0.0f, 99.9, "hours: what the low-frequency report prints"); }

// ---- Sea: the periods, heights and spectra of the waves ----

// Periods of gravity waves and of a vessel's motions: below 0.1 s waves are ripples held by the
// surface tension; the reports' period fields (F6.2) print below 1,000 s.
Range period(int = 0) { return betweenPrinted(0.1f, 999.99, "seconds"); }
bool wavePeriod(float T) { return T > 0.0f && !refuses(period(), T); }

// A wave higher than the water is deep has broken long before; one of significant height H and
// peak period T, steeper than a seventh of the wave length of T in the water depth, breaks: the two
// bounds of checks/sea_steepness (higherThanWater, steeperThanBreaking) as a range.
Range seaHeight(float T, bool hasPeriod, std::string_view periodAt) {
  const Range deep = atMost(depth(), kDepth);
  // A peak period that its own checks refuse has its own finding (T is no number then).
  const float L = hasPeriod && wavePeriod(T) ? waveLength(T) : 0.0f;
  if (!(L > 0.0f)) return deep;
  Range breaking{{}, rounded(kBreakingSteepness * L, [L, T, at = std::string(periodAt)] {
                   return "a seventh of the wave length " + messageValue(L) + " of the peak period " + messageValue(T) +
                          " s (" + at + ") in the water depth: a steeper sea breaks";
                 })};
  breaking.noun = "a height";
  return together(deep, breaking);
}

// A wave system is judged by the sea its spectrum gives: its typed height at the period its type
// takes. A default swell's Gaussian centres on the regular wave period nearest the one typed (its own
// check keeps that on the grid); the other types with a typed period peak at it. No number where the
// typed period is none or lies off the grid (its own finding).
float periodTaken(std::int32_t type, float T) {
  if (type != kSpectrumDefaultSwell || !std::isfinite(T)) return T;
  const float position = swellGridPosition(T);
  if (!(position >= 1.0f && position < static_cast<float>(periods() + 1))) return kNoValue;
  return TPCM.T(static_cast<int>(position));
}
// Where the period taken comes from, for a message: the typed one's item, or the grid's.
std::string periodTakenAt(std::int32_t type, std::string_view typedAt) {
  if (type != kSpectrumDefaultSwell) return std::string(typedAt);
  return "page 14, item 2: the regular wave period nearest that of " + std::string(typedAt);
}
// The height of a wave system of spectrum type `type` whose typed peak period T (leaned on) is
// edited at `periodAt`. A Pierson-Moskowitz sea takes its period from its height, at which it never
// reaches a fifteenth while no higher than the water (piersonMoskowitzPeak): the depth judges it
// whole. The user's spectra give their own height and period (the densities typed with the type, or
// "WAVSPEC.txt"), judged as they give them (the legacy spectrum's code, the file's reader): the
// height typed is hidden for them, and no stage takes it as a sea, so it judges nothing.
Range systemHeight(std::int32_t type, float T, std::string_view periodAt) {
  if (userDefinedSpectrum(type)) return {};
  if (!takesPeakPeriod(type)) return seaHeight(kNoValue, false, periodAt);
  return seaHeight(periodTaken(type, T), true, periodTakenAt(type, periodAt));
}

// A sea state's own height (an Ochi-Hubble component's, the sea it alone makes).
Range seaStateHeight(int k) {
  const std::int32_t type = TPCM.WAVTYP;
  const float T = takesPeakPeriod(type) ? leanedOn(TPCM.SIGPD(k), Need::kPositive, seaPeakPeriod, k) : kNoValue;
  return systemHeight(type, T, "page 15, item 7");
}

// An Ochi-Hubble sea is the sum of its components: the sea they make together (componentsSea: the
// root of the sum of their heights' squares, at the period of its largest density) breaks as any
// sea does. Its components, taken as their spectrum takes them, each where it passes its own checks
// (the sea it alone makes included): the heights (component `k`'s left out), periods and shapes.
struct Components {
  int n = 0;
  std::array<float, kOchiComponents> H{}, T{}, lambda{};
};
std::optional<Components> components(int k) {
  Components c;
  c.n = ochiComponents();
  for (int j = 1; j <= c.n; ++j) {
    c.T[j - 1] = leanedOn(TPCM.SIGPD(j), Need::kPositive, seaPeakPeriod, j);
    if (!std::isfinite(leanedOn(TPCM.OCHI_LAMBDA(j), Need::kNumber, ochiShape, j))) return std::nullopt;
    c.lambda[j - 1] = runOchiLambda(j);
    if (j != k) c.H[j - 1] = leanedOn(TPCM.SWHT(j), Need::kPositive, seaStateHeight, j);
    if (!std::isfinite(c.T[j - 1]) || (j != k && !std::isfinite(c.H[j - 1]))) return std::nullopt;
  }
  return c;
}
// The sea of the components with component k at the height x, and whether it breaks.
ComponentsSea componentsSeaWith(const Components& c, int k, float x) {
  std::array<float, kOchiComponents> H = c.H;
  if (k >= 1) H[k - 1] = x;
  const auto n = static_cast<std::size_t>(c.n);
  return componentsSea(std::span(H.data(), n), std::span(c.T.data(), n), std::span(c.lambda.data(), n));
}
bool breaks(const ComponentsSea& sea) {
  if (!sea.hasPeak) return false;
  const auto H = static_cast<float>(sea.height);
  return higherThanWater(H) || steeperThanBreaking(H, waveLength(sea.peakPeriod));
}
// What the components together admit of component k's height, the others as they stand. The end a
// refusal names is the first height at which the sea breaks: the largest density may move to the
// component as it grows, and with it the wave length that bounds the sea, so the heights are scanned
// up to one surely higher than the water before the edge is searched.
Range componentsTogether(int k) {
  if (ochiComponents() < 2 || k > ochiComponents() || !sound(depth())) return {};
  const std::optional<Components> found = components(k);
  if (!found) return {};
  const Components c = *found;
  const float water = depth();
  Range r;
  r.noun = "a height";
  r.refuses = [c, k](float x) { return breaks(componentsSeaWith(c, k, x)); };
  r.high = foundNear(water, water, [c, k, water] {
    const auto holds = [&](float x) { return !breaks(componentsSeaWith(c, k, x)); };
    constexpr int kScan = 64;
    const float top = 2.0f * water;
    float last = std::numeric_limits<float>::min();
    if (!holds(last)) {
      return exactly(0.0f, "the other components alone, page 15, items 6 to 8, make a sea that breaks: lower them");
    }
    for (int i = 1; i <= kScan; ++i) {
      const float x = top * static_cast<float>(i) / kScan;
      if (!holds(x)) {
        last = lastHolding(last, x, holds);
        break;
      }
      last = x;
    }
    const ComponentsSea sea = componentsSeaWith(c, k, last);
    const float L = waveLength(sea.peakPeriod);
    const bool deep = !(kBreakingSteepness * L < water);
    const std::string together =
        "the sea the components of page 15, items 6 to 8, make together, the root of the sum of their heights' "
        "squares, ";
    return exactly(last, deep ? together + "no higher than the water depth, page 1, item 4"
                              : together + "at most " + messageValue(kBreakingSteepness * L) +
                                    ", a seventh of the wave length " + messageValue(L) + " of the period " +
                                    messageValue(sea.peakPeriod) + " s of its largest density: a steeper sea breaks");
  });
  return r;
}

// A sea state's height: no higher than the water nor breaking, alone and (Ochi-Hubble) with the others.
Range significantHeight(int k) {
  Range own = seaStateHeight(k);
  if (!hasComponents(TPCM.WAVTYP)) return own;
  return together(std::move(own), componentsTogether(k));
}
// A swell's height: no higher than the water nor breaking at the period its type takes.
Range swellHeight(int) {
  return systemHeight(TPCM.SWLTYP, leanedOn(TPCM.SWELPD, Need::kPositive, swellPeakPeriod), "page 16, item 7");
}
// The second swell's height: no higher than the water nor breaking at the period its type takes.
Range secondSwellHeight(int) {
  return systemHeight(TPCM.SWLTYP2, leanedOn(TPCM.SWELPD2, Need::kPositive, secondSwellPeakPeriod),
                      "page 16, item 27");
}

// The regular waves' height is one linearisation amplitude for the whole grid of periods: higher
// than 0.78 of the water depth it breaks on the sea bed whatever its period, and higher than a
// seventh of the wave length of the longest period of the grid it breaks at every period, where no
// operator is sound (its breaking at part of the grid is a warning, regularWaveFindings). The
// extension of the column's end stays within the depth; a slope steeper than that of a limiting
// wave (height a seventh of its length, about 25.7 degrees) breaks.
constexpr float kDepthBreakingRatio = 0.78f;
// The longest period of the regular-wave grid and its wave length; a length of 0 where a period of
// the grid has none. The wave length grows with the period: only the longest one's is needed.
std::pair<float, float> longestWave() {
  float longest = 0.0f;
  for (int i = 1; i <= periods(); ++i) {
    const float T = TPCM.T(i);
    if (!sound(T)) return {0.0f, 0.0f};
    longest = std::max(longest, T);
  }
  // The longest, on which the bound leans, where it passes its own checks.
  if (!std::isfinite(leanedOn(longest, Need::kPositive, period))) return {0.0f, 0.0f};
  return {longest, waveLength(longest)};
}
// Regular waves that break at no period of the grid (a slope the limiting wave's at most; an extension the depth).
Range heightOrSlope(int) {
  const Tpcm& t = TPCM;
  if (t.LEXTND != 0) return atMost(depth(), kDepth);
  if (t.LSLPHT != 0) return between(0.0f, 25.7f, "degrees: the limiting wave's slope");
  const float limit = static_cast<float>(kDepthBreakingRatio * static_cast<double>(depth()));
  const Range deep = atMost(limit, "0.78 of the water depth, page 1, item 4: a higher wave breaks on the sea bed");
  if (!sound(depth())) return deep;
  const auto [longest, L] = longestWave();
  if (!(L > 0.0f)) return deep;
  Range breaking{{}, rounded(kBreakingSteepness * L, [L = L, longest = longest] {
                   return "a seventh of the wave length " + messageValue(L) + " of the longest period " +
                          messageValue(longest) + " s, page 14, item 2: a higher wave breaks at every period of the grid";
                 })};
  breaking.noun = "a height";
  return together(deep, breaking);
}

// A default swell spectrum is a Gaussian about the grid period nearest its peak: the peak must lie
// on the regular wave periods, where the Gaussian's own test places it: its grid position from 1 to
// below n + 1. The slow drift takes a swell of any type at its grid period so too, and the free
// column's dynamics from the third period (swellOffTheGrid, waves/sea_state).
Range onPeriodGrid(std::int32_t type, bool swell = false) {
  const int n = periods();
  int first = type == kSpectrumDefaultSwell ? 1 : 0;
  if (swell && anyRuns(kFreeDynamics)) first = 3;
  else if (swell && anyRuns(kSlowDrift)) first = 1;
  if (first == 0 || n < 2) return {};
  for (const int i : {1, 2, n})
    if (!std::isfinite(leanedOn(TPCM.T(i), Need::kPositive, period, i))) return {};  // their own findings
  // A grid that does not rise has the run's own check of the grid (checkRunData).
  if (!(TPCM.T(2) > TPCM.T(1)) || !(TPCM.T(n) > TPCM.T(1))) return {};
  const auto onGrid = [n, first](float period) {
    const float position = swellGridPosition(period);
    return position >= static_cast<float>(first) && position < static_cast<float>(n + 1);
  };
  const float step = TPCM.T(2) - TPCM.T(1);
  // The first figure that the test takes as typed, and the first one above it that it refuses:
  // searched for a refusal's words only, the test deciding by itself.
  const auto figure = [onGrid](float near, bool inside, bool low) {
    return foundNear(near, static_cast<float>(advisedReach(near)), [=] {
      const std::optional<double> at =
          advisedLeast(near, [&](double shown) { return onGrid(typedValue(shown)) == inside; });
      if (!at) return End{};
      End e = low ? exactly(typedValue(*at), "page 14, item 2") : openAt(typedValue(*at), "page 14, item 2");
      e.shown = amountText(*at);
      return e;
    });
  };
  Range r{figure(TPCM.T(1) + (static_cast<float>(first) - 1.5f) * step, true, true),
          figure(TPCM.T(n) + 0.5f * step, false, false)};
  r.noun = "a period on the regular wave periods,";
  r.refuses = [onGrid](float x) { return !onGrid(x); };
  return r;
}
// A peak period is a wave period, on the grid of periods where its type or a stage places it there.
Range seaPeakPeriod(int) { return together(period(), onPeriodGrid(TPCM.WAVTYP)); }
Range swellPeakPeriod(int) { return together(period(), onPeriodGrid(TPCM.SWLTYP, true)); }
Range secondSwellPeakPeriod(int) { return together(period(), onPeriodGrid(TPCM.SWLTYP2, true)); }

// The spectra's shapes. A JONSWAP peak factor of 1 is the Pierson-Moskowitz sea, and measured seas
// stay far below 20.
Range peakFactorOf(bool used) { return used ? between(1.0f, 20.0f) : Range{}; }
// A JONSWAP width divides the distance from the peak; above 1 it exceeds the peak frequency itself.
Range peakWidthOf(bool used) { return used ? Range{openAt(0.0f), rounded(1.0f)} : Range{}; }
// Each wave system's JONSWAP shape, judged only where its type takes one.
Range seaPeakFactor(int) { return peakFactorOf(hasJonswapShape(TPCM.WAVTYP)); }
Range seaPeakWidth(int) { return peakWidthOf(hasJonswapShape(TPCM.WAVTYP)); }
Range swellPeakFactor(int) { return peakFactorOf(hasJonswapShape(TPCM.SWLTYP)); }
Range swellPeakWidth(int) { return peakWidthOf(hasJonswapShape(TPCM.SWLTYP)); }
Range secondSwellPeakFactor(int) { return peakFactorOf(hasJonswapShape(TPCM.SWLTYP2)); }
Range secondSwellPeakWidth(int) { return peakWidthOf(hasJonswapShape(TPCM.SWLTYP2)); }
// The default swell's Gaussian divides by its relative width; a width above 1 reaches zero frequency.
Range seaWidth(int) { return peakWidthOf(hasBandwidth(TPCM.WAVTYP)); }
Range swellWidth(int) { return peakWidthOf(hasBandwidth(TPCM.SWLTYP)); }
Range secondSwellWidth(int) { return peakWidthOf(hasBandwidth(TPCM.SWLTYP2)); }
// The Ochi-Hubble shape enters through its gamma function, which holds above 0 up to 34.5.
Range ochiShape(int) { return {openAt(0.0f), rounded(kLargestOchiLambda)}; }
// The cosine power of the spreading enters through gamma functions of (p + 2) / 2, which hold up
// to 34.5.
Range spreadingIndex(int) { return between(0.0f, kLargestSpreadingIndex); }
// Page 15 and its listing print the sector as F8.2; beyond a turn the energy comes from all sides.
Range spreadingSector(int) { return betweenPrinted(0.0f, 99999.99, "degrees: what page 15 prints"); }
// A spread sea's energy needs a sector; an unspread sea's any number the vessel passes compute with.
Need sectorNeed() { return spreadSeaOn() ? Need::kPositive : Need::kNumber; }

// ---- Hydrostatics: the vessel's size, displacement, waterplane and draft ----

// The vessel.
float waterlineLength() {
  return leanedOnce(Leaned::kWaterlineLength, [] { return leanedOn(TPCM.LWL, Need::kPositive, shipLength); });
}
constexpr std::string_view kLength = "the waterline length, page 5, item 8";
// Twice the longest ship ever built (about 460 m).
Range vesselLength(int) {
  return unitsKnown() ? between(0.0f, length(1000.0f), "twice the longest ship built") : Range{};
}
// A ship is no wider than it is long; a column-stabilised hull, a buoy or a spar may be, and only
// twice the longest ship bounds its beam.
bool shipHull() { return selectHull() == HullKind::kShip; }
Range vesselBeam(int k) { return shipHull() ? atMost(waterlineLength(), kLength) : vesselLength(k); }
float beam() { return leanedOnce(Leaned::kBeam, [] { return leanedOn(TPCM.BWL, Need::kPositive, vesselBeam); }); }
float vesselDraft() { return leanedOnce(Leaned::kDraft, [] { return leanedOn(TPCM.DRAFT, Need::kPositive, draft); }); }
// The largest extent a hull can have in any direction, its height included: its waterline length,
// beam and draft together. A ship's points lie within its length; a semi-submersible's deck, a
// spar's gyradii and centre of gravity can lie much farther from the keel than the waterline is long.
float vesselExtent() { return waterlineLength() + beam() + vesselDraft(); }
constexpr std::string_view kExtent = "the waterline length, beam and draft together, page 5, items 8 to 10";
// A metacentre lies above the centre of buoyancy (BM = I / V > 0).
bool buoyancyCentreSound() { return std::isfinite(TPCM.TVKB) && TPCM.TVKB > 0.0f; }
bool belowBuoyancyCentre(float metacentre) {
  return buoyancyCentreSound() && belowBound(metacentre, TPCM.TVKB);
}
bool metacentreUpright(bool roll);
// The column-stabilised hull model takes the hull's mass, weight and restoring from the displacement,
// but its added masses and inertias and the wave forces on it from its members under water at the
// draft: a displacement far below what they displace leaves a hull of added mass alone. Each member
// adds at most its virtual mass, (1 + its largest added-mass coefficient) times its volume under
// water; V, their sum, bounds the model's heave, roll and pitch inertia beyond the hull's own (at a
// lever within the extent whose gyradius the least metacentric height swings in 999.99 s), and its
// dimensionless surge and sway forces, the inertia forces on the members over the displacement
// (each at most the water's mass in V times the wave's horizontal acceleration, g k). The natural
// periods then grow at most by the root of 1 + V / the displaced volume: the summary prints them to
// 99999.9 s (F7.1), a hundred times 999.99 s, so V may be at most 10^4 - 1 times the displaced
// volume; and the forces stay within 10^4, which the response report's fields (F10.3) print.
constexpr float kLongestReportedPeriod = 999.99f;  // [s]
constexpr float kLongestPrintedPeriod = 99999.9f;  // [s] F7.1 of the summary's natural periods
Range semiDisplacement() {
  if (selectHull() != HullKind::kSemi || !sound(waterDensityOf())) return {};
  const float draft = vesselDraft();
  if (!sound(draft)) return {};
  const float virtualVolume = hullMembersVirtualVolume(draft);
  if (!sound(virtualVolume)) return {};
  const double growth = static_cast<double>(kLongestPrintedPeriod) / kLongestReportedPeriod;
  const double least = virtualVolume / (growth * growth - 1.0) * TPCM.DWATR / 1000.0;
  return {rounded(static_cast<float>(least),
                  "the virtual mass of the hull members under water over 9999: below it the semi-submersible's "
                  "natural periods and dimensionless forces outgrow its reports"),
          {}};
}
// A hull's displaced volume fits in the box of its waterline length, beam and draft. The ship hull
// model takes the hull as the box of its displaced volume with its two metacentres, which holds no
// more than the box of the largest volume with them (checks/equivalent_box); that bound is judged
// once the metacentres float the vessel upright (metacentreUpright), as their own checks ask
// whatever the displacement. A semi-submersible's is besides at least its members' least above.
Range displacement(int) {
  const Tpcm& t = TPCM;
  const bool boxed =
      sound(waterDensityOf()) && sound(waterlineLength()) && sound(beam()) && sound(vesselDraft());
  const float box = boxed ? t.DWATR * t.LWL * t.BWL * t.DRAFT / 1000.0f : 0.0f;
  const bool modelled = t.VESTYP == kShipVessel && sound(waterDensityOf()) && sound(t.TVKMT) && sound(t.TVKML) &&
                        metacentreUpright(true) && metacentreUpright(false);
  const float largest = modelled ? largestBoxDisplacement(t.TVKMT, t.TVKML, t.DWATR) : 0.0f;
  // The nearer of the two, as `together` takes it: both are bounds of what the value is.
  if (sound(largest) && (!sound(box) || largest < box)) {
    return atMost(largest, "the displacement of the largest box with the metacentres KMT and KML, page 5, items 2 "
                           "and 3, which the ship's hull model takes the hull for");
  }
  const Range members = semiDisplacement();
  if (!boxed) return members;
  return leaning(atMost(box, "the displacement of a box of the waterline length, beam and draft, page 5, items 8 to 10"),
                 members);
}
float displacementOf() {
  return leanedOnce(Leaned::kDisplacement, [] { return leanedOn(TPCM.DISPL, Need::kPositive, displacement); });
}
float buoyancyCentreOf() {
  return leanedOnce(Leaned::kBuoyancyCentre, [] { return leanedOn(TPCM.TVKB, Need::kNumber, buoyancyCentre); });
}
// A waterplane lies within the waterline's length and beam.
Range waterplane() {
  if (!sound(beam()) || !sound(waterlineLength())) return {};
  return atMost(TPCM.LWL * TPCM.BWL, "the waterline length times the beam");
}
// The waterplane gives the hull its heave restoring. The hull models take the heave loads over that
// restoring, and those ratios grow as the square of the hull's heave period over the wave's, their
// spectra as its fourth power: a waterplane near 0 overflows single precision. The waterplane that
// floats the displacement with a heave period of 999.99 s, the longest a report prints, keeps the
// ratio within 10^4 at the shortest wave period of 0.1 s; no hull floats on less. 0 leaves it to the
// hull model, which takes its box's; but the column-stabilised model takes its heave restoring from
// the area typed alone (its members' waterplane is an estimate it only compares with it): on 0 it
// has none, and its heave an infinite natural period, which its summary cannot print. It takes no 0
// but where the user gives the heave period (page 7, items 7 and 8), which then sets that restoring. The
// disc model has no waterplane of its own: it forms its equivalent cylinder from the area
// (discWaterplane).
constexpr float kLongestHeavePeriod = kLongestReportedPeriod;
constexpr std::string_view kFloatingWaterplane =
    "the waterplane that floats the displacement, page 5, item 1, with a heave period of 999.99 s";
// The column-stabilised model's heave swings its members' heave added mass besides the hull's: at
// the least waterplane its heave period is longer than the bound's, and the words name the one the
// run takes there. A tension-leg platform's tendons add to its restoring, which no check knows
// before the run. Where no heave period is given, the other way out is to give it.
std::string semiHeaveWords(float area, bool ownless) {
  const Tpcm& t = TPCM;
  std::string words(kFloatingWaterplane);
  if (!tensionLegHull()) {
    const float hull = (t.LPHANTOM_WGHT == 1 ? t.DISPL - t.TLP_TENSION : t.DISPL) * 1000.0f / t.DWATR;
    const double mass = static_cast<double>(hull) + hullMembersHeaveAddedVolume(t.DRAFT);
    const double period = kTwoPi * std::sqrt(mass / (static_cast<double>(gravityOf(t.NUNTS)) * area));
    words += ", " + messageValue(period) + " s in the run, which adds the hull members' heave added mass";
  }
  if (ownless) words += "; or 0 with the heave period given instead, page 7, items 7 and 8";
  return words;
}
bool discHull() { return selectHull() == HullKind::kDisc; }
Range discWaterplane(float ownLeast);
// A waterplane within the waterline's rectangle that floats the displacement with a heave period that prints.
Range hullWaterplane(int) {
  const Range wider = waterplane();
  const Tpcm& t = TPCM;
  const bool semi = selectHull() == HullKind::kSemi;
  const bool ownless = semi && !heavePeriodOn();
  if (!unitsKnown() || !sound(displacementOf()) || !sound(waterDensityOf())) {
    if (discHull()) return together(wider, discWaterplane(0.0f));
    return ownless ? together(wider, Range{openAt(0.0f, "the hull model's heave restoring"), {}}) : wider;
  }
  const float g = gravityOf(TPCM.NUNTS);
  const float omega = kTwoPi / kLongestHeavePeriod;
  // Up to the figure the message shows: the waterplane of a heave period of 999.99 s is the least,
  // not one a float's rounding below it.
  const double least = t.DISPL * 1000.0f / t.DWATR * omega * omega / g;
  Range floats;
  End heave = foundNear(static_cast<float>(least), static_cast<float>(advisedReach(least)), [least, semi, ownless] {
    const std::optional<double> named = advisedLeast(least);
    if (!named) return End{};
    const float area = typedValue(*named);
    return rounded(area, semi ? Words([area, ownless] { return semiHeaveWords(area, ownless); })
                              : Words(kFloatingWaterplane));
  });
  if (discHull()) {
    floats.low = std::move(heave);
    return together(together(wider, floats), discWaterplane(static_cast<float>(least)));
  }
  floats.hole = std::move(heave);
  floats.zeroOf = semi ? "no waterplane: the heave period given, page 7, item 8, sets the heave restoring"
                       : "the hull model's own";
  floats.zero = !ownless;
  return together(wider, floats);
}
// The metacentre lies above the centre of buoyancy, and above the draft by at most the inertia of
// the waterplane's bounding rectangle over the displaced volume.
Range metacentre(float span, float across) {
  const Tpcm& t = TPCM;
  Range r;
  const float kb = buoyancyCentreOf();
  if (kb > 0.0f) r.low = rounded(kb, "the center of buoyancy, page 5, item 4");
  if (!sound(waterDensityOf()) || !sound(displacementOf()) || !sound(vesselDraft()) || !sound(span) ||
      !sound(across))
    return r;
  const float volume = t.DISPL * 1000.0f / t.DWATR;
  return together(r, atMost(t.DRAFT + span * across * across * across / (12.0f * volume),
                            "the draft plus the inertia of the waterline's rectangle over the displaced volume"));
}
// A draft reaching the sea bed leaves no water under the keel.
Range draft(int) {
  if (!vesselStages() || !std::isfinite(depth())) return {};
  return {{}, openAt(depth(), kDepth)};
}
// The column-stabilised hull model cuts its members at the draft, and has a waterplane only where
// one of them crosses the waterline (semiWaterlineFinding refuses any other draft): the drafts above
// the lower end and below the upper end of a member, the members whose spans overlap joined
// (crossingDraftSpans). The span named is the one around the draft, or where the draft lies in none
// the nearest one (the lower of two as near), with the others said beside it; its ends are the
// members', the comparison the model's.
// A span whose lower end lies at the water depth or deeper holds no draft the depth leaves: where
// every span does, the depth is the value to change, and the draft's own bound below it is named.
constexpr std::string_view kCrossed = "the drafts at which a hull member crosses the waterline";
Range semiDraft(int) {
  if (!anyRuns(kVesselPasses) || selectHull() != HullKind::kSemi) return {};
  std::vector<DraftSpan> spans = crossingDraftSpans();
  const float bed = depth();
  if (std::isfinite(bed)) std::erase_if(spans, [bed](const DraftSpan& s) { return !(s.low < bed); });
  if (spans.empty()) return {};
  const float draft = TPCM.DRAFT;
  const auto distance = [draft](const DraftSpan& s) {
    if (!std::isfinite(draft)) return 0.0f;
    return draft <= s.low ? s.low - draft : draft >= s.high ? draft - s.high : 0.0f;
  };
  const DraftSpan* nearest = &spans.front();
  for (const DraftSpan& s : spans)
    if (distance(s) < distance(*nearest)) nearest = &s;
  Words crossed = kCrossed;
  if (spans.size() > 1) {
    // The other spans are named beside it: beyond its ends not every draft fails.
    crossed = [spans, nearest = *nearest] {
      std::string text = std::string(kCrossed) + " around the draft; members cross it too at drafts";
      const char* joint = " ";
      for (const DraftSpan& s : spans) {
        if (s.low == nearest.low) continue;
        text += joint + ("above " + messageValue(s.low) + " and below " + messageValue(s.high));
        joint = ", ";
      }
      return text;
    };
  }
  Range r{openAt(nearest->low, crossed), openAt(nearest->high, crossed)};
  r.refuses = [](float d) { return !hullMemberCrosses(d); };
  return r;
}
// The centre of buoyancy lies in the hull under water.
Range buoyancyCentre(int) {
  if (!sound(vesselDraft())) return {};
  return between(0.0f, TPCM.DRAFT, "the draft, page 5, item 10");
}
// A point of the vessel lies within its length above the keel, or within the extent of a hull other
// than a ship.
Range aboveKeel(int) {
  Range r;
  if (shipHull() && sound(waterlineLength())) r = between(0.0f, waterlineLength(), kLength);
  if (!shipHull() && sound(vesselExtent())) r = between(0.0f, vesselExtent(), kExtent);
  r.low.of = "the keel";
  return r;
}

// ---- Upright: the metacentric heights the hull model forms ----
//
// A vessel floats upright only on a metacentric height above 0 about each axis its hull model forms
// one about: the ship model takes KMT - KG and KML - KG; the disc buoy's KML - KG about both axes (it
// reads no KMT); the semi-submersible model, for every column-stabilised type, each metacentre less
// its effective centre of gravity, KG times its weight over its displacement (the whole
// displacement, unless the data set gives a phantom weight, the displacement less the tendon
// tension). At a metacentric height of 0 the hull has no restoring (its natural frequency 0 or no
// number, the stages divide by it), below 0 it capsizes; a hair above 0 its natural period outgrows
// the summaries' fields (F6.1, F7.1), and their damping in percent of critical, which grows with the
// period. The least metacentric height the checks take is the one at which a gyradius of the largest
// the hull may have about that axis (the gyradii's own bounds, page 6: a ship's beam in roll, its
// length in pitch, another hull's length, beam and draft together) swings in 999.99 s, the longest
// period a report prints to the hundredth: a hull's own virtual gyradius, its added inertia with it,
// stays far within ten times that largest, so its natural period prints. And it is a hundredth at
// least, the unit the pages print lengths to: the ends of the pair are bounds of what the values are,
// taken within a float's rounding and within what reads as them to the hundredth, which then still
// leaves a metacentric height above 0.
//
// Each of KG, KMT and KML judges the pair: KG lies below each metacentre the model reads by that
// least, each metacentre above KG by it; each leans on the other only where the other passes the
// checks of its own that lean on no centre of gravity or metacentre, and only where that leaves a
// range (leaning), so that of a pair that floats no vessel the one beyond what the other may be is
// named, and no refusal names an empty range.

// Whether the hull model the vessel passes call for the data set (selectHull) forms a metacentric
// height from the transverse metacentre (`roll`), or from the longitudinal one. The jack-up forms
// none: its vessel type has a finding of its own.
bool formsMetacentricHeight(bool roll) {
  switch (selectHull()) {
    case HullKind::kShip:
    case HullKind::kSemi: return true;
    case HullKind::kDisc: return !roll;
    case HullKind::kJackUp:
    case HullKind::kNone: break;
  }
  return false;
}
// The share of KG that the hull model takes as its centre of gravity (the semi-submersible model's
// weight over its displacement, in its arithmetic); 1 for the others.
float gravityShare() {
  const Tpcm& t = TPCM;
  if (selectHull() != HullKind::kSemi || t.LPHANTOM_WGHT != 1) return 1.0f;
  return (t.DISPL - t.TLP_TENSION) * 1000.0f / t.DWATR / (t.DISPL * 1000.0f / t.DWATR);
}
// The least metacentric height about the axis, and how a message names it; no number where a value
// it is of is unsound (its own finding).
constexpr float kLeastPrintedHeight = 0.01f;
float leastMetacentricHeight(bool roll) {
  const float largest = selectHull() != HullKind::kShip ? vesselExtent() : roll ? beam() : waterlineLength();
  if (!sound(largest) || !unitsKnown()) return kNoValue;
  const float g = gravityOf(TPCM.NUNTS);
  const float omega = kTwoPi / kLongestReportedPeriod;
  return std::max(kLeastPrintedHeight, omega * omega * largest * largest / g);
}
std::string_view swingsText(bool roll) {
  if (selectHull() != HullKind::kShip)
    return "the least metacentric height: the larger of 0.01 and that on which a gyradius of the waterline length, "
           "beam and draft together swings in 999.99 s";
  return roll ? "the least metacentric height: the larger of 0.01 and that on which a roll gyradius of the beam "
                "swings in 999.99 s"
              : "the least metacentric height: the larger of 0.01 and that on which a pitch gyradius of the "
                "waterline length swings in 999.99 s";
}

// The ship model's equivalent box has the data set's metacentres: of draft T, its beam B and length L
// have B^2 = 12 T KMT - 6 T^2 and L^2 = 12 T KML - 6 T^2. The model searches its draft from 0 up to
// that of the largest volume such boxes have (doubling a ratio of the metacentres while that does
// not bracket the displacement), and stops the run where none floats the displacement. Whether the
// search brackets it, in the model's own arithmetic (checks/equivalent_box).
bool boxFloats(float kmt, float kml) { return boxFound(kmt, kml, TPCM.DISPL, TPCM.DWATR); }

// The least positive float at which `passes` holds, where it holds from one float on: searched
// between `fails` (where it does not) and the first float it holds at doubling from there; nothing
// where none does below the largest float.
std::optional<float> firstPassing(const std::function<bool(float)>& passes, float fails) {
  return firstHolding(fails, std::max(fails, 1.0e-3f), passes);
}
// A lower end at the least figure a message names, typed as printed, at which `passes` holds.
std::optional<End> leastPassing(const std::function<bool(float)>& passes, float fails, std::string_view of) {
  const std::optional<float> first = firstPassing(passes, fails);
  if (!first) return std::nullopt;
  const std::optional<double> figure =
      advisedLeast(*first, [&passes](double shown) { return passes(typedValue(shown)); });
  if (!figure) return std::nullopt;
  End end = exactly(typedValue(*figure), of);
  end.shown = amountText(*figure);
  return end;
}

// A metacentre as the checks of its own take it, those that lean on no centre of gravity (and for
// the ship the box, with the other metacentre as it stands where that passes them): no number where
// they refuse it.
Range metacentreOwn(bool roll);
float passingOwn(bool roll) {
  const float km = leanedOn(roll ? TPCM.TVKMT : TPCM.TVKML, Need::kPositive, nullptr);
  return std::isfinite(km) && !refuses(metacentreOwn(roll), km) ? km : kNoValue;
}
float metacentreOwnOf(bool roll) {
  return roll ? leanedOnce(Leaned::kTransverseOwn, [] { return passingOwn(true); })
              : leanedOnce(Leaned::kLongitudinalOwn, [] { return passingOwn(false); });
}
float metacentreOf(bool roll) {
  const float km = metacentreOwnOf(roll);
  if (!std::isfinite(km) || selectHull() != HullKind::kShip || !sound(displacementOf()) || !sound(waterDensityOf()))
    return km;
  const float other = metacentreOwnOf(!roll);
  if (!std::isfinite(other)) return km;  // the other's finding
  return boxFloats(roll ? km : other, roll ? other : km) ? km : kNoValue;
}
Range metacentreOwn(bool roll) {
  Range r = roll ? metacentre(waterlineLength(), beam()) : metacentre(beam(), waterlineLength());
  const float least = leastMetacentricHeight(roll);
  if (!formsMetacentricHeight(roll) || !sound(least)) return r;
  // KG is 0 or more: no metacentre below the least height floats a vessel upright.
  Range keel{rounded(least, [roll] { return "the keel plus " + std::string(swingsText(roll)); }), {}};
  return leaning(r, keel);
}
// Whether the metacentre about the axis passes the checks of its own that lean neither on the
// displacement nor on the box: above the centre of buoyancy, and above the centre of gravity the
// hull model takes by the least metacentric height (where KG passes its own checks). Where it does
// not, its own refusal names it, and the displacement's box of the metacentres waits for it.
bool metacentreUpright(bool roll) {
  const float km = roll ? TPCM.TVKMT : TPCM.TVKML;
  if (belowBuoyancyCentre(km)) return false;
  if (!formsMetacentricHeight(roll)) return true;
  const float kg =
      leanedOnce(Leaned::kGravityCentre, [] { return leanedOn(TPCM.TVKG, Need::kNumber, aboveKeel); });
  const float least = leastMetacentricHeight(roll), share = gravityShare();
  if (!std::isfinite(kg) || !sound(least) || !sound(share)) return true;
  return !belowBound(km, share * kg + least);
}
// The least metacentre about the axis on which the ship model's box floats the displacement, with
// the other metacentre as it stands; nothing for another hull, or where the other metacentre or the
// displacement has a finding of its own.
Range boxMetacentre(bool roll) {
  if (selectHull() != HullKind::kShip || !sound(displacementOf()) || !sound(waterDensityOf())) return {};
  const float other = leanedOn(roll ? TPCM.TVKML : TPCM.TVKMT, Need::kPositive, nullptr);
  if (!std::isfinite(other) || refuses(metacentreOwn(!roll), other)) return {};
  const auto floats = [roll, other](float km) { return roll ? boxFloats(km, other) : boxFloats(other, km); };
  const std::optional<End> least =
      leastPassing(floats, 0.0f,
                   roll ? "the least on which the ship model's equivalent box floats the displacement with the "
                          "longitudinal metacentre, page 5, item 3"
                        : "the least on which the ship model's equivalent box floats the displacement with the "
                          "transverse metacentre, page 5, item 2");
  return least ? Range{*least, {}} : Range{};
}
// A metacentre lies above the centre of gravity the hull model takes by the least metacentric
// height, and for the ship high enough for its box to float the displacement.
Range metacentreAboveGravity(bool roll) {
  Range r = metacentreOwn(roll);
  // Judged here once, for the bounds that lean on it in this pass.
  const float km = leanedOn(roll ? TPCM.TVKMT : TPCM.TVKML, Need::kPositive, nullptr);
  leanedKnown(roll ? Leaned::kTransverseOwn : Leaned::kLongitudinalOwn,
              std::isfinite(km) && !refuses(r, km) ? km : kNoValue);
  const float kg =
      leanedOnce(Leaned::kGravityCentre, [] { return leanedOn(TPCM.TVKG, Need::kNumber, aboveKeel); });
  const float least = leastMetacentricHeight(roll), share = gravityShare();
  if (formsMetacentricHeight(roll) && std::isfinite(kg) && sound(least) && sound(share)) {
    r = leaning(r, {rounded(share * kg + least,
                            [roll] { return "the center of gravity, page 5, item 5, plus " + std::string(swingsText(roll)); }),
                    {}});
  }
  // The box's least, searched only where the box does not float now: the refusal's range (its
  // others) holds it always.
  if (selectHull() == HullKind::kShip && !boxFloats(TPCM.TVKMT, TPCM.TVKML)) r = leaning(r, boxMetacentre(roll));
  return r;
}
// Each metacentre above the centre of gravity the hull model takes, by the least metacentric height.
Range transverseMetacentre(int) { return metacentreAboveGravity(true); }
Range longitudinalMetacentre(int) { return metacentreAboveGravity(false); }
// What the box admits of the metacentre, where it leaves a range: the refusal's range holds it.
Range transverseBox(int) { return leaning(metacentreAboveGravity(true), boxMetacentre(true)); }
Range longitudinalBox(int) { return leaning(metacentreAboveGravity(false), boxMetacentre(false)); }

// The disc model's equivalent cylinder (checks/equivalent_cylinder): where its draft is no positive
// number the model stops the run. Whether the model forms one for the centre of gravity `kg`.
bool cylinderFormed(float kg) { return hasEquivalentCylinder(TPCM, kg); }
// The least centre of gravity above the keel that has that cylinder: E is real for KG at or beyond
// the roots (T - c) -+ sqrt(c (c - 2 T + 2 KB)) of d^2 = 2 e (c = V / A), and positive above the
// upper one; nothing for another hull, where every KG has it, or where a value it is of has a finding
// of its own. (Below the lower root, where that lies above the keel, the cylinder is real too: so
// low a centre of gravity the range leaves out.)
Range discCylinder(int) {
  const Tpcm& t = TPCM;
  if (selectHull() != HullKind::kDisc || !sound(displacementOf()) || !sound(waterDensityOf()) ||
      !sound(vesselDraft()) || !std::isfinite(buoyancyCentreOf()) || !sound(t.TAWP))
    return {};
  const double c = static_cast<double>(t.TDISPL) * 1000.0 / t.DWATR / t.TAWP;
  const double spread = c * (c - 2.0 * t.TDRAFT + 2.0 * t.TVKB);
  if (spread < 0.0) return {};
  const double upper = t.TDRAFT - c + std::sqrt(spread);
  if (!(upper > 0.0)) return {};
  float below = static_cast<float>(upper);
  for (int k = 0; k < 64 && cylinderFormed(below) && below > 0.0f; ++k) below = std::nextafter(below, 0.0f);
  const std::optional<End> least = leastPassing(
      [](float kg) { return cylinderFormed(kg); }, below,
      "the least for which the disc model has an equivalent cylinder of the displacement, waterplane area, "
      "center of buoyancy and draft");
  return least ? Range{*least, {}} : Range{};
}

// The disc model forms its equivalent cylinder from the waterplane area, with the displacement, the
// centres of buoyancy and gravity and the draft, and the cylinder's horizontal added mass from its
// ratio of draft to radius (checks/equivalent_cylinder); it has no waterplane of its own, so that 0,
// or an area on which either is not formed, stops it. Its wave loads and added masses take the
// cylinder standing in the water, its keel above the sea bed: a cylinder deeper than the water (a
// small area drives its draft down as one over the area's square root) gives loads and motions no
// buoy has, so the area also keeps its draft within the water depth. The area ranges over those on
// which all three hold, the other values as they stand where they pass the checks of their own: from
// a least (where the cylinder first exists, fits the water and is not too slender) to a most where
// the area grows so far that the cylinder turns too flat. Where no area the waterplane's other checks
// take (from `ownLeast`) forms it, the values it is of lie beyond anything the area may be: the
// centre of gravity's check names the cylinder (discCylinder). The check is the model's own test
// (with the water's depth), which a value that passes costs; the ends are searched for a refusal's
// words only.
struct CylinderAreas {
  float first, last;  // the least and the most area on which the model forms it
};
std::optional<CylinderAreas> cylinderAreas(const std::function<bool(float)>& forms, float ownLeast) {
  const std::optional<float> first = firstPassing(forms, 0.0f);
  if (!first) return std::nullopt;
  // Up to the largest area the waterplane's other checks take, or the largest float.
  const float wider = lastAdmitted(waterplane());
  const float top = std::isfinite(wider) ? wider : std::numeric_limits<float>::max();
  if (*first > top) return std::nullopt;
  const float last = forms(top) ? top : lastHolding(*first, top, forms);
  if (last < ownLeast) return std::nullopt;
  return CylinderAreas{*first, last};
}
constexpr std::string_view kNoOwnWaterplane = "the disc model has no waterplane of its own";
Range discWaterplane(float ownLeast) {
  Range none{openAt(0.0f, kNoOwnWaterplane), {}};
  const float kg =
      leanedOnce(Leaned::kGravityCentre, [] { return leanedOn(TPCM.TVKG, Need::kNumber, aboveKeel); });
  if (!sound(displacementOf()) || !sound(waterDensityOf()) || !sound(vesselDraft()) ||
      !std::isfinite(buoyancyCentreOf()) || !std::isfinite(kg))
    return none;
  const CylinderHydrostatics given = cylinderHydrostatics(TPCM, kg);
  // The depth judges only where it passes its own checks (its own finding otherwise).
  const float water = depth();
  const bool inWater = sound(water);
  const std::function<bool(float)> forms = [given, water, inWater](float area) {
    CylinderHydrostatics h = given;
    h.waterplane = area;
    return formsEquivalentCylinder(h) && (!inWater || equivalentCylinderDraft(h) <= water);
  };
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Range r;
  r.refuses = [forms, ownLeast](float area) { return !forms(area) && cylinderAreas(forms, ownLeast).has_value(); };
  r.low = foundNear(0.0f, kInfinity, [forms, ownLeast] {
    if (!cylinderAreas(forms, ownLeast)) return End{};
    std::optional<End> least = leastPassing(forms, 0.0f, {});
    if (!least) return End{};
    least->of = "the least on which the disc model's equivalent cylinder of the displacement, center of buoyancy, "
                "center of gravity and draft exists, stands within " + std::string(kDepth) + ", and is at most " +
                fmtF(mostCylinderRatio(), 0, 1) + " times as deep as its radius, as its added mass needs";
    return *least;
  });
  r.high = foundNear(kInfinity, kInfinity, [forms, given, ownLeast] {
    const std::optional<CylinderAreas> areas = cylinderAreas(forms, ownLeast);
    if (!areas || forms(std::nextafter(areas->last, kInfinity))) return End{};
    const std::optional<double> figure =
        advisedMost(areas->last, [&forms](double shown) { return forms(typedValue(shown)); });
    if (!figure) return End{};
    // With the centre of gravity below the centre of buoyancy the draft grows with the area: the
    // water may end the range before the cylinder turns too flat.
    CylinderHydrostatics past = given;
    past.waterplane = std::nextafter(areas->last, kInfinity);
    const std::string why =
        formsEquivalentCylinder(past)
            ? "the most on which the disc model's equivalent cylinder stands within " + std::string(kDepth)
            : "the most on which the disc model's equivalent cylinder is at most " + fmtF(mostCylinderRatio(), 0, 1) +
                  " times as wide as deep, as its added mass needs";
    End end = exactly(typedValue(*figure), why);
    end.shown = amountText(*figure);
    return end;
  });
  return together(none, r);
}

// The centre of gravity lies on the vessel above the keel, below each metacentre the hull model
// reads by the least metacentric height, and for the disc buoy where its cylinder is real.
Range gravityCentre(int k) {
  Range r = aboveKeel(k);
  const float share = gravityShare();
  for (const bool roll : {true, false}) {
    const float least = leastMetacentricHeight(roll);
    if (!formsMetacentricHeight(roll) || !sound(least) || !sound(share)) continue;
    const float km = metacentreOf(roll);
    if (!std::isfinite(km)) continue;
    r = leaning(r, {{},
                    rounded((km - least) / share, [roll] {
                      return std::string(roll ? "the transverse metacentre, page 5, item 2, less "
                                              : "the longitudinal metacentre, page 5, item 3, less ") +
                             std::string(swingsText(roll));
                    })});
  }
  if (selectHull() == HullKind::kDisc && !cylinderFormed(TPCM.TVKG)) r = leaning(r, discCylinder(k));
  return r;
}

// ---- Vessel: its points, inertia, areas and motion ----

// A point of the vessel (its centre of gravity, a centroid, an attachment) lies within its length of
// the vessel's origin, or within the extent of a hull other than a ship.
Range onVessel(int = 0) {
  return shipHull() ? sizeAtMost(waterlineLength(), kLength) : sizeAtMost(vesselExtent(), kExtent);
}

// The hull-member table of a column-stabilised hull, which no page edits: it comes with the data set
// or its import. The hull model cuts each member at the draft and sums its volume, added masses and
// drag; the slow drift takes the drag of the members through the waterline. Its ends are points of
// the hull (onVessel); its section dimensions and length lie within the hull's extent, and its
// cross-section within the rectangle of its two section dimensions (a circle or an ellipse fills
// less of it). Added masses and inertias are a fluid's kinetic energy, never negative, and a member
// thin across its motion has a coefficient as large as its breadth over its thickness: no bound but
// the displacement's, which the members' virtual mass sets (semiDisplacement). Drag coefficients
// are those of the column's elements (memberCoefficient): a negative one feeds energy into the hull
// and makes its square-law damping no number.
bool memberHull() { return selectHull() == HullKind::kSemi; }
Range memberDimension(int) { return atMost(vesselExtent(), kExtent); }
Range memberSection(int k) {
  const float a = TPCM.DIAMS(1, k), b = TPCM.DIAMS(2, k);
  if (!sound(a) || !sound(b)) return {};
  return atMost(a * b, "the rectangle of the member's section dimensions 1 and 2");
}
// A ship's roll radius of gyration lies within its beam, a pitch or yaw radius within its length;
// another hull's within its extent.
Range rollGyradius(int) {
  return shipHull() ? atMost(beam(), "the beam, page 5, item 9") : atMost(vesselExtent(), kExtent);
}
Range vesselGyradius(int) {
  return shipHull() ? atMost(waterlineLength(), kLength) : atMost(vesselExtent(), kExtent);
}
// A yaw radius of gyration is a good share of the hull's length (a quarter of a ship's, 0.35 of a
// uniform disc's diameter). The hull models take the vessel's yaw inertia as its mass times the
// radius squared and its yaw added inertia in proportion to it (a ship's as 1 + CSW times it, a
// semi-submersible's over it), so that their yaw in waves grows as one over the radius squared and
// is no number near 0: below a hundredth of the length (another hull's extent) it is more than 600
// times that of a ship's usual radius, and the slow drift's high sway-yaw mode turns at the periods
// of waves (5.5 s for a 270 m tanker), where no slow drift lies.
constexpr float kSmallestYawGyradiusPerLength = 0.01f;
Range yawGyradius(int k) {
  Range r = vesselGyradius(k);
  const float size = shipHull() ? waterlineLength() : vesselExtent();
  if (!sound(size)) return r;
  r.low = rounded(kSmallestYawGyradiusPerLength * size,
                  shipHull() ? "a hundredth of the waterline length, page 5, item 8: the hull models' yaw in waves "
                               "grows as one over the radius squared"
                             : "a hundredth of the waterline length, beam and draft together, page 5, items 8 to 10: "
                               "the hull models' yaw in waves grows as one over the radius squared");
  return r;
}
// The bilge radius, the bilge keel's width and its distance from the centreline lie within half the
// beam.
Range halfBeam(int) { return sizeAtMost(0.5f * beam(), "half the beam, page 5, item 9"); }
// A vessel area (wind or current drag area) lies within the square of a ship's length, or of
// another hull's extent.
Range vesselArea(int) {
  if (shipHull()) {
    const float l = waterlineLength();
    return atMost(l * l, "the square of the waterline length");
  }
  const float e = vesselExtent();
  return atMost(e * e, "the square of the waterline length, beam and draft together");
}
// The deadweight only picks the size family of the tanker wind coefficients (small tankers below
// 80,000 long tons, the OCIMF family above 140,000): it need not be that of the vessel analysed, whose
// displacement in ballast is far below its deadweight. The largest tankers built carry about
// 565,000 t; twice that is no tanker.
constexpr float kKipsPerMetricTon = 2.2046226f;
Range deadweight(int) {
  if (!unitsKnown()) return {};
  const float largest = 1.0e6f * (metric() ? 1.0f : kKipsPerMetricTon);
  return between(0.0f, largest, "about twice the deadweight of the largest tanker built");
}
// Trim or heel beyond 45 degrees capsizes a hull.
Range hullAngle(int) { return between(-45.0f, 45.0f, "degrees"); }

// The vessel's speed is stored per second and shown in knots. Beyond a Froude number of 0.5 on its
// waterline a displacement hull no longer floats on its waterline, which the hull models take.
float speedPerKnot() { return metric() ? kMetresPerSecondPerKnot : kFeetPerSecondPerKnot; }
Range vesselSpeed(int) {
  if (!unitsKnown() || !sound(waterlineLength())) return {};
  const float g = gravityOf(TPCM.NUNTS);
  const float limit = 0.5f * std::sqrt(g * waterlineLength());
  Range r = sizeAtMost(limit / speedPerKnot(), [lwl = waterlineLength()] {
    return "a Froude number of 0.5 on the waterline length " + messageValue(lwl) + ", page 5, item 8";
  });
  r.noun = "a speed";
  r.unit = " knots";
  return r;
}

// ---- Riser: the static offset table, and a buoyant riser's loads at no load ----

// Whether a value of 0 or more, as a bound below judges it, meets its need and is no subnormal float
// (the checks of a float value, below): one whose bound then holds passes them all, and its bound
// need not compose the range it would name.
bool notNegativeNeedMet(float x) { return std::isfinite(x) && x >= 0.0f && std::fpclassify(x) != FP_SUBNORMAL; }

// The column cannot be pulled further aside than the water is deep: no offset step beyond it. Where
// the statics report runs its offset pass, the pass shows a state at every step over the load-offset
// table's offset range, at most kMaxTablePoints of them, or the report refuses the step
// (requireOffsetStep, statics/stprt); 0 steps by kOffsetIncrementForNone, or by the least step the
// pass shows where that shows more (offsetIncrementForNone). A buoyant riser's table the checks find
// before any stage (riserTableRange), and its range holds that room: the least step it shows, and 0.
// Another column's range only the statics find: its range says so in words, naming no low end above
// 0, since none is known to fit.
std::string lengthUnit() { return metric() ? " meters" : " feet"; }
Range offsetStepRoom(float span) {
  const std::optional<float> least = leastHeldIncrement(span, kMaxTablePoints);
  const std::optional<double> shown = advisedHeldIncrement(span, kMaxTablePoints);
  if (!least || !shown || !(*least >= std::numeric_limits<float>::min())) return {};
  Range r;
  r.hole = exactly(*least, "the least at which the statics report's offset pass shows at most " +
                               std::to_string(kMaxTablePoints) + " offset states over the load-offset table's " +
                               messageValue(span) + lengthUnit());
  r.hole.shown = amountText(*shown);
  r.zero = true;
  r.zeroOf = "which stands for " + messageValue(offsetIncrementForNone(span, kMaxTablePoints)) + lengthUnit();
  r.noun = "an increment";
  return r;
}
// A buoyant riser whose load-offset table the checks find before any stage: the statics add an
// auxiliary table's offsets to a riser's, which no check finds before them.
std::optional<HeldRiser> spannedRiser() {
  const Tpcm& t = TPCM;
  if (t.AUXTBL != 0) return std::nullopt;
  std::optional<HeldRiser> riser = heldRiser();
  if (!riser || !sound(t.TLOAD)) return std::nullopt;
  return riser;
}
// Whether the offset pass at `step` shows no more states than the report holds over the widest
// range that riser's table could span: then its own range need not be found.
bool heldAtWidest(const HeldRiser& riser, float step) {
  const double widest = heldTableRangeAtMost(riser.column, riser.height);
  return std::isfinite(widest) &&
         offsetStatesHeld(static_cast<float>(widest * (1.0 + 1.0e-6)), step, kMaxTablePoints);
}
// That riser's table's offset range; nothing where it is no finite number.
std::optional<float> riserSpan(const HeldRiser& riser) {
  const auto span = static_cast<float>(riserTableRange(riser.column, riser.height, RiserTable{}, TPCM.TLOAD));
  return std::isfinite(span) ? std::optional(span) : std::nullopt;
}
// An offset step within the water depth, and one at which the offset pass's states fit the report.
Range offsetStep(int) {
  const Range deep = atMost(depth(), kDepth);
  const Tpcm& t = TPCM;
  if (!offsetPassRuns(t.STAMOT, t.NELEM, t.FRESLM, t.LOFFST, t.LTABL) || !sound(depth())) return deep;
  const float x = t.OFFINC;
  const bool passes = notNegativeNeedMet(x) && !refuses(deep, x);
  if (const std::optional<HeldRiser> riser = spannedRiser()) {
    const float used = offsetIncrementUsed(x);
    // A step that shows the widest range the table could span passes without the table's own.
    if (passes && heldAtWidest(*riser, used)) return deep;
    if (const std::optional<float> span = riserSpan(*riser)) {
      if (passes && offsetStatesHeld(*span, used, kMaxTablePoints)) return deep;
      return together(deep, offsetStepRoom(*span));
    }
  }
  if (passes) return deep;
  Range words{exactly(0.0f), deep.high};
  // A subnormal float, which no value of the data set is, is refused by a check of its own: its hole
  // is the words' too, so that its refusal says these words and names no low end (at the least
  // normal float the pass over any table that spans a hundredth shows far more states than it holds).
  words.hole = exactly(std::numeric_limits<float>::min());
  words.text = [most = deep.high] {
    return "0 (which stands for " + messageValue(kOffsetIncrementForNone) + lengthUnit() +
           ", or for the least increment the statics report shows where that shows more) or an increment of at "
           "most " + highFigure(most) + lengthUnit() + " (" + std::string(kDepth) +
           "; the statics report's offset pass shows at most " + std::to_string(kMaxTablePoints) +
           " offset states over the load-offset table's offset range, which only the statics find, and names "
           "the least increment that it shows)";
  };
  return words;
}

// The statics report prints the joint loads of each row of its table in fields of two decimals, the
// vertical load and the shear in 9 (down to -99,999.99), the axial load in 10: an element's weight
// and volume load the joints. A buoyant riser's row of no load the checks know before any stage
// (noLoadRowPrints): the weight or volume of element k (`word`) is bounded by the largest at which
// that row prints, the other values as they are; the rows under load follow from it with the loads
// of the table, and the statics end a riser's table where its last row's loads no longer print
// (riserTableEnd). A value its other checks take (`others`) whose row prints costs that test alone.
Range noLoadRowRoom(float& word, const Range& others, AmountForm form) {
  if (!attachedRiser()) return {};
  const float x = word;
  const auto prints = [&word](float value) {
    const float kept = word;
    word = value;
    const std::optional<HeldRiser> riser = heldRiser();
    const bool shown = !riser || noLoadRowPrints(riser->column, riser->height);
    word = kept;
    return shown;
  };
  if (notNegativeNeedMet(x) && !refuses(others, x) && prints(x)) return {};
  const float last = lastAdmitted(others);
  if (!std::isfinite(last) || !prints(0.0f) || prints(last)) return {};
  // The last float from 0 that prints.
  const float most = lastHolding(0.0f, last, prints);
  Range r{{}, exactly(most, "the joint loads that the statics report prints at no load")};
  const std::optional<double> shown = advisedMost(most, {}, form);
  if (shown) r.high.shown = amountText(*shown, form);
  return r;
}

// ---- Mooring: the column's elements and the attachment to the vessel ----

// The column's elements.
float elementLength(int k) {
  const auto judge = [k] { return leanedOn(TPCM.SLEN(k), Need::kPositive, columnElement, k); };
  if (k < 1 || k > kMaxSalmElements) return judge();
  return leanedOnceAt(static_cast<std::size_t>(Leaned::kElementLength) + static_cast<std::size_t>(k - 1), judge);
}
// The elements of an attached column above its piercing element belong to the attachment (the yoke,
// the hawser): their length is the link's own, which neither the water depth nor the vessel's size
// bounds (a 20 m link to a 12 m disc is sound).
bool attachmentElement(int k) {
  const std::int32_t p = TPCM.IPIERC;
  return attached() && p >= 1 && p <= elements() && k > p;
}
// A column standing on the sea bed reaches the surface and the yoke above it: no element of it, up to
// the piercing one, is longer than twice the water depth. An attachment's link is bounded by twice
// the longest ship built, as a ship's length is.
Range columnElement(int k) {
  if (attachmentElement(k))
    return unitsKnown() ? between(0.0f, length(1000.0f), "twice the longest ship built") : Range{};
  return atMost(2.0f * depth(), "twice the water depth, page 1, item 4");
}
// A system under water for the statics keeps its buoy's top, standing upright, under the water
// (submergedTopFinding, run_checks): an element of the buoy is at most as long as the depth leaves
// it above the buoy's other elements.
Range submergedElement(int k) {
  const std::optional<float> longest = longestSubmergedElement(k);
  if (!longest) return {};
  return {{},
          exactly(*longest, TPCM.FRESLM != 0
                                ? "the column's top standing upright under the water: the whole system is under "
                                  "water, page 3, item 1"
                                : "the buoy's top standing upright under the water: the whole system is under "
                                  "water, page 3, item 1")};
}

// A member wider than the water is deep is no column: its volume is at most that of a cylinder of
// the element's length and the water depth's diameter. And its buoyancy, the weight of that volume
// of water, is one the statics report prints: the largest volume, in hundredths, whose buoyancy as
// the statics form it (the volume times the density over 1000, in 4 bytes) is at most
// kLargestPrintedWeight.
Range elementVolumeBounds(int k) {
  const float d = depth();
  const Range cylinder = atMost(0.25f * kPi * d * d * elementLength(k),
                                "a cylinder of the element's length and the water depth's diameter");
  if (!sound(waterDensityOf())) return cylinder;
  const float perVolume = TPCM.DWATR / 1000.0f;
  const double near = kLargestPrintedWeight / perVolume;
  Range printed;
  printed.high = foundNear(static_cast<float>(near), static_cast<float>(advisedReach(near, AmountForm::kFixed)),
                           [perVolume, near] {
                             const std::optional<double> largest = advisedMost(
                                 near,
                                 [perVolume](double shown) {
                                   return typedValue(shown, AmountForm::kFixed) * perVolume <=
                                          static_cast<float>(kLargestPrintedWeight);
                                 },
                                 AmountForm::kFixed);
                             return largest ? printedAt(*largest, "a buoyancy that the statics report prints") : End{};
                           });
  return together(cylinder, printed);
}
// Measured from the element's lower end, a centre lies within the element.
Range withinElement(int k) {
  if (!sound(elementLength(k))) return {};
  return between(0.0f, elementLength(k), "the element's length, item 2");
}
// A radius of gyration about the centre of gravity lies within the element's largest extent: its
// length or the diameter of its volume.
Range elementGyradius(int k) {
  const float l = elementLength(k);
  if (!sound(l)) return {};
  const auto diameter = [l](float volume) { return 2.0f * std::sqrt(volume / (kPi * l)); };
  // The volume, where it passes its own checks, only where its diameter exceeds the length.
  float extent = l;
  if (diameter(std::max(TPCM.BUOY(k), 0.0f)) > l) {
    const float volume = leanedOn(TPCM.BUOY(k), Need::kNotNegative, elementVolume, k);
    if (std::isfinite(volume)) extent = std::max(l, diameter(volume));
  }
  return atMost(extent, "the element's length or the diameter of its volume");
}
// The waterplane of the piercing element is no wider than the water is deep.
Range waterplaneArea(int) {
  const float d = depth();
  return atMost(0.25f * kPi * d * d, "a circle of the water depth's diameter");
}

// An element's weight that the statics report prints, and for a buoyant riser its joint loads at no load.
Range elementWeight(int k) {
  const Range field = betweenPrinted(0.0f, kLargestPrintedWeight, "what the statics report prints");
  if (!attachedRiser()) return field;
  const Range joints = noLoadRowRoom(TPCM.TMASS(k), field, AmountForm::kMessage);
  return joints.high.kind == EndKind::kNone ? field : together(field, joints);
}
// An element's volume within the column and a printed buoyancy, and for a buoyant riser its joint loads.
Range elementVolume(int k) {
  const Range bounds = elementVolumeBounds(k);
  if (!attachedRiser()) return bounds;
  const Range joints = noLoadRowRoom(TPCM.BUOY(k), bounds, AmountForm::kFixed);
  return joints.high.kind == EndKind::kNone ? bounds : together(bounds, joints);
}

// The auxiliary offset table is interpolated in its loads: they rise from point to point.
Range auxiliaryLoad(int k) {
  const Range printed = horizontalLoad(k);
  if (k < 2) return printed;
  const float before = leanedOn(TPCM.AUXFOR(k - 1), Need::kNumber, horizontalLoad, k - 1);
  if (!std::isfinite(before)) return printed;
  return leaning(printed, {openAt(before,
                                  [k] {
                                    return "the load of point " + std::to_string(k - 1) +
                                           ": the loads rise from point to point";
                                  }),
                           {}});
}

// Morison added-mass coefficients of members lie about 1 to 2, drag coefficients about 0.5 to 2;
// 5 is well beyond any member in waves.
Range memberCoefficient(int) { return between(0.0f, 5.0f); }

// The attachment's hinge at the vessel (a yoke's, a hawser's, a pendular mass's): below the water no
// deeper than the keel, and no deeper than the sea bed; above it, within the vessel's size (a ship's
// length, another hull's extent; twice the longest ship built where the vessel's size is unsound, or
// is no value of the run's, the vessel not analysed), since the hinge stands on the vessel. A buoyant
// riser's top is held at the keel whatever this says.
Range yokeHeight(int) {
  const Tpcm& t = TPCM;
  if (!attached() || t.IARCO == kBuoyantRiser) return {};
  const bool vessel = vesselStages();
  Range r;
  if (vessel && sound(vesselDraft()) && (!sound(depth()) || t.DRAFT <= depth())) {
    r.low = rounded(-t.DRAFT, "the draft, page 5, item 10");
  } else if (sound(depth())) {
    r.low = rounded(-depth(), kDepth);
  }
  if (vessel && shipHull() && sound(waterlineLength())) {
    r.high = rounded(waterlineLength(), kLength);
  } else if (vessel && !shipHull() && sound(vesselExtent())) {
    r.high = rounded(vesselExtent(), kExtent);
  } else if (unitsKnown()) {
    r.high = rounded(length(1000.0f), "twice the longest ship built");
  }
  return r;
}
// A system under water for the statics holds the attachment at or below the waterline
// (submergedTopFinding, run_checks).
Range submergedAttachment(int) {
  const Tpcm& t = TPCM;
  if (!wholeSystemSubmerged(t.WETYOK) || !attached() || t.IARCO == kBuoyantRiser) return {};
  return {{}, exactly(0.0f, "the waterline: the whole system is under water, page 3, item 1")};
}

// The two attachment points of a yoke or a pendular mass at the vessel lie on the vessel. The loads
// of the yoke's two sides are its member's loads times its length over their separation: a
// separation below a hundredth of that length makes them a hundred times the member's loads and more
// (1e-30 overflows them), and none at all leaves them indeterminate, which the yoke's wave-frequency
// dynamics cannot take. A pendular mass hung from one point (0) is sound.
constexpr float kSmallestSeparationPerLength = 0.01f;
// A yoke's attachment points lie on the ship a separation apart that its dynamics cannot take as 0:
// the ship is at least as long as the least separation, or no separation fits it.
Range shipLength(int k) {
  Range r = vesselLength(k);
  const float x = TPCM.LWL;
  // The least separation is at most a hundredth of the longest member named: a length beyond it
  // passes without the members.
  if (x > length(10.0f) && x <= length(1000.0f)) return r;
  if (!shipHull() || !attachmentArm() || TPCM.IARCO != kYoke || !attachedDynamics() || !unitsKnown()) return r;
  const SalmMembers m = salmMembers();
  const float member = m.length.size() >= 2 ? m.length.back() : 0.0f;
  if (!sound(member) || member > length(1000.0f)) return r;
  r.low = rounded(kSmallestSeparationPerLength * member, [member] {
    return "a hundredth of the length of the attachment's member, " + messageValue(member) +
           " (page 3, item 2): the least separation of the yoke's attachment points on the ship";
  });
  return r;
}

// Attachment points on the vessel, one (0) or a hundredth of their member apart at least; a yoke's dynamics need two.
Range attachmentSeparation(int k) {
  if (!attachmentArm()) return {};
  Range r = vesselStages() ? onVessel(k) : Range{};
  const SalmMembers m = salmMembers();
  const float member = m.length.size() >= 2 ? m.length.back() : 0.0f;
  const bool yokeDynamics = TPCM.IARCO == kYoke && attachedDynamics();
  // A member longer than any link has a finding of its own lengths.
  const bool memberSound = sound(member) && unitsKnown() && member <= length(1000.0f);
  Range sizes;
  sizes.noun = "a separation";
  sizes.zero = !yokeDynamics;
  if (memberSound) {
    sizes.hole = rounded(kSmallestSeparationPerLength * member, [member] {
      return "a hundredth of the length of the attachment's member, " + messageValue(member) +
             " (page 3, item 2): the side loads are its loads times its length over the separation";
    });
  } else if (yokeDynamics) {
    sizes.hole = exactly(0.0f, "the yoke's side loads are its loads over it");
  }
  return together(r, sizes);
}

// ---- Angles ----

// Headings, angles and steps of angles turn at most once either way.
Range heading(int = 0) { return between(-360.0f, 360.0f, "degrees"); }
// The yaw table's points lie a step apart: a step above 0 when the table is on.
Range yawStep(int k) {
  if (TPCM.YAWTBL == 0) return heading(k);
  Range r{openAt(0.0f), rounded(360.0f, "the yaw table is on, item 12")};
  r.noun = "a step";
  r.unit = " degrees";
  return r;
}
// A turn in radians, at most once either way.
Range turnInRadians(int) { return between(-kTwoPi, kTwoPi, "radians"); }
// An inclination of the base from the vertical, in radians, at most a right angle.
Range baseInclination(int) { return between(-0.5f * kPi, 0.5f * kPi, "radians"); }

// ---- Loads: damping, load factors, wind and current ----

// Damping in percent of critical: beyond critical a mode no longer oscillates.
Range percentOfCritical(int) { return between(0.0f, 100.0f, "percent of critical"); }
// A share of the full load, in percent.
Range percentOfLoad(int) { return between(0.0f, 100.0f, "percent"); }
// An interpolation factor between two shapes, a share of a mean.
Range fraction(int) { return between(0.0f, 1.0f); }
// A spectral density spreads a variance, which is not negative.
Range density() { return {exactly(0.0f), {}}; }
// The legacy point wind spectrum takes the density typed; the other wind spectra compute their own.
Range windDensity(int) { return TPCM.WNDTYP == kLegacyPointWind ? density() : Range{}; }
// The legacy point and band-limited current spectra take the density typed.
Range currentDensity(int) {
  const bool used = TPCM.CURTYP == kLegacyPointCurrent || TPCM.CURTYP == kBandLimitedCurrent;
  return used ? density() : Range{};
}
// Enhancement, shape and shadowing factors scale a load model calibrated about 1: ten times is far
// beyond any calibration.
Range loadFactor(int) { return between(0.0f, 10.0f); }
// A term added to such factors, as large at most either way.
Range addedFactor(int) { return between(-10.0f, 10.0f); }
// A tanker drift model's bow or stern wedge ends short of midships (addHullEndFindings, run_checks).
Range endFits(bool bow) {
  const std::optional<float> least = leastFittingEndFactor(bow);
  if (!least) return {};
  Range r{exactly(*least, "the least that fits this hull"), {}};
  r.noun = "a factor";
  return r;
}
Range bowEnd(int) { return endFits(true); }
Range sternEnd(int) { return endFits(false); }

// The strongest gusts measured stay below 220 knots.
Range windSpeed(int) { return between(0.0f, 250.0f, "knots"); }
// The A.P.I. wind spectrum peaks at its parameter times the mean wind over the reference height: at
// 0 it has no peak and an infinite density at rest. It was fitted to measured winds with the
// parameter from 0.01 to 0.1; the other spectra do not read it.
Range apiParameter(int) {
  if (TPCM.WNDTYP != kApiWind) return {};
  Range r = between(0.01f, 0.1f, "the range the A.P.I. spectrum was fitted over");
  // Written out: 0.01 in single precision lies just below a hundredth, which a message would show
  // in exponent form.
  r.low.shown = "0.01";
  return r;
}
// The N.P.D. spectrum takes the mean wind at its height z from the profile 1 + C ln(z / 10 m) times
// the wind at 10 m (C = 0.0573 sqrt(1 + 0.15 U), U that wind in m/s), and scales its gusts by powers
// of z / 10 m: a height of 0 or below has no such powers, and at 1.01 times the height where the
// profile comes to nothing, 10 m exp(-1 / C), and below it the spectrum drops its gusts (and close
// above it blows them up by the square of 10 m's wind over almost none). The test is the spectrum's
// own, in its arithmetic, so that the two never disagree.
Range npdHeight(int) {
  const Tpcm& t = TPCM;
  if (t.WNDTYP != kNpdWind || !unitsKnown()) return {};
  const double reference = metric() ? 10.0 : 32.81;  // 10 m in the data set's unit, as the formula takes it
  const float wind = leanedOn(t.WNDSPD, Need::kNotNegative, windSpeed);
  const bool calm = !(wind > 0.0f);  // its own finding, or no gusts to scale
  const double c = 0.0573 * std::sqrt(1.0 + 1.5 * 0.05139 * (calm ? 0.0 : wind));
  const double lowest = 1.01 * std::exp(-1.0 / c);  // of z / 10 m
  const bool inMetres = metric();
  const auto high = [inMetres, lowest](float z) { return (inMetres ? 0.1 * z : z / 32.81) > lowest; };
  // The first height the test takes, for the ranges of other checks.
  const float first =
      ulpsAbove(lastHoldingAround(static_cast<float>(lowest * reference), [&high](float z) { return !high(z); }), 1);
  Range r{exactly(first), {}};
  r.refuses = [high](float z) { return !high(z); };
  r.text = [high, lowest, reference, c] {
    // The last figure that the spectrum's test refuses as typed: every figure above it passes.
    const std::optional<double> last =
        advisedMost(lowest * reference, [&](double shown) { return !high(typedValue(shown)); });
    return "a height above " + (last ? amountText(*last) : messageValue(lowest * reference)) +
           (reference == 10.0 ? " meters" : " feet") +
           ": at and below it the N.P.D. wind profile, the wind at 10 m times 1+C*ln(z/10m) with C = " +
           messageValue(c) + " at the wind speed of item 1, holds almost no wind and the spectrum no gusts";
  };
  return r;
}
// The strongest tidal streams run below 25 knots.
Range knotsOfCurrent(int) { return between(0.0f, 25.0f, "knots"); }
// A depth of the current profile lies in the water.
Range inTheWater(int) {
  if (!sound(depth())) return {};
  return between(0.0f, depth(), kDepth);
}

// ---- The rules: what a value needs, where it is edited, and the shape of each table's rows ----

bool meets(float value, Need need) {
  if (!std::isfinite(value)) return false;
  switch (need) {
    case Need::kNumber: return true;
    case Need::kPositive: return value > 0.0f;
    case Need::kNotNegative: return value >= 0.0f;
  }
  return false;
}

// What the need admits.
Range needRange(Need need) {
  switch (need) {
    case Need::kNumber: break;
    case Need::kPositive: return {openAt(0.0f), {}};
    case Need::kNotNegative: return {exactly(0.0f), {}};
  }
  return {};
}

// Where a value is edited: page and item; `element` for the rows of the SALM element page, and a
// sub-page's own item after the item that opens it. Page 0: no page of this editor shows the word.
struct Where {
  int page = 0;
  int item = 0;
  int subItem = 0;  // the item on the page that `item` opens (the attachment specifics of page 3)
  int word = 0;     // the word of the data set, for a value that no page shows
  bool member = false;  // a field of the hull-member table, which no page shows: named by its member
};

// How a page shows a value that the data set stores in another unit (the speed, in knots).
struct ShownUnit {
  float (*storedPerShown)();
  std::string_view label;  // after the figure: " knots"
};
constexpr ShownUnit kKnots{speedPerKnot, " knots"};

// One float value, or an array of them, with its rule.
struct FloatValue {
  std::string_view label;      // the page's words for it
  Where where;
  Need need;
  Readers readers;             // the stages that read it
  float& (*value)(int k);      // element k (1 for a single value)
  int (*count)();              // elements in use
  bool element = false;        // one value per SALM element (page 3's element page)
  Bound bound = nullptr;       // what it must be beside what it is
  AmountForm shownAs = AmountForm::kMessage;  // how a finding shows it: kFixed where its page does
  Bound others = nullptr;      // what the findings of other checks of it admit (they refuse it themselves)
  const ShownUnit* unit = nullptr;  // its page's unit, where it is not the stored one; the bound judges it in that
  Need (*needOf)() = nullptr;  // its need where the data set decides it, in place of `need`
  bool oneBound = false;        // the bound is the same for every element: judged from one range
};

Need needOf(const FloatValue& v) { return v.needOf != nullptr ? v.needOf() : v.need; }

// A range of whole numbers; one number with what asks for it where `low` is `high`.
struct IntRange {
  std::int32_t low, high;
  std::string_view why = {};
};

// One integer count or code with its tabled range.
struct IntValue {
  std::string_view label;
  Where where;
  std::int32_t low, high;
  Readers readers;
  std::int32_t& (*value)();
  bool lastElement = false;         // edited on the last element's page
  std::string_view zeroMeans = {};  // 0 admitted besides the range, and what it stands for
  IntRange (*range)() = nullptr;    // the range, where the data set narrows it
};

// A code whose choices are not one run of numbers.
struct CodeValue {
  std::string_view label;
  Where where;
  Readers readers;
  std::int32_t& (*value)();
  bool (*allowed)(std::int32_t);
  std::string (*choices)();  // what the analysis needs
};

// ---- Codes: the choices that a branch of a stage takes ----

// The attached column's dynamics read the yoke's motions from the file YOKEMOT, which the vessel
// passes write only for the tanker on the yoke (ISPM 1); for it the run takes the yoke's hinge as
// the first vessel point, with its displacements.
IntRange vesselConfigurations() {
  if (attachedDynamics()) return {1, 1, "for the wave-frequency dynamics (the yoke's motions in YOKEMOT)"};
  return {0, 8};
}

// "1, 3 or 4": the codes in order.
std::string codeList(const std::vector<std::int32_t>& codes) {
  std::string text;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (k > 0) text += k + 1 == codes.size() ? " or " : ", ";
    text += std::to_string(codes[k]);
  }
  return text;
}

// The vessel types that select a working hull model.
std::string vesselTypeChoices() {
  std::vector<std::int32_t> working;
  for (const VesselTypeRow& row : kVesselTypes)
    if (workingHullModel(row.code)) working.push_back(row.code);
  return codeList(working) + " (" + std::to_string(kJackUp) + ", the jack-up, has no working hull model)";
}

// The legacy custom spectrum of a sea or swell takes the densities USRPSD at the regular wave
// periods, which the editor asks for where that type is chosen (page 15, item 2; page 16, items 2
// and 22): its peak lies at the largest and its height is four times the root of their integral, so
// that its branch needs each a finite density of 0 or more (a negative one makes the height no
// number) and one above 0 (none leaves no peak). The sea they give (typedDensitiesSea) is judged as
// a sea typed so is: no higher than the water, no steeper than breaking at the period of their
// largest density; and it is at least the least sea the stages carry (kLeastSeaHeight).
enum class DensitiesFault { kNone, kNoNumber, kBelowZero, kNoneAbove, kBelowLeast, kHigherThanWater, kBreaking };
DensitiesFault userOrdinatesFault() {
  bool positive = false;
  for (int i = 1; i <= periods(); ++i) {
    const float density = TPCM.USRPSD(i);
    if (!std::isfinite(density)) return DensitiesFault::kNoNumber;
    if (density < 0.0f) return DensitiesFault::kBelowZero;
    positive = positive || density > 0.0f;
  }
  if (!positive) return DensitiesFault::kNoneAbove;
  const std::optional<GridSea> sea = typedDensitiesSea();
  if (!sea) return DensitiesFault::kNone;  // the grid's own finding
  if (lowerThanLeastSea(sea->height)) return DensitiesFault::kBelowLeast;
  if (!sound(depth())) return DensitiesFault::kNone;  // the depth's own finding
  switch (seaLimit(sea->height, waveLength(sea->peakPeriod))) {
    case SeaLimit::kNone: break;
    case SeaLimit::kDepth: return DensitiesFault::kHigherThanWater;
    case SeaLimit::kBreaking: return DensitiesFault::kBreaking;
  }
  return DensitiesFault::kNone;
}
// The words of what they hold or give, and what to do.
std::string userOrdinatesFaultText(DensitiesFault fault) {
  constexpr std::string_view kTypeAgain = ": choose it again to type them, one above 0 and none below";
  switch (fault) {
    case DensitiesFault::kNone: return {};
    case DensitiesFault::kNoNumber: return "hold one that is no number" + std::string(kTypeAgain);
    case DensitiesFault::kBelowZero: return "hold one below 0" + std::string(kTypeAgain);
    case DensitiesFault::kNoneAbove: return "hold none above 0" + std::string(kTypeAgain);
    case DensitiesFault::kBelowLeast:
    case DensitiesFault::kHigherThanWater:
    case DensitiesFault::kBreaking: break;
  }
  const GridSea sea = *typedDensitiesSea();
  const std::string unit = metric() ? " meters" : " feet";
  constexpr std::string_view kTheirSea = ", four times the root of the area under them over the regular wave periods "
                                         "(page 14, item 2), ";
  if (fault == DensitiesFault::kBelowLeast) {
    const std::optional<double> least = leastSeaNamed();
    return "give a sea of significant height " +
           (least ? shownBeside(sea.height, *least) : messageValue(sea.height)) + unit + std::string(kTheirSea) +
           "below " + (least ? amountText(*least) : messageValue(kLeastSeaHeight)) + unit + ", " +
           std::string(kLeastSeaWhy) + "; choose it again to type them higher";
  }
  const float L = waveLength(sea.peakPeriod);
  const bool high = fault == DensitiesFault::kHigherThanWater;
  const double most = high ? depth() : kBreakingSteepness * L;
  const std::optional<double> named = advisedMost(most, [most](double shown) { return shown <= most; });
  const std::string limit = (named ? amountText(*named) : messageValue(most)) + unit;
  return "give a sea of significant height " + (named ? shownBeside(sea.height, *named) : messageValue(sea.height)) +
         unit + std::string(kTheirSea) +
         (high ? "above the water depth " + limit + " (page 1, item 4): a sea higher than the water is deep has broken"
               : "above " + limit + ", a seventh of the wave length " + messageValue(L) + unit +
                     " of its peak period " + messageValue(sea.peakPeriod) +
                     " s (their largest density): a steeper sea breaks") +
         "; choose it again to type them lower";
}
bool branchTaken(std::int32_t code) {
  return code != kSpectrumUserOrdinates || userOrdinatesFault() == DensitiesFault::kNone;
}

// The codes of the list a sea or swell takes; those it cannot, in their order, each with its reason.
std::string spectrumChoices(bool swell) {
  std::string text =
      "a value from " + std::to_string(kSpectrumDefaultSwell) + " to " + std::to_string(kLastWaveSpectrum);
  for (const WaveSpectrumRow& row : kWaveSpectra) {
    const std::string but = " but " + std::to_string(row.code) + " (the" + std::string(row.name);
    if (row.code == kSpectrumUserOrdinates && !branchTaken(row.code)) {
      text += but + ", whose spectral densities at the regular wave periods, typed where it is chosen, " +
              userOrdinatesFaultText(userOrdinatesFault()) + ")";
    }
    if (swell && !swellSpectrum(row.code)) text += but + " sea)";
  }
  return text;
}
bool waveType(std::int32_t code) { return waveSpectrum(code) != nullptr && branchTaken(code); }
std::string waveTypeChoices() { return spectrumChoices(false); }
bool swellType(std::int32_t code) { return swellSpectrum(code) && branchTaken(code); }
std::string swellTypeChoices() { return spectrumChoices(true); }

// Page 8's force models: a model of the load's list in each direction. The low-frequency report names
// the three loads' models whatever flows; the slow drift evaluates them, and the vessel passes read
// the wave drift's (the tanker and semi models shape the hull's drift terms).
bool windModels(std::int32_t word) { return modelsInTable(ForceLoad::kWind, word, TPCM.EDUNIT); }
bool currentModels(std::int32_t word) { return modelsInTable(ForceLoad::kCurrent, word, TPCM.EDUNIT); }
bool driftModels(std::int32_t word) { return modelsInTable(ForceLoad::kDrift, word, TPCM.EDUNIT); }
std::string windModelChoices() { return modelsNeeded(ForceLoad::kWind, TPCM.LWBARG, TPCM.EDUNIT); }
std::string currentModelChoices() { return modelsNeeded(ForceLoad::kCurrent, TPCM.LCBARG, TPCM.EDUNIT); }
std::string driftModelChoices() { return modelsNeeded(ForceLoad::kDrift, TPCM.LWVCOF, TPCM.EDUNIT); }

// ---- The tables: one row a value ----
//
// The checks walk each table in the order of its rows, which is the order of its findings.

constexpr Where kMember{.member = true};

constexpr FloatValue kFloatValues[] = {
    // Page 1, site.
    {.label = "Site water depth", .where = {.page = 1, .item = 4}, .need = Need::kPositive,
     .readers = {{.stages = kEveryStage}}, .value = [](int) -> float& { return TPCM.DEPTH; }, .count = one,
     .bound = siteDepth},
    {.label = "Water density", .where = {.page = 1, .item = 5}, .need = Need::kPositive,
     .readers = {{.stages = kEveryStage}}, .value = [](int) -> float& { return TPCM.DWATR; }, .count = one,
     .bound = waterDensity},
    // Page 2, SALM information. A buoyant riser's judge in the slow drift reads the table's largest load
    // and its offset step too.
    {.label = "Maximum horizontal load on Salm", .where = {.page = 2, .item = 2}, .need = Need::kPositive,
     .readers = {{.stages = kStatics | kSlowDrift | kLowFrequencyReport, .when = tableLoads}},
     .value = [](int) -> float& { return TPCM.TLOAD; }, .count = one, .bound = horizontalLoad},
    {.label = "Offset increment for static offset table", .where = {.page = 2, .item = 3}, .need = Need::kNotNegative,
     .readers = {{.stages = kStatics | kSlowDrift}}, .value = [](int) -> float& { return TPCM.OFFINC; }, .count = one,
     .bound = offsetStep},
    {.label = "Water plane area of water-piercing element", .where = {.page = 2, .item = 5}, .need = Need::kNotNegative,
     .readers = {{.stages = kStatics | kFreeDynamics}}, .value = [](int) -> float& { return TPCM.WPAPRC; },
     .count = one, .bound = waterplaneArea},
    // The default coefficients of the members: the dynamics' report prints them, and the drag one
    // sets the drag of the column's end.
    {.label = "Default added mass coefficient", .where = {.page = 2, .item = 7}, .need = Need::kNotNegative,
     .readers = {{.stages = kDynamics}}, .value = [](int) -> float& { return TPCM.COFMAS; }, .count = one,
     .bound = memberCoefficient},
    {.label = "Default square-law drag coefficient", .where = {.page = 2, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kDynamics}}, .value = [](int) -> float& { return TPCM.COFDMP; }, .count = one,
     .bound = memberCoefficient},
    // Page 3, SALM elements.
    {.label = "Element length", .where = {.page = 3, .item = 2}, .need = Need::kPositive,
     .readers = {{.stages = kEveryStage}}, .value = [](int k) -> float& { return TPCM.SLEN(k); }, .count = elements,
     .element = true, .bound = columnElement, .others = submergedElement},
    {.label = "Total volume", .where = {.page = 3, .item = 3}, .need = Need::kNotNegative,
     .readers = {{.stages = kEveryStage}}, .value = [](int k) -> float& { return TPCM.BUOY(k); }, .count = elements,
     .element = true, .bound = elementVolume, .shownAs = AmountForm::kFixed},
    {.label = "Centroid of volume", .where = {.page = 3, .item = 4}, .need = Need::kNumber,
     .readers = {{.stages = kEveryStage}}, .value = [](int k) -> float& { return TPCM.CBUOY(k); }, .count = elements,
     .element = true, .bound = withinElement},
    {.label = "Total dry weight of element", .where = {.page = 3, .item = 5}, .need = Need::kNotNegative,
     .readers = {{.stages = kEveryStage}}, .value = [](int k) -> float& { return TPCM.TMASS(k); }, .count = elements,
     .element = true, .bound = elementWeight},
    {.label = "Center of gravity", .where = {.page = 3, .item = 6}, .need = Need::kNumber,
     .readers = {{.stages = kEveryStage}}, .value = [](int k) -> float& { return TPCM.CGSALM(k); }, .count = elements,
     .element = true, .bound = withinElement},
    {.label = "Gyradius of element", .where = {.page = 3, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kStatics | kDynamics}}, .value = [](int k) -> float& { return TPCM.GYRAD(k); },
     .count = elements, .element = true, .bound = elementGyradius},
    {.label = "Added mass coefficient of element", .where = {.page = 3, .item = 9}, .need = Need::kNotNegative,
     .readers = {{.stages = kStatics | kDynamics}}, .value = [](int k) -> float& { return TPCM.COFMST(k); },
     .count = elements, .element = true, .bound = memberCoefficient},
    {.label = "Effective drag coefficient of element", .where = {.page = 3, .item = 10}, .need = Need::kNotNegative,
     .readers = {{.stages = kDynamics}}, .value = [](int k) -> float& { return TPCM.COFDMT(k); }, .count = elements,
     .element = true, .bound = memberCoefficient},
    {.label = "Yoke to waterline height at vessel", .where = {.page = 3, .item = 14, .subItem = 1},
     .need = Need::kNumber, .readers = {{.stages = kStatics | kVessel}},
     .value = [](int) -> float& { return TPCM.YOKEHT; }, .count = one, .bound = yokeHeight,
     .others = submergedAttachment},
    {.label = "X-Coordinate of Salm attachment", .where = {.page = 3, .item = 14, .subItem = 2}, .need = Need::kNumber,
     .readers = {{.stages = kVessel | kAttachedDynamics}}, .value = [](int) -> float& { return TPCM.XSALM; },
     .count = one, .bound = onVessel},
    {.label = "Separation of attachment points", .where = {.page = 3, .item = 14, .subItem = 3}, .need = Need::kNumber,
     .readers = {{.stages = kVessel | kAttachedDynamics}}, .value = [](int) -> float& { return TPCM.PNDARM; },
     .count = one, .bound = attachmentSeparation},
    {.label = "Auxiliary static offset table load", .where = {.page = 3, .item = 11}, .need = Need::kNumber,
     .readers = {{.stages = kStatics | kSlowDrift, .when = auxiliaryTable}},
     .value = [](int k) -> float& { return TPCM.AUXFOR(k); }, .count = tablePoints, .bound = auxiliaryLoad},
    {.label = "Equilibrium yaw angle", .where = {.page = 3, .item = 13}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.EQLYAW; }, .count = one,
     .bound = heading},
    {.label = "Yaw increment to use in yaw table", .where = {.page = 3, .item = 14}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.YAWINC; }, .count = one,
     .bound = yawStep},
    {.label = "Version of the program that stored the data set VERNO", .where = {.word = 217}, .need = Need::kNumber,
     .readers = {{.stages = kStatics}}, .value = [](int) -> float& { return TPCM.VERNO; }, .count = one},
    {.label = "Base inclination ANCHOR", .where = {.word = 2373}, .need = Need::kNumber,
     .readers = {{.stages = kStatics}}, .value = [](int) -> float& { return TPCM.ANCHOR; }, .count = one,
     .bound = baseInclination},
    {.label = "Yoke angle offset YOKVES", .where = {.word = 2376}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport | kAttachedDynamics}},
     .value = [](int) -> float& { return TPCM.YOKVES; }, .count = one, .bound = turnInRadians},
    // Page 4, low-frequency dynamics.
    {.label = "Surge damping (percent of critical)", .where = {.page = 4, .item = 3}, .need = Need::kPositive,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = surgeDampingOn}},
     .value = [](int) -> float& { return TPCM.SGLFDP; }, .count = one, .bound = percentOfCritical},
    {.label = "Sway damping (percent of critical)", .where = {.page = 4, .item = 5}, .need = Need::kPositive,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = swayDampingOn}},
     .value = [](int) -> float& { return TPCM.SWLFDP; }, .count = one, .bound = percentOfCritical},
    {.label = "Yaw damping (percent of critical)", .where = {.page = 4, .item = 7}, .need = Need::kPositive,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = yawDampingOn}},
     .value = [](int) -> float& { return TPCM.YWLFDP; }, .count = one, .bound = percentOfCritical},
    // Page 5, vessel hydrostatics: the hull models of the vessel passes (and of the slow drift, which
    // reruns them), the slow drift and its report.
    {.label = "Vessel displacement", .where = {.page = 5, .item = 1}, .need = Need::kPositive,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.DISPL; }, .count = one,
     .bound = displacement},
    {.label = "Transverse metacentric height (KMT)", .where = {.page = 5, .item = 2}, .need = Need::kPositive,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.TVKMT; }, .count = one,
     .bound = transverseMetacentre, .others = transverseBox},
    {.label = "Longitudinal metacentric height (KML)", .where = {.page = 5, .item = 3}, .need = Need::kPositive,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.TVKML; }, .count = one,
     .bound = longitudinalMetacentre, .others = longitudinalBox},
    {.label = "Vertical center of buoyancy (VKB)", .where = {.page = 5, .item = 4}, .need = Need::kNumber,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.TVKB; }, .count = one,
     .bound = buoyancyCentre},
    {.label = "Vertical center of gravity (VKG)", .where = {.page = 5, .item = 5}, .need = Need::kNumber,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.TVKG; }, .count = one,
     .bound = gravityCentre, .others = discCylinder},
    {.label = "LCG-to-Midships distance", .where = {.page = 5, .item = 6}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.CG_to_Midship; }, .count = one,
     .bound = onVessel},
    {.label = "Vessel water plane area", .where = {.page = 5, .item = 7}, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.AWP; }, .count = one,
     .bound = hullWaterplane},
    {.label = "Length of vessel at waterline", .where = {.page = 5, .item = 8}, .need = Need::kPositive,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.LWL; }, .count = one,
     .bound = shipLength},
    {.label = "Beam of vessel at waterline", .where = {.page = 5, .item = 9}, .need = Need::kPositive,
     .readers = {{.stages = kVessel}}, .value = [](int) -> float& { return TPCM.BWL; }, .count = one,
     .bound = vesselBeam},
    // The statics hold a buoyant riser's top at the keel.
    {.label = "Mean vessel draft", .where = {.page = 5, .item = 10}, .need = Need::kPositive,
     .readers = {{.stages = kVessel}, {.stages = kStatics, .when = attachedRiser}},
     .value = [](int) -> float& { return TPCM.DRAFT; }, .count = one, .bound = draft, .others = semiDraft},
    // The hull-member table of a column-stabilised hull: the hull model of the vessel passes (and of
    // the slow drift, which reruns them) and the slow drift's drag of the members.
    {.label = "Lower end x-coordinate", .where = kMember, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.RCYLB(1, k); },
     .count = hullMemberCount, .element = true, .bound = onVessel},
    {.label = "Lower end y-coordinate", .where = kMember, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.RCYLB(2, k); },
     .count = hullMemberCount, .element = true, .bound = onVessel},
    {.label = "Lower end height above the keel", .where = kMember, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.RCYLB(3, k); },
     .count = hullMemberCount, .element = true, .bound = onVessel},
    {.label = "Upper end x-coordinate", .where = kMember, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.RCYLT(1, k); },
     .count = hullMemberCount, .element = true, .bound = onVessel},
    {.label = "Upper end y-coordinate", .where = kMember, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.RCYLT(2, k); },
     .count = hullMemberCount, .element = true, .bound = onVessel},
    {.label = "Upper end height above the keel", .where = kMember, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.RCYLT(3, k); },
     .count = hullMemberCount, .element = true, .bound = onVessel},
    {.label = "Cross-section area", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.XAREA(k); },
     .count = hullMemberCount, .element = true, .bound = memberSection},
    {.label = "Section dimension 1", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.DIAMS(1, k); },
     .count = hullMemberCount, .element = true, .bound = memberDimension},
    {.label = "Section dimension 2", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.DIAMS(2, k); },
     .count = hullMemberCount, .element = true, .bound = memberDimension},
    {.label = "Length dimension", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.DIAMS(3, k); },
     .count = hullMemberCount, .element = true, .bound = memberDimension},
    {.label = "Added mass coefficient along axis 1", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCM(1, k); },
     .count = hullMemberCount, .element = true},
    {.label = "Added mass coefficient along axis 2", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCM(2, k); },
     .count = hullMemberCount, .element = true},
    {.label = "Added mass coefficient along axis 3", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCM(3, k); },
     .count = hullMemberCount, .element = true},
    {.label = "Added inertia coefficient about axis 1", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCMI(1, k); },
     .count = hullMemberCount, .element = true},
    {.label = "Added inertia coefficient about axis 2", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCMI(2, k); },
     .count = hullMemberCount, .element = true},
    {.label = "Added inertia coefficient about axis 3", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCMI(3, k); },
     .count = hullMemberCount, .element = true},
    {.label = "Drag coefficient along axis 1", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCD(1, k); },
     .count = hullMemberCount, .element = true, .bound = memberCoefficient},
    {.label = "Drag coefficient along axis 2", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCD(2, k); },
     .count = hullMemberCount, .element = true, .bound = memberCoefficient},
    {.label = "End drag coefficient", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCD(3, k); },
     .count = hullMemberCount, .element = true, .bound = memberCoefficient},
    {.label = "Rotational drag coefficient about axis 1", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCDI(1, k); },
     .count = hullMemberCount, .element = true, .bound = memberCoefficient},
    {.label = "Rotational drag coefficient about axis 2", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCDI(2, k); },
     .count = hullMemberCount, .element = true, .bound = memberCoefficient},
    {.label = "Rotational drag coefficient about axis 3", .where = kMember, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel, .when = memberHull}}, .value = [](int k) -> float& { return TPCM.CYLCDI(3, k); },
     .count = hullMemberCount, .element = true, .bound = memberCoefficient},
    // Page 6, vessel inertia and motion.
    {.label = "Pitch Gyradius", .where = {.page = 6, .item = 1}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses}}, .value = [](int) -> float& { return TPCM.PGYR; }, .count = one,
     .bound = vesselGyradius},
    {.label = "Roll Gyradius", .where = {.page = 6, .item = 2}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses}}, .value = [](int) -> float& { return TPCM.RGYR; }, .count = one,
     .bound = rollGyradius},
    {.label = "Yaw Gyradius", .where = {.page = 6, .item = 3}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses | kSlowDrift}}, .value = [](int) -> float& { return TPCM.TYGYR; },
     .count = one, .bound = yawGyradius},
    {.label = "Bilge radius at maximum beam station", .where = {.page = 6, .item = 4}, .need = Need::kNotNegative,
     .readers = {{.stages = kVesselPasses}}, .value = [](int) -> float& { return TPCM.BILGR; }, .count = one,
     .bound = halfBeam},
    {.label = "Bilge keel length", .where = {.page = 6, .item = 6}, .need = Need::kNotNegative,
     .readers = {{.stages = kVesselPasses, .when = bilgeKeelOn}}, .value = [](int) -> float& { return TPCM.TKEEL; },
     .count = one, .bound = vesselGyradius},
    {.label = "Bilge keel width", .where = {.page = 6, .item = 7}, .need = Need::kNotNegative,
     .readers = {{.stages = kVesselPasses, .when = bilgeKeelOn}}, .value = [](int) -> float& { return TPCM.RKEEL; },
     .count = one, .bound = halfBeam},
    {.label = "Inboard keel-to-vessel centerline distance", .where = {.page = 6, .item = 8}, .need = Need::kNumber,
     .readers = {{.stages = kVesselPasses, .when = bilgeKeelOn}}, .value = [](int) -> float& { return TPCM.DKEEL; },
     .count = one, .bound = halfBeam},
    {.label = "Vessel speed", .where = {.page = 6, .item = 9}, .need = Need::kNumber, .readers = {{.stages = kVessel}},
     .value = [](int) -> float& { return TPCM.TVFWD; }, .count = one, .bound = vesselSpeed, .unit = &kKnots},
    {.label = "Global direction of vessel motion", .where = {.page = 6, .item = 10}, .need = Need::kNumber,
     .readers = {{.stages = kVessel | kAttachedDynamics}}, .value = [](int) -> float& { return TPCM.VGLDIR; },
     .count = one, .bound = heading},
    {.label = "Trim angle", .where = {.page = 6, .item = 11}, .need = Need::kNumber,
     .readers = {{.stages = kVesselPasses}}, .value = [](int) -> float& { return TPCM.TRIMDG; }, .count = one,
     .bound = hullAngle},
    {.label = "Heel angle", .where = {.page = 6, .item = 12}, .need = Need::kNumber,
     .readers = {{.stages = kVesselPasses}}, .value = [](int) -> float& { return TPCM.HEELDG; }, .count = one,
     .bound = hullAngle},
    // Page 7, damping and periods given by the user: the hull models.
    {.label = "Heave damping (percent of critical)", .where = {.page = 7, .item = 2}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses, .when = heaveDampingOn}}, .value = [](int) -> float& { return TPCM.HVDAMP; },
     .count = one, .bound = percentOfCritical},
    {.label = "Pitch damping (percent of critical)", .where = {.page = 7, .item = 4}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses, .when = pitchDampingOn}}, .value = [](int) -> float& { return TPCM.PTDAMP; },
     .count = one, .bound = percentOfCritical},
    {.label = "Roll damping (percent of critical)", .where = {.page = 7, .item = 6}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses, .when = rollDampingOn}}, .value = [](int) -> float& { return TPCM.RLDAMP; },
     .count = one, .bound = percentOfCritical},
    {.label = "Heave period", .where = {.page = 7, .item = 8}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses, .when = heavePeriodOn}}, .value = [](int) -> float& { return TPCM.HEVPRD; },
     .count = one, .bound = period},
    {.label = "Pitch period", .where = {.page = 7, .item = 10}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses, .when = pitchPeriodOn}}, .value = [](int) -> float& { return TPCM.PITPRD; },
     .count = one, .bound = period},
    {.label = "Roll period", .where = {.page = 7, .item = 12}, .need = Need::kPositive,
     .readers = {{.stages = kVesselPasses, .when = rollPeriodOn}}, .value = [](int) -> float& { return TPCM.ROLPRD; },
     .count = one, .bound = period},
    // Page 8, vessel low-frequency loads: the slow drift's loads and its report.
    {.label = "Freeboard-Based Load", .where = {.page = 8, .item = 7}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windTanker}},
     .value = [](int) -> float& { return TPCM.LOADED; }, .count = one, .bound = percentOfLoad},
    {.label = "Wind Bow Interpolation Factor", .where = {.page = 8, .item = 8}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windTanker}},
     .value = [](int) -> float& { return TPCM.BOWWND; }, .count = one, .bound = fraction},
    {.label = "Draft-Based Load", .where = {.page = 8, .item = 17}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.DFTPCT; },
     .count = one, .bound = percentOfLoad},
    {.label = "Current Bow Interpolation Factor", .where = {.page = 8, .item = 18}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.BOWCUR; },
     .count = one, .bound = fraction},
    {.label = "Head-on shadowing & geometry factor", .where = {.page = 8, .item = 27}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.XSHDOW; }, .count = one,
     .bound = loadFactor},
    {.label = "Beam-on shadowing & geometry factor", .where = {.page = 8, .item = 28}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.YSHDOW; }, .count = one,
     .bound = loadFactor},
    {.label = "Vessel Deadweight", .where = {.page = 8, .item = 31}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windTanker}},
     .value = [](int) -> float& { return TPCM.DWTONS; }, .count = one, .bound = deadweight},
    // Page 9, external force.
    {.label = "X force component", .where = {.page = 9, .item = 2}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = externalForceOn}},
     .value = [](int) -> float& { return TPCM.XVFRC; }, .count = one},
    {.label = "Y force component", .where = {.page = 9, .item = 3}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = externalForceOn}},
     .value = [](int) -> float& { return TPCM.YVFRC; }, .count = one},
    {.label = "Applied moment (force couple) value", .where = {.page = 9, .item = 4}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = externalForceOn}},
     .value = [](int) -> float& { return TPCM.VESMOM; }, .count = one},
    {.label = "Applied force X-coordinate", .where = {.page = 9, .item = 6}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = externalForceOn}},
     .value = [](int) -> float& { return TPCM.XVLOC; }, .count = one, .bound = onVessel},
    {.label = "Applied force Y-coordinate", .where = {.page = 9, .item = 7}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = externalForceOn}},
     .value = [](int) -> float& { return TPCM.YVLOC; }, .count = one, .bound = onVessel},
    // Page 10, areas and enhancement factors: the slow drift's loads and its report. The heights of the
    // areas' centroids above the keel (items 4, 7, 14 and 17) no stage reads.
    {.label = "Wind head-on effective drag area", .where = {.page = 10, .item = 2}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.TXWNDA; },
     .count = one, .bound = vesselArea},
    {.label = "Wind head-on drag area centroid (y)", .where = {.page = 10, .item = 3}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.XWARM; },
     .count = one, .bound = onVessel},
    {.label = "Wind beam-on effective drag area", .where = {.page = 10, .item = 5}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.TYWNDA; },
     .count = one, .bound = vesselArea},
    {.label = "Wind beam-on drag area centroid (x)", .where = {.page = 10, .item = 6}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.YWARM; },
     .count = one, .bound = onVessel},
    {.label = "Wind force enhancement factor", .where = {.page = 10, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.TWNDCF; },
     .count = one, .bound = loadFactor},
    {.label = "Current head-on effective drag area", .where = {.page = 10, .item = 12}, .need = Need::kNotNegative,
     .readers = {{.stages = kVesselPasses | kSlowDrift | kLowFrequencyReport}},
     .value = [](int) -> float& { return TPCM.TXCURA; }, .count = one, .bound = vesselArea},
    {.label = "Current head-on drag area centroid (y)", .where = {.page = 10, .item = 13}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.XCARM; },
     .count = one, .bound = onVessel},
    {.label = "Current beam-on effective drag area", .where = {.page = 10, .item = 15}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.TYCURA; },
     .count = one, .bound = vesselArea},
    {.label = "Current beam-on drag area centroid (x)", .where = {.page = 10, .item = 16}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.YCARM; },
     .count = one, .bound = onVessel},
    {.label = "Current force enhancement factor", .where = {.page = 10, .item = 18}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.CURFAC; },
     .count = one, .bound = loadFactor},
    {.label = "Bow shape factor", .where = {.page = 10, .item = 21}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = [](int) -> float& { return TPCM.BOWFAC; },
     .count = one, .bound = loadFactor, .others = bowEnd},
    {.label = "Stern shape factor", .where = {.page = 10, .item = 22}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.STRNFC; }, .count = one,
     .bound = loadFactor, .others = sternEnd},
    {.label = "Wave reflection HEAD-ON enhancement factor", .where = {.page = 10, .item = 23},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.WVFCX; },
     .count = one, .bound = loadFactor},
    {.label = "Wave reflection BEAM-ON enhancement factor", .where = {.page = 10, .item = 24},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.WVFCY; },
     .count = one, .bound = loadFactor},
    {.label = "Wave reflection MOMENT enhancement factor", .where = {.page = 10, .item = 25},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.WVFCM; },
     .count = one, .bound = loadFactor},
    {.label = "Variable wave reflection enhancement factor", .where = {.page = 10, .item = 26},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift | kLowFrequencyReport}},
     .value = [](int) -> float& { return TPCM.VWDFAC; }, .count = one, .bound = loadFactor},
    {.label = "Wave absorption HEAD-ON enhancement factor", .where = {.page = 10, .item = 31},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}},
     .value = [](int) -> float& { return TPCM.WVDGCX; }, .count = one, .bound = loadFactor},
    {.label = "Wave absorption BEAM-ON enhancement factor", .where = {.page = 10, .item = 32},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}},
     .value = [](int) -> float& { return TPCM.WVDGCY; }, .count = one, .bound = loadFactor},
    {.label = "Wave absorption MOMENT enhancement factor", .where = {.page = 10, .item = 33},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}},
     .value = [](int) -> float& { return TPCM.WVDGCM; }, .count = one, .bound = loadFactor},
    {.label = "Variable wave absorption enhancement factor", .where = {.page = 10, .item = 34},
     .need = Need::kNotNegative, .readers = {{.stages = kSlowDrift}},
     .value = [](int) -> float& { return TPCM.VWDRGFC; }, .count = one, .bound = loadFactor},
    // Page 11, wind: the slow drift and its report.
    {.label = "Wind speed", .where = {.page = 11, .item = 1}, .need = Need::kNotNegative,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windOn}},
     .value = [](int) -> float& { return TPCM.WNDSPD; }, .count = one, .bound = windSpeed},
    {.label = "Wind heading", .where = {.page = 11, .item = 2}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windOn}},
     .value = [](int) -> float& { return TPCM.WNDHDG; }, .count = one, .bound = heading},
    {.label = "Wind speed spectral density", .where = {.page = 11, .item = 3}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windOn}},
     .value = [](int) -> float& { return TPCM.WNDDEN; }, .count = one,
     .bound = windDensity},
    {.label = "A.P.I. wind spectrum parameter", .where = {.page = 11, .item = 3}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift, .when = windOn}}, .value = [](int) -> float& { return TPCM.APIPRM; },
     .count = one, .bound = apiParameter},
    {.label = "N.P.D. Spectral Evaluation Height", .where = {.page = 11, .item = 3}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift, .when = windOn}}, .value = [](int) -> float& { return TPCM.WSPEC_HGT; },
     .count = one, .bound = npdHeight},
    // Page 12, current. The wave-frequency dynamics drag the members through the current too. The
    // fraction of item 7 no stage reads.
    {.label = "Current speed", .where = {.page = 12, .item = 1}, .need = Need::kNotNegative,
     .readers = {{.stages = kVessel | kDynamics, .when = currentOn}},
     .value = [](int) -> float& { return TPCM.CURSPD; }, .count = one, .bound = knotsOfCurrent},
    {.label = "Current heading", .where = {.page = 12, .item = 2}, .need = Need::kNumber,
     .readers = {{.stages = kVessel, .when = currentOn}}, .value = [](int) -> float& { return TPCM.CURHDG; },
     .count = one, .bound = heading},
    {.label = "Current profile depth", .where = {.page = 12, .item = 5}, .need = Need::kNumber,
     .readers = {{.stages = kCurrentProfile, .when = currentTableOn}},
     .value = [](int k) -> float& { return TPCM.DPTHI(k); }, .count = profileRows, .bound = inTheWater,
     .oneBound = true},
    {.label = "Current profile speed", .where = {.page = 12, .item = 5}, .need = Need::kNumber,
     .readers = {{.stages = kCurrentProfile, .when = currentTableOn}},
     .value = [](int k) -> float& { return TPCM.VELI(k); }, .count = profileRows, .bound = knotsOfCurrent,
     .oneBound = true},
    {.label = "Current speed spectral density", .where = {.page = 12, .item = 6}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = currentOn}},
     .value = [](int) -> float& { return TPCM.CURDEN; }, .count = one,
     .bound = currentDensity},
    // Page 14, regular waves.
    // The run checks its grid of periods before any stage, whichever stages follow.
    {.label = "Regular wave period", .where = {.page = 14, .item = 2}, .need = Need::kPositive,
     .readers = {{.stages = kEveryStage}}, .value = [](int k) -> float& { return TPCM.T(k); }, .count = periods,
     .bound = period, .oneBound = true},
    {.label = "Wave height or slope", .where = {.page = 14, .item = 4}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves}}, .value = [](int) -> float& { return TPCM.SLPHT; }, .count = one,
     .bound = heightOrSlope},
    {.label = "Wave heading", .where = {.page = 14, .item = 6}, .need = Need::kNumber, .readers = {{.stages = kWaves}},
     .value = [](int k) -> float& { return TPCM.WAVHDG(k); }, .count = waveHeadings, .bound = heading,
     .oneBound = true},
    // Page 15, irregular waves.
    {.label = "Wave heading", .where = {.page = 15, .item = 4}, .need = Need::kNumber,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = [](int k) -> float& { return TPCM.SEAHDG(k); },
     .count = seaHeadings, .bound = heading, .oneBound = true},
    {.label = "Significant height", .where = {.page = 15, .item = 6}, .need = Need::kPositive,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = [](int k) -> float& { return TPCM.SWHT(k); },
     .count = seaRows, .bound = significantHeight},
    {.label = "Spectrum peak period", .where = {.page = 15, .item = 7}, .need = Need::kPositive,
     .readers = {{.stages = kWaves, .when = seaPeriodsOn}}, .value = [](int k) -> float& { return TPCM.SIGPD(k); },
     .count = seaRows, .bound = seaPeakPeriod},
    {.label = "Spectral bandwidth parameter", .where = {.page = 15, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = [](int) -> float& { return TPCM.WAVWID; },
     .count = one, .bound = seaWidth},
    {.label = "JONSWAP \"Gamma\" Parameter", .where = {.page = 15, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = [](int) -> float& { return TPCM.JONGAM; },
     .count = one, .bound = seaPeakFactor},
    {.label = "JONSWAP \"Sigma a\" Shape Parameter", .where = {.page = 15, .item = 9}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = [](int) -> float& { return TPCM.JONPL; },
     .count = one, .bound = seaPeakWidth},
    {.label = "JONSWAP \"Sigma b\" Shape Parameter", .where = {.page = 15, .item = 10}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = [](int) -> float& { return TPCM.JONPG; },
     .count = one, .bound = seaPeakWidth},
    {.label = "Component Lambda Value", .where = {.page = 15, .item = 8}, .need = Need::kNumber,
     .readers = {{.stages = kWaves, .when = ochiHubbleSeaOn}},
     .value = [](int k) -> float& { return TPCM.OCHI_LAMBDA(k); }, .count = ochiComponents, .bound = ochiShape},
    // The vessel response normalises the spreading of the sea whether or not the sea is spread, and
    // the free column's dynamics tell a spread sea by the index.
    {.label = "Wave spreading index", .where = {.page = 15, .item = 21}, .need = Need::kNotNegative,
     .readers = {{.stages = kVesselPasses | kFreeDynamics}, {.stages = kWaves, .when = spreadSeaOn}},
     .value = [](int) -> float& { return TPCM.COSEXP; }, .count = one, .bound = spreadingIndex},
    // The vessel passes read the sector whether or not the sea is spread: any number will do while it
    // is not, but one they can compute with; a spread sea's energy needs a sector.
    {.label = "Sector size containing wave energy", .where = {.page = 15, .item = 22}, .need = Need::kNumber,
     .readers = {{.stages = kVessel | kAttachedDynamics, .when = spreadSeaOn},
                 {.stages = kVesselPasses, .when = unspreadSea}},
     .value = [](int) -> float& { return TPCM.ANGSEC; }, .count = one, .bound = spreadingSector,
     .needOf = sectorNeed},
    // Page 16, swell.
    {.label = "Swell heading", .where = {.page = 16, .item = 4}, .need = Need::kNumber,
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = [](int) -> float& { return TPCM.SWLHDG; }, .count = one,
     .bound = heading},
    {.label = "Swell significant height", .where = {.page = 16, .item = 6}, .need = Need::kPositive,
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = [](int) -> float& { return TPCM.SWELHT; }, .count = one,
     .bound = swellHeight},
    {.label = "Swell peak period", .where = {.page = 16, .item = 7}, .need = Need::kPositive,
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = [](int) -> float& { return TPCM.SWELPD; }, .count = one,
     .bound = swellPeakPeriod},
    {.label = "Swell spectral bandwidth parameter", .where = {.page = 16, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = [](int) -> float& { return TPCM.SWLWID; }, .count = one,
     .bound = swellWidth},
    {.label = "Swell JONSWAP \"Gamma\" Parameter", .where = {.page = 16, .item = 8}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = [](int) -> float& { return TPCM.JONGAM_SWL; },
     .count = one, .bound = swellPeakFactor},
    {.label = "Swell JONSWAP \"Sigma a\" Shape Parameter", .where = {.page = 16, .item = 9}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = [](int) -> float& { return TPCM.JONPL_SWL; },
     .count = one, .bound = swellPeakWidth},
    {.label = "Swell JONSWAP \"Sigma b\" Shape Parameter", .where = {.page = 16, .item = 10},
     .need = Need::kNotNegative, .readers = {{.stages = kWaves, .when = swellOn}},
     .value = [](int) -> float& { return TPCM.JONPG_SWL; }, .count = one, .bound = swellPeakWidth},
    {.label = "Second swell heading", .where = {.page = 16, .item = 24}, .need = Need::kNumber,
     .readers = {{.stages = kWaves, .when = secondSwellOn}}, .value = [](int) -> float& { return TPCM.SWLHDG2; },
     .count = one, .bound = heading},
    {.label = "Second swell significant height", .where = {.page = 16, .item = 26}, .need = Need::kPositive,
     .readers = {{.stages = kWaves, .when = secondSwellOn}}, .value = [](int) -> float& { return TPCM.SWELHT2; },
     .count = one, .bound = secondSwellHeight},
    {.label = "Second swell peak period", .where = {.page = 16, .item = 27}, .need = Need::kPositive,
     .readers = {{.stages = kWaves, .when = secondSwellOn}}, .value = [](int) -> float& { return TPCM.SWELPD2; },
     .count = one, .bound = secondSwellPeakPeriod},
    {.label = "Second swell spectral bandwidth parameter", .where = {.page = 16, .item = 28},
     .need = Need::kNotNegative, .readers = {{.stages = kWaves, .when = secondSwellOn}},
     .value = [](int) -> float& { return TPCM.SWLWID2; }, .count = one, .bound = secondSwellWidth},
    {.label = "Second swell JONSWAP \"Gamma\" Parameter", .where = {.page = 16, .item = 28}, .need = Need::kNotNegative,
     .readers = {{.stages = kWaves, .when = jonswapSecondSwellOn}},
     .value = [](int) -> float& { return TPCM.JONGAM_SWL2; }, .count = one, .bound = secondSwellPeakFactor},
    {.label = "Second swell JONSWAP \"Sigma a\" Shape Parameter", .where = {.page = 16, .item = 29},
     .need = Need::kNotNegative, .readers = {{.stages = kWaves, .when = jonswapSecondSwellOn}},
     .value = [](int) -> float& { return TPCM.JONPL_SWL2; }, .count = one, .bound = secondSwellPeakWidth},
    {.label = "Second swell JONSWAP \"Sigma b\" Shape Parameter", .where = {.page = 16, .item = 30},
     .need = Need::kNotNegative, .readers = {{.stages = kWaves, .when = jonswapSecondSwellOn}},
     .value = [](int) -> float& { return TPCM.JONPG_SWL2; }, .count = one, .bound = secondSwellPeakWidth},
    // Page 17, output options. The storm's hours: the vessel passes' design wave, the slow drift's
    // storm peak (and a buoyant riser's judge), the low-frequency report and the dynamics' statistics.
    {.label = "Storm duration", .where = {.page = 17, .item = 51}, .need = Need::kNumber,
     .readers = {{.stages = kWaves}}, .value = [](int) -> float& { return TPCM.DURATN; }, .count = one,
     .bound = stormHours},
    // Words that no page shows: kept from the defaults or from another program. The slow drift's
    // current model reads them (the sway factor upstream no stage reads).
    {.label = "Surge current factor XCURNTDN", .where = {.word = 1652}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.XCURNTDN; }, .count = one,
     .bound = loadFactor},
    {.label = "Surge current factor XCURNTUP", .where = {.word = 1653}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.XCURNTUP; }, .count = one,
     .bound = loadFactor},
    {.label = "Sway current factor YCURNTDN", .where = {.word = 1654}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.YCURNTDN; }, .count = one,
     .bound = loadFactor},
    {.label = "Current modification factor MUNKFAC1", .where = {.word = 1656}, .need = Need::kNumber,
     .readers = {{.stages = kSlowDrift}}, .value = [](int) -> float& { return TPCM.MUNKFAC1; }, .count = one,
     .bound = addedFactor},
    {.label = "Vessel point coordinate RACC", .where = {.word = 905}, .need = Need::kNumber,
     .readers = {{.stages = kVesselPasses}},
     .value = [](int k) -> float& { return TPCM.RACC((k - 1) % 3 + 1, (k - 1) / 3 + 1); },
     .count = vesselPointCoordinates, .bound = onVessel, .oneBound = true},
};

constexpr IntValue kIntValues[] = {
    {.label = "Unit system NUNTS (0 English, 1 metric)", .where = {.page = 1, .item = 3}, .low = 0, .high = 1,
     .readers = {{.stages = kEveryStage}}, .value = []() -> std::int32_t& { return TPCM.NUNTS; }},
    {.label = "Number of Salm elements", .where = {.page = 2, .item = 1}, .low = 0, .high = kMaxSalmElements,
     .readers = {{.stages = kEveryStage}}, .value = []() -> std::int32_t& { return TPCM.NELEM; }},
    {.label = "Number of points in interpolation table", .where = {.page = 2, .item = 4}, .low = 2,
     .high = kMaxTablePoints, .readers = {{.stages = kEveryStage}},
     .value = []() -> std::int32_t& { return TPCM.NUMTAB; }, .zeroMeans = "which stands for 2"},
    {.label = "Vessel configuration ISPM", .where = {.word = 118}, .low = 0, .high = 8,
     .readers = {{.stages = kVessel}}, .value = []() -> std::int32_t& { return TPCM.ISPM; },
     .range = vesselConfigurations},
    {.label = "Number of vessel points NACC", .where = {.word = 754}, .low = 0, .high = 149,
     .readers = {{.stages = kVessel}}, .value = []() -> std::int32_t& { return TPCM.NACC; }},
    {.label = "Number of sea components", .where = {.page = 15, .item = 6}, .low = 1, .high = 6,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = []() -> std::int32_t& { return TPCM.NPARM; }},
    {.label = "Number of sea headings", .where = {.page = 15, .item = 4}, .low = 0, .high = 37,
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = []() -> std::int32_t& { return TPCM.NSEAHG; }},
    // The vessel response spreads its weights over the wedges whether or not the sea is random.
    {.label = "Number of angular wedges", .where = {.page = 15, .item = 23}, .low = 0, .high = 36,
     .readers = {{.stages = kVessel}, {.stages = kWaves, .when = randomSeaOn}},
     .value = []() -> std::int32_t& { return TPCM.NA; }},
    {.label = "Number of points in current profile", .where = {.page = 12, .item = 4}, .low = 1, .high = 5,
     .readers = {{.stages = kCurrentProfile, .when = currentTableOn}},
     .value = []() -> std::int32_t& { return TPCM.NCURNT; }},
    // The codes that choose a branch of a stage: each within the choices of its page.
    {.label = "Submergence option WETYOK (options 2 to 8 of the page as 0 to 6)", .where = {.page = 3, .item = 1},
     .low = kSubmergenceNone, .high = kLastSubmergence, .readers = {{.stages = kStatics | kDynamics}},
     .value = []() -> std::int32_t& { return TPCM.WETYOK; }},
    {.label = "Type of attachment to vessel IARCO (-1 free Salm, 0 to 4 the attachments)",
     .where = {.page = 3, .item = 13}, .low = kFreeSalm, .high = kLastAttachment, .readers = {{.stages = kEveryStage}},
     .value = []() -> std::int32_t& { return TPCM.IARCO; }, .lastElement = true},
    {.label = "Number of regular-wave headings NDIR", .where = {.word = 168}, .low = 0, .high = 12,
     .readers = {{.stages = kVessel}}, .value = []() -> std::int32_t& { return TPCM.NDIR; }},
    {.label = "Number of Ochi-Hubble wave components", .where = {.page = 15, .item = 5}, .low = 1,
     .high = kOchiComponents, .readers = {{.stages = kWaves, .when = ochiHubbleSeaOn}},
     .value = []() -> std::int32_t& { return TPCM.N_OCHI_COMP; }},
    {.label = "Wind spectrum type", .where = {.page = 11, .item = 3}, .low = kDavenportWind, .high = kLastWindSpectrum,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = windOn}},
     .value = []() -> std::int32_t& { return TPCM.WNDTYP; }},
    {.label = "Current variation with depth", .where = {.page = 12, .item = 3}, .low = 0, .high = 3,
     .readers = {{.stages = kCurrentProfile, .when = currentOn}},
     .value = []() -> std::int32_t& { return TPCM.LCSTCR; }},
    {.label = "Current spectrum type (the list's number less 1)", .where = {.page = 12, .item = 6},
     .low = kSteadyCurrent, .high = kLastCurrentSpectrum,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport, .when = currentOn}},
     .value = []() -> std::int32_t& { return TPCM.CURTYP; }},
    {.label = "Create plotter file IPLOTS (2 adds the curves)", .where = {.page = 18, .item = 11}, .low = 0, .high = 2,
     .readers = {{.stages = kStatics | kVesselPasses | kDynamics}},
     .value = []() -> std::int32_t& { return TPCM.IPLOTS; }},
    // Switches that a stage tests for 1 as well as for 0: other values would turn them on in one
    // place and off in another.
    {.label = "Simulate wind", .where = {.page = 10, .item = 1}, .low = 0, .high = 1, .readers = {{.stages = kVessel}},
     .value = []() -> std::int32_t& { return TPCM.LWIND; }},
    {.label = "Simulate current", .where = {.page = 10, .item = 11}, .low = 0, .high = 1,
     .readers = {{.stages = kWaves}}, .value = []() -> std::int32_t& { return TPCM.LCURNT; }},
    {.label = "Heave damping is (1 specified)", .where = {.page = 7, .item = 1}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LHVDMP; }},
    {.label = "Pitch damping is (1 specified)", .where = {.page = 7, .item = 3}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LPTDMP; }},
    {.label = "Roll damping is (1 specified)", .where = {.page = 7, .item = 5}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LRLDMP; }},
    {.label = "Heave period is (1 specified)", .where = {.page = 7, .item = 7}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LHVPRD; }},
    {.label = "Pitch period is (1 specified)", .where = {.page = 7, .item = 9}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LPTPRD; }},
    {.label = "Roll period is (1 specified)", .where = {.page = 7, .item = 11}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LRLPRD; }},
    {.label = "Feedback mooring forces to wave-frequency motions", .where = {.page = 7, .item = 13}, .low = 0,
     .high = 1, .readers = {{.stages = kVesselPasses, .when = discBuoy}},
     .value = []() -> std::int32_t& { return TPCM.MORFBK; }},
    {.label = "Apply current correction to drift forces", .where = {.page = 8, .item = 26}, .low = 0, .high = 1,
     .readers = {{.stages = kSlowDrift}}, .value = []() -> std::int32_t& { return TPCM.CURCOR; }},
    {.label = "Salm extension drives the excitation (1 extension, 0 waves)", .where = {.page = 13, .item = 1}, .low = 0,
     .high = 1, .readers = {{.stages = kWaves}}, .value = []() -> std::int32_t& { return TPCM.LEXTND; }},
    {.label = "Use constant wave height or wave slope (1 slope, 0 height)", .where = {.page = 14, .item = 3}, .low = 0,
     .high = 1, .readers = {{.stages = kWaves}}, .value = []() -> std::int32_t& { return TPCM.LSLPHT; }},
    {.label = "Simulate irregular waves", .where = {.page = 15, .item = 1}, .low = 0, .high = 1,
     .readers = {{.stages = kWaves}}, .value = []() -> std::int32_t& { return TPCM.LRANDM; }},
    {.label = "Simulate swell", .where = {.page = 16, .item = 1}, .low = 0, .high = 1, .readers = {{.stages = kWaves}},
     .value = []() -> std::int32_t& { return TPCM.LSWELL; }},
    {.label = "Lock swell heading to irregular waves", .where = {.page = 16, .item = 3}, .low = 0, .high = 1,
     .readers = {{.stages = kVessel, .when = swellOn}}, .value = []() -> std::int32_t& { return TPCM.LSWLOK; }},
    // The vessel passes count the swells and write the second's caption whether or not the first
    // is on.
    {.label = "Simulate second swell", .where = {.page = 16, .item = 21}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}, {.stages = kWaves, .when = swellOn}},
     .value = []() -> std::int32_t& { return TPCM.LSWEL2; }},
    {.label = "Legacy current-wave drift force interaction model", .where = {.page = 17, .item = 33}, .low = 0,
     .high = 1, .readers = {{.stages = kSlowDrift}}, .value = []() -> std::int32_t& { return TPCM.LEGDFC; }},
    {.label = "Exclude wave absorption damping and excitation", .where = {.page = 17, .item = 35}, .low = 0, .high = 1,
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = []() -> std::int32_t& { return TPCM.LEGDRG; }},
    // The report of the member responses goes to the principal headings, to all of them, or to none
    // by the sum of the two; the vessel passes write the tables of every heading for the second.
    {.label = "Output RAOs for principal wave directions", .where = {.page = 18, .item = 3}, .low = 0, .high = 1,
     .readers = {{.stages = kDynamics}}, .value = []() -> std::int32_t& { return TPCM.PRNRAO; }},
    {.label = "Output RAOs at all intermediate angles", .where = {.page = 18, .item = 4}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses | kDynamics}}, .value = []() -> std::int32_t& { return TPCM.ALLRAO; }},
    {.label = "Output vessel motions summary NEGSUM (0 writes it)", .where = {.page = 18, .item = 7}, .low = 0,
     .high = 1, .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.NEGSUM; }},
    // The vessel passes add the force and motion table switches.
    {.label = "Vessel force tables LFORCE", .where = {.word = 105}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LFORCE; }},
    {.label = "Vessel motion tables LMOTN", .where = {.word = 106}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LMOTN; }},
    {.label = "Vessel point accelerations LACC", .where = {.word = 757}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LACC; }},
    {.label = "Vessel point velocities LVEL", .where = {.word = 758}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses}}, .value = []() -> std::int32_t& { return TPCM.LVEL; }},
    {.label = "Vessel point displacements LDSP", .where = {.word = 759}, .low = 0, .high = 1,
     .readers = {{.stages = kVesselPasses | kAttachedDynamics}}, .value = []() -> std::int32_t& { return TPCM.LDSP; }},
};

constexpr CodeValue kCodeValues[] = {
    // The jack-up's hull model is inoperative; any other type selects no hull model at all.
    {.label = "Vessel type for simulation", .where = {.page = 5, .item = 11}, .readers = {{.stages = kVessel}},
     .value = []() -> std::int32_t& { return TPCM.VESTYP; }, .allowed = workingHullModel, .choices = vesselTypeChoices},
    {.label = "Wind force model", .where = {.page = 8, .item = kWindModelItem},
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = []() -> std::int32_t& { return TPCM.LWBARG; },
     .allowed = windModels, .choices = windModelChoices},
    {.label = "Current force model", .where = {.page = 8, .item = kCurrentModelItem},
     .readers = {{.stages = kSlowDrift | kLowFrequencyReport}}, .value = []() -> std::int32_t& { return TPCM.LCBARG; },
     .allowed = currentModels, .choices = currentModelChoices},
    {.label = "Wave force model", .where = {.page = 8, .item = kDriftModelItem},
     .readers = {{.stages = kVesselPasses | kSlowDrift | kLowFrequencyReport}},
     .value = []() -> std::int32_t& { return TPCM.LWVCOF; }, .allowed = driftModels, .choices = driftModelChoices},
    // A spectrum of the list, the legacy custom one with its densities.
    {.label = "Wave type (the list's number less 1)", .where = {.page = 15, .item = 2},
     .readers = {{.stages = kWaves, .when = randomSeaOn}}, .value = []() -> std::int32_t& { return TPCM.WAVTYP; },
     .allowed = waveType, .choices = waveTypeChoices},
    // The Ochi-Hubble spectrum holds the wind sea's components: no swell takes it.
    {.label = "Swell type (the list's number less 1)", .where = {.page = 16, .item = 2},
     .readers = {{.stages = kWaves, .when = swellOn}}, .value = []() -> std::int32_t& { return TPCM.SWLTYP; },
     .allowed = swellType, .choices = swellTypeChoices},
    {.label = "Second swell type (the list's number less 1)", .where = {.page = 16, .item = 22},
     .readers = {{.stages = kWaves, .when = secondSwellOn}}, .value = []() -> std::int32_t& { return TPCM.SWLTYP2; },
     .allowed = swellType, .choices = swellTypeChoices},
};

std::string whereText(const Where& w, int element) {
  if (w.member) {
    return "hull member " + std::to_string(element) +
           ", which no page shows: it comes with the data set or its import, page 19, choice 7";
  }
  if (w.page == 0) return "word " + std::to_string(w.word) + " of the data set, which no page shows";
  std::string text = "page " + std::to_string(w.page);
  if (element > 0) text += ", element " + std::to_string(element);
  text += ", item " + std::to_string(w.item);
  if (w.subItem > 0) text += " then " + std::to_string(w.subItem);
  return text;
}

// The finding of one value, named as the page names it: "<label> (<where>) is <value>;" and what
// the analysis needs.
void addFinding(std::vector<RunFinding>& findings, const std::string& label, const Where& where, int element,
                const std::string& value, std::string_view need) {
  const std::string named = label + " (" + whereText(where, element) + ") is " + value;
  RunFinding finding{true, flowingLines(" ++> Fatal Warning: ", named + ";")};
  addFlowingLines(finding.lines, "     ", "the analysis needs " + std::string(need) + ".");
  if (where.page > 0 && where.subItem == 0) finding.place = ValuePlace{where.page, where.item};
  finding.value = named;
  findings.push_back(std::move(finding));
}

// A warning about a value the analysis can take but that is rare or doubtful: named as a finding
// is, then what makes it so.
void addValueWarning(std::vector<RunFinding>& findings, const std::string& label, const Where& where,
                     const std::string& value, std::string_view why) {
  const std::string named = label + " (" + whereText(where, 0) + ") is " + value;
  RunFinding finding{false, flowingLines(" ++> Warning: ", named + ";")};
  addFlowingLines(finding.lines, "     ", std::string(why) + ".");
  if (where.page > 0 && where.subItem == 0) finding.place = ValuePlace{where.page, where.item};
  finding.value = named;
  findings.push_back(std::move(finding));
}

// ---- The checks of a float value ----
//
// Its need, its being no subnormal float (no quantity of a data set is that small but 0: the stages
// divide by such a value, take it to powers or sum it with itself, and run away, an overflow, a
// search that never ends), its bound, each deciding by its own comparison; the refusal names what all
// of them admit, and what the checks of other findings about it admit, together.

// The value as its page shows it (the speed in knots), and the stored value per shown unit.
float storedPerShown(const FloatValue& v) { return v.unit != nullptr ? v.unit->storedPerShown() : 1.0f; }

// The least size, as shown, whose stored value is no subnormal float.
float leastNormalShown(float perShown) {
  constexpr float kLeast = std::numeric_limits<float>::min();
  if (perShown == 1.0f) return kLeast;
  const auto subnormal = [perShown](float s) { return std::fpclassify(s * perShown) == FP_SUBNORMAL; };
  return ulpsAbove(lastHoldingAround(kLeast / perShown, subnormal), 1);
}

// What the checks of element k of `v` admit together, for the value `x` it holds.
Range admitted(const FloatValue& v, int k, float x) {
  Range r = needRange(needOf(v));
  if (v.bound != nullptr) r = together(r, v.bound(k));
  if (v.others != nullptr) r = together(r, v.others(k));
  if (std::fpclassify(x) == FP_SUBNORMAL) {
    Range normal;
    normal.hole = exactly(leastNormalShown(storedPerShown(v)));
    r = together(r, normal);
  }
  return r;
}

// What the analysis needs of element k of `v`, where one of its own checks refuses it; nothing where
// none does.
// `bound`, where given, is the bound of element k made already.
std::string floatNeed(const FloatValue& v, int k, const Range* bound = nullptr) {
  const float x = v.value(k);
  const auto refusedByBound = [&] {
    if (v.bound == nullptr) return false;
    const float shown = x / storedPerShown(v);
    return bound != nullptr ? refuses(*bound, shown) : refuses(v.bound(k), shown);
  };
  const bool refused = !meets(x, needOf(v)) || std::fpclassify(x) == FP_SUBNORMAL || refusedByBound();
  return refused ? rangeText(admitted(v, k, x)) : std::string();
}

// Element k of `v`, refused, as its finding shows it beside the range it names: in the unit its page
// shows, told from the ends named (refusedValueText).
std::string floatShown(const FloatValue& v, int k) {
  const float x = v.value(k);
  const bool perUnit = v.unit != nullptr && std::isfinite(x);
  const float shown = perUnit ? x / storedPerShown(v) : x;
  return refusedValueText(admitted(v, k, x), shown, v.shownAs) + (perUnit ? std::string(v.unit->label) : "");
}

// The label of element k of `v`, of its `n` in use, as a finding names it: an array's elements
// numbered, but those of page 3, which names the element where it names the page.
std::string floatLabel(const FloatValue& v, int k, int n) {
  std::string label(v.label);
  if (n > 1 && !v.element) label += " " + std::to_string(k);
  return label;
}

void floatValueFindings(std::vector<RunFinding>& findings) {
  for (const FloatValue& v : kFloatValues) {
    if (!readBy(v.readers)) continue;
    const int n = v.count();
    const std::optional<Range> one = v.oneBound && v.bound != nullptr && n > 1 ? std::optional(v.bound(1)) : std::nullopt;
    for (int k = 1; k <= n; ++k) {
      const std::string need = floatNeed(v, k, one ? &*one : nullptr);
      if (need.empty()) continue;
      const std::string label = floatLabel(v, k, n);
      addFinding(findings, label, v.where, v.element ? k : 0, floatShown(v, k), need);
    }
  }
}

IntRange intRange(const IntValue& v) { return v.range != nullptr ? v.range() : IntRange{v.low, v.high}; }

std::string intRangeText(const IntValue& v) {
  const IntRange r = intRange(v);
  if (r.low == r.high) return std::to_string(r.low) + " " + std::string(r.why);
  const std::string range = "a value from " + std::to_string(r.low) + " to " + std::to_string(r.high);
  return v.zeroMeans.empty() ? range : "0 (" + std::string(v.zeroMeans) + ") or " + range;
}

std::string intNeed(const IntValue& v) {
  const IntRange r = intRange(v);
  const std::int32_t x = v.value();
  if ((x >= r.low && x <= r.high) || (x == 0 && !v.zeroMeans.empty())) return {};
  return intRangeText(v);
}

std::string codeNeed(const CodeValue& v) { return v.allowed(v.value()) ? std::string() : v.choices(); }

void codeFindings(std::vector<RunFinding>& findings) {
  for (const IntValue& v : kIntValues) {
    if (!readBy(v.readers)) continue;
    const std::string need = intNeed(v);
    if (need.empty()) continue;
    addFinding(findings, std::string(v.label), v.where, v.lastElement ? elements() : 0, std::to_string(v.value()),
               need);
  }
  for (const CodeValue& v : kCodeValues) {
    if (!readBy(v.readers)) continue;
    const std::string need = codeNeed(v);
    if (!need.empty()) addFinding(findings, std::string(v.label), v.where, 0, std::to_string(v.value()), need);
  }
}

// The column's piercing element: one of its elements, or none (0, or the one past the last, which
// page 2 shows when the whole system is submerged); the free switch FRESLM as page 3's attachment
// type sets it.
void columnFindings(std::vector<RunFinding>& findings) {
  const Tpcm& t = TPCM;
  const int n = elements();
  if (t.IPIERC < 0 || t.IPIERC > n + 1) {
    addFinding(findings, "Salm element that pierces water", {2, 6}, 0, std::to_string(t.IPIERC),
               "a value from 0 to " + std::to_string(n + 1) + " (the number of elements and one more)");
  }
  const bool free = t.IARCO == kFreeSalm;
  if ((t.FRESLM != 0) != free && t.IARCO >= kFreeSalm && t.IARCO <= kLastAttachment) {
    addFinding(findings, "Free Salm switch FRESLM", {0, 0, 0, 2471}, 0, std::to_string(t.FRESLM),
               std::string(free ? "1" : "0") + " for the attachment " + attachmentName(t.IARCO) + " (page 3, element " +
                   std::to_string(n) + ", item 13); the editor sets it when page 3 is left");
  }
}

// ---- Warnings of values against others: steep seas, waves breaking at part of the grid, the
// offset step ----

// A wave system of spectrum type `type`, significant height H and typed peak period T that its
// checks take (systemHeight), with the warnings of checks/sea_steepness: steeper than a fifteenth of
// the wave length of the period its type takes, higher than 0.6 of the water depth. The user's
// spectra are warned of by the sea they give (run_checks).
void seaSteepness(std::vector<RunFinding>& findings, const std::string& label, const Where& height,
                  const Where& periodAt, std::int32_t type, float H, float T) {
  if (userDefinedSpectrum(type)) return;
  const bool hasPeriod = takesPeakPeriod(type);
  const float taken = hasPeriod ? periodTaken(type, T) : kNoValue;
  // A height that is no positive number, or that its bound refuses, has its finding already.
  const float L = hasPeriod && wavePeriod(taken) ? waveLength(taken) : 0.0f;
  if (!sound(H) || !sound(depth()) || higherThanWater(H) || steeperThanBreaking(H, L) || !seaWarned(H, L)) return;
  const std::string peak = messageValue(taken) + " s (" + periodTakenAt(type, whereText(periodAt, 0)) + ")";
  for (const std::string& why : seaWarnings(H, L, peak)) addValueWarning(findings, label, height, messageValue(H), why);
}

// The sea an Ochi-Hubble sea's components make together, warned of as any sea; one that breaks is
// refused by its components' bounds, and one whose components fail their own checks has their
// findings.
void componentsSteepness(std::vector<RunFinding>& findings) {
  if (ochiComponents() < 2 || !sound(depth())) return;
  const std::optional<Components> c = components(0);
  if (!c) return;
  const ComponentsSea sea = componentsSeaWith(*c, 0, 0.0f);
  if (!sea.hasPeak || breaks(sea)) return;
  const auto H = static_cast<float>(sea.height);
  const float L = waveLength(sea.peakPeriod);
  if (!seaWarned(H, L)) return;
  for (const std::string& why : seaWarnings(H, L, messageValue(sea.peakPeriod) + " s (their largest density)")) {
    addValueWarning(findings, "Significant height of the Ochi-Hubble components together", {15, 6},
                    messageValue(H), why);
  }
}

void seaStateFindings(std::vector<RunFinding>& findings) {
  const Tpcm& t = TPCM;
  if (randomSea()) {
    const int n = seaRows();
    for (int k = 1; k <= n; ++k) {
      seaSteepness(findings, n > 1 ? "Significant height " + std::to_string(k) : "Significant height", {15, 6},
                   {15, 7}, t.WAVTYP, t.SWHT(k), t.SIGPD(k));
    }
    if (hasComponents(t.WAVTYP)) componentsSteepness(findings);
  }
  if (swell()) seaSteepness(findings, "Swell significant height", {16, 6}, {16, 7}, t.SWLTYP, t.SWELHT, t.SWELPD);
  if (secondSwell()) {
    seaSteepness(findings, "Second swell significant height", {16, 26}, {16, 27}, t.SWLTYP2, t.SWELHT2,
                 t.SWELPD2);
  }
}

// Regular waves that break at part of the grid of periods (higher than a seventh of the wave length
// of those periods) but not at all of it, which their bound refuses (heightOrSlope): the operators
// there are those of a wave no sea holds.
void regularWaveFindings(std::vector<RunFinding>& findings) {
  const Tpcm& t = TPCM;
  if (!waveStages() || t.LEXTND != 0 || t.LSLPHT != 0) return;
  const float H = t.SLPHT;
  if (!sound(H) || !sound(depth()) || refuses(heightOrSlope(0), H)) return;  // its bound's finding
  // The wave length grows with the period: a wave that the shortest period's length holds breaks at
  // no period of the grid, and one that breaks at a period breaks at every shorter one.
  float shortest = std::numeric_limits<float>::infinity();
  for (int i = 1; i <= periods(); ++i) shortest = std::min(shortest, t.T(i));
  const float shortestLength = waveLength(shortest);
  if (shortestLength > 0.0f && !steeperThanBreaking(H, shortestLength)) return;
  float breaksUpTo = 0.0f;
  for (int i = 1; i <= periods(); ++i) {
    const float T = t.T(i);
    const float L = waveLength(T);
    if (!(L > 0.0f)) return;  // a period without a wave length: its own finding
    if (steeperThanBreaking(H, L)) breaksUpTo = std::max(breaksUpTo, T);
  }
  if (breaksUpTo == 0.0f) return;
  addValueWarning(findings, "Wave height or slope", {14, 4}, messageValue(H),
                  "it breaks (is higher than a seventh of the wave length) at the periods of up to " +
                      messageValue(breaksUpTo) +
                      " s (page 14, item 2): the responses there are those of a wave no sea holds");
}

// The statics take an offset step of 0 as 1 (a foot or a metre), the step of the auxiliary table;
// where the offset report's pass would show more states than it holds at that, the pass steps by the
// least increment that it shows (offsetIncrementForNone, statics/stsalm). The warning names the
// step the pass takes where the checks know the table's offset range (a buoyant riser's), and where
// only the statics find it, says that it may be that least increment.
void offsetStepWarning(std::vector<RunFinding>& findings) {
  const Tpcm& t = TPCM;
  if (!attached() || t.NELEM < 1 || t.OFFINC != 0.0f) return;
  const bool offsetPass = offsetPassRuns(t.STAMOT, t.NELEM, t.FRESLM, t.LOFFST, t.LTABL);
  if (!offsetPass && t.AUXTBL == 0) return;
  const std::string one = messageValue(kOffsetIncrementForNone) + lengthUnit();
  const std::string room = "the " + std::to_string(kMaxTablePoints) + " offset states the report holds";
  std::string why = "the statics take ";
  if (!offsetPass) {
    why += one + " in its place, the step of the auxiliary offset table";
  } else if (const std::optional<HeldRiser> riser = sound(depth()) ? spannedRiser() : std::nullopt;
             riser && heldAtWidest(*riser, kOffsetIncrementForNone)) {
    why += one + " in its place, the step of the static offset report";
  } else if (const std::optional<float> span = riser ? riserSpan(*riser) : std::nullopt) {
    const float step = offsetIncrementForNone(*span, kMaxTablePoints);
    why += messageValue(step) + lengthUnit() + " in its place, the step of the static offset report";
    if (step != kOffsetIncrementForNone) {
      why += ": the least increment that it shows, as " + one + " gives more than " + room +
             " over the load-offset table's " + messageValue(*span) + lengthUnit();
    }
  } else {
    why += one + " in its place, the step of the static offset report; where that gives more than " + room +
           " over the load-offset table's offset range (which only the statics find), they take the least "
           "increment that it shows";
  }
  addValueWarning(findings, "Offset increment for static offset table", {2, 3}, messageValue(0.0f), why);
}

// ---- The user's coefficient tables of LOWDAT ----

constexpr int kLowdatRows = 21;
// Wind and current coefficients of hulls stay within about 10 in size (a current's lateral one in
// water barely deeper than the draft); ten times that is no hull's.
constexpr float kLargestLoadCoefficient = 100.0f;

void lowdatTableFindings(std::vector<RunFinding>& findings, std::string_view load, bool read, std::int32_t word,
                         int item, std::int32_t count, const Arr<float, kLowdatRows>& angles,
                         const Arr<float, kLowdatRows, 3>& coefficients) {
  if (!read) return;
  bool used[3] = {};
  bool any = false;
  for (int d = 1; d <= 3; ++d) {
    used[d - 1] = NIBVAL(word, d, TPCM.EDUNIT) == kModelLowdatTable;
    any = any || used[d - 1];
  }
  if (!any) return;
  const std::string table = "LOWDAT " + std::string(load) + " table";
  // A table with no row at all is the empty table's finding.
  if (count < 1) return;
  if (count < 2 || count > kLowdatRows) {
    addFinding(findings, table + ": number of angles", {8, item, 1}, 0, std::to_string(count),
               "a value from 2 to " + std::to_string(kLowdatRows));
    return;
  }
  static const char* const kColumn[3] = {"Cx", "Cy", "Cz"};
  for (int row = 1; row <= count; ++row) {
    const float a = angles(row);
    const std::string rowText = table + ", row " + std::to_string(row);
    if (!withinBounds(a, 0.0f, 180.0f)) {
      addFinding(findings, rowText + ", attack angle", {8, item, 2}, 0, messageValue(a),
                 "an angle from 0.00 to 180.00 degrees (the table spans the half circle)");
    }
    for (int d = 1; d <= 3; ++d) {
      if (!used[d - 1]) continue;
      const float c = coefficients(row, d);
      if (!aboveBound(std::fabs(c), kLargestLoadCoefficient)) continue;
      const Range sized = between(-kLargestLoadCoefficient, kLargestLoadCoefficient,
                                  "ten times a hull's largest coefficients");
      addFinding(findings, rowText + ", " + kColumn[d - 1], {8, item, 3}, 0, refusedValueText(sized, c),
                 std::isfinite(c) ? rangeText(sized) : std::string("a finite number"));
    }
  }
}

void lowdatFindings(std::vector<RunFinding>& findings) {
  const Tpcm& t = TPCM;
  const Lowcof& c = LOWCOF;
  lowdatTableFindings(findings, "wind", runEvaluatesWindCoefficients(), t.LWBARG, kWindTableItem, c.NUWNPT, c.UWNANG,
                      c.UWNCFS);
  lowdatTableFindings(findings, "current", runEvaluatesCurrentCoefficients(), t.LCBARG, kCurrentTableItem, c.NUCRPT,
                      c.UCRANG, c.UCRCFS);
}

}  // namespace

float runSpreadingIndex() { return takenAsBound(TPCM.COSEXP, 0.0f, kLargestSpreadingIndex); }

float runOchiLambda(int j) { return takenAsBound(TPCM.OCHI_LAMBDA(j), 0.0f, kLargestOchiLambda); }

float swellGridPosition(float period) {
  const Tpcm& t = TPCM;
  return (period - t.T(1)) / (t.T(2) - t.T(1)) + 1.5f;
}

void valueRangeFindings(std::vector<RunFinding>& findings) {
  const LeanedPass pass;
  floatValueFindings(findings);
  seaStateFindings(findings);
  regularWaveFindings(findings);
  offsetStepWarning(findings);
  lowdatFindings(findings);
  codeFindings(findings);
  columnFindings(findings);
}

std::string admittedRange(const float& word) {
  for (const FloatValue& v : kFloatValues) {
    for (int k = 1; k <= v.count(); ++k) {
      if (&v.value(k) == &word) return rangeText(admitted(v, k, word));
    }
  }
  return {};
}

std::string refusedValue(const float& word) {
  for (const FloatValue& v : kFloatValues) {
    for (int k = 1; k <= v.count(); ++k) {
      if (&v.value(k) == &word) return floatShown(v, k);
    }
  }
  return messageValue(word);
}

bool valueRead(const float& word) {
  for (const FloatValue& v : kFloatValues) {
    for (int k = 1; k <= v.count(); ++k) {
      if (&v.value(k) == &word) return readBy(v.readers);
    }
  }
  return false;
}

std::vector<RegisteredValue> registeredValues() {
  const auto offsetOf = [](const void* word) {
    return static_cast<std::size_t>(static_cast<const std::byte*>(word) - reinterpret_cast<const std::byte*>(&TPCM));
  };
  std::vector<RegisteredValue> values;
  for (const FloatValue& v : kFloatValues) {
    const int n = v.count();
    for (int k = 1; k <= n; ++k) {
      values.push_back({floatLabel(v, k, n), whereText(v.where, v.element ? k : 0), offsetOf(&v.value(k)), false,
                        storedPerShown(v), readBy(v.readers), readingStages(v.readers),
                        [&v, k] { return floatNeed(v, k); }, [&v, k] {
                          // With the word refused (no number), as a refusal names it: a bound that spares a
                          // passing value what it need not compose (a room, a joint's loads) composes it.
                          float& word = v.value(k);
                          const float kept = word;
                          word = kNoValue;
                          std::string text = rangeText(admitted(v, k, word));
                          word = kept;
                          return text;
                        }});
    }
  }
  for (const IntValue& v : kIntValues) {
    values.push_back({std::string(v.label), whereText(v.where, v.lastElement ? elements() : 0), offsetOf(&v.value()),
                      true, 1.0f, readBy(v.readers), readingStages(v.readers), [&v] { return intNeed(v); },
                      [&v] { return intRangeText(v); }});
  }
  for (const CodeValue& v : kCodeValues) {
    values.push_back({std::string(v.label), whereText(v.where, 0), offsetOf(&v.value()), true, 1.0f,
                      readBy(v.readers), readingStages(v.readers), [&v] { return codeNeed(v); },
                      [&v] { return v.choices(); }});
  }
  return values;
}

}  // namespace qv
