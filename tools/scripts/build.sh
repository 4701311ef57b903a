# Shared by ./play and ./check, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What it takes to configure, build and play.
game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libfontconfig-dev libthai-dev libthai-data fonts-play fonts-noto-core
    libbullet-dev librecast-dev libopenal-dev libenet-dev libcpp-httplib-dev libmicrohttpd-dev libssl-dev libsqlite3-dev
    libsodium-dev libicu-dev
    libglm-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libimgui-dev libstb-dev
    libgtest-dev libgmock-dev xdg-utils libnotify-bin libbackward-cpp-dev libdw-dev
)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$root/build/$preset" -j "$(nproc)" "$@"
}
