# The least waterplane area on which the disc model forms its equivalent cylinder and the cylinder's
# horizontal added mass: the area A at which the cylinder's draft E over its radius R reaches
# sqrt(500,000), the end of what the added mass's integral takes (twice the ratio's square in
# points, at most 1,000,000). The cylinder: R = sqrt(A / pi), E = d + sqrt(d^2 - 2 e), d = T - KG,
# e = (KB - KG) V / A. Double precision, by bisection: the ratio falls as the area grows where the
# centre of buoyancy lies below the centre of gravity. The cylinder must also stand in the water:
# the least area whose draft is at most the depth, by bisection on the draft itself.
import math

LIMIT = math.sqrt(500000.0)


def cylinder_draft(area, volume, kb, kg, draft):
    d = draft - kg
    e = (kb - kg) * volume / area
    return d + math.sqrt(d * d - 2.0 * e)


def ratio(area, volume, kb, kg, draft):
    return cylinder_draft(area, volume, kb, kg, draft) / math.sqrt(area / math.pi)


# The least area at which `figure`, falling as the area grows, is at most `most`.
def least_where(figure, most):
    low, high = 1e-9, 1e6
    for _ in range(200):
        middle = 0.5 * (low + high)
        if figure(middle) > most:
            low = middle
        else:
            high = middle
    return high


def least(volume, kb, kg, draft):
    return least_where(lambda area: ratio(area, volume, kb, kg, draft), LIMIT)


def least_in_water(volume, kb, kg, draft, depth):
    return least_where(lambda area: cylinder_draft(area, volume, kb, kg, draft), depth)


# The buoy of the hull tests (tests/hull/disc/disc_data_set.h): 482.5486 kips in water of 64 lb/ft^3,
# KB 3 ft, KG 4 ft, draft 6 ft.
volume = 482.5486 * 1000.0 / 64.0
a = least(volume, 3.0, 4.0, 6.0)
print("volume %.6f ft^3, least area %.6f ft^2" % (volume, a))
for area in (0.31, 0.32):
    print("  at %.2f ft^2 the ratio is %.4f" % (area, ratio(area, volume, 3.0, 4.0, 6.0)))
print("heave period's least %.6f ft^2" % (volume * (2.0 * math.pi / 999.99) ** 2 / 32.152))
for depth in (100.0, 1000.0):
    print("in %.0f ft of water the cylinder fits from %.6f ft^2" % (depth, least_in_water(volume, 3.0, 4.0, 6.0, depth)))
for area in (1.57, 1.58):
    print("  at %.2f ft^2 the draft is %.4f ft" % (area, cylinder_draft(area, volume, 3.0, 4.0, 6.0)))
# The discus buoy of tests/run/hull_examples.h (metric): 1,288.05 t in water of 1,025 kgf/m^3, KB 2 m,
# KG 3 m, draft 4 m, in 100 m of water.
metric = 1288.05 * 1000.0 / 1025.0
print("discus buoy: fits the water from %.6f m^2" % least_in_water(metric, 2.0, 3.0, 4.0, 100.0))
