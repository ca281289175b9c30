#!/usr/bin/env bash
# Builds the app by hand, the way the installer does after the conversion.
set -e
cd "$(dirname "$0")"
PATH="$PWD/.venv/bin:$PATH" make -j"$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)" app
bash scripts/bundle.sh
