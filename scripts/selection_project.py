#!/usr/bin/env python3
"""Writes a small shop screen on dark, light and orange art into a folder,
for the screenshots of the selection's outline and a block's handles."""
import os
import sys

from demo_project import FONT, block, crlf, magick, tile


def main(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda n: os.path.join(folder, n)
    # Three panels of art: a night sky, parchment, and orange wood.
    magick("-size", "400x360", "gradient:#0b1026-#1d2b53", "-fill", "#e8e8ff", "-draw", "circle 320,60 322,62",
           "-draw", "circle 80,120 81,121", "-draw", "circle 250,300 251,301", p("dark.png"))
    magick("-size", "400x360", "gradient:#fbf6e6-#efe4c4", "-fill", "#e2d3a8", "-draw", "rectangle 0,170 400,174",
           p("light.png"))
    magick("-size", "400x360", "xc:#e9892b", "-fill", "#d2741c", *sum((["-draw", f"rectangle 0,{y} 400,{y + 9}"]
                                                                        for y in range(0, 360, 30)), []),
           "-fill", "#f29d3f", "-draw", "rectangle 0,200 400,206", p("orange.png"))
    for name, fill, text_colour, text in (("btn_dark.png", "#22335e", "#dfe6ff", "开始"),
                                          ("btn_light.png", "#fffaf0", "#6b5a2a", "设置"),
                                          ("btn_orange.png", "#f08a24", "#fff4e0", "商店")):
        magick("-size", "180x64", "xc:none", "-fill", fill, "-draw", "roundrectangle 0,0 179,63 16,16", "-font", FONT,
               "-pointsize", "30", "-fill", text_colour, "-gravity", "center", "-annotate", "+0+0", text, p(name))
    pictures = ["dark.png", "light.png", "orange.png", "btn_dark.png", "btn_light.png", "btn_orange.png"]
    tiles = [
        (20, 20, 400, 360, 0, 1, "夜空"),
        (440, 20, 400, 360, 1, 1, "羊皮纸"),
        (860, 20, 400, 360, 2, 1, "木纹"),
        (130, 150, 180, 64, 3, 0, "开始按钮"),
        (550, 150, 180, 64, 4, 0, "设置按钮"),
        (970, 150, 180, 64, 5, 0, "商店按钮"),
    ]
    blocks = [(960, 260, 200, 70, "购买区域")]
    base = "shop"
    with open(p(base + ".UI_Korvalin_dat"), "wb") as f:
        for i, (x, y, w, h, pic, level, name) in enumerate(tiles):
            f.write(tile(i, x, y, w, h, pic, level, name))
    with open(p(base + ".Custom_UI_Korvalin_dat"), "wb") as f:
        for i, (x, y, w, h, name) in enumerate(blocks):
            f.write(block(i, x, y, w, h, name))
    with open(p(base + ".Res_Korvalin_dat"), "wb") as f:
        f.write(crlf(pictures))
    with open(p(base + ".level_Korvalin_dat"), "wb") as f:
        f.write(crlf(["0*按钮层", "1*背景层"]))
    with open(p(base + ".Ex_Korvalin_dat"), "wb") as f:
        f.write(crlf(["1280", "400", "1280", "400"]))
    print(p(base + ".UI_Korvalin_dat"))


if __name__ == "__main__":
    main(sys.argv[1])
