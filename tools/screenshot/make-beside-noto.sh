#!/bin/sh
# Makes docs/beside-noto-LANG.png for each script: the sample drawn by our 8-bit font through
# tavilkora-convert --pdf, above the same text as Unicode drawn by HarfBuzz in Noto, at the same
# size, so that a reader can see whether each cluster reads as it should.
#
# usage: tools/screenshot/make-beside-noto.sh [BUILD_DIR]    (default: build)
#
# Needs pdftoppm (poppler-utils), hb-view (libharfbuzz-bin), ImageMagick and fonts-noto-core.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
noto=/usr/share/fonts/truetype/noto
convert_tool="$build/app/tavilkora-convert"

cmake --build "$build" --target tavilkora-convert app_data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$root/docs"

# 16 pt at 110 dpi is 24 pixels: hb-view's size is in pixels.
dpi=110
pixels=24

draw() {
    code=$1 table=$2 font=$3 fontname=$4 sample=$5 language=$6
    "$convert_tool" --table "$root/data/$table" --pdf "$work/$code.pdf" "$sample"
    "$convert_tool" --table "$root/data/$table" --unicode "$work/$code.txt" "$sample"
    pdftoppm -r "$dpi" -png -singlefile -f 1 -l 1 "$work/$code.pdf" "$work/$code-page"
    convert "$work/$code-page.png" -trim +repage -bordercolor white -border 10 "$work/$code-ours.png"
    hb-view --font-file "$noto/$font" --font-size "$pixels" --margin 10 \
        --text-file "$work/$code.txt" -O png -o "$work/$code-noto.png"
    convert -background white \
        \( -size 760x28 -gravity west -pointsize 15 \
            label:"$language: ours, tavilkora-convert --pdf ($fontname, 16 pt)" \) \
        "$work/$code-ours.png" \
        \( -size 760x28 -gravity west -pointsize 15 \
            label:"The same text as Unicode, drawn by HarfBuzz in ${font%-Regular.ttf}" \) \
        "$work/$code-noto.png" \
        -gravity west -append -bordercolor white -border 10 "$root/docs/beside-noto-$code.png"
    echo "wrote $root/docs/beside-noto-$code.png"
}

draw gu gujarati1.fi NotoSansGujarati-Regular.ttf Gopika "$here/sample.txt" Gujarati
draw hi hindi.fi NotoSansDevanagari-Regular.ttf Tanvika "$here/sample-hindi.txt" Hindi
draw mr marathi.fi NotoSansDevanagari-Regular.ttf Tanvika "$here/sample-marathi.txt" Marathi
draw bn bengali.fi NotoSansBengali-Regular.ttf Barnika "$here/sample-bengali.txt" Bengali
