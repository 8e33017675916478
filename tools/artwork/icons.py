"""One family of line icons, each about 14 pixels across and centred on the origin."""

STROKE = 1.4

MENU = "M-6 -4.5 L6 -4.5 M-6 0 L6 0 M-6 4.5 L6 4.5"
UNDO = "M-3 -6.5 L-6.5 -3 L-3 0.5 M-6.5 -3 L2 -3 C7.8 -3 7.8 6 2 6 L-2.5 6"
REDO = "M3 -6.5 L6.5 -3 L3 0.5 M6.5 -3 L-2 -3 C-7.8 -3 -7.8 6 -2 6 L2.5 6"
ARROW_LEFT = "M6 0 L-6 0 M-1.5 -4.5 L-6 0 L-1.5 4.5"
ARROW_RIGHT = "M-6 0 L6 0 M1.5 -4.5 L6 0 L1.5 4.5"
CHEVRON_LEFT = "M2 -4 L-2 0 L2 4"
CHEVRON_RIGHT = "M-2 -4 L2 0 L-2 4"
CHEVRON_DOWN = "M-2.5 -1.2 L0 1.3 L2.5 -1.2"
GROUP = "A0 -5 2.3 A-5.5 4.5 2.3 A5.5 4.5 2.3 M-1.3 -2.8 L-4.3 2.3 M1.3 -2.8 L4.3 2.3 M-3 4.5 L3 4.5"
MIXER = "M-5 -6 L-5 6 M0 -6 L0 6 M5 -6 L5 6 M-6.8 2 L-3.2 2 M-1.8 -3 L1.8 -3 M3.2 0.5 L6.8 0.5"
FILTERS = "M-7.5 4.5 C-6 -2 -5.5 -4 -2.5 -4 L2.5 -4 C5.5 -4 6 -2 7.5 4.5"
HEADPHONES = "A0 0 6.5 -100 100 M-6.5 1 L-3.8 1 L-3.8 6 L-6.5 5.2 Z M6.5 1 L3.8 1 L3.8 6 L6.5 5.2 Z"
CHAIN = "M-1.8 -3 L-3.6 -3 A-3.6 0 3 180 360 M-3.6 3 L-1.8 3 M1.8 -3 L3.6 -3 A3.6 0 3 0 180 M3.6 3 L1.8 3 M-3 0 L3 0"
POWER = "A0 0.3 3.3 42 318 M0 -3.8 L0 -0.4"
KNEE = "M-6 6 L-1.5 -1 C-0.3 -2.9 0.8 -3.4 2.6 -3.8 L6.5 -4.7"
