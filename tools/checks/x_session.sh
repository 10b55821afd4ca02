# Sourced by the checks that run a program under Xvfb: a private X server and a session bus with
# the AT-SPI bus on it, their sockets and logs in the caller's scratch folder $tmp. The caller
# stops what they start, by the ids they leave in xvfb_pid, bus_pid and launcher_pid; each returns
# 1 with a message on stderr when what it starts does not come up. $check names the caller.

# Waits up to $2 seconds for the file $1 to have something in it.
wait_for_file() {
  for _ in $(seq $(($2 * 10))); do [ -s "$1" ] && return 0; sleep 0.1; done
  echo "$check: nothing in $(basename "$1") after $2 s" >&2
  return 1
}

# An X server on the first free display, reachable only with this check's cookie, its screen
# ${1:-1024x768} pixels. The server takes every cookie in its file, so the entry's display number
# does not matter until clients look it up.
start_xvfb() {
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  : >"$tmp/server.auth"
  xauth -q -f "$tmp/server.auth" add :0 . "$cookie"
  Xvfb -displayfd 3 -auth "$tmp/server.auth" -nolisten tcp -screen 0 "${1:-1024x768}x24" \
    3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for_file "$tmp/display" 10 || return 1
  export DISPLAY=:$(cat "$tmp/display")
  export XAUTHORITY=$tmp/client.auth
  : >"$XAUTHORITY"
  xauth -q add "$DISPLAY" . "$cookie"
}

# A session bus that starts nothing by itself, so all that runs on it was started here; then the
# AT-SPI bus launcher on it, ready before the program looks for it.
start_accessibility_bus() {
  cat >"$tmp/session-bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$tmp/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$tmp/session-bus.conf" --nofork --print-address=4 \
    4>"$tmp/bus-address" >"$tmp/bus.log" 2>&1 &
  bus_pid=$!
  wait_for_file "$tmp/bus-address" 10 || return 1
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$tmp/bus-address")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/launcher.log" 2>&1 &
  launcher_pid=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$check: no AT-SPI bus after 10 s" >&2
  return 1
}
