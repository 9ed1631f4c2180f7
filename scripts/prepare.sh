# What ./play and ./check share: installing packages and building. They set $root before they source this.
# All that is said here goes to standard error, so that standard output is the game's or the tests' own.

# Installs what packages.txt lists and the machine lacks. With "check", what only the tests need as well.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see packages.txt for what the build needs." >&2
        return
    fi
    wanted=$(awk -v purpose="$1" '!/^#/ && NF && ($2 == "" || $2 == purpose) { print $1 }' "$root/packages.txt")
    present=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p')
    missing=$(echo "$wanted" | grep -vxF "$present") || return 0

    echo "Installing:" $missing >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing needs root, and there is no sudo: install these packages as root and try again." >&2
        exit 1
    fi
}

# Makes build/ ready. $1 says whether the tests are needed, ON or OFF; once they are part of it they stay.
configure() {
    if [ -f "$root/build/build.ninja" ]; then
        if [ "$1" = OFF ] || grep -qx 'VELLARO_TESTS:BOOL=ON' "$root/build/CMakeCache.txt"; then return; fi
    fi
    cmake -S "$root" --preset release -DVELLARO_TESTS="$1" --log-level=WARNING >&2
}

build() {
    cmake --build "$root/build" --target "$1" >&2
}
