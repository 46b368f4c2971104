# shellcheck shell=bash
# Sourced by the scripts that run Tessaro's Windows programs under Wine. start_wine_session makes
# one Wine prefix for the run in a temporary folder, on an Xvfb display of its own (1600 x 1000,
# 24 bits) with a window manager; its wineserver stays up for the whole run (so each program
# starts quickly), and everything is ended and removed when the script exits. It exports
# DISPLAY, WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES for the programs run after it.

wine_run_dir=
wine_xvfb_pid=
wine_wm_pid=

finish_wine_session() {
  [[ -n $wine_run_dir ]] || return 0
  WINEPREFIX="$wine_run_dir/prefix" wineserver -k 2>/dev/null || true
  local pid
  for pid in $wine_wm_pid $wine_xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$wine_run_dir"
}

start_wine_session() {
  wine_run_dir=$(mktemp -d -t tessaro-wine.XXXXXX)
  trap finish_wine_session EXIT

  # A free display number: the first whose lock file is not there.
  local display=70
  while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >"$wine_run_dir/xvfb.log" 2>&1 &
  wine_xvfb_pid=$!
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.05; done
  export DISPLAY=":$display"
  openbox >"$wine_run_dir/openbox.log" 2>&1 &
  wine_wm_pid=$!

  export WINEPREFIX="$wine_run_dir/prefix"
  export WINEDEBUG=-all
  # No Mono or Gecko installers: Tessaro's programs need neither .NET nor a web engine.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # The server is made persistent before anything starts it: once wineboot has started one,
  # wineserver -p only finds it running and fails.
  mkdir -p "$WINEPREFIX"
  wineserver -p
  wine wineboot --init >/dev/null 2>&1
}
