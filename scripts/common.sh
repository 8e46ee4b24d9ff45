# What the scripts share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the given Debian packages that the machine lacks.
require_packages() {
  command -v dpkg-query >/dev/null || return 0
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE ARGUMENT...]: prepares build/PRESET. In CI, warnings are errors.
configure() {
  require_packages g++ cmake ninja-build libsimdjson-dev nlohmann-json3-dev librapidxml-dev \
    libgtest-dev libgmock-dev locales
  # ccache, where the machine has it, lets rebuilds in other trees reuse these objects.
  local launcher=()
  command -v ccache >/dev/null &&
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" --preset "$@" --log-level=WARNING -DVORNKEL_WERROR="${CI:-OFF}" "${launcher[@]}" \
    >/dev/null
}

# build PRESET [TARGET...]: CMAKE_BUILD_PARALLEL_LEVEL, when set, bounds the jobs.
build() {
  local preset=$1
  shift
  configure "$preset"
  cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}" >&2
}

# start_wine BUILD_DIRECTORY: keeps Wine's services for that build running until the script ends.
# Otherwise a test would start them, and CTest would wait for them to let go of its output.
start_wine() {
  export WINEPREFIX=$1/wine
  mkdir -p "$WINEPREFIX"
  wineserver --kill || true
  wineserver --wait
  LC_ALL=C.UTF-8 wineserver --persistent &>"$1/wine.log"
  trap 'wineserver --kill' EXIT
  "$root/scripts/wine" "$1" wineboot &>>"$1/wine.log"
}
