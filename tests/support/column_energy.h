// The potential energy of a data set's SALM column, written from its elements alone, for the tests
// that judge the work the slow drift says the column stores. Under a horizontal load at its top, the
// top held at the attachment's height, only that load does work as the top moves out: the work the
// column stores from one state to another is the rise of its potential energy between them, whatever
// load-offset curve a program computes on the way. Up to taut the far state is fixed by geometry
// alone: the members in line from the lowest free joint to the attachment.
//
// The energy of a shape (the members' angles phi_k from the vertical, member k's lower joint at
// height z_k above the lowest free joint):
//   - each element's weight W at the height of its centre of gravity;
//   - each submerged element's buoyancy B, less, at the height of its centre of buoyancy below the
//     surface (the potential of the water it displaces);
//   - the member holding the piercing element takes, up to and with that element, the buoyancy of
//     that whole volume less the part above the surface of a cylinder of the piercing waterplane's
//     section ending at the top of the piercing element, its axis along the member. Along each line of
//     that cylinder parallel to its axis, at the transverse offset e in the plane of the tilt, the dry
//     part from the surface up to the end disc (whose height above the surface is zeta(e)) holds the
//     potential rho g zeta(e)^2 / (2 cos phi); summed over the disc where zeta > 0, its chords
//     2 sqrt(R^2 - e^2) long;
//   - elements above the piercing element, and members above its member, are dry.
// The shape of least energy with the top at a given offset and at the attachment's height is the
// column's equilibrium there (the load at the top is the energy's slope in the offset); a column of
// two or three members has one degree of freedom or none once its top is placed, which a scan over
// the first member's angle and the two bends of the other two members covers.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "dataset/tpcm.h"
#include "dataset/tpcm_codes.h"

namespace qv::testing_support {

class ColumnEnergy {
 public:
  // The column of the data set `t` (elements on page 3, the site on page 1, the attachment).
  explicit ColumnEnergy(const Tpcm& t) {
    perVolume_ = t.DWATR / 1000.0;  // [kips/ft^3 | t/m^3]
    surface_ = t.DEPTH;
    height_ = t.DEPTH + (t.IARCO == kBuoyantRiser ? -t.DRAFT : t.YOKEHT);
    if (t.IFREE(1) == 0 || t.ANCHOR != 0.0f) throw std::invalid_argument("a frozen base is not modelled");
    radius2_ = t.WPAPRC / kPi;
    for (int e = 1; e <= t.NELEM; ++e) {
      if (e == 1 || t.IFREE(e) != 0) members_.emplace_back();
      Member& m = members_.back();
      const bool piercing = e == t.IPIERC;
      const bool wet = t.IPIERC > t.NELEM || e <= t.IPIERC;  // what follows the piercing one is dry
      m.elements.push_back({m.length, t.SLEN(e), t.TMASS(e), t.CGSALM(e), wet ? t.BUOY(e) * perVolume_ : 0.0,
                            t.CBUOY(e)});
      if (piercing) {
        m.piercing = true;
        m.discAt = m.length + t.SLEN(e);
      }
      m.length += t.SLEN(e);
    }
    if (members_.size() < 2 || members_.size() > 3) throw std::invalid_argument("two or three members");
  }

  double totalLength() const {
    double L = 0.0;
    for (const Member& m : members_) L += m.length;
    return L;
  }
  // The height of the top above the lowest free joint, and its offset with the members in line.
  double height() const { return height_; }
  double tautOffset() const { return std::sqrt(totalLength() * totalLength() - height_ * height_); }

  // The energy of the shape with the members at `phi` [rad from the vertical], lowest first.
  double energy(const std::vector<double>& phi) const {
    double U = 0.0;
    double z = 0.0;
    for (std::size_t k = 0; k < members_.size(); ++k) {
      const Member& m = members_[k];
      const double c = std::cos(phi[k]);
      const double s = std::sin(phi[k]);
      for (const Element& e : m.elements) {
        U += e.weight * (z + (e.from + e.cg) * c);
        U -= e.buoyancy * (z + (e.from + e.cb) * c - surface_);
      }
      if (m.piercing) U += perVolume_ * dryPotential(z + m.discAt * c - surface_, c, s);
      z += m.length * c;
    }
    return U;
  }

  // The energy with the members in line from the lowest free joint to the attachment.
  double tautEnergy() const {
    const double phi = std::acos(height_ / totalLength());
    return energy(std::vector<double>(members_.size(), phi));
  }

  // The least energy of a shape with the top at the offset X and the attachment's height, and that
  // shape's angles (into `shape` where given); infinity where no shape reaches there.
  double leastEnergyAt(double X, std::vector<double>* shape = nullptr) const {
    double best = std::numeric_limits<double>::infinity();
    std::vector<double> bestShape;
    const auto consider = [&](const std::vector<double>& phi) {
      const double U = energy(phi);
      if (U < best) {
        best = U;
        bestShape = phi;
      }
    };
    if (members_.size() == 2) {
      for (const int branch : {-1, 1}) {
        std::vector<double> phi(2);
        if (closeTwo(0.0, 0.0, X, height_, members_[0].length, members_[1].length, branch, phi[0], phi[1])) consider(phi);
      }
    } else {
      // Member 1's angle scanned, then refined by golden sections about the best of each branch.
      const auto at = [&](double phi1, int branch, std::vector<double>& phi) {
        phi = {phi1, 0.0, 0.0};
        const double L1 = members_[0].length;
        return closeTwo(L1 * std::sin(phi1), L1 * std::cos(phi1), X, height_, members_[1].length,
                        members_[2].length, branch, phi[1], phi[2]);
      };
      constexpr int kScan = 720;
      for (const int branch : {-1, 1}) {
        double bestPhi = NAN, bestU = std::numeric_limits<double>::infinity();
        std::vector<double> phi;
        for (int i = 0; i <= kScan; ++i) {
          const double phi1 = -kPi + 2.0 * kPi * i / kScan;
          if (at(phi1, branch, phi) && energy(phi) < bestU) {
            bestU = energy(phi);
            bestPhi = phi1;
          }
        }
        if (std::isnan(bestPhi)) continue;
        double lo = bestPhi - 2.0 * kPi / kScan, hi = bestPhi + 2.0 * kPi / kScan;
        const auto value = [&](double phi1) {
          std::vector<double> p;
          return at(phi1, branch, p) ? energy(p) : std::numeric_limits<double>::infinity();
        };
        constexpr double kGolden = 0.618033988749895;
        for (int i = 0; i < 100; ++i) {
          const double a = hi - kGolden * (hi - lo), b = lo + kGolden * (hi - lo);
          if (value(a) < value(b)) {
            hi = b;
          } else {
            lo = a;
          }
        }
        if (at(0.5 * (lo + hi), branch, phi)) consider(phi);
      }
    }
    if (shape != nullptr) *shape = bestShape;
    return best;
  }

  // The work the column stores from its equilibrium at the offset X (from the lowest free joint) up
  // to taut.
  double workToTaut(double X) const { return tautEnergy() - leastEnergyAt(X); }

 private:
  static constexpr double kPi = 3.14159265358979323846;

  struct Element {
    double from;      // its lower end's distance from the member's lower joint
    double length;
    double weight, cg;
    double buoyancy;  // as a force, while it lies under the surface (the piercing one's whole volume)
    double cb;
  };
  struct Member {
    std::vector<Element> elements;
    double length = 0.0;
    bool piercing = false;
    double discAt = 0.0;  // the piercing element's top from the member's lower joint
  };

  // The potential (over rho g) of the part above the surface of the cylinder ending at a disc whose
  // centre stands zeta above the surface, its axis at cos c and sin s from the vertical.
  double dryPotential(double zeta, double c, double s) const {
    const double R = std::sqrt(radius2_);
    if (!(R > 0.0)) return 0.0;
    constexpr int kChords = 4000;
    double sum = 0.0;
    for (int i = 0; i < kChords; ++i) {
      const double e = R * (-1.0 + (2.0 * i + 1.0) / kChords);  // midpoints
      const double top = zeta + e * s;
      if (top > 0.0) sum += 2.0 * std::sqrt(R * R - e * e) * top * top / (2.0 * c);
    }
    return sum * 2.0 * R / kChords;
  }

  // Two members of lengths a (from (x0, z0)) and b (to (x1, z1)), on the bend `branch` (-1 or 1):
  // their angles from the vertical; false where they do not reach.
  static bool closeTwo(double x0, double z0, double x1, double z1, double a, double b, int branch, double& phiA,
                       double& phiB) {
    const double dx = x1 - x0, dz = z1 - z0;
    const double d = std::hypot(dx, dz);
    if (!(d <= a + b) || !(d >= std::fabs(a - b)) || !(d > 0.0)) return false;
    const double along = (a * a - b * b + d * d) / (2.0 * d);
    const double across = std::sqrt(std::max(0.0, a * a - along * along));
    const double jx = x0 + (along * dx - branch * across * dz) / d;
    const double jz = z0 + (along * dz + branch * across * dx) / d;
    phiA = std::atan2(jx - x0, jz - z0);
    phiB = std::atan2(x1 - jx, z1 - jz);
    return true;
  }

  double perVolume_ = 0.0;
  double surface_ = 0.0;
  double height_ = 0.0;
  double radius2_ = 0.0;
  std::vector<Member> members_;
};

}  // namespace qv::testing_support
