#!/usr/bin/env python3
"""Draws the card and board pictures under resources/pictures/ as small SVG files.

The names come from the program's own tables (card pictures by card id, the
selector's board pictures), the card texts from the card catalogue, so the
pictures follow the tables. Run from anywhere: scripts/make-pictures.py
Pictures whose name starts with GALLOWYN_ other than the selector's board
picture are drawn elsewhere and left alone.
"""
import html
import os
import re
import sys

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


def board_svg(caption):
    # Only what every board has: its outline, the FPGA and its name. The
    # connectors and parts of each board belong to the board's own drawing.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="219" viewBox="0 0 400 219">'
            '<rect x="4" y="4" width="392" height="211" rx="10" fill="#1f5f3f" stroke="#0f2f1f" stroke-width="2"/>'
            '<circle cx="16" cy="16" r="5" fill="#c0c0c0"/><circle cx="384" cy="16" r="5" fill="#c0c0c0"/>'
            '<circle cx="16" cy="203" r="5" fill="#c0c0c0"/><circle cx="384" cy="203" r="5" fill="#c0c0c0"/>'
            '<rect x="160" y="70" width="80" height="80" rx="3" fill="#303030" stroke="#888"/>'
            '<text x="200" y="114" font-family="DejaVu Sans" font-size="12" fill="#ddd" text-anchor="middle">FPGA</text>'
            '<text x="200" y="196" font-family="DejaVu Sans" font-size="14" font-weight="bold" fill="#f0f0f0"'
            ' text-anchor="middle">%s</text></svg>\n' % html.escape(caption))


def write(name, svg):
    path = os.path.join(OUT, name + ".svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg)


def main():
    os.makedirs(OUT, exist_ok=True)
    cards = catalogue()
    done = set()
    for card_id, name in card_pictures():
        if name in done:
            continue  # cards sharing a picture take the first card's
        done.add(name)
        short, ctype = cards.get(card_id, (None, "NONE"))
        kind = TYPE_NAMES.get(ctype, "")
        if name.startswith("BBB_"):
            kind = "BBB"
        label = short or re.sub(r"(_80)?_BITMAP$", "", name).replace("_", " ")
        write(name, card_svg(kind, label))
    for board_id, caption, name in board_pictures():
        if name in done:
            continue
        done.add(name)
        write(name, board_svg(caption))
    print("%d pictures in %s" % (len(done), os.path.relpath(OUT, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
