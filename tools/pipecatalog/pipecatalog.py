#!/usr/bin/env python3
"""Regenerates the pipe and fitting catalogues of the catalogue folder.

Pipe tables teavaotel.db, teavacupru.db, teavapvc.db, teavapexal.db: one row per
diameter and tabulated flow, with the linear pressure loss R from Darcy-Weisbach
(lambda = 64/Re when laminar, Colebrook-White otherwise) for water at 70 degC,
kept when 0,05 <= v <= 2,5 m/s. Fitting tables fitingotel.db ... fitingpexal.db:
one row per fitting kind and diameter with a typical local resistance
coefficient zeta, and a small drawing per fitting kind (PNG, drawn here).

Input: dimensiuni.csv beside this script (outer diameter, wall, inner diameter
and roughness per material). Output: CSV sources under data/rerovi/application/
database/ that the seed tool turns into tables. Prices are placeholders.

Usage: tools/pipecatalog/pipecatalog.py [repository root]
"""
import csv
import math
import os
import struct
import sys
import zlib

RHO = 977.85        # kg/m3, water at 70 degC
MU = 403.6e-6       # Pa s
FLOWS = [15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 250, 300, 350, 400, 450,
         500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000, 2500, 3000, 3500, 4000, 4500, 5000,
         6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000, 18000, 20000]  # kg/h

# material prefix in dimensiuni.csv -> (pipe table, fitting table, code prefix, price per m per mm of Di)
MATERIALS = [
    ("Oțel", "teavaotel.db", "fitingotel.db", "OT", 0.9),
    ("Cupru", "teavacupru.db", "fitingcupru.db", "CU", 1.6),
    ("PP-R", "teavapvc.db", "fitingpvc.db", "PP", 0.4),
    ("PEX-AL-PEX", "teavapexal.db", "fitingpexal.db", "PX", 0.8),
]

# fitting kind -> (typical zeta, price factor, drawing)
FITTINGS = [
    ("Cot 90", "1,5", 1.0, "elbow"),
    ("Teu ramificatie", "1,5", 1.4, "tee"),
    ("Teu trecere", "0,5", 1.4, "tee"),
    ("Reductie", "0,5", 0.8, "reducer"),
    ("Mufa", "0,3", 0.5, "coupling"),
    ("Robinet sferic", "0,5", 3.0, "valve"),
    ("Robinet de colt", "2", 2.5, "anglevalve"),
    ("Robinet de trecere", "4", 3.0, "valve"),
    ("Robinet de reglaj", "5", 4.0, "valve"),
]


def friction(re, rel_rough):
    if re < 2300:
        return 64.0 / re
    lam = 0.02
    for _ in range(100):
        new = (-2.0 * math.log10(rel_rough / 3.7 + 2.51 / (re * math.sqrt(lam)))) ** -2
        if abs(new - lam) < 1e-12:
            lam = new
            break
        lam = new
    return lam


def comma(value, digits):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return text.replace(".", ",")


def diameter_text(material, dimension):
    if material.startswith("Oțel"):
        return dimension[dimension.index("(") + 1:dimension.index(")")]  # 1/2"
    return dimension


def write_csv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


# ---- drawings: a 64 x 64 picture per fitting kind, black lines on white

def png(pixels, size):
    raw = b"".join(b"\x00" + bytes(pixels[y * size:(y + 1) * size]) for y in range(size))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 0, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def drawing(kind, size=64):
    px = [255] * (size * size)
    def rect(x0, y0, x1, y1):
        for y in range(max(0, y0), min(size, y1)):
            for x in range(max(0, x0), min(size, x1)):
                px[y * size + x] = 0
    def hollow(x0, y0, x1, y1, t=3):
        rect(x0, y0, x1, y0 + t); rect(x0, y1 - t, x1, y1); rect(x0, y0, x0 + t, y1); rect(x1 - t, y0, x1, y1)
    if kind == "elbow":
        hollow(6, 24, 40, 40); hollow(24, 24, 40, 58)
    elif kind == "tee":
        hollow(4, 24, 60, 40); hollow(24, 36, 40, 60)
    elif kind == "reducer":
        hollow(4, 20, 32, 44); hollow(30, 26, 60, 38)
    elif kind == "coupling":
        hollow(4, 26, 60, 38); rect(26, 20, 38, 44)
    elif kind == "valve":
        hollow(4, 26, 60, 38); hollow(24, 18, 40, 46); rect(30, 4, 34, 18); rect(22, 4, 42, 8)
    elif kind == "anglevalve":
        hollow(4, 26, 36, 38); hollow(24, 26, 36, 60); rect(28, 6, 32, 26); rect(20, 6, 40, 10)
    return png(px, size)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "data", "rerovi", "application", "database")
    pictures = os.path.join(out, "fitinguri")
    os.makedirs(pictures, exist_ok=True)
    dims = list(csv.DictReader(open(os.path.join(os.path.dirname(__file__), "dimensiuni.csv"), encoding="utf-8"),
                               delimiter=";"))
    for kind in sorted({f[3] for f in FITTINGS}):
        with open(os.path.join(pictures, kind + ".png"), "wb") as f:
            f.write(drawing(kind))
    for prefix, pipe_table, fitting_table, code, price_factor in MATERIALS:
        pipe_rows, fitting_rows = [], []
        for d in dims:
            if not d["material"].startswith(prefix):
                continue
            di = float(d["Di_mm"].replace(",", ".")) / 1000.0    # m
            k = float(d["rugozitate_mm"].replace(",", ".")) / 1000.0
            text = diameter_text(d["material"], d["dimensiune"])
            area = math.pi * di * di / 4.0
            price = round(price_factor * di * 1000.0, 2)
            pipe_code = f"{code}-{text.replace(chr(34), '').replace(' ', '')}"
            for q in FLOWS:
                v = q / 3600.0 / RHO / area                          # m/s
                if v < 0.05 or v > 2.5:
                    continue
                re = RHO * v * di / MU
                lam = friction(re, k / di)
                r = lam / di * RHO * v * v / 2.0                     # Pa/m
                pipe_rows.append([text, comma(r, 1), str(q), comma(v, 3), comma(price, 2), pipe_code,
                                  comma(di * 1000.0, 1), "DARCY_COLEBROOK_70C;" + d["sursa_dimensiuni"],
                                  "calculat"])
            for name, zeta, factor, kind in FITTINGS:
                fitting_rows.append([name, text, zeta, "", comma(round(price * factor, 2), 2),
                                     f"{code}F-{FITTINGS.index((name, zeta, factor, kind)) + 1}-"
                                     f"{text.replace(chr(34), '').replace(' ', '')}",
                                     f"fitinguri/{kind}.png", "ZETA_TIPIC", "ESTIMAT"])
        write_csv(os.path.join(out, pipe_table + ".csv"),
                  ["Diametrul:20", "R:15", "Debit:15", "Viteza:15", "Pret:15", "Cod:20", "Di:10",
                   "SURSA:note", "INCREDERE:note"], pipe_rows)
        write_csv(os.path.join(out, fitting_table + ".csv"),
                  ["Denumire:40", "diametrul:20", "zeta:10", "Observatii:20", "Pret:15", "Cod:20", "Desen:graphic",
                   "SURSA:note", "INCREDERE:note"], fitting_rows)


if __name__ == "__main__":
    main()
