import os, sys
import random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
W, H = 460, 115
rnd = random.Random(10)
body = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (W, H)]
mx, my, mw, mh = 18, 16, 424, 80
fr = lambda p: 0.02 + 0.96 * p / 92
msvg, info = module(mx, my, mw, mh, 92, [fr(52)], rnd, chip='tsop', nchips=8, chip_legs=33, mark='DDR400',
                    chip_w=22, chip_h=50, chip_y=my + 5, notch_w=7, notch_h=18, trace_density=1.7)
body.append(msvg)
# termination resistor arrays in the free strip between chips
ra = []
for i, (cx, cy, cw, ch) in enumerate(info['chips']):
    gx = cx + cw + 4.5
    if i < 7:
        for k in range(3):
            ra.append(resistor_array(gx + 1, cy + 6 + k * 13, 7, 5.5))
body.append('\n'.join(ra))
cx, cy, cw, ch = info['chips'][3]
body.append(leader([(156, 9), (cx + cw / 2, 9), (cx + cw / 2, cy + 4)]))
body.append(label(8, 11, 'микросхемы DDR (TSOP-66)', size=10))
nx = info['notches'][0]
body.append(leader([(nx, my + mh + 3), (nx, 107), (nx + 6, 107)], dot_at_end=False))
body.append(label(nx + 9, 111, 'ключ (один)', size=10))
p = info['pos'][14]
body.append(leader([(p + 30, 107), (p, 107), (p, my + mh - 4)]))
body.append(label(p + 34, 111, '184 контакта, 2,5 В', size=10))
cx, cy, cw, ch = info['chips'][5]
body.append(leader([(cx + cw + 9, 9), (cx + cw + 9, cy + 12)]))
body.append(label(cx + cw + 13, 11, 'резисторы', size=10))
body.append(label(W - 8, 11, 'DDR DIMM', size=10, anchor='end', bold=True))
open(sys.argv[1], 'w').write(svg_doc(W, H, '\n'.join(body)))
