// The example hull-member file (examples/semi-submersible/semi-hull.dat) as the README gives it: its
// words where the README's layout puts them hold the hull it describes, and the keys the README
// types import it into a new data set through the real editor, which saves it and runs it to its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "e2e_harness.h"
#include "support/checks.h"
#include "support/readme_text.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using testing_support::contains;

std::string memberFile() {
  return testing_support::readFileText(std::filesystem::path(QV_SOURCE_DIR) / "examples/semi-submersible/semi-hull.dat");
}

// The README's words for member j's field of three (i = 1, 2, 3): word base + 3j + i.
int word3(int base, int j, int i) { return base + 3 * j + i; }

// The hull as the README describes it: four columns of 10 m (78.54 m^2) from 8 to 30 m above the keel
// at x, y = +-30 m, two pontoons 90 m long along x at y = +-30 m, 8 m high and 12 m wide (96 m^2) with
// an end drag coefficient of 0.5, two braces of 3 m across between them; draft 20 m; the columns and
// pontoons under water at it displace 1.025 (4 pi 5^2 12 + 2 x 96 x 90 + 2 pi 1.5^2 48) = 22,271.7 t.
TEST(MemberFileE2e, TheExampleHoldsItsHullWhereTheReadmeSays) {
  const std::string file = memberFile();
  ASSERT_EQ(file.size(), 4975u * 4u);
  EXPECT_EQ(e2e::intWord(file, 117), 1) << "metric";
  EXPECT_EQ(e2e::intWord(file, 777), 3) << "a semi-submersible";
  EXPECT_NE(e2e::intWord(file, 791), 0) << "the column-stabilised model";
  EXPECT_NEAR(e2e::floatWord(file, 1409), 22271.7f, 0.05f);
  EXPECT_EQ(e2e::floatWord(file, 1412), 20.0f);
  EXPECT_EQ(e2e::floatWord(file, 1419), 44.0f) << "the waterline length";
  EXPECT_EQ(e2e::floatWord(file, 1420), 44.0f) << "the beam";
  EXPECT_EQ(e2e::intWord(file, 3661), 8);
  // Member 1, a column: lower end (-30, -30, 8), upper end at 30 m, area, length dimension 22 m.
  EXPECT_EQ(e2e::floatWord(file, word3(3672, 1, 1)), -30.0f);
  EXPECT_EQ(e2e::floatWord(file, word3(3672, 1, 3)), 8.0f);
  EXPECT_EQ(e2e::floatWord(file, word3(3822, 1, 3)), 30.0f);
  EXPECT_NEAR(e2e::floatWord(file, 3975 + 1), 3.14159265f * 25.0f, 1e-3f);
  EXPECT_EQ(e2e::floatWord(file, word3(4022, 1, 3)), 22.0f);
  // Member 5, a pontoon: 8 m high (local axis 1, vertical for a level member), 12 m wide, 90 m long,
  // 96 m^2, end drag 0.5, lying along x (direction code 1).
  EXPECT_EQ(e2e::floatWord(file, word3(4022, 5, 1)), 8.0f);
  EXPECT_EQ(e2e::floatWord(file, word3(4022, 5, 2)), 12.0f);
  EXPECT_EQ(e2e::floatWord(file, word3(4022, 5, 3)), 90.0f);
  EXPECT_EQ(e2e::floatWord(file, 3975 + 5), 96.0f);
  EXPECT_EQ(e2e::floatWord(file, word3(4472, 5, 3)), 0.5f);
  EXPECT_EQ(e2e::intWord(file, 3407 + 5), 1);
}

TEST(MemberFileE2e, TheReadmesKeysImportTheExampleAndRunIt) {
  const std::string readme = testing_support::readmeText();
  const std::string lead = "printf '";
  const std::size_t from = readme.find(lead + "C\\n");
  ASSERT_NE(from, std::string::npos) << "the README's keys for the member file";
  const std::size_t to = readme.find("' | ../../build/quorvel", from);
  ASSERT_NE(to, std::string::npos);
  std::string keys = readme.substr(from + lead.size(), to - from - lead.size());
  for (std::size_t at = keys.find("\\n"); at != std::string::npos; at = keys.find("\\n", at + 1))
    keys.replace(at, 2, "\n");

  e2e::Folder folder;
  folder.writeFile("semi-hull.dat", memberFile());
  const e2e::Run editor = folder.run(keys, std::chrono::seconds(120));
  ASSERT_FALSE(editor.timedOut);
  EXPECT_EQ(editor.status, 0) << editor.out << editor.err << folder.readFile("Diagnostics.stxt");
  EXPECT_TRUE(contains(editor.out, " >>> Import successful!\n")) << editor.out;
  // The data set saved holds the members, under this program's own creator word.
  const std::string saved = folder.readFile("SALMDAT");
  EXPECT_EQ(e2e::intWord(saved, 3661), 8);
  EXPECT_EQ(e2e::intWord(saved, 2), 11);
  // The reports the README names: the semi-submersible model's summary and the low-frequency report.
  EXPECT_TRUE(contains(folder.readFile("TANKSUM.stxt"), "(AS ESTIMATED)"));
  EXPECT_TRUE(folder.exists("LOWOUT.stxt"));
}

}  // namespace
}  // namespace qv
