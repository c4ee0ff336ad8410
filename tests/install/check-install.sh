#!/usr/bin/env bash
# Installs a finished build the way a system would get it and checks the result:
#   - `cmake --install` into a scratch DESTDIR with the prefix /usr puts the programs in bin/ and
#     their data in share/tavilkora, with the desktop entry, icon and metainfo, which
#     desktop-file-validate and appstreamcli accept;
#   - the installed editor, started offscreen with a scratch HOME, finds its data and gets to the
#     end of its startup (the last line of its log), and the installed converter converts; neither
#     writes anywhere but under that HOME's XDG folders;
#   - the installed programs print their help and version without a display, the manual pages
#     format without a warning, the copyright file is machine-readable and names every licence;
#   - `cpack -G DEB` makes a package that holds those files, depends on no -dev package, and in
#     which lintian finds no error and no warning.
# usage: tests/install/check-install.sh BUILD_DIR
# Exit status 77 (skipped) where a checking tool is not installed.
set -euo pipefail
build=$(cd "${1:?usage: check-install.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack timeout groff man \
    lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavilkora-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The version all the programs print, and the changelog's latest.
version=$(sed -n 's/^project(Tavilkora VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

echo "-- cmake --install into a DESTDIR"
stage=$scratch/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$scratch/install.log" ||
    { cat "$scratch/install.log"; fail "cmake --install failed"; }
prefix=$stage/usr

data=share/tavilkora
desktop=share/applications/tavilkora.desktop
icon=share/icons/hicolor/scalable/apps/tavilkora.svg
metainfo=share/metainfo/org.example.tavilkora.metainfo.xml
expected=(
    bin/tavilkora bin/tavilkora-convert libexec/tavilkora/tavilkora-convert-layout
    "$data/gujarati1.fi" "$data/english.fi" "$data/gujg.txt" "$data/guje.txt"
    "$data/gujc.bmp" "$data/gujv.bmp" "$data/gujs.bmp" "$data/gujhelp.htm"
    "$data/fonts/Gopika.ttf" "$data/fonts/Gopika.manifest.tsv" "$data/fonts/OFL.txt"
    "$data/fonts/Gopika-NOTICE.txt"
    "$data/hindi.fi" "$data/hing.txt" "$data/hine.txt" "$data/hinc.bmp"
    "$data/marathi.fi" "$data/mar.txt" "$data/marg.txt" "$data/mare.txt" "$data/mars.bmp"
    "$data/fonts/Tanvika.ttf" "$data/fonts/Tanvika.manifest.tsv" "$data/fonts/Tanvika-NOTICE.txt"
    "$data/bengali.fi" "$data/ben.txt" "$data/beng.txt" "$data/bene.txt"
    "$data/benc.bmp" "$data/benv.bmp" "$data/bend.bmp"
    "$data/fonts/Barnika.ttf" "$data/fonts/Barnika.manifest.tsv" "$data/fonts/Barnika-NOTICE.txt"
    "$desktop" "$icon" "$metainfo" share/doc/tavilkora/copyright share/doc/tavilkora/changelog.gz
    bin/tavilkora-tablelint
    share/man/man1/tavilkora.1.gz share/man/man1/tavilkora-convert.1.gz
    share/man/man1/tavilkora-tablelint.1.gz
    "$data/translations/tavilkora_gu.qm" "$data/translations/tavilkora_hi.qm"
    "$data/translations/tavilkora_mr.qm" "$data/translations/tavilkora_bn.qm"
)
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || fail "not installed: $file"
done
# The programs' folder holds programs only: the editor must find its data through ../share.
for file in "$prefix"/bin/*; do
    [ -x "$file" ] || fail "bin/ holds a file that is not a program: ${file#"$prefix"/}"
done
# Nothing of the build or the tests goes along.
if find "$stage" \( -name '*_tests' -o -name '*.a' -o -name 'CMake*' -o -name '*.h' \) | grep .; then
    fail "build or test files were installed"
fi

echo "-- desktop entry and metainfo"
desktop-file-validate "$prefix/$desktop"
appstreamcli validate --no-net "$prefix/$metainfo"
grep -qx 'Exec=tavilkora %f' "$prefix/$desktop" || fail "the desktop entry does not run tavilkora %f"
grep -qx 'Icon=tavilkora' "$prefix/$desktop" || fail "the desktop entry names another icon"
# The description names every script the package ships.
description=$(sed -n '/<description>/,/<\/description>/p' "$prefix/$metainfo")
for script in Gujarati Hindi Marathi Bengali; do
    grep -q "$script" <<<"$description" || fail "the metainfo's description does not name $script"
done

echo "-- manual pages, changelog and copyright"
for page in tavilkora tavilkora-convert tavilkora-tablelint; do
    file=$prefix/share/man/man1/$page.1.gz
    gzip -t "$file" || fail "$page.1.gz is not gzip data"
    # Every warning groff has, as errors; and what man itself says of the page.
    warnings=$(zcat "$file" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page.1: $warnings"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" >"$scratch/page.txt" 2>/dev/null
    grep -q "^NAME" "$scratch/page.txt" || fail "man shows no NAME section of $page.1"
    # Each page documents every option the program's help lists.
    options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch" \
        "$prefix/bin/$page" --help | grep -oE -- '--[a-z][a-z-]*[a-z]' | sort -u)
    [ -n "$options" ] || fail "$page --help lists no option"
    # The page's source with its escaped hyphens as typed (a file, as grep -q ends a pipe early).
    zcat "$file" | sed 's/\\-/-/g' >"$scratch/page.roff"
    for option in $options; do
        grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$scratch/page.roff" ||
            fail "$page.1 does not document $option"
    done
done
zcat "$prefix/share/doc/tavilkora/changelog.gz" >"$scratch/changelog"
head -n 1 "$scratch/changelog" | grep -q "^tavilkora ($version) " ||
    fail "the changelog does not start with an entry of tavilkora $version"
copyright=$prefix/share/doc/tavilkora/copyright
format=https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
[ "$(head -n 1 "$copyright")" = "Format: $format" ] ||
    fail "the copyright file is not in the machine-readable format"
# Every licence a Files paragraph names has its text in a paragraph of its own, and among them
# are the program's and the fonts'.
missing=$(awk 'BEGIN { RS = ""; FS = "\n" }
    { files = ($1 ~ /^Files:/); for (i = 1; i <= NF; i++) if ($i ~ /^License: /) {
          name = substr($i, 10); if (files) used[name] = 1; else if (i == 1 && NF > 1) text[name] = 1 } }
    END { for (name in used) if (!(name in text)) print name }' "$copyright")
[ -z "$missing" ] || fail "the copyright file has no text of the licence $missing"
for license in MIT OFL-1.1; do
    grep -qx "License: $license" "$copyright" || fail "the copyright file has no $license licence"
    awk -v name="$license" 'BEGIN { RS = "" } $0 ~ "^License: " name "\n" { found = 1 }
        END { exit !found }' "$copyright" || fail "the copyright file has no text of $license"
done
if [ -d "$source_dir/data/suggest" ]; then
    grep -qx "License: CC-BY-SA-4.0" "$copyright" ||
        fail "the copyright file does not name the CC BY-SA 4.0 licence of data/suggest"
fi

echo "-- the installed programs, with a scratch HOME"
home=$scratch/home
work=$scratch/work
mkdir -p "$home" "$work"
# Qt wants its runtime folder private; it lies under HOME, so that it counts as HOME's too.
mkdir -m 700 "$home/runtime"
run() {
    (cd "$work" && env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
        -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS -u DISPLAY -u WAYLAND_DISPLAY \
        HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "$@")
}
touch "$scratch/stamp"
sleep 1  # file times of a coarse file system still tell later files from the stamp

# The help and the version need no display, nor even a platform to draw on.
for program in tavilkora tavilkora-convert tavilkora-tablelint; do
    for option in --version --help; do
        status=0
        (cd "$work" && env -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME \
            -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" \
            timeout 30 "$prefix/bin/$program" "$option") >"$scratch/text.out" 2>&1 || status=$?
        [ "$status" -eq 0 ] ||
            { cat "$scratch/text.out"; fail "$program $option ended with status $status"; }
        if [ "$option" = --version ]; then
            [ "$(cat "$scratch/text.out")" = "$program $version" ] ||
                fail "$program --version printed: $(cat "$scratch/text.out")"
        else
            grep -q '^Usage: ' "$scratch/text.out" || fail "$program --help printed no usage"
        fi
    done
done

# The editor runs until stopped; stopped by the timeout counts as running. A message box (such
# as "Missing gujarati1.fi") would hold it before the end of its startup, which the log shows.
status=0
run timeout 5 "$prefix/bin/tavilkora" >"$scratch/editor.out" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$scratch/editor.out"; fail "the editor ended by itself (status $status)"; }
log=$home/.local/state/tavilkora/log.txt
[ -f "$log" ] || fail "no startup log in ~/.local/state/tavilkora"
last=$(tail -n 1 "$log" | tr -d '\r')
[ "$last" = "Caption written" ] || { cat "$log"; fail "the startup stopped after \"$last\""; }
grep -qx $'gujarati1.fi\r' "$log" || fail "the log does not show the data check"

# The converter finds the same data; Gujarati letters are the bytes E0 AA / E0 AB in UTF-8.
run "$prefix/bin/tavilkora-convert" --unicode - "$source_dir/samples/sample.txt" \
    >"$scratch/sample.utf8" 2>"$scratch/convert.err" ||
    { cat "$scratch/convert.err"; fail "the installed converter failed"; }
grep -q $'\xe0\xaa' "$scratch/sample.utf8" || fail "the installed converter wrote no Gujarati"
# The screen's text goes through the helper in libexec, which finds the same data.
run "$prefix/bin/tavilkora-convert" --screen "$scratch/sample.screen" \
    "$source_dir/samples/sample.txt" 2>"$scratch/convert.err" ||
    { cat "$scratch/convert.err"; fail "the installed converter's layout helper failed"; }
[ -s "$scratch/sample.screen" ] || fail "the installed converter's layout helper wrote nothing"

# What the programs wrote: nothing in the installed tree or the current folder, and in HOME only
# its XDG folders.
if find "$stage" "$work" -newer "$scratch/stamp" | grep .; then
    fail "the programs wrote into the installed files or the current folder"
fi
outside=$(cd "$home" && find . -newer "$scratch/stamp" ! -type d |
          grep -Ev '^\./(\.config/tavilkora|\.local/state/tavilkora|\.local/share/tavilkora|\.cache|runtime)/' || true)
[ -z "$outside" ] || fail "written outside HOME's XDG folders: $outside"

echo "-- cpack -G DEB"
(cd "$build" && cpack --config CPackConfig.cmake -G DEB -B "$scratch/deb" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/deb/tavilkora_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no tavilkora_*.deb"
deb=${debs[0]}
dpkg-deb -c "$deb" | awk '{print $NF}' >"$scratch/contents"
for file in "${expected[@]}"; do
    grep -qx "\./usr/$file" "$scratch/contents" || fail "the package lacks /usr/$file"
done
[ "$(dpkg-deb -f "$deb" Package)" = tavilkora ] || fail "the package is not named tavilkora"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
if echo "$depends" | tr ',|' '\n\n' | grep -E -e '-dev( |$)|gtest|gmock|benchmark|clang'; then
    fail "the package depends on build or test packages"
fi
echo "$depends" | grep -q libqt6widgets6 || fail "the package does not depend on Qt's widgets"

echo "-- lintian"
# Any error or warning fails; the notes below them (info, pedantic) are shown only.
status=0
lintian --no-cfg --fail-on error,warning --display-info "$deb" >"$scratch/lintian.out" 2>&1 ||
    status=$?
cat "$scratch/lintian.out"
if grep -E '^[EW]: ' "$scratch/lintian.out" >/dev/null || [ "$status" -ne 0 ]; then
    fail "lintian finds errors or warnings in the package (status $status)"
fi
echo "== the installation is complete"
