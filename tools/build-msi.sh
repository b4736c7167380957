#!/usr/bin/env bash
# Builds the Windows installer package brezzet-<version>-x64.msi:
#   tools/build-msi.sh [--version=X.Y.Z] [--output=DIR]
# It cross-builds the two programs (preset "windows", nothing else), stages the
# install component "programs" stripped, as the ZIP holds it, and makes the MSI
# from the WiX source that CMake wrote (cmake/windows/brezzet.wxs.in) with
# wixl. The MSI goes to DIR, by default the build folder build/windows, where
# cpack run in that folder leaves the ZIP. --version gives the package another
# version than the project's (the tests build a newer package this way).
# Prints the MSI's absolute path.
set -euo pipefail
cd "$(dirname "$0")/.."

version=
output=build/windows
for argument in "$@"; do
  case "$argument" in
    --version=*) version=${argument#--version=} ;;
    --output=*) output=${argument#--output=} ;;
    *) echo "usage: $0 [--version=X.Y.Z] [--output=DIR]" >&2; exit 2 ;;
  esac
done

tools/deps.sh build
tools/deps.sh windows
build=build/windows

cmake --preset windows >/dev/null
# The programs and the files the WiX source names, staged (cmake/msi.cmake).
cmake --build --preset windows -j "$(nproc)" --target msi_files >/dev/null
[ -n "$version" ] || version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

mkdir -p "$output"
msi=$(cd "$output" && pwd)/brezzet-$version-x64.msi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
wixl --arch x64 --define "Version=$version" --output "$scratch/brezzet.msi" "$build/msi/brezzet.wxs"

# What wixl 0.101 cannot write, put into the tables directly:
# - the PATH entry: wixl has no Environment element. The Environment table
#   puts "[INSTALLDIR]" at the front of the system PATH and takes only that
#   entry out again when brezzet.exe's component is removed; the two standard
#   actions that carry it out stand at their usual places in the sequence.
#   At the front, because Wine's msiexec takes an entry out together with the
#   separator after it: a last entry would leave its separator behind, an
#   empty entry at which Wine's cmd stops searching PATH (after an upgrade
#   brezzet would not be found). The folder holds brezzet's programs only,
#   and only administrators can write to it.
# - a rebuild of the same version replaces the installed one instead of
#   becoming a second product: the upgrade row includes its upper version
#   (MigrateFeatures 1 + VersionMaxInclusive 512), for which wixl's
#   MajorUpgrade has no attribute. The attributes are part of the row's key,
#   so the row is written anew.
# - Programs and Features shows the install folder: ARPINSTALLLOCATION is set
#   from INSTALLDIR once the folders are resolved (a type 51 action right
#   after CostFinalize); wixl writes custom actions with a deferred type and
#   after InstallFinalize.
upgrade_code=$(msiinfo export "$scratch/brezzet.msi" Property | tr -d '\r' | sed -n 's/^UpgradeCode\t//p')
msibuild "$scratch/brezzet.msi" \
  -i cmake/windows/Environment.idt \
  -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('RemoveEnvironmentStrings', 3300)" \
  -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('WriteEnvironmentStrings', 5200)" \
  -q "DELETE FROM Upgrade WHERE ActionProperty = 'WIX_UPGRADE_DETECTED'" \
  -q "INSERT INTO Upgrade (UpgradeCode, VersionMax, Attributes, ActionProperty)
      VALUES ('$upgrade_code', '$version', 513, 'WIX_UPGRADE_DETECTED')" \
  -q "INSERT INTO CustomAction (Action, Type, Source, Target)
      VALUES ('SetARPINSTALLLOCATION', 51, 'ARPINSTALLLOCATION', '[INSTALLDIR]')" \
  -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('SetARPINSTALLLOCATION', 1001)"

mv "$scratch/brezzet.msi" "$msi"
echo "$msi"
