#!/usr/bin/env bash
# make-sample-port.sh OUT
#
# Makes the sample port's two git repositories from the files beside this script:
#   OUT/framework  the recompiler (SamplePort/framework), branch main
#   OUT/port       the port (SamplePort/port), branch main, with the submodule `framework`
#                  pointing at file://OUT/framework, and the wheels that its requirements.txt
#                  installs without a network (tiny pure-Python capstone and lief)
#
# Clone with:  git clone file://OUT/port FOLDER
#
# Cloning the submodule over file:// needs protocol.file.allow=always in the git config of the HOME
# that the install runs with (git refuses file:// submodules otherwise):
#   git config --global protocol.file.allow always
#
# OUT may exist; OUT/framework and OUT/port must not.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUT" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
for name in framework port; do
  if [ -e "$out/$name" ]; then
    echo "$out/$name already exists" >&2
    exit 1
  fi
done

# The repositories must not depend on who runs this: same author, no hooks, no signing.
export GIT_AUTHOR_NAME="Sample Port" GIT_AUTHOR_EMAIL="sample-port@example.invalid"
export GIT_COMMITTER_NAME="Sample Port" GIT_COMMITTER_EMAIL="sample-port@example.invalid"
git_() { git -c commit.gpgsign=false -c core.hooksPath=/dev/null -c protocol.file.allow=always "$@"; }

cp -R "$here/SamplePort/framework" "$out/framework"
git_ -C "$out/framework" init -q -b main
git_ -C "$out/framework" add -A
git_ -C "$out/framework" commit -q -m "Sample recompiler"

cp -R "$here/SamplePort/port" "$out/port"
python3 - "$out/port/wheels" <<'PY'
# Tiny pure-Python wheels, byte for byte the same on every run.
import base64, hashlib, os, sys, zipfile

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)
stamp = (2013, 9, 17, 0, 0, 0)


def record_line(name, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return "%s,sha256=%s,%d" % (name, digest, len(data))


for module, version in (("capstone", "0.1.0"), ("lief", "0.1.0")):
    info = "%s-%s.dist-info" % (module, version)
    files = {
        "%s/__init__.py" % module:
            '"""Stand-in for %s in the sample port: importable, does nothing."""\n'
            '__version__ = "%s"\n' % (module, version),
        info + "/METADATA":
            "Metadata-Version: 2.1\nName: %s\nVersion: %s\nSummary: sample stand-in\n" % (module, version),
        info + "/WHEEL":
            "Wheel-Version: 1.0\nGenerator: make-sample-port\nRoot-Is-Purelib: true\nTag: py3-none-any\n",
    }
    records = [record_line(name, text.encode()) for name, text in files.items()]
    files[info + "/RECORD"] = "\n".join(records + [info + "/RECORD,,"]) + "\n"
    path = os.path.join(folder, "%s-%s-py3-none-any.whl" % (module, version))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as wheel:
        for name, text in files.items():
            entry = zipfile.ZipInfo(name, stamp)
            entry.external_attr = 0o644 << 16
            wheel.writestr(entry, text)
PY
git_ -C "$out/port" init -q -b main
git_ -C "$out/port" submodule --quiet add "file://$out/framework" framework
git_ -C "$out/port" add -A
git_ -C "$out/port" commit -q -m "Sample port"
# Served as the port's host serves it: a clone may leave out the files of old commits.
git_ -C "$out/framework" config uploadpack.allowFilter true
git_ -C "$out/port" config uploadpack.allowFilter true
echo "made $out/port (with framework from $out/framework)"
