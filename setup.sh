#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds QIV Vavozarar and then runs it or its tests.
#   ./setup.sh run              build and start the program
#   ./setup.sh test [--sanitize] [--fast]
#                               build and run every test (--fast leaves out the "slow" label)
#   ./setup.sh build            only build
#   ./setup.sh fuzz             build the libFuzzer targets with clang into build-fuzz/ and
#                               run each on its seeds for a few seconds (QIV_FUZZ_SECONDS)
#   ./setup.sh package          build, then make the Debian package (build/package/*.deb)
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

mode=${1:-test}
shift || true
sanitize=OFF
fast=0
for arg in "$@"; do
  case "$arg" in
    --sanitize) sanitize=ON ;;
    --fast) fast=1 ;;
    *) echo "setup.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  while read -r pkg; do
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' tools/debian-packages.txt)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup.sh: installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  if ! command -v npm >/dev/null 2>&1; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends nodejs npm
  fi
}

# Release keeps the build tree near 3 GB; full debug information in every test
# executable takes it past 40 GB. The sanitizer build keeps it for its reports.
buildtype=Release
[ "$sanitize" = ON ] && buildtype=RelWithDebInfo
# QIV_JOBS caps the build's and the tests' parallel jobs on a shared machine.
jobs=${QIV_JOBS:-$(nproc)}

build() {
  local dir=$1
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$buildtype" -DQIV_SANITIZE="$sanitize" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
}

install_packages
builddir=build
[ "$sanitize" = ON ] && builddir=build-asan

case "$mode" in
  build)
    build "$builddir" ;;
  fuzz)
    # Only the targets and what they link: the program itself, the tests and the benchmarks
    # are not built here.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQIV_FUZZ=ON -DQIV_BUILD_TESTS=OFF -DQIV_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build build-fuzz --target qiv-fuzzers --parallel "$jobs"
    echo "fuzzers are in build-fuzz/fuzz/; running each on its seeds"
    ctest --test-dir build-fuzz --output-on-failure --parallel "$jobs" -L fuzz ;;
  run)
    build "$builddir"
    exec "$builddir/src/shell/qiv-vavozarar" ;;
  package)
    build "$builddir"
    (cd "$builddir" && cpack -G DEB)
    echo "the package is in $builddir/package/" ;;
  test)
    build "$builddir"
    # Services some tests talk to (sound server, session bus) are started here.
    if [ -x tests/support/start-services.sh ]; then
      # shellcheck disable=SC1091
      source tests/support/start-services.sh
    fi
    export QT_QPA_PLATFORM=offscreen
    if [ "$sanitize" = ON ]; then
      export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    fi
    cd "$builddir"
    # Tests against the real sound server share one server: they run after the
    # rest, one at a time. Each test runs once; a failure is a fault.
    status=0
    if [ "$fast" = 1 ]; then
      ctest --output-on-failure --parallel "$jobs" -LE 'slow|sound' || status=$?
    else
      ctest --output-on-failure --parallel "$jobs" -LE sound || status=$?
      ctest --output-on-failure -L sound || status=$?
    fi
    exit "$status" ;;
  *)
    echo "setup.sh: unknown mode $mode (run, test, build, fuzz or package)" >&2; exit 2 ;;
esac
