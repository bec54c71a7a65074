#!/bin/sh
# A step of the real program as the operator's keys reach it, through the window system.
#
# Inside a network namespace of its own (tests/support/netns-run.sh, so the phone remote never
# announces on this machine's interfaces): Xvfb 5760x1080 with three monitors (OPERATOR,
# AUDIENCE, STAGE, 1920x1080 each), openbox, the program on the show qiv-bench-stepshow makes
# (the audience and the stage display full screen on their monitors, the main window with its
# panels as they open), the first song sent live with one Right. Then, for each measure named,
# qiv-bench-stepprobe presses Right and Left 100 times at 400 ms and polls the audience
# monitor's pixels: key -> changed pixels p50/p90/p99/max and the GUI thread's CPU per step.
# The probe captures the region when the server reports drawing over it (XDamage); with
# QIV_REALSTEP_DETECT=poll it captures back to back, as it did before (which keeps the server
# busy with its 8 MB captures while the program's drawing waits); a measure named with "-poll"
# (plain-poll, self-poll) captures back to back whatever QIV_REALSTEP_DETECT says.
#
#   plain   nothing else
#   self    no key: the probe's own window over the audience monitor puts a new picture at a
#           known moment; what the server and the probe add to any change (the figures' floor)
#   stage   plain, the stage display's monitor polled in place of the audience's
#   phone   a phone (qiv-bench-stepphone) connected to the remote throughout
#   perf    plain again under `perf record --call-graph dwarf -t <GUI thread>`; the report's
#           top entries (perf-self.txt, perf-children.txt). Samples are stamped on the probe's
#           clock (CLOCK_MONOTONIC), so they can be placed by their time after each key
#   offcpu  plain again with where the GUI thread goes to sleep (`perf record -e
#           sched:sched_switch --call-graph dwarf -t <GUI thread>`; offcpu-report.txt): a wait on a
#           lock or a worker during a step shows here
#   trace   plain again with the uprobes of stepuprobes.sh recorded, and the program's and the
#           X server's socket calls (uprobes.txt; define the uprobes first:
#           benchmarks/shell/stepuprobes.sh PROGRAM)
#   idle    no key for QIV_REALSTEP_IDLE seconds (default 40): the GUI thread's CPU a second and
#           its wake-ups a second (voluntary context switches), then the same time again under
#           `perf record` at 4 kHz (idle.data; idle-self.txt, idle-children.txt): what wakes it
#           with nothing changing
#   stream  with the live stream running to an SRT listener (srt-live-transmit) in the
#           namespace: the show's one destination, sent live by a schedule entry at start;
#           measured once the listener receives. Run it on its own: the stream stays up.
#
# Usage: benchmarks/shell/realstep.sh BUILD_DIR [OUT_DIR] [MEASURE...]   (default: plain phone)
# QIV_REALSTEP_PROGRAM runs another build of the program (a before/after pair, back to back),
# QIV_REALSTEP_PROBE another probe; QIV_REALSTEP_STEPS changes the number of steps;
# QIV_REALSTEP_PHONE=1 keeps a phone connected through every measure (`perf` with a phone).
# Aims: key -> pixels p50 < 16 ms, p99 < 33 ms; GUI-thread CPU per step < 8 ms.
#
# The run is a session of its own, as a desktop starts the program: with the kernel's automatic
# scheduler groups, the program, Xvfb and the probe then share no group's CPU time with other
# work of the shell that started the measure (a build beside it).
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${QIV_REALSTEP_SESSION:-}" != 1 ]; then
  QIV_REALSTEP_SESSION=1 exec setsid -w "$0" "$@"
fi
if [ "${QIV_IN_NETNS:-}" != 1 ]; then
  exec "$here/../../tests/support/netns-run.sh" "$0" "$@"
fi
build=$(cd "${1:?usage: realstep.sh BUILD_DIR [OUT_DIR] [MEASURE...]}" && pwd)
out=${2:-/tmp/realstep}
shift; [ $# -gt 0 ] && shift
measures=${*:-plain phone}
mkdir -p "$out"
cat /proc/self/autogroup >"$out/autogroup.txt" 2>/dev/null
program=${QIV_REALSTEP_PROGRAM:-$build/src/shell/qiv-vavozarar}
probe=${QIV_REALSTEP_PROBE:-$build/benchmarks/shell/qiv-bench-stepprobe}
detects=${QIV_REALSTEP_DETECT:-damage}
phone=$build/benchmarks/shell/qiv-bench-stepphone
show=$build/benchmarks/shell/qiv-bench-stepshow
steps=${QIV_REALSTEP_STEPS:-100}

root=$(mktemp -d /tmp/realstep.XXXXXX)
export HOME=$root XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data \
  XDG_CACHE_HOME=$root/cache XDG_RUNTIME_DIR=$root/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

pids=""
cleanup() {
  for p in $pids; do kill "$p" 2>/dev/null; done
  sleep 1
  for p in $pids; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$root"
}
trap cleanup EXIT INT TERM

exec 3>"$root/displayfd"
Xvfb -displayfd 3 -screen 0 5760x1080x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
xvfb=$!
pids="$pids $xvfb"
for i in $(seq 1 100); do [ -s "$root/displayfd" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$root/displayfd")
# -noreset: the monitors stay when the last client leaves.
xrandr --setmonitor OPERATOR 1920/508x1080/286+0+0 screen
xrandr --setmonitor AUDIENCE 1920/508x1080/286+1920+0 none
xrandr --setmonitor STAGE 1920/508x1080/286+3840+0 none
xrandr --listmonitors >"$out/monitors.txt"
openbox >"$out/openbox.log" 2>&1 &
pids="$pids $!"
sleep 1

streamurl=""
case " $measures " in
  *" stream "*)
    streamurl="srt://127.0.0.1:9710?latency=120"
    srt-live-transmit -q "srt://:9710?mode=listener&latency=120" file://con \
      >"$root/received.ts" 2>"$out/srt.log" &
    pids="$pids $!"
    ;;
esac
"$show" AUDIENCE STAGE $streamurl || { echo "realstep: the show was not made" >&2; exit 1; }
QIV_NO_SPLASH=1 QIV_NO_LAUNCH_SHEETS=1 QT_QPA_PLATFORM=xcb "$program" >"$out/program.log" 2>&1 &
app=$!
pids="$app $pids"
# Up once the main window is mapped and the output windows had their time to open.
for i in $(seq 1 300); do
  xdotool search --onlyvisible --pid "$app" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 6
main=$(xdotool search --onlyvisible --pid "$app" --name "QIV Vavozarar" 2>/dev/null | head -n1)
if [ -n "$main" ]; then
  xdotool windowsize --sync "$main" 1920 1050 windowmove "$main" 0 0 2>/dev/null
  xdotool windowactivate --sync "$main" 2>/dev/null
fi
sleep 1
# A picture of the whole screen, to look at (ffmpeg is already a dependency).
shot() {
  ffmpeg -loglevel error -y -f x11grab -video_size 5760x1080 -i "$DISPLAY" -frames:v 1 \
    "$out/$1" 2>>"$out/shots.log" || true
}
shot before-live.png
xdotool key Right
sleep 3
shot live.png
if [ "${QIV_REALSTEP_PHONE:-}" = 1 ]; then
  "$phone" ws://127.0.0.1:7001/ 3600 >"$out/phone-all.log" 2>&1 &
  phoneall=$!
  pids="$phoneall $pids"
  sleep 3
fi

run_probe() { # name [region [probe options...]]
  name=$1 region=${2:-1920,0,1920,1080}
  [ "$detect" = poll ] && [ "$detects" != poll ] && name=$name-poll
  shift; [ $# -gt 0 ] && shift
  echo "== $name ($(cut -d' ' -f1-3 /proc/loadavg))" | tee -a "$out/summary.txt"
  "$probe" --pid "$app" --region "$region" --steps "$steps" --detect "$detect" "$@" \
    >"$out/$name.txt" 2>&1
  grep -v '^step' "$out/$name.txt" | tee -a "$out/summary.txt"
}

probe_recorded() { # name perf-pid: the probe's steps while that perf record runs
  sleep 1
  run_probe "$1"
  kill -INT "$2" 2>/dev/null; wait "$2" 2>/dev/null
}

for measure in $measures; do
  detect=$detects
  case $measure in *-poll) detect=poll; measure=${measure%-poll} ;; esac
  case $measure in
    plain) run_probe plain ;;
    self) run_probe self 1920,0,1920,1080 --keys self ;;
    stage) run_probe stage 3840,0,1920,1080 ;;
    phone)
      "$phone" ws://127.0.0.1:7001/ 600 >"$out/phone.log" 2>&1 &
      phonepid=$!
      sleep 3
      run_probe phone
      kill "$phonepid" 2>/dev/null; wait "$phonepid" 2>/dev/null
      cat "$out/phone.log" | tee -a "$out/summary.txt"
      ;;
    stream)
      for i in $(seq 1 120); do [ -s "$root/received.ts" ] && break; sleep 0.5; done
      if [ ! -s "$root/received.ts" ]; then
        echo "realstep: the stream did not reach the listener" | tee -a "$out/summary.txt"
        continue
      fi
      sleep 3
      run_probe stream
      echo "stream: $(stat -c %s "$root/received.ts") bytes received" | tee -a "$out/summary.txt"
      # The stream's last picture as the listener received it, to look at.
      ffmpeg -loglevel error -sseof -1 -i "$root/received.ts" -frames:v 1 -y \
        "$out/stream-frame.png" 2>>"$out/srt.log"
      ;;
    trace)
      # The uprobes stepuprobes.sh defines, stamped on the probe's clock: where a step's time
      # goes between the key and the audience window's flush (uprobes.txt).
      perf record -k CLOCK_MONOTONIC -e 'probe_qiv:*' -e 'probe_libQt6Gui:*' \
        -e 'probe_libQt6Widgets:*' -e sched:sched_switch -e 'syscalls:sys_enter_writev' \
        -e 'syscalls:sys_enter_sendmsg' -e 'syscalls:sys_enter_recvmsg' \
        -e 'syscalls:sys_exit_recvmsg' -e 'syscalls:sys_enter_epoll_wait' -p "$app,$xvfb" \
        -o "$out/trace.data" >"$out/trace-record.log" 2>&1 &
      probe_recorded trace $!
      perf script -i "$out/trace.data" -F tid,time,event,trace >"$out/uprobes.txt" 2>/dev/null
      ;;
    offcpu)
      perf record -k CLOCK_MONOTONIC -e sched:sched_switch --call-graph dwarf,16384 -t "$app" -o "$out/offcpu.data" \
        >"$out/offcpu-record.log" 2>&1 &
      probe_recorded offcpu $!
      perf report -i "$out/offcpu.data" --stdio --no-children --percent-limit 1 -G \
        >"$out/offcpu-report.txt" 2>/dev/null
      ;;
    idle)
      secs=${QIV_REALSTEP_IDLE:-40}
      task=/proc/$app/task/$app
      echo "== idle ($(cut -d' ' -f1-3 /proc/loadavg))" | tee -a "$out/summary.txt"
      ns0=$(cut -d' ' -f1 "$task/schedstat")
      cs0=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")
      sleep "$secs"
      ns1=$(cut -d' ' -f1 "$task/schedstat")
      cs1=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")
      awk -v ns="$((ns1 - ns0))" -v cs="$((cs1 - cs0))" -v s="$secs" 'BEGIN {
        printf "idle_gui_cpu_ms_per_s %.3f wakeups_per_s %.2f (over %d s)\n", ns / 1e6 / s, cs / s, s }' \
        | tee -a "$out/summary.txt"
      perf record -k CLOCK_MONOTONIC --call-graph dwarf,16384 -F 4000 -t "$app" -o "$out/idle.data" \
        >"$out/idle-record.log" 2>&1 &
      idleperf=$!
      sleep "$secs"
      kill -INT "$idleperf" 2>/dev/null; wait "$idleperf" 2>/dev/null
      perf report -i "$out/idle.data" --stdio --no-children --percent-limit 1 -G \
        >"$out/idle-self.txt" 2>/dev/null
      perf report -i "$out/idle.data" --stdio --children --percent-limit 1 -g none \
        >"$out/idle-children.txt" 2>/dev/null
      ;;
    perf)
      perf record -k CLOCK_MONOTONIC --call-graph dwarf,16384 -F 1000 -t "$app" -o "$out/perf.data" >"$out/perf-record.log" 2>&1 &
      probe_recorded perf $!
      perf report -i "$out/perf.data" --stdio --no-children --percent-limit 1 -G \
        >"$out/perf-self.txt" 2>/dev/null
      perf report -i "$out/perf.data" --stdio --children --percent-limit 2 -g none \
        >"$out/perf-children.txt" 2>/dev/null
      ;;
  esac
done
shot after.png
if [ -n "${phoneall:-}" ]; then
  kill "$phoneall" 2>/dev/null; wait "$phoneall" 2>/dev/null
  cat "$out/phone-all.log" | tee -a "$out/summary.txt"
fi
echo "realstep: figures in $out/summary.txt"
