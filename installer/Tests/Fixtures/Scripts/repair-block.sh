n=$(git diff HEAD --name-only --diff-filter=D | wc -l | tr -d " ")
if [ "$n" != 0 ]; then
  echo "Putting back $n missing files in the port"
  git diff HEAD -z --name-only --diff-filter=D | xargs -0 git checkout HEAD --
fi
if [ -e framework/.git ]; then
  n=$(git -C framework diff HEAD --name-only --diff-filter=D | wc -l | tr -d " ")
  if [ "$n" != 0 ]; then
    echo "Putting back $n missing files in the framework"
    git -c advice.detachedHead=false submodule update --init --force framework
  fi
fi
