#!/bin/sh
# Compiler launcher of the header checks: a header is only parsed and checked (no code is
# generated), and the object file the build expects is left as an empty stamp, so an
# unchanged header is not checked again.
out=
prev=
for a in "$@"; do
  [ "$prev" = "-o" ] && out=$a
  prev=$a
done
"$@" -fsyntax-only || exit $?
[ -n "$out" ] && : > "$out"
