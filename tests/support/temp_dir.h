// A fresh temporary folder, removed with everything in it at the end. By default it becomes the
// current folder for the life of the object, since the program keeps all its files in the current
// folder under fixed names; a folder for a child process stays outside.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace qv::testing_support {

class TempDir {
 public:
  enum class Mode { kEnter, kStayOutside };

  explicit TempDir(Mode mode = Mode::kEnter) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (mode == Mode::kEnter) {
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(path_);
    }
  }
  ~TempDir() {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;  // empty when the folder was not entered
};

// The whole file in one read of its buffer (a character at a time costs more than a run writes it);
// nothing where it cannot be read.
inline std::string readFileText(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return std::move(text).str();
}

inline std::vector<char> readFileBytes(const std::filesystem::path& name) {
  const std::string text = readFileText(name);
  return std::vector<char>(text.begin(), text.end());
}

inline void writeFileBytes(const std::filesystem::path& name, const void* data, std::size_t bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
}

inline void writeFileText(const std::string& name, const std::string& text) {
  writeFileBytes(name, text.data(), text.size());
}

}  // namespace qv::testing_support
