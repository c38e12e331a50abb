#!/bin/sh
# Compiler launcher of the header checks: a header is only parsed and checked (no code is
# generated), and the object file the build expects is left as an empty stamp, so an
# unchanged header is not checked again in this build folder. Through ccache when it is
# installed: a check that passed is kept in its cache (outside the checkout, ~/.cache/ccache)
# under the header's text, everything it includes and the flags, so another clone or a
# fresh build folder checks again only the headers whose text or includes changed. The
# compiler's own list of the files it read (-MD) keys the check: no second preprocessing.
out=
prev=
for a in "$@"; do
  [ "$prev" = "-o" ] && out=$a
  prev=$a
done
if command -v ccache >/dev/null 2>&1; then
  CCACHE_DEPEND=1 ccache "$@" -fsyntax-only || exit $?
else
  "$@" -fsyntax-only || exit $?
fi
[ -n "$out" ] && : > "$out"
