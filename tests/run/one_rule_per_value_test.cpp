// One rule per value, held over every value of the registry of bounds (checks/value_ranges) on both
// examples and every user's case (tests/e2e/cases), each as it stands and with its later stages
// turned off (the wave-frequency dynamics; for an attached column the vessel's stages too):
//
//   - a value is checked wherever a stage that runs reads it: every value just beyond its bound (the
//     first value its checks refuse, asked whatever the stages, and one a few units in the last
//     place beyond that) is either refused naming its page and item, or leaves every file of the
//     whole run byte for byte as the case's own value leaves it (the clock masked), no stage having
//     read it;
//   - the range a refusal names is the one every check of the value admits: every refusal of every
//     value (beyond each end, negative, 0, subnormal, huge, no number), read as a user reads it, names
//     closed ends that typed back as printed no finding refuses, and shows the value it refuses with
//     the decimals that tell it from each of those ends.
//
// The runs are the runner's own, in this process, in a fresh folder holding the case's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "checks/run_checks.h"
#include "dataset/tpcm.h"
#include "checks/value_ranges.h"
#include "registry_runs.h"

namespace qv {
namespace {

using testing_support::caseDataSet;
using testing_support::caseNames;
using testing_support::closedEnds;
using testing_support::floatOf;
using testing_support::messageOf;
using testing_support::names;
using testing_support::orderedOf;
using testing_support::Outcome;
using testing_support::refuses;
using testing_support::registryFindings;
using testing_support::RegistryRun;

// ---- the cases ----

using Config = testing_support::CaseConfig;
using Stages = testing_support::CaseStages;

std::vector<Config> configs() {
  std::vector<Config> all;
  for (const std::string& name : caseNames()) {
    const Tpcm t = caseDataSet(name);
    all.push_back({name, Stages::kAsItStands});
    if (t.LDYN != 0) all.push_back({name, Stages::kDynamicsOff});
    if (t.FRESLM == 0 && t.LQUAS != 0) all.push_back({name, Stages::kVesselOff});
  }
  return all;
}

// The first point from `from` toward `limit` (both in the order of the word's values) at which
// `refused` answers yes, doubling the step until it does and then halving between; nothing where it
// never does.
std::optional<std::int64_t> firstRefused(const std::function<bool(std::int64_t)>& refused, std::int64_t from,
                                         std::int64_t limit) {
  const std::int64_t dir = limit > from ? 1 : -1;
  std::int64_t inside = from, beyond = 0, step = 1;
  for (;;) {
    std::int64_t next = from + dir * step;
    if (dir * (next - limit) > 0) next = limit;
    if (refused(next)) {
      beyond = next;
      break;
    }
    inside = next;
    if (next == limit) return std::nullopt;
    step *= 2;
  }
  while (std::llabs(beyond - inside) > 1) {
    const std::int64_t middle = inside + (beyond - inside) / 2;
    (refused(middle) ? beyond : inside) = middle;
  }
  return beyond;
}

// ---- the fixture ----

class OneRulePerValue : public RegistryRun, public ::testing::WithParamInterface<Config> {
 protected:
  void SetUp() override {
    RegistryRun::SetUp();
    openCase(GetParam().name, [](Tpcm& t) {
      switch (GetParam().stages) {
        case Stages::kAsItStands: break;
        case Stages::kDynamicsOff: t.LDYN = 0; break;
        case Stages::kVesselOff: t.LQUAS = 0; break;
      }
    });
  }

  // Whether the checks of `v`, asked whatever the stages, refuse it at `at`.
  bool checksRefuse(const RegisteredValue& v, std::int64_t at) {
    loadWith(v, at);
    return !v.need().empty();
  }

  // The values just beyond the bounds of `v`: from its own value, and from 0, 1 and -1 where its
  // checks take those, the first one its checks refuse either way and one a few units beyond it.
  std::set<std::int64_t> justBeyond(const RegisteredValue& v) {
    const std::int64_t low = v.integer ? INT32_MIN : orderedOf(-std::numeric_limits<float>::infinity());
    const std::int64_t high = v.integer ? INT32_MAX : orderedOf(std::numeric_limits<float>::infinity());
    std::set<std::int64_t> seeds{wordOf(v)};
    for (const float s : {0.0f, 1.0f, -1.0f}) seeds.insert(v.integer ? static_cast<std::int64_t>(s) : orderedOf(s));
    std::set<std::int64_t> probes;
    for (const std::int64_t seed : seeds) {
      if (checksRefuse(v, seed)) continue;
      for (const std::int64_t limit : {low, high}) {
        const std::optional<std::int64_t> first =
            firstRefused([&](std::int64_t at) { return checksRefuse(v, at); }, seed, limit);
        if (!first) continue;
        probes.insert(*first);
        const std::int64_t few = *first + (limit > seed ? 3 : -3);
        if (((limit > seed) ? few <= limit : few >= limit) && checksRefuse(v, few)) probes.insert(few);
      }
    }
    return probes;
  }

};

// How `probe` differs from `baseline`: the status, the stop, the first file that differs and its
// first line that does; nothing where they are alike.
std::string difference(const Outcome& baseline, const Outcome& probe) {
  if (probe.status != baseline.status) return "the run ended with status " + std::to_string(probe.status);
  if (probe.stop != baseline.stop) return "the run stopped with:\n" + probe.stop;
  for (const auto& [name, text] : baseline.files) {
    const auto other = probe.files.find(name);
    if (other == probe.files.end()) return name + " is missing";
    if (other->second == text) continue;
    std::size_t at = 0;
    while (at < text.size() && at < other->second.size() && text[at] == other->second[at]) ++at;
    const std::size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    return name + " differs: \"" + text.substr(start, text.find('\n', at) - start) + "\" became \"" +
           other->second.substr(start, other->second.find('\n', at) - start) + "\"";
  }
  for (const auto& [name, text] : probe.files)
    if (baseline.files.count(name) == 0) return name + " is new";
  return {};
}

// A word of the data set at a value just beyond its bound.
struct Probe {
  const RegisteredValue* value;
  std::int64_t at;
};

TEST_P(OneRulePerValue, AValueBeyondItsBoundIsRefusedOrReadByNoStage) {
  ASSERT_FALSE(values_.empty());
  // The probes the value checks refuse, naming the page and item, are judged; the others go to the
  // runs.
  std::vector<Probe> unrefused;
  for (const RegisteredValue& v : values_) {
    ASSERT_LE(v.offset + 4, image_.size()) << v.where;
    for (const std::int64_t at : justBeyond(v)) {
      loadWith(v, at);
      std::vector<RunFinding> findings;
      valueRangeFindings(findings);
      if (!refuses(findings, v)) unrefused.push_back({&v, at});
    }
  }
  // Whole runs with several words changed at once, one value each: a run that ends as the case's
  // own is one that no stage read any of them in (two changes that each change the run and
  // together leave it as it was do not happen); one that does not is split until each word is
  // run alone, and then it must be refused naming its page and item.
  std::vector<std::vector<Probe>> batches;
  for (const Probe& p : unrefused) {
    auto batch = std::find_if(batches.begin(), batches.end(), [&p](const std::vector<Probe>& b) {
      return std::none_of(b.begin(), b.end(), [&p](const Probe& q) { return q.value->offset == p.value->offset; });
    });
    if (batch == batches.end()) batch = batches.insert(batches.end(), std::vector<Probe>{});
    batch->push_back(p);
  }
  int runs = 0;
  std::function<void(const std::vector<Probe>&)> judge = [&](const std::vector<Probe>& probes) {
    std::string image = image_;
    for (const Probe& p : probes) setWord(reinterpret_cast<std::byte*>(image.data()), *p.value, p.at);
    ++runs;
    const std::string changed = difference(baseline_, outcomeOf(image));
    if (changed.empty()) return;
    if (probes.size() > 1) {
      const auto half = probes.begin() + static_cast<std::ptrdiff_t>(probes.size() / 2);
      judge({probes.begin(), half});
      judge({half, probes.end()});
      return;
    }
    const Probe& p = probes.front();
    loadWith(*p.value, p.at);
    EXPECT_TRUE(refuses(runFindings(), *p.value))
        << p.value->where << " at " << figure(*p.value, p.at) << " is neither refused nor left unread: " << changed;
  };
  for (const std::vector<Probe>& batch : batches) judge(batch);
  RecordProperty("runs", runs);
}

// ---- the ends a refusal names, read as a user reads them ----

TEST(RefusalEnds, AreReadAsAUserReadsThem) {
  using Ends = std::vector<std::string>;
  const struct {
    const char* need;
    std::optional<Ends> ends;
  } cases[] = {
      {"a value from 0.00 to 23.62 (half the beam, page 5, item 9).", Ends{"0.00", "23.62"}},
      {"a value above 0 and at most 99990.00 (what the statics report prints).", Ends{"99990.00"}},
      {"a value above 0 and below 100.00 (the water depth, page 1, item 4).", Ends{}},
      {"a period on the regular wave periods, from 4.75 to below 19.75 (page 14, item 2).", Ends{"4.75"}},
      {"a speed from -3.95 to 3.95 knots (a Froude number of 0.5 on the waterline length 300.00, page 5, item 8).",
       Ends{"-3.95", "3.95"}},
      {"0 or a separation from 0.20 (a hundredth of the length of the attachment's member, 20.00 (page 3, item 2): "
       "the side loads are its loads times its length over the separation) to 300.00 in size (the waterline "
       "length, page 5, item 8).",
       Ends{"0", "0.20", "-0.20", "300.00", "-300.00"}},
      {"0 or a value of at least 1.1755E-38 in size.", Ends{"0", "1.1755E-38", "-1.1755E-38"}},
      {"0 (the hull model's own) or a value from 0.68 (the waterplane that floats the displacement, page 5, item 1, "
       "with a heave period of 999.99 s) to 12797.34 (the waterline length times the beam).",
       Ends{"0", "0.68", "12797.34"}},
      {"a factor from 0.11 (the least that fits this hull) to 10.00 (item 20 of page 10 shows the factor), or a drift "
       "model of another hull (page 8, item 22).",
       Ends{"0.11", "10.00"}},
      {"a step above 0 and at most 360.00 degrees (the yaw table is on, item 12).", Ends{"360.00"}},
      {"a value of 0 or more.", Ends{"0"}},
      {"a value of at most 200.00 (twice the water depth, page 1, item 4).", Ends{"200.00"}},
      {"a height above 3.69 meters: at and below it the N.P.D. wind profile holds almost no wind.", Ends{}},
      {"1 for the wave-frequency dynamics (the yoke's motions in YOKEMOT).", Ends{"1"}},
      {"1, 3, 4, 5 or 6 (2, the jack-up, has no working hull model).", Ends{"1", "3", "4", "5", "6"}},
      {"a value from 0 to 10 but 9 (the Ochi-Hubble sea).", Ends{"0", "10"}},
      {"a value from 0 to 10 but 8 (the Legacy custom spectrum, whose spectral densities at the regular wave periods, "
       "typed where it is chosen, hold none above 0: choose it again to type them, one above 0 and none below) but 9 "
       "(the Ochi-Hubble sea).",
       Ends{"0", "10"}},
      {"0 (which stands for 2) or a value from 2 to 90.", Ends{"0", "2", "90"}},
      {"a finite number.", Ends{}},
      {"a separation other than 0 (the yoke's side loads are its loads over it).", Ends{}},
      {"a model of page 8's list for each of Cx, Cy and Cz: codes 1 to 7 or 15 (NSMB Tanker '91 with its \"Mean\" "
       "curve) in the word's 4-bit fields 1, 2 and 3 (from the lowest), which hold 8, 0 and 4.",
       Ends{"273", "1911", "4095"}},
      {"a value near 3.", std::nullopt},
      {"loads that rise from point to point.", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(closedEnds(c.need), c.ends) << c.need;
}

TEST_P(OneRulePerValue, EveryEndARefusalNamesTypedBackPassesEveryCheck) {
  ASSERT_FALSE(values_.empty());
  // runFindings() refuses no value of the registry that these do not.
  TPCM = *loaded_;
  LOWCOF = loadedLowcof_;
  const std::vector<RunFinding> all = runFindings();
  const std::vector<RunFinding> named = registryFindings();
  for (const RegisteredValue& v : values_) EXPECT_EQ(refuses(all, v), refuses(named, v)) << v.where;

  constexpr float kHuge = 3.0e38f, kTiny = 1.0e-40f;  // the largest floats, and a subnormal one
  const float provoking[] = {-kHuge, -1.0e6f, -1.0f, -kTiny, 0.0f, kTiny, 1.0f, 1.0e6f, kHuge,
                             std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
  const std::int32_t provokingInts[] = {INT32_MIN, -1, 0, 1, 2, INT32_MAX};
  int typedBack = 0;
  for (const RegisteredValue& v : values_) {
    std::set<std::int64_t> provocations = justBeyond(v);
    if (v.integer) {
      provocations.insert(std::begin(provokingInts), std::end(provokingInts));
    } else {
      for (const float x : provoking) provocations.insert(std::isnan(x) ? orderedOf(x) : orderedOf(x));
    }
    std::set<std::int64_t> tried;
    for (const std::int64_t at : provocations) {
      loadWith(v, at);
      for (const RunFinding& f : registryFindings()) {
        const std::string message = messageOf(f);
        if (!f.fatal || !names(f, v)) continue;
        const std::size_t needs = message.find("the analysis needs ");
        ASSERT_NE(needs, std::string::npos) << message;
        const std::optional<std::vector<std::string>> ends = closedEnds(message.substr(needs + 19));
        ASSERT_TRUE(ends.has_value()) << "a range this reader cannot read: " << message;
        // The value refused never reads as an end named, which would pass.
        const std::string lead = " " + v.label + " (" + v.where + ") is ";
        const char* value = message.c_str() + message.find(lead) + lead.size();
        char* past = nullptr;
        const double shown = std::strtod(value, &past);
        for (const std::string& end : *ends) {
          const double at = std::strtod(end.c_str(), nullptr);
          // A value that is no number is named in words.
          EXPECT_FALSE(past != value && shown == at && std::signbit(shown) == std::signbit(at))
              << v.where << ": the value refused reads as the end " << end << " named:\n" << message;
        }
        for (const std::string& end : *ends) {
          // As the page stores the figure typed: a float (times the unit the page shows it in), or a
          // whole number.
          const std::int64_t typed = v.integer ? std::stoll(end)
                                               : orderedOf(std::strtof(end.c_str(), nullptr) * v.perShown);
          if (!tried.insert(typed).second) continue;
          ++typedBack;
          loadWith(v, typed);
          std::vector<RunFinding> again;
          for (const RunFinding& g : registryFindings())
            if (g.fatal && names(g, v)) again.push_back(g);
          EXPECT_TRUE(again.empty()) << v.where << ": " << end << ", named by\n"
                                     << message << "\ntyped back, is refused again:\n"
                                     << (again.empty() ? "" : messageOf(again.front()));
        }
      }
    }
  }
  RecordProperty("typed_back", typedBack);
}

INSTANTIATE_TEST_SUITE_P(EveryCase, OneRulePerValue, ::testing::ValuesIn(configs()), testing_support::caseLabelOf);

}  // namespace
}  // namespace qv
