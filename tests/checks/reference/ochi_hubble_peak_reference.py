#!/usr/bin/env python3
"""The sea that Ochi-Hubble components make together, for sea_steepness_test.

Each component of significant height H, peak period T and shape lambda has the density
S(w) = H^2 / (4 Gamma(lambda)) u^lambda exp(-u) / w, u = (lambda + 1/4) (wp / w)^4, wp = 2 pi / T,
whose area is H^2 / 16, so the sea of several has the height sqrt(sum H^2). The period of the largest
density of their sum: a dense scan between the components' peak frequencies, then scipy's bounded
scalar minimiser about the best point. Run with the Debian python3 (numpy and scipy from the
distribution): python3 ochi_hubble_peak_reference.py
"""
import numpy as np
from scipy.optimize import minimize_scalar
from scipy.special import gamma


def density(w, H, T, lam):
    s = 0.0
    for h, t, l in zip(H, T, lam):
        wp = 2 * np.pi / t
        u = (l + 0.25) * (wp / w) ** 4
        s += h * h / (4 * gamma(l)) * u ** l * np.exp(-u) / w
    return s


CASES = [
    ((3.0, 2.5), (8.0, 14.0), (2.0, 3.0)),    # the pendular cases' sea: the swell's peak is the larger
    ((14.0, 9.0), (8.0, 14.0), (2.0, 3.0)),   # the wind sea grown past it
    ((10.0, 10.0, 6.0), (6.0, 9.0, 16.0), (1.0, 2.5, 6.0)),
    ((5.0, 5.0), (10.0, 11.0), (1.0, 1.0)),   # two broad peaks close together: one between them
]
for H, T, lam in CASES:
    wlo, whi = 2 * np.pi / max(T), 2 * np.pi / min(T)
    ws = np.linspace(wlo, whi, 20001)
    i = int(np.argmax([density(w, H, T, lam) for w in ws]))
    a, b = ws[max(i - 1, 0)], ws[min(i + 1, len(ws) - 1)]
    r = minimize_scalar(lambda w: -density(w, H, T, lam), bounds=(a, b), method='bounded',
                        options={'xatol': 1e-12})
    print(H, T, lam, "peak period %.6f" % (2 * np.pi / r.x), "height %.6f" % np.sqrt(sum(h * h for h in H)))
