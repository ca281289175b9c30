# shellcheck shell=bash
# Gives the port its own Python environment, .venv in the code folder, with the recompiler's modules.
# Expects: the code folder as the working folder; $1 the Python to make it with, $2 its version;
# $3 the Python statement that imports the recompiler's modules, $4 the line that says they are there.
# Leaves: .venv whose python3 imports them, marked finished by .venv/installer-finished.
set -e
# The environment counts as made only once the whole step has finished: the mark is written last. A
# stop at any moment before it (pip half unpacked, a module half installed) leaves no mark, and the
# environment is made again; a finished one is used as it is, even without pip.
if [ ! -x .venv/bin/python3 ] || [ ! -e .venv/installer-finished ]; then
  echo "Making .venv from $1 (Python $2)"
  "$1" -m venv --clear .venv
fi
if .venv/bin/python3 -c "$3" 2>/dev/null; then
  echo "$4"
else
  rm -f .venv/installer-finished
  .venv/bin/python3 -m pip install --progress-bar off -r requirements.txt
fi
touch .venv/installer-finished
