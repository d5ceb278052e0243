import os, sys
import sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import *
s = Svg(40, 40, seed=3)
s.rect(0, 0, 40, 40, fill='#990099')
# a soft bevel so the mark reads as a button, like the program icon
s.rect(0.5, 0.5, 39, 39, stroke='#c94dc9', sw=1)
s.path('M1 39 L39 39 L39 1', stroke='#660066', sw=1.2)
s.text(21, 28.6, 'БР', size=19, fill='#4d004d', anchor='middle', weight='bold', opacity=0.6)
s.text(20, 27.6, 'БР', size=19, fill='#ffffff', anchor='middle', weight='bold')
s.rect(6, 31.5, 28, 1.6, fill='#ffffff', rx=0.8)
s.save(sys.argv[1])
