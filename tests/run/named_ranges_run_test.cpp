// Every value inside the range a refusal of it names runs, held over every value of the registry of
// bounds (dataset/value_ranges) on both examples and every user's case (tests/e2e/cases), each with
// the stages that read the values on: the vessel's stages (TPCM.LQUAS) and the wave-frequency
// dynamics (TPCM.LDYN). Every case runs with both on but where turning one on makes the case's own
// run stop, where it runs as it stands; today every case runs with both on (fpso-yoke-40m, the
// one case without the dynamics, runs them). Three cases stop as they stand, on a stop of a stage
// that names what to change (pendular-60m, pendular-75m, riser-disc): their values run up to it.
// Values that no stage of the run reads are left out (RegisteredValue::read).
//
// For every value read, the range its checks admit as a refusal of it names it (RegisteredValue::
// admits), read as a user reads it (testing_support::readRange), gives the points typed:
//
//   - each closed end as printed (0 where named apart, every code listed, both signs of a range of
//     sizes), and for an open end ("above 0", "to below 19.75") the first figure inside it;
//   - a hundredth of the span inside each end, and the middle (a range open at one side spans ten
//     times its end's size, or 10 from an end at 0); whole numbers all where they are few, else the
//     ends, their neighbours and the middle.
//
// Each point, as the page stores it (a 4-byte float of the figure times the unit it is shown in, the
// speed in knots), must run to its end with status 0, or stop with status 1 on a refusal that names
// another value or on a stop of a stage that names what to change (see soundStop), never refused by
// a check that names the same value ("<label> (<where>) is"); with status 0 no report or plot file
// may hold a field of asterisks (see misprints) or a figure that is NaN or Inf, nor the messages
// file a NaN or Inf. No refusal, at any point and just beyond each end, names an empty range.
//
// The runs are the runner's own, in this process, in a fresh folder holding the case's files. A
// point that a finding of the run's checks refuses is judged by the findings, without a run: the
// runner stops on the first fatal one before any stage. The others run in batches of many values,
// each at one of its points: a batch that runs to its end clean (or, where the case's own run stops,
// that stops on the same stop) holds for every value in it; one that does not is split until each
// value runs alone, and only a value that fails alone fails (two values together may stop soundly:
// two lengths at their ends make a column longer than the water is deep).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/run_checks.h"
#include "dataset/tpcm.h"
#include "dataset/value_ranges.h"
#include "registry_runs.h"
#include "support/checks.h"
#include "waves/period_grid.h"

namespace qv {
namespace {

using testing_support::caseDataSet;
using testing_support::caseNames;
using testing_support::contains;
using testing_support::flatMessage;
using testing_support::floatOf;
using testing_support::messageOf;
using testing_support::NamedRange;
using testing_support::names;
using testing_support::orderedOf;
using testing_support::Outcome;
using testing_support::readRange;
using testing_support::registryFindings;
using testing_support::RegistryRun;

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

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

// The periods [s] of the rows that a vessel under way meets more slowly than the grid's longest
// period (vessel/slow_encounter.h): those the run's warning names, between the end of its opening,
// "... of the grid (24.00 s):", and "motion that slow".
std::set<std::string> slowPeriods(const std::string& diagnostics) {
  std::set<std::string> periods;
  const std::size_t warning = diagnostics.find(" ++> Warning: under way at ");
  if (warning == std::string::npos) return periods;
  const std::size_t opening = diagnostics.find(" s):\n", warning);
  const std::size_t end = diagnostics.find("motion that slow", opening);
  if (opening == std::string::npos || end == std::string::npos) return periods;
  std::istringstream numbers(diagnostics.substr(opening + 5, end - opening - 5));
  for (std::string word; numbers >> word;) periods.insert(word);
  return periods;
}

// The fields of asterisks on a line, as "<the run of asterisks>"; none where the line is a frame of
// a report's title ("****  VII.  SALM MEMBER ...  ****", "**    **"): a line that begins and ends
// with a run of asterisks, with words or nothing between.
bool asteriskField(const std::string& line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::size_t last = line.find_last_not_of(' ');
  if (line.compare(first, 2, "**") == 0 && last >= first + 3 && line.compare(last - 1, 2, "**") == 0 &&
      line.find_first_not_of('*', first) <= last) {
    const std::size_t innerStart = line.find_first_not_of('*', first);
    const std::size_t innerEnd = line.find_last_not_of('*', last);
    const std::string inner =
        innerStart != std::string::npos && innerStart <= innerEnd ? line.substr(innerStart, innerEnd - innerStart + 1)
                                                                    : "";
    const bool words = std::any_of(inner.begin(), inner.end(), [](char c) { return std::isalpha(c) != 0; });
    if ((words || inner.find_first_not_of(' ') == std::string::npos) && !contains(inner, "**")) return false;
  }
  return contains(line, "**");
}

// A figure that is no number, as the report writers print one: NaN, Inf, Infinity (either sign).
bool notANumber(const std::string& line) {
  static const std::regex figure(R"((^|[^A-Za-z])[-+]?(NaN|Inf|Infinity)([^A-Za-z]|$))");
  return std::regex_search(line, figure);
}

// Whether a line of a plot file is a figure (or a field of asterisks in its place).
bool figureLine(const std::string& line) {
  return !line.empty() && line.find_first_not_of(" 0123456789.+-E*") == std::string::npos;
}

// The period [s] of each line of "DYNPLT.plt" that holds a figure of a curve, as the file prints it:
// after each curve's titles come the number of periods n and a count, then the n figures of the
// curve, the first curve of the file preceded by the n periods themselves.
std::map<int, std::string> plotPeriods(const std::vector<std::string>& lines) {
  std::map<int, std::string> periodOf;
  std::vector<std::string> periods;
  for (std::size_t at = 0; at < lines.size();) {
    if (figureLine(lines[at]) || at + 2 >= lines.size()) {
      ++at;
      continue;
    }
    std::size_t start = at;
    while (start < lines.size() && !figureLine(lines[start])) ++start;
    std::size_t end = start;
    while (end < lines.size() && figureLine(lines[end])) ++end;
    at = end;
    if (end - start < 3) continue;
    const long n = std::strtol(lines[start].c_str(), nullptr, 10);
    if (n < 1) continue;
    std::size_t first = start + 2;
    if (periods.empty() && first + static_cast<std::size_t>(n) <= end) {
      for (long k = 0; k < n; ++k) {
        std::istringstream figure(lines[first + static_cast<std::size_t>(k)]);
        std::string word;
        figure >> word;
        periods.push_back(word);
      }
      first += static_cast<std::size_t>(n);
    }
    for (std::size_t line = first; line < end && !periods.empty(); ++line)
      periodOf[static_cast<int>(line)] = periods[(line - first) % periods.size()];
  }
  return periodOf;
}

// Whether a record file (util/unformatted_io.h: length, 4-byte words, length) holds a word that is a
// float no number or infinite.
bool recordsHoldNotANumber(const std::string& bytes) {
  for (std::size_t at = 0; at + 4 <= bytes.size();) {
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + at, 4);
    const std::size_t data = at + 4;
    if (data + length + 4 > bytes.size()) return false;
    for (std::size_t word = data; word + 4 <= data + length; word += 4) {
      float x = 0.0f;
      std::memcpy(&x, bytes.data() + word, 4);
      if (!std::isfinite(x)) return true;
    }
    at = data + length + 4;
  }
  return false;
}

// What a run that ended with status 0 printed that it must not: a field of asterisks in a report or
// plot file (*.stxt, *.plt), or a NaN or Inf there, in the messages file or in the record files
// (YOKEMOT, MOMDAT), each as "<file>:<line>: <the line>". The one exception is the slow rows of a
// vessel under way, which the reports mark: TANKRAO's first field on a row of figures, the
// encounter period, prints asterisks only where the vessel meets the row at 1,000 s and more, far
// more slowly than the grid's longest period (a period of the grid is below 1,000 s); the rows of DYNOUT (and the figures of its curves in DYNPLT.plt) begin with the
// wave period, and those of the periods the run's warning names as met more slowly than the grid's
// longest period may print their figures as asterisks.
std::vector<std::string> misprints(const Outcome& o) {
  std::vector<std::string> found;
  const std::set<std::string> slow = slowPeriods(o.diagnostics);
  std::map<std::string, std::string> files = o.files;
  files["Diagnostics.stxt"] = o.diagnostics;
  const auto endsWith = [](const std::string& name, const std::string& end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  for (const auto& [name, text] : files) {
    if (name == "YOKEMOT" || name == "MOMDAT") {
      if (recordsHoldNotANumber(text)) found.push_back(name + " holds a value that is no number or infinite");
      continue;
    }
    if (!endsWith(name, ".stxt") && !endsWith(name, ".plt")) continue;
    const bool report = name != "Diagnostics.stxt";
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const std::map<int, std::string> periodOf =
        name == "DYNPLT.plt" && !slow.empty() ? plotPeriods(lines) : std::map<int, std::string>{};
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string& line = lines[k];
      std::string judged = line;
      std::istringstream words(line);
      std::string first;
      words >> first;
      if (name.rfind("TANKRAO", 0) == 0 && !first.empty() && first.find_first_not_of('*') == std::string::npos) {
        std::string second;
        words >> second;
        if (!second.empty() && std::isdigit(static_cast<unsigned char>(second[0])) != 0)
          judged = line.substr(line.find(first) + first.size());
      }
      if (!slow.empty() && name == "DYNOUT.stxt" && slow.count(first) > 0) continue;
      if (const auto at = periodOf.find(static_cast<int>(k)); at != periodOf.end() && slow.count(at->second) > 0)
        continue;
      if ((report && asteriskField(judged)) || notANumber(line))
        found.push_back(name + ":" + std::to_string(k + 1) + ": " + line);
    }
  }
  return found;
}

// Whether a stop is one a user can act on, decided from the stops the points meet: it is no internal
// error and it names what to change. An internal error names nothing to change: a routine's error
// code (" >>> IER = "), a call for help ("Please contact", a pause for a key an unattended run
// cannot press), a result that is no number ("is not a number", "is infinite": the stages' rule of
// finite values, a damping or frequency that is no number), a search that found nothing and names
// the data only as a whole ("determination failure", "no equilibrium found ... Check the elements and
// the attachment (pages 2 and 3)"). A sound stop names an item of a page ("page 2, item 6", "page 3,
// items 2, 3 and 5", "page 5: KMT", "option 7 or 8, page 3"), or a value of the data set or of a user's file in the findings'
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
      R"(\bpage [0-9]+, items? [0-9]|\bitem [0-9]+ of page [0-9]+|\bpage [0-9]+: |\boption [0-9]+(?: or [0-9]+)?, page [0-9]+|; the analysis needs |\bline [0-9]+)");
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

// ---- the fixture ----

class NamedRanges : public RegistryRun, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    RegistryRun::SetUp();
    const Tpcm t = caseDataSet(GetParam());
    const auto on = [](Tpcm& d) {
      if (d.FRESLM == 0) d.LQUAS = 1;
      d.LDYN = 1;
    };
    Tpcm turned = t;
    on(turned);
    stagesOn_ = std::memcmp(&turned, &t, sizeof t) != 0;
    openCase(GetParam(), on);
    if (stagesOn_ && baseline_.status != -1) {
      // Turning the stages on stops the case's own run: the case as it stands.
      RecordProperty("stages", "as it stands: with the stages on it stops");
      inputs_.clear();
      clearOutputs();
      stagesOn_ = false;
      openCase(GetParam(), [](Tpcm&) {});
    }
  }

  bool stagesOn_ = false;
};

TEST_P(NamedRanges, EveryValueInsideItsNamedRangeRunsOrStopsOnAnotherValue) {
  ASSERT_FALSE(values_.empty());
  // The case's own run is sound itself.
  if (baseline_.status == -1) {
    EXPECT_EQ(misprints(baseline_), std::vector<std::string>{});
  } else {
    EXPECT_EQ(baseline_.status, 1) << baseline_.stop;
    EXPECT_FALSE(unsoundStop(baseline_)) << baseline_.stop;
  }
  const auto image = [&](const std::vector<Point>& points) {
    std::string bytes = image_;
    for (const Point& p : points) setWord(reinterpret_cast<std::byte*>(bytes.data()), *p.value, p.at);
    return bytes;
  };
  // The refusals of the registry's values, for the data set with `points` set, as the run checks it
  // before any stage; the period grid's check, which refuses the periods of page 14 together and
  // names the page, as one that names no value. (The run's other checks, a buoyant riser's judge
  // among them, cost a run's time: the run meets them.)
  const auto refusals = [&](const std::vector<Point>& points, bool& fatal) {
    TPCM = *loaded_;
    LOWCOF = loadedLowcof_;
    for (const Point& p : points) setWord(reinterpret_cast<std::byte*>(&TPCM), *p.value, p.at);
    const std::vector<RunFinding> findings = registryFindings();
    fatal = !periodsFitForSpectra() ||
            std::any_of(findings.begin(), findings.end(), [](const RunFinding& f) { return f.fatal; });
    return findings;
  };
  const auto described = [&](const Point& p) {
    return p.value->label + " (" + p.value->where + ") at " + p.what + " [stored " + figure(*p.value, p.at) +
           "] of \"" + p.range + "\"";
  };
  // The points a refusal judges without a run; the others to run.
  std::vector<std::vector<Point>> pointsByValue;
  int judgedByFindings = 0;
  for (const RegisteredValue& v : values_) {
    if (!v.read) continue;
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
      else toRun.push_back(p);
    }
    pointsByValue.push_back(toRun);
  }
  // A batch holds for every value in it where it runs clean, to its end with no misprint, or, where
  // the case's own run stops, where it stops soundly on the same stop as the case's. Any other end is
  // split until each value runs alone and is judged alone: a batch stopped soundly by one value has
  // not followed the others to the stages after the stop.
  const std::string baselineFirst = baseline_.stop.substr(0, baseline_.stop.find('\n'));
  const auto holds = [&](const Outcome& o, const std::vector<Point>& batch) {
    if (o.status == -1) return baseline_.status == -1 && misprints(o).empty();
    if (baseline_.status == -1 || o.status != 1 || unsoundStop(o)) return false;
    if (o.stop.substr(0, o.stop.find('\n')) != baselineFirst) return false;
    return std::none_of(batch.begin(), batch.end(), [&o](const Point& p) {
      return contains(o.stop, " " + p.value->label + " (" + p.value->where + ") is ");
    });
  };
  int runs = 0, alone = 0;
  std::function<void(const std::vector<Point>&)> judge = [&](const std::vector<Point>& batch) {
    const auto split = [&] {
      const auto half = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
      judge({batch.begin(), half});
      judge({half, batch.end()});
    };
    if (batch.size() > 1) {
      // Values that refuse each other split without a run.
      bool fatal = false;
      refusals(batch, fatal);
      if (fatal) {
        split();
        return;
      }
    }
    ++runs;
    const Outcome o = outcomeOf(image(batch));
    if (batch.size() > 1) {
      if (!holds(o, batch)) split();
      return;
    }
    ++alone;
    const Point& p = batch.front();
    if (o.status == -1) {
      const std::vector<std::string> found = misprints(o);
      std::string shown;
      for (std::size_t k = 0; k < found.size() && k < 4; ++k) shown += "\n    " + found[k];
      EXPECT_TRUE(found.empty()) << described(p) << " runs with status 0 printing " << found.size()
                                 << " lines of asterisks, NaN or Inf:" << shown;
      return;
    }
    if (o.status != 1) {
      ADD_FAILURE() << described(p) << " stops with status " << o.status << ":" << stopLines(o);
      return;
    }
    EXPECT_FALSE(contains(o.stop, " " + p.value->label + " (" + p.value->where + ") is "))
        << described(p) << " stops naming it:" << stopLines(o);
    const std::optional<std::string> unsound = unsoundStop(o);
    EXPECT_FALSE(unsound) << described(p) << " stops in " << unsound.value_or("") << ":" << stopLines(o);
  };
  // The batches: the k-th point of every value together.
  std::vector<std::vector<Point>> batches;
  for (const std::vector<Point>& points : pointsByValue) {
    for (std::size_t k = 0; k < points.size(); ++k) {
      if (batches.size() <= k) batches.emplace_back();
      batches[k].push_back(points[k]);
    }
  }
  for (const std::vector<Point>& batch : batches) judge(batch);
  RecordProperty("stages", stagesOn_ ? "the vessel and the dynamics turned on" : "as the case has them");
  RecordProperty("refused_by_other_values", judgedByFindings);
  RecordProperty("runs", runs);
  RecordProperty("run_alone", alone);
}

INSTANTIATE_TEST_SUITE_P(EveryCase, NamedRanges, ::testing::ValuesIn(caseNames()), caseName);

}  // namespace
}  // namespace qv
