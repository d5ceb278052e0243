import os, sys
import random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
W, H = 460, 300
rnd = random.Random(9)
body = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (W, H)]
mx, mw, mh = 40, 404, 60
rows = [
    ('DDR', '184 контакта, 2,5 В', 92, 52, 'tsop', 'DDR'),
    ('DDR2', '240 контактов, 1,8 В', 120, 64, 'bga', 'DDR2'),
    ('DDR3', '240 контактов, 1,5 В', 120, 48, 'bga', 'DDR3'),
]
mid = mx + mw / 2
over = []
for i, (name, text, pins, key, chip, mark) in enumerate(rows):
    ty = 16 + i * 94
    my = ty + 8
    fr = 0.02 + 0.96 * key / pins
    if chip == 'tsop':
        msvg, info = module(mx, my, mw, mh, pins, [fr], rnd, chip='tsop', nchips=8, chip_legs=24, mark=mark,
                            chip_w=17, chip_h=37, chip_y=my + 4, notch_w=6, notch_h=14, trace_density=1.2)
    else:
        cw = 26 if name == 'DDR2' else 22
        msvg, info = module(mx, my, mw, mh, pins, [fr], rnd, chip='bga', nchips=8, mark=mark,
                            chip_w=cw, chip_h=22, chip_y=my + 12, notch_w=6, notch_h=14, trace_density=1.2)
    body.append(msvg)
    body.append('<text x="%s" y="%s" %s font-size="13" font-weight="bold" fill="#16324f">%s</text>' % (f(mx), f(ty + 2), FONT, name))
    body.append(label(mx + 14 + len(name) * 9, ty + 2, text, size=11, color='#33414f', halo=False))
    nx = info['notches'][0]
    # marker under the notch
    body.append('<path d="M%s,%s l-5,7 h10 z" fill="#c0392b" stroke="#ffffff" stroke-width="0.8"/>' % (f(nx), f(my + mh + 2)))
    # pin-count split
    left = key; right = pins - key
    over.append('<rect x="%s" y="%s" width="16" height="12" rx="2" fill="#f3f6f9"/>' % (f(nx - 26), f(my + mh + 1.5)))
    over.append(label(nx - 9, my + mh + 11, '%d' % left, size=10, anchor='end', color='#7a2318'))
    over.append(label(nx + 9, my + mh + 11, '%d' % right, size=10, anchor='start', color='#7a2318'))
    # pin 1 marker
# centre line across all three
body.append('<path d="M%s,24 V282" stroke="#ffffff" stroke-width="2.6" stroke-opacity="0.7"/>' % f(mid))
body.append('<path d="M%s,24 V282" stroke="#16324f" stroke-width="1.1" stroke-dasharray="6,3,1.5,3"/>' % f(mid))
body.extend(over)
# legend
body.append('<path d="M338,14 h26" stroke="#16324f" stroke-width="1.1" stroke-dasharray="6,3,1.5,3"/>')
body.append(label(444, 18, 'середина', size=10, anchor='end', halo=False))
body.append('<path d="M46,290 l-5,7 h10 z" fill="#c0392b"/>')
body.append(label(56, 297, 'ключ; числа — контакты одной стороны до и после ключа', size=10, halo=False))
open(sys.argv[1], 'w').write(svg_doc(W, H, '\n'.join(body)))
