#!/usr/bin/env python3
"""Writes a small shop screen on dark, light and orange art into a folder,
for the screenshots of the selection's outline and a block's handles."""
import os
import sys

from demo_project import FONT, magick, write_project


def main(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda n: os.path.join(folder, n)
    # Three panels of art: a night sky, parchment, and orange wood.
    magick("-size", "340x300", "gradient:#0b1026-#1d2b53", "-fill", "#e8e8ff", "-draw", "circle 270,50 272,52",
           "-draw", "circle 60,100 61,101", "-draw", "circle 210,250 211,251", p("dark.png"))
    magick("-size", "340x300", "gradient:#fbf6e6-#efe4c4", "-fill", "#e2d3a8", "-draw", "rectangle 0,146 340,150",
           p("light.png"))
    magick("-size", "340x300", "xc:#e9892b", "-fill", "#d2741c", *sum((["-draw", f"rectangle 0,{y} 340,{y + 9}"]
                                                                        for y in range(0, 300, 30)), []),
           "-fill", "#f29d3f", "-draw", "rectangle 0,180 340,186", p("orange.png"))
    for name, fill, text_colour, text in (("btn_dark.png", "#22335e", "#dfe6ff", "开始"),
                                          ("btn_light.png", "#fffaf0", "#6b5a2a", "设置"),
                                          ("btn_orange.png", "#f08a24", "#fff4e0", "商店")):
        magick("-size", "160x56", "xc:none", "-fill", fill, "-draw", "roundrectangle 0,0 159,55 14,14", "-font", FONT,
               "-pointsize", "28", "-fill", text_colour, "-gravity", "center", "-annotate", "+0+0", text, p(name))
    pictures = ["dark.png", "light.png", "orange.png", "btn_dark.png", "btn_light.png", "btn_orange.png"]
    tiles = [
        (20, 20, 340, 300, 0, 1, "夜空"),
        (380, 20, 340, 300, 1, 1, "羊皮纸"),
        (740, 20, 340, 300, 2, 1, "木纹"),
        (110, 120, 160, 56, 3, 0, "开始按钮"),
        (470, 120, 160, 56, 4, 0, "设置按钮"),
        (830, 120, 160, 56, 5, 0, "商店按钮"),
    ]
    blocks = [(820, 220, 180, 64, "购买区域")]
    print(write_project(folder, "shop", pictures, tiles, blocks, ["0*按钮层", "1*背景层"],
                        ["1100", "340", "1100", "340"]))


if __name__ == "__main__":
    main(sys.argv[1])
