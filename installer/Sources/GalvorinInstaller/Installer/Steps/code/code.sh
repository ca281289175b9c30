# shellcheck shell=bash
# Brings the code folder to a whole checkout of the port.
# Expects, in the environment: CODE_DIR (the code folder), CHECKOUT (yes when it already holds the
# port), UPDATE (yes: put back deleted files and fast-forward from origin main, or follow it when
# upstream rewrote it and every commit here was upstream's own), FRAMEWORK (yes when
# framework/.git is there); for a fresh clone PORT_URL, CLONE_INTO (the folder the clone ends up in,
# CODE_DIR or where its link points) and DOWNLOAD_DIR (the folder beside it the clone is made in);
# NOT_A_HISTORY, UNREADABLE_HISTORY and ANOTHER_PROJECT, the sentences of its refusals.
# Leaves: a checkout with its framework in CODE_DIR, the framework at the commit the port records
# unless it holds edits or commits of the user's, and the last line "The code is in place.", or a
# refusal of a folder git must not change (exit 1), or git's own failure.
set -e

if [ "$CHECKOUT" != yes ]; then
  # Cloned whole beside the code folder and moved in when complete, so that a download cut short
  # never leaves a half checkout that the folder check would refuse for ever. Only the files of the
  # commits checked out are downloaded, not those of the whole history; a server that cannot leave
  # them out sends everything, and git says so in a warning.
  rm -rf -- "$DOWNLOAD_DIR"
  git clone --progress --filter=blob:none -- "$PORT_URL" "$DOWNLOAD_DIR"
  cd "$DOWNLOAD_DIR"
  git -c advice.detachedHead=false submodule update --init --progress --filter=blob:none framework
  cd /
  if [ -d "$CLONE_INTO" ]; then rm -f -- "$CLONE_INTO/.DS_Store"; rmdir -- "$CLONE_INTO"; fi
  mv -- "$DOWNLOAD_DIR" "$CLONE_INTO"
  cd "$CODE_DIR"
  echo 'The code is in place.'
  exit 0
fi

cd "$CODE_DIR"

if [ "$UPDATE" = yes ] || [ "$FRAMEWORK" != yes ]; then
  # git must work on the code folder's own repository, never on one that merely holds it.
  if ! top=$(git rev-parse --show-toplevel 2>/dev/null); then
    if [ -e .git ]; then echo "$UNREADABLE_HISTORY"; else echo "$NOT_A_HISTORY"; fi
    exit 1
  fi
  if [ "$(cd "$top" && pwd -P)" != "$(pwd -P)" ]; then
    echo "$ANOTHER_PROJECT"; exit 1
  fi
fi

if [ "$UPDATE" = yes ]; then
  # A git of an earlier run that was killed leaves its lock behind. No other git works here now: the
  # run lock keeps other installers out, and what the killed run left running has been ended.
  rm -f "$(git rev-parse --git-path index.lock)"
  if [ -e framework/.git ]; then
    (cd framework && rm -f "$(git rev-parse --git-path index.lock)")
  fi

  # Brings the framework to the commit the port records. Files that a checkout cut short wrote are
  # that commit's own and go first; any other file in the way, or a commit of the user's, stays.
  sync_framework() {
    local recorded current path
    recorded=$(git rev-parse HEAD:framework)
    current=$(git -C framework rev-parse HEAD)
    [ "$recorded" != "$current" ] || return 0
    # A commit it lacks is fetched; one it has must be ahead of what it is on.
    if git -C framework cat-file -e "$recorded^{commit}" 2>/dev/null; then
      if ! git -C framework merge-base --is-ancestor "$current" "$recorded"; then
        echo "Not updating the game engine: it has commits of its own."; return 0
      fi
      while IFS= read -r -d '' path; do
        if [ -e "framework/$path" ] || [ -L "framework/$path" ]; then
          if [ "$(git -C framework hash-object -- "$path" 2>/dev/null)" = "$(git -C framework rev-parse "$recorded:$path")" ]; then
            rm -f "framework/$path"
          else
            echo "Not updating the game engine: it would replace a file of your own (framework/$path)."; return 0
          fi
        fi
      done < <(git -C framework diff -z --name-only --no-renames --diff-filter=A HEAD "$recorded")
    fi
    git -c advice.detachedHead=false submodule update --init --progress --filter=blob:none framework
  }

  # Puts back tracked files that were deleted, in the port and in the framework, and nothing else:
  # edits of the user's own stay as they are.
  n=$(git diff HEAD --name-only --diff-filter=D | wc -l | tr -d " ")
  if [ "$n" != 0 ]; then
    echo "Putting back $n missing files in the port"
    git diff HEAD -z --name-only --diff-filter=D | xargs -0 git checkout HEAD --
  fi
  if [ -e framework/.git ]; then
    n=$(git -C framework diff HEAD --name-only --diff-filter=D | wc -l | tr -d " ")
    if [ "$n" != 0 ]; then
      echo "Putting back $n missing files in the framework"
      git -C framework diff HEAD -z --name-only --diff-filter=D | xargs -0 git -C framework checkout HEAD --
    fi
    # The framework follows the commit the port records whenever nothing of the user's is in it: an
    # update cut short between the port's fast-forward and the framework's leaves it behind, and the
    # port's status would count that as changes of the user's for ever.
    if [ -n "$(git -C framework status --porcelain --untracked-files=no)" ]; then
      echo "Not updating the game engine: it has changes of its own."
    else
      sync_framework
    fi
  fi

  # Whether every commit HEAD has was on the port's own main once (the remote-tracking branch now or
  # in its reflog, from before a fetch): then none of them is the user's, and a main that upstream
  # rewrote can be followed without losing anything.
  upstream_had() {
    local log was now sha
    if [ -n "$1" ] && git merge-base --is-ancestor HEAD "$1" 2>/dev/null; then return 0; fi
    # Each line of the reflog holds the value before and after one change.
    log=$(git rev-parse --git-path logs/refs/remotes/origin/main)
    [ -f "$log" ] || return 1
    while read -r was now _; do
      for sha in "$was" "$now"; do
        if git merge-base --is-ancestor HEAD "$sha" 2>/dev/null; then return 0; fi
      done
    done < "$log"
    return 1
  }

  # Fast-forwards from origin main (or follows its rewritten history) only when nothing of the user's own could be lost, not even an
  # untracked file in the way; says why not otherwise, and never fails for it.
  update_code() {
    local branch old new path rewritten=no upstream
    branch=$(git symbolic-ref -q --short HEAD || true)
    if [ "$branch" != main ]; then
      echo "Not updating the code: it's on ${branch:-a detached commit}, not main."; return 0
    fi
    if [ -n "$(git status --porcelain --untracked-files=no --ignore-submodules=none)" ]; then
      echo "Not updating the code: it has changes of its own."; return 0
    fi
    upstream=$(git rev-parse -q --verify refs/remotes/origin/main 2>/dev/null || true)
    if ! git fetch --quiet origin main; then
      echo "Couldn't check for a newer version of the code: building the one that's here."; return 0
    fi
    old=$(git rev-parse --short HEAD); new=$(git rev-parse --short FETCH_HEAD)
    if [ "$old" = "$new" ]; then echo "The code is up to date ($old)."; return 0; fi
    if ! git merge-base --is-ancestor HEAD FETCH_HEAD; then
      if ! upstream_had "$upstream"; then
        echo "Not updating the code: it has commits of its own."; return 0
      fi
      rewritten=yes
    fi
    while IFS= read -r -d '' path; do
      if [ -e "$path" ] || [ -L "$path" ]; then
        echo "Not updating the code: it would replace a file of your own ($path)."; return 0
      fi
    done < <(git diff -z --name-only --no-renames --diff-filter=A HEAD FETCH_HEAD)
    if [ "$rewritten" = yes ]; then
      # The tree is clean and nothing untracked is in the way: --keep refuses anything else.
      if ! git reset --quiet --keep FETCH_HEAD; then
        echo "Couldn't update the code: building the one that's here."; return 0
      fi
      echo "The port's history was rewritten upstream: following it, from $old to $new."
    elif ! git merge --ff-only --quiet FETCH_HEAD; then
      echo "Couldn't update the code: building the one that's here."; return 0
    else
      echo "Updated the code from $old to $new."
    fi
    if [ -e framework/.git ]; then
      git -c advice.detachedHead=false submodule update --init --progress --filter=blob:none framework
    fi
  }
  update_code
fi

if [ "$FRAMEWORK" != yes ]; then
  git -c advice.detachedHead=false submodule update --init --progress --filter=blob:none framework
fi
echo 'The code is in place.'
