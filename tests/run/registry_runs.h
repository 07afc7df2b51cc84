// The pieces of the table tests that hold the registry of bounds (checks/value_ranges) to its rule
// through whole runs: the cases (both examples, every user's case of tests/e2e/cases, and the hull
// models that no such case reaches built on the tanker example's yoke), a word of the data set set to
// a figure, the findings that name a value, the range a refusal names read as a user reads it, and
// the runner's own runs of a case's data set in this process, in a fresh folder holding the case's
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dataset/lowcof.h"
#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "checks/value_ranges.h"
#include "example_run.h"
#include "hull_examples.h"
#include "misprints.h"
#include "platform/block_reset.h"
#include "platform/units.h"
#include "run/analysis_run.h"
#include "support/checks.h"
#include "support/console_capture.h"
#include "support/temp_dir.h"
#include "util/fatal.h"
#include "util/float_bisection.h"
#include "util/fortran_format.h"

namespace qv::testing_support {

// ---- the cases ----

// The cases built in code, for the hull models that no case of a folder reaches with the vessel's
// stages and the dynamics on (riser-disc's buoy stops in its riser's judge before them): the tanker
// example with the disc buoy and with the semi-submersible of the hull models' tests in place of its
// tanker, each on the example's yoke (hull_examples.h), beside the files of the example's folder.
struct BuiltCase {
  const char* name;
  const char* folder;     // the case whose files lie beside it (caseFolder)
  std::string (*image)();
};
inline constexpr BuiltCase kHullCases[] = {
    {"yoke-disc-buoy", "tanker-yoke", discImage},
    {"yoke-semi-submersible", "tanker-yoke", semiExampleImage},
};
inline const BuiltCase* builtCase(const std::string& name) {
  for (const BuiltCase& c : kHullCases)
    if (name == c.name) return &c;
  return nullptr;
}
inline std::vector<std::string> hullCaseNames() {
  std::vector<std::string> names;
  for (const BuiltCase& c : kHullCases) names.emplace_back(c.name);
  return names;
}
// The folder of the files a case's run holds beside its data set.
inline std::filesystem::path caseFiles(const std::string& name) {
  const BuiltCase* built = builtCase(name);
  return caseFolder(built != nullptr ? built->folder : name);
}
// The image of a case's data set: its file "SALMDAT", or as the test builds it.
inline std::string caseImage(const std::string& name) {
  const BuiltCase* built = builtCase(name);
  return built != nullptr ? built->image() : readFileText(caseFolder(name) / "SALMDAT");
}

// A case of a table test: its name, the stages it runs with, and the part of its values the test
// takes (every parts-th value from the part-th on: a case's values split so that the tests run side
// by side).
enum class CaseStages { kAsItStands, kDynamicsOff, kVesselOff };
struct CaseConfig {
  std::string name;
  CaseStages stages = CaseStages::kAsItStands;
  int part = 0;
  int parts = 1;
};

// "riser_disc_dynamics_off", "riser_calm_part_2_of_2": the case, its stage set and its part, as the
// log names the test.
inline std::string caseLabel(const CaseConfig& config) {
  std::string name = config.name;
  std::replace(name.begin(), name.end(), '-', '_');
  switch (config.stages) {
    case CaseStages::kAsItStands: break;
    case CaseStages::kDynamicsOff: name += "_dynamics_off"; break;
    case CaseStages::kVesselOff: name += "_vessel_off"; break;
  }
  if (config.parts > 1) name += "_part_" + std::to_string(config.part + 1) + "_of_" + std::to_string(config.parts);
  return name;
}
inline std::string caseLabelOf(const ::testing::TestParamInfo<CaseConfig>& info) { return caseLabel(info.param); }
// GetParam() in the log as the case, its stage set and its part, not as the bytes of the structure.
inline void PrintTo(const CaseConfig& config, std::ostream* out) { *out << caseLabel(config); }

// The data set of a case as its image holds it.
inline Tpcm caseDataSet(const std::string& name) {
  const std::string image = caseImage(name);
  Tpcm t{};
  std::memcpy(static_cast<void*>(&t), image.data(), std::min(image.size(), sizeof t));
  return t;
}

// ---- floats and integers in their order (util/float_bisection.h) ----

inline std::int64_t orderedOf(float x) { return floatOrder(x); }
inline float floatOf(std::int64_t ordered) { return floatOfOrder(ordered); }

// ---- findings ----

// A finding's message as one line.
inline std::string messageOf(const RunFinding& f) {
  std::string text;
  for (const std::string& line : f.lines) text += line + "\n";
  return flatMessage(text);
}

// Whether the finding is about `v`: "<label> (<where>) is <value>".
inline bool names(const RunFinding& f, const RegisteredValue& v) {
  return contains(messageOf(f), " " + v.label + " (" + v.where + ") is ");
}

// Whether one of `findings` refuses `v`, naming it.
inline bool refuses(const std::vector<RunFinding>& findings, const RegisteredValue& v) {
  for (const RunFinding& f : findings)
    if (f.fatal && names(f, v)) return true;
  return false;
}

// The findings of the run's checks that refuse a value of the registry by name, with its figure: the
// value checks', and the hull ends'. (runFindings() names no other.)
inline std::vector<RunFinding> registryFindings() {
  std::vector<RunFinding> findings;
  valueRangeFindings(findings);
  addHullEndFindings(findings);
  return findings;
}

// ---- the range a refusal names, read as a user reads it ----

// One end of a range as printed, and whether the range takes the end itself in.
struct NamedEnd {
  std::string figure;
  bool open = false;  // "above 0", "to below 19.75": the end itself lies outside
};

// What a refusal's text after "the analysis needs" names: whole numbers listed (codes, or the one
// number asked for), or a range of figures with its ends (none on a side it leaves open), both signs
// of it where it is a range of sizes, and the least size of a range that leaves out the values around
// 0; 0 besides where it says "0 or ...".
struct NamedRange {
  std::vector<std::string> listed;         // "1, 3, 4, 5 or 6"; "1 for ..."
  std::vector<int> fieldCodes;             // a force-model word's: the codes each of its fields 1 to 3 takes
  bool zero = false;                       // "0 or ...", "of 0 or more" apart
  std::optional<NamedEnd> low, high;       // no end on a side: the range goes on without one
  bool inSize = false;                     // "... in size": the range and its mirror below 0
  std::optional<std::string> leastSize;    // ", at least H in size" (closed)
  bool otherThanZero = false;              // ", other than 0", "a separation other than 0"
  std::vector<std::string> but;            // " but 9": whole numbers left out
};

// The range a refusal's text after "the analysis needs" names; nothing for a phrase this reader does
// not know. What sets each end, said in parentheses, and what the message goes on with after the
// range (", or a drift model of another hull", ": at and below it ...") are not read.
inline std::optional<NamedRange> readRange(const std::string& need) {
  std::string text;
  int depth = 0;
  for (std::size_t at = 0; at < need.size(); ++at) {
    if (need[at] == '(') {
      if (depth++ == 0 && !text.empty() && text.back() == ' ') text.pop_back();
    } else if (need[at] == ')') {
      --depth;
    } else if (depth == 0) {
      text += need[at];
    }
  }
  if (const auto more = text.find(", or "); more != std::string::npos) text.erase(more);
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  NamedRange r;
  if (text.rfind("0 or ", 0) == 0) {
    r.zero = true;
    text.erase(0, 5);
  }
  const std::string F = R"((-?[0-9]+(?:\.[0-9]+)?(?:E[+-][0-9]+)?))";
  const std::string unit = R"((?: (?:knots|degrees|meters|feet))?)";
  const std::string noun = R"((?:a|an) .*?)";
  std::smatch m;
  // Compiled once each: the patterns are few, the refusals many.
  static std::map<std::string, std::regex> compiled;
  const auto matches = [&](const std::string& pattern) {
    auto at = compiled.find(pattern);
    if (at == compiled.end()) at = compiled.emplace(pattern, std::regex(pattern)).first;
    return std::regex_match(text, m, at->second);
  };
  if (text == "0") {
    r.zero = true;
    return r;
  }
  if (matches("a finite number")) return r;
  if (matches(noun + " other than 0")) {
    r.otherThanZero = true;
    return r;
  }
  // A force-model word of page 8 names the codes a direction takes; the page stores a code chosen
  // for all three directions as the code in each field: each end code, and one named besides ("or
  // 15"), as that word, listed; every code named, in the field codes.
  if (matches(R"(a model of page 8's list for each of Cx, Cy and Cz: codes ([0-9]+) to ([0-9]+)(?: or ([0-9]+))? )"
              R"(in the word's 4-bit fields 1, 2 and 3, which hold [0-9]+, [0-9]+ and [0-9]+)")) {
    for (std::size_t k = 1; k <= 3; ++k)
      if (m[k].matched) r.listed.push_back(std::to_string(0x111 * std::stoi(m[k].str())));
    for (int code = std::stoi(m[1].str()); code <= std::stoi(m[2].str()); ++code) r.fieldCodes.push_back(code);
    if (m[3].matched) r.fieldCodes.push_back(std::stoi(m[3].str()));
    return r;
  }
  if (matches(R"(([0-9]+) for .*)")) {
    r.listed.push_back(m[1]);
    return r;
  }
  if (matches(R"(([0-9]+(?:, [0-9]+)*) or ([0-9]+))")) {
    const std::string listed = m[1].str() + ", " + m[2].str();
    for (std::size_t at = 0; at < listed.size();) {
      const std::size_t comma = listed.find(", ", at);
      r.listed.push_back(listed.substr(at, comma - at));
      at = comma == std::string::npos ? listed.size() : comma + 2;
    }
    return r;
  }
  const std::string sizes = "( in size)?";
  const std::string holed = "(?:, at least " + F + " in size)?";
  const std::string except = "(, other than 0|(?: but [0-9]+)+)?";
  if (matches(noun + " from " + F + unit + " to (below )?" + F + unit + sizes + holed + except)) {
    r.low = NamedEnd{m[1], false};
    r.high = NamedEnd{m[3], m[2].matched};
    r.inSize = m[4].matched;
    if (m[5].matched) r.leastSize = m[5];
    const std::string left = m[6];
    if (left == ", other than 0") r.otherThanZero = true;
    static const std::regex number("[0-9]+");
    for (std::sregex_iterator at(left.begin(), left.end(), number), end; left != ", other than 0" && at != end; ++at)
      r.but.push_back(at->str());
    return r;
  }
  if (matches(noun + " above " + F + unit + " and (at most |below )" + F + unit + sizes)) {
    r.low = NamedEnd{m[1], true};
    r.high = NamedEnd{m[3], m[2] == "below "};
    r.inSize = m[4].matched;
    return r;
  }
  if (matches(noun + " of at most " + F + unit)) {
    r.high = NamedEnd{m[1], false};
    return r;
  }
  if (matches(noun + " of at least " + F + unit + sizes)) {
    r.low = NamedEnd{m[1], false};
    r.inSize = m[2].matched;
    return r;
  }
  if (matches(noun + " of 0 or more")) {
    r.low = NamedEnd{"0", false};
    return r;
  }
  if (matches(noun + " above " + F + unit + "(?:: .*)?")) {
    r.low = NamedEnd{m[1], true};
    return r;
  }
  if (matches(noun + " below " + F + unit)) {
    r.high = NamedEnd{m[1], true};
    return r;
  }
  return std::nullopt;
}

// The closed ends a range names, as printed, each to be typed back: 0 where it is named apart, the
// listed numbers, the ends it takes in (both signs of a range of sizes) and the least size of one
// that leaves out the values around 0. Open ends ("above 0", "to below B") are not typed back.
// Nothing for a phrase the reader does not know.
inline std::optional<std::vector<std::string>> closedEnds(const std::string& need) {
  const std::optional<NamedRange> r = readRange(need);
  if (!r) return std::nullopt;
  std::vector<std::string> ends;
  if (r->zero) ends.push_back("0");
  ends.insert(ends.end(), r->listed.begin(), r->listed.end());
  const auto sized = [&ends](const std::string& figure, bool inSize) {
    ends.push_back(figure);
    if (inSize) ends.push_back(figure[0] == '-' ? figure.substr(1) : "-" + figure);
  };
  if (r->low && !r->low->open) sized(r->low->figure, r->inSize);
  if (r->high && !r->high->open) sized(r->high->figure, r->inSize);
  if (r->leastSize) sized(*r->leastSize, true);
  return ends;
}

// How a run ended.
struct Outcome {
  int status = -1;                           // of its stop; -1: it ran to its end
  std::string stop;                          // the message it stopped with
  std::string screen;                        // what it wrote to the console
  std::map<std::string, std::string> files;  // its files, as a reader sees them
  std::string diagnostics;                   // its messages file, "Diagnostics.stxt"
};

// What a run that ended with status 0 printed that it must not (misprints.h).
inline std::vector<std::string> misprints(const Outcome& o) { return misprints(o.files, o.diagnostics); }

// ---- the fixture: the runs of a case's data set ----

class RegistryRun : public ExampleRun {
 protected:
  // The case `name` with `edit` made to its data set: its files in the test's folder, the run of its
  // data set as the case's own outcome, and the data set as the run checks it, before any stage:
  // loaded, its units settled and the run's own words set.
  void openCase(const std::string& name, const std::function<void(Tpcm&)>& edit) {
    for (const auto& entry : std::filesystem::directory_iterator(caseFiles(name))) {
      if (entry.path().filename() == "SALMDAT") continue;
      inputs_.insert(entry.path().filename().string());
      std::filesystem::copy_file(entry.path(), entry.path().filename());
    }
    inputs_.insert("SALMDAT");
    image_ = edited(caseImage(name), edit);
    baseline_ = outcomeOf(image_);
    freshRun();
    {
      ConsoleCapture console;
      stopStatus([] { prepareRun(RunMode::kUnattended); });
    }
    closeAllUnits();
    loaded_ = std::make_unique<Tpcm>(TPCM);
    loadedLowcof_ = LOWCOF;
    clearOutputs();
    values_ = registeredValues();
  }

  void freshRun() {
    closeAllUnits();
    resetAllBlocks();
  }

  // How a whole run of `image` ends: its status, the message it stopped with, what it wrote to the
  // console, and its report, plot and data files as a reader sees them (the clock masked), by name,
  // the messages file apart (it holds the run's warnings about values too); the files are removed
  // after.
  Outcome outcomeOf(const std::string& image) {
    Outcome outcome = endOf(image, [] { runAnalysis(RunMode::kUnattended); });
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string name = entry.path().filename().string();
      if (inputs_.count(name) > 0) continue;
      (name == "Diagnostics.stxt" ? outcome.diagnostics : outcome.files[name]) = maskClock(readFileText(entry.path()));
    }
    clearOutputs();
    return outcome;
  }

  // How a run of `image` ends at its checks, before any stage (prepareRun): its status (-1 where they
  // pass), the message it stopped with and what it wrote to the console; no files (the stages write
  // them).
  Outcome checksOutcome(const std::string& image) {
    Outcome outcome = endOf(image, [] {
      fatalStopState.unwatched = true;  // as runAnalysis sets it for an unattended run
      prepareRun(RunMode::kUnattended);
    });
    clearOutputs();
    return outcome;
  }

  // How `run` ends on the data set `image`, in a fresh run: its status, stop and console.
  Outcome endOf(const std::string& image, const std::function<void()>& run) {
    freshRun();
    Outcome outcome;
    std::ofstream("SALMDAT", std::ios::binary) << image;
    // The run's warnings, which an unattended run copies to standard error, stay with its messages.
    std::ostringstream warnings;
    {
      const std::unique_ptr<std::streambuf, void (*)(std::streambuf*)> previous(
          std::cerr.rdbuf(warnings.rdbuf()), [](std::streambuf* b) { std::cerr.rdbuf(b); });
      ConsoleCapture console;
      outcome.status = stopStatus(run);
      outcome.screen = console.screen();
    }
    closeAllUnits();
    if (outcome.status != -1) {
      outcome.stop = stopMessage("");
      // A stop that asks the user (SERV_ABORT) leaves its words where an unattended run shows them:
      // the last message of standard error or the console before the stop's own lines.
      if (outcome.stop.rfind(" ++> The analysis stopped in ", 0) == 0) {
        for (const std::string& shown : {warnings.str(), outcome.screen, readFileText("Diagnostics.stxt")}) {
          const std::size_t stops = shown.rfind(" ++> The run stops here");
          const std::size_t last = shown.rfind(" ++> ", stops == std::string::npos ? std::string::npos : stops - 1);
          if (last == std::string::npos) continue;
          outcome.stop = shown.substr(last, stops == std::string::npos ? std::string::npos : stops - last);
          break;
        }
      }
    }
    closeAllUnits();
    return outcome;
  }

  void clearOutputs() {
    std::vector<std::filesystem::path> outputs;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (inputs_.count(entry.path().filename().string()) == 0) outputs.push_back(entry.path());
    for (const auto& path : outputs) std::filesystem::remove_all(path);
  }

  // TPCM as the run checks it, with the word of `v` set to the figure of `at` (a float's bits, or an
  // integer).
  void loadWith(const RegisteredValue& v, std::int64_t at) {
    TPCM = *loaded_;
    LOWCOF = loadedLowcof_;
    setWord(reinterpret_cast<std::byte*>(&TPCM), v, at);
  }
  static void setWord(std::byte* block, const RegisteredValue& v, std::int64_t at) {
    if (v.integer) {
      const auto x = static_cast<std::int32_t>(at);
      std::memcpy(block + v.offset, &x, 4);
    } else {
      const float x = floatOf(at);
      std::memcpy(block + v.offset, &x, 4);
    }
  }
  // The word of `v` in the data set as the run checks it.
  std::int64_t wordOf(const RegisteredValue& v) const {
    const auto* block = reinterpret_cast<const std::byte*>(loaded_.get());
    if (v.integer) {
      std::int32_t x = 0;
      std::memcpy(&x, block + v.offset, 4);
      return x;
    }
    float x = 0.0f;
    std::memcpy(&x, block + v.offset, 4);
    return orderedOf(x);
  }
  static std::string figure(const RegisteredValue& v, std::int64_t at) {
    return v.integer ? std::to_string(at) : messageValue(floatOf(at)) + " (" + fmtE(floatOf(at), 0, 8) + ")";
  }

  std::string image_;
  std::set<std::string> inputs_;
  Outcome baseline_;
  std::unique_ptr<Tpcm> loaded_;
  Lowcof loadedLowcof_{};
  std::vector<RegisteredValue> values_;
};

}  // namespace qv::testing_support
