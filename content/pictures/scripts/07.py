import os, sys
import random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
W, H = 392, 180
rnd = random.Random(7)
body = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (W, H)]
X0 = 90
scale = 298 / 133.35   # px per mm: the DIMM fills the row
rows = [
    # name, sub, length mm, pins per side, notch pins, kind, chips, marks
    ('SIMM', '30 контактов', 89.0, 30, [], 'simm', 8, None),
    ('SIMM', '72 контакта', 108.0, 72, [36], 'simm', 8, None),
    ('DIMM SDRAM', '168 контактов', 133.35, 84, [10, 40], 'dimm', 8, None),
    ('DIMM DDR', '184 контакта', 133.35, 92, [52], 'dimm', 8, None),
    ('DIMM DDR2', '240 контактов', 133.35, 120, [64], 'dimm2', 8, None),
]
mh = 27
for i, (name, sub, length, pins, keys, kind, nch, mark) in enumerate(rows):
    y = 5 + i * 35
    w = length * scale
    x = X0
    fr = [0.02 + 0.96 * k / pins for k in keys]
    body.append(label(6, y + 12, name, size=10, bold=True, halo=False, color='#16324f'))
    body.append(label(6, y + 24, sub, size=10, halo=False, color='#33414f'))
    if kind == 'simm':
        cw = 8 if pins == 30 else 9
        msvg, info = module(x, y, w, mh, pins, fr, rnd, chip='tsop', nchips=nch, chip_legs=10, chip_w=cw, chip_h=14,
                            chip_y=y + 3, notch_w=4, notch_h=7, side_notch=False, corner_cut=5, spd=False,
                            finger_h=6, trace_density=1.3)
        body.append(msvg)
        for hx in (x + 4.5, x + w - 4.5):
            body.append('<circle cx="%s" cy="%s" r="2.1" fill="#eef2f5" stroke="#c9a640" stroke-width="0.9"/>' % (f(hx), f(y + mh * 0.62)))
        if pins == 30:
            # 2.54 mm pitch is what the drawing shows: contacts wide apart
            pass
    else:
        chip = 'tsop' if kind == 'dimm' else 'bga'
        if chip == 'tsop':
            msvg, info = module(x, y, w, mh, pins, fr, rnd, chip='tsop', nchips=nch, chip_legs=12, chip_w=9, chip_h=15,
                                chip_y=y + 2.5, notch_w=4, notch_h=7, finger_h=5.5, trace_density=1.3)
        else:
            msvg, info = module(x, y, w, mh, pins, fr, rnd, chip='bga', nchips=nch, chip_w=13, chip_h=10,
                                chip_y=y + 5, notch_w=4, notch_h=7, finger_h=5.5, trace_density=1.3)
        body.append(msvg)
    for nx in info['notches']:
        body.append('<path d="M%s,%s l-3,4.5 h6 z" fill="#c0392b"/>' % (f(nx), f(y + mh + 1.2)))
    if kind == 'simm':
        body.append('<path d="M%s,%s l-3,4.5 h6 z" fill="#c0392b"/>' % (f(x + 2), f(y + mh + 1.2)))
    if i < 2:
        body.append(label(x + w + 8, y + 12, '%s мм' % ('89' if pins == 30 else '108'), size=10, halo=False, color='#55606b'))
        body.append(label(x + w + 8, y + 24, '%d бит' % (8 if pins == 30 else 32), size=10, halo=False, color='#55606b'))
open(sys.argv[1], 'w').write(svg_doc(W, H, '\n'.join(body)))
