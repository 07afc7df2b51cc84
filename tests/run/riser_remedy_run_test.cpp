// The changes a buoyant riser's refusal names, judged as the run will judge them: the users' risers
// (tests/e2e/cases: riser-calm, riser-table, riser-disc) run in this process until the judge refuses
// them at their mean state, the changes read back from the refusal as a user reads them, and each
// judged with the judge whole (judgeRiser) on what the run reached, within the run's checks of the
// data set it checked and the statics report's offset pass. And the table the judge reads for a
// changed riser against the one the statics build when the changed data set runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/column_reach.h"
#include "checks/riser_judge.h"
#include "checks/riser_remedy.h"
#include "dataset/tpcm.h"
#include "example_run.h"
#include "hull/equilb.h"
#include "platform/stop.h"
#include "support/checks.h"
#include "support/riser_changes.h"

namespace qv {
namespace {

using testing_support::NamedChange;
using testing_support::readFileText;

class RiserRemedyRun : public testing_support::ExampleRun {
 protected:
  // The run's riser refusal, its lines joined, from "Diagnostics.stxt".
  static std::string refusal() {
    const std::string text = testing_support::flatMessage(readFileText("Diagnostics.stxt"));
    const std::size_t at = text.find(" ++> Fatal Warning: The buoyant riser");
    return at == std::string::npos ? text : text.substr(at);
  }
};

// The change of the data set a refusal names, as the remedy search names it.
RiserChange changeOf(const NamedChange& named) {
  if (named.what == "the depth") return {RiserChangeKind::kReduceDepth, 0};
  if (named.what == "the draft") return {RiserChangeKind::kDeepenDraft, 0};
  const bool volume = named.what.starts_with("the volume of element ");
  const int element = std::stoi(named.what.substr(named.what.rfind(' ') + 1));
  return {volume ? RiserChangeKind::kRaiseVolume : RiserChangeKind::kLengthen, element};
}

// Every change the refusal of a riser at its mean state names, by the least of each of its ranges,
// passes the judge whole as the run judges the changed riser (its members clear under the smallest
// loads and the slow drift's loads beyond its table, the storm's peak on the table the statics would
// build for it and the reserve, with the room for a tenth more motion the message gives), within the
// run's checks of the data set it checked and with a load-offset table the statics report's offset
// pass can show; and a hundredth less, in the unit the message prints, does not, but where the
// least opens a range after a gap the message's clause explains. Made as printed, each least runs,
// or, the keel lowered, is refused by the riser's judge at the loads the changed run reaches, which
// the message says the run judges anew. Over the water depth of each case: riser-calm going taut or
// into line in its storm (at 115 m a raise of 1053.11 cubic meters was once named, which made as
// printed went taut), riser-table deeper still, and riser-disc under its buoy.
TEST_F(RiserRemedyRun, EveryNamedLeastIsTheLeastTheWholeJudgeTakes) {
  const struct {
    const char* name;
    float depth;  // [m | ft]
  } cases[] = {
      {"riser-calm", 113.0f}, {"riser-calm", 114.0f}, {"riser-calm", 115.0f}, {"riser-table", 110.0f},
      {"riser-table", 122.0f}, {"riser-table", 125.0f}, {"riser-disc", 145.0f}, {"riser-disc", 148.0f},
  };
  constexpr double kRoom = 1.1;  // "with room for a tenth more motion"
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.depth));
    ASSERT_EQ(runCase(c.name, [&c](Tpcm& t) { t.DEPTH = c.depth; }), kExitFatal);
    const std::string text = refusal();
    const std::vector<NamedChange> named = testing_support::namedChanges(text);
    ASSERT_FALSE(named.empty()) << text;
    ASSERT_NE(keptRiserReach(), nullptr);
    const RiserReach reach = *keptRiserReach();
    const HeldRiser riser = *heldRiser(true);
    const RiserTable table = riserTable(riser, reach, staticsTableOf(checkedDataSet(true)));
    const RiserChangeChecks checks(true);
    const OffsetPass pass = offsetPassOf(checkedDataSet(true));
    for (const NamedChange& n : named) {
      const RiserChange change = changeOf(n);
      const auto whole = [&](double amount) {
        const auto [column, height] = changedRiser(riser, change, amount);
        return judgeRiser(column, height, reach, table, kRoom).clear() && checks.admits(change, amount) &&
               offsetPassShows(column, height, table, pass);
      };
      for (std::size_t i = 0; i < n.ranges.size(); ++i) {
        const double least = n.ranges[i].first;
        EXPECT_TRUE(whole(least)) << n.what << " by " << least << "\n" << text;
        if (i == 0 && least >= 0.02) {
          EXPECT_FALSE(whole(least - 0.01)) << n.what << " by " << least - 0.01 << "\n" << text;
        } else if (i > 0) {
          EXPECT_TRUE(testing_support::contains(text, "(between")) << n.what << "\n" << text;
        }
      }
    }
    // Made as printed, each least runs; or, the keel lowered, the run judges the vessel's response
    // anew, as the message says, and may refuse the riser at the loads it then reaches.
    const bool anew = testing_support::contains(text, "a lower keel changes the vessel's response and loads too");
    for (const NamedChange& n : named) {
      for (const auto& range : n.ranges) {
        const double least = range.first;
        const int status = runCase(c.name, [&](Tpcm& t) {
          t.DEPTH = c.depth;
          n.make(t, static_cast<float>(least));
        });
        const bool lowered = n.what == "the depth" || n.what == "the draft";
        if (status == -1) continue;
        EXPECT_TRUE(status == kExitFatal && lowered && anew && keptRiserReach() != nullptr)
            << n.what << " by " << least << "\n" << refusal();
      }
    }
  }
}

// The table the judge reads for a changed riser is the one the statics build when the changed data
// set runs: its loads as they step them, its offsets to their solution's precision. riser-calm in
// 115 m of water, its first element's volume raised by 1342.56 cubic meters (a net buoyancy that
// turns its logarithmic table into an even one) or its second element lengthened by 2.47 m; riser-disc
// with element 2 at 30.3 ft and its table to 99,990 kips in a nearly still sea, element 2 lengthened
// by 0.05 ft, whose table the statics end where its members come into line, at 63.15 kips before the
// change (riser_reach_reference.py: 63.156 kips) and further out after it. Each offset within two
// thousandths of a foot or metre; but riser-disc's first loaded row, 0.83 kips (0.052 times its net
// buoyancy), lies below the least load the judge resolves a shape at, a thousandth of the column's
// forces (kLeastHeldLoad), and is read there, within 0.03 ft.
TEST_F(RiserRemedyRun, AChangedRisersTableIsTheOneTheStaticsBuild) {
  const auto stillDisc = [](Tpcm& t) {
    t.SLEN(2) = 30.3f;
    t.LWIND = t.LCURNT = 0;
    t.SWHT(1) = 0.01f;
    t.SWELHT = 0.01f;
    t.TLOAD = 99990.0f;
  };
  const struct {
    const char* name;
    std::function<void(Tpcm&)> edit;
    RiserChange change;
    double amount;
    double firstLoadedRow;  // the tolerance of the offset at the table's least load [m | ft]
  } cases[] = {
      {"riser-calm", [](Tpcm& t) { t.DEPTH = 115.0f; }, {RiserChangeKind::kRaiseVolume, 1}, 1342.56, 2e-3},
      {"riser-calm", [](Tpcm& t) { t.DEPTH = 115.0f; }, {RiserChangeKind::kLengthen, 2}, 2.47, 2e-3},
      {"riser-disc", stillDisc, {RiserChangeKind::kLengthen, 2}, 0.05, 0.03},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", the change by " + std::to_string(c.amount));
    runCase(c.name, c.edit);
    ASSERT_NE(keptRiserReach(), nullptr);
    const RiserReach reach = *keptRiserReach();
    const HeldRiser riser = *heldRiser(true);
    const RiserTable table = riserTable(riser, reach, staticsTableOf(checkedDataSet(true)));
    const auto [column, height] = changedRiser(riser, c.change, c.amount);
    const TableRows judged = riserTableRows(column, height, table);

    RiserChange made = c.change;
    made.amount = c.amount;
    ASSERT_EQ(runCase(c.name, [&](Tpcm& t) {
                c.edit(t);
                applyChange(t, made);
              }),
              -1)
        << readFileText("Diagnostics.stxt");
    const Equilb& e = EQUILB;
    ASSERT_EQ(judged.load.size(), static_cast<std::size_t>(TPCM.NUMTAB));
    if (c.name == std::string("riser-disc")) {  // ended where the lengthened members come into line
      EXPECT_GT(judged.load.back(), 63.15f);
      EXPECT_LT(judged.load.back(), 99990.0f);
    }
    for (std::size_t j = 0; j < judged.load.size(); ++j) {
      const auto J = static_cast<int>(j) + 1;
      EXPECT_NEAR(judged.load[j], e.HLOAD(J), 1e-6 * e.HLOAD(TPCM.NUMTAB)) << "row " << J;
      EXPECT_NEAR(judged.offset[j], e.OFFSET(J), J == 2 ? c.firstLoadedRow : 2e-3) << "row " << J;
    }
  }
}

}  // namespace
}  // namespace qv
