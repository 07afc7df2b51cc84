/*
 * Interprets the packed wind, current and wave-drift model words, each of which holds a model code
 * per direction in fields 1 to 3. INITFM flags each word whose three fields agree. TNKRID takes
 * those flags, copies field 1 over fields 2 and 3, and then derives the table classes, tanker
 * kinds and centroid flags. The remaining functions count, validate and name models from the wind,
 * current and drift tables, and pick a coefficient file name by simulator and ISPM.
 */
#include "dataset/force_model.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "util/packed_flags.h"
#include "util/sim_types.h"

namespace qv {

namespace {

// Only field 1 is mapped, so current fields (mean curve, tanker, tanker) count as equal, but
// (tanker, mean curve, mean curve) do not.
bool sameInAllDirections(std::int32_t word, bool current, int unit) {
  int first = NIBVAL(word, 1, unit);
  if (current && first == kCurrentNsmbMeanCurve) first = kCurrentNsmbTanker;
  return first == NIBVAL(word, 2, unit) && first == NIBVAL(word, 3, unit);
}

// An empty code list gives false.
bool anyDirectionUses(std::int32_t word, std::initializer_list<int> codes, int unit) {
  for (int code : codes)
    if (ONEON(word, code, unit)) return true;
  return false;
}

// 1 for the typed table of "LOWDAT", 2 for a user file, 0 for a built-in model.
int tableClass(std::int32_t word, int unit) {
  if (ONEON(word, kModelLowdatTable, unit)) return 1;
  if (ONEON(word, kModelUserFile, unit)) return 2;
  return 0;
}

// A current mean-curve code in field 1 stays there, while fields 2 and 3 receive the NSMB tanker
// code.
void spreadFirstField(std::int32_t& word, bool current, int unit) {
  int code = NIBVAL(word, 1, unit);
  if (current && code == kCurrentNsmbMeanCurve) code = kCurrentNsmbTanker;
  NIBSET(word, 2, code, unit);
  NIBSET(word, 3, code, unit);
}

}  // namespace

void INITFM(std::int32_t windWord, int& windFlag, std::int32_t currentWord, int& currentFlag,
            std::int32_t driftWord, int& driftFlag, int unit) {
  windFlag = sameInAllDirections(windWord, false, unit) ? 1 : 0;
  currentFlag = sameInAllDirections(currentWord, true, unit) ? 1 : 0;
  driftFlag = sameInAllDirections(driftWord, false, unit) ? 1 : 0;
}

void TNKRID(std::int32_t& windWord, int windFlag, int& windClass, std::int32_t& currentWord, int currentFlag,
            int& currentClass, std::int32_t& driftWord, int driftFlag, int& driftClass, int& currentKind,
            int& windKind, int& windCentroid, int& currentCentroid, int unit) {
  // Spreading comes first, so every test below reads the spread fields.
  if (windFlag == 1) spreadFirstField(windWord, false, unit);
  if (currentFlag == 1) spreadFirstField(currentWord, true, unit);
  if (driftFlag == 1) spreadFirstField(driftWord, false, unit);

  windClass = tableClass(windWord, unit);
  currentClass = tableClass(currentWord, unit);
  // The drift word has no LOWDAT class: 1 means a user file, and anything else gives 0.
  driftClass = ONEON(driftWord, kDriftUserFile, unit) ? 1 : 0;

  currentKind = 0;
  if (ONEON(currentWord, kCurrentOcimfTanker, unit)) currentKind = 1;
  // Kind 2 overrides an OCIMF kind 1 when both tests hold, and a mean-curve code in field 1 also
  // gives 2.
  if (ONEON(currentWord, kCurrentNsmbTanker, unit) || NIBVAL(currentWord, 1, unit) == kCurrentNsmbMeanCurve)
    currentKind = 2;
  windKind = ONEON(windWord, kWindOcimfTanker, unit) ? 1 : 0;

  // The drag-coefficient models, which apply their force at the centroid of the drag area.
  windCentroid = anyDirectionUses(windWord, {kWindBarge, kWindCylinder}, unit) ? 1 : 0;
  currentCentroid = anyDirectionUses(currentWord, {kCurrentBarge, kCurrentCylinder}, unit) ? 1 : 0;
}

}  // namespace qv

// ---- the model names ------------------------------------------------------------------------------

namespace qv {

namespace {

template <typename Row, std::size_t N>
std::string_view nameOf(const Row (&rows)[N], int code) {
  // An unknown code gives an empty name.
  const Row* row = rowOf(rows, code);
  return row != nullptr ? row->name : std::string_view();
}

}  // namespace

// Each count is the size of its model table, so valid codes run from 1 to that count.
int modelCount(ForceLoad load) {
  switch (load) {
    case ForceLoad::kWind: return static_cast<int>(std::size(kWindModels));
    case ForceLoad::kCurrent: return static_cast<int>(std::size(kCurrentModels));
    case ForceLoad::kDrift: return static_cast<int>(std::size(kDriftModels));
  }
  // A ForceLoad value outside the three cases gives 0.
  return 0;
}

// With 3 wind models, fields (1, 3, 4) fail on field 3; the current's mean-curve code passes
// whatever its value.
bool modelsInTable(ForceLoad load, std::int32_t word, int unit) {
  for (int field = 1; field <= 3; ++field) {
    const int code = NIBVAL(word, field, unit);
    const bool mean = load == ForceLoad::kCurrent && code == kCurrentNsmbMeanCurve;
    if (!mean && (code < 1 || code > modelCount(load))) return false;
  }
  return true;
}

// Lists the allowed codes together with the word's actual field values, for use in a message.
std::string modelsNeeded(ForceLoad load, std::int32_t word, int unit) {
  std::string codes = "codes 1 to " + std::to_string(modelCount(load));
  if (load == ForceLoad::kCurrent) {
    codes += " or " + std::to_string(kCurrentNsmbMeanCurve) + " (" +
             std::string(nameOf(kCurrentModels, kCurrentNsmbTanker)) + " with its \"Mean\" curve)";
  }
  const auto field = [&](int n) { return std::to_string(NIBVAL(word, n, unit)); };
  return "a model of page 8's list for each of Cx, Cy and Cz: " + codes +
         " in the word's 4-bit fields 1, 2 and 3 (from the lowest), which hold " + field(1) + ", " + field(2) +
         " and " + field(3);
}

Text<kModelNameWidth> modelName(ForceLoad load, int code) {
  std::string_view name;
  switch (load) {
    case ForceLoad::kWind: name = nameOf(kWindModels, code); break;
    case ForceLoad::kCurrent:
      // The mean-curve code is named after the NSMB tanker model.
      name = nameOf(kCurrentModels, code == kCurrentNsmbMeanCurve ? kCurrentNsmbTanker : code);
      break;
    case ForceLoad::kDrift: name = nameOf(kDriftModels, code); break;
  }
  return makeText<kModelNameWidth>(name);
}

}  // namespace qv

// ---- the user coefficient files ---------------------------------------------------------------------

namespace qv {

namespace {

// Only Firnedo and Gandru with ISPM 2 or 3 get body-specific names; every other pair gets the
// generic file.
Text<13> fileFor(std::int32_t CREATR, std::int32_t ISPM, std::string_view buoy, std::string_view tank,
                 std::string_view tug, std::string_view barge, std::string_view other) {
  if (CREATR == kSimFirnedo && ISPM == 2) return makeText<13>(buoy);
  if (CREATR == kSimFirnedo && ISPM == 3) return makeText<13>(tank);
  if (CREATR == kSimGandru && ISPM == 2) return makeText<13>(tug);
  if (CREATR == kSimGandru && ISPM == 3) return makeText<13>(barge);
  return makeText<13>(other);
}

}  // namespace

Text<13> windCoefficientFile(std::int32_t CREATR, std::int32_t ISPM) {
  return fileFor(CREATR, ISPM, "BUOYWIND.txt", "TANKWIND.txt", "TUGWIND.txt", "BARGWIND.txt", "WINDCOFS.txt");
}

Text<13> currentCoefficientFile(std::int32_t CREATR, std::int32_t ISPM) {
  return fileFor(CREATR, ISPM, "BUOYCRNT.txt", "TANKCRNT.txt", "TUGCRNT.txt", "BARGCRNT.txt", "CRNTCOFS.txt");
}

Text<13> driftCoefficientFile(std::int32_t CREATR, std::int32_t ISPM) {
  return fileFor(CREATR, ISPM, "BUOYDRFT.txt", "TANKDRFT.txt", "TUGDRFT.txt", "BARGDRFT.txt", "DRFTCOFS.txt");
}

}  // namespace qv
