# Sourced by ./test: run_shellcheck reads every script the installer runs (the steps' own), the
# fixtures' (the sample port's, the shims) and the tools' own, and fails on any finding.

# Prints the scripts, one a line, from the repository's top folder.
shellcheck_scripts() {
  local file
  for file in installer/Sources/GalvorinInstaller/Installer/Steps/*/*.sh \
              installer/Tests/Fixtures/*.sh installer/Tests/Fixtures/SamplePort/port/*.sh \
              installer/Tests/Fixtures/SamplePort/port/scripts/*.sh installer/Tests/Fixtures/Shims/* \
              tools/*.sh test run .ci/run; do
    [ -f "$file" ] && echo "$file"
  done
}

run_shellcheck() {
  local scripts=() file
  while IFS= read -r file; do scripts+=("$file"); done < <(shellcheck_scripts)
  echo "shellcheck: ${#scripts[@]} scripts"
  # Every one of them is bash (a Mac's is 3.2); sourced files are followed from the top folder.
  shellcheck --shell=bash --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
}
