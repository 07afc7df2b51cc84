// The force models of page 8 as the run reads them: each of the wind's, the current's and the wave
// drift's words holds a model code per direction (4-bit fields 1 to 3: Cx, Cy, Cz), and a word whose
// fields hold a code of no model, as a file damaged outside the editor does, is refused before any
// stage, naming its page and item and the codes a direction takes. The run once went on: the drift
// model warned "Drift forces for this vessel type are not implemented." at every frequency of every
// call (8,651 times on riser-calm) and took the coefficients as 0, naming no page or item, and the
// low-frequency report named no model.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "example_run.h"
#include "support/checks.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::readFileText;

class ForceModelCodesRun : public testing_support::ExampleRun {};

// A model code in each of the three fields of a word, from Cx in the lowest.
constexpr std::int32_t codes(int cx, int cy, int cz) { return cx + 16 * cy + 256 * cz; }

TEST_F(ForceModelCodesRun, ACodeOfNoModelIsRefusedBeforeAnyStage) {
  struct Case {
    const char* what;
    const char* name;
    std::function<void(Tpcm&)> edit;
    std::string refusal;  // its lines joined; empty: the run goes to its end
  };
  const Case cases[] = {
      // The drift model's word at 2 gives surge the legacy tanker model and sway and yaw code 0.
      {"the drift word at 2", "riser-calm", [](Tpcm& t) { t.LWVCOF = 2; },
       " ++> Fatal Warning: Wave force model (page 8, item 22) is 2; the analysis needs a model of page 8's "
       "list for each of Cx, Cy and Cz: codes 1 to 7 in the word's 4-bit fields 1, 2 and 3 (from the "
       "lowest), which hold 2, 0 and 0."},
      {"the drift word at 2184, code 8 in every field", "tanker-yoke", [](Tpcm& t) { t.LWVCOF = 2184; },
       " ++> Fatal Warning: Wave force model (page 8, item 22) is 2184; the analysis needs a model of page 8's "
       "list for each of Cx, Cy and Cz: codes 1 to 7 in the word's 4-bit fields 1, 2 and 3 (from the "
       "lowest), which hold 8, 8 and 8."},
      // The wind's and the current's words had the same hole: a warning once, the coefficients 0.
      {"the wind's yaw at code 0", "tanker-yoke", [](Tpcm& t) { t.LWBARG = codes(4, 4, 0); },
       " ++> Fatal Warning: Wind force model (page 8, item 2) is 68; the analysis needs a model of page 8's "
       "list for each of Cx, Cy and Cz: codes 1 to 5 in the word's 4-bit fields 1, 2 and 3 (from the "
       "lowest), which hold 4, 4 and 0."},
      {"the current's sway at code 8", "tanker-yoke", [](Tpcm& t) { t.LCBARG = codes(5, 8, 5); },
       " ++> Fatal Warning: Current force model (page 8, item 12) is 1413; the analysis needs a model of page "
       "8's list for each of Cx, Cy and Cz: codes 1 to 7 or 15 (NSMB Tanker '91 with its \"Mean\" curve) in "
       "the word's 4-bit fields 1, 2 and 3 (from the lowest), which hold 5, 8 and 5."},
      // The models the page writes run: a model of its own in each direction, the last of each list.
      {"a drift model of its own in each direction", "tanker-yoke",
       [](Tpcm& t) { t.LWVCOF = codes(6, 2, 6); }, ""},
      {"the last models of the lists", "tanker-yoke", [](Tpcm& t) {
         t.LWBARG = codes(5, 5, 5);
         t.LCBARG = codes(7, 7, 7);
       }, ""},
      // Where no stage reads the words, nothing refuses them: the statics alone.
      {"code 8 everywhere under the statics alone", "tanker-yoke", [](Tpcm& t) {
         t.LQUAS = 0;
         t.LWVCOF = t.LWBARG = t.LCBARG = 2184;
       }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int status = runCase(c.name, c.edit);
    const std::string diagnostics = testing_support::flatMessage(readFileText("Diagnostics.stxt"));
    EXPECT_FALSE(contains(diagnostics, "not implemented")) << diagnostics;
    EXPECT_FALSE(contains(diagnostics, "selects no model")) << diagnostics;
    if (c.refusal.empty()) {
      EXPECT_EQ(status, -1) << diagnostics;
      continue;
    }
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(contains(diagnostics, c.refusal)) << diagnostics;
    // Before any stage: no report begun.
    EXPECT_FALSE(std::filesystem::exists("TANKRAO.stxt"));
    EXPECT_FALSE(std::filesystem::exists("STATOUT.stxt"));
  }
}

// Every code a field can hold (0 to 15), in each field of each word, the word's other fields at a code
// of its list: refused before any stage, naming the word, exactly where page 8's list of the word
// does not name the code. The lists, as page 8 offers them: the wind's models 1 to 5, the current's
// 1 to 7 and NSMB Tanker '91 with its "Mean" curve at 15, the wave drift's 1 to 7. The run's own
// checks judge each word (runFindings) on the tanker example, loaded as the run loads it.
TEST_F(ForceModelCodesRun, EveryCodeAFieldCanHoldIsRefusedExactlyWhereItsListLeavesItOut) {
  struct Word {
    const char* label;
    std::int32_t Tpcm::*word;
    std::set<int> listed;
  };
  const Word words[] = {
      {"Wind force model (page 8, item 2) is ", &Tpcm::LWBARG, {1, 2, 3, 4, 5}},
      {"Current force model (page 8, item 12) is ", &Tpcm::LCBARG, {1, 2, 3, 4, 5, 6, 7, 15}},
      {"Wave force model (page 8, item 22) is ", &Tpcm::LWVCOF, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& entry : std::filesystem::directory_iterator(testing_support::caseFolder("tanker-yoke")))
    std::filesystem::copy_file(entry.path(), entry.path().filename());
  closeAllUnits();
  resetAllBlocks();
  {
    testing_support::ConsoleCapture console;
    ASSERT_EQ(testing_support::stopStatus([] { prepareRun(RunMode::kUnattended); }), -1);
  }
  const Tpcm stored = TPCM;
  for (const Word& w : words) {
    for (int field = 0; field < 3; ++field) {
      for (int code = 0; code <= 15; ++code) {
        SCOPED_TRACE(std::string(w.label) + "field " + std::to_string(field + 1) + " at code " + std::to_string(code));
        TPCM = stored;
        std::int32_t value = 0;
        for (int f = 0; f < 3; ++f) value += (f == field ? code : 1) << (4 * f);
        TPCM.*w.word = value;
        bool refused = false;
        for (const RunFinding& finding : runFindings()) {
          std::string text;
          for (const std::string& line : finding.lines) text += line + "\n";
          refused = refused || (finding.fatal && contains(testing_support::flatMessage(text),
                                                          w.label + std::to_string(value) + ";"));
        }
        EXPECT_EQ(refused, w.listed.count(code) == 0);
      }
    }
  }
  TPCM = stored;
}

}  // namespace
}  // namespace qv
