#!/usr/bin/env python3
"""Writes the making-ions pictures in assets/ions/: shell rings, whole atoms
and the groups of electrons that slide, in twips as the pages place them
(rings 750 apart, electrons 255 across). Electrons are drawn exactly as
assets/atoms/electron.svg draws one, nuclei as tools/nuclei.py packs them.
The boxes the groups print are the places the pages give those pictures.

Run it again after changing a picture: python3 tools/ion_pictures.py"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nuclei  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "ions")
R1 = 750.0
E = 127.5          # electron radius
RING = 45          # ring stroke (3 px)
RING_COLOURS = ["#ffe14d", "#ff8cf0", "#5cff7a", "#ffa040", "#6cd8ff", "#ff6c6c", "#c0a0ff"]

def electron(x, y, r=E):
    s = r / 50.0
    return (f'<g transform="translate({x - 50*s:.1f} {y - 50*s:.1f}) scale({s:.4f})">'
            '<circle cx="50" cy="50" r="46" fill="#1456b4"/>'
            '<circle cx="46" cy="46" r="40" fill="#2a8cff"/>'
            '<ellipse cx="33" cy="29" rx="11" ry="7" fill="#a8d2ff" transform="rotate(-35 33 29)"/>'
            '<path d="M30 48 H66" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/></g>')

def nucleus(cx, cy, R, protons, neutrons):
    """The cluster tools/nuclei.py draws, scaled to radius R round (cx, cy)."""
    svg = nuclei.nucleus(protons, neutrons)
    size = float(re.search(r'viewBox="0 0 ([0-9.]+)', svg).group(1))
    inner = "".join(line for line in svg.splitlines() if line.strip().startswith("<g"))
    k = 2 * R / size
    return f'<g transform="translate({cx - R:.1f} {cy - R:.1f}) scale({k:.4f})">{inner}</g>'


def rings(cx, cy, n, dim=False):
    out = []
    for j in range(1, n + 1):
        col = "#ffffff" if dim else RING_COLOURS[j - 1]
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{R1*j - RING/2}" fill="none" stroke="{col}" stroke-width="{RING}"/>')
    return "".join(out)

def ring_points(j, count, start_deg):
    pts = []
    for k in range(count):
        a = math.radians(start_deg + k * 360.0 / count)
        pts.append((R1 * j * math.cos(a), -R1 * j * math.sin(a)))
    return pts

def write(name, comment, vb, body):
    x, y, w, h = vb
    with open(os.path.join(OUT, name), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x:g} {y:g} {w:g} {h:g}">\n'
                f'  <!-- {comment} -->\n  {body}\n</svg>\n')


# shell rings: the outer ring at the picture's edge, transparent between rings
for n in range(1, 5):
    write(f"shell{n}.svg", f"{n} electron shell ring(s) around an empty middle; the outer ring touches the edge",
          (-R1*n, -R1*n, 2*R1*n, 2*R1*n), rings(0, 0, n))

def atom(name, comment, counts, starts, particles, pad=E + 10):
    n = len(counts)
    body = rings(0, 0, n) + nucleus(0, 0, 480, *particles)
    for j, (c, s) in enumerate(zip(counts, starts), start=1):
        for (x, y) in ring_points(j, c, s):
            body += electron(x, y)
    half = R1 * n + pad
    write(name, comment, (-half, -half, 2*half, 2*half), body)

atom("helium_atom.svg", "helium: 2 electrons in the 1st shell", [2], [0], (2, 2))
atom("neon_atom.svg", "neon: 2 and 8 electrons", [2, 8], [0, 22.5], (10, 10))
atom("argon_atom.svg", "argon: 2, 8 and 8 electrons", [2, 8, 8], [0, 22.5, 22.5], (18, 22))
atom("sodium_atom.svg", "sodium: 2, 8 and 1 electrons", [2, 8, 1], [90, 22.5, 22.5], (11, 12))
atom("sodium_shells.svg", "sodium's three empty shells around its nucleus", [0, 0, 0], [0, 0, 0], (11, 12))
atom("sodium_core.svg", "sodium with 2 and 8 electrons and its third shell empty", [2, 8, 0], [90, 22.5, 0],
     (11, 12))

# a big atom: five shells, crowded
def big():
    n = 5
    body = rings(0, 0, n) + nucleus(0, 0, 560, 50, 68)
    for j, c in zip(range(1, n + 1), [2, 8, 18, 18, 8]):
        for (x, y) in ring_points(j, c, 10 * j):
            body += electron(x, y, 110)
    half = R1 * n + 130
    write("big_atom.svg", "a big atom: five crowded shells", (-half, -half, 2*half, 2*half), body)
big()

def group(name, comment, pts):
    xs = [p[0] for p in pts]; ys = [p[1] for p in pts]
    x0, y0 = min(xs) - E, min(ys) - E
    w, h = max(xs) - min(xs) + 2*E, max(ys) - min(ys) + 2*E
    write(name, comment, (x0, y0, w, h), "".join(electron(x, y) for x, y in pts))
    print(name, "box from the atom's centre: left %.1f top %.1f width %.1f height %.1f" % (x0, y0, w, h))

# oxygen's two arriving electrons: the 2nd shell's lower right quarter
group("two_electrons_shell2.svg", "two electrons on the lower right quarter of the 2nd shell",
      ring_points(2, 8, 292.5)[:2])
# calcium's two electrons in the 4th shell's upper right quarter
group("two_electrons_shell4.svg", "two electrons on the upper right quarter of the 4th shell",
      [(R1*4*math.cos(math.radians(a)), -R1*4*math.sin(math.radians(a))) for a in (30, 60)])
# aluminium's three outer electrons across the top of the 3rd shell
group("three_electrons_shell3.svg", "three electrons across the top of the 3rd shell",
      [(R1*3*math.cos(math.radians(a)), -R1*3*math.sin(math.radians(a))) for a in (22, 70, 112)])

# the reactivity arrows: a tall tapering yellow-to-red arrow
def arrow(name, down):
    body = ('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{"#ffe14d" if down else "#ff3020"}"/>'
            f'<stop offset="1" stop-color="{"#ff3020" if down else "#ffe14d"}"/></linearGradient></defs>')
    if down:
        d = "M30 0 H70 V500 H100 L50 600 L0 500 H30 Z"
    else:
        d = "M50 0 L100 100 H70 V600 H30 V100 H0 Z"
    body += f'<path d="{d}" fill="url(#g)" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>'
    write(name, f"an arrow pointing {'down' if down else 'up'}, pale at its tail and red at its head",
          (-4, -4, 108, 608), body)
arrow("arrow_down.svg", True)
arrow("arrow_up.svg", False)
