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
  if [ -n "$(git -C framework status --porcelain --untracked-files=no)" ]; then
    echo "Not updating the game engine: it has changes of its own."
  fi
fi
