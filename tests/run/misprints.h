// What a run that ended with status 0 must not have printed, for the tests that run the analysis
// (the table test of named ranges, the reports' room): a field of asterisks or a figure that is no
// number in a report or plot file, a word that is no number in a record file, and the marks of a
// force model the run does not have, a warning that it is not implemented or selects no model and a
// report's model named blank. The one home of those readings of a run's files.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/checks.h"
#include "support/temp_dir.h"

namespace qv::testing_support {

// The periods [s] of the rows that a vessel under way meets more slowly than the grid's longest
// period (vessel/slow_encounter.h): those the run's warning names, between the end of its opening,
// "... of the grid (24.00 s):", and "motion that slow".
inline std::set<std::string> slowPeriods(const std::string& diagnostics) {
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

// Whether a line holds a field of asterisks: a run of two or more, or one standing against a figure
// ("5.0*", "*-3"); none where the line is a frame of a report's title ("****  VII.  SALM MEMBER ...
// ****", "**    **"), a line that begins and ends with a run of asterisks with words or nothing
// between, nor in a unit's power ("(M.**2*SEC)", "/SEC**2").
inline bool asteriskField(const std::string& raw) {
  static const std::regex power(R"(([A-Za-z.)])\*\*([0-9]))");
  const std::string line = contains(raw, "**") ? std::regex_replace(raw, power, "$1^$2") : raw;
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
  if (contains(line, "**")) return true;
  if (!contains(line, "*")) return false;
  static const std::regex againstFigure(R"([0-9.\-]\*|\*[0-9.\-])");
  return std::regex_search(line, againstFigure);
}

// A figure that is no number, as the report writers print one: NaN, Inf, Infinity (either sign).
inline bool notANumber(const std::string& line) {
  // The pattern only where its words are: a run prints thousands of lines, few of them with either.
  if (!contains(line, "NaN") && !contains(line, "Inf") && !contains(line, "NAN")) return false;
  static const std::regex figure(R"((^|[^A-Za-z])[-+]?(NaN|NAN|Inf|Infinity)([^A-Za-z]|$))");
  return std::regex_search(line, figure);
}

// A report's labelled field left blank: a label led out by a run of dots with nothing after them, as
// the low-frequency report prints the name of a force model that has no row ("Wave force model
// .......     "); not a sentence's ellipsis ("proceed at risk...").
inline bool blankField(const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  if (last == std::string::npos || line[last] != '.') return false;
  const std::size_t before = line.find_last_not_of('.', last);
  return before != std::string::npos && line[before] == ' ' && last - before >= 3;
}

// A warning of a force model that the run does not have: its loads taken as 0.
inline bool missingModel(const std::string& line) {
  return contains(line, "not implemented") || contains(line, "selects no model");
}

// Whether a line of a plot file is a figure (or a field of asterisks in its place).
inline bool figureLine(const std::string& line) {
  return !line.empty() && line.find_first_not_of(" 0123456789.+-E*") == std::string::npos;
}

// The period [s] of each line of "DYNPLT.plt" that holds a figure of a curve, as the file prints it:
// after each curve's titles come the number of periods n and a count, then the n figures of the
// curve, the first curve of the file preceded by the n periods themselves.
inline std::map<int, std::string> plotPeriods(const std::vector<std::string>& lines) {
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
inline bool recordsHoldNotANumber(const std::string& bytes) {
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

// What a run that ended with status 0 printed that it must not, from its files by name and its
// messages file, "Diagnostics.stxt": a field of asterisks or a labelled field left blank in a report
// (*.stxt), a field of asterisks in a plot file (*.plt), a NaN or Inf in either, in the messages file
// or in the record files (YOKEMOT, MOMDAT), and a warning of a force model the run does not have in
// the messages file, each as "<file>:<line>: <the line>". The one exception is the slow rows of a
// vessel under way, which the reports mark: TANKRAO's first field on a row of figures, the encounter
// period, prints asterisks only where the vessel meets the row at 1,000 s and more, far more slowly
// than the grid's longest period (a period of the grid is below 1,000 s); the rows of DYNOUT (and
// the figures of its curves in DYNPLT.plt) begin with the wave period, and those of the periods the
// run's warning names as met more slowly than the grid's longest period may print their figures as
// asterisks.
inline std::vector<std::string> misprints(const std::map<std::string, std::string>& runFiles,
                                          const std::string& diagnostics) {
  std::vector<std::string> found;
  const std::set<std::string> slow = slowPeriods(diagnostics);
  std::map<std::string, std::string> files = runFiles;
  files["Diagnostics.stxt"] = diagnostics;
  const auto endsWith = [](const std::string& name, const std::string& end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  for (const auto& [name, text] : files) {
    if (name == "YOKEMOT" || name == "MOMDAT") {
      if (recordsHoldNotANumber(text)) found.push_back(name + " holds a value that is no number or infinite");
      continue;
    }
    const bool plot = endsWith(name, ".plt");
    if (!endsWith(name, ".stxt") && !plot) continue;
    const bool messages = name == "Diagnostics.stxt";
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
      const bool wrong = messages ? missingModel(line) : asteriskField(judged) || (!plot && blankField(line));
      if (wrong || notANumber(line)) found.push_back(name + ":" + std::to_string(k + 1) + ": " + line);
    }
  }
  return found;
}

// What the run in the current folder printed that it must not (misprints), from the files it left.
inline std::vector<std::string> folderMisprints() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    files[entry.path().filename().string()] = readFileText(entry.path());
  return misprints(files, files["Diagnostics.stxt"]);
}

}  // namespace qv::testing_support
