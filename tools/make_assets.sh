#!/usr/bin/env bash
# Regenerates the raster images, the sound clips and the fonts under assets/.
# The SVG icons in assets/ are hand-written and are not touched.
# Not part of the build: the generated files are committed as they are.
#
# Needs (Debian): librsvg2-bin imagemagick lame sox python3 python3-fonttools
#                 python3-brotli, and npm (for the Montserrat package).
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
A="$ROOT/assets"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PY=/usr/bin/python3
CONVERT=/usr/bin/convert   # ImageMagick (a stand-in may shadow it on PATH)

mkdir -p "$A/audio" "$A/fonts"

# ---------------------------------------------------------------- images

# Small logo: the wordmark in navy with a coral dot, 16 units high at 3x.
cat > "$WORK/logo_small.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="74" height="20" viewBox="0 0 74 20"><g fill="none" stroke="#172957" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"><path d="M1.5 1.5V18.5M9.5 7.5L1.5 14M5.2 11L10 18.5"/><path d="M14.9 7.5V18.5"/><path d="M19.8 18.5V7M19.8 12.25A4.75 4.75 0 0 1 29.3 12.25V18.5"/><circle cx="40" cy="12.75" r="5.75"/><path d="M50.65 18.5V7M50.65 12.75A5.6 5.75 0 0 1 56.25 7"/><circle cx="65.85" cy="12.75" r="5.75"/><path d="M71.6 7V18.5"/></g><circle cx="14.9" cy="2.9" r="1.7" fill="#F58E65"/></svg>
EOF

# Assessments card: a squatting figure with its knee angle marked and a score card.
cat > "$WORK/assessments.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600">
<defs><linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#5B86DA"/><stop offset="1" stop-color="#233F86"/></linearGradient></defs>
<rect width="600" height="600" fill="url(#bg)"/>
<circle cx="470" cy="120" r="190" fill="#FFFFFF" fill-opacity="0.07"/>
<circle cx="90" cy="560" r="220" fill="#FFFFFF" fill-opacity="0.06"/>
<ellipse cx="290" cy="492" rx="170" ry="16" fill="#FFFFFF" fill-opacity="0.16"/>
<path d="M332 372L318.2 428.3A58 58 0 0 1 275.05 361.03Z" fill="#F6E0A6" fill-opacity="0.35"/>
<g fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" stroke-linejoin="round">
<path d="M228 352L282 232"/>
<path d="M228 352L332 372L306 478L356 478"/>
<path d="M278 246L395 262"/>
</g>
<circle cx="292" cy="186" r="32" fill="#FFFFFF"/>
<path d="M312.9 449.7A80 80 0 0 1 253.4 356.9" fill="none" stroke="#F6E0A6" stroke-width="8" stroke-linecap="round"/>
<circle cx="332" cy="372" r="9" fill="#F6E0A6"/>
<g transform="translate(392 74)">
<rect width="150" height="128" rx="20" fill="#FFFFFF"/>
<rect x="22" y="24" width="70" height="12" rx="6" fill="#3E66B9"/>
<rect x="22" y="52" width="106" height="10" rx="5" fill="#DCE4F5"/>
<rect x="22" y="52" width="80" height="10" rx="5" fill="#38BFA7"/>
<rect x="22" y="74" width="106" height="10" rx="5" fill="#DCE4F5"/>
<rect x="22" y="74" width="56" height="10" rx="5" fill="#F58E65"/>
<rect x="22" y="96" width="106" height="10" rx="5" fill="#DCE4F5"/>
<rect x="22" y="96" width="94" height="10" rx="5" fill="#3E66B9"/>
</g>
</svg>
EOF

# Prescriptions card: a figure in a side-bend stretch with motion arcs and a plan card.
cat > "$WORK/prescriptions.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600">
<defs><linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#5EDBC4"/><stop offset="1" stop-color="#17877A"/></linearGradient></defs>
<rect width="600" height="600" fill="url(#bg)"/>
<circle cx="120" cy="110" r="180" fill="#FFFFFF" fill-opacity="0.07"/>
<circle cx="540" cy="520" r="230" fill="#FFFFFF" fill-opacity="0.06"/>
<g fill="none" stroke="#FFFFFF" stroke-linecap="round" stroke-width="8">
<path d="M236 214C206 120 280 52 420 72" stroke-opacity="0.45"/>
<path d="M206 206C170 96 262 14 424 36" stroke-opacity="0.25"/>
</g>
<ellipse cx="300" cy="502" rx="160" ry="16" fill="#FFFFFF" fill-opacity="0.16"/>
<g fill="none" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round" stroke-linejoin="round">
<path d="M300 350Q300 280 325 235"/>
<path d="M300 350L248 488M300 350L352 488"/>
<path d="M312 252C268 196 290 110 420 122"/>
<path d="M336 252L386 344"/>
</g>
<circle cx="349" cy="194" r="32" fill="#FFFFFF"/>
<g transform="translate(52 318)">
<rect width="150" height="128" rx="20" fill="#FFFFFF"/>
<circle cx="42" cy="42" r="22" fill="#38BFA7"/>
<path d="M42 30V54M30 42H54" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
<rect x="76" y="30" width="52" height="10" rx="5" fill="#38BFA7"/>
<rect x="76" y="48" width="36" height="10" rx="5" fill="#D6F2EC"/>
<rect x="22" y="82" width="106" height="10" rx="5" fill="#D6F2EC"/>
<rect x="22" y="100" width="74" height="10" rx="5" fill="#D6F2EC"/>
</g>
<g fill="#F6E0A6">
<circle cx="452" cy="420" r="9"/><circle cx="482" cy="420" r="9"/><circle cx="512" cy="420" r="9" fill-opacity="0.45"/>
</g>
</svg>
EOF

png() { # svg width height out
  rsvg-convert -w "$2" -h "$3" "$1" -o "$WORK/tmp.png"
  "$CONVERT" "$WORK/tmp.png" -strip -define png:compression-level=9 "$4"
}
png "$WORK/logo_small.svg" 178 48 "$A/kinora_logo_small.png"
for n in assessments prescriptions; do
  rsvg-convert -w 600 -h 600 "$WORK/$n.svg" -o "$WORK/$n.png"
  # Palette PNG keeps the file small; the gradients stay smooth at 256 colours.
  "$CONVERT" "$WORK/$n.png" -strip +dither -colors 256 -define png:compression-level=9 \
    "PNG8:$A/${n}_thumbnail.png"
done

# ---------------------------------------------------------------- sounds

"$PY" - "$WORK" <<'EOF'
import math, struct, sys, wave
RATE = 44100
out = sys.argv[1]

def render(length, notes):
    """notes: (start s, freq Hz, dur s, amp, partials [(mult, gain)], decay s)."""
    buf = [0.0] * int(length * RATE)
    for start, f, dur, amp, partials, decay in notes:
        s0 = int(start * RATE)
        n = int(dur * RATE)
        for i in range(n):
            if s0 + i >= len(buf):
                break
            t = i / RATE
            env = min(1.0, t / 0.006)                 # 6 ms attack
            env *= math.exp(-t / decay) if decay else 1.0
            rel = dur - t                             # 20 ms release, no clicks
            if rel < 0.02:
                env *= max(0.0, rel / 0.02)
            v = 0.0
            for m, g in partials:
                v += g * math.sin(2 * math.pi * f * m * t)
            buf[s0 + i] += amp * env * v
    peak = max(abs(x) for x in buf) or 1.0
    return [x / peak * 0.85 for x in buf]

def save(name, samples):
    with wave.open(f"{out}/{name}.wav", "wb") as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(x * 32767)) for x in samples))

BELL = [(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05)]
BEEP = [(1, 1.0), (3, 0.15)]
BRASS = [(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.18), (5, 0.08)]

# Welcome: a soft rising chime, E5 - B5 - E6.
save("welcome", render(1.0, [
    (0.00, 659.25, 1.00, 1.0, BELL, 0.35),
    (0.12, 987.77, 0.88, 0.8, BELL, 0.30),
    (0.24, 1318.51, 0.76, 0.6, BELL, 0.28),
]))
# Half-way: a two-tone ding, G5 then C6.
save("half-way", render(0.8, [
    (0.00, 783.99, 0.80, 1.0, BELL, 0.22),
    (0.18, 1046.50, 0.62, 1.0, BELL, 0.25),
]))
# Countdown: beeps on the last three seconds (3, 2, 1), the last one long and
# higher; the clip ends before the exercise does, when the next cue stops it.
save("countdown", render(2.9, [
    (0.0, 880.0, 0.16, 1.0, BEEP, 0),
    (1.0, 880.0, 0.16, 1.0, BEEP, 0),
    (2.0, 1318.51, 0.85, 1.0, BEEP, 0.9),
]))
# Complete: a rising three-note fanfare, C5 - E5 - G5, the last held.
save("complete", render(1.5, [
    (0.00, 523.25, 0.16, 0.9, BRASS, 0.5),
    (0.16, 659.25, 0.16, 0.9, BRASS, 0.5),
    (0.32, 783.99, 1.18, 1.0, BRASS, 0.6),
    (0.32, 1046.50, 1.18, 0.35, BELL, 0.5),
]))
EOF
for n in welcome half-way countdown complete; do
  lame --quiet -m m -b 80 --resample 44.1 "$WORK/$n.wav" "$A/audio/audio-$n.mp3"
done

# ---------------------------------------------------------------- fonts

( cd "$WORK" && npm pack --silent @fontsource/montserrat@5.3.0 >/dev/null && tar xzf fontsource-montserrat-*.tgz )
cp "$WORK/package/LICENSE" "$A/fonts/OFL.txt"
"$PY" - "$WORK/package/files" "$A/fonts" <<'EOF'
import sys
from fontTools.ttLib import TTFont
src, dst = sys.argv[1], sys.argv[2]
STYLES = {400: "Regular", 500: "Medium", 600: "SemiBold", 700: "Bold", 800: "ExtraBold"}
for weight, style in STYLES.items():
    f = TTFont(f"{src}/montserrat-latin-{weight}-normal.woff2")
    f.flavor = None
    f.recalcTimestamp = False
    # The web subset carries names of another instance; give each file the
    # usual static-family names so that all weights group under "Montserrat".
    if "STAT" in f:
        del f["STAT"]
    name = f["name"]
    name.names = [n for n in name.names if n.nameID in (0, 5, 14)]
    ribbi = style in ("Regular", "Bold")
    family = "Montserrat" if ribbi else f"Montserrat {style}"
    sub = style if ribbi else "Regular"
    ps = f"Montserrat-{style}"
    for nid, text in ((1, family), (2, sub), (3, f"9.000;ULA;{ps}"),
                      (4, f"Montserrat {style}"), (6, ps)):
        name.setName(text, nid, 3, 1, 0x409)
    if not ribbi:
        name.setName("Montserrat", 16, 3, 1, 0x409)
        name.setName(style, 17, 3, 1, 0x409)
    os2 = f["OS/2"]
    os2.usWeightClass = weight
    sel = os2.fsSelection & ~(0x01 | 0x20 | 0x40)
    os2.fsSelection = sel | (0x20 if style == "Bold" else 0x40)
    f["head"].macStyle = 0x01 if style == "Bold" else 0
    f.save(f"{dst}/Montserrat-{style}.ttf")
EOF

echo "assets regenerated under $A"
