update_code() {
  local branch old new path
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
  while IFS= read -r -d '' path; do
    if [ -e "$path" ] || [ -L "$path" ]; then
      echo "Not updating the code: it would replace a file of your own ($path)."; return 0
    fi
  done < <(git diff -z --name-only --no-renames --diff-filter=A HEAD FETCH_HEAD)
  if ! git merge --ff-only --quiet FETCH_HEAD; then
    echo "Couldn't update the code: building the one that's here."; return 0
  fi
  echo "Updated the code from $old to $new."
  if [ -e framework/.git ]; then
    git -c advice.detachedHead=false submodule update --init --progress framework
  fi
}
update_code
