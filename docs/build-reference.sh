#!/usr/bin/env bash
# Builds the HTML reference of kiv.h and qxcore-dbus.h with gtk-doc (their
# declarations, and the documentation in them and in the sources of client/
# and dbus/) and fails
# on any gap: a symbol without documentation, a parameter or field without
# its description, a comment for no declared symbol, a declaration missing
# from the sections file, or any warning of the tools. The GObject types and
# their signals are read from the built library (gtkdoc-scangobj compiles and
# runs a small program against it, with the C compiler in $CC).
#
# Each section page ends with its example, docs/examples/SECTION.c (a
# program that the tests compile); a section without one fails the build.
# The title page shows VERSION.
#
#   build-reference.sh SOURCE-DIR OUTPUT-DIR LIBRARY-DIR VERSION
set -euo pipefail
src=$1 out=$2 libdir=$3 version=$4
module=qxcore

rm -rf "$out" && mkdir -p "$out/headers" "$out/sources" "$out/html"
# The declarations come from the headers; the documentation of functions,
# signals and sections from the sources that define them (types are
# documented beside their declarations). The export decorators stand before
# `extern` and the return types, where gtk-doc's scanner does not expect
# them; the copies it reads go without.
for h in client/kiv.h dbus/qxcore-dbus.h "$src"/client/*.cpp "$src"/dbus/*.cpp; do
  h=${h#"$src/"}
  case $h in *.h) dest=headers ;; *) dest=sources/$(dirname "$h") ;; esac
  mkdir -p "$out/$dest"
  sed -E 's/\b(KIV_API|QXCORE_API) //; s/ G_GNUC_CONST;/;/' "$src/$h" |
    awk -v dir="$src/docs/examples" '
      /^ \* SECTION:/ { sec = $0; sub(/^ \* SECTION:/, "", sec) }
      sec != "" && /^ \*\/$/ {
        file = dir "/" sec ".c"
        if ((getline line < file) <= 0) { print "build-reference: no example " file > "/dev/stderr"; exit 1 }
        print " *"; print " * ## Example"; print " *"; print " * |[<!-- language=\"C\" -->"
        do { print (line == "" ? " *" : " * " line) } while ((getline line < file) > 0)
        print " * ]|"; sec = ""
      }
      { print }' >"$out/$dest/$(basename "$h")"
done
sed "s/@VERSION@/$version/g" "$src/docs/$module-docs.xml" >"$out/$module-docs.xml"
# The chapters' example programs, which they include as text: those of
# docs/examples and the GApplication and Qt hosts of examples/ with their CMake file.
cp -r "$src/docs/examples" "$out/examples"
cp "$src/examples/glib-host.c" "$src/examples/qt-host.cpp" "$src/examples/CMakeLists.txt" \
  "$out/examples/"
cp "$src/docs/using-qxcore.xml" "$src/docs/testing-head-unit.xml" "$src/docs/cxx-header.xml" \
  "$src/docs/qt-adapter.xml" "$out/"
# The sections file gtk-doc reads: the layout, with each exported name of
# qxcore.map put in its section after the title.
awk -v map="$src/qxcore.map" '
  BEGIN {
    while ((getline line < map) > 0) {
      if (match(line, /section: [a-z0-9-]+/)) { sec = substr(line, RSTART + 9, RLENGTH - 9); continue }
      if (sec != "" && match(line, /^ *[A-Za-z_][A-Za-z0-9_]*;/)) {
        name = line; gsub(/[ ;]/, "", name); names[sec] = names[sec] name "\n"
      }
      if (line ~ /local:/) sec = ""
    }
  }
  /^#/ { next }
  /^<FILE>/ { file = $0; gsub(/<\/?FILE>/, "", file); seen[file] = 1 }
  { print }
  /^<TITLE>/ { printf "%s", names[file]; delete names[file] }
  END { for (s in names) { print "qxcore.map names an unknown section: " s > "/dev/stderr"; bad = 1 }
        exit bad }
' "$src/docs/$module-sections.txt" >"$out/$module-sections.txt"
cd "$out"

log=$out/gtk-doc.log
run() { "$@" >>"$log" 2>&1 || { cat "$log"; echo "build-reference: $1 failed" >&2; exit 1; }; }
: >"$log"
run gtkdoc-scan --module=$module --source-dir=headers --rebuild-types
run gtkdoc-scangobj --module=$module --types=$module.types \
  --cflags="$(pkg-config --cflags gio-2.0) -Iheaders" \
  --ldflags="-L$libdir -lqxcore $(pkg-config --libs gio-2.0)" \
  --run="env LD_LIBRARY_PATH=$libdir"
run gtkdoc-mkdb --module=$module --source-dir=headers --source-dir=sources \
  --source-suffixes=h,cpp --output-format=xml --xml-mode \
  --main-sgml-file=$module-docs.xml --name-space=qxcore
(cd html && run gtkdoc-mkhtml $module ../$module-docs.xml)
run gtkdoc-fixxref --module=$module --module-dir=html --html-dir=/usr/share/gtk-doc/html

failed=0
report() { echo "build-reference: $*" >&2; failed=1; }
if grep -i -E 'warning|error' "$log" >/dev/null; then
  grep -i -E 'warning|error' "$log" >&2
  report "gtk-doc warned (above)"
fi
# Symbols declared in the headers but missing from the sections file would
# silently get no entry.
grep -v -E '^<' $module-decl-list.txt | sed '/^$/d' | sort -u >declared.txt
grep -v -E '^<' $module-sections.txt | sed '/^$/d' | sort -u >listed.txt
if ! comm -23 declared.txt listed.txt | diff /dev/null - >/dev/null; then
  report "declared but not in docs/$module-sections.txt: $(comm -23 declared.txt listed.txt | tr '\n' ' ')"
fi
if ! grep -q '^0 symbols incomplete' $module-undocumented.txt ||
   ! grep -q '^0 not documented' $module-undocumented.txt; then
  cat $module-undocumented.txt >&2
  report "undocumented symbols or parameters (above)"
fi
for f in unused undeclared; do
  if [ -s $module-$f.txt ]; then
    cat $module-$f.txt >&2
    report "$f symbols (above, $module-$f.txt)"
  fi
done
[ $failed -eq 0 ] || exit 1
echo "build-reference: $(grep -o "^[0-9]* symbols documented" $module-undocumented.txt), none incomplete or missing; HTML in $out/html"
