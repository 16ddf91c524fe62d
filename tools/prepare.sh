# Sourced by play.sh, test.sh and .ci/run, from the project's root.

# listed_packages game|all
listed_packages() {
  local last='$'
  [ "$1" = all ] || last='/^# The tests/'
  sed -n "1,${last}p" packages.txt | grep -E '^[a-z0-9]'
}

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# install_packages game|all
install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. The build needs your system's counterparts of these packages:" >&2
    listed_packages "$1" | xargs | fold -s >&2
    return
  fi

  local package missing=() as_root=()
  for package in $(listed_packages "$1"); do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing the missing packages: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq || true # One unreachable source need not stop the rest.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
    echo "They could not be installed. As root, run: apt-get install ${missing[*]}" >&2
    return 1
  }
}

# build FOLDER TARGET [cmake option...]
build() {
  cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:3}"
  cmake --build "$1" --target "$2"
}

# run_tests FOLDER [ctest option...]
run_tests() {
  ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 900 \
    "${@:2}"
}
