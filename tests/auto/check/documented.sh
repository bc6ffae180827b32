#!/bin/sh
# SPDX-License-Identifier: BSD-3-Clause
# SPDX-FileCopyrightText: 2026 The Tessary developers
#
# Every finding identifier that the checking library reports is described in docs/checks.md.
set -eu
root="$1"
ids=$(grep -ohE '(error|warning|note)\("[a-z0-9.-]+"|"check\.[a-z-]+"' "$root"/src/check/*.cpp \
      | sed -E 's/^[a-z]*\(//; s/"//g' | sort -u)
[ -n "$ids" ] || { echo "no identifiers found"; exit 1; }
status=0
for id in $ids; do
    grep -q "^| \`$id\` |" "$root/docs/checks.md" || { echo "undocumented: $id"; status=1; }
done
count=$(echo "$ids" | wc -l)
echo "$count identifiers documented"
exit $status
