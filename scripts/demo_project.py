#!/usr/bin/env python3
"""Writes a small main-menu project into a folder: pictures of real content
drawn with ImageMagick, three layers, picture tiles and custom UI blocks.
Used for the screenshots in docs/."""
import os
import struct
import subprocess
import sys

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def magick(*args):
    subprocess.run(["convert", *args], check=True)


def name_field(text):
    raw = text.encode("gbk")[:255]
    return bytes([len(raw)]) + raw + bytes(255 - len(raw))


def tile(tag, x, y, w, h, pic, level, name):
    return struct.pack("<6ihhBBB", tag, x, y, w, h, 0, pic, level, 1, 1, 0) + name_field(name) + b"\0"


def block(tag, x, y, w, h, name):
    return struct.pack("<6iBB", tag, x, y, w, h, 0, 0, 1) + name_field(name) + b"\0\0"


def crlf(lines, encoding="gbk"):
    return "".join(line + "\r\n" for line in lines).encode(encoding)


def write_project(folder, base, pictures, tiles, blocks, layers, sizes):
    """Writes the five project files; returns the path of the tile file."""
    p = lambda name: os.path.join(folder, name)
    with open(p(base + ".UI_Korvalin_dat"), "wb") as f:
        for i, (x, y, w, h, pic, level, name) in enumerate(tiles):
            f.write(tile(i, x, y, w, h, pic, level, name))
    with open(p(base + ".Custom_UI_Korvalin_dat"), "wb") as f:
        for i, (x, y, w, h, name) in enumerate(blocks):
            f.write(block(i, x, y, w, h, name))
    with open(p(base + ".Res_Korvalin_dat"), "wb") as f:
        f.write(crlf(pictures))
    with open(p(base + ".level_Korvalin_dat"), "wb") as f:
        f.write(crlf(layers))
    with open(p(base + ".Ex_Korvalin_dat"), "wb") as f:
        f.write(crlf(sizes))
    return p(base + ".UI_Korvalin_dat")


def main(folder):
    os.makedirs(folder, exist_ok=True)
    p = lambda n: os.path.join(folder, n)
    magick("-size", "2340x1080", "gradient:#1d3557-#457b9d", "-fill", "#a8dadc", "-draw",
           "circle 1900,260 1900,420", "-fill", "#2a4d6e", "-draw", "polygon 0,1080 700,620 1400,1080",
           "-draw", "polygon 900,1080 1700,560 2340,1000 2340,1080", p("bg.png"))
    magick("-size", "900x180", "xc:none", "-fill", "#f1c453", "-stroke", "#7a4f01", "-strokewidth", "6",
           "-draw", "roundrectangle 3,3 896,176 40,40", "-font", FONT, "-pointsize", "96", "-fill", "#5a3a00",
           "-stroke", "none", "-gravity", "center", "-annotate", "+0+0", "星 际 远 征", p("title.png"))
    for name, colour, text in (("start.png", "#2a9d8f", "开始游戏"), ("shop.png", "#e76f51", "商 店"),
                               ("setting.png", "#6c757d", "设 置")):
        magick("-size", "420x120", "xc:none", "-fill", colour, "-stroke", "white", "-strokewidth", "4",
               "-draw", "roundrectangle 2,2 417,117 30,30", "-font", FONT, "-pointsize", "54", "-fill", "white",
               "-stroke", "none", "-gravity", "center", "-annotate", "+0+0", text, p(name))
    magick("-size", "140x140", "xc:none", "-fill", "#ffd166", "-stroke", "#8d6e00", "-strokewidth", "5",
           "-draw", "circle 70,70 70,6", "-font", FONT, "-pointsize", "70", "-fill", "#8d6e00", "-stroke", "none",
           "-gravity", "center", "-annotate", "+0+0", "¥", p("coin.png"))
    pictures = ["bg.png", "title.png", "start.png", "shop.png", "setting.png", "coin.png"]
    tiles = [
        (0, 0, 2340, 1080, 0, 2, "背景"),
        (720, 150, 900, 180, 1, 1, "标题"),
        (960, 480, 420, 120, 2, 0, "开始按钮"),
        (960, 640, 420, 120, 3, 0, "商店按钮"),
        (960, 800, 420, 120, 4, 0, "设置按钮"),
        (2080, 60, 140, 140, 5, 0, "金币图标"),
    ]
    blocks = [(60, 60, 320, 110, "玩家信息"), (1840, 880, 400, 140, "活动入口")]
    print(write_project(folder, "menu", pictures, tiles, blocks, ["0*按钮层", "1*标题层", "2*背景层"],
                        ["2340", "1080", "2340", "1080"]))


if __name__ == "__main__":
    main(sys.argv[1])
