#!/usr/bin/env bash
# Runs a command under an X server and a window manager of its own (Xvfb and openbox, a
# 1366 x 768 screen, as the counter's), so its windows get the keyboard focus, lose it to a
# message box and get it back as at the counter; both are stopped when the command ends.
# One server a run: two test programs on one display would take the focus from each other.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/tamsell-x.XXXXXX")
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset >"$dir/xvfb.log" 2>&1 &
xpid=$!
exec 3>&-
stop() {
  [ -n "${wpid:-}" ] && kill "$wpid" 2>/dev/null
  kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT INT TERM
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$dir/display")"
openbox --config-file /dev/null >"$dir/wm.log" 2>&1 &
wpid=$!
# the window manager is up once it has named itself on the root window
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
sleep 0.2  # and manages the windows that map from now on
export QT_QPA_PLATFORM=xcb
"$@"
