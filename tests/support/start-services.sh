#!/usr/bin/env bash
# Sourced by setup.sh before the tests run: starts the local peers that tests
# need and exports where to find them. Each service is started only once.

# PulseAudio: a private sound server (also when run as root), with a silent
# default microphone "qiv_test_mic" and a sink "qiv_test_sink". Tests add and
# remove their own virtual sources with pactl.
qiv_start_pulseaudio() {
  # One server per checkout, so that two checkouts testing at once do not share devices.
  local tag
  tag=$(printf '%s' "$PWD" | sha1sum | cut -c1-8)
  local dir="${TMPDIR:-/tmp}/qiv-test-pulse-$(id -u)-$tag"
  mkdir -p "$dir" && chmod 700 "$dir"
  export PULSE_RUNTIME_PATH="$dir"
  export PULSE_STATE_PATH="$dir/state"
  export PULSE_SERVER="unix:$dir/native"
  if pactl info >/dev/null 2>&1; then
    return 0
  fi
  if ! command -v pulseaudio >/dev/null 2>&1; then
    echo "start-services.sh: pulseaudio is not installed; sound tests will fail" >&2
    return 0
  fi
  rm -f "$dir/native" "$dir/pid"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --system=false -n \
    --log-target=file:"$dir/pulseaudio.log" \
    --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
    --load="module-null-sink sink_name=qiv_test_sink" \
    --load="module-null-source source_name=qiv_test_mic" 2>>"$dir/pulseaudio.log" || true
  local i
  for i in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  if pactl info >/dev/null 2>&1; then
    pactl set-default-source qiv_test_mic >/dev/null 2>&1 || true
    pactl set-default-sink qiv_test_sink >/dev/null 2>&1 || true
  else
    echo "start-services.sh: PulseAudio did not start (see $dir/pulseaudio.log)" >&2
  fi
}
qiv_start_pulseaudio
