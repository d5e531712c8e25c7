# shellcheck shell=bash
# What the scripts that run zestivo-autoplay share. They build it first, unless AUTOPLAY names the program to use.
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [[ -z ${AUTOPLAY:-} ]]; then
  install_packages "${GAME_PACKAGES[@]}"
  [[ -f $ROOT/build/build.ninja ]] || configure build -DZESTIVO_TESTS=OFF
  build build zestivo-autoplay
  AUTOPLAY=$ROOT/build/zestivo-autoplay
fi

# variants [GAME...]: a line "GAME VARIANT" for each variant of those games, or of all.
variants() {
  "$AUTOPLAY" --list-games | awk -v wanted=" $* " '
    wanted == "  " || index(wanted, " " $1 " ") { found = 1; for (v = 0; v < $2; ++v) print $1, v }
    END { if (!found) { print "There is no such game." > "/dev/stderr"; exit 1 } }'
}

# field NAME LINE: that field of a level's report.
field() {
  [[ $2 =~ \"$1\":\"?([^,\"}]*) ]] && echo "${BASH_REMATCH[1]}"
}

# kilobytes PROCESS MEASURE: VmRSS for what a running process holds, VmHWM for the most that it has held.
kilobytes() {
  awk -v measure="$2:" '$1 == measure { print $2 }' "/proc/$1/status"
}

# watch_levels COUNT ACTION [OPTION...]: plays that many levels, and after each runs ACTION PROCESS NUMBER REPORT.
watch_levels() {
  local count=$1 action=$2 reports player number report
  shift 2
  DATA=$(mktemp -d)
  trap 'rm -rf "$DATA"' EXIT
  # It is given more levels than it needs, so that it is still there to be measured after the last.
  exec {reports}< <(exec "$AUTOPLAY" --levels $((count + 100)) --data-dir "$DATA" "$@")
  player=$!
  for ((number = 1; number <= count; ++number)); do
    read -r -u "$reports" report || fail "The game ended after $((number - 1)) levels."
    if [[ $(field result "$report") == stuck || $(field exceptions "$report") != 0 ]]; then
      kill "$player" 2>/dev/null || true
      fail "$report"
    fi
    "$action" "$player" "$number" "$report"
  done
  kill "$player"
  cat <&"$reports" >/dev/null
}
