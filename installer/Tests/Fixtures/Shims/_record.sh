# Sourced by every shim: GALVORIN_SHIM_STATE is the folder where the shims keep what they were asked
# to do (calls.log, one line per call, arguments in bash's quoted form) and what they store.
shim_state=${GALVORIN_SHIM_STATE:-$HOME/.galvorin-shims}
mkdir -p "$shim_state"
{
  printf '%s' "$(basename "$0")"
  [ $# -eq 0 ] || printf ' %q' "$@"
  printf '\n'
} >> "$shim_state/calls.log"
