#!/usr/bin/env bash
# Builds the MSI and installs it the way deployment tools run msiexec, with
# Wine's own msiexec in a fresh Wine prefix:
#   - a silent install puts the files into C:\Program Files\brezzet and that
#     folder at the front of the system PATH, and a new cmd finds brezzet;
#   - a newer package (the same programs, the version's last number one
#     higher) and a rebuild of it replace the installed one: one product stays
#     registered, and a translation file beside brezzet.exe survives;
#   - the older package then refuses to install;
#   - a silent removal takes the folder and the PATH entry away and leaves the
#     rest of PATH as it was.
# The packages' tables are checked first (tools/msi-check.sh). Exits non-zero
# at the first failure, with a line saying what failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

fail() { echo "msi-test: $*" >&2; exit 1; }

scratch=$(mktemp -d)
cleanup() {
  if [ -d "$scratch/prefix" ]; then WINEPREFIX=$scratch/prefix wineserver -k 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The project's package, then the newer one twice: two builds of one version
# differ in their ProductCode only.
msi=$(tools/build-msi.sh)
version=${msi##*/brezzet-}
version=${version%-x64.msi}
IFS=. read -r major minor patch <<<"$version"
newer_version=$major.$minor.$((patch + 1))
newer=$(tools/build-msi.sh --version="$newer_version" --output="$scratch/newer")
rebuilt=$(tools/build-msi.sh --version="$newer_version" --output="$scratch/rebuilt")
tools/msi-check.sh "$msi" "$version"
tools/msi-check.sh "$newer" "$newer_version"
# Windows counts a component's installs by its GUID: every build must carry
# the same ones, and a new ProductCode.
component_table() { msiinfo export "$1" Component; }
[ "$(component_table "$msi")" = "$(component_table "$newer")" ] ||
  fail "the components differ between two builds (their GUIDs must stay)"
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
[ "$(product_code "$newer")" != "$(product_code "$rebuilt")" ] ||
  fail "two builds have the same ProductCode"

# One prefix for the whole test, its server kept running between the steps.
# Creating a prefix takes a while and waits on timers: never run this under
# faketime.
WINEPREFIX=$scratch/prefix
WINEDEBUG=-all
WINEDLLOVERRIDES=mscoree,mshtml= # no Mono or Gecko to ask for
HOME=${HOME:-$scratch}
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES HOME
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i </dev/null >/dev/null 2>&1 || fail "wineboot could not create a Wine prefix"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
program_folder=$WINEPREFIX/drive_c/Program\ Files/brezzet
program_folder_windows='C:\Program Files\brezzet\'

# msiexec ACTION MSI: runs it silently with a full log, and exits with its
# status (Wine passes on 1603, a failed install, as 67).
log=0
msiexec() {
  log=$((log + 1))
  wine msiexec "$1" "$(windows_path "$2")" /qn '/l*v' "$(windows_path "$scratch/msiexec-$log.log")" \
    </dev/null >/dev/null 2>&1
}
msiexec_or_fail() {
  local status=0
  msiexec "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 15 "$scratch/msiexec-$log.log" >&2 2>/dev/null || true
    fail "msiexec $1 $(basename "$2") /qn exited with $status"
  fi
}

# The system PATH as "TYPE<tab>VALUE", straight from the registry.
system_path() {
  wine reg query 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment' /v PATH \
    </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^    PATH    \(REG_[A-Z_]*\)    /\1\t/p'
}

# The Programs and Features entries named brezzet, each as its key's lines of
# "reg export".
arp_entries() {
  local file=$scratch/uninstall.reg
  rm -f "$file"
  wine reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    "$(windows_path "$file")" /y </dev/null >/dev/null 2>&1 || true
  [ -f "$file" ] || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' | awk '
    /^\[/ { if (block != "" && mine) printf "%s", block; block = ""; mine = 0 }
    { block = block $0 "\n" }
    $0 == "\"DisplayName\"=\"brezzet\"" { mine = 1 }
    END { if (mine) printf "%s", block }'
}
arp_count() { arp_entries | grep -c '^\[' || true; }

# run EXPECTED COMMAND...: runs a command line in a new cmd, in a folder
# without the programs, and compares every byte it prints.
run() {
  local expected=$1 actual
  shift
  actual=$(cd "$scratch" && "$root/tools/wine-run.sh" cmd /c "$@" | od -An -c)
  [ "$actual" = "$(printf '%s' "$expected" | od -An -c)" ] ||
    fail "cmd /c $* printed:$actual"
}

path_before=$(system_path)
[ -n "$path_before" ] || fail "the fresh prefix has no system PATH"

# A silent install, then a new cmd that finds the programs through PATH alone.
msiexec_or_fail /i "$msi"
for file in brezzet.exe greeting.exe LICENSE.txt README.md; do
  [ -f "$program_folder/$file" ] || fail "the install did not put $file into $program_folder_windows"
done
path_installed=$(system_path)
[ "$path_installed" = "${path_before%%$'\t'*}"$'\t'"$program_folder_windows;${path_before#*$'\t'}" ] ||
  fail "the install made PATH '$path_installed' of '$path_before'"
run "brezzet $version"$'\r\n' brezzet --version
run "2024-01-15T10:30:05Z" brezzet -iso -at:2024-01-15T10:30:05Z -utc
[ "$(arp_count)" -eq 1 ] || fail "the install made $(arp_count) Programs and Features entries"
entry=$(arp_entries)
for line in "\"DisplayVersion\"=\"$version\"" '"NoModify"=dword:00000001' '"NoRepair"=dword:00000001' \
    "\"InstallLocation\"=\"${program_folder_windows//\\/\\\\}\""; do
  grep -qxF "$line" <<<"$entry" || fail "the Programs and Features entry lacks $line"
done

# A translation file of the user's, beside the program.
printf 'LANGUAGE "de-DE";\r\n"date\\vMay", "Wonnemond";\r\n' >"$scratch/de-DE.tr"
cp "$scratch/de-DE.tr" "$program_folder/de-DE.tr"

# The newer package over it, then its rebuild over that: each time one entry,
# of the newer version, and PATH as after the first install.
for package in "$newer" "$rebuilt"; do
  msiexec_or_fail /i "$package"
  [ "$(arp_count)" -eq 1 ] || fail "after $(basename "$package") $(arp_count) products are registered"
  arp_entries | grep -qxF "\"DisplayVersion\"=\"$newer_version\"" ||
    fail "after $(basename "$package") the registered version is not $newer_version"
  [ "$(system_path)" = "$path_installed" ] ||
    fail "after $(basename "$package") PATH is '$(system_path)'"
done
cmp -s "$scratch/de-DE.tr" "$program_folder/de-DE.tr" ||
  fail "the translation file beside brezzet.exe did not survive the upgrade"
run "brezzet $version"$'\r\n' brezzet --version

# The older package refuses to replace the newer one.
if msiexec /i "$msi"; then fail "the older package installed over the newer one"; fi
arp_entries | grep -qxF "\"DisplayVersion\"=\"$newer_version\"" ||
  fail "the refused downgrade changed the registered product"
[ -f "$program_folder/brezzet.exe" ] || fail "the refused downgrade removed brezzet.exe"

# Silent removal: the user's file goes first (removal leaves files it did not
# install), then the folder and the PATH entry are gone and PATH is as before,
# byte for byte and of the same registry type.
rm "$program_folder/de-DE.tr"
msiexec_or_fail /x "$rebuilt"
[ ! -e "$program_folder" ] || fail "the removal left $program_folder_windows: $(ls -A "$program_folder")"
[ "$(arp_count)" -eq 0 ] || fail "the removal left a Programs and Features entry"
path_after=$(system_path)
[ "$path_after" = "$path_before" ] || fail "the removal made PATH '$path_after' of '$path_before'"

echo "msi-test: $(basename "$msi") and $(basename "$newer") install, upgrade, refuse a downgrade and uninstall under Wine"
