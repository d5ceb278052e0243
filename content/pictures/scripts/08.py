import os, sys
import random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
W, H = 448, 119
rnd = random.Random(8)
body = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (W, H)]
mx, my, mw, mh = 20, 17, 408, 80
fr = lambda p: 0.02 + 0.96 * p / 84
msvg, info = module(mx, my, mw, mh, 84, [fr(10), fr(40)], rnd, chip='tsop', nchips=8, chip_legs=27, mark='PC133',
                    chip_w=21, chip_h=46, chip_y=my + 6, notch_w=7, notch_h=18)
body.append(msvg)
cx, cy, cw, ch = info['chips'][3]
body.append(leader([(152, 9), (cx + cw / 2, 9), (cx + cw / 2, cy + 4)]))
body.append(label(8, 11, 'микросхемы SDRAM (TSOP)', size=10))
for i, nx in enumerate(info['notches']):
    body.append(leader([(nx, my + mh + 3), (nx, 108), (nx + 6, 108)], dot_at_end=False))
n0, n1 = info['notches']
body.append(label(n0 + 9, 112, 'ключ 1', size=10))
body.append(label(n1 + 9, 112, 'ключ 2', size=10))
p = info['pos'][56]
body.append(leader([(p + 30, 108), (p, 108), (p, my + mh - 4)]))
body.append(label(p + 34, 112, '168 контактов, 3,3 В', size=10))
sx, sy = info['spd']
body.append(leader([(sx + 14, 9), (sx, 9), (sx, sy)]))
body.append(label(sx + 17, 11, 'SPD', size=10))
body.append(label(W - 8, 11, 'SDRAM DIMM', size=10, anchor='end', bold=True))
open(sys.argv[1], 'w').write(svg_doc(W, H, '\n'.join(body)))
