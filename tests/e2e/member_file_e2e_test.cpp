// The example hull-member file (examples/semi-submersible/semi-hull.dat) as the README gives it: its
// words where the README's layout puts them hold the hull it describes, and the keys the README
// types import it into a new data set through the real editor, which saves it and runs it to its end;
// the same file with a member entered from its upper end, refused by the editor's checks as the
// refusal's two ways on say.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "e2e_harness.h"
#include "support/checks.h"
#include "support/readme_text.h"
#include "support/temp_dir.h"

namespace qv {
namespace {

using testing_support::contains;
using testing_support::maskClock;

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

// The number of lines of `text` that begin with `lead`.
int linesStarting(const std::string& text, const std::string& lead) {
  std::istringstream lines(text);
  int n = 0;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(lead, 0) == 0) ++n;
  return n;
}

// Member 1, the column from 8 to 30 m above the keel, entered from its upper end: its two ends'
// words (3676 to 3678 and 3826 to 3828, as the README's table places them) swapped.
TEST(MemberFileE2e, AMemberEnteredFromItsUpperEndIsRefusedNamingItsFieldsAndTheWaysOn) {
  std::string upsideDown = memberFile();
  for (int i = 1; i <= 3; ++i) {
    char* base = upsideDown.data() + 4 * (word3(3672, 1, i) - 1);
    char* top = upsideDown.data() + 4 * (word3(3822, 1, i) - 1);
    char kept[4];
    std::memcpy(kept, base, 4);
    std::memcpy(base, top, 4);
    std::memcpy(top, kept, 4);
  }

  // Imported and executed silently: the checks refuse it, and save it as it stands (choice 1).
  e2e::Folder folder;
  folder.writeFile("semi-hull.dat", upsideDown);
  const e2e::Run editor = folder.run("C\nL\n7\nsemi-hull.dat\n\n4\n\n1\n", std::chrono::seconds(120));
  ASSERT_FALSE(editor.timedOut);
  EXPECT_EQ(editor.status, 0) << editor.out << editor.err;
  const std::string checks = folder.readFile("Diagnostics.stxt");
  EXPECT_TRUE(contains(checks,
                       " ++> Fatal Warning: Top of member  1 is below the base! Its upper end,\n"
                       "     RCYLT(3, 1) (word 3828 of the member file), stands 8.00 meters above the\n"
                       "     keel, below its lower end, RCYLB(3, 1) (word 3678), at 30.00 meters. Swap\n"
                       "     its two ends, RCYLB (words 3676 to 3678) with RCYLT (words 3826 to 3828),\n"
                       "     in the member file and import it again (page 19, choice 7); or save the\n"
                       "     data set (choice 1) and run it with quorvel-run started on its own, without\n"
                       "     these checks: it analyses the member as entered from its lower end.\n"))
      << checks;
  // The counts are the messages shown: the refusal is a fatal warning, not a warning besides.
  const int warnings = linesStarting(checks, " ++> Warning");
  const int fatals = linesStarting(checks, " ++> Fatal Warning");
  EXPECT_EQ(fatals, 1) << checks;
  const std::string counts =
      std::to_string(warnings) + " warning(s) and " + std::to_string(fatals) + " fatal warning(s)";
  EXPECT_TRUE(contains(checks, " >>> Data checks: " + counts + ".\n")) << checks;
  EXPECT_TRUE(contains(editor.out, " ++> Silent execution stopped: " + counts + ";\n")) << editor.out;

  // The second way on: the runner on its own analyses the hull the file as written describes.
  const e2e::Run upsideDownRun = folder.runAnalysis({}, "", std::chrono::seconds(120));
  ASSERT_EQ(upsideDownRun.status, 0) << upsideDownRun.out << upsideDownRun.err;
  e2e::Folder asWritten;
  asWritten.writeFile("semi-hull.dat", memberFile());
  ASSERT_EQ(asWritten.run("C\nL\n7\nsemi-hull.dat\n\n1\n").status, 0);
  const e2e::Run asWrittenRun = asWritten.runAnalysis({}, "", std::chrono::seconds(120));
  ASSERT_EQ(asWrittenRun.status, 0) << asWrittenRun.out << asWrittenRun.err;
  for (const char* report : {"TANKSUM.stxt", "TANKRAO.stxt", "STATOUT.stxt", "LOWOUT.stxt"})
    EXPECT_EQ(maskClock(folder.readFile(report)), maskClock(asWritten.readFile(report))) << report;
}

}  // namespace
}  // namespace qv
