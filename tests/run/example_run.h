// The committed example data sets (support/example_data.h) and the users' cases (tests/e2e/cases) run
// through the analysis in this process, in a fresh temporary folder, as the runner runs them
// unattended; the blocks the stages leave are there to read afterwards, and the reports lie in the
// folder.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dataset/tpcm.h"

#include "platform/units.h"
#include "run/analysis_run.h"
#include "support/checks.h"
#include "support/console_capture.h"
#include "support/example_data.h"
#include "support/fresh_run.h"
#include "support/temp_dir.h"

namespace qv::testing_support {

// The folder of a case: an example's (examples/<name>) or a user's (tests/e2e/cases/<name>, or
// tests/e2e/slow-cases/<name> for those the sweeps leave out), its data set "SALMDAT" with the
// user's files it reads beside it.
inline std::filesystem::path caseFolder(const std::string& name) {
  if (name == "tanker-yoke" || name == "free-salm") return std::filesystem::path(QV_EXAMPLES_DIR) / name;
  const std::filesystem::path swept = std::filesystem::path(QV_SOURCE_DIR) / "tests/e2e/cases" / name;
  if (std::filesystem::exists(swept)) return swept;
  return std::filesystem::path(QV_SOURCE_DIR) / "tests/e2e/slow-cases" / name;
}

// Both examples, then the users' cases in the order of their names.
inline std::vector<std::string> caseNames() {
  std::vector<std::string> names{"tanker-yoke", "free-salm"};
  std::vector<std::string> users;
  const std::filesystem::path cases = std::filesystem::path(QV_SOURCE_DIR) / "tests/e2e/cases";
  for (const auto& entry : std::filesystem::directory_iterator(cases))
    users.push_back(entry.path().filename().string());
  std::sort(users.begin(), users.end());
  names.insert(names.end(), users.begin(), users.end());
  return names;
}

// An image edited as the data set it holds.
inline std::string edited(std::string image, const std::function<void(Tpcm&)>& edit) {
  const auto t = std::make_unique<Tpcm>();
  const std::size_t bytes = std::min(image.size(), sizeof(Tpcm));
  std::memcpy(static_cast<void*>(t.get()), image.data(), bytes);
  edit(*t);
  std::memcpy(image.data(), static_cast<const void*>(t.get()), bytes);
  return image;
}

class ExampleRun : public FreshRun {
 protected:
  void TearDown() override {
    closeAllUnits();
    FreshRun::TearDown();
  }

  // The analysis of the image: the exit status of a stop, -1 when it ran to its end.
  int runImage(const std::string& image) {
    std::ofstream("SALMDAT", std::ios::binary) << image;
    ConsoleCapture console;
    return stopStatus([] { runAnalysis(RunMode::kUnattended); });
  }

  // The analysis of the image from blocks reset, its units closed after it: its status (-1 when it
  // ran to its end) and the message it stopped with, its lines flattened into one.
  std::pair<int, std::string> runToStop(const std::string& image) {
    resetAllBlocks();
    const int status = runImage(image);
    std::string stop = status == -1 ? std::string() : flatMessage(stopMessage(""));
    closeAllUnits();
    return {status, stop};
  }

  // The run of case `name` (caseFolder) with `edit` made to its data set, in the test's folder
  // emptied of the run before and holding the case's user files, and `files` (name and text) in
  // place of them or beside them: -1 when it runs to its end, else the status of its stop. Its units
  // are closed after it, as the runner closes them at its end: its messages are written out in
  // "Diagnostics.stxt", its reports in the folder, its blocks as the stages left them.
  int runCase(const std::string& name, const std::function<void(Tpcm&)>& edit,
              const std::map<std::string, std::string>& files = {}) {
    closeAllUnits();
    resetAllBlocks();
    std::vector<std::filesystem::path> earlier;
    for (const auto& entry : std::filesystem::directory_iterator(".")) earlier.push_back(entry.path());
    for (const auto& path : earlier) std::filesystem::remove_all(path);
    for (const auto& entry : std::filesystem::directory_iterator(caseFolder(name)))
      if (entry.path().filename() != "SALMDAT") std::filesystem::copy_file(entry.path(), entry.path().filename());
    for (const auto& [file, text] : files) std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const int status = runImage(edited(readFileText(caseFolder(name) / "SALMDAT"), edit));
    closeAllUnits();
    return status;
  }

  TempDir dir;
};

}  // namespace qv::testing_support
