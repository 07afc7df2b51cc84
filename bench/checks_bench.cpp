// The cost of the checks a run makes of its data set before any stage, on each committed example: the
// run's findings (runFindings, of which the registry of bounds' valueRangeFindings), timed on the data
// set as the run checks it. A value that passes should cost its comparisons: a range and its words
// are composed only for a refusal.
//
// And the whole run's instructions, counted by valgrind's callgrind on the runner beside this
// benchmark, against the budget of the GCC Release build: 81.0 million for the tanker example, 19.9
// million for the free SALM. Instructions, not seconds, so that a loaded machine does not move them.
// A count above its budget is the benchmark's error, and the program then ends with status 1, as it
// does where the runner does not run to its end; where valgrind is not on the PATH the counts are
// skipped with an error that says so. A build of another kind (Debug, RelWithDebInfo, another
// compiler) counts differently: it shows its counts against no budget, and its build is named in the
// report's context and each row's label. Built beside the tests, never run by them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "checks/run_checks.h"
#include "checks/value_ranges.h"
#include "platform/block_reset.h"
#include "platform/system_command.h"
#include "platform/units.h"
#include "run/analysis_run.h"
#include "util/fatal.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuild = QV_BUILD_NAME;
// Whether this build is the one the budgets are of (GCC, Release).
constexpr bool kBudgetedBuild = QV_BUDGETED_BUILD != 0;

// The folder each count runs in: new and empty, of this one fixed name, removed after. The runner's
// count grows with the length of its folder's path (about 0.5 k instructions a character), so that
// a folder under TMPDIR or beside the checkout would move the count with where those lie.
constexpr const char* kCountFolder = "/tmp/qvcount";

// A new folder holding a copy of the example's files, removed with the object; made() is false where
// the folder was there already (which is then left as it is).
class ExampleFolder {
 public:
  ExampleFolder(fs::path path, const char* example) : path_(std::move(path)) {
    std::error_code error;
    made_ = fs::create_directory(path_, error);
    if (!made_) return;
    for (const auto& entry : fs::directory_iterator(fs::path(QV_EXAMPLES_DIR) / example))
      fs::copy_file(entry.path(), path_ / entry.path().filename());
  }
  ~ExampleFolder() {
    std::error_code ignored;
    if (made_) fs::remove_all(path_, ignored);
  }
  ExampleFolder(const ExampleFolder&) = delete;
  ExampleFolder& operator=(const ExampleFolder&) = delete;
  bool made() const { return made_; }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  bool made_ = false;
};

// The example's data set in TPCM as the run checks it: loaded, its units settled and the run's own
// words set (prepareRun, which checks it once). False where the run stops before its stages.
bool loadAsTheRunChecks(const char* example) {
  // A name of this process's own: one left by an earlier process of its number is removed.
  const fs::path path = fs::temp_directory_path() / ("qv_checks_bench_" + std::to_string(getpid()) + "_" + example);
  fs::remove_all(path);
  const ExampleFolder folder(path, example);
  if (!folder.made()) return false;
  const fs::path here = fs::current_path();
  fs::current_path(folder.path());
  qv::closeAllUnits();
  qv::resetAllBlocks();
  bool ready = true;
  try {
    qv::prepareRun(qv::RunMode::kUnattended);
  } catch (const qv::Stop&) {
    ready = false;
  }
  qv::closeAllUnits();
  fs::current_path(here);
  return ready;
}

void BM_RunFindings(benchmark::State& state, const char* example) {
  if (!loadAsTheRunChecks(example)) {
    state.SkipWithError("the example's run stops before its stages");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(qv::runFindings());
  state.SetLabel(kBuild);
}
BENCHMARK_CAPTURE(BM_RunFindings, TankerExample, "tanker-yoke")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RunFindings, FreeSalmExample, "free-salm")->Unit(benchmark::kMicrosecond);

void BM_ValueRangeFindings(benchmark::State& state, const char* example) {
  if (!loadAsTheRunChecks(example)) {
    state.SkipWithError("the example's run stops before its stages");
    return;
  }
  for (auto _ : state) {
    std::vector<qv::RunFinding> findings;
    qv::valueRangeFindings(findings);
    benchmark::DoNotOptimize(findings);
  }
  state.SetLabel(kBuild);
}
BENCHMARK_CAPTURE(BM_ValueRangeFindings, TankerExample, "tanker-yoke")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ValueRangeFindings, FreeSalmExample, "free-salm")->Unit(benchmark::kMicrosecond);

// What ended a count: its instructions, or why there are none.
struct Count {
  double instructions = 0.0;
  std::string failure;
};

// The instructions callgrind counts for a whole unattended run of the example by the runner beside
// this benchmark, in the count folder.
Count runInstructions(const char* example) {
  const ExampleFolder folder(kCountFolder, example);
  if (!folder.made())
    return {0.0, std::string("the count's folder ") + kCountFolder +
                     " is there already (another count runs, or one was stopped before it removed it): "
                     "remove it and run again"};
  const std::string command = "cd '" + folder.path().string() +
                              "' && valgrind --tool=callgrind --callgrind-out-file=/dev/null '" +
                              qv::programBesideThisOne("quorvel-run") + "' 2>&1 >/dev/null </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {0.0, "valgrind could not be started"};
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  if (pclose(pipe) != 0) return {0.0, "the runner did not run to its end under callgrind"};
  std::smatch m;
  static const std::regex kCollected(R"(Collected : ([0-9]+))");
  if (!std::regex_search(output, m, kCollected)) return {0.0, "callgrind printed no count"};
  return {std::stod(m[1].str()), {}};
}

// A count that failed or went over its budget, as the program's last lines name it.
std::vector<std::string>& failedCounts() {
  static std::vector<std::string> failed;
  return failed;
}

std::string millions(double instructions) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f M", instructions / 1.0e6);
  return text;
}

void BM_RunInstructions(benchmark::State& state, const char* example, double budget) {
  if (std::system("valgrind --version >/dev/null 2>&1") != 0) {
    state.SkipWithError("valgrind is not on the PATH: no instructions counted");
    return;
  }
  Count count;
  for (auto _ : state) count = runInstructions(example);
  std::string failure = count.failure;
  if (failure.empty() && kBudgetedBuild && count.instructions > budget)
    failure = "OVER BUDGET: " + millions(count.instructions) + " instructions, above the budget of " +
              millions(budget);
  if (!failure.empty()) {
    failedCounts().push_back(std::string(example) + ": " + failure);
    state.SkipWithError(failure.c_str());
    return;
  }
  state.counters["instructions"] = count.instructions;
  if (kBudgetedBuild) state.counters["budget"] = budget;
  state.SetLabel(std::string(kBuild) + (kBudgetedBuild ? "" : "; the budget is of the GCC Release build"));
}
BENCHMARK_CAPTURE(BM_RunInstructions, TankerExample, "tanker-yoke", 81.0e6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunInstructions, FreeSalmExample, "free-salm", 19.9e6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The build in the report's context, for the instruction counts and the times alike.
const bool kBuildNamed = [] {
  benchmark::AddCustomContext("build", kBuild);
  return true;
}();

}  // namespace

// Google Benchmark's own main, ending with status 1 where a count failed or went over its budget.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const std::string& failed : failedCounts()) std::fprintf(stderr, "checks_bench: %s\n", failed.c_str());
  return failedCounts().empty() ? 0 : 1;
}
