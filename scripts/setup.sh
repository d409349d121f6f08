# Shared by the other scripts: moves to the project's root, installs what is missing and builds.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Without this, ccache passes over every file that uses a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# install_packages play|test|arm64 installs the packages of that section of packages.txt and of those before it.
install_packages() {
    local stop='' wanted missing=() package as_root=()
    case $1 in
        play) stop='/^\[test\]/,$d' ;;
        test) stop='/^\[arm64\]/,$d' ;;
    esac
    mapfile -t wanted < <(sed -e "$stop" -e '/^[#[]/d' -e '/^$/d' scripts/packages.txt)

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        command -v clang++-16 > /dev/null && command -v cmake > /dev/null && command -v ninja > /dev/null && return
        echo "This is not Debian 12. Install your system's equivalents of these packages and run this again:" >&2
        echo "  ${wanted[*]}" >&2
        exit 1
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2> /dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}
