# shellcheck shell=bash
# Signs the made app ad hoc and checks the signature. An Apple chip runs only signed code, and
# macOS kills an app at launch whose signature a change after the linker's broke (install_name_tool,
# strip, copied libraries): the app must not be called done unless it passes the check.
# Expects: $1 the app, relative to the code folder.
# Leaves: the app signed, or the status of the codesign that failed.
set -e
codesign --force --deep --sign - "$1"
codesign --verify --deep --strict "$1"
