// No refusal names an empty range: over every value of the registry of bounds (checks/value_ranges)
// on both examples and every user's case (tests/e2e/cases), each value set in turn to figures that
// lie beyond what others may be (below 0, 0, tiny, far above, no number) and to fractions and
// multiples of its own, every refusal the checks make of any value names a range whose lower end
// lies at or below its upper one. A range whose end another value sets leans on it only where that
// value passes its own checks, so that its own refusal names it; where two values set the two ends
// the one beyond what the other may be is refused itself.
//
// The checks run on the data set as the runner checks it, loaded in this process in a fresh folder
// holding the case's files; no stage runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "dataset/lowcof.h"
#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "checks/value_ranges.h"
#include "example_run.h"
#include "platform/block_reset.h"
#include "platform/units.h"
#include "run/analysis_run.h"
#include "support/checks.h"
#include "support/console_capture.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using testing_support::flatMessage;
using testing_support::readFileText;

using testing_support::caseFolder;
using testing_support::caseNames;

// The ends of the range a refusal names, as printed: "from A (...) to B (...)", "above A (...) and at
// most B (...)", "above A and below B"; what its words say of a crossing ("no value while ..."). The
// words in parentheses are left out. Nothing for a range of one end.
struct NamedEnds {
  double low = 0.0, high = 0.0;
  bool open = false;     // "above ... and below ...": the ends themselves are out
  bool crossed = false;  // the words of ends that cross
};
std::optional<NamedEnds> namedEnds(const std::string& message) {
  const std::size_t needs = message.find("the analysis needs ");
  if (needs == std::string::npos) return std::nullopt;
  std::string text;
  int depth = 0;
  for (std::size_t at = needs + 19; at < message.size(); ++at) {
    const char c = message[at];
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (depth == 0) text += c;
  }
  if (text.rfind("no value while ", 0) == 0) return NamedEnds{0.0, 0.0, false, true};
  static const std::regex fromTo(R"(^.*? from (-?[0-9.]+(?:E[+-][0-9]+)?) *(?:[a-z]+ )?to (below )?(-?[0-9.]+(?:E[+-][0-9]+)?).*)");
  static const std::regex aboveAnd(
      R"(^.*? above (-?[0-9.]+(?:E[+-][0-9]+)?) *(?:[a-z]+ )?and (at most |below )(-?[0-9.]+(?:E[+-][0-9]+)?).*)");
  std::smatch m;
  if (std::regex_match(text, m, fromTo)) {
    return NamedEnds{std::strtod(m[1].str().c_str(), nullptr), std::strtod(m[3].str().c_str(), nullptr),
                     m[2].matched, false};
  }
  if (std::regex_match(text, m, aboveAnd)) {
    return NamedEnds{std::strtod(m[1].str().c_str(), nullptr), std::strtod(m[3].str().c_str(), nullptr), true, false};
  }
  return std::nullopt;
}

TEST(NoEmptyRange, TheEndsOfARefusalAreReadAsAUserReadsThem) {
  const auto ends = [](const std::string& m) { return namedEnds(m); };
  auto e = ends("X is 20.39; the analysis needs a value from 31.00 (the center of buoyancy, page 5, item 4) to 30.20 "
                "(the draft plus the inertia).");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->low, 31.0);
  EXPECT_EQ(e->high, 30.2);
  e = ends("X is 1; the analysis needs a value above 0 and at most 99990.00 (what the statics report prints).");
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->open);
  EXPECT_EQ(e->high, 99990.0);
  e = ends("X is 1; the analysis needs a speed from -3.95 to 3.95 knots (a Froude number of 0.5).");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->low, -3.95);
  e = ends("X is 1; the analysis needs no value while 31.00 (a) lies above 30.20 (b); one of those is to change first.");
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->crossed);
  EXPECT_FALSE(ends("X is 1; the analysis needs a value of at most 200.00 (twice the water depth)."));
}

class NoEmptyRange : public testing_support::ExampleRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(NoEmptyRange, NoRefusalNamesAnEmptyRange) {
  for (const auto& entry : std::filesystem::directory_iterator(caseFolder(GetParam())))
    std::filesystem::copy_file(entry.path(), entry.path().filename());
  {
    testing_support::ConsoleCapture console;
    testing_support::stopStatus([] { prepareRun(RunMode::kUnattended); });
  }
  closeAllUnits();
  const auto loaded = std::make_unique<Tpcm>(TPCM);
  const Lowcof loadedLowcof = LOWCOF;
  const std::vector<RegisteredValue> values = registeredValues();
  ASSERT_FALSE(values.empty());

  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  int judged = 0;
  for (const RegisteredValue& v : values) {
    if (v.integer) continue;
    float own = 0.0f;
    std::memcpy(&own, reinterpret_cast<const std::byte*>(loaded.get()) + v.offset, 4);
    std::vector<float> figures{-1.0e6f, -1.0f, 0.0f, 1.0e-3f, 1.0f, 10.0f, 1.0e2f, 1.0e3f, 1.0e4f, 1.0e6f, 3.0e38f, kNaN};
    for (const float times : {0.5f, 1.5f, 2.0f, 10.0f}) figures.push_back(own * times);
    for (const float x : figures) {
      TPCM = *loaded;
      LOWCOF = loadedLowcof;
      std::memcpy(reinterpret_cast<std::byte*>(&TPCM) + v.offset, &x, 4);
      std::vector<RunFinding> findings;
      valueRangeFindings(findings);
      addHullEndFindings(findings);
      for (const RunFinding& f : findings) {
        if (!f.fatal) continue;
        std::string text;
        for (const std::string& line : f.lines) text += line + "\n";
        const std::string message = flatMessage(text);
        const std::optional<NamedEnds> ends = namedEnds(message);
        if (!ends) continue;
        ++judged;
        EXPECT_FALSE(ends->crossed) << v.where << " at " << x << ":\n" << message;
        EXPECT_TRUE(ends->open ? ends->low < ends->high : ends->low <= ends->high)
            << v.where << " at " << x << " makes a refusal name an empty range:\n" << message;
      }
    }
  }
  RecordProperty("ranges", judged);
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCase, NoEmptyRange, ::testing::ValuesIn(caseNames()), caseName);

}  // namespace
}  // namespace qv
