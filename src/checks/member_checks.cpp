#include "checks/member_checks.h"

#include <cstddef>
#include <string>
#include <vector>

#include "dataset/member_coefficients.h"
#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"
#include "numlib/algebra.h"
#include "numlib/member_geometry.h"
#include "platform/units.h"
#include "util/flowing_lines.h"
#include "util/fortran_format.h"

namespace qv {

namespace {

constexpr int kMaxHullMembers = 50;  // the extent of the member table
// The length dimension may differ from the distance of the ends by 1 %.
constexpr float kLengthRatioHigh = 1.01f;
constexpr float kLengthRatioLow = 0.99f;

std::string member(std::int32_t IMEM) { return fmtI(IMEM, 2); }

// The member file's word of coordinate i (1 x, 2 y, 3 z) of member IMEM's end whose table starts at
// byte `table` of the data set (a member file is a data set's image: word n at byte 4 (n - 1)).
int endWord(std::size_t table, std::int32_t IMEM, int i) {
  return static_cast<int>(table / 4) + 1 + 3 * (IMEM - 1) + (i - 1);
}
std::string endWords(std::size_t table, std::int32_t IMEM) {
  return "words " + std::to_string(endWord(table, IMEM, 1)) + " to " + std::to_string(endWord(table, IMEM, 3));
}

// A member entered from its upper end: which of its fields say so, and the two ways on. No page
// edits the member table, so the ends are swapped where they were written; the hull models take a
// member from whichever end lies lower, so the run without these checks gives the hull meant.
std::vector<std::string> upsideDownLines(std::int32_t IMEM, float baseHeight, float topHeight) {
  const std::string unit = TPCM.NUNTS == kMetricUnits ? " meters" : " feet";
  const std::string n = std::to_string(IMEM);
  constexpr std::size_t lower = offsetof(Tpcm, RCYLB);
  constexpr std::size_t upper = offsetof(Tpcm, RCYLT);
  return flowingLines(" ++> Fatal Warning: ",
                      "Top of member " + member(IMEM) + " is below the base! Its upper end, RCYLT(3, " + n + ") (word " +
                          std::to_string(endWord(upper, IMEM, 3)) + " of the member file), stands " +
                          messageValue(topHeight) + unit + " above the keel, below its lower end, RCYLB(3, " + n +
                          ") (word " + std::to_string(endWord(lower, IMEM, 3)) + "), at " + messageValue(baseHeight) +
                          unit + ". Swap its two ends, RCYLB (" + endWords(lower, IMEM) + ") with RCYLT (" +
                          endWords(upper, IMEM) +
                          "), in the member file and import it again (page 19, choice 7); or save the data set "
                          "(choice 1) and run it with quorvel-run started on its own, without these checks: it "
                          "analyses the member as entered from its lower end.");
}

}  // namespace

void CHKPAK(std::int32_t IMEM, std::int32_t& IWARN, std::int32_t& IFATAL, std::int32_t& IPROB,
            std::int32_t& IPIERC) {
  IWARN = 0;
  IFATAL = 0;
  IPROB = 0;
  if (IMEM > TPCM.NCYL || IMEM < 1 || IMEM > kMaxHullMembers) return;
  const int i = IMEM;
  const std::int32_t unit = TPCM.EDUNIT;
  const float* base = &TPCM.RCYLB(1, i);
  const float* top = &TPCM.RCYLT(1, i);
  const auto fatalLines = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) writeRecord(unit, line);
    ++IFATAL;
    IPROB = IPIERC = 1;
  };
  const auto warning = [&](const std::string& text) {
    writeRecord(unit, text);
    ++IWARN;
    IPROB = 1;
  };

  // A member without length has no direction and no waterline crossing to classify.
  if (base[0] == top[0] && base[1] == top[1] && base[2] == top[2]) {
    fatalLines({" ++> Fatal Warning: Member " + member(IMEM) + " has zero length: its top and base coincide."});
    return;
  }

  float D[3], DC[3], XLEN = 0.0f, WLEN = 0.0f, FAC = 0.0f;
  std::int32_t ICODE = 0;
  WPCHEK(base, top, TPCM.DRAFT, D, DC, XLEN, WLEN, FAC, ICODE);

  const float R = XLEN / TPCM.DIAMS(3, i);
  if (R > kLengthRatioHigh || R < kLengthRatioLow) {
    warning(" ++> Warning: Mz-dimension inconsistent with top/base locations for member " + member(IMEM));
  }

  if (base[2] > top[2] || ICODE == kMemberFalling) {
    fatalLines(upsideDownLines(IMEM, base[2], top[2]));
  } else if (ICODE == kMemberAbove) {
    warning(" ++> Warning: Member number " + member(IMEM) + " is completely dry!");
  } else if (ICODE == kMemberRising) {
    IPIERC = 1;
    if (TPCM.BOTTYP(i) != 1 && TPCM.TOPTYP(i) != 1)
      warning(" ++> Warning: Member number " + member(IMEM) + " top/bottom types should be checked!");
  } else if (ICODE != kMemberBelow) {
    fatalLines({" ++> Fatal Warning: SOMETHING is seriously amiss with Member " + member(IMEM)});
  }

  // Other member kinds keep the direction code they hold.
  if (TPCM.MEMTYP(i) == 0) {
    float length = 0.0f;
    int axis = 0;
    VECLEN(top, base, length, axis);
    TPCM.MEMDIR(i) = axis;
  }

  if (TPCM.MASCMP(i) != 0) {
    // The coefficient step's messages of one member count as one warning.
    std::int32_t coefficientProblem = 0;
    std::int32_t IFAIL = 0;
    MSCALC(IMEM, coefficientProblem, IFAIL);
    if (coefficientProblem != 0) {
      ++IWARN;
      IPROB = 1;
    }
    // The checks go on after a numerical failure: it is counted as fatal instead of a stop.
    if (IFAIL != 0) {
      writeRecord(unit, " ++> Fatal Warning: Member " + member(IMEM) + ": the free-surface added-mass correction failed.");
      ++IFATAL;
      IPROB = 1;
    }
  }
}

}  // namespace qv
