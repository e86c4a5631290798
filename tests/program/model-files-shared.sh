#!/usr/bin/env bash
# The real models of the shared fixtures written back as model files, as model-files does with the
# generator's: each round trip draws byte for byte the source's pictures (tests/program/round_trip.sh).
# The written files go beside copies of them.
#   model-files-shared.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/round_trip.sh"

if [ ! -d "$fixtures/ms3d" ]; then
    echo "SKIP: no $fixtures/ms3d, so the shared models are not written back"
    exit 77
fi
cp -r "$fixtures/ms3d" "$work/shared"
while IFS= read -r -d '' source; do
    round_trip "$source"
done < <(find "$work/shared" -name '*.txt' -print0)
echo "PASS: $case_name"
