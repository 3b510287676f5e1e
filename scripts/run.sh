#!/usr/bin/env bash
# Sets everything up on Debian 12, builds Zettelwerk and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
exec build/app/zettelwerk
