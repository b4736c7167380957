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
exec "${WINE:-wine}" "$@"
