# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Everything it prints goes to standard error.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$ROOT/scripts/packages.sh"

# The command that CTest is started through, if any.
TEST_LAUNCHER=()

say() { echo "$*" >&2; }

fail() {
  say "$*"
  exit 1
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    fail "There is no sudo here. Install them as root with apt-get, then try again."
  fi
}

# install_packages PACKAGE...: installs those that are missing, and never removes any.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    say "This is not Debian, so its packages are taken to be installed: see scripts/packages.sh."
    return
  fi
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing missing packages: ${missing[*]}"
  as_root apt-get update -qq >&2 || say "The package lists could not be refreshed; trying with the old ones."
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}" >&2
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  local folder=$1
  shift
  cmake -S "$ROOT" -B "$ROOT/$folder" -G Ninja --log-level=WARNING "$@" >/dev/null
}

# build FOLDER [TARGET...]: everything, without a target. It prints nothing when all is up to date.
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
build() {
  local folder=$1
  shift
  cmake --build "$ROOT/$folder" --target "${@:-all}" |
    sed --unbuffered -E '/Re-checking globbed directories|Reading the revision|no work to do/d' >&2
}

# run_tests FOLDER [CTEST OPTION...]: in parallel, with no display. CTEST_PARALLEL_LEVEL limits the number of jobs.
run_tests() {
  local folder=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "${TEST_LAUNCHER[@]}" ctest --test-dir "$ROOT/$folder" \
    --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error --timeout 1200 "$@"
}
