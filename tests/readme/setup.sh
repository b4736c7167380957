#!/bin/sh
# Files the README's examples name, with the times its prose gives them; run
# in each example block's folder before its commands, on the real clock.
set -e
touch -d '2024-01-02 18:45:10 UTC' backup.zip
mkdir -p backups
for day in 03 07 08; do
  touch -d "2024-01-$day 02:00:00 UTC" "backups/db-2024-01-$day.zip"
done
