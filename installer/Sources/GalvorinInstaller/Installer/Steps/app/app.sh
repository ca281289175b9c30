# shellcheck shell=bash
# Makes the finished app with the port's bundling script.
# Expects: the code folder as the working folder, the game built; $1 the app the bundling makes,
# relative to the code folder.
# Leaves: that app, made by this run, or the line that says where the port's log is (exit 1).
# The app of an earlier build goes first, so that the test after the bundling sees only what this run
# made: a bundling that ends well and makes nothing must not pass on an old app.
if ! { rm -rf "$1" && bash scripts/bundle.sh && [ -d "$1" ]; }; then
  echo 'the app was not made: see logs/bundle.log'
  exit 1
fi
