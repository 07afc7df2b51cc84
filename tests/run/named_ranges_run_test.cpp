// Every value inside the range a refusal of it names runs, held over every value of the registry of
// bounds (checks/value_ranges) on both examples, every user's case (tests/e2e/cases) and a case of
// each hull model that no such case reaches with its stages (the tanker example's yoke holding the
// disc buoy and the semi-submersible, registry_runs.h: kHullCases), each with the stages that read
// the values on: the vessel's stages (TPCM.LQUAS) and the wave-frequency dynamics (TPCM.LDYN). Every
// case runs with both on but where turning one on makes the case's own run stop, where it runs as it
// stands; today every case runs with both on (fpso-yoke-40m and the semi-submersible, the cases
// without the dynamics, run them), and the hull models' cases run to their end through both. Three
// cases stop as they stand, on a stop of a stage that names what to change (pendular-60m,
// pendular-75m, riser-disc): their values run up to it. Values that no stage of the run reads are
// left out (RegisteredValue::read).
//
// For every value read, the range its checks admit as a refusal of it names it (RegisteredValue::
// admits), read as a user reads it (testing_support::readRange), gives the points typed:
//
//   - each closed end as printed (0 where named apart, both signs of a range of sizes, the least
//     size of one that leaves out the values around 0), and for an open end ("above 0", "to below
//     19.75") the first figure inside it, one last printed digit in;
//   - the middle of each side (a side open at one end spans ten times the size of its other end, and
//     at least 10; a side of "0 or a value of at most B" spans from 0; no middle at 0 where 0 is
//     left out);
//   - whole numbers all where the range spans 12 or less, else its ends, their neighbours and its
//     middle, but those it leaves out; every code a list names, and for a force-model word of page 8
//     each code of its list in all three fields, as the page stores a model chosen for every
//     direction.
//
// Each point, as the page stores it (a 4-byte float of the figure times the unit it is shown in, the
// speed in knots), must run to its end with status 0, or stop with status 1 on a refusal that names
// another value or on a stop of a stage that names what to change (see unsoundStop), never refused
// by a check that names the same value ("<label> (<where>) is"); with status 0 no report or plot file
// may hold a field of asterisks or a figure that is NaN or Inf, nor a report a labelled field left
// blank, nor the messages file a NaN or Inf or a warning of a force model the run does not have (see
// misprints.h). No refusal, at any point and just beyond each end (one last digit past a closed end,
// an open end itself), names an empty range.
//
// The code law: a code (a hull model, page 8's force model in each direction, a spectrum; kCodeLabels)
// is refused, naming it, exactly where the list its refusal names does not name it: every code from
// one below the list's least to two above its largest, and for a force-model word each of its three
// fields at every code a 4-bit field holds (0 to 15), the others as the case has them, and every such
// code in all three fields. With the runs of the codes listed, a code the list admits but no stage
// has (a drift model's code whose forces the run takes as 0, warning that they are not implemented,
// and whose name the low-frequency report leaves blank) fails either way.
//
// The runs are the runner's own, in this process, in a fresh folder holding the case's files. A
// point that a finding of the run's checks refuses is judged by the findings, without a run: the
// runner stops on the first fatal one before any stage. The others run in batches of many values,
// each at one of its points: a batch that runs to its end clean (or, where the case's own run stops,
// that stops on the same stop) holds for every value in it; one that does not is split until each
// value runs alone, and only a value that fails alone fails (two values together may stop soundly:
// two lengths at their ends make a column longer than the water is deep). The points at which a case
// meets a fault of the program not mended yet are left out of the runs, each named (kKnownFaults).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/period_grid.h"
#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "checks/value_ranges.h"
#include "registry_runs.h"
#include "support/checks.h"
#include "dataset/run_stages.h"
#include "checks/riser_judge.h"
#include "run/analysis_run.h"
#include "util/fatal.h"

namespace qv {
namespace {

using testing_support::caseDataSet;
using testing_support::caseNames;
using testing_support::contains;
using testing_support::flatMessage;
using testing_support::floatOf;
using testing_support::messageOf;
using testing_support::misprints;
using testing_support::NamedRange;
using testing_support::names;
using testing_support::orderedOf;
using testing_support::Outcome;
using testing_support::readRange;
using testing_support::registryFindings;
using testing_support::RegistryRun;

// ---- the points of a named range ----

// A word of the data set at one point of its value's named range.
struct Point {
  const RegisteredValue* value;
  std::int64_t at;   // a float's bits in their order, or an integer
  std::string what;  // "the end 0.00", "inside: 12.50"
  std::string range;  // the range named, as a refusal names it
};

// A figure as a user types it: two decimals, or five significant digits where two decimals would
// lose it (as a message prints such figures).
std::string typedFigure(double x) {
  char text[40];
  const double size = std::fabs(x);
  if (size != 0.0 && (size < 0.01 || size >= 1.0e7)) std::snprintf(text, sizeof text, "%.4E", x);
  else std::snprintf(text, sizeof text, "%.2f", x);
  return text;
}

// The figure as the page stores it.
std::int64_t stored(const RegisteredValue& v, const std::string& figure) {
  if (v.integer) return std::stoll(figure);
  return orderedOf(std::strtof(figure.c_str(), nullptr) * v.perShown);
}

// The step of a figure's last printed digit: a hundredth, or the last of five significant digits.
double lastDigit(const std::string& figure) {
  const std::size_t e = figure.find('E');
  if (e == std::string::npos) return 0.01;
  return 1.0e-4 * std::pow(10.0, std::stod(figure.substr(e + 1)));
}

// The points of `v` inside its named range `r` (beyond it where `beyond`: one last digit past each
// end, for the refusals only), each as the page stores it.
std::vector<Point> pointsOf(const RegisteredValue& v, const std::string& named, const NamedRange& r, bool beyond) {
  std::vector<Point> points;
  const auto add = [&](const std::string& figure, const std::string& what) {
    const std::int64_t at = stored(v, figure);
    for (const Point& p : points)
      if (p.at == at) return;
    points.push_back({&v, at, what + " " + figure, named});
  };
  if (!r.fieldCodes.empty()) {
    // A force-model word: each code of its list in all three fields, as page 8 stores a model chosen
    // for every direction.
    if (!beyond)
      for (const int code : r.fieldCodes)
        add(std::to_string(0x111 * code), "the code " + std::to_string(code) + " in each field:");
    return points;
  }
  if (!r.listed.empty()) {
    if (!beyond)
      for (const std::string& code : r.listed) add(code, "the code");
    return points;
  }
  if (r.zero && !beyond) add("0", "the 0 apart");
  const auto figureOf = [](const std::optional<testing_support::NamedEnd>& e) {
    return e ? std::optional<double>(std::stod(e->figure)) : std::nullopt;
  };
  if (v.integer) {
    if (!r.low || !r.high) return points;
    const std::int64_t lo = std::stoll(r.low->figure), hi = std::stoll(r.high->figure);
    const auto left = [&r](std::int64_t n) {
      return std::find(r.but.begin(), r.but.end(), std::to_string(n)) != r.but.end();
    };
    if (beyond) {
      add(std::to_string(lo - 1), "beyond the end");
      add(std::to_string(hi + 1), "beyond the end");
      return points;
    }
    std::vector<std::int64_t> whole;
    if (hi - lo <= 12) {
      for (std::int64_t n = lo; n <= hi; ++n) whole.push_back(n);
    } else {
      whole = {lo, lo + 1, lo + (hi - lo) / 2, hi - 1, hi};
    }
    for (const std::int64_t n : whole)
      if (!left(n)) add(std::to_string(n), n == lo || n == hi ? "the end" : "inside:");
    return points;
  }
  // One side of a range of figures: from `lo` to `hi` (either absent: open-ended), with the sign.
  const auto side = [&](std::optional<testing_support::NamedEnd> lo, std::optional<testing_support::NamedEnd> hi) {
    const std::optional<double> a = figureOf(lo), b = figureOf(hi);
    if (beyond) {
      if (a) add(typedFigure(*a - lastDigit(lo->figure) * (lo->open ? 0.0 : 1.0)), "beyond the end");
      if (b) add(typedFigure(*b + lastDigit(hi->figure) * (hi->open ? 0.0 : 1.0)), "beyond the end");
      return;
    }
    std::optional<double> first, last;  // the points nearest each end
    if (a) {
      if (lo->open) add(typedFigure(*a + lastDigit(lo->figure)), "the first figure above the open end");
      else add(lo->figure, "the end");
      first = *a;
    }
    if (b) {
      if (hi->open) add(typedFigure(*b - lastDigit(hi->figure)), "the last figure below the open end");
      else add(hi->figure, "the end");
      last = *b;
    }
    // "0 or a value of at most B": the side from 0 named apart.
    if (!first && last && r.zero && *last > 0.0) first = 0.0;
    // An open-ended side: a decade beyond its end, or 10 from an end at 0.
    if (first && !last) last = *first + 10.0 * std::max(1.0, std::fabs(*first));
    if (last && !first) first = *last - 10.0 * std::max(1.0, std::fabs(*last));
    if (!first || !last || !(*last > *first)) return;
    const double middle = *first + (*last - *first) / 2.0;
    if (!(r.otherThanZero && std::fabs(middle) < 0.005)) add(typedFigure(middle), "the middle:");
  };
  const auto mirrored = [](std::optional<testing_support::NamedEnd> e) {
    if (e) e->figure = e->figure[0] == '-' ? e->figure.substr(1) : "-" + e->figure;
    return e;
  };
  if (r.leastSize) {
    // From the least size to the upper end, either sign.
    const testing_support::NamedEnd least{*r.leastSize, false};
    side(least, r.high);
    side(mirrored(r.high), mirrored(least));
  } else if (r.inSize) {
    side(r.low, r.high);
    side(mirrored(r.high), mirrored(r.low));
  } else {
    side(r.low, r.high);
  }
  return points;
}

// ---- the code law ----

// The codes of the data set: values that choose from a list (a hull model, a force model in each
// direction of page 8, a spectrum) rather than amounts, by their labels in the registry.
constexpr const char* kCodeLabels[] = {
    "Vessel type for simulation",
    "Wind force model",
    "Current force model",
    "Wave force model",
    "Wave type (the list's number less 1)",
    "Swell type (the list's number less 1)",
    "Second swell type (the list's number less 1)",
};
bool isCode(const RegisteredValue& v) {
  return std::any_of(std::begin(kCodeLabels), std::end(kCodeLabels), [&v](const char* l) { return v.label == l; });
}

// The 4-bit field n (from 1, the lowest) of a force-model word.
int fieldOf(std::int64_t word, int n) { return static_cast<int>((word >> (4 * (n - 1))) & 15); }

// Whether the list a refusal names (`r`) names the code `word`: one of the codes listed, a whole
// number of its range but those it leaves out, or for a force-model word a code of its list in each
// of its fields 1 to 3 (those beyond are read by no stage).
bool namesCode(const NamedRange& r, std::int64_t word) {
  if (!r.fieldCodes.empty()) {
    for (int n = 1; n <= 3; ++n)
      if (std::find(r.fieldCodes.begin(), r.fieldCodes.end(), fieldOf(word, n)) == r.fieldCodes.end()) return false;
    return word >= 0;
  }
  if (!r.listed.empty()) return std::find(r.listed.begin(), r.listed.end(), std::to_string(word)) != r.listed.end();
  if (!r.low || !r.high) return false;
  return word >= std::stoll(r.low->figure) && word <= std::stoll(r.high->figure) &&
         std::find(r.but.begin(), r.but.end(), std::to_string(word)) == r.but.end();
}

// The codes around the list a refusal names: for a list or a range of codes, every code from one
// below its least to two above its largest; for a force-model word (`own` as the case holds it),
// each of its fields 1 to 3 at every code a 4-bit field holds, 0 to 15, the others as `own` has
// them, and every such code in all three fields.
std::vector<std::int64_t> codesAround(const NamedRange& r, std::int64_t own) {
  std::vector<std::int64_t> words;
  if (!r.fieldCodes.empty()) {
    for (int code = 0; code <= 15; ++code) {
      words.push_back(0x111 * code);
      for (int n = 1; n <= 3; ++n) {
        const int shift = 4 * (n - 1);
        words.push_back((own & ~(std::int64_t{15} << shift)) | (std::int64_t{code} << shift));
      }
    }
    return words;
  }
  std::vector<std::int64_t> named;
  for (const std::string& code : r.listed) named.push_back(std::stoll(code));
  if (r.low && r.high) named.insert(named.end(), {std::stoll(r.low->figure), std::stoll(r.high->figure)});
  if (named.empty()) return words;
  const auto [least, largest] = std::minmax_element(named.begin(), named.end());
  for (std::int64_t code = *least - 1; code <= *largest + 2; ++code) words.push_back(code);
  return words;
}

// ---- faults of the program left out ----

// The points at which a case meets a fault of the program that is not mended yet, each named: the
// case, the value's label and the point's figure as typed. They are left out of the runs (their
// findings are judged); each goes when its fault is mended.
struct KnownFault {
  const char* caseName;
  const char* label;
  const char* figure;
};
// A fault found is added here, named, until it is mended.
constexpr std::array<KnownFault, 1> kKnownFaults{{
    // The pendular mass at the weight field's end: the top's vertical load of the statics table's
    // upper rows, the mass's weight and the column's pull, overflows its field (the weight's range
    // bounds the weight alone, not the loads the table's rows print with it).
    {"barge-pendular-300ft", "Total dry weight of element", "999990.00"},
}};
const KnownFault* knownFault(const std::string& caseName, const Point& p) {
  for (const KnownFault& k : kKnownFaults) {
    const std::string figure = std::string(" ") + k.figure;
    if (caseName == k.caseName && p.value->label == k.label && p.what.size() >= figure.size() &&
        p.what.compare(p.what.size() - figure.size(), figure.size(), figure) == 0)
      return &k;
  }
  return nullptr;
}

// ---- what a refusal names, and what a run prints ----

// Whether a range as named admits no value: its low end above its high end (or at it, one of them
// open), or its least size above its high end.
bool empty(const NamedRange& r) {
  if (!r.listed.empty() || r.zero) return false;
  const auto at = [](const testing_support::NamedEnd& e) { return std::stod(e.figure); };
  if (r.low && r.high && (at(*r.low) > at(*r.high) || (at(*r.low) == at(*r.high) && (r.low->open || r.high->open))))
    return true;
  return r.leastSize && r.high && std::stod(*r.leastSize) > at(*r.high);
}

// What is wrong with the ranges that `findings` name: each empty one and each one this reader cannot
// read, with its message.
std::vector<std::string> emptyRanges(const std::vector<RunFinding>& findings) {
  std::vector<std::string> wrong;
  for (const RunFinding& f : findings) {
    if (!f.fatal) continue;
    const std::string message = messageOf(f);
    const std::size_t needs = message.find("the analysis needs ");
    if (needs == std::string::npos) continue;
    const std::string need = message.substr(needs + 19);
    if (need.rfind("no value", 0) == 0) {
      wrong.push_back("names an empty range: " + message);
      continue;
    }
    const std::optional<NamedRange> r = readRange(need);
    if (!r) wrong.push_back("names a range this reader cannot read: " + message);
    else if (empty(*r)) wrong.push_back("names an empty range: " + message);
  }
  return wrong;
}

// Whether a stop is one a user can act on, decided from the stops the points meet: it is no internal
// error and it names what to change. An internal error names nothing to change: a routine's error
// code (" >>> IER = "), a call for help ("Please contact", a pause for a key an unattended run
// cannot press), a result that is no number ("is not a number", "is infinite": the stages' rule of
// finite values, a damping or frequency that is no number), a search that found nothing and names
// the data only as a whole ("determination failure", "no equilibrium found ... Check the elements and
// the attachment (pages 2 and 3)"). A sound stop names an item of a page ("page 2, item 6", "page 3,
// items 2, 3 and 5", "page 5: KMT", "option 7 or 8, page 3", "On page 8, choose ... (item 5)"), or a value
// of the data set or of a user's file in the findings'
// words ("row 2 (a depth) is 0.00; the analysis needs ..."), or a user's file and its line; a stop
// that names only a page ("The swell peak period 999.99 s (page 16) is nearest to none of the wave
// periods") or nothing ("the user-defined wave spectrum typed in the data set has no positive
// ordinate") leaves the user to guess.
std::optional<std::string> unsoundStop(const Outcome& o) {
  const std::string text = o.stop + o.screen;
  for (const char* internal : {" >>> IER = ", "Please contact", "press any letter key", "is not a number",
                               "is infinite", "determination failure", "no equilibrium found"}) {
    if (contains(text, internal)) return std::string("an internal error (\"") + internal + "\")";
  }
  static const std::regex named(
      R"(\bpage [0-9]+, items? [0-9]|\bitem [0-9]+ of page [0-9]+|\bpage [0-9]+: |\boption [0-9]+(?: or [0-9]+)?, page [0-9]+|; the analysis needs |\bline [0-9]+|\b[Oo]n page [0-9]+, [^.]*\(items? [0-9]+)");
  // A missing user's file, named with what to choose instead or where to put it.
  if (contains(o.stop, " is missing") && contains(o.stop, "put the file")) return std::nullopt;
  if (!std::regex_search(flatMessage(o.stop), named)) return std::string("a stop that names nothing to change");
  return std::nullopt;
}

// The first lines of a run's stop, for a failure's message.
std::string stopLines(const Outcome& o) {
  std::istringstream lines(o.stop);
  std::string shown;
  int n = 0;
  for (std::string line; n < 6 && std::getline(lines, line); ++n) shown += "\n    " + line;
  return shown;
}

// A stop that refuses the value `v` itself: it names the value with its figure ("<label> (<where>)
// is", as the findings of the checks do), or its first sentence names the value's page and item,
// "(<where>)", as what it is about. A stage that stops on a value it names so says that value is
// wrong: the statics report's "STPRT: the offset increment for the static offset table (page 2, item
// 3), 0.03 meters, gives 1177 offset states ...; at most 90 are reported. Use an increment of at
// least 0.40 meters." refuses the increment inside the range its checks named. A stop that names the
// value's page and item only later, among the changes that would clear what stopped it (a buoyant
// riser's judge: "Lengthen element 1 ... (page 3, item 2), ... or lower the keel: reduce the water
// depth (page 1, item 4) ..."), is about something else, which the value is one way to mend: a sound
// stop on another check, as a stop that names the column's elements together ("(page 3, items 2, 3
// and 5)") is.
bool stopRefuses(const std::string& stop, const RegisteredValue& v) {
  const std::string text = flatMessage(stop);
  if (contains(text, " " + v.label + " (" + v.where + ") is ")) return true;
  // A code that reads a user's file the case's folder lacks stops on the file, which it names with
  // where to put it or what to choose instead: the code is the user's, the file is missing.
  if (contains(text.substr(0, text.find(';')), "\" is missing") || contains(text, "file not found")) return false;
  std::size_t end = 0;
  while ((end = text.find('.', end)) != std::string::npos && end + 1 < text.size() && text[end + 1] != ' ') ++end;
  const std::string first = text.substr(0, end);
  for (const char after : {')', ',', ';'})
    if (contains(first, "(" + v.where + after)) return true;
  return false;
}

// ---- the fixture ----

// The stages a run of a point takes, as the test sets them in the data set: the statics alone (an
// attached column without its vessel's stages, a free one without its dynamics), every stage but the
// wave-frequency dynamics, or every stage of the case.
enum class Reach { kStatics, kBeforeDynamics, kEvery };

// A buoyant riser's members in line, as the run's checks find them before any stage (riserBendFinding),
// whose refusal searches the changes that would clear them: a search that costs a run's time many
// times over. Read here from the judge's own entry points, only to choose which points run together:
// every point is judged on its own run or on the run of a batch that holds.
enum class Bend { kClear, kSmallestLoads, kEveryLoad };
Bend riserBend() {
  const std::optional<HeldRiser> riser = heldRiser();
  if (!riser) return Bend::kClear;
  const HeldColumnClearLoads clear = heldColumnClearLoads(riser->column, riser->height);
  if (clear.upper > 0.0 && clear.lower == 0.0) return Bend::kClear;
  return clear.upper > 0.0 ? Bend::kSmallestLoads : Bend::kEveryLoad;
}

class NamedRanges : public RegistryRun, public ::testing::WithParamInterface<testing_support::CaseConfig> {
 protected:
  void SetUp() override {
    RegistryRun::SetUp();
    const std::string& name = GetParam().name;
    const Tpcm t = caseDataSet(name);
    const auto on = [](Tpcm& d) {
      if (d.FRESLM == 0) d.LQUAS = 1;
      d.LDYN = 1;
    };
    Tpcm turned = t;
    on(turned);
    stagesOn_ = std::memcmp(&turned, &t, sizeof t) != 0;
    openCase(name, on);
    if (stagesOn_ && baseline_.status != -1) {
      // Turning the stages on stops the case's own run: the case as it stands.
      inputs_.clear();
      clearOutputs();
      stagesOn_ = false;
      openCase(name, [](Tpcm&) {});
    }
    raw_ = std::make_unique<Tpcm>();
    std::memcpy(static_cast<void*>(raw_.get()), image_.data(), std::min(image_.size(), sizeof(Tpcm)));
    run_ = stagesRun(*loaded_);
    TPCM = *loaded_;
    baselineBend_ = riserBend();
  }

  // The data set with `points` set, its stages cut back to `reach`.
  std::string image(Reach reach, const std::vector<Point>& points) const {
    std::string bytes = testing_support::edited(image_, [&](Tpcm& t) {
      if (reach == Reach::kBeforeDynamics || (reach == Reach::kStatics && t.FRESLM != 0)) t.LDYN = 0;
      if (reach == Reach::kStatics && t.FRESLM == 0) t.LQUAS = 0;
    });
    for (const Point& p : points) setWord(reinterpret_cast<std::byte*>(bytes.data()), *p.value, p.at);
    return bytes;
  }

  // The stages that the run of a point of `v` takes: those that read it, and the ones before them.
  Reach reachOf(const RegisteredValue& v) const {
    const RunStages dynamics = RunStages(RunStage::kAttachedDynamics) | RunStage::kFreeDynamics;
    bool beyondStatics = false;
    for (const RunStage stage : kRunStageOrder)
      if (stage != RunStage::kStatics && v.stages.has(stage)) beyondStatics = true;
    if (!beyondStatics) return Reach::kStatics;
    return v.stages.meets(dynamics) ? Reach::kEvery : Reach::kBeforeDynamics;
  }
  // Whether a run cut back to `reach` takes fewer stages than the case's run.
  bool cuts(Reach reach) const {
    const RunStages dynamics = RunStages(RunStage::kAttachedDynamics) | RunStage::kFreeDynamics;
    if (reach == Reach::kBeforeDynamics) return run_.meets(dynamics);
    if (reach == Reach::kStatics) return run_.meets(dynamics) || run_.has(RunStage::kVesselPasses);
    return false;
  }

  // The run of the case cut back to `reach`, with none of its values changed.
  const Outcome& baselineAt(Reach reach) {
    if (reach == Reach::kEvery || !cuts(reach)) return baseline_;
    auto at = baselines_.find(reach);
    if (at == baselines_.end()) at = baselines_.emplace(reach, outcomeOf(image(reach, {}))).first;
    return at->second;
  }

  // TPCM as the run checks the data set with `points` set: the words the run sets for itself before
  // the checks (setUpRunData) set again from the data set's own.
  void prepareChecked(const std::vector<Point>& points) {
    TPCM = *loaded_;
    LOWCOF = loadedLowcof_;
    TPCM.LSPM = raw_->LSPM;
    TPCM.NMOMT = raw_->NMOMT;
    TPCM.NACC = raw_->NACC;
    TPCM.LDSP = raw_->LDSP;
    for (int i = 1; i <= 3; ++i) TPCM.RACC(i, 1) = raw_->RACC(i, 1);
    for (const Point& p : points) setWord(reinterpret_cast<std::byte*>(&TPCM), *p.value, p.at);
    setUpRunData();
  }

  bool stagesOn_ = false;
  std::unique_ptr<Tpcm> raw_;
  RunStages run_;
  Bend baselineBend_ = Bend::kClear;
  std::map<Reach, Outcome> baselines_;
};

// How many points run together at most: a batch that does not hold is halved until each point that
// spoils it runs alone, and a smaller batch halves fewer times.
constexpr std::size_t kLargestBatch = 24;

TEST_P(NamedRanges, EveryValueInsideItsNamedRangeRunsOrStopsOnAnotherValue) {
  ASSERT_FALSE(values_.empty());
  RecordProperty("stages", stagesOn_ ? "the vessel and the dynamics turned on" : "as the case has them");
  // The case's own run is sound itself; a case built for a hull model runs to its end through the
  // vessel's stages and the dynamics. Every code of the registry is known here as one.
  if (GetParam().part == 0) {
    if (baseline_.status == -1) {
      EXPECT_EQ(misprints(baseline_), std::vector<std::string>{});
    } else {
      EXPECT_EQ(baseline_.status, 1) << baseline_.stop;
      EXPECT_FALSE(unsoundStop(baseline_)) << baseline_.stop;
    }
    if (testing_support::builtCase(GetParam().name) != nullptr) {
      EXPECT_EQ(baseline_.status, -1) << baseline_.stop;
      EXPECT_TRUE(run_.has(RunStage::kVesselPasses) && run_.has(RunStage::kAttachedDynamics));
    }
    for (const char* label : kCodeLabels) {
      const auto labelled = [label](const RegisteredValue& v) { return v.label == label; };
      EXPECT_TRUE(std::any_of(values_.begin(), values_.end(), labelled)) << label << " is no value of the registry";
    }
  }
  // The refusals of the registry's values, for the data set with `points` set, as the run checks it
  // before any stage.
  const auto refusals = [&](const std::vector<Point>& points, bool& fatal) {
    prepareChecked(points);
    const std::vector<RunFinding> findings = registryFindings();
    fatal = !periodsFitForSpectra() ||
            std::any_of(findings.begin(), findings.end(), [](const RunFinding& f) { return f.fatal; });
    return findings;
  };
  const auto described = [&](const Point& p) {
    return p.value->label + " (" + p.value->where + ") at " + p.what + " [stored " + figure(*p.value, p.at) +
           "] of \"" + p.range + "\"";
  };
  // The points a refusal of the registry judges without a run; the others to run, by value.
  std::vector<std::vector<Point>> pointsByValue;
  int judgedByFindings = 0, valueIndex = -1, codes = 0, leftOut = 0;
  for (const RegisteredValue& v : values_) {
    if (!v.read) continue;
    if (++valueIndex % GetParam().parts != GetParam().part) continue;
    ASSERT_LE(v.offset + 4, image_.size()) << v.where;
    TPCM = *loaded_;
    LOWCOF = loadedLowcof_;
    const std::string admits = v.admits();
    const std::optional<NamedRange> r = readRange(admits);
    if (!r) {
      ADD_FAILURE() << v.label << " (" << v.where << "): a range this reader cannot read: " << admits;
      continue;
    }
    if (empty(*r)) ADD_FAILURE() << v.label << " (" << v.where << ") is named an empty range: " << admits;
    bool fatal = false;
    for (const Point& p : pointsOf(v, admits, *r, true))
      for (const std::string& wrong : emptyRanges(refusals({p}, fatal))) ADD_FAILURE() << described(p) << ": " << wrong;
    std::vector<Point> toRun;
    for (const Point& p : pointsOf(v, admits, *r, false)) {
      const std::vector<RunFinding> findings = refusals({p}, fatal);
      for (const std::string& wrong : emptyRanges(findings)) ADD_FAILURE() << described(p) << ": " << wrong;
      for (const RunFinding& f : findings) {
        EXPECT_FALSE(f.fatal && names(f, v))
            << described(p) << ", inside the range named, is refused naming it:\n" << messageOf(f);
      }
      if (fatal) ++judgedByFindings;
      else if (knownFault(GetParam().name, p) != nullptr) ++leftOut;
      else toRun.push_back(p);
    }
    pointsByValue.push_back(toRun);
    // The code law: a code is refused, naming it, exactly where its list does not name it.
    if (!isCode(v)) continue;
    ++codes;
    for (const std::int64_t word : codesAround(*r, wordOf(v))) {
      const std::string what = r->fieldCodes.empty() ? "the code " + std::to_string(word)
                                                     : "the fields " + std::to_string(fieldOf(word, 1)) + ", " +
                                                           std::to_string(fieldOf(word, 2)) + " and " +
                                                           std::to_string(fieldOf(word, 3)) + ":";
      const Point p{&v, word, what, admits};
      const bool refused = testing_support::refuses(refusals({p}, fatal), v);
      EXPECT_EQ(refused, !namesCode(*r, word)) << described(p)
                                               << (refused ? " is refused, though its list names it"
                                                           : " is not refused, though its list does not name it");
    }
  }

  // A point judged on the run of it alone: to its end with no misprint, or a sound stop (status 1)
  // that does not refuse the point's own value.
  int runs = 0, checked = 0;
  const auto judgeAlone = [&](const Point& p, const Outcome& o) {
    if (o.status == -1) {
      const std::vector<std::string> found = misprints(o);
      std::string shown;
      for (std::size_t k = 0; k < found.size() && k < 4; ++k) shown += "\n    " + found[k];
      EXPECT_TRUE(found.empty()) << described(p) << " runs with status 0 printing " << found.size()
                                 << " lines it must not (misprints.h):" << shown;
      return;
    }
    if (o.status != 1) {
      ADD_FAILURE() << described(p) << " stops with status " << o.status << ":" << stopLines(o);
      return;
    }
    EXPECT_FALSE(stopRefuses(o.stop, *p.value)) << described(p) << " stops refusing it:" << stopLines(o);
    const std::optional<std::string> unsound = unsoundStop(o);
    EXPECT_FALSE(unsound) << described(p) << " stops in " << unsound.value_or("") << ":" << stopLines(o);
  };

  // Points gathered by value, each value's in a list of its own.
  const auto addByValue = [](std::vector<std::vector<Point>>& lists, const Point& p) {
    for (std::vector<Point>& list : lists)
      if (list.front().value == p.value) {
        list.push_back(p);
        return;
      }
    lists.push_back({p});
  };
  const auto holding = [](const Point&) {};

  // The points whose checks stop the run are judged on the checks' stop, without the stages: the
  // run stops there before any stage. A point whose riser the checks find in line is left to a run
  // that holds many (the case's own run stops so) or to its own: its stop's search is a run's time.
  std::vector<std::vector<Point>> bentLikeTheCase;
  std::vector<std::vector<Point>> passingByValue;
  for (const std::vector<Point>& points : pointsByValue) {
    std::vector<Point> passing;
    for (const Point& p : points) {
      const Reach reach = reachOf(*p.value);
      prepareChecked({p});
      const Bend bend = riserBend();
      if (bend != Bend::kClear && bend == baselineBend_ && baseline_.status == 1) {
        addByValue(bentLikeTheCase, p);
        continue;
      }
      ++checked;
      const Outcome o = checksOutcome(image(reach, {p}));
      if (o.status == -1) passing.push_back(p);
      else judgeAlone(p, o);
    }
    passingByValue.push_back(passing);
  }


  // Batches of points, each of a different value, that run together: a batch that runs to its end
  // clean, or stops soundly on the same stop as the case's own run at that reach, holds for every
  // point in it; one that does not is halved until each point that spoils it runs alone and is
  // judged alone (`alone`). A half whose other half held is known not to hold and halves without its
  // run. Two values together may stop soundly where neither does alone (two lengths at their ends
  // make a column longer than the water is deep): only a point that fails alone fails.
  const auto runBatches = [&](Reach reach, const std::vector<std::vector<Point>>& byValue,
                              const std::function<void(const Point&, const Outcome&)>& alone,
                              const std::function<void(const Point&)>& held) {
    const Outcome& base = baselineAt(reach);
    const std::string baseFirst = base.stop.substr(0, base.stop.find('\n'));
    const auto holds = [&](const Outcome& o, const std::vector<Point>& batch) {
      if (o.status == -1) return base.status == -1 && misprints(o).empty();
      if (base.status == -1 || o.status != 1 || unsoundStop(o)) return false;
      if (o.stop.substr(0, o.stop.find('\n')) != baseFirst) return false;
      return std::none_of(batch.begin(), batch.end(), [&o](const Point& p) { return stopRefuses(o.stop, *p.value); });
    };
    std::function<bool(const std::vector<Point>&, bool)> judge = [&](const std::vector<Point>& batch,
                                                                    bool knownNotToHold) {
      if (batch.size() > 1) {
        // Values that refuse each other, or a batch known not to hold, halve without a run.
        bool fatal = false;
        refusals(batch, fatal);
        if (fatal || knownNotToHold) {
          const auto half = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
          const bool firstHeld = judge({batch.begin(), half}, false);
          judge({half, batch.end()}, firstHeld && !fatal);
          return false;
        }
      }
      ++runs;
      const Outcome o = outcomeOf(image(reach, batch));
      if (batch.size() == 1) {
        alone(batch.front(), o);
        return true;
      }
      if (!holds(o, batch)) return judge(batch, true);
      for (const Point& p : batch) held(p);
      return true;
    };
    // The k-th point of every value together, in batches of at most kLargestBatch.
    std::vector<std::vector<Point>> rounds;
    for (const std::vector<Point>& points : byValue)
      for (std::size_t k = 0; k < points.size(); ++k) {
        if (rounds.size() <= k) rounds.emplace_back();
        rounds[k].push_back(points[k]);
      }
    for (const std::vector<Point>& round : rounds) {
      const std::size_t count = (round.size() + kLargestBatch - 1) / kLargestBatch;
      for (std::size_t b = 0; b < count; ++b) {
        const auto from = round.begin() + static_cast<std::ptrdiff_t>(b * round.size() / count);
        const auto to = round.begin() + static_cast<std::ptrdiff_t>((b + 1) * round.size() / count);
        judge({from, to}, false);
      }
    }
  };

  // The points whose riser the checks find in line as the case's own: together, expecting its stop.
  runBatches(Reach::kEvery, bentLikeTheCase, judgeAlone, holding);
  // Where the case runs stages after the statics, the points of values the statics read run the
  // statics alone first: a point that stops there is judged on that stop (the statics stop the same
  // way in the whole run, and what comes after them never runs); one that runs is judged on the
  // run of its own stages, or on this one where the statics alone read it.
  std::map<Reach, std::vector<std::vector<Point>>> byReach;
  const auto later = [&](const Point& p) {
    const Reach reach = reachOf(*p.value);
    addByValue(byReach[cuts(reach) ? reach : Reach::kEvery], p);
  };
  std::vector<std::vector<Point>> staticsFirst;
  for (const std::vector<Point>& points : passingByValue) {
    if (points.empty()) continue;
    const RegisteredValue& v = *points.front().value;
    if (cuts(Reach::kStatics) && v.stages.has(RunStage::kStatics)) staticsFirst.push_back(points);
    else for (const Point& p : points) later(p);
  }
  runBatches(
      Reach::kStatics, staticsFirst,
      [&](const Point& p, const Outcome& o) {
        if (o.status != -1 || reachOf(*p.value) == Reach::kStatics) judgeAlone(p, o);
        else later(p);
      },
      [&](const Point& p) {
        if (reachOf(*p.value) != Reach::kStatics) later(p);
      });
  for (const auto& [reach, lists] : byReach) runBatches(reach, lists, judgeAlone, holding);

  RecordProperty("codes", codes);
  RecordProperty("left_out_for_known_faults", leftOut);
  RecordProperty("refused_by_other_values", judgedByFindings);
  RecordProperty("judged_by_the_checks", checked);
  RecordProperty("runs", runs);
}

// Every case, and a case of each hull model no case reaches (registry_runs.h), with the stages that
// read its values on, its values in two parts run side by side.
std::vector<testing_support::CaseConfig> caseParts() {
  std::vector<std::string> names = caseNames();
  for (const std::string& name : testing_support::hullCaseNames()) names.push_back(name);
  std::vector<testing_support::CaseConfig> all;
  for (const std::string& name : names)
    for (int part = 0; part < 2; ++part) all.push_back({name, testing_support::CaseStages::kAsItStands, part, 2});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryCase, NamedRanges, ::testing::ValuesIn(caseParts()), testing_support::caseLabelOf);

}  // namespace
}  // namespace qv
