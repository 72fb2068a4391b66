#!/usr/bin/env python3
"""Writes the nucleus pictures in assets/nuclei/: protons and neutrons packed
in a round cluster, each particle drawn exactly as assets/atoms/proton.svg and
neutron.svg draw it, so a particle looks the same alone and in a nucleus.

Run it again after changing the list below: python3 tools/nuclei.py"""
import math
import os

# file name -> (protons, neutrons)
NUCLEI = {
    "2p": (2, 0),
    "2p2n": (2, 2),
    "6p": (6, 0),
    "6p6n": (6, 6),
    "6p7n": (6, 7),
}

PROTON = ('<circle cx="50" cy="50" r="46" fill="#a8140e"/>'
          '<circle cx="46" cy="46" r="40" fill="#f0302a"/>'
          '<ellipse cx="33" cy="29" rx="11" ry="7" fill="#ff9a90" transform="rotate(-35 33 29)"/>'
          '<path d="M30 48 H66 M48 30 V66" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>')
NEUTRON = ('<circle cx="50" cy="50" r="46" fill="#5e6672"/>'
           '<circle cx="46" cy="46" r="40" fill="#a2aab6"/>'
           '<ellipse cx="33" cy="29" rx="11" ry="7" fill="#e6eaef" transform="rotate(-35 33 29)"/>')


def places(count):
    """The centres of count touching particles (diameter 92) nearest the middle
    of a hexagonal grid, the middle of the cluster at (0, 0)."""
    step = 86.0  # a little overlap reads as one nucleus
    grid = []
    for row in range(-6, 7):
        for col in range(-6, 7):
            x = (col + 0.5 * (row % 2)) * step
            y = row * step * math.sqrt(3) / 2
            grid.append((x, y))
    # Two particles stand side by side; an odd count has one in the middle.
    offset = (step / 2, 0) if count % 2 == 0 else (0, 0)
    grid.sort(key=lambda p: (round(math.hypot(p[0] - offset[0], p[1] - offset[1]), 3), p[1], p[0]))
    chosen = grid[:count]
    cx = sum(p[0] for p in chosen) / count
    cy = sum(p[1] for p in chosen) / count
    return [(x - cx, y - cy) for x, y in chosen]


def kinds(protons, neutrons):
    """Protons and neutrons mixed evenly through the cluster."""
    out = []
    p, n = protons, neutrons
    while p or n:
        if p and (not n or p * (neutrons or 1) >= n * (protons or 1)):
            out.append("p")
            p -= 1
        else:
            out.append("n")
            n -= 1
    return out


def nucleus(protons, neutrons):
    pts = places(protons + neutrons)
    ks = kinds(protons, neutrons)
    radius = max(math.hypot(x, y) for x, y in pts) + 50
    size = 2 * radius
    parts = []
    # Back to front: the lower particles lie over the upper ones.
    for (x, y), k in sorted(zip(pts, ks), key=lambda t: (t[0][1], t[0][0])):
        body = PROTON if k == "p" else NEUTRON
        parts.append(f'  <g transform="translate({x + radius - 50:.1f} {y + radius - 50:.1f})">{body}</g>')
    what = f"{protons} proton{'s' if protons != 1 else ''}"
    if neutrons:
        what += f" and {neutrons} neutron{'s' if neutrons != 1 else ''}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size:.1f} {size:.1f}">\n'
            f'  <!-- a nucleus of {what} -->\n' + "\n".join(parts) + "\n</svg>\n")


def main():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "nuclei")
    os.makedirs(here, exist_ok=True)
    for name, (p, n) in NUCLEI.items():
        with open(os.path.join(here, name + ".svg"), "w") as f:
            f.write(nucleus(p, n))


if __name__ == "__main__":
    main()
