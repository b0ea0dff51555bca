#!/usr/bin/env bash
# Lists which folder of src/ includes which, and fails when the layering is
# broken: src/core includes only src/core, src/runtime no window folder, and
# the window folders (app, reference, chooser, quickref, strategy) form no
# include cycle.
set -euo pipefail
cd "$(dirname "$0")/../src"

windows="app reference chooser quickref strategy"
edges=$(grep -rEo '^#include "[a-z]+/' --include='*.h' --include='*.cpp' core runtime $windows |
  sed -E 's|^([a-z]+)/[^:]*:#include "([a-z]+)/$|\1 \2|' | awk '$1 != $2' | sort -u)

echo "$edges" | sed 's/ / -> /'
status=0
if echo "$edges" | grep -q '^core '; then
  echo "src/core includes another folder" >&2
  status=1
fi
if echo "$edges" | grep -Eq "^runtime ($(echo $windows | tr ' ' '|'))$"; then
  echo "src/runtime includes a window folder" >&2
  status=1
fi
# tsort fails on a cycle and names the folders on it.
if ! echo "$edges" | grep -E "^($(echo $windows | tr ' ' '|')) " | tsort >/dev/null; then
  echo "the window folders include each other in a cycle" >&2
  status=1
fi
[ $status -eq 0 ] && echo "no include cycle between the window folders"
exit $status
