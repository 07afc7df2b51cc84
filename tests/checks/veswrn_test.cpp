// The end-of-session plausibility checks: every row of the checks hit from a data set that passes
// them (this editor's SALM with a tanker, a buoy-and-tanker data set, a semi-submersible with its
// member table), with the exact message and the counter it goes to; the silent repairs, the pacing
// of a long list and the unattended run.
#include "checks/veswrn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dataset/lowcof.h"
#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "platform/units.h"
#include "support/checks.h"
#include "support/console_capture.h"
#include "support/data_set_fixture.h"
#include "support/fresh_run.h"
#include "support/hull_members.h"
#include "support/temp_dir.h"
#include "util/files.h"
#include "util/sim_types.h"

namespace qv {
namespace {

using testing_support::column;
using testing_support::ConsoleCapture;
using testing_support::contains;
using testing_support::DataSet;
using testing_support::putMember;

// Each looping test calls resetAllBlocks before building a case, so one case's edits never carry
// into the next one.
class Veswrn : public testing_support::FreshRun {};

// ---- data sets that pass every check ----

void salmWithTanker() {
  // EDUNIT is set to the screen unit so the messages land in the captured console. The diagnostics
  // test sets the other unit and sees an empty screen.
  DataSet().withSalm().withTanker().with([] { TPCM.EDUNIT = kScreenUnit; });
}

// A buoy (a disc, 40 ft across) and a tanker: two bodies, written by the program of creator type
// `creator`.
void buoyAndTanker(std::int32_t creator) {
  // The creator is captured by value because the lambda runs inside the DataSet builder, after
  // this call has set up the build.
  DataSet().withTanker().with([creator] {
    TPCM.CREATR = creator;
    TPCM.EDUNIT = kScreenUnit;
    // The depth must stay above every draft. The row 29 case shows that a tanker draft equal to it
    // is already fatal.
    TPCM.DEPTH = 100.0f;
    TPCM.BVSTYP = kDiscBuoy;
    TPCM.BWVCOF = 0x444;  // the buoy drift model in all directions
    // Equal length and beam keep the disc buoy symmetric. Row 44 sets BBWL to 30 against BLWL 40
    // and gets the asymmetry fatal.
    TPCM.BLWL = TPCM.BBWL = 40.0f;
    // KMT = KML = 12 over a KG of 6 gives a GM of 6 ft both ways. Row 2 makes all three equal for
    // a zero GM, and row 22 raises KG to 20 for a GM of -8.
    TPCM.BVKMT = TPCM.BVKML = 12.0f;
    TPCM.BVKG = 6.0f;
    TPCM.BDISPL = 1000.0f;
    TPCM.BDRAFT = 10.0f;
    TPCM.BAWP = 1250.0f;
    TPCM.BPGYR = TPCM.BRGYR = TPCM.BYGYR = 12.0f;
  });
}
// The two bases differ only in the creator. The speed-course row and the drift-model mismatch row
// are the ones that look at it.
void firnedo() { buoyAndTanker(kSimFirnedo); }
void gandru() { buoyAndTanker(kSimGandru); }

// A semi-submersible in this editor's data set: its first column pierces the 20 ft draft.
void semi() {
  // This builds on salmWithTanker, so it keeps that base's depth, tanker data and screen unit.
  salmWithTanker();
  TPCM.VESTYP = kSemiSubmersible;
  TPCM.LWVCOF = 0x333;  // the legacy semi-submersible drift model
  // Without a member that pierces the waterline, row 12 would report kNoPiercing, as the NCYL = 0
  // case shows.
  putMember(1, column(30, 30));
}
// Only the first body becomes a semi-submersible. The buoy keeps its disc type and its buoy drift
// model from buoyAndTanker.
void semiTwoBody() {
  firnedo();
  TPCM.VESTYP = kSemiSubmersible;
  putMember(1, column(30, 30));
}

// A sea state of 10 ft whose regular-wave equivalent is the regular wave of the data set (0.707 x 10
// ft), so that the height comparison finds its match.
void matchingSea() {
  // LRANDM switches the sea on, so row 19 reads SWHT(1..NPARM) and, for spectra that ask for them,
  // the peak periods.
  TPCM.LRANDM = 1;
  TPCM.NPARM = 1;
  TPCM.SWHT(1) = 10.0f;
  TPCM.SLPHT = 7.07f;
}
// The swell is checked in place of a sea state. Its 10 ft height is compared with the same 7.07 ft
// regular wave, so row 20 stays quiet.
void matchingSwell() {
  TPCM.LSWELL = 1;
  TPCM.SWELHT = 10.0f;
  TPCM.SWELPD = 12.0f;
  TPCM.SLPHT = 7.07f;
}

// ---- the messages ----

// A message of the checks as it stands on the screen: an empty line, then its lines.
std::string msg(std::initializer_list<std::string_view> lines) {
  // The leading newline makes every message begin with a blank line on the screen. Concatenated
  // messages such as kIrregular + kDiscrepancy are therefore separated by one.
  std::string s = "\n";
  // An empty entry in the list becomes a blank line inside the message, as kDiscontinuous and
  // kPeriods use.
  for (std::string_view line : lines) s += std::string(line) + "\n";
  return s;
}

// The same text serves two rows. A case that trips both adds it twice, and the warning count rises
// by two.
const std::string kForwardSpeed = msg({" ++> Warning: Nonzero forward speed with User-specified vessel RAOs."});
const std::string kGmZero = msg({" ++> Warning: A vessel GM is zero."});
const std::string kGyradii = msg({" ++> Fatal Warning: A vessel gyradii is nonpositive."});
const std::string kOneSemi = msg({" ++> Fatal Warning: Only *ONE* vessel can be type \"Semisubmersible\"."});
const std::string kNoPiercing = msg({" ++> Warning: No member crosses the waterline."});
const std::string kShadowing =
    msg({" ++> Warning: Nonpositive semisubmersible geometry & shadowing factors detected."});
const std::string kWindArea = msg({" ++> Warning: A wind area or coefficient is nonpositive."});
const std::string kCurrentArea = msg({" ++> Warning: A current area or coefficient is nonpositive."});
const std::string kDuration = msg({" ++> Warning: Nonpositive storm duration detected."});
// Comparisons are exact, so the indentation of the continuation lines is part of what is checked.
const std::string kIrregular = msg({" ++> Fatal Warning: Irregular wave specification problem. Check for:",
                                    "                  - A nonpositive significant wave height.",
                                    "                  - A nonpositive peak period."});
const std::string kDiscrepancy = msg({" ++> Warning: discrepancy between regular and irregular wave heights.",
                                      "     To disable warning, use regular ht. = (irregular ht.)/sqrt(2)."});
const std::string kDepth = msg({" ++> Fatal Warning: The water depth is nonpositive."});
const std::string kGmNegative = msg({" ++> Warning: A vessel GM is negative."});
const std::string kDimensions =
    msg({" ++> Warning: A vessel beam, length, draft,", "     or displacement is nonpositive."});
const std::string kWaterplane = msg({" ++> Fatal Warning: A vessel water plane area is nonpositive."});
const std::string kDraft = msg({" ++> Fatal Warning: A vessel draft exceeds water depth."});
const std::string kSpeeds = msg({" ++> Warning: Unequal buoy/tug, tanker/barge speed values."});
const std::string kDirections = msg({" ++> Warning: Unequal buoy/tug, tanker/barge motion direction."});
const std::string kGandru = msg({" ++> Warning: Gandru rigorously supports only forward speed towards Golbal 0."});
const std::string kDriftFactor = msg({" ++> Fatal Warning: A wave drift factor is nonpositive."});
const std::string kLegacy = msg({" ++> Warning: Mixed \"legacy\" flags detected for tanker, wave-current,",
                                 "     wave dissipation and wave reflection peak load models;",
                                 "     this is not generally recommended..."});
const std::string kSparAndSemi = msg({" ++> Fatal Warning: Mixing \"spar\" and \"Semi (2001) wave force\" models",
                                      "                    is not permitted."});
const std::string kDamping = msg({" ++> Fatal Warning: Nonpositive user-specified damping coefficient."});
const std::string kPeriod = msg({" ++> Fatal Warning: Nonpositive user-specified natural period."});
const std::string kMismatch = msg({" ++> Warning: Possible vessel type/wave drift force type mismatch."});
const std::string kDiscontinuous =
    msg({" ++> Warning: Discontinuous user-specified wind/current coefficients about",
         "              zero degrees can be very problematic. Be sure you have a",
         "              second coefficient near zero (e.g., at 0.1 degree) to",
         "              properly simulate your discontinuity using a LOWDAT file.", "",
         "              That said, discontinuous coefficients are best represented",
         "              using a user-supplied *text* file (e.g., WINDCOFS.txt)."});
const std::string kAsymmetry = msg({" ++> Fatal Warning: Azimuthal ASSYMMETRY detected in vessel of",
                                    "     \"Azimuthally Symmetric\" type."});
// The first line keeps its trailing space before the newline. The screen must carry it too.
const std::string kSwellLocked = msg({" ++> Fatal Warning: Swell direction locked to irregular waves ",
                                      "     but no irregular waves are specified."});
// A message followed by the lines that name its values with their page and item.
std::string named(const std::string& message, std::initializer_list<std::string_view> lines) {
  std::string s = message;
  for (std::string_view line : lines) s += std::string(line) + "\n";
  return s;
}
// A fresh data set's vessel: its zero metacentric heights and waterplane named with their items.
const std::string kFreshGmZero = named(kGmZero, {"     Transverse metacentric height (KMT) (page 5, item 2) is 0.00.",
                                  "     Longitudinal metacentric height (KML) (page 5, item 3) is 0.00.",
                                  "     Vertical center of gravity (VKG) (page 5, item 5) is 0.00."});
const std::string kFreshWaterplane = named(kWaterplane, {"     Vessel water plane area (page 5, item 7) is 0.00."});

// This is the period-table message of row 46. The cases append the line naming the offending value
// with named.
const std::string kPeriods = msg({" ++> Fatal Warning: Wave period array problem. Check for:",
                                  "                  - Unequal RAO period intervals.",
                                  "                  - A nonpositive wave period.",
                                  "                  - A period array of only one value.", "",
                                  "     Either deselect random wave option, or go back to the",
                                  "     RAO period table and correct the problem."});

// Both counters start at zero, so the counts compared are exactly what this one VESWRN call leaves
// in them.
struct Outcome {
  std::string screen;
  std::int32_t warnings = 0;
  std::int32_t fatals = 0;
};

// `typed` is the keyboard input for the run; each pause reads one line of it.
Outcome runChecks(const std::string& typed = "") {
  ConsoleCapture console(typed);
  Outcome o;
  VESWRN(o.warnings, o.fatals);
  o.screen = console.screen();
  // Every typed line must be consumed. A run that pauses fewer times than the case expects fails
  // here, and one that pauses more finds no input left.
  EXPECT_EQ(console.unread(), "");
  return o;
}

// `row` labels every failure of the case. `base` builds a passing data set and `edit` makes the
// one change meant to trip the row.
struct Case {
  const char* row;  // the row of the checks, and what is changed
  void (*base)();
  std::function<void()> edit;
  std::string screen;  // after the screen is cleared
  std::int32_t warnings, fatals;
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    resetAllBlocks();
    c.base();
    c.edit();
    const Outcome o = runChecks();
    // The checks first clear the screen with a form feed, so every expected screen is that form
    // feed followed by the messages.
    EXPECT_EQ(o.screen, "\f" + c.screen) << c.row;
    EXPECT_EQ(o.warnings, c.warnings) << c.row;
    EXPECT_EQ(o.fatals, c.fatals) << c.row;
  }
}

// Every case rests on this test. Each base alone yields only the form feed and zero counts, so any
// message a case sees comes from its edit.
TEST_F(Veswrn, TheBaseDataSetsPass) {
  for (void (*base)() : {salmWithTanker, firnedo, gandru, semi, semiTwoBody}) {
    resetAllBlocks();
    base();
    const Outcome o = runChecks();
    EXPECT_EQ(o.screen, "\f");
    EXPECT_EQ(o.warnings, 0);
    EXPECT_EQ(o.fatals, 0);
  }
}

TEST_F(Veswrn, VesselRows) {
  expectCases({
      {"1: the buoy's forward speed with its own RAOs", firnedo,
       [] {
         // Equal speeds keep the unequal-speed row 30 quiet, so only the forward-speed warning
         // remains.
         TPCM.TVFWD = TPCM.BVFWD = 5.0f;
         TPCM.BAXVSH = 1;
       },
       kForwardSpeed, 1, 0},
      {"1 and 41: the tanker's forward speed with user RAOs", firnedo,
       [] {
         // With the tanker's user RAOs, rows 1 and 41 both print the forward-speed text, giving a
         // warning count of 2.
         TPCM.TVFWD = TPCM.BVFWD = 5.0f;
         TPCM.AUXVSH = 1;
       },
       kForwardSpeed + kForwardSpeed, 2, 0},
      {"2: the buoy's GM zero", firnedo, [] { TPCM.BVKMT = TPCM.BVKML = TPCM.BVKG; }, kGmZero, 1, 0},
      {"3: the buoy's roll gyradius zero", firnedo, [] { TPCM.BRGYR = 0.0f; }, kGyradii, 0, 1},
      {"4 and 6: both bodies semi-submersibles, no member table", firnedo,
       [] {
         // Both bodies are semi-submersibles. The buoy's drift model is set to the
         // semi-submersible model as well, and the expected screen holds only the one-semi fatal
         // and the no-piercing warning.
         TPCM.VESTYP = TPCM.BVSTYP = kSemiSubmersible;
         TPCM.B_SEMI_LIKE = 1;
         TPCM.BWVCOF = 0x333;
       },
       kOneSemi + kNoPiercing, 1, 1},
      {"5: a member of the semi-submersible upside down", semiTwoBody,
       [] { putMember(2, {{0, 0, 30}, {0, 0, 10}, {10, 10, 20}}); },
       // One fatal warning shown, one counted: no warning besides.
       " ++> Fatal Warning: Top of member  2 is below the base! Its upper end,\n"
       "     RCYLT(3, 2) (word 3831 of the member file), stands 10.00 feet above the\n"
       "     keel, below its lower end, RCYLB(3, 2) (word 3681), at 30.00 feet. Swap its\n"
       "     two ends, RCYLB (words 3679 to 3681) with RCYLT (words 3829 to 3831), in\n"
       "     the member file and import it again (page 19, choice 7); or save the data\n"
       "     set (choice 1) and run it with quorvel-run started on its own, without\n"
       "     these checks: it analyses the member as entered from its lower end.\n",
       0, 1},
      {"6: no member crosses the waterline", firnedo, [] { TPCM.VESTYP = kSemiSubmersible; }, kNoPiercing, 1, 0},
      {"7: a shadowing factor zero", semiTwoBody, [] { TPCM.XSHDOW = 0.0f; }, kShadowing, 1, 0},
      {"8 and 41: forward speed with user RAOs", salmWithTanker,
       [] {
         // A single body has no second speed to compare, so only rows 8 and 41 fire.
         TPCM.TVFWD = 5.0f;
         TPCM.AUXVSH = 1;
       },
       kForwardSpeed + kForwardSpeed, 2, 0},
      {"9: longitudinal GM zero", salmWithTanker, [] { TPCM.TVKML = TPCM.TVKG; },
       named(kGmZero, {"     Longitudinal metacentric height (KML) (page 5, item 3) is 15.00.",
                       "     Vertical center of gravity (VKG) (page 5, item 5) is 15.00."}),
       1, 0},
      {"9: not for creator 14", salmWithTanker,
       [] {
         // The same zero GM passes unreported when the creator is kSimYobrix.
         TPCM.CREATR = kSimYobrix;
         TPCM.TVKML = TPCM.TVKG;
       },
       "", 0, 0},
      {"10: pitch gyradius zero", salmWithTanker, [] { TPCM.PGYR = 0.0f; }, kGyradii, 0, 1},
      {"11: a dry member", semi, [] { putMember(2, {{-30, 0, 30}, {30, 0, 30}, {5, 5, 60}}); },
       " ++> Warning: Member number  2 is completely dry!\n", 1, 0},
      {"12: no member crosses the waterline", semi, [] { TPCM.NCYL = 0; }, kNoPiercing, 1, 0},
      {"12: nor without a waterplane", semi,
       [] {
         // Without a waterplane, row 12 stays quiet. The semi-submersible base also needs no
         // waterplane, so row 28 is silent too.
         TPCM.NCYL = 0;
         TPCM.AWP = 0.0f;
       },
       "", 0, 0},
      {"13: a shadowing factor negative", semi, [] { TPCM.YSHDOW = -1.0f; }, kShadowing, 1, 0},
  });
}

TEST_F(Veswrn, WindCurrentAndSeaRows) {
  expectCases({
      {"14: the buoy's wind factor zero", firnedo,
       [] {
         // Every wind area is set and TWNDCF is given, but the buoy's own wind coefficient is left
         // at zero, so the wind row fires for the buoy.
         TPCM.LWIND = 1;
         TPCM.TXWNDA = TPCM.TYWNDA = TPCM.BXWNDA = TPCM.BYWNDA = 1000.0f;
         TPCM.TWNDCF = 1.0f;
       },
       kWindArea, 1, 0},
      {"15: the buoy's beam current area zero", firnedo,
       [] {
         // Only the buoy's beam current area, BYCURA, is left at zero.
         TPCM.LCURNT = 1;
         TPCM.TXCURA = TPCM.TYCURA = TPCM.BXCURA = 500.0f;
       },
       kCurrentArea, 1, 0},
      {"16: wind on without areas", salmWithTanker, [] { TPCM.LWIND = 1; }, kWindArea, 1, 0},
      {"17: current on without areas", salmWithTanker, [] { TPCM.LCURNT = 1; }, kCurrentArea, 1, 0},
      {"18: no storm duration", salmWithTanker, [] { TPCM.DURATN = 0.0f; }, kDuration, 1, 0},
      {"19: a sea state without height", salmWithTanker,
       [] {
         // There are two sea states, the second with zero height, while the first still matches
         // the regular wave.
         matchingSea();
         TPCM.NPARM = 2;
         TPCM.SWHT(2) = 0.0f;
       },
       kIrregular, 0, 1},
      {"19: a peak period zero (spectrum type 2)", salmWithTanker,
       [] {
         // Spectrum type 2 asks for peak periods, and the base leaves them at zero, so this is
         // fatal.
         matchingSea();
         TPCM.WAVTYP = 2;
       },
       kIrregular, 0, 1},
      {"19: peak periods are not asked of spectrum type 7", salmWithTanker,
       [] {
         matchingSea();
         TPCM.WAVTYP = 7;
       },
       "", 0, 0},
      {"19 and 20: a swell without height", salmWithTanker,
       [] {
         // With the swell height at zero, row 19 is fatal. Row 20 also warns because the 7.07 ft
         // regular wave no longer meets the swell.
         matchingSwell();
         TPCM.SWELHT = 0.0f;
       },
       kIrregular + kDiscrepancy, 1, 1},
      {"19: the second swell without period", salmWithTanker,
       [] {
         // The second swell has a height but no period, so only row 19 fires.
         matchingSwell();
         TPCM.LSWEL2 = 1;
         TPCM.SWELHT2 = 5.0f;
       },
       kIrregular, 0, 1},
      {"20: the regular wave far from the sea", salmWithTanker,
       [] {
         matchingSea();
         // 5 ft against the 7.07 ft equivalent of the 10 ft sea is a ratio of 0.707, outside the
         // 20 % band.
         TPCM.SLPHT = 5.0f;
       },
       kDiscrepancy, 1, 0},
      {"20: within 20 % of the swell", salmWithTanker,
       [] {
         matchingSwell();
         // 7.07 × 1.19 = 8.41 ft is inside the band, so nothing is printed.
         TPCM.SLPHT = 0.707f * 10.0f * 1.19f;
       },
       "", 0, 0},
      {"21 and 29: no water depth", salmWithTanker, [] { TPCM.DEPTH = 0.0f; }, kDepth + kDraft, 0, 2},
  });
}

// ---- the vessel's rows only where the run analyses the vessel ----

// A SALM without a vessel's data, in a sea that meets its regular wave; `road` makes it free,
// attached for the statics alone, or attached with the vessel analysed.
void salmAlone() {
  // There are no vessel data at all. The sea matches the regular wave so that the sea rows stay
  // quiet.
  DataSet().withSalm().with([] {
    TPCM.EDUNIT = kScreenUnit;
    matchingSea();
  });
}
void freeSalm() {
  salmAlone();
  TPCM.IARCO = kFreeSalm;
  TPCM.FRESLM = 1;
  TPCM.LQUAS = 0;  // as the sequencer leaves a free SALM
}
// Yoke statics with LQUAS 0 is the road on which the vessel is not analysed.
void staticsAlone() {
  salmAlone();
  TPCM.IARCO = kYoke;
  TPCM.LQUAS = 0;
}

// What would raise each vessel row besides the missing hull data: forward speed with user RAOs, a
// disc longer than wide with the legacy tanker drift model and a negative bow factor, wind and
// current without areas, user damping and periods without values, a user wind table without zero
// sway at its first angle, the draft below the sea bed.
void everyVesselFault() {
  // The draft of 150 ft lies below the 100 ft depth. The legacy tanker drift model, with waves on,
  // also trips the mixed-legacy row.
  TPCM.TVFWD = 5.0f;
  TPCM.AUXVSH = 1;
  TPCM.VESTYP = kDiscBuoy;
  TPCM.LWL = 300.0f;
  TPCM.LWVCOF = 0x222;
  TPCM.BOWFAC = -1.0f;
  TPCM.LWIND = TPCM.LCURNT = 1;
  TPCM.LHVDMP = TPCM.LRLPRD = 1;
  LOWCOF.UWNCY(1) = 0.5f;
  TPCM.DRAFT = 150.0f;
}

TEST_F(Veswrn, TheVesselIsCheckedOnlyWhereTheRunAnalysesIt) {
  // Sixteen vessel rows over three screens, which every road met before: a free SALM could not be
  // executed without a tanker's data that no stage of its run reads.
  const std::string vesselRows = kForwardSpeed + kFreshGmZero + kGyradii + kWindArea + kCurrentArea + kDimensions +
                                 kFreshWaterplane + kDraft + "\n Press <RETURN> to continue: \f" + kDriftFactor + kLegacy +
                                 kDamping + kPeriod + kMismatch + kDiscontinuous + kForwardSpeed +
                                 "\n Press <RETURN> to continue: \f" + kAsymmetry;
  // `vessel` tells whether this road analyses the vessel, and so whether all the vessel rows and
  // both pauses are expected.
  struct Road {
    const char* what;
    void (*base)();
    bool vessel;
  };
  for (const Road& road : {Road{"a free SALM", freeSalm, false}, Road{"the statics alone", staticsAlone, false},
                           Road{"an attached SALM with its vessel", salmAlone, true}}) {
    resetAllBlocks();
    road.base();
    everyVesselFault();
    // Two pauses need two typed lines. The pauses follow the eighth and fifteenth messages, after
    // kDraft and after the second kForwardSpeed. Roads without the vessel type nothing, so a pause
    // there would fail the unread check.
    const Outcome o = runChecks(road.vessel ? "\n\n" : "");
    EXPECT_EQ(o.screen, "\f" + (road.vessel ? vesselRows : "")) << road.what;
    // The sixteen messages split into nine warnings and seven fatals: forward speed twice, GM,
    // wind, current, dimensions, legacy, mismatch and discontinuity against the rest.
    EXPECT_EQ(o.warnings, road.vessel ? 9 : 0) << road.what;
    EXPECT_EQ(o.fatals, road.vessel ? 7 : 0) << road.what;
  }
}

TEST_F(Veswrn, WithoutTheVesselTheSeaAndTheSalmAreStillChecked) {
  expectCases({
      {"a free SALM without a vessel's data passes", freeSalm, [] {}, "", 0, 0},
      {"18: no storm duration", freeSalm, [] { TPCM.DURATN = 0.0f; }, kDuration, 1, 0},
      {"19: a sea state without height", freeSalm,
       [] {
         TPCM.NPARM = 2;
         TPCM.SWHT(2) = 0.0f;
       },
       kIrregular, 0, 1},
      {"20: the regular wave far from the sea", freeSalm, [] { TPCM.SLPHT = 5.0f; }, kDiscrepancy, 1, 0},
      {"21: no water depth, and no draft to compare with it", freeSalm, [] { TPCM.DEPTH = 0.0f; }, kDepth, 0, 1},
      {"43: swell locked to a sea that is off", freeSalm,
       [] {
         // The sea is switched off, so the locked swell has no irregular waves to follow.
         TPCM.LRANDM = 0;
         matchingSwell();
         TPCM.LSWLOK = 1;
       },
       kSwellLocked, 0, 1},
      {"46: one period only", staticsAlone, [] { TPCM.NWP = 1; }, named(kPeriods, {"     Number of different periods (page 14, item 1) is 1."}), 0, 1},
      {"29: the statics hang a buoyant riser from the keel", staticsAlone,
       [] {
         // In the statics with a buoyant riser, the draft is still compared with the 100 ft depth.
         TPCM.IARCO = kBuoyantRiser;
         TPCM.DRAFT = 150.0f;
       },
       kDraft, 0, 1},
      {"29: a riser's draft in the water, the other dimensions not asked", staticsAlone,
       [] {
         // A draft of 20 ft fits in the water. The displacement and other dimensions that the
         // vessel rows ask for are not required here.
         TPCM.IARCO = kBuoyantRiser;
         TPCM.DRAFT = 20.0f;
       },
       "", 0, 0},
      {"11: no hull members checked without the vessel", freeSalm,
       [] {
         TPCM.VESTYP = kSemiSubmersible;
         putMember(2, {{-30, 0, 30}, {30, 0, 30}, {5, 5, 60}});
       },
       "", 0, 0},
      {"1 to 7: neither body of two", firnedo,
       [] {
         // The two-body data set is made a free SALM, so the buoy's zero roll gyradius, negative
         // GM and semi-submersible type all go unreported.
         TPCM.FRESLM = 1;
         TPCM.LQUAS = 0;
         TPCM.BRGYR = 0.0f;
         TPCM.BVKG = 20.0f;
         TPCM.BVSTYP = kSemiSubmersible;
       },
       "", 0, 0},
  });
}

TEST_F(Veswrn, RegularWaveAsASlope) {
  // With the regular wave given as a slope, the sea state's height is turned into the largest slope
  // of its regular equivalent: Hs 10 ft, period 15.66 sqrt(10 / 32.152) = 8.7335 s in 100 ft of
  // water, k = 0.0171703 per ft from omega^2 = g k tanh(k h) (scipy.optimize.brentq), slope
  // 28.65 k x 7.07 ft = 3.47793 degrees.
  struct Slope {
    float slope;
    bool warned;
  };
  // Regular slopes just inside and just outside 20 % of it on either side.
  constexpr float kSlope = 3.47793f;
  // The cases bracket the bounds: 1.24 and 1/1.19 times the slope pass, while 1.26 and 1/1.21
  // warn.
  for (const Slope& s : {Slope{kSlope * 1.24f, false}, Slope{kSlope * 1.26f, true}, Slope{kSlope / 1.19f, false},
                         Slope{kSlope / 1.21f, true}}) {
    resetAllBlocks();
    salmWithTanker();
    matchingSea();
    // LSLPHT makes SLPHT a slope in degrees rather than a height.
    TPCM.LSLPHT = 1;
    TPCM.SLPHT = s.slope;
    const Outcome o = runChecks();
    EXPECT_EQ(o.screen, s.warned ? "\f" + kDiscrepancy : "\f") << s.slope;
  }
}

TEST_F(Veswrn, SlopesThatCannotBeFormed) {
  // A sea state without a positive period is not turned into a slope (row 19 reports it); one whose
  // period is too short for a wave number is a fatal warning that names it, and the checks go on.
  resetAllBlocks();
  salmWithTanker();
  matchingSea();
  TPCM.LSLPHT = 1;
  // With WAVTYP 2 the peak periods are read, and two sea states of 10 ft are given.
  TPCM.WAVTYP = 2;  // periods given
  TPCM.NPARM = 2;
  TPCM.SWHT(2) = 10.0f;
  // The first period of zero is reported by row 19 and skipped. The tiny second period gets its
  // own fatal naming sea state 2.
  TPCM.SIGPD(1) = 0.0f;
  TPCM.SIGPD(2) = 1.0e-30f;
  const Outcome o = runChecks();
  EXPECT_EQ(o.screen, "\f" + kIrregular +
                          msg({" ++> Fatal Warning: Sea state 2: no wave number was found for its period;",
                               "     check the period and the water depth."}) +
                          kDiscrepancy);
  // No sea state yields a slope to match, so the discrepancy warning adds the single warning to
  // the two fatals.
  EXPECT_EQ(o.warnings, 1);
  EXPECT_EQ(o.fatals, 2);
}

TEST_F(Veswrn, HydrostaticAndSpeedRows) {
  expectCases({
      {"22: the buoy's GM negative", firnedo, [] { TPCM.BVKG = 20.0f; }, kGmNegative, 1, 0},
      {"23: the buoy without draft", firnedo, [] { TPCM.BDRAFT = 0.0f; }, kDimensions, 1, 0},
      {"24: the buoy without waterplane", firnedo, [] { TPCM.BAWP = 0.0f; },
       named(kWaterplane, {"     Second body's water plane area BAWP (word 2647 of the data set, which no",
                           "     page shows) is 0.00."}),
       0, 1},
      {"24: a semi-submersible needs none", semiTwoBody, [] { TPCM.AWP = 0.0f; }, "", 0, 0},
      {"25: the buoy's draft below the sea bed", firnedo, [] { TPCM.BDRAFT = 150.0f; }, kDraft, 0, 1},
      {"26: GM negative", salmWithTanker, [] { TPCM.TVKG = 30.0f; },
       named(kGmNegative, {"     Transverse metacentric height (KMT) (page 5, item 2) is 25.00.",
                           "     Vertical center of gravity (VKG) (page 5, item 5) is 30.00."}),
       1, 0},
      {"27: no displacement", salmWithTanker, [] { TPCM.DISPL = 0.0f; }, kDimensions, 1, 0},
      {"28: no waterplane", salmWithTanker, [] { TPCM.AWP = -1.0f; },
       named(kWaterplane, {"     Vessel water plane area (page 5, item 7) is -1.00."}), 0, 1},
      {"29: the draft at the sea bed", salmWithTanker, [] { TPCM.DRAFT = 100.0f; }, kDraft, 0, 1},
      {"30: unequal speeds", firnedo,
       [] {
         // A speed of 5 against 3 trips row 30. Directions are only compared at equal speeds, as
         // the next case shows.
         TPCM.TVFWD = 5.0f;
         TPCM.BVFWD = 3.0f;
       },
       kSpeeds, 1, 0},
      {"31: unequal courses at equal speeds", firnedo,
       [] {
         TPCM.TVFWD = TPCM.BVFWD = 5.0f;
         TPCM.VGLDIR = 10.0f;
       },
       kDirections, 1, 0},
      {"32: a course other than 0 for creator 10", gandru,
       [] {
         // The courses are equal, so row 31 stays quiet and only the creator-specific course row
         // fires.
         TPCM.TVFWD = TPCM.BVFWD = 5.0f;
         TPCM.VGLDIR = TPCM.BVGLDR = 10.0f;
       },
       kGandru, 1, 0},
  });
}

TEST_F(Veswrn, ModelAndDampingRows) {
  expectCases({
      {"33: the buoy's bow factor negative with the legacy tanker model", firnedo,
       [] {
         // The buoy is typed as a ship so that the legacy tanker model fits it. Only the negative
         // bow factor is then wrong.
         TPCM.BVSTYP = kShipVessel;
         TPCM.BWVCOF = 0x222;
         TPCM.BBOWCF = -1.0f;
       },
       kDriftFactor, 0, 1},
      {"34: the bow factor negative with the legacy tanker model", salmWithTanker,
       [] {
         TPCM.LWVCOF = 0x222;
         TPCM.BOWFAC = -1.0f;
       },
       kDriftFactor, 0, 1},
      {"34: a zero bow factor passes", salmWithTanker,
       [] {
         // Only a negative bow factor is fatal; zero passes.
         TPCM.LWVCOF = 0x222;
         TPCM.BOWFAC = 0.0f;
       },
       "", 0, 0},
      {"34: a moment factor negative with the 2001 tanker model in sway", salmWithTanker,
       [] {
         TPCM.LWVCOF = 0x161;
         TPCM.WVFCM = -0.5f;
       },
       kDriftFactor, 0, 1},
      {"35: the legacy peak model with the 2001 tanker model", salmWithTanker,
       [] {
         // Waves are needed for row 35, as the last case of the row shows, so the sea is switched
         // on first.
         matchingSea();
         TPCM.LEGPKF = TPCM.LEGDRG = 1;
         TPCM.LWVCOF = 0x666;
       },
       kLegacy, 1, 0},
      {"35: the legacy tanker model without the legacy peak model", salmWithTanker,
       [] {
         matchingSea();
         TPCM.LWVCOF = 0x222;
       },
       kLegacy, 1, 0},
      {"35: the legacy flags with current but not the legacy drift", salmWithTanker,
       [] {
         // Current is on with areas set, so row 17 stays quiet and only the legacy mix is
         // reported.
         matchingSea();
         TPCM.LEGPKF = TPCM.LEGDRG = 1;
         TPCM.LCURNT = 1;
         TPCM.TXCURA = TPCM.TYCURA = 500.0f;
         TPCM.LWVCOF = 0x222;
       },
       kLegacy, 1, 0},
      {"35: not without waves", salmWithTanker, [] { TPCM.LWVCOF = 0x222; }, "", 0, 0},
      {"36: spar and 2001 semi models mixed", semi, [] { TPCM.LWVCOF = 0x175; }, kSparAndSemi, 0, 1},
      {"37: a user pitch damping of 0", salmWithTanker, [] { TPCM.LPTDMP = 1; }, kDamping, 0, 1},
      {"38: a user roll period negative", salmWithTanker,
       [] {
         TPCM.LRLPRD = 1;
         TPCM.ROLPRD = -1.0f;
       },
       kPeriod, 0, 1},
      {"39: the buoy model for a ship", salmWithTanker, [] { TPCM.LWVCOF = 0x444; }, kMismatch, 1, 0},
      {"39: the tanker model for the buoy", firnedo, [] { TPCM.BWVCOF = 0x442; }, kMismatch, 1, 0},
      {"39: not for creator 10", gandru, [] { TPCM.BWVCOF = 0x442; }, "", 0, 0},
      {"40: a user wind table without zero sway at its first angle", salmWithTanker,
       [] { LOWCOF.UWNCY(1) = 0.5f; }, kDiscontinuous, 1, 0},
      {"40: the current yaw table", salmWithTanker, [] { LOWCOF.UCRCZ(1) = -0.1f; }, kDiscontinuous, 1, 0},
      {"40: not for a built-in model", salmWithTanker,
       [] {
         // With a built-in wind model in LWBARG, the user table is not read.
         LOWCOF.UWNCY(1) = 0.5f;
         TPCM.LWBARG = 0x444;
       },
       "", 0, 0},
  });
}

TEST_F(Veswrn, SymmetryAndPeriodRows) {
  expectCases({
      {"42: a disc buoy longer than wide", salmWithTanker,
       [] {
         // KML is made equal to KMT so that only the tanker's unequal length and beam break the
         // disc symmetry.
         TPCM.VESTYP = kDiscBuoy;
         TPCM.LWVCOF = 0x444;
         TPCM.TVKML = TPCM.TVKMT;
       },
       kAsymmetry, 0, 1},
      {"42 and 45: the first body of two", firnedo,
       [] {
         // Both the first-body row and row 45 fire for the tanker made a disc, giving two fatals.
         TPCM.VESTYP = kDiscBuoy;
         TPCM.LWVCOF = 0x444;
       },
       kAsymmetry + kAsymmetry, 0, 2},
      {"43: swell locked to a sea that is off", salmWithTanker,
       [] {
         matchingSwell();
         TPCM.LSWLOK = 1;
       },
       kSwellLocked, 0, 1},
      {"44: the buoy longer than wide", firnedo, [] { TPCM.BBWL = 30.0f; }, kAsymmetry, 0, 1},
      {"46: one period only, without waves", salmWithTanker, [] { TPCM.NWP = 1; }, named(kPeriods, {"     Number of different periods (page 14, item 1) is 1."}), 0, 1},
      {"46: uneven periods with swell", salmWithTanker,
       [] {
         // The base periods start at 5.0 s in 0.5 s steps. Period 5 becomes 7.0011, a step of
         // 0.5011 s, which is more than 0.001 s off the first step.
         matchingSwell();
         TPCM.T(5) += 0.0011f;
       },
       named(kPeriods, {"     Regular wave period 5 (page 14, item 2) is 7.00;",
                        "     the step from period 4 is 0.5011 s, the first step 0.5000 s."}),
       0, 1},
      {"46: uneven within 0.001 s", salmWithTanker,
       [] {
         matchingSwell();
         // A deviation of 0.0009 s is inside the 0.001 s tolerance.
         TPCM.T(5) += 0.0009f;
       },
       "", 0, 0},
      {"46: uneven periods without waves", salmWithTanker, [] { TPCM.T(5) += 0.1f; }, "", 0, 0},
      {"46: the first period zero", salmWithTanker,
       [] {
         matchingSea();
         // Even steps from 0.0 keep the table uniform, so only the zero first period is reported.
         for (int k = 1; k <= kMaxPeriods; ++k) TPCM.T(k) = 0.5f * static_cast<float>(k - 1);
       },
       named(kPeriods, {"     Regular wave period 1 (page 14, item 2) is 0.00."}), 0, 1},
      {"46: periods beyond the table are not read", salmWithTanker,
       [] {
         // NWP runs past kMaxPeriods. Only the table's own entries are read, and they are even, so
         // nothing is reported.
         TPCM.NWP = 500;
         for (int k = 1; k <= kMaxPeriods; ++k) TPCM.T(k) = 5.0f + 0.5f * static_cast<float>(k - 1);
         matchingSea();
       },
       "", 0, 0},
  });
}

TEST_F(Veswrn, SeaStatesBeyondTheirTablesAreNotRead) {
  // NPARM counts at most the six sea states of the tables; a larger or negative count reads no more.
  for (std::int32_t count : {7, 1000, -3}) {
    resetAllBlocks();
    salmWithTanker();
    matchingSea();
    // Six sea states of 10 ft, each matching the 7.07 ft regular wave.
    for (int i = 1; i <= 6; ++i) TPCM.SWHT(i) = 10.0f;
    TPCM.NPARM = count;
    const Outcome o = runChecks();
    // For 7 and 1000, six matching states are read. For -3, none are read, leaving no irregular
    // height to match, so the discrepancy warning appears.
    EXPECT_EQ(o.screen, count < 0 ? "\f" + kDiscrepancy : "\f") << count;
  }
}

TEST_F(Veswrn, SilentRepairs) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::function<bool()> repaired;
  };
  // Each edit is quietly repaired by the checks. `repaired` inspects the field afterwards, and the
  // screen must show only the form feed.
  const Case cases[] = {
      {"the second swell goes with the first",
       [] {
         // A second swell is switched off when the first is off.
         TPCM.LSWELL = 0;
         TPCM.LSWEL2 = 1;
       },
       [] { return TPCM.LSWEL2 == 0; }},
      {"no course without speed", [] { TPCM.VGLDIR = 30.0f; }, [] { return TPCM.VGLDIR == 0.0f; }},
      {"a course with speed is kept",
       [] {
         TPCM.TVFWD = 5.0f;
         TPCM.VGLDIR = 30.0f;
       },
       [] { return TPCM.VGLDIR == 30.0f; }},
      {"nor for the second body", [] { TPCM.BVGLDR = 30.0f; }, [] { return TPCM.BVGLDR == 0.0f; }},
      {"no auxiliary forces 2 and 3 without force 1",
       [] {
         // Auxiliary forces 2 and 3 are dropped when force 1 (AUXFRC) is off.
         TPCM.AXFC2 = 1;
         TPCM.AXFC3 = 1;
       },
       [] { return TPCM.AXFC2 == 0 && TPCM.AXFC3 == 0; }},
      {"no force 3 without force 2",
       [] {
         TPCM.AUXFRC = 1;
         TPCM.AXFC3 = 1;
       },
       [] { return TPCM.AXFC3 == 0; }},
      {"all three kept",
       [] {
         TPCM.AUXFRC = TPCM.AXFC2 = TPCM.AXFC3 = 1;
       },
       [] { return TPCM.AXFC2 == 1 && TPCM.AXFC3 == 1; }},
      {"a TLP is column-stabilised",
       [] {
         // A tension-leg platform gets SEMI_LIKE set, so it is handled like the column-stabilised
         // vessels.
         TPCM.VESTYP = kTensionLegPlatform;
         TPCM.LWVCOF = 0x777;
         putMember(1, column(0, 0));
       },
       [] { return TPCM.SEMI_LIKE == 1; }},
      {"a ship is not", [] { TPCM.SEMI_LIKE = 1; }, [] { return TPCM.SEMI_LIKE == 0; }},
      {"the version increment", [] { TPCM.IVERS_SUFX = 3; }, [] { return TPCM.IVERS_SUFX == 0; }},
  };
  for (const Case& c : cases) {
    resetAllBlocks();
    salmWithTanker();
    c.edit();
    const Outcome o = runChecks();
    EXPECT_TRUE(c.repaired()) << c.what;
    EXPECT_EQ(o.screen, "\f") << c.what << ": silent";
  }
}

TEST_F(Veswrn, ALongListIsPacedAndCountedApart) {
  // A fresh data set meets eight messages: four warnings and fatal warnings mixed. After the
  // seventh both counts stand at a multiple of seven, so the eighth is followed by a pause and a
  // cleared screen.
  DataSet().with([] {
    TPCM.EDUNIT = kScreenUnit;
    matchingSea();
    TPCM.SWHT(1) = 0.0f;
  });
  // One typed line answers the single pause that follows the eighth message.
  const Outcome o = runChecks("\n");
  EXPECT_EQ(o.screen, "\f" + kFreshGmZero + kGyradii + kIrregular + kDiscrepancy + kDepth + kDimensions +
                          kFreshWaterplane + kDraft + "\n Press <RETURN> to continue: \f");
  EXPECT_EQ(o.warnings, 3);
  EXPECT_EQ(o.fatals, 5);
}

TEST_F(Veswrn, AnUnattendedRunWritesTheDiagnosticsFile) {
  testing_support::TempDir dir;
  DataSet().with([] {
    // The diagnostics unit takes the messages instead of the screen. The file must be open before
    // the checks and closed before it is read back.
    TPCM.EDUNIT = kDiagnosticsUnit;
    matchingSea();
    TPCM.SWHT(1) = 0.0f;
  });
  RHOPEN(kDiagnosticsFile, kFormatted, kFresh, 0, kDiagnosticsUnit, "test", kScreenUnit, kPlatformIntel);
  const Outcome o = runChecks();
  HCLOSE(kDiagnosticsUnit, kDiagnosticsFile, "test", kScreenUnit);
  EXPECT_EQ(o.screen, "") << "nothing on the screen, nothing read, no pause";
  EXPECT_EQ(testing_support::readFileText(std::string(kDiagnosticsFile)),
            kFreshGmZero + kGyradii + kIrregular + kDiscrepancy + kDepth + kDimensions + kFreshWaterplane + kDraft);
  EXPECT_EQ(o.warnings, 3);
  EXPECT_EQ(o.fatals, 5);
}

TEST_F(Veswrn, TheListingPassKeepsItsScreen) {
  salmWithTanker();
  // With LCOPY set, the checks do not even clear the screen.
  TPCM.LCOPY = 1;
  EXPECT_EQ(runChecks().screen, "");
}

TEST_F(Veswrn, MembersOfASemiSubmersibleAreCheckedAndGetTheirCoefficients) {
  // Four columns through the waterline, two pontoons below it; all ask for their coefficients and
  // the pontoons for the free-surface correction. One column's length dimension is off.
  semi();
  for (int k = 0; k < 4; ++k) {
    // The four columns stand at the corners (±30, ±30). Asking for coefficients = 1 makes each get
    // its coefficients.
    testing_support::HullMember c = column(k < 2 ? -30.0f : 30.0f, k % 2 == 0 ? -30.0f : 30.0f);
    c.coefficients = 1;
    putMember(k + 1, c);
  }
  // Member 4's third dimension no longer agrees with the distance between its ends, which is the
  // one warning expected.
  TPCM.DIAMS(3, 4) = 42.0f;
  for (int k = 0; k < 2; ++k) {
    testing_support::HullMember p = testing_support::pontoon(k == 0 ? -30.0f : 30.0f);
    p.coefficients = 2;
    putMember(5 + k, p);
  }
  const Outcome o = runChecks();
  // The member warning is printed without a blank line before it.
  EXPECT_EQ(o.screen, "\f ++> Warning: Mz-dimension inconsistent with top/base locations for member  4\n");
  EXPECT_EQ(o.warnings, 1);
  EXPECT_EQ(o.fatals, 0);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_GT(TPCM.CYLCM(1, i), 0.5f) << i;
    // MEMDIR is 3 for the vertical columns and 1 for the level pontoons.
    EXPECT_EQ(TPCM.MEMDIR(i), i <= 4 ? 3 : 1) << i;
  }
  // The pontoons asked for coefficients = 2. Their second coefficient then exceeds the first.
  EXPECT_GT(TPCM.CYLCM(2, 5), TPCM.CYLCM(1, 5)) << "the sway coefficient corrected for the surface";
}

}  // namespace
}  // namespace qv
