# Sourced by assets/<group>/build.sh to check its arguments before anything
# is written: an output folder must never be taken from an option.
#   build_args "USAGE" MAX_ARGS "$@"
# --help (or -h) prints the usage and exits 0; an unknown option, no output
# folder or more than MAX_ARGS arguments ("any": no limit) print it on
# stderr and exit 2.
build_args() {
  local usage=$1 max=$2 arg
  shift 2
  for arg in "$@"; do
    case "$arg" in
      -h|--help) echo "usage: $usage"; exit 0 ;;
      -*) echo "$(basename "$0"): unknown option $arg" >&2; echo "usage: $usage" >&2; exit 2 ;;
    esac
  done
  if [ $# -eq 0 ] || { [ "$max" != any ] && [ $# -gt "$max" ]; }; then
    echo "usage: $usage" >&2
    exit 2
  fi
}
