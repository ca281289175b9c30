# shellcheck shell=bash
# Sourced by ./test. Apple's clang compiles against libc++, which lacks parts of C++20 that GNU's
# library has (libc++ 16, Xcode 15's, keeps <stop_token> and std::jthread behind a switch), so a
# source that builds here can fail on every Mac. This lane compiles every portable source again,
# syntax only, with clang 16 and libc++ 16, the closest stand-ins Debian has, using the flags the
# normal build recorded in compile_commands.json. A Mac's own build covers this, so it is skipped
# there.

LIBCXX_CLANG=${GALVORIN_LIBCXX_CLANG:-clang++-16}

# Compiles the sources the build in $1 recorded; answers non-zero on the first file that fails, after
# trying them all.
check_with_libcxx() {
  local build_dir=$1
  if [ ! -f "$build_dir/compile_commands.json" ]; then
    echo "libc++ lane: $build_dir/compile_commands.json is missing" >&2
    return 1
  fi
  python3 - "$build_dir/compile_commands.json" "$LIBCXX_CLANG" "$(job_count)" <<'PYTHON'
import concurrent.futures, json, os, shlex, subprocess, sys

database, clang, jobs = sys.argv[1], sys.argv[2], int(sys.argv[3])
# The platform files of the desktop and of the rehearsal are built only off a Mac; Apple's own
# never appear here. What the build generates (moc, rcc) is not ours to check.
build = os.path.dirname(os.path.abspath(database)) + os.sep
skipped = ("/App/Desktop/",)
entries = [e for e in json.load(open(database))
           if e["file"].endswith(".cpp") and not e["file"].startswith(build)
           and not any(s in e["file"] for s in skipped)]

def command_of(entry):
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept, drop_next = [], False
    for word in words[1:]:
        if drop_next:
            drop_next = False
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            drop_next = True
            continue
        if word in ("-c", "-MD", "-MMD") or word.startswith("-fsanitize"):
            continue
        kept.append(word)
    return [clang, "-stdlib=libc++", "-fsyntax-only", "-Wno-unused-command-line-argument"] + kept

def check(entry):
    result = subprocess.run(command_of(entry), cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], result.returncode, result.stderr

failed = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for path, status, errors in pool.map(check, entries):
        if status != 0:
            failed += 1
            sys.stderr.write(errors)
            print("libc++ lane: FAILED " + path)
print("libc++ lane: %d of %d sources compile with %s and libc++" % (len(entries) - failed, len(entries), clang))
sys.exit(1 if failed or not entries else 0)
PYTHON
}
