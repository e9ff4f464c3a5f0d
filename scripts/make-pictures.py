#!/usr/bin/env python3
"""Draws the card and board pictures under resources/pictures/ as small SVG files.

The names come from the program's own tables (card pictures by card id, the
selector's board pictures), the card texts from the card catalogue, so the
pictures follow the tables. Each panel picture (PANELS) is drawn from its
table of parts, with a <picture>.outlines file beside it: one line
"NAME x y w h" per framed part, the places of the panel's outline shapes.
The logos (MAKER_LOGO, CHIP_MAKER_LOGO) and the other pictures whose name
starts with GALLOWYN_ are drawn by hand and left alone.

Run from anywhere: scripts/make-pictures.py writes into resources/pictures/;
scripts/make-pictures.py --check draws into a scratch folder instead and exits
with 1, naming each file that differs from the one in resources/pictures/.
"""
import collections
import html
import os
import re
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "pictures")

TYPE_NAMES = {"NONE": "", "HSMC": "HSMC", "TARV": "TARVEL", "G40": "GPIO", "G80": "GPIO 2x40",
              "DDR2": "DDR2", "DDR3": "DDR3", "HPC": "FMC HPC", "LPC": "FMC LPC", "DRELL": "DRELL 2x6"}
TYPE_COLOURS = {"HSMC": "#2f6f9f", "TARVEL": "#7a4f9a", "GPIO": "#2f8f4f", "GPIO 2x40": "#2f8f4f",
                "FMC HPC": "#9f5f2f", "FMC LPC": "#b07a3a", "DRELL 2x6": "#8f2f4f", "BBB": "#4f4f4f"}


def read(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return f.read()


def card_pictures():
    rows = re.findall(r'\{(\d+), "([A-Za-z0-9_]+)"\}', read("src/shell/DaughterPictures.cpp"))
    return [(int(i), name) for i, name in rows]


def catalogue():
    cards = {}
    text = r'"((?:[^"\\]|\\.)*)"|nullptr'
    row = re.compile(r'\{(\d+), (?:%s), (?:%s), (?:%s), (\w+),' % (text, text, text))
    for m in row.finditer(read("src/model/CardCatalogue.cpp")):
        cards[int(m.group(1))] = (m.group(3), m.group(5))
    return cards


def board_pictures():
    rows = re.findall(r'\{(\d+), "((?:[^"\\]|\\.)*)", "([A-Za-z0-9_]+)"\}', read("src/shell/UI_Selector.cpp"))
    return [(int(i), caption.replace('\\"', '"'), pic) for i, caption, pic in rows]


def wrap(words, width):
    lines, line = [], ""
    for w in words:
        if line and len(line) + 1 + len(w) > width:
            lines.append(line)
            line = w
        else:
            line = (line + " " + w).strip()
    if line:
        lines.append(line)
    return lines


def connector_strip(kind):
    """The card's connector as seen from above, along the bottom edge."""
    if kind in ("GPIO", "GPIO 2x40", "BBB"):
        rows = 2 if kind != "GPIO 2x40" else 4
        dots = "".join('<circle cx="%d" cy="%d" r="1.2"/>' % (8 + 3.2 * i, 64 + 3 * j)
                       for i in range(20) for j in range(rows))
        return '<g fill="#d8c060">%s</g>' % dots
    if kind == "DRELL 2x6":
        dots = "".join('<circle cx="%d" cy="%d" r="2"/>' % (28 + 5 * i, 66 + 5 * j) for i in range(6) for j in range(2))
        return '<rect x="24" y="62" width="32" height="13" fill="#222"/><g fill="#d8c060">%s</g>' % dots
    width = {"FMC HPC": 64, "FMC LPC": 48}.get(kind, 56)
    return ('<rect x="%d" y="64" width="%d" height="10" rx="1" fill="#222"/>'
            '<line x1="%d" y1="69" x2="%d" y2="69" stroke="#d8c060" stroke-width="2" stroke-dasharray="1 1"/>'
            % (40 - width // 2, width, 42 - width // 2, 38 + width // 2))


def card_svg(kind, label):
    colour = TYPE_COLOURS.get(kind, "#4f4f4f")
    lines = wrap(re.split(r"[ _]+", label), 11)[:3]
    text = "".join('<text x="40" y="%d">%s</text>' % (34 + 11 * i - 5 * (len(lines) - 1), html.escape(l))
                   for i, l in enumerate(lines))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">'
            '<rect x="1" y="1" width="78" height="78" rx="5" fill="%s" stroke="#1a1a1a"/>'
            '<text x="40" y="13" font-family="DejaVu Sans" font-size="9" font-weight="bold" fill="#ffe680"'
            ' text-anchor="middle">%s</text>'
            '<g font-family="DejaVu Sans" font-size="9" fill="#fff" text-anchor="middle">%s</g>%s</svg>\n'
            % (colour, html.escape(kind), text, connector_strip(kind)))


# Board pictures. One row per board picture: the connectors along the top and
# the bottom edge (kind, label) and the on-board parts as labelled blocks. The
# names come from each board's own settings and definition; the positions on
# the picture are only ours. Connector kinds: HSMC, HPC and LPC (FMC ports),
# TARVEL, TARVEL2 (two Tarvel connectors built as one), GPIO (2x20 header),
# SODIMM, DRELL (2x6 header), BBB, HDR (other pin headers) and EDGE (a PCIe
# card edge).
BOARDS = {
    "VORNEL_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        parts=["CLOCK", "LED x8", "7-Seg x4", "Button x3", "Switch x8", "LCD", "PS2", "SD Card", "VGA",
               "RS232", "SDRAM 8MB", "Flash 4MB"]),
    "QUASSET_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        parts=["CLOCK", "SMA", "LED x18", "7-Seg x4", "Button x4", "Switch x10", "PS2", "SD Card", "VGA",
               "Audio", "RS232", "SDRAM 8MB", "SRAM 512KB", "Flash 4MB"]),
    "LUMBRIN_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        parts=["CLOCK", "SMA", "LED x27", "7-Seg x8", "Button x4", "Switch x18", "LCD", "IR", "PS2",
               "SD Card", "VGA", "Audio", "TV Decoder", "Ethernet", "USB", "RS232", "SDRAM 8MB",
               "SRAM 512KB", "Flash 4MB"]),
    "PELLAVO_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        parts=["CLOCK", "SMA", "LED x27", "7-Seg x8", "Button x4", "Switch x18", "LCD", "IR", "PS2",
               "SD Card", "VGA", "Audio", "TV Dec. 1", "TV Dec. 2", "Ethernet", "USB OTG", "RS232",
               "SDRAM 1", "SDRAM 2", "SSRAM 2MB", "Flash 8MB"]),
    "SKELLAN_400_BITMAP": dict(
        top=[("GPIO", "GPIO"), ("HSMC", "HSMC")],
        parts=["CLOCK", "SMA", "LED x27", "7-Seg x8", "Button x4", "Switch x18", "LCD", "IR", "EX_IO",
               "PS2", "SD Card", "VGA", "Audio", "TV Decoder", "Ethernet 1", "Ethernet 2", "USB", "RS-232",
               "EEPROM", "SDRAM 128MB", "SRAM 2MB", "Flash 8MB"]),
    "TINDREL_400_BITMAP": dict(
        top=[("TARVEL", "TARVEL-A / GPIO"), ("TARVEL", "TARVEL-B / DDR2")],
        bottom=[("TARVEL", "TARVEL-C"), ("TARVEL", "TARVEL-D")],
        parts=["CLOCK", "SMA", "LED x24", "7-Seg x2", "Button x4", "Switch x18", "DIP x8", "Temp.",
               "SD Card", "USB"]),
    "BRENVIK_400_BITMAP": dict(
        fpga=["FPGA NODE 0", "FPGA NODE 1"],
        top=[("HSMC", "HSMC-A"), ("HSMC", "HSMC-B"), ("SODIMM", "DDR2 SODIMM"), ("HSMC", "HSMC-C"),
             ("HSMC", "HSMC-D")],
        bottom=[("HSMC", "HSMC-A"), ("HSMC", "HSMC-B"), ("SODIMM", "DDR2 SODIMM"), ("HSMC", "HSMC-C"),
                ("HSMC", "HSMC-D")],
        parts=["CLOCK", "SMA", "LED x8", "Button x8", "Switch x8", "LCD 16x2", "Temp.", "Fan", "SD Card",
               "USB FIFO", "Ethernet x4", "PCIe x8", "FPGA Bridge", "EEPROM", "DDR3 256MB", "SSRAM 2MB",
               "Flash 64MB"]),
    "MORVAST_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1"), ("HSMC", "HSMC-A"), ("HSMC", "HSMC-B")],
        bottom=[("SODIMM", "DDR2 SODIMM_1"), ("SODIMM", "DDR2 SODIMM_2"), ("EDGE", "PCIe x8")],
        parts=["CLOCK", "Prog. PLL", "SMA", "LED x8", "Button x4", "DIP x8", "Slide SW x4", "7-Seg x2",
               "Temp.", "Power Mon.", "Fan", "EEPROM", "SD Card", "RS-232", "Ethernet x4", "USB OTG",
               "SATA Host 0", "SATA Host 1", "SATA Dev. 0", "SATA Dev. 1", "SSRAM 2MB", "Flash 64MB"]),
    "CALVENNA_400_BITMAP": dict(
        top=[("HSMC", "HSMC-A"), ("HSMC", "HSMC-B"), ("HPC", "FMC-A")],
        bottom=[("HPC", "FMC-B"), ("HPC", "FMC-C"), ("HPC", "FMC-D"), ("SODIMM", "DDR3 SODIMM")],
        parts=["CLOCK", "SMA", "LED x8", "Button x4", "Slide SW x8", "7-Seg x4", "Temp.", "Fan",
               "SSRAM 2MB", "Flash 64MB"]),
    "FENNICK_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        bottom=[("HDR", "2x13 Header")],
        parts=["CLOCK", "LED x8", "Button x2", "DIP x4", "Accel.", "ADC", "EEPROM 2Kb", "EPCS",
               "SDRAM 32MB"]),
    "ORVALE_400_BITMAP": dict(
        top=[("TARVEL2", "TARVEL 2/3")],
        bottom=[("TARVEL", "TARVEL 1"), ("SODIMM", "DDR2 SODIMM")],
        parts=["CLOCK", "LED x4", "Button x2", "PIO Header", "PCI Bridge"]),
    "RESSIK_400_BITMAP": dict(
        top=[("GPIO", "GPIO"), ("HSMC", "HSMC")],
        parts=["CLOCK", "SMA", "LED x18", "7-Seg x4", "Button x4", "Switch x10", "LCD", "PS2", "SD Card",
               "VGA", "Audio", "Ethernet", "RS-232", "EEPROM", "SDRAM 64MB", "SRAM 2MB", "Flash 8MB"]),
    "WENDARO_BITMAP": dict(
        top=[("GPIO", "GPIO"), ("HSMC", "HSMC")],
        bottom=[("EDGE", "PCIe")],
        parts=["CLOCK", "SMA", "LED x27", "7-Seg x8", "Key x4", "Switch x18", "LCD", "IR", "Accel.",
               "Fan", "SD Card", "VGA", "TV Decoder", "Ethernet", "RS-232", "EEPROM 32Kb", "SDRAM 128MB",
               "SSRAM", "Flash 64MB"]),
    "KELMARIN_BITMAP": dict(
        bottom=[("SODIMM", "DDR3 SODIMM_A"), ("SODIMM", "DDR3 SODIMM_B"), ("EDGE", "PCIe x8")],
        parts=["CLOCK", "SMA", "Prog. Osc. x3", "LED x10", "Button x4", "Switch x4", "7-Seg x2", "Temp.",
               "Fan", "RS-422", "SATA Host 0", "SATA Host 1", "SATA Dev. 0", "SATA Dev. 1", "SFP+ A",
               "SFP+ B", "SFP+ C", "SFP+ D", "QDRII+ A", "QDRII+ B", "QDRII+ C", "QDRII+ D",
               "Flash 256MB"]),
    "PASTOVIN_BITMAP": dict(
        top=[("HSMC", "HSMC-A")],
        bottom=[("EDGE", "PCIe x8")],
        parts=["CLOCK", "SMA", "Prog. Osc. x2", "LED x10", "Button x4", "Switch x4", "Temp.", "Fan",
               "RS-422", "SATA Host", "SATA Device", "SFP+ A", "SFP+ B", "SFP+ C", "SFP+ D", "SSRAM",
               "Flash 256MB"]),
    "DREVALT_BITMAP": dict(
        top=[("HSMC", "HSMC")],
        parts=["CLOCK", "Clock Gen.", "LED x4", "Button x4", "Switch x4", "IR", "Temp.", "VGA", "Audio",
               "DDR3"]),
    "HOLVENNE_BITMAP": dict(
        top=[("GPIO", "GPIO"), ("HSMC", "HSMC")],
        parts=["CLOCK", "Clock Gen.", "SMA XCVR", "LED x18", "Button x4", "Switch x10", "7-Seg x4", "ADC",
               "HDMI TX", "Audio", "UART-USB", "SD Card", "LPDDR2", "SRAM 512KB"]),
    "MARRICK_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        parts=["CLOCK", "LED x10", "Button x4", "Switch x10", "7-Seg x6", "IR", "ADC", "PS2", "VGA",
               "Audio", "Video-In", "HPS", "SDRAM 32MB"]),
    "TOVRELLE_BITMAP": dict(
        top=[("GPIO", "GPIO")],
        parts=["CLOCK", "LED x10", "Button x4", "Switch x10", "7-Seg x6", "IR", "ADC", "PS2", "VGA",
               "HDMI TX", "Audio", "Video-In", "HPS", "DDR3 1GB"]),
    "SPINDRA_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        bottom=[("HDR", "ARDUINO"), ("HDR", "ADC 2x5")],
        parts=["CLOCK", "LED x8", "Button x2", "Switch x4", "HPS"]),
    "KETTERIN_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        bottom=[("HDR", "ARDUINO"), ("HDR", "ADC 2x5")],
        parts=["CLOCK", "LED x8", "Button x2", "Switch x4", "HDMI TX", "HPS"]),
    "JUNIVAR_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1")],
        parts=["CLOCK", "LED x10", "Button x4", "Switch x10", "7-Seg x6", "PS2", "VGA", "microSD",
               "SDRAM 64MB"]),
    "PRAVELLE_BITMAP": dict(
        top=[("BBB", "BBB P8"), ("BBB", "BBB P9")],
        parts=["CLOCK", "LED x8", "Button x2", "Cap. Btn x2", "Switch x2", "Temp.", "G-sensor",
               "Light Sens.", "Humidity", "Power Mon.", "HDMI TX", "MIPI", "USB", "Ethernet", "microSD",
               "Audio", "DDR3", "QSPI Flash"]),
    "SORREVAN_BITMAP": dict(
        bottom=[("SODIMM", "DDR3 SODIMM_A"), ("SODIMM", "DDR3 SODIMM_B"), ("EDGE", "PCIe")],
        parts=["CLOCK", "SMA", "Clock Gen. A", "Clock Gen. B", "PCIe Clock", "LED x8", "7-Seg x2",
               "Button x4", "Switch x2", "Temp.", "Power Mon.", "Fan", "RS422", "QSFP+ A", "QSFP+ B",
               "QSFP+ C", "QSFP+ D", "QDRII+ A", "QDRII+ B", "QDRII+ C", "QDRII+ D", "Flash 256MB"]),
    "THRENVIK_BITMAP": dict(
        top=[("DRELL", "DRELL 2x6")],
        parts=["CLOCK", "LED x10", "Button x5", "Switch x10", "7-Seg x2", "LCD Touch", "Power Mon.",
               "G-sensor", "Humidity", "Light Sens.", "DAC", "Audio", "HDMI RX", "MIPI Camera", "PS2",
               "UART-USB", "Ethernet", "microSD", "DDR3", "QSPI Flash"]),
    "MALVORO_400_BITMAP": dict(
        top=[("HPC", "FMC-A"), ("LPC", "FMC-B"), ("GPIO", "GPIO")],
        bottom=[("LPC", "FMC-C"), ("HPC", "FMC-D"), ("SODIMM", "DDR3 SODIMM")],
        parts=["CLOCK", "SMA", "Ext. PLL 1", "Ext. PLL 2", "LED x4", "Button x4", "Switch x4", "Temp.",
               "Power Mon.", "Fan", "UART-USB", "SD Card", "PCIe x4", "SATA Host", "SATA Device",
               "SSRAM 2MB", "Flash 128MB"]),
    "FRISANDE_BITMAP": dict(
        top=[("GPIO", "GPIO")],
        bottom=[("HDR", "ARDUINO")],
        parts=["CLOCK", "LED x10", "Button x2", "Switch x10", "7-Seg x6", "Accel.", "VGA", "SDRAM 64MB"]),
    "GORRIVENT_BITMAP": dict(
        bottom=[("HDR", "2x4 GPIO"), ("EDGE", "PCIe")],
        parts=["CLOCK", "Clock Gen. A", "Clock Gen. B", "LED x8", "Button x4", "DIP x2", "Temp.",
               "Power Mon.", "Fan", "RS422", "QSFP+ A", "QSFP+ B", "QSFP+ C", "QSFP+ D", "QDRII+ A",
               "QDRII+ B", "QDRII+ C", "QDRII+ D", "QDRII+ E", "QDRII+ F", "Flash 256MB"]),
    "LAVENROD_BITMAP": dict(
        top=[("GPIO", "GPIO"), ("HSMC", "HSMC")],
        parts=["CLOCK", "LED x10", "Button x4", "Switch x10", "7-Seg x6", "IR", "ADC", "PS2", "VGA",
               "Audio", "Video-In", "HPS", "SDRAM 32MB"]),
    "RUSKETH_400_BITMAP": dict(
        top=[("HSMC", "HSMC")],
        parts=["CLOCK", "LED x4", "Button x4", "CPU Reset", "DDR SDRAM", "Flash", "SSRAM"]),
    "CENDROW_400_BITMAP": dict(
        top=[("HSMC", "HSMC-A"), ("HSMC", "HSMC-B")],
        bottom=[("SODIMM", "DDR2 SODIMM"), ("EDGE", "PCIe x8")],
        parts=["CLOCK", "LED x4", "Button x2", "CPU Reset", "DIP x4", "LCD"]),
    "AMBREVEL_400_BITMAP": dict(
        top=[("GPIO", "GPIO_0"), ("GPIO", "GPIO_1"), ("HSMC", "HSMC-A"), ("HSMC", "HSMC-B")],
        bottom=[("SODIMM", "DDR2 SODIMM_1"), ("SODIMM", "DDR2 SODIMM_2"), ("EDGE", "PCIe")],
        parts=["CLOCK", "Prog. PLL", "SMA", "LED x8", "Button x4", "DIP x8", "Slide SW x4", "7-Seg x2",
               "Temp.", "Power Mon.", "Fan", "EEPROM", "SD Card", "USB OTG", "Ethernet x4", "SATA Host 1",
               "SATA Host 2", "SATA Dev. 1", "SATA Dev. 2", "SSRAM 2MB", "Flash 64MB"]),
}

CONNECTOR_WIDTHS = {"HSMC": 96, "HPC": 96, "LPC": 80, "TARVEL": 110, "TARVEL2": 200, "GPIO": 84,
                    "SODIMM": 120, "DRELL": 60, "BBB": 104, "HDR": 64, "EDGE": 84}
CONNECTOR_COLOURS = {"HSMC": TYPE_COLOURS["HSMC"], "HPC": TYPE_COLOURS["FMC HPC"], "LPC": TYPE_COLOURS["FMC LPC"],
                     "TARVEL": TYPE_COLOURS["TARVEL"], "TARVEL2": TYPE_COLOURS["TARVEL"], "GPIO": "#27774a",
                     "SODIMM": "#35456a", "DRELL": TYPE_COLOURS["DRELL 2x6"], "BBB": "#4f4f4f", "HDR": "#3f5f5f",
                     "EDGE": "#c8a040"}
# A board part's block: coloured by what the part is; the first matching word wins.
PART_KINDS = [
    (("SDRAM", "SRAM", "Flash", "FLASH", "DDR", "QDR", "EEPROM", "EPCS"), "#33507a", "R"),
    (("CLOCK", "SMA", "PLL", "Osc.", "Clock"), "#6a4a20", "L"),
    (("LED", "Button", "Key", "Switch", "DIP", "Slide", "7-Seg", "LCD", "Btn", "CPU Reset", "IR", "EX_IO",
      "PIO"), "#2b2b2b", "L"),
    (("Temp", "Fan", "Power", "Accel", "sensor", "Sens.", "Humidity", "ADC", "DAC"), "#4a5a2a", "L"),
]
OTHER_PART = ("#5a3a6a", "R")  # interfaces: video, audio, serial, network, transceivers

BOARD_W, BOARD_H = 400, 219
FONT = 'font-family="DejaVu Sans"'


def part_kind(label):
    for words, colour, side in PART_KINDS:
        if any(w in label for w in words):
            return colour, side
    return OTHER_PART


def connector_row(items, top):
    """The connectors along one edge, spread evenly and shrunk to fit."""
    if not items:
        return ""
    span = BOARD_W - 48  # clear of the mounting holes in the corners
    widths = [CONNECTOR_WIDTHS[k] for k, _ in items]
    scale = min(1.0, (span - 6 * (len(items) - 1)) / sum(widths))
    widths = [int(w * scale) for w in widths]
    gap = (span - sum(widths)) / (len(items) + 1)
    y = 8 if top else BOARD_H - 25
    out, x = [], 24 + gap
    for (kind, label), w in zip(items, widths):
        out.append(connector(kind, label, int(x), y, w, top))
        x += w + gap
    return "".join(out)


def connector(kind, label, x, y, w, top):
    colour = CONNECTOR_COLOURS[kind]
    pins_y = y + 3 if top else y + 14
    text_y = y + 13 if top else y + 10
    ink = "#1a1a1a" if kind == "EDGE" else "#fff"
    if kind == "EDGE":  # gold fingers on the board's edge
        return ('<rect x="%d" y="%d" width="%d" height="17" fill="%s" stroke="#6a5010"/>'
                '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#6a5010" stroke-width="4" stroke-dasharray="1 2"/>'
                '<text x="%d" y="%d" %s font-size="8" font-weight="bold" fill="%s" text-anchor="middle">%s</text>'
                % (x, y, w, colour, x + 2, pins_y, x + w - 2, pins_y, x + w // 2, text_y, FONT, ink,
                   html.escape(label)))
    if kind == "TARVEL2":  # two connectors built as one, joined by a dotted line
        half = (w - 14) // 2
        first, second = label.split()[0] + " " + label.split()[1][0], label.split()[0] + " " + label.split()[1][-1]
        return (connector("TARVEL", first, x, y, half, top) + connector("TARVEL", second, x + w - half, y, half, top)
                + '<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#ffe680" stroke-dasharray="2 2"/>'
                % (x + half, y + 8, x + w - half, y + 8))
    if kind in ("GPIO", "DRELL", "BBB", "HDR"):  # pin headers: two rows of pins
        pins = ('<path d="M%d %dh%dM%d %dh%d" stroke="#d8c060" stroke-width="1.6" stroke-dasharray="1.6 1.6"/>'
                % (x + 3, pins_y - 1, w - 6, x + 3, pins_y + 2, w - 6))
    else:  # high-density sockets: one fine strip of contacts
        pins = ('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#d8c060" stroke-width="2.5" stroke-dasharray="0.8 0.8"/>'
                % (x + 3, pins_y, x + w - 3, pins_y))
    if not top:
        pins = pins.replace("M%d %d" % (x + 3, pins_y - 1), "M%d %d" % (x + 3, pins_y - 2), 1)
    return ('<rect x="%d" y="%d" width="%d" height="17" rx="1.5" fill="%s" stroke="#101010"/>%s'
            '<text x="%d" y="%d" %s font-size="8" font-weight="bold" fill="%s" text-anchor="middle">%s</text>'
            % (x, y, w, colour, pins, x + w // 2, text_y, FONT, ink, html.escape(label)))


def part_blocks(parts, top, bottom):
    """The on-board parts in two fields beside the FPGA, three blocks a row."""
    sides = {"L": [], "R": []}
    for label in parts:
        sides[part_kind(label)[1]].append(label)
    left, right = sides["L"], sides["R"]
    while len(left) - len(right) > 3:
        right.insert(0, left.pop())
    while len(right) - len(left) > 3:
        left.append(right.pop(0))
    out = []
    pitch = 18
    for labels, x0 in ((left, 12), (right, 244)):
        rows = (len(labels) + 2) // 3
        y0 = top + ((bottom - top) - (rows * pitch - 3)) // 2
        for i, label in enumerate(labels):
            colour = part_kind(label)[0]
            x, y = x0 + (i % 3) * 49, y0 + (i // 3) * pitch
            size = 7 if len(label) <= 10 else 6.3
            out.append('<rect x="%d" y="%d" width="46" height="15" rx="2" fill="%s" stroke="#0c0c0c" stroke-width="0.6"/>'
                       '<text x="%d" y="%d" font-size="%s" fill="#f4f4f4" text-anchor="middle">%s</text>'
                       % (x, y, colour, x + 23, y + 10.5, size, html.escape(label)))
    return '<g %s>%s</g>' % (FONT, "".join(out))


def caption_lines(caption):
    """The board's name over its kind ("FPGA Board", "KIT" ...), each wrapped to fit under the FPGA."""
    for kind in ("FPGA Board", "SoC Board", "Starter Board", "Board", "KIT"):
        if caption.endswith(" " + kind):
            return (wrap(caption[:-len(kind)].split(), 12) + [kind])[:3]
    return wrap(caption.split(), 12)[:3]


def board_svg(caption, row=None):
    row = row or {}
    top_items, bottom_items = row.get("top", []), row.get("bottom", [])
    top = 30 if top_items else 12
    bottom = BOARD_H - 29 if bottom_items else BOARD_H - 12
    fpgas = row.get("fpga", ["FPGA"])
    names = caption_lines(caption)
    chip_h = 52 if len(fpgas) == 1 else 34
    block_h = len(fpgas) * chip_h + (len(fpgas) - 1) * 6 + 8 + 12 * len(names)
    y = top + ((bottom - top) - block_h) // 2
    centre = []
    for label in fpgas:
        centre.append('<rect x="168" y="%d" width="64" height="%d" rx="3" fill="#303030" stroke="#888"/>'
                      '<text x="200" y="%d" %s font-size="%s" fill="#ddd" text-anchor="middle">%s</text>'
                      % (y, chip_h, y + chip_h // 2 + 4, FONT, 11 if len(label) < 6 else 7.5, html.escape(label)))
        y += chip_h + 6
    y += 8
    for line in names:
        centre.append('<text x="200" y="%d" %s font-size="10" font-weight="bold" fill="#f0f0f0"'
                      ' text-anchor="middle">%s</text>' % (y + 4, FONT, html.escape(line)))
        y += 12
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="219" viewBox="0 0 400 219">'
            '<rect x="4" y="4" width="392" height="211" rx="10" fill="#1f5f3f" stroke="#0f2f1f" stroke-width="2"/>'
            '<g fill="#c0c0c0"><circle cx="14" cy="14" r="4"/><circle cx="386" cy="14" r="4"/>'
            '<circle cx="14" cy="205" r="4"/><circle cx="386" cy="205" r="4"/></g>'
            '%s%s%s%s</svg>\n'
            % ("".join(centre), part_blocks(row.get("parts", []), top, bottom),
               connector_row(top_items, True), connector_row(bottom_items, False)))


# Panel pictures: a board as its panel shows it, one row per part. A row gives
# the part's name, its rectangle on the picture, its kind, its label, where the
# label goes (N above, S below, W left of the part, C inside, V inside and
# turned upright), the label's size and, for rows of alike things, how many.
# The panel frames each named part: the rectangles go to <picture>.outlines.
# Rows without a name are only drawn; AREA rows (places on another part) are
# only framed. Rows are drawn in order, so a part lies over the ones before.
Part = collections.namedtuple("Part", "name x y w h kind label at size count", defaults=("", "S", 7, 1))

PANELS = {
    "GALLOWYN_PANEL_BITMAP": dict(
        size=(400, 410), fill="#1d5a3c", edge="#0c2a1b", caption=("Gallowyn", 200, 290),
        # Buses of traces: the first trace's corners, the step to the next, how many.
        traces=[([(120, 150), (60, 150), (54, 144)], (0, 10), 9),
                ([(130, 240), (130, 300)], (9, 0), 9),
                ([(130, 140), (130, 60)], (9, 0), 9)],
        parts=[
            Part(None, 120, 140, 100, 100, "FPGA", "FPGA", "S", 9),
            Part(None, 232, 150, 20, 50, "HEADER", "VCCIO", "S", 6, count=6),
            Part(None, 352, 112, 36, 28, "CHIP", "POWER", "W", 6),
            Part("OSC", 232, 108, 36, 24, "OSC", "50 MHz", "N", count=2),
            Part("LED", 336, 310, 52, 14, "LEDS", "LED", count=4),
            Part("SWITCH", 268, 304, 58, 24, "SWITCHES", "SW", count=4),
            Part("BUTTON", 268, 268, 120, 26, "BUTTONS", "BUTTON", "N", count=4),
            Part("SMA", 360, 42, 30, 52, "SMA", "SMA", count=2),
            Part("DDR3", 14, 58, 36, 252, "SODIMM", "DDR3 SODIMM", "V", 9),
            Part("TEMP", 90, 108, 20, 20, "CHIP", "TEMP", "S", 6),
            Part("FAN", 130, 150, 80, 80, "FAN"),
            Part("SSRAM", 62, 300, 46, 30, "CHIP", "SSRAM", "C"),
            Part("FLASH", 116, 300, 58, 30, "CHIP", "FLASH", "C"),
            Part("PCIE0", 278, 52, 74, 18, "SLOT", "PCIe 0", "W"),
            Part("PCIE1", 278, 78, 74, 18, "SLOT", "PCIe 1", "W"),
            Part("EXTPLL0", 300, 342, 24, 24, "CHIP", "PLL", "C", 6),
            Part("EXTPLL1", 188, 52, 24, 24, "CHIP", "PLL", "C", 6),
            Part("EXTPLL2", 198, 302, 24, 24, "CHIP", "PLL", "C", 6),
            Part("HSMC_A", 272, 378, 112, 22, "CONNECTOR", "HSMC-A", "N", 8),
            Part("HSMC_B", 144, 378, 112, 22, "CONNECTOR", "HSMC-B", "N", 8),
            Part("HSMC_C", 16, 378, 112, 22, "CONNECTOR", "HSMC-C", "N", 8),
            Part("HSMC_D", 272, 10, 112, 22, "CONNECTOR", "HSMC-D", "S", 8),
            Part("HSMC_E", 144, 10, 112, 22, "CONNECTOR", "HSMC-E", "S", 8),
            Part("HSMC_F", 16, 10, 112, 22, "CONNECTOR", "HSMC-F", "S", 8),
            # In GPIO mode the two 40-pin headers take the two halves of HSMC-C.
            Part("GPIO0", 16, 378, 54, 22, "AREA"),
            Part("GPIO1", 74, 378, 54, 22, "AREA"),
        ]),
    "BRENVIK_PANEL_BITMAP": dict(
        size=(360, 408), fill="#1f4a63", edge="#0d2230", caption=("Brenvik", 215, 280),
        traces=[([(110, 150), (110, 100)], (9, 0), 6),
                ([(250, 150), (250, 100)], (-9, 0), 6),
                ([(160, 185), (200, 185)], (0, 9), 4)],
        parts=[
            Part(None, 90, 150, 70, 70, "FPGA", "FPGA 1", "S", 8),
            Part(None, 200, 150, 70, 70, "FPGA", "FPGA 2", "S", 8),
            Part("HSMC_A", 14, 10, 74, 20, "CONNECTOR", "HSMC-A", "S", 7),
            Part("HSMC_B", 98, 10, 74, 20, "CONNECTOR", "HSMC-B", "S", 7),
            Part("HSMC_C", 188, 10, 74, 20, "CONNECTOR", "HSMC-C", "S", 7),
            Part("HSMC_D", 272, 10, 74, 20, "CONNECTOR", "HSMC-D", "S", 7),
            Part("DDR2", 14, 70, 28, 230, "SODIMM", "DDR2 SODIMM", "V", 8),
            Part("DDR3", 176, 240, 40, 22, "CHIP", "DDR3", "C", 6),
            Part("PCIE", 90, 384, 180, 16, "SLOT", "PCIe x 8", "N", 7),
            Part("BRIDGE", 164, 160, 32, 50, "AREA"),
            Part("OSC", 54, 74, 28, 18, "OSC", "OSC", "S", 6),
            Part("SMA", 318, 56, 30, 40, "SMA", "SMA", "W", 6, count=2),
            Part("TEMP", 120, 240, 22, 20, "CHIP", "TEMP", "S", 6),
            Part("FAN", 230, 104, 36, 36, "FAN"),
            Part("SSRAM", 54, 236, 50, 26, "CHIP", "SSRAM", "C", 6),
            Part("FLASH", 54, 290, 50, 26, "CHIP", "FLASH", "C", 6),
            Part("EEPROM", 124, 282, 22, 16, "CHIP", "EEPROM", "S", 6),
            Part("USB", 300, 120, 44, 26, "CHIP", "USB", "C", 6),
            Part("SDCARD", 300, 160, 44, 34, "CHIP", "SD", "C", 6),
            Part("ETHERNET", 290, 214, 60, 80, "CHIP", "ETH x 4", "C", 6),
            Part("LCD", 180, 296, 96, 30, "CHIP", "LCD 16x2", "C", 6),
            Part("LED", 64, 344, 96, 12, "LEDS", "LED", "N", 6, count=8),
            Part("SWITCH", 200, 344, 70, 20, "SWITCHES", "SW", "N", 6, count=8),
            Part("BUTTON", 290, 320, 60, 50, "BUTTONS", "BUTTON", "N", 6, count=8),
        ]),
    "MORVAST_PANEL_BITMAP": dict(
        size=(400, 300), fill="#23466e", edge="#0f2135", caption=("Morvast", 196, 200),
        traces=[([(150, 100), (80, 100)], (0, 8), 6),
                ([(160, 60), (160, 34)], (10, 0), 8),
                ([(240, 90), (296, 90)], (0, 8), 6)],
        parts=[
            Part(None, 150, 60, 90, 90, "FPGA", ""),
            Part("HSMC_A", 20, 10, 112, 22, "CONNECTOR", "HSMC-A", "S", 7),
            Part("HSMC_B", 144, 10, 112, 22, "CONNECTOR", "HSMC-B", "S", 7),
            Part("GPIO0", 268, 10, 56, 14, "CONNECTOR", "GPIO-0", "S", 6),
            Part("GPIO1", 332, 10, 56, 14, "CONNECTOR", "GPIO-1", "S", 6),
            Part("DDR2_0", 10, 50, 30, 200, "SODIMM", "DDR2 SODIMM 1", "V", 8),
            Part("DDR2_1", 46, 50, 30, 200, "SODIMM", "DDR2 SODIMM 2", "V", 8),
            Part("OSC", 88, 50, 40, 22, "OSC", "50 MHz", "C", 6),
            Part("EXTPLL0", 88, 80, 24, 24, "CHIP", "PLL", "C", 6),
            Part("EXTPLL1", 116, 80, 24, 24, "CHIP", "PLL", "C", 6),
            Part("SSRAM", 88, 112, 46, 26, "CHIP", "SSRAM", "C"),
            Part("FLASH", 88, 146, 46, 26, "CHIP", "FLASH", "C"),
            Part("EXTPLL2", 88, 180, 24, 24, "CHIP", "PLL", "C", 6),
            Part("SMA", 88, 212, 30, 40, "SMA", "SMA", "C", 6, count=3),
            Part("FAN", 165, 75, 60, 60, "FAN"),
            Part("TEMP", 150, 164, 24, 20, "CHIP", "TEMP", "C", 6),
            Part("EEPROM", 182, 164, 50, 20, "CHIP", "EEPROM", "C", 6),
            Part("SEG7", 246, 160, 44, 30, "SEG7", "", count=2),
            Part("BUTTON", 130, 212, 100, 20, "BUTTONS", "", count=4),
            Part("LED", 240, 206, 60, 12, "LEDS", "", count=8),
            Part("SWITCH", 130, 244, 74, 20, "SWITCHES", "", count=8),
            Part("SLIDE", 214, 244, 60, 20, "SWITCHES", "", count=4),
            Part("PCIE", 120, 276, 200, 14, "SLOT", "PCIe x8", "C", 7),
            Part("RS232", 300, 46, 50, 22, "CHIP", "RS-232", "C", 6),
            Part("CURRENT", 300, 76, 50, 20, "CHIP", "POWER", "C", 6),
            Part("USB", 300, 104, 50, 28, "CHIP", "USB OTG", "C", 6),
            Part("SDCARD", 300, 140, 50, 22, "CHIP", "SD", "C", 6),
            Part("ETHERNET", 300, 170, 50, 26, "CHIP", "ETH x4", "C", 6),
            Part("SATA0", 362, 46, 28, 20, "CHIP", "SATA", "C", 5),
            Part("SATA1", 362, 72, 28, 20, "CHIP", "SATA", "C", 5),
            Part("SATA2", 362, 98, 28, 20, "CHIP", "SATA", "C", 5),
            Part("SATA3", 362, 124, 28, 20, "CHIP", "SATA", "C", 5),
        ]),
    "CALVENNA_PANEL_BITMAP": dict(
        size=(400, 410), fill="#1d4f3f", edge="#0c271f", caption=("Calvenna", 190, 290),
        traces=[([(140, 170), (60, 170)], (0, 10), 8),
                ([(150, 250), (150, 370)], (10, 0), 9),
                ([(150, 150), (150, 40)], (10, 0), 9)],
        parts=[
            Part(None, 140, 150, 100, 100, "FPGA", "FPGA", "S", 9),
            Part("FMC_A", 16, 10, 86, 22, "CONNECTOR", "FMC-A", "S", 8),
            Part("FMC_B", 110, 10, 86, 22, "CONNECTOR", "FMC-B", "S", 8),
            Part("FMC_C", 204, 10, 86, 22, "CONNECTOR", "FMC-C", "S", 8),
            Part("FMC_D", 298, 10, 86, 22, "CONNECTOR", "FMC-D", "S", 8),
            Part("DDR3", 14, 58, 36, 252, "SODIMM", "DDR3 SODIMM", "V", 9),
            Part("OSC", 260, 108, 36, 24, "OSC", "50 MHz", "N", count=2),
            Part("SMA", 360, 60, 30, 52, "SMA", "SMA", count=2),
            Part("TEMP", 90, 120, 20, 20, "CHIP", "TEMP", "S", 6),
            Part("FAN", 150, 160, 80, 80, "FAN"),
            Part("SEG7", 290, 180, 90, 30, "SEG7", "7-SEG", count=4),
            Part("BUTTON", 268, 262, 120, 26, "BUTTONS", "BUTTON", "N", count=4),
            Part("SWITCH", 252, 308, 76, 22, "SWITCHES", "SW", count=8),
            Part("LED", 336, 312, 52, 12, "LEDS", "LED", count=8),
            Part("SSRAM", 62, 300, 46, 30, "CHIP", "SSRAM", "C"),
            Part("FLASH", 116, 300, 58, 30, "CHIP", "FLASH", "C"),
            Part("HSMC_A", 272, 378, 112, 22, "CONNECTOR", "HSMC-A", "N", 8),
            Part("HSMC_B", 144, 378, 112, 22, "CONNECTOR", "HSMC-B", "N", 8),
        ]),
    "FENNICK_PANEL_BITMAP": dict(
        size=(350, 220), fill="#1d4f6a", edge="#0c2433", caption=("Fennick", 175, 176),
        traces=[([(140, 90), (104, 90)], (0, 8), 5),
                ([(150, 75), (150, 40)], (10, 0), 6),
                ([(210, 100), (226, 100)], (0, 8), 4)],
        parts=[
            Part(None, 140, 75, 70, 70, "FPGA", "FPGA", "S", 9),
            Part("GPIO0", 22, 12, 146, 16, "CONNECTOR", "GPIO-0", "S", 8),
            Part("GPIO1", 182, 12, 146, 16, "CONNECTOR", "GPIO-1", "S", 8),
            Part("HEADER", 150, 194, 104, 14, "CONNECTOR", "2x13 HEADER", "W", 7),
            Part("SDRAM", 36, 66, 62, 30, "CHIP", "SDRAM", "C"),
            Part("EPCS", 36, 116, 32, 20, "CHIP", "EPCS", "S", 6),
            Part("EEPROM", 80, 116, 24, 18, "CHIP", "EEPROM", "S", 6),
            Part("OSC", 232, 56, 28, 18, "OSC", "50 MHz", "N", 6),
            Part("ACCELEROMETER", 232, 90, 24, 24, "CHIP", "ACCEL", "S", 6),
            Part("ADC", 280, 88, 28, 28, "CHIP", "ADC", "S", 6),
            Part("LED", 226, 146, 104, 12, "LEDS", "LED", "N", 6, count=8),
            Part("BUTTON", 22, 164, 64, 26, "BUTTONS", "KEY", "N", 6, count=2),
            Part("SWITCH", 270, 180, 60, 22, "SWITCHES", "SW", "N", 6, count=4),
        ]),
    "ORVALE_PANEL_BITMAP": dict(
        size=(350, 220), fill="#3a2f5a", edge="#1a142b", caption=("Orvale", 175, 172),
        traces=[([(140, 90), (60, 90)], (0, 8), 5),
                ([(150, 75), (150, 30)], (10, 0), 6),
                ([(180, 145), (180, 192)], (10, 0), 4)],
        parts=[
            Part(None, 140, 75, 70, 70, "FPGA", "FPGA", "S", 9),
            Part("TARVEL2", 22, 12, 120, 16, "CONNECTOR", "TARVEL 2", "S", 8),
            Part("TARVEL3", 208, 12, 120, 16, "CONNECTOR", "TARVEL 3", "S", 8),
            # The dotted line that joins the two halves of TARVEL 2/3.
            Part("TARVEL23", 146, 19, 58, 2, "AREA"),
            Part("TARVEL1", 182, 196, 146, 14, "CONNECTOR", "TARVEL 1", "N", 8),
            Part("DDR2", 14, 48, 30, 150, "SODIMM", "DDR2 SODIMM", "V", 8),
            Part("OSC", 236, 52, 28, 18, "OSC", "100 MHz", "N", 6),
            Part("BRIDGE", 236, 88, 48, 30, "CHIP", "PCI BRIDGE", "C", 6),
            Part("LED", 226, 146, 56, 12, "LEDS", "LED", "N", 6, count=4),
            Part("BUTTON", 292, 140, 42, 24, "BUTTONS", "KEY", "N", 6, count=2),
            Part("PIO", 60, 196, 96, 14, "CONNECTOR", "PIO HEADER", "N", 7),
        ]),
    "TINDREL_PANEL_BITMAP": dict(
        size=(350, 440), fill="#1f4f5a", edge="#0c2630", caption=("Tindrel", 175, 278),
        traces=[([(135, 170), (100, 170)], (0, 10), 6),
                ([(145, 160), (145, 48)], (10, 0), 7),
                ([(145, 240), (145, 392)], (10, 0), 7)],
        parts=[
            Part(None, 135, 160, 80, 80, "FPGA", "FPGA", "S", 9),
            Part("TARVEL_A", 14, 12, 150, 22, "CONNECTOR", "TARVEL-A", "S", 8),
            Part("TARVEL_B", 186, 12, 150, 22, "CONNECTOR", "TARVEL-B", "S", 8),
            # In GPIO mode the two 40-pin headers take the halves of TARVEL-A.
            Part("GPIO0", 14, 8, 73, 30, "AREA"),
            Part("GPIO1", 91, 8, 73, 30, "AREA"),
            Part("TARVEL_C", 14, 406, 150, 22, "CONNECTOR", "TARVEL-C", "N", 8),
            Part("TARVEL_D", 186, 406, 150, 22, "CONNECTOR", "TARVEL-D", "N", 8),
            Part("DDR2", 300, 70, 34, 250, "SODIMM", "DDR2 SODIMM", "V", 8),
            Part("OSC", 232, 70, 36, 20, "OSC", "50 MHz", "S", 6, count=2),
            Part("SMA", 244, 120, 24, 40, "SMA", "SMA", "S", 6, count=2),
            Part("TEMP", 240, 190, 22, 22, "CHIP", "TEMP", "S", 6),
            Part("USB", 20, 70, 46, 34, "PORT", "USB", "S", 6),
            Part("SDCARD", 84, 70, 36, 30, "PORT", "SD", "S", 6),
            Part("SEG7", 20, 140, 60, 30, "SEG7", "7-SEG", "S", 6, count=2),
            Part("LED", 20, 300, 130, 12, "LEDS", "LED", "N", 6, count=12),
            Part("BUTTON", 180, 300, 100, 24, "BUTTONS", "BUTTON", "N", 6, count=4),
            Part("SWITCH", 20, 350, 150, 20, "SWITCHES", "SW", "N", 6, count=18),
            Part("DIP", 190, 350, 90, 20, "SWITCHES", "DIP", "N", 6, count=8),
        ]),
    "AMBREVEL_PANEL_BITMAP": dict(
        size=(400, 360), fill="#24503a", edge="#0e2619", caption=("Ambrevel", 195, 242),
        traces=[([(150, 140), (88, 140)], (0, 10), 6),
                ([(160, 120), (160, 60)], (10, 0), 8),
                ([(240, 150), (336, 150)], (0, 10), 3)],
        parts=[
            Part(None, 150, 120, 90, 90, "FPGA", "FPGA", "S", 9),
            Part("FAN", 158, 128, 74, 74, "FAN"),
            Part("GPIO0", 16, 10, 80, 18, "CONNECTOR", "GPIO-0", "S", 7),
            Part("GPIO1", 104, 10, 80, 18, "CONNECTOR", "GPIO-1", "S", 7),
            Part("HSMC_A", 196, 10, 92, 20, "CONNECTOR", "HSMC-A", "S", 7),
            Part("HSMC_B", 296, 10, 92, 20, "CONNECTOR", "HSMC-B", "S", 7),
            Part("DDR2_1", 14, 60, 30, 224, "SODIMM", "DDR2 SODIMM_1", "V", 8),
            Part("DDR2_2", 52, 60, 30, 224, "SODIMM", "DDR2 SODIMM_2", "V", 8),
            Part("SMA", 362, 50, 26, 50, "SMA", "SMA", "W", 6, count=2),
            Part("OSC", 250, 62, 36, 20, "OSC", "50 MHz", "N", 6, count=2),
            Part("EXTPLL", 300, 66, 24, 24, "CHIP", "PLL", "C", 6),
            Part("PLL_LINE", 250, 98, 80, 2, "AREA"),
            Part("TEMP", 98, 96, 20, 20, "CHIP", "TEMP", "S", 6),
            Part("CURRENT", 98, 136, 20, 20, "CHIP", "POWER", "S", 6),
            Part("SSRAM", 96, 176, 44, 26, "CHIP", "SSRAM", "C", 6),
            Part("FLASH", 96, 214, 44, 26, "CHIP", "FLASH", "C", 6),
            Part("EEPROM", 96, 262, 44, 16, "CHIP", "EEPROM", "C", 6),
            Part("ETHERNET", 340, 110, 48, 66, "CHIP", "ETH x4", "C", 6),
            Part("SATA_HOST_1", 340, 186, 48, 14, "SLOT"),
            Part("SATA_HOST_2", 340, 204, 48, 14, "SLOT"),
            Part("SATA_DEVICE_1", 340, 222, 48, 14, "SLOT"),
            Part("SATA_DEVICE_2", 340, 240, 48, 14, "SLOT", "SATA", "S", 6),
            Part("SEG7", 250, 176, 52, 30, "CHIP", "SEG7", "C", 6),
            Part("SDCARD", 250, 258, 36, 28, "CHIP", "SD", "C", 6),
            Part("USB_OTG", 296, 258, 36, 28, "CHIP", "USB", "C", 6),
            Part("BUTTON", 96, 302, 76, 22, "BUTTONS", "KEY", "N", 6, count=4),
            Part("SWITCH", 180, 302, 96, 20, "SWITCHES", "DIP", "N", 6, count=8),
            Part("SLIDE", 284, 302, 52, 20, "SWITCHES", "SLIDE", "N", 6, count=4),
            Part("PCIE", 140, 334, 120, 18, "SLOT", "PCIe", "W", 6),
            Part("LED", 290, 336, 96, 12, "LEDS", "LED", "W", 6, count=8),
        ]),
}

def rows_panel(caption, rows, size=(360, 270)):
    """A panel picture laid out in rows: each row (y, parts) spreads its parts
    (name, kind, label, w, h, count) evenly across the board, tops at y, labels
    below; the FPGA's row carries the board's name under the chip."""
    w, _ = size
    parts, name_at = [], None
    for y, items in rows:
        gap = (w - 24 - sum(i[3] for i in items)) / (len(items) + 1)
        x = 12 + gap
        for name, kind, label, pw, ph, count in items:
            parts.append(Part(name, int(x), y, pw, ph, kind, label, "S", 7, count))
            if kind == "FPGA":
                name_at = (int(x) + pw // 2, y + ph + 13)
            x += pw + gap
    return dict(size=size, fill="#1d5a3c", edge="#0c2a1b", caption=(caption,) + name_at, traces=[], parts=parts)


# The boards with two GPIO headers: the headers along the top edge, named
# Gpio0 and Gpio1 as the panels' header outlines are.
GPIO_PAIR_TOP = (10, [("Gpio0", "HEADER", "GPIO 0", 140, 16, 20), ("Gpio1", "HEADER", "GPIO 1", 140, 16, 20)])

PANELS["VORNEL_PANEL_BITMAP"] = rows_panel("Vornel", [
    GPIO_PAIR_TOP,
    (50, [("SDRAM", "CHIP", "SDRAM", 50, 26, 1), ("Flash", "CHIP", "FLASH", 50, 26, 1),
          ("OSC", "OSC", "50 MHz", 44, 18, 2), ("RS232", "DSUB", "RS232", 44, 18, 1)]),
    (96, [("LCD", "LCD", "LCD", 96, 38, 1), (None, "FPGA", "", 64, 64, 1), ("VGA", "DSUB", "VGA", 44, 18, 1)]),
    (190, [("Seg7", "SEG7", "7-SEG", 72, 26, 4), ("LED", "LEDS", "LED", 80, 10, 10),
           ("PS2", "JACK", "PS2", 22, 22, 1), ("SDCARD", "PORT", "SD CARD", 34, 22, 1)]),
    (236, [("Switch", "SWITCHES", "SW", 110, 18, 10), ("Button", "BUTTONS", "BUTTON", 66, 18, 3)]),
])


PANELS["QUASSET_PANEL_BITMAP"] = rows_panel("Quasset", [
    GPIO_PAIR_TOP,
    (50, [("SDRAM", "CHIP", "SDRAM", 44, 24, 1), ("SRAM", "CHIP", "SRAM", 44, 24, 1), ("Flash", "CHIP", "FLASH", 44, 24, 1),
          ("OSC", "OSC", "OSC", 50, 18, 3), ("Sma", "SMA", "SMA", 20, 20, 1)]),
    (96, [("VGA", "DSUB", "VGA", 44, 18, 1), (None, "FPGA", "", 64, 64, 1), ("Audio", "JACK", "AUDIO", 48, 16, 3)]),
    (186, [("Seg7", "SEG7", "7-SEG", 72, 26, 4), ("LED", "LEDS", "LED", 90, 10, 9), ("PS2", "JACK", "PS2", 22, 22, 1),
           ("SDCARD", "PORT", "SD CARD", 34, 22, 1), ("RS232", "DSUB", "RS232", 44, 18, 1)]),
    (236, [("Switch", "SWITCHES", "SW", 110, 18, 10), ("Button", "BUTTONS", "KEY", 80, 18, 4)]),
])

PANELS["LUMBRIN_PANEL_BITMAP"] = rows_panel("Lumbrin", [
    GPIO_PAIR_TOP,
    (48, [("SDRAM", "CHIP", "SDRAM", 40, 22, 1), ("SRAM", "CHIP", "SRAM", 40, 22, 1), ("Flash", "CHIP", "FLASH", 40, 22, 1),
          ("OSC", "OSC", "OSC", 40, 18, 2), ("Sma", "SMA", "SMA", 18, 18, 1), ("TvDecode", "CHIP", "TV", 30, 22, 1)]),
    (90, [("LCD", "LCD", "LCD", 80, 32, 1), (None, "FPGA", "", 56, 56, 1), ("VGA", "DSUB", "VGA", 40, 16, 1),
          ("Ethernet", "PORT", "LAN", 28, 20, 1), ("USB", "PORT", "USB", 26, 18, 1)]),
    (170, [("Seg7", "SEG7", "7-SEG", 96, 22, 8), ("LED", "LEDS", "LEDR", 60, 9, 9), ("LEDG8", "LEDS", "LEDG", 40, 9, 5),
           ("IR", "CHIP", "IR", 18, 14, 1), ("PS2", "JACK", "PS2", 18, 18, 1), ("Audio", "JACK", "AUDIO", 42, 14, 3)]),
    (214, [("Switch", "SWITCHES", "SW", 120, 14, 18), ("Button", "BUTTONS", "KEY", 64, 14, 4),
           ("SDCARD", "PORT", "SD", 30, 18, 1), ("RS232", "DSUB", "RS232", 40, 16, 1)]),
])

PANELS["PELLAVO_PANEL_BITMAP"] = rows_panel("Pellavo", [
    GPIO_PAIR_TOP,
    (48, [("SDRAM1", "CHIP", "SDRAM 1", 36, 22, 1), ("SDRAM2", "CHIP", "SDRAM 2", 36, 22, 1),
          ("SSRAM", "CHIP", "SSRAM", 36, 22, 1), ("Flash", "CHIP", "FLASH", 36, 22, 1), ("OSC", "OSC", "OSC", 44, 18, 3),
          ("Sma", "SMA", "SMA", 18, 18, 1), ("TvDecode1", "CHIP", "TV 1", 26, 20, 1),
          ("TvDecode2", "CHIP", "TV 2", 26, 20, 1)]),
    (90, [("LCD", "LCD", "LCD", 80, 32, 1), (None, "FPGA", "", 56, 56, 1), ("VGA", "DSUB", "VGA", 40, 16, 1),
          ("Ethernet", "PORT", "LAN", 28, 20, 1), ("USB", "PORT", "USB", 26, 18, 1)]),
    (170, [("Seg7", "SEG7", "7-SEG", 96, 22, 8), ("LED", "LEDS", "LEDR", 60, 9, 9), ("LEDG8", "LEDS", "LEDG", 40, 9, 5),
           ("IR", "CHIP", "IR", 18, 14, 1), ("PS2", "JACK", "PS2", 36, 18, 2), ("Audio", "JACK", "AUDIO", 42, 14, 3)]),
    (214, [("Switch", "SWITCHES", "SW", 120, 14, 18), ("Button", "BUTTONS", "BUTTON", 64, 14, 4),
           ("SDCARD", "PORT", "SD", 30, 18, 1), ("RS232", "DSUB", "RS232", 40, 16, 1)]),
])

PANELS["RUSKETH_PANEL_BITMAP"] = dict(
    size=(380, 250), fill="#1f5f3f", edge="#0f2f1f", caption=("Rusketh", 190, 196),
    traces=[([(150, 80), (150, 34)], (10, 0), 8),
            ([(150, 110), (116, 110)], (0, 9), 8),
            ([(230, 120), (262, 120)], (0, 10), 3)],
    parts=[
        Part(None, 150, 80, 80, 80, "FPGA", "FPGA", "S", 8),
        Part("HSMC", 134, 10, 112, 22, "CONNECTOR", "HSMC", "S", 8),
        Part("DDR", 30, 62, 86, 30, "CHIP", "DDR SDRAM", "C", 7),
        Part("FLASH", 30, 110, 86, 30, "CHIP", "FLASH", "C"),
        Part("SSRAM", 30, 158, 86, 30, "CHIP", "SSRAM", "C"),
        Part("OSC", 262, 110, 44, 22, "OSC", "50 MHz", "N", 7),
        Part("LED", 262, 170, 84, 12, "LEDS", "LED", "N", 7, count=4),
        Part("BUTTON", 120, 212, 226, 26, "BUTTONS", "KEY x 4 + CPU RESET", "N", 7, count=5),
    ])

# The Stratix V boards with programmable clock chips: the SFP+ cages and the
# chips that feed their reference clocks along the top edge.
PANELS["KELMARIN_PANEL_BITMAP"] = rows_panel("Kelmarin", [
    (12, [("Sfp_A", "PORT", "SFP+ A", 34, 20, 1), ("Sfp_B", "PORT", "SFP+ B", 34, 20, 1),
          ("Sfp_C", "PORT", "SFP+ C", 34, 20, 1), ("Sfp_D", "PORT", "SFP+ D", 34, 20, 1),
          ("Si570", "CHIP", "Si570", 30, 20, 1), ("Cdcm61001", "CHIP", "61001", 30, 20, 1), ("Sma", "SMA", "SMA", 18, 18, 2)]),
    (52, [("DDR3_0", "CHIP", "DDR3 A", 56, 22, 1), ("DDR3_1", "CHIP", "DDR3 B", 56, 22, 1),
          ("QDRII_A", "CHIP", "QDR A", 36, 22, 1), ("QDRII_B", "CHIP", "QDR B", 36, 22, 1),
          ("QDRII_C", "CHIP", "QDR C", 36, 22, 1), ("QDRII_D", "CHIP", "QDR D", 36, 22, 1)]),
    (94, [("Sata_0", "PORT", "H0", 24, 18, 1), ("Sata_1", "PORT", "H1", 24, 18, 1), (None, "FPGA", "", 64, 64, 1),
          ("Sata_2", "PORT", "D0", 24, 18, 1), ("Sata_3", "PORT", "D1", 24, 18, 1),
          ("Cdcm61004", "CHIP", "61004", 30, 20, 1), ("PCIe", "SLOT", "PCIe", 70, 14, 1)]),
    (180, [("LED", "LEDS", "LED", 44, 10, 4), ("BracketLED", "LEDS", "BRACKET", 44, 10, 4),
           ("RJ45LED", "PORT", "RJ45", 30, 20, 1), ("Seg7", "SEG7", "7-SEG", 40, 24, 2),
           ("Temp", "CHIP", "TEMP", 22, 18, 1), ("Fan", "FAN", "", 26, 26, 1)]),
    (228, [("Switch", "SWITCHES", "SW", 50, 16, 4), ("Button", "BUTTONS", "BUTTON", 60, 16, 4),
           ("OSC", "OSC", "OSC", 34, 14, 2), ("Flash", "CHIP", "FLASH", 40, 20, 1), ("Rs422", "DSUB", "RS-422", 40, 16, 1)]),
], size=(400, 270))

PANELS["PASTOVIN_PANEL_BITMAP"] = rows_panel("Pastovin", [
    (12, [("Sfp_A", "PORT", "SFP+ A", 34, 20, 1), ("Sfp_B", "PORT", "SFP+ B", 34, 20, 1),
          ("Sfp_C", "PORT", "SFP+ C", 34, 20, 1), ("Sfp_D", "PORT", "SFP+ D", 34, 20, 1),
          ("Si570", "CHIP", "Si570", 30, 20, 1), ("Cdcm61004", "CHIP", "61004", 30, 20, 1), ("Sma", "SMA", "SMA", 18, 18, 2)]),
    (52, [("HSMC", "CONNECTOR", "HSMC-A", 120, 20, 1), ("Flash", "CHIP", "FLASH", 44, 22, 1),
          ("SSRAM", "CHIP", "SSRAM", 44, 22, 1)]),
    (94, [("Sata_0", "PORT", "HOST", 28, 18, 1), ("Sata_1", "PORT", "DEVICE", 28, 18, 1),
          (None, "FPGA", "", 64, 64, 1), ("PCIe", "SLOT", "PCIe", 70, 14, 1)]),
    (180, [("LED", "LEDS", "LED", 44, 10, 4), ("BracketLED", "LEDS", "BRACKET", 44, 10, 4),
           ("RJ45LED", "PORT", "RJ45", 30, 20, 1), ("Temp", "CHIP", "TEMP", 22, 18, 1), ("Fan", "FAN", "", 26, 26, 1)]),
    (228, [("Switch", "SWITCHES", "SW", 50, 16, 4), ("Button", "BUTTONS", "BUTTON", 60, 16, 4),
           ("OSC", "OSC", "OSC", 34, 14, 2), ("Rs422", "DSUB", "RS-422", 40, 16, 1)]),
], size=(400, 270))

PANELS["OSTRIVO_PANEL_BITMAP"] = rows_panel("Ostrivo", [
    (12, [("Sfp_A", "PORT", "SFP+ A", 34, 20, 1), ("Sfp_B", "PORT", "SFP+ B", 34, 20, 1),
          ("Si570", "CHIP", "Si570", 30, 20, 1), ("Cdcm61004", "CHIP", "61004", 30, 20, 1),
          ("Sata", "PORT", "SATA", 30, 18, 1)]),
    (52, [("DDR3_0", "CHIP", "DDR3 A", 56, 22, 1), ("DDR3_1", "CHIP", "DDR3 B", 56, 22, 1),
          ("QDRII_A", "CHIP", "QDR A", 36, 22, 1), ("QDRII_B", "CHIP", "QDR B", 36, 22, 1),
          ("QDRII_C", "CHIP", "QDR C", 36, 22, 1), ("QDRII_D", "CHIP", "QDR D", 36, 22, 1)]),
    (94, [("Flash", "CHIP", "FLASH", 44, 22, 1), (None, "FPGA", "", 64, 64, 1), ("PCIe", "SLOT", "PCIe x 8", 80, 14, 1)]),
    (180, [("LED", "LEDS", "LED", 60, 10, 8), ("Temp", "CHIP", "TEMP", 22, 18, 1), ("Fan", "FAN", "", 26, 26, 1),
           ("Rs422", "DSUB", "RS-422", 40, 16, 1)]),
    (228, [("Switch", "SWITCHES", "DIP SW", 50, 16, 4), ("Button", "BUTTONS", "BUTTON", 40, 16, 2),
           ("OSC", "OSC", "OSC", 34, 14, 2)]),
], size=(400, 270))


# The Frisande: the 2x20 GPIO header and the Arduino header (two strips,
# both outlined by its box) along the top.
PANELS["FRISANDE_PANEL_BITMAP"] = rows_panel("Frisande", [
    (10, [("GPIO", "HEADER", "2x20 GPIO", 140, 16, 20), ("ARDUINO_0", "HEADER", "ARDUINO", 90, 12, 10)]),
    (46, [("SDRAM", "CHIP", "SDRAM", 50, 26, 1), ("OSC", "OSC", "50 MHz", 44, 18, 2),
          ("ACCELEROMETER", "CHIP", "ACCEL", 26, 26, 1), ("VGA", "DSUB", "VGA", 44, 18, 1)]),
    (88, [(None, "FPGA", "", 56, 56, 1), ("ARDUINO_1", "HEADER", "ARDUINO", 90, 12, 10)]),
    (168, [("SEG7", "SEG7", "7-SEG", 96, 24, 6), ("LED", "LEDS", "LEDR", 96, 10, 10)]),
    (208, [("SWITCH", "SWITCHES", "SW", 120, 14, 10), ("BUTTON", "BUTTONS", "KEY", 44, 14, 2)]),
], size=(350, 244))

# The Lavenrod: the GPIO header and the HSMC connector along the top, the
# HPS beside the FPGA.
PANELS["LAVENROD_PANEL_BITMAP"] = rows_panel("Lavenrod", [
    (10, [("GPIO", "HEADER", "GPIO", 120, 16, 20), ("HSMC", "CONNECTOR", "HSMC", 140, 18, 1)]),
    (48, [("SDRAM", "CHIP", "SDRAM", 48, 24, 1), ("OSC", "OSC", "OSC", 44, 18, 4), ("ADC", "CHIP", "ADC", 26, 22, 1),
          ("IR", "CHIP", "IR", 20, 16, 1), ("PS2", "JACK", "PS2", 22, 22, 1)]),
    (88, [("VGA", "DSUB", "VGA", 44, 18, 1), (None, "FPGA", "", 60, 60, 1), ("HPS", "CHIP", "HPS", 44, 44, 1),
          ("AUDIO", "JACK", "AUDIO", 48, 16, 3), ("VIDEOIN", "PORT", "TV IN", 32, 20, 1)]),
    (168, [("SEG7", "SEG7", "7-SEG", 96, 24, 6), ("LED", "LEDS", "LEDR", 96, 10, 10)]),
    (202, [("SWITCH", "SWITCHES", "SW", 120, 14, 10), ("BUTTON", "BUTTONS", "KEY", 64, 14, 4)]),
], size=(350, 240))

# The Lavenrod's HSMC voltage jumper JP3: one position per voltage entry.
PANELS["LAVENROD_JP3_BITMAP"] = dict(
    size=(140, 66), fill="#1d5a3c", edge="#0c2a1b", caption=("JP3", 70, 16), traces=[],
    parts=[Part(name, 22 + 26 * i, 24, 18, 24, "HEADER", label, "S", 7, 3)
           for i, (name, label) in enumerate([("3V3", "3.3"), ("2V5", "2.5"), ("1V8", "1.8"), ("1V5", "1.5")])])

# The Drevalt: one HSMC port along the top, the DDR3 beside the FPGA; the
# EPCQ and EEPROM marks are the layout's own and always shown.
PANELS["DREVALT_PANEL_BITMAP"] = rows_panel("Drevalt", [
    (10, [("HSMC", "CONNECTOR", "HSMC", 160, 18, 1)]),
    (48, [("OSC", "OSC", "OSC", 44, 18, 4), ("Si5338", "CHIP", "Si5338", 30, 22, 1),
          ("Temperature", "CHIP", "TEMP", 26, 22, 1), ("IR", "CHIP", "IR", 20, 16, 1),
          ("EEPROM", "CHIP", "EEPROM", 30, 18, 1)]),
    (92, [("VGA", "DSUB", "VGA", 44, 18, 1), (None, "FPGA", "", 60, 60, 1), ("DDR3", "CHIP", "DDR3", 56, 40, 1),
          ("Audio", "JACK", "AUDIO", 48, 16, 3), ("EPCQ", "CHIP", "EPCQ", 30, 20, 1)]),
    (176, [("LED", "LEDS", "LED", 60, 10, 4), ("Switch", "SWITCHES", "SW", 70, 14, 4),
           ("Button", "BUTTONS", "KEY", 90, 14, 5)]),
], size=(350, 240))

# The Drevalt's HSMC voltage jumper JP7: one position per voltage entry.
PANELS["DREVALT_JP7_BITMAP"] = dict(
    size=(140, 66), fill="#1d5a3c", edge="#0c2a1b", caption=("JP7", 70, 16), traces=[],
    parts=[Part(name, 22 + 26 * i, 24, 18, 24, "HEADER", label, "S", 7, 3)
           for i, (name, label) in enumerate([("3V3", "3.3"), ("2V5", "2.5"), ("1V8", "1.8"), ("1V5", "1.5")])])

# The SoC boards. The Spindra's and the Ketterin's parts lie where their
# layouts place the outlines; ShapeTarvel23 and the Marrick's dotted EPCQ
# outline are the layouts' own lines, set at these places as they are.
PANELS["MARRICK_PANEL_BITMAP"] = dict(
    size=(400, 290), fill="#1d4f6a", edge="#0c2433", caption=("Marrick", 195, 208),
    traces=[([(150, 130), (104, 130)], (0, 9), 5),
            ([(160, 100), (160, 30)], (10, 0), 8),
            ([(240, 120), (258, 120)], (0, 9), 4)],
    parts=[
        Part("Gpio0", 20, 8, 170, 16, "HEADER", "GPIO 0", "S", 7, count=20),
        Part("Gpio1", 210, 8, 170, 16, "HEADER", "GPIO 1", "S", 7, count=20),
        Part("VGA", 16, 52, 50, 20, "DSUB", "VGA", "S", 6),
        Part("VideoIn", 80, 50, 36, 24, "PORT", "VIDEO IN", "S", 6),
        Part("Audio", 130, 52, 60, 18, "JACK", "AUDIO", "S", 6, count=3),
        Part("PS2", 204, 50, 24, 24, "JACK", "PS2", "S", 6),
        Part("IR", 244, 54, 20, 16, "CHIP", "IR", "S", 6),
        Part("ADC", 280, 50, 36, 24, "CHIP", "ADC", "S", 6),
        Part("OSC", 330, 52, 50, 18, "OSC", "50 MHz", "S", 6, count=2),
        Part(None, 150, 100, 90, 90, "FPGA", ""),
        Part("HPS", 156, 106, 36, 30, "AREA"),
        Part("SDRAM", 36, 106, 64, 30, "CHIP", "SDRAM", "C"),
        Part(None, 44, 164, 36, 20, "CHIP", "EPCQ", "C", 6),
        Part("EPCQ", 38, 158, 48, 32, "AREA"),
        Part("Tarvel23", 262, 200, 60, 1, "AREA"),
        Part("Seg7", 258, 110, 126, 30, "SEG7", "7-SEG", "S", 6, count=6),
        Part("LED", 40, 226, 150, 12, "LEDS", "LED", "S", 6, count=10),
        Part("Switch", 40, 254, 180, 18, "SWITCHES", "SW", "W", 6, count=10),
        Part("Button", 250, 244, 120, 26, "BUTTONS", "KEY", "N", 6, count=4),
    ])

PANELS["SPINDRA_PANEL_BITMAP"] = dict(
    size=(400, 256), fill="#24503a", edge="#0e2619", caption=("Spindra", 300, 176),
    traces=[([(130, 80), (100, 80)], (0, 8), 3),
            ([(220, 70), (256, 70)], (0, 8), 4)],
    parts=[
        Part("Gpio0", 54, 4, 196, 16, "HEADER", "GPIO 0", "W", 6, count=20),
        Part("Arduino_0", 55, 27, 188, 10, "HEADER", "ARDUINO", "W", 6, count=16),
        Part(None, 130, 46, 80, 70, "FPGA", ""),
        Part("HPS", 140, 56, 29, 27, "AREA"),
        Part(None, 264, 56, 40, 30, "CHIP", "DDR3", "C", 6),
        Part(None, 330, 40, 50, 40, "PORT", "ETH", "S", 6),
        Part(None, 340, 110, 40, 30, "PORT", "USB", "S", 6),
        Part("Tarvel23", 88, 96, 65, 1, "AREA"),
        Part("OSC", 162, 149, 15, 22, "OSC", ""),
        Part("Switch", 127, 180, 69, 26, "SWITCHES", "SW", "W", 6, count=4),
        Part("LED", 303, 218, 48, 11, "LEDS", "LED", "N", 6, count=8),
        Part("Button", 268, 231, 28, 19, "BUTTONS", "KEY", "N", 6, count=2),
        Part("ADC", 303, 236, 51, 14, "HEADER", "", count=5),
        Part("Arduino_1", 91, 218, 151, 10, "HEADER", "", count=16),
        Part("Gpio1", 54, 236, 196, 16, "HEADER", "GPIO 1", "W", 6, count=20),
    ])

PANELS["KETTERIN_PANEL_BITMAP"] = dict(
    size=(400, 240), fill="#3a2f5a", edge="#1a142b", caption=("Ketterin", 310, 170),
    traces=[([(155, 80), (120, 80)], (0, 8), 3),
            ([(225, 70), (256, 70)], (0, 8), 4)],
    parts=[
        Part("Gpio0", 86, 4, 180, 16, "HEADER", "GPIO 0", "W", 6, count=20),
        Part("Arduino_0", 89, 27, 171, 10, "HEADER", "ARDUINO", "W", 6, count=16),
        Part(None, 155, 46, 70, 60, "FPGA", ""),
        Part("HPS", 167, 58, 29, 27, "AREA"),
        Part(None, 270, 50, 40, 30, "CHIP", "DDR3", "C", 6),
        Part(None, 330, 40, 50, 40, "PORT", "ETH", "S", 6),
        Part(None, 340, 110, 40, 30, "PORT", "USB", "S", 6),
        Part("HDMI", 8, 79, 29, 46, "PORT", "HDMI", "S", 6),
        Part("Arduino_2", 253, 104, 14, 26, "HEADER", "", count=4),
        Part("Tarvel23", 88, 96, 65, 1, "AREA"),
        # The lower parts stand clear of the board's edge (y 237), outlines and all.
        Part("OSC", 187, 135, 15, 21, "OSC", ""),
        Part("Switch", 157, 163, 62, 25, "SWITCHES", "SW", "W", 6, count=4),
        Part("LED", 312, 197, 47, 11, "LEDS", "LED", "N", 6, count=8),
        Part("Button", 282, 215, 26, 12, "BUTTONS", "KEY", "N", 6, count=2),
        Part("ADC", 317, 217, 43, 14, "HEADER", "", count=5),
        Part("Arduino_1", 122, 197, 136, 10, "HEADER", "", count=16),
        Part("Gpio1", 85, 218, 180, 16, "HEADER", "GPIO 1", "W", 6, count=20),
    ])
PANELS["JUNIVAR_PANEL_BITMAP"] = rows_panel("Junivar", [
    (10, [("Gpio0", "HEADER", "GPIO 0", 150, 16, 20), ("Gpio1", "HEADER", "GPIO 1", 150, 16, 20)]),
    (52, [("VGA", "DSUB", "VGA", 48, 20, 1), ("PS2", "JACK", "PS2", 24, 24, 1), ("OSC", "OSC", "50 MHz", 44, 18, 4),
          ("SdCard", "PORT", "microSD", 38, 24, 1)]),
    (108, [("SDRAM", "CHIP", "SDRAM", 60, 30, 1), (None, "FPGA", "", 72, 72, 1)]),
    (214, [("Seg7", "SEG7", "7-SEG", 110, 28, 6), ("LED", "LEDS", "LEDR", 110, 10, 10)]),
    (264, [("Switch", "SWITCHES", "SW", 130, 18, 10), ("Button", "BUTTONS", "KEY", 80, 18, 4)]),
], size=(400, 313))

PANELS["TOVRELLE_PANEL_BITMAP"] = rows_panel("Tovrelle", [
    (8, [("PS2", "JACK", "PS2", 22, 22, 1), ("Audio", "JACK", "AUDIO", 40, 16, 3), ("VideoIn", "JACK", "TV", 18, 22, 1),
         ("Hdmi", "PORT", "HDMI", 32, 18, 1), ("VGA", "DSUB", "VGA", 44, 18, 1), ("HpsEthernet", "PORT", "LAN", 28, 22, 1),
         ("HpsUsb", "PORT", "USB", 36, 20, 1), ("HpsUart", "PORT", "UART", 16, 20, 1)]),
    (50, [("ADC", "CHIP", "ADC", 18, 30, 1), ("OSC", "OSC", "50 MHz", 30, 16, 4), ("IR", "CHIP", "IR", 26, 12, 1),
          ("HPS", "CHIP", "HPS", 30, 30, 1), ("HpsSdcard", "PORT", "microSD", 34, 24, 1)]),
    (96, [("DDR3", "CHIP", "DDR3", 48, 26, 1), (None, "FPGA", "", 64, 64, 1), ("Gpio", "HEADER", "GPIO", 18, 80, 20)]),
    (186, [("HpsLCD", "LCD", "LCD", 62, 40, 1), ("Seg7", "SEG7", "7-SEG", 90, 24, 6),
           ("HpsDDR3", "CHIP", "HPS DDR3", 40, 30, 1), ("HpsLTC", "HEADER", "LTC", 14, 40, 7)]),
    (238, [("LED", "LEDS", "LEDR", 140, 10, 10)]),
    (262, [("Switch", "SWITCHES", "SW", 140, 20, 10), ("Button", "BUTTONS", "KEY", 90, 20, 4),
           ("HpsLedButton", "BUTTONS", "HPS", 14, 20, 1)]),
], size=(400, 297))

# The Holvenne: the GPIO header and the HSMC port on top; the dip switch
# S1/S2 beside the digits, which the GPIO header shares two of with its last
# positions. Seg7_x2 frames the two digits left to the display then.
PANELS["HOLVENNE_PANEL_BITMAP"] = rows_panel("Holvenne", [
    (8, [("Gpio", "HEADER", "GPIO", 140, 16, 20), ("HSMC", "CONNECTOR", "HSMC", 150, 18, 1)]),
    (46, [("HDMI_TX", "PORT", "HDMI", 32, 18, 1), ("Audio", "JACK", "AUDIO", 40, 16, 3),
          ("Uart2USB", "PORT", "UART", 22, 18, 1), ("SDCARD", "PORT", "SD", 28, 20, 1), ("XcvrSma", "SMA", "RX", 16, 16, 1),
          ("XcvrSma2", "SMA", "TX", 16, 16, 1), ("OSC", "OSC", "OSC", 36, 16, 4)]),
    (92, [("LPDDR2", "CHIP", "LPDDR2", 48, 26, 1), (None, "FPGA", "", 64, 64, 1), ("SRAM", "CHIP", "SRAM", 48, 26, 1),
          ("Si5338_I2C", "CHIP", "Si5338", 30, 24, 1), ("ADC", "CHIP", "ADC", 18, 30, 1)]),
    (230, [("LED", "LEDS", "LED", 180, 10, 18)]),
    (256, [("Switch", "SWITCHES", "SW", 150, 20, 10), ("Button", "BUTTONS", "KEY", 90, 20, 4)]),
], size=(400, 297))
_seg7 = Part("Seg7", 72, 186, 100, 26, "SEG7", "7-SEG", "S", 7, 4)
_gpio = [p for p in PANELS["HOLVENNE_PANEL_BITMAP"]["parts"] if p.name == "Gpio"][0]
PANELS["HOLVENNE_PANEL_BITMAP"]["parts"] += [
    _seg7,
    Part("Seg7_x2", _seg7.x + _seg7.w // 2, _seg7.y, _seg7.w - _seg7.w // 2, _seg7.h, "AREA", ""),
    Part("Arduino_0", _gpio.x, _gpio.y, _gpio.w // 2, _gpio.h, "AREA", ""),
    Part("Arduino_1", _gpio.x + _gpio.w // 2, _gpio.y, _gpio.w - _gpio.w // 2, _gpio.h, "AREA", ""),
]
# The dip switch S1/S2 side by side, its name written beside it by the panel.
PANELS["HOLVENNE_PANEL_BITMAP"]["parts"] += [Part("DipS1", 214, 188, 20, 12, "SWITCHES", "S1", "S", 7, 2),
                                             Part("DipS2", 244, 188, 20, 12, "SWITCHES", "S2", "S", 7, 2)]

# The Holvenne's usable digits, shown under its board: all four, or HEX1 and
# HEX0 only while the GPIO header has a card.
PANELS["HOLVENNE_HEX_x4_BITMAP"] = dict(
    size=(200, 56), fill="#1d5a3c", edge="#0c2a1b", caption=("HEX3 HEX2 HEX1 HEX0", 100, 50), traces=[],
    parts=[Part(None, 20, 6, 160, 30, "SEG7", "", count=4)])
PANELS["HOLVENNE_HEX_x2_BITMAP"] = dict(
    size=(200, 56), fill="#1d5a3c", edge="#0c2a1b", caption=("GPIO      HEX1 HEX0", 100, 50), traces=[],
    parts=[Part(None, 20, 6, 76, 30, "CHIP", "GPIO", "C", 8), Part(None, 100, 6, 80, 30, "SEG7", "", count=2)])

# The two MAX 10 boards on the template pattern. The Pravelle: the BBB
# header's halves P8 and P9 along the top; the SMA ADC is outlined only
# while its hidden box is ticked.
PANELS["PRAVELLE_PANEL_BITMAP"] = rows_panel("Pravelle", [
    (8, [("BBB_P8", "HEADER", "P8", 150, 16, 23), ("BBB_P9", "HEADER", "P9", 150, 16, 23)]),
    (46, [("HdmiTx", "PORT", "HDMI", 34, 20, 1), ("Usb", "PORT", "USB", 26, 18, 1), ("Ethernet", "PORT", "LAN", 30, 24, 1),
          ("Audio", "JACK", "AUDIO", 40, 16, 3), ("SdCard", "PORT", "microSD", 30, 20, 1), ("SMA_ADC", "SMA", "ADC", 18, 18, 1)]),
    (92, [("DDR3", "CHIP", "DDR3", 48, 26, 1), ("Flash", "CHIP", "QSPI", 36, 22, 1), (None, "FPGA", "", 64, 64, 1),
          ("MIPI", "HEADER", "MIPI", 44, 14, 8), ("OSC", "OSC", "OSC", 36, 16, 3)]),
    (188, [("Gsensor", "CHIP", "G-SENS", 26, 20, 1), ("TempSensor", "CHIP", "TEMP", 24, 20, 1),
           ("LightSensor", "CHIP", "LIGHT", 24, 20, 1), ("HumiditySensor", "CHIP", "RH", 22, 20, 1),
           ("PowerMonitor", "CHIP", "POWER", 26, 20, 1), ("CapButton", "BUTTONS", "CAP", 40, 20, 2)]),
    (240, [("LED", "LEDS", "LED", 100, 10, 8), ("Switch", "SWITCHES", "SW", 50, 20, 2),
           ("Button", "BUTTONS", "KEY", 50, 20, 2)]),
], size=(400, 297))

# The Threnvik: the Drell 2x6 header at the top left, the LCD touch panel's
# connector beside the FPGA.
PANELS["THRENVIK_PANEL_BITMAP"] = rows_panel("Threnvik", [
    (8, [("Drell", "HEADER", "DRELL 2x6", 40, 16, 6), ("HdmiRx", "PORT", "HDMI RX", 34, 20, 1),
         ("Ethernet", "PORT", "LAN", 30, 24, 1), ("Uart2Usb", "PORT", "UART", 24, 18, 1),
         ("Audio", "JACK", "AUDIO", 40, 16, 3), ("SdCard", "PORT", "SD", 26, 20, 1)]),
    (52, [("MIPI", "HEADER", "CAMERA", 60, 14, 12), ("DDR3", "CHIP", "DDR3", 48, 26, 1),
          ("QspiFlash", "CHIP", "QSPI", 36, 22, 1), ("OSC", "OSC", "OSC", 36, 16, 4), ("PS2", "JACK", "PS2", 22, 22, 1)]),
    (100, [("Orrick2", "LCD", "LCD TOUCH", 80, 40, 1), (None, "FPGA", "", 64, 64, 1), ("DAC", "CHIP", "DAC", 22, 20, 1),
           ("Gsensor", "CHIP", "G-SENS", 26, 20, 1)]),
    (196, [("Hex", "SEG7", "7-SEG", 50, 26, 2), ("PowerMonitor", "CHIP", "POWER", 26, 20, 1),
           ("HumiditySensor", "CHIP", "RH", 22, 20, 1), ("LightSensor", "CHIP", "LIGHT", 24, 20, 1)]),
    (246, [("LED", "LEDS", "LEDR", 110, 10, 10), ("Switch", "SWITCHES", "SW", 110, 18, 10),
           ("Button", "BUTTONS", "KEY", 70, 18, 5)]),
], size=(400, 297))

# The boards with one GPIO header and one HSMC port: both connectors along
# the top edge, named Gpio and HSMC as the panels' connector outlines are.
GPIO_HSMC_TOP = (10, [("Gpio", "HEADER", "GPIO", 140, 16, 20), ("HSMC", "CONNECTOR", "HSMC", 140, 18, 1)])

PANELS["SKELLAN_PANEL_BITMAP"] = rows_panel("Skellan", [
    GPIO_HSMC_TOP,
    (46, [("SDRAM", "CHIP", "SDRAM", 36, 22, 1), ("SRAM", "CHIP", "SRAM", 36, 22, 1), ("Flash", "CHIP", "FLASH", 36, 22, 1),
          ("EEPROM", "CHIP", "EEPROM", 26, 16, 1), ("OSC", "OSC", "OSC", 40, 16, 3), ("Sma", "SMA", "SMA", 18, 18, 1),
          ("Vol", "HEADER", "JP6/JP7", 30, 16, 4)]),
    (88, [("LCD", "LCD", "LCD", 70, 30, 1), ("TvDecode", "CHIP", "TV", 26, 20, 1), (None, "FPGA", "", 56, 56, 1),
          ("USB", "PORT", "USB", 24, 18, 1), ("Ethernet0", "PORT", "LAN 1", 26, 20, 1),
          ("Ethernet1", "PORT", "LAN 2", 26, 20, 1)]),
    (168, [("Seg7", "SEG7", "7-SEG", 96, 22, 8), ("LED", "LEDS", "LEDR", 56, 9, 9), ("LEDG8", "LEDS", "LEDG", 36, 9, 5),
           ("IR", "CHIP", "IR", 16, 14, 1), ("VGA", "DSUB", "VGA", 36, 16, 1), ("Audio", "JACK", "AUDIO", 36, 14, 3)]),
    (214, [("Switch", "SWITCHES", "SW", 110, 14, 18), ("Button", "BUTTONS", "KEY", 56, 14, 4),
           ("EJTAG", "HEADER", "EX_IO", 30, 12, 7), ("PS2", "JACK", "PS2", 18, 18, 1), ("SDCARD", "PORT", "SD", 26, 18, 1),
           ("RS232", "DSUB", "RS232", 36, 16, 1)]),
])

# The Skellan's bank jumpers: JP6 (GPIO) and JP7 (HSMC), a place per voltage.
PANELS["SKELLAN_JUMPER_BITMAP"] = dict(
    size=(360, 90), fill="#1d5a3c", edge="#0c2a1b", caption=("JP6 GPIO            JP7 HSMC", 180, 80), traces=[],
    parts=[Part(bank + tag, x0 + 40 * k, 22, 30, 14,
                "HEADER", volts, "S", 7, 2)
           for bank, x0 in (("Gpio", 14), ("Hsmc", 190))
           for k, (tag, volts) in enumerate((("3V3", "3.3V"), ("2V5", "2.5V"), ("1V8", "1.8V"), ("1V5", "1.5V")))])

PANELS["RESSIK_PANEL_BITMAP"] = rows_panel("Ressik", [
    GPIO_HSMC_TOP,
    (48, [("SDRAM", "CHIP", "SDRAM", 40, 22, 1), ("SRAM", "CHIP", "SRAM", 40, 22, 1), ("Flash", "CHIP", "FLASH", 40, 22, 1),
          ("EEPROM", "CHIP", "EEPROM", 28, 16, 1), ("OSC", "OSC", "OSC", 44, 18, 3), ("Sma", "SMA", "SMA", 18, 18, 1)]),
    (90, [("LCD", "LCD", "LCD", 80, 32, 1), (None, "FPGA", "", 56, 56, 1), ("VGA", "DSUB", "VGA", 40, 16, 1),
          ("Ethernet", "PORT", "LAN", 28, 20, 1)]),
    (170, [("Seg7", "SEG7", "7-SEG", 72, 24, 4), ("LED", "LEDS", "LED", 90, 10, 10), ("PS2", "JACK", "PS2", 20, 20, 1),
           ("Audio", "JACK", "AUDIO", 42, 14, 3)]),
    (214, [("Switch", "SWITCHES", "SW", 110, 16, 10), ("Button", "BUTTONS", "KEY", 64, 16, 4),
           ("SDCARD", "PORT", "SD", 30, 18, 1), ("RS232", "DSUB", "RS232", 40, 16, 1)]),
])

PANELS["WENDARO_PANEL_BITMAP"] = rows_panel("Wendaro", [
    GPIO_HSMC_TOP,
    (46, [("SDRAM", "CHIP", "SDRAM", 36, 22, 1), ("SSRAM", "CHIP", "SSRAM", 36, 22, 1), ("Flash", "CHIP", "FLASH", 36, 22, 1),
          ("EEPROM", "CHIP", "EEPROM", 28, 16, 1), ("OSC", "OSC", "OSC", 44, 16, 3), ("Sma", "SMA", "SMA", 18, 18, 1),
          (None, "FAN", "FAN", 22, 22, 1)]),
    (88, [("LCD", "LCD", "LCD", 70, 30, 1), ("TvDecode", "CHIP", "TV", 26, 20, 1), (None, "FPGA", "", 56, 56, 1),
          ("Accelerometer", "CHIP", "G-SENSOR", 22, 22, 1), ("Ethernet", "PORT", "LAN", 26, 20, 1)]),
    (162, [("Seg7", "SEG7", "7-SEG", 96, 22, 8), ("LED", "LEDS", "LED", 90, 9, 14), ("IR", "CHIP", "IR", 16, 14, 1),
           ("VGA", "DSUB", "VGA", 36, 16, 1)]),
    (202, [("Switch", "SWITCHES", "SW", 110, 14, 18), ("Button", "BUTTONS", "KEY", 56, 14, 4),
           ("SDCARD", "PORT", "SD", 26, 18, 1), ("RS232", "DSUB", "RS232", 36, 16, 1)]),
    (238, [("PCIeHardIP", "CONNECTOR", "PCIe x1", 110, 10, 1)]),
])
# Both PCIe items use the one card edge: the soft IP's outline lies inside the hard IP's.
_edge = [p for p in PANELS["WENDARO_PANEL_BITMAP"]["parts"] if p.name == "PCIeHardIP"][0]
PANELS["WENDARO_PANEL_BITMAP"]["parts"].append(
    Part("PCIeSoftIP", _edge.x + 6, _edge.y + 3, _edge.w - 12, _edge.h - 6, "AREA", ""))



# The two boards with a pair of Si5340 clock chips share their FPGA, QSFP+
# cages, chips, first four QDRII+ ports and most on-board parts.
def si5340_panel(caption, fill, edge, parts):
    common = [
        Part("BOARD", 0, 0, 520, 360, "AREA"),
        Part(None, 190, 110, 120, 110, "FPGA", ""),
        Part("Qsfp_A", 10, 16, 60, 44, "CHIP", "QSFP+ A", "C", 6),
        Part("Qsfp_B", 10, 76, 60, 44, "CHIP", "QSFP+ B", "C", 6),
        Part("Qsfp_C", 10, 136, 60, 44, "CHIP", "QSFP+ C", "C", 6),
        Part("Qsfp_D", 10, 196, 60, 44, "CHIP", "QSFP+ D", "C", 6),
        Part("Si5340A", 84, 112, 30, 28, "CHIP", "Si5340A", "S", 5),
        Part("QDRII_A", 120, 16, 54, 34, "CHIP", "QDRII+ A", "C", 6),
        Part("QDRII_B", 184, 16, 54, 34, "CHIP", "QDRII+ B", "C", 6),
        Part("QDRII_C", 248, 16, 54, 34, "CHIP", "QDRII+ C", "C", 6),
        Part("QDRII_D", 312, 16, 54, 34, "CHIP", "QDRII+ D", "C", 6),
        Part("Si5340B", 380, 64, 30, 28, "CHIP", "Si5340B", "S", 5),
        Part("OSC", 124, 160, 44, 22, "OSC", "50 MHz", "C", 6),
        Part("Fan", 215, 130, 70, 70, "FAN"),
        Part("Temp", 330, 116, 26, 20, "CHIP", "TEMP", "S", 6),
        Part("Power", 330, 160, 56, 22, "CHIP", "POWER", "C", 6),
        Part("Flash", 120, 250, 54, 28, "CHIP", "FLASH", "C", 6),
        Part("LED", 250, 258, 64, 12, "LEDS", "LED", "S", 6, count=4),
        Part("BracketLED", 10, 262, 64, 12, "LEDS", "BRACKET", "S", 6, count=4),
        Part("Button", 328, 250, 96, 20, "BUTTONS", "", count=4),
        Part("Rs422", 60, 306, 52, 26, "CHIP", "RS422", "C", 6),
        Part("PCIe", 150, 330, 220, 18, "SLOT", "PCIe x8", "C", 7),
    ]
    return dict(size=(520, 360), fill=fill, edge=edge, caption=(caption, 250, 240),
                traces=[([(190, 150), (80, 150)], (0, 10), 6),
                        ([(200, 110), (200, 60)], (10, 0), 10),
                        ([(310, 140), (436, 140)], (0, 10), 8)],
                parts=common + parts)


PANELS["SORREVAN_PANEL_BITMAP"] = si5340_panel("Sorrevan", "#1f3f5f", "#0d1f30", [
    Part("DDR3_0", 440, 16, 30, 250, "SODIMM", "DDR3 SODIMM A", "V", 8),
    Part("DDR3_1", 478, 16, 30, 250, "SODIMM", "DDR3 SODIMM B", "V", 8),
    Part("Seg7", 190, 250, 46, 30, "SEG7", "", count=2),
    Part("Switch", 328, 284, 44, 20, "SWITCHES", "", count=2),
    Part("Sma", 10, 300, 30, 44, "SMA", "SMA", "N", 6, count=2),
])
PANELS["GORRIVENT_PANEL_BITMAP"] = si5340_panel("Gorrivent", "#3a2f5a", "#1b152b", [
    Part("QDRII_E", 446, 16, 60, 40, "CHIP", "QDRII+ E", "C", 6),
    Part("QDRII_F", 446, 70, 60, 40, "CHIP", "QDRII+ F", "C", 6),
    Part("GPIO", 446, 130, 60, 20, "HEADER", "GPIO 2x4", "S", 6),
    Part("Switch", 328, 284, 44, 20, "SWITCHES", "DIP", "S", 6, count=2),
])

# The Malvoro: the PCIe edge and the GPIO header along the top, the four FMC
# connectors along the bottom, the two clock chips beside the FPGA.
PANELS["MALVORO_PANEL_BITMAP"] = dict(
    size=(420, 320), fill="#24425e", edge="#0f1f2e", caption=("Malvoro", 210, 208),
    traces=[([(185, 80), (185, 28)], (10, 0), 6),
            ([(265, 170), (362, 170)], (0, 6), 3)],
    parts=[
        Part("BOARD", 0, 0, 420, 320, "AREA"),
        Part(None, 155, 80, 110, 110, "FPGA", ""),
        Part("FAN", 170, 95, 80, 80, "FAN"),
        Part("GPIO", 36, 10, 110, 16, "HEADER", "GPIO 2x20", "S", 6, count=20),
        Part("PCIE", 170, 10, 150, 16, "SLOT", "PCIe x4", "S", 7),
        Part("DDR3", 12, 50, 30, 200, "SODIMM", "DDR3 SODIMM", "V", 8),
        Part("SSRAM", 54, 56, 50, 26, "CHIP", "SSRAM", "C", 6),
        Part("FLASH", 54, 92, 50, 26, "CHIP", "FLASH", "C", 6),
        Part("OSC", 54, 130, 50, 20, "OSC", "50 MHz", "S", 6, count=2),
        Part("TEMP", 54, 174, 22, 20, "CHIP", "TEMP", "S", 6),
        Part("POWER", 84, 174, 22, 20, "CHIP", "POWER", "S", 6),
        Part("CDCM6208", 118, 122, 28, 28, "CHIP", "CDCM", "S", 6),
        Part("LMK04906", 274, 122, 28, 28, "CHIP", "LMK", "S", 6),
        Part("UART2USB", 330, 40, 40, 22, "PORT", "UART USB", "S", 6),
        Part("SDCARD", 318, 84, 36, 24, "PORT", "SD", "S", 6),
        Part("SMA", 384, 36, 26, 50, "SMA", "SMA", "S", 6, count=2),
        Part("SATA_HOST", 364, 104, 46, 18, "PORT", "SATA HOST", "S", 6),
        Part("SATA_DEVICE", 364, 142, 46, 18, "PORT", "SATA DEV", "S", 6),
        Part("LED", 284, 196, 56, 12, "LEDS", "LED", "S", 6, count=4),
        Part("BUTTON", 284, 226, 96, 20, "BUTTONS", "BUTTON", "S", 6, count=4),
        Part("SWITCH", 54, 226, 60, 20, "SWITCHES", "SW", "S", 6, count=4),
        Part("FMC_A", 26, 284, 90, 22, "CONNECTOR", "FMC-A HPC", "N", 7),
        Part("FMC_B", 124, 284, 80, 22, "CONNECTOR", "FMC-B LPC", "N", 7),
        Part("FMC_C", 212, 284, 80, 22, "CONNECTOR", "FMC-C LPC", "N", 7),
        Part("FMC_D", 300, 284, 90, 22, "CONNECTOR", "FMC-D HPC", "N", 7),
    ])

GOLD = "#d9c16a"
BOLD_LABELS = ("FPGA", "CONNECTOR")


def num(v):
    return "%g" % v


def rect(x, y, w, h, rx, fill, stroke="none", width=1):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            % (num(x), num(y), num(w), num(h), num(rx), fill, stroke, num(width)))


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (num(cx), num(cy), num(r), fill, extra)


def line(x1, y1, x2, y2, stroke, width, dash=""):
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"%s/>'
            % (num(x1), num(y1), num(x2), num(y2), stroke, num(width),
               ' stroke-dasharray="%s"' % dash if dash else ""))


def text(x, y, label, size, anchor="middle", bold=False, fill="#f4f4f4", extra=""):
    return ('<text x="%s" y="%s" %s font-size="%s" font-weight="%s" fill="%s" text-anchor="%s"%s>%s</text>'
            % (num(x), num(y), FONT, num(size), "bold" if bold else "normal", fill, anchor, extra,
               html.escape(label)))


def cells(p, inset_x, inset_y, gap):
    """The rectangles of p.count alike things side by side in the part, left to right."""
    pitch = (p.w - 2 * inset_x + gap) // p.count
    return [(p.x + inset_x + pitch * i, p.y + inset_y, pitch - gap, p.h - 2 * inset_y) for i in range(p.count)]


def spread(start, length, n):
    """Centres of n things on a whole-pixel pitch, centred on the length."""
    pitch = length // n
    first = start + (length - pitch * (n - 1)) / 2
    return [first + pitch * i for i in range(n)]


def draw_fpga(p):
    fins = "".join(line(x, p.y + 2, x, p.y + p.h - 2, "#777", 3) for x in range(p.x + 4, p.x + p.w, 10))
    return rect(p.x, p.y, p.w, p.h, 4, "#5a5a5a", "#222") + fins


def draw_fan(p):
    cx, cy, r = p.x + p.w / 2, p.y + p.h / 2, min(p.w, p.h) / 2
    s = r / 40  # the blades were drawn for a fan of radius 40
    blade = ('<path d="M%s %s q%s %s %s %s q%s %s %s %s" fill="#4d4d4d" transform="rotate(%%d %s %s)"/>'
             % (num(cx), num(cy), num(14 * s), num(-30 * s), num(30 * s), num(-18 * s),
                num(-10 * s), num(10 * s), num(-30 * s), num(18 * s), num(cx), num(cy)))
    return (circle(cx, cy, r, "#262626", ' stroke="#111"') + "".join(blade % a for a in range(0, 360, 60))
            + circle(cx, cy, 9 * s, "#8a8a8a"))


def draw_chip(p):
    return rect(p.x, p.y, p.w, p.h, 2, "#161616", "#000")


def draw_connector(p):
    cy = p.y + p.h / 2
    return (rect(p.x, p.y, p.w, p.h, 2, "#2b2b2b", "#111")
            + line(p.x + 6, cy, p.x + p.w - 6, cy, GOLD, 3, "1.2 1.2"))


def draw_sodimm(p):
    cx = p.x + p.w / 2
    return (rect(p.x, p.y, p.w, p.h, 3, "#202020", "#000") + rect(p.x + 8, p.y + 6, p.w - 16, p.h - 12, 0, "#3a3a3a")
            + line(cx, p.y + 10, cx, p.y + p.h - 10, GOLD, 6, "1 1.2"))


def draw_slot(p):
    return rect(p.x, p.y, p.w, p.h, 2, "#1b1b1b", "#000") + rect(p.x + 6, p.y + 5, p.w - 12, p.h - 10, 0, "#3c3c3c")


def draw_header(p):
    """A pin header of two rows of p.count pins, along the part's longer side."""
    if p.w > p.h:
        pins = "".join(circle(x, y, 1.8, GOLD) for x in spread(p.x, p.w, p.count) for y in spread(p.y, p.h, 2))
    else:
        pins = "".join(circle(x, y, 1.8, GOLD) for y in spread(p.y, p.h, p.count) for x in spread(p.x, p.w, 2))
    return rect(p.x, p.y, p.w, p.h, 1, "#111", "#000") + pins


def draw_sma(p):
    """p.count jacks, one above the other."""
    out, ch = [], p.h / p.count
    r = min(p.w, ch) / 2 - 2
    for i in range(p.count):
        cx, cy = p.x + p.w / 2, p.y + ch * (i + 0.5)
        out.append(circle(cx, cy, r, "#d8b65a", ' stroke="#8a6d2a" stroke-width="2"')
                   + circle(cx, cy, r * 4 / 11, "#f4e2a8", ' stroke="#8a6d2a"'))
    return "".join(out)


def draw_osc(p):
    return "".join(rect(x, y, w, h, 2, "#c9c9c9", "#666") for x, y, w, h in cells(p, 2, 3, 4))


def draw_buttons(p):
    return "".join(rect(x, y, w, h, 2, "#d0d0d0", "#555") + circle(x + w / 2, y + h / 2, (min(w, h) + 2) / 4, "#303030")
                   for x, y, w, h in cells(p, 2, 2, 6))


def draw_switches(p):
    return rect(p.x, p.y, p.w, p.h, 2, "#2a4fa0", "#142a5a") + "".join(
        rect(x, y, w, h, 1, "#f0f0f0", "#888") for x, y, w, h in cells(p, 5, 5, 5))


def draw_leds(p):
    return "".join(rect(x, y, w, h, 1, "#6fe06f", "#2a6a2a") for x, y, w, h in cells(p, 2, 2, 4))


def draw_seg7(p):
    """p.count digits, each an 8 of red segments."""
    out = rect(p.x, p.y, p.w, p.h, 2, "#101010", "#000")
    for x, y, w, h in cells(p, 3, 3, 3):
        top, mid, bot = y + 2, y + h / 2, y + h - 2
        seg = [(x + 2, top, x + w - 2, top), (x + 2, mid, x + w - 2, mid), (x + 2, bot, x + w - 2, bot),
               (x + 1.5, top, x + 1.5, bot), (x + w - 1.5, top, x + w - 1.5, bot)]
        out += "".join(line(a, b, c, d, "#e03030", 1.2) for a, b, c, d in seg)
    return out


def draw_lcd(p):
    """A character display: two rows of cells on a green glass."""
    out = rect(p.x, p.y, p.w, p.h, 2, "#2a2a2a", "#000") + rect(p.x + 4, p.y + 4, p.w - 8, p.h - 8, 1, "#9cc83c")
    for row in range(2):
        y = p.y + 8 + row * (p.h - 16) / 2
        out += "".join(rect(x, y, 3.2, (p.h - 20) / 2, 0, "#6f9428") for x in spread(p.x + 6, p.w - 16, 16))
    return out


def draw_jack(p):
    """p.count round jacks side by side."""
    out, cw = [], p.w / p.count
    r = min(cw, p.h) / 2 - 1
    for i in range(p.count):
        cx, cy = p.x + cw * (i + 0.5), p.y + p.h / 2
        out.append(circle(cx, cy, r, "#3a3a3a", ' stroke="#111"') + circle(cx, cy, r / 2.5, "#111"))
    return "".join(out)


def draw_dsub(p):
    """A D-sub connector: a blue shell with two rows of pins."""
    pins = "".join(circle(x, p.y + p.h * f, 1.1, GOLD) for f, n in ((0.35, 5), (0.65, 4))
                   for x in spread(p.x + 6 + (0 if n == 5 else 3), p.w - 12 - (0 if n == 5 else 6), n))
    return rect(p.x, p.y, p.w, p.h, 4, "#3a5a9a", "#1a2a4a") + rect(p.x + 4, p.y + 3, p.w - 8, p.h - 6, 3, "#1a1a1a") + pins


def draw_port(p):
    """A metal shell with its opening (Ethernet, USB, card slots)."""
    return rect(p.x, p.y, p.w, p.h, 1, "#b8b8b8", "#666") + rect(p.x + 4, p.y + 5, p.w - 8, p.h - 10, 1, "#2a2a2a")

DRAW = {"FPGA": draw_fpga, "FAN": draw_fan, "CHIP": draw_chip, "CONNECTOR": draw_connector,
        "SODIMM": draw_sodimm, "SLOT": draw_slot, "HEADER": draw_header, "SMA": draw_sma, "OSC": draw_osc,
        "BUTTONS": draw_buttons, "SWITCHES": draw_switches, "LEDS": draw_leds, "SEG7": draw_seg7, "LCD": draw_lcd,
        "JACK": draw_jack, "DSUB": draw_dsub, "PORT": draw_port, "AREA": lambda p: ""}


def part_label(p):
    if not p.label:
        return ""
    cx, cy, bold = p.x + p.w / 2, p.y + p.h / 2, p.kind in BOLD_LABELS
    fill = "#ffffff" if bold else "#f4f4f4"
    if p.at == "V":  # upright, beside the contacts' strip
        turn = ' transform="rotate(-90 %s %s)"' % (num(cx - 2), num(cy))
        return text(cx - 2, cy, p.label, p.size, fill="#fff", extra=turn)
    x, y, anchor = {"N": (cx, p.y - 4, "middle"), "S": (cx, p.y + p.h + p.size + 5, "middle"),
                    "W": (p.x - 4, cy + p.size // 2, "end"), "C": (cx, cy + p.size // 2, "middle")}[p.at]
    return text(x, y, p.label, p.size, anchor, bold, fill)


def panel_svg(panel):
    w, h = panel["size"]
    holes = "".join(circle(x, y, 5, "#c8c8c8", ' stroke="#777"') for y in (14, h - 14) for x in (14, w - 14))
    traces = "".join('<path d="M%s" stroke="#2f7a55" stroke-width="1.4" fill="none"/>'
                     % " L".join("%s %s" % (num(x + dx * i), num(y + dy * i)) for x, y in corners)
                     for corners, (dx, dy), n in panel["traces"] for i in range(n))
    parts = "".join(DRAW[p.kind](p) + part_label(p) for p in panel["parts"])
    name, nx, ny = panel["caption"]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s%s%s%s</svg>\n'
            % (w, h, w, h, rect(3, 3, w - 6, h - 6, 10, panel["fill"], panel["edge"], 2), holes, traces, parts,
               text(nx, ny, name, 11, bold=True, fill="#ffffff")))


def panel_outlines(panel):
    return "".join("%s %d %d %d %d\n" % (p.name, p.x, p.y, p.w, p.h) for p in panel["parts"] if p.name)


def write(folder, name, content, written):
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(content)
    written.append(name)


def generate(folder):
    """Writes every picture (and each panel's outlines) into folder; returns the file names."""
    cards = catalogue()
    done, written = set(), []
    for card_id, name in card_pictures():
        if name in done:
            continue  # cards sharing a picture take the first card's
        done.add(name)
        short, ctype = cards.get(card_id, (None, "NONE"))
        kind = TYPE_NAMES.get(ctype, "")
        if name.startswith("BBB_"):
            kind = "BBB"
        label = short or re.sub(r"(_80)?_BITMAP$", "", name).replace("_", " ")
        write(folder, name + ".svg", card_svg(kind, label), written)
    for board_id, caption, name in board_pictures():
        if name in done:
            continue
        done.add(name)
        if name.startswith("GALLOWYN_"):
            continue  # drawn by hand
        if name not in BOARDS:
            print("no board row for %s: outline only" % name)
        write(folder, name + ".svg", board_svg(caption, BOARDS.get(name)), written)
    for name, panel in PANELS.items():
        write(folder, name + ".svg", panel_svg(panel), written)
        write(folder, name + ".outlines", panel_outlines(panel), written)
    print("%d pictures, %d panel pictures" % (len(done), len(PANELS)))
    return written


def same_bytes(a, b):
    if not os.path.isfile(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def check():
    """Draws into a scratch folder and names every file that differs from the one in OUT."""
    with tempfile.TemporaryDirectory() as scratch:
        stale = [n for n in generate(scratch) if not same_bytes(os.path.join(scratch, n), os.path.join(OUT, n))]
    for name in stale:
        print("differs: %s" % name)
    if stale:
        print("%d files in %s differ from what scripts/make-pictures.py draws; run it and commit them"
              % (len(stale), os.path.relpath(OUT, ROOT)))
        return 1
    print("the pictures in %s are up to date" % os.path.relpath(OUT, ROOT))
    return 0


def main(args):
    if args == ["--check"]:
        return check()
    if args:
        print("usage: make-pictures.py [--check]", file=sys.stderr)
        return 2
    os.makedirs(OUT, exist_ok=True)
    generate(OUT)
    print("written to %s" % os.path.relpath(OUT, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
