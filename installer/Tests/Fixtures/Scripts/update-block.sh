update_code() {
  local branch old new
  branch=$(git symbolic-ref -q --short HEAD || true)
  if [ "$branch" != main ]; then
    echo "Not updating the code: it's on ${branch:-a detached commit}, not main."; return 0
  fi
  if [ -n "$(git status --porcelain --untracked-files=no --ignore-submodules=none)" ]; then
    echo "Not updating the code: it has changes of its own."; return 0
  fi
  if ! git fetch --quiet origin main; then
    echo "Couldn't check for a newer version of the code: building the one that's here."; return 0
  fi
  old=$(git rev-parse --short HEAD); new=$(git rev-parse --short FETCH_HEAD)
  if [ "$old" = "$new" ]; then echo "The code is up to date ($old)."; return 0; fi
  if ! git merge-base --is-ancestor HEAD FETCH_HEAD; then
    echo "Not updating the code: it has commits of its own."; return 0
  fi
  git merge --ff-only --quiet FETCH_HEAD
  echo "Updated the code from $old to $new."
  if [ -e framework/.git ]; then
    git -c advice.detachedHead=false submodule update --init --progress framework
  fi
}
update_code
