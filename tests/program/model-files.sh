#!/usr/bin/env bash
# Model files written back as a user writes them, with no display: each text and binary model the
# generator makes, and the sample, into FILE.txt and FILE.ms3d, and each of those into the other,
# draws byte for byte the source's pictures; a file written into another folder still finds its
# maps (tests/program/round_trip.sh).
#   model-files.sh BRONTAVEL MAKE_MODEL ASSETS FIXTURES
set -euo pipefail
source "$(dirname "$0")/helpers.sh"
source "$(dirname "$0")/round_trip.sh"

m=$work/m
mkdir -p "$m"
for kind in pillar bar bob posed floor; do mkdir "$m/$kind" && "$make_model" "$kind" "$m/$kind" >/dev/null; done
for kind in starship pillar bar; do mkdir "$m/binary-$kind" && "$make_model" binary "$kind" "$m/binary-$kind" >/dev/null; done
mkdir "$m/sample" && cp "$assets"/enterprise.txt "$assets"/*.tga "$m/sample/"
for source in "$m"/*/*.txt "$m"/binary-*/*.ms3d; do
    case $source in *twin.txt) continue ;; esac
    round_trip "$source"
done
echo "PASS: $case_name"
