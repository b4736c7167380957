#!/usr/bin/env bash
# Reads the tables of an MSI that tools/build-msi.sh made (msitools'
# msiinfo and msiextract) and checks that they hold what the README says the
# package does:
#   tools/msi-check.sh MSI VERSION
# brezzet.exe, greeting.exe, LICENSE.txt and README.md, byte for byte as
# staged, in %ProgramFiles%\brezzet of 64-bit Windows; that folder put at
# the front of the system PATH and taken out on removal; the version, the maintainer of
# the build folder build/windows as manufacturer and contact; the fixed
# UpgradeCode with a major upgrade that refuses to downgrade; a per-machine
# package without change or repair in Programs and Features.
# Exits non-zero at the first difference, naming it.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 MSI VERSION" >&2; exit 2; }
msi=$1
version=$2
build=build/windows

fail() { echo "msi-check: $(basename "$msi"): $*" >&2; exit 1; }
[ -f "$msi" ] || fail "no such file"

# A table's rows, tab-separated, without msiinfo's three header lines.
rows() { msiinfo export "$msi" "$1" 2>/dev/null | tr -d '\r' | tail -n +4; }
has_row() { rows "$1" | grep -qxF "$2" || fail "table $1 lacks the row '$2'"; }
property() { rows Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }'; }
sequence() { rows InstallExecuteSequence | awk -F'\t' -v action="$1" '$1 == action { print $3 }'; }

# Properties: what Programs and Features shows, and how the package installs.
maintainer=$(sed -n 's/^BREZZET_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
upgrade_code='{C08125EA-1C8D-4FC4-A35A-25BCBA1DF625}'
for expected in "ProductName=brezzet" "ProductVersion=$version" \
    "Manufacturer=${maintainer% <*}" "ARPCONTACT=$maintainer" "UpgradeCode=$upgrade_code" \
    "ALLUSERS=1" "ARPNOMODIFY=1" "ARPNOREPAIR=1"; do
  name=${expected%%=*}
  actual=$(property "$name")
  [ "$actual" = "${expected#*=}" ] || fail "property $name is '$actual', not '${expected#*=}'"
done
[[ "$(property ProductCode)" =~ ^\{[0-9A-F-]{36}\}$ ]] || fail "no ProductCode"
# Per-machine installs run their actions elevated: the properties the
# upgrade rows set must pass to that side.
for name in WIX_UPGRADE_DETECTED WIX_DOWNGRADE_DETECTED; do
  [[ ";$(property SecureCustomProperties);" == *";$name;"* ]] ||
    fail "SecureCustomProperties lacks $name"
done
msiinfo suminfo "$msi" | tr -d '\r' | grep -qx 'Template: x64;1033' ||
  fail "the package is not marked x64 (summary information: Template)"

# Files: the four, each its own 64-bit component keyed by it, in
# ProgramFiles64Folder\brezzet, in a cabinet inside the MSI.
has_row Directory "INSTALLDIR	ProgramFiles64Folder	brezzet"
has_row Directory "ProgramFiles64Folder	TARGETDIR	."
files=$(rows File | cut -f3 | sort | tr '\n' ' ')
[ "$files" = "LICENSE.txt README.md brezzet.exe greeting.exe " ] || fail "files are: $files"
rows Component | awk -F'\t' '$3 != "INSTALLDIR" || int($4 / 256) % 2 != 1 || $6 != $1 ||
    length($2) != 38 || $2 !~ /^\{[0-9A-F-]*\}$/ { print; bad = 1 } END { exit bad }' >/dev/null ||
  fail "a component is not a 64-bit one in INSTALLDIR keyed by its file: $(rows Component | tr '\t\n' ' |')"
[[ "$(rows Media | cut -f4)" == "#"* ]] || fail "the cabinet is not inside the MSI"
extracted=$(mktemp -d)
trap 'rm -rf "$extracted"' EXIT
msiextract -C "$extracted" "$msi" >/dev/null
for pair in bin/brezzet.exe:brezzet.exe bin/greeting.exe:greeting.exe LICENSE.txt:LICENSE.txt \
    README.md:README.md; do
  cmp -s "$build/msi/files/${pair%%:*}" "$extracted/brezzet/${pair#*:}" ||
    fail "${pair#*:} in the MSI differs from the staged $build/msi/files/${pair%%:*}"
done

# The PATH entry: the install folder at the front of the system PATH ("=" set,
# "*" system, "-" taken out with the component, ";[~]" before what is there).
[ "$(rows Environment | wc -l)" -eq 1 ] || fail "Environment has not exactly one row"
has_row Environment "PATH	=-*PATH	[INSTALLDIR];[~]	brezzet.exe"

# Upgrades: every older or equal version is removed, a newer one detected,
# and a newer one installed stops this package with the message.
has_row Upgrade "$upgrade_code		$version		513		WIX_UPGRADE_DETECTED"
has_row Upgrade "$upgrade_code	$version			2		WIX_DOWNGRADE_DETECTED"
rows LaunchCondition | grep -q '^NOT WIX_DOWNGRADE_DETECTED	A newer version of \[ProductName\] is already installed' ||
  fail "no launch condition refuses a downgrade with a message"
has_row CustomAction "SetARPINSTALLLOCATION	51	ARPINSTALLLOCATION	[INSTALLDIR]	"

# The actions that carry this out, in an order that works: each pair is
# "first before second".
for pair in FindRelatedProducts:LaunchConditions CostFinalize:SetARPINSTALLLOCATION \
    SetARPINSTALLLOCATION:RegisterProduct InstallValidate:RemoveExistingProducts \
    RemoveExistingProducts:InstallInitialize InstallInitialize:RemoveEnvironmentStrings \
    RemoveEnvironmentStrings:RemoveFiles InstallFiles:WriteEnvironmentStrings \
    WriteEnvironmentStrings:InstallFinalize; do
  first=$(sequence "${pair%%:*}")
  second=$(sequence "${pair#*:}")
  [ -n "$first" ] || fail "InstallExecuteSequence lacks ${pair%%:*}"
  [ -n "$second" ] || fail "InstallExecuteSequence lacks ${pair#*:}"
  [ "$first" -lt "$second" ] || fail "${pair%%:*} ($first) does not come before ${pair#*:} ($second)"
done

echo "msi-check: $(basename "$msi") holds what it must"
