// A refusal names the figure that, given back, passes the check that named it, and shows the value it
// refuses apart from that figure: the runner's own run, in this process, of the users' cases
// (tests/e2e/cases) with one value edited.
//
//   - A waterplane a hair below the least the disc model takes is shown with the decimals that tell
//     it from the least named, which typed back passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dataset/tpcm.h"
#include "example_run.h"
#include "run/analysis_run.h"
#include "support/checks.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::flatMessage;

class RefusedFigures : public testing_support::ExampleRun {
 protected:
  struct Ending {
    int status;        // -1 where the run went to its end
    std::string stop;  // the message it stopped with, as one line
  };
  Ending run(const std::string& name, const std::function<void(Tpcm&)>& edit) {
    const int status = runCase(name, edit);
    return {status, status == -1 ? std::string() : flatMessage(stopMessage(""))};
  }
};

TEST_F(RefusedFigures, AValueRefusedIsShownApartFromTheEndNamed) {
  const Ending below = run("riser-disc", [](Tpcm& t) { t.AWP = 8.935f; });
  ASSERT_EQ(below.status, 1);
  EXPECT_TRUE(contains(below.stop, "Vessel water plane area (page 5, item 7) is 8.935; the analysis needs a value "
                                   "from 8.94 ("))
      << below.stop;
  const Ending atNamed = run("riser-disc", [](Tpcm& t) { t.AWP = 8.94f; });
  EXPECT_FALSE(contains(atNamed.stop, "(page 5, item 7)")) << atNamed.stop;
}

}  // namespace
}  // namespace qv
