#!/usr/bin/env bash
# Makes the sample backend's media from the seed content: short looping H.264 videos, JPEG
# pictures and spoken MP3 clips, under backend/media/. Needs ffmpeg (with libx264, libmp3lame and
# drawtext), espeak-ng, jq and the DejaVu fonts:
#   apt-get install ffmpeg espeak-ng jq fonts-dejavu-core
# Usage: backend/tools/make_media.sh [--force]   (existing files are kept unless --force)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
backend="$(dirname "$here")"
seed="$backend/seed/seed.json"
out="$backend/media"
force=0
[[ "${1:-}" == "--force" ]] && force=1

for tool in ffmpeg espeak-ng jq; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[[ -f "$font" ]] || { echo "missing font $font (fonts-dejavu-core)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
palette=(0x1d3557 0x2a6f97 0x38bfa7 0x6a4c93 0xe76f51 0x264653 0x3e66b9 0x8d5a97)
ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }
wanted() { [[ $force == 1 || ! -s "$out/$1" ]]; }
colour() { echo "${palette[$(( $1 % ${#palette[@]} ))]}"; }

# video NAME TEXT INDEX: 4 s, 12 fps, 320x240, a square sliding and bobbing on a coloured
# background under a caption; the motion repeats every 4 s, so the clip loops seamlessly.
video() {
    local name="$1" text="$2" index="$3"
    wanted "$name" || return 0
    mkdir -p "$out/$(dirname "$name")"
    printf '%s' "$text" > "$work/caption.txt"
    ff -f lavfi -i "color=c=$(colour "$index"):s=320x240:d=4:r=12" \
       -f lavfi -i "color=c=0xf1e643:s=36x36:d=4:r=12" \
       -filter_complex "[0][1]overlay=x='142+110*sin(2*PI*t/4)':y='140+40*sin(2*PI*t/2)',drawtext=fontfile=$font:textfile=$work/caption.txt:fontcolor=white:fontsize=18:x=(w-text_w)/2:y=22" \
       -c:v libx264 -preset veryslow -crf 34 -profile:v baseline -pix_fmt yuv420p -g 48 \
       -movflags +faststart -an "$out/$name"
}

# picture NAME TEXT INDEX [LEVEL OF LEVELS]: a 320x320 JPEG with the caption; with a level, a bar
# that fills LEVEL/LEVELS of the width (for answer pictures ordered from weakest to strongest).
picture() {
    local name="$1" text="$2" index="$3" level="${4:-}" levels="${5:-}"
    wanted "$name" || return 0
    mkdir -p "$out/$(dirname "$name")"
    printf '%s' "$text" | fold -s -w 22 > "$work/caption.txt"
    local filter="drawbox=x=20:y=20:w=280:h=280:color=white@0.15:t=fill,drawtext=fontfile=$font:textfile=$work/caption.txt:fontcolor=white:fontsize=22:line_spacing=6:x=(w-text_w)/2:y=(h-text_h)/2"
    if [[ -n "$level" ]]; then
        filter+=",drawbox=x=40:y=250:w=240:h=24:color=white@0.35:t=fill,drawbox=x=40:y=250:w=$(( 240 * level / levels )):h=24:color=0xf1e643:t=fill"
    fi
    ff -f lavfi -i "color=c=$(colour "$index"):s=320x320" -vf "$filter" -frames:v 1 -q:v 7 "$out/$name"
}

# speech NAME TEXT: a mono MP3 of the text spoken by espeak-ng.
speech() {
    local name="$1" text="$2"
    wanted "$name" || return 0
    mkdir -p "$out/$(dirname "$name")"
    espeak-ng -v en-us -s 150 -w "$work/speech.wav" "$text" < /dev/null
    ff -i "$work/speech.wav" -ac 1 -ar 22050 -c:a libmp3lame -b:a 32k "$out/$name"
}

index=0
# Assessments and their sub-assessments.
while IFS=$'\t' read -r label thumbnail video_name; do
    picture "$thumbnail" "$label" "$index"
    video "$video_name" "$label" "$index"
    index=$(( index + 1 ))
done < <(jq -r '.assessments[] | ., (.sub_assessments // [])[] | [.label, .thumbnail, .video] | @tsv' "$seed")

# Answer pictures.
while IFS=$'\t' read -r description image level levels; do
    picture "$image" "$description" "$level" "$(( level + 1 ))" "$levels"
done < <(jq -r '.assessments[] | ., (.sub_assessments // [])[] | .options as $o
               | range(0; $o | length) as $i | $o[$i] | select(.image)
               | [.description, .image, $i, ($o | length)] | @tsv' "$seed")

# Exercises: video, picture, spoken name and spoken tips.
index=0
while IFS=$'\t' read -r name video_name image audio_name audio_cue tips; do
    video "$video_name" "$name" "$index"
    picture "$image" "$name" "$index"
    speech "$audio_name" "$name"
    speech "$audio_cue" "$tips"
    index=$(( index + 1 ))
done < <(jq -r '.exercises[] | [.name, .video, .image, .audio_name, .audio_cue, (.cues | join(" "))] | @tsv' "$seed")

# Workout pictures.
index=3
while IFS=$'\t' read -r name image; do
    picture "$image" "$name" "$index"
    index=$(( index + 1 ))
done < <(jq -r '.workout_templates[] | [.name, .image] | @tsv' "$seed")

du -sh "$out"
