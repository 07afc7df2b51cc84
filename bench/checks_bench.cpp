// The cost of the checks a run makes of its data set before any stage, on each committed example: the
// run's findings (runFindings, of which the registry of bounds' valueRangeFindings), timed on the data
// set as the run checks it. A value that passes should cost its comparisons: a range and its words
// are composed only for a refusal.
//
// And the whole run's instructions, counted by valgrind's callgrind on the runner beside this
// benchmark (skipped where valgrind is not on the PATH), against the budget of this machine's GCC
// Release build: 89.0 million for the tanker example, 19.9 million for the free SALM. Instructions,
// not seconds, so that a loaded machine does not move them; a build of another kind (Debug,
// RelWithDebInfo, another compiler) counts differently, which is why the build is named in the
// report's context and each row's label. Built beside the tests, never run by them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "dataset/run_checks.h"
#include "dataset/value_ranges.h"
#include "platform/block_reset.h"
#include "platform/system_command.h"
#include "platform/units.h"
#include "run/analysis_run.h"
#include "util/fatal.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBuild = QV_BUILD_NAME;

// A fresh folder holding a copy of the example's files; removed with the object.
class ExampleFolder {
 public:
  explicit ExampleFolder(const char* example)
      : path_(fs::temp_directory_path() / ("qv_checks_bench_" + std::to_string(getpid()) + "_" + example)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    for (const auto& entry : fs::directory_iterator(fs::path(QV_EXAMPLES_DIR) / example))
      fs::copy_file(entry.path(), path_ / entry.path().filename());
  }
  ~ExampleFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ExampleFolder(const ExampleFolder&) = delete;
  ExampleFolder& operator=(const ExampleFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The example's data set in TPCM as the run checks it: loaded, its units settled and the run's own
// words set (prepareRun, which checks it once). False where the run stops before its stages.
bool loadAsTheRunChecks(const char* example) {
  const ExampleFolder folder(example);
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

// The instructions callgrind counts for a whole unattended run of the example by the runner beside
// this benchmark; 0 where valgrind does not run or the run fails.
double runInstructions(const char* example) {
  const ExampleFolder folder(example);
  const std::string command = "cd '" + folder.path().string() +
                              "' && valgrind --tool=callgrind --callgrind-out-file=/dev/null '" +
                              qv::programBesideThisOne("quorvel-run") + "' 2>&1 >/dev/null </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return 0.0;
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  if (pclose(pipe) != 0) return 0.0;
  std::smatch m;
  static const std::regex kCollected(R"(Collected : ([0-9]+))");
  return std::regex_search(output, m, kCollected) ? std::stod(m[1].str()) : 0.0;
}

void BM_RunInstructions(benchmark::State& state, const char* example, double budget) {
  if (std::system("valgrind --version >/dev/null 2>&1") != 0) {
    state.SkipWithError("valgrind is not on the PATH");
    return;
  }
  double instructions = 0.0;
  for (auto _ : state) instructions = runInstructions(example);
  if (instructions == 0.0) {
    state.SkipWithError("the runner did not run to its end under callgrind");
    return;
  }
  state.counters["instructions"] = instructions;
  state.counters["budget"] = budget;
  state.SetLabel(std::string(kBuild) + (instructions > budget ? "; OVER the Release build's budget" : ""));
}
BENCHMARK_CAPTURE(BM_RunInstructions, TankerExample, "tanker-yoke", 89.0e6)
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
