import os, sys
import random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
W, H = 460, 133
rnd = random.Random(6)
body = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (W, H)]
mx, my, mw, mh = 22, 22, 416, 88
# DDR2: 240 pins -> 120 per side; key between pins 64 and 65
frac = (64 / 120) * (1 - 0.04 - 0.015) + 0.02 + 0.0
msvg, info = module(mx, my, mw, mh, 120, [0.02 + 0.96 * 64 / 120], rnd, chip='bga', nchips=8, mark='DDR2', mark_fs=10,
                    chip_w=30, chip_h=32, chip_y=my + 16, notch_w=7, notch_h=19)
body.append(msvg)
cx, cy, cw, ch = info['chips'][1]
body.append(leader([(16, 12), (40, 12), (40, my + 9)]))
body.append(label(8, 10, 'плата', size=10))
body.append(leader([(110, 12), (cx + cw / 2, 12), (cx + cw / 2, cy + 3)]))
body.append(label(112, 10, 'микросхемы памяти', size=10))
nx = info['notches'][0]
body.append(leader([(nx + 40, 127), (nx, 127), (nx, my + mh + 3)]))
body.append(label(nx + 44, 130, 'ключ (вырез)', size=10))
p = info['pos'][12]
body.append(leader([(p + 60, 127), (p, 127), (p, my + mh - 4)]))
body.append(label(p + 64, 130, 'контакты (240)', size=10))
sx, sy = info['spd']
body.append(leader([(sx + 20, 12), (sx, 12), (sx, sy)]))
body.append(label(sx + 23, 10, 'SPD', size=10))
body.append(label(W - 8, 10, 'DDR2 DIMM', size=10, anchor='end', bold=True))
open(sys.argv[1], 'w').write(svg_doc(W, H, '\n'.join(body)))
