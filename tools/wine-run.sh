#!/bin/sh
# Runs a Windows program under Wine, the way the cross build's tests run it:
#   wine-run.sh [--prefix=DIR] PROGRAM [ARGUMENT...]
# The Wine prefix defaults to $WINEPREFIX, else ./wineprefix. Wine's own
# messages are silenced, and a terminal on standard input is replaced by
# /dev/null so that Wine does not put a console of its own in between.
prefix=
case "${1-}" in
--prefix=*)
    prefix=${1#--prefix=}
    shift
    ;;
esac
WINEPREFIX=${prefix:-${WINEPREFIX:-$PWD/wineprefix}}
WINEDEBUG=-all
NO_FAKE_STAT=1
# No Mono or Gecko: creating a prefix does not ask for them.
WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
HOME=${HOME:-$WINEPREFIX}
export WINEPREFIX WINEDEBUG NO_FAKE_STAT WINEDLLOVERRIDES HOME
if [ -t 0 ]; then exec </dev/null; fi

# A run that holds a conversation on its standard input and output
# (BREZZET_WINE_STREAM=1) runs once, with its output passed on as it comes:
# its input cannot be given a second time, nor its output held back.
if [ "${BREZZET_WINE_STREAM:-0}" = 1 ]; then exec "${WINE:-wine}" "$@"; fi

# Now and then Wine gives up before the program starts: a failing exit code
# and not a byte written. Such a run is tried again (at most three tries);
# the programs and tests run here always write something when they fail.
# The output is held back until the run counts and then passed on unchanged.
out=$(mktemp) || exit 1
err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT
for try in 1 2 3; do
    "${WINE:-wine}" "$@" >"$out" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ]; then break; fi
done
cat "$out"
cat "$err" >&2
exit "$status"
