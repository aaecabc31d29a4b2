# What ./play and ./check share: installing the tools and building a preset. Sourced from the project's root.

packages=(
    clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
    libglm-dev libfmt-dev libcli11-dev libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev
    libprotobuf-dev protobuf-compiler libsqlite3-dev nlohmann-json3-dev zlib1g-dev libzip-dev libssl-dev
    libutfcpp-dev libre2-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-core fonts-nanum fonts-noto-color-emoji
    xvfb xdotool imagemagick # playing in a virtual window by a scripted pointer, and pictures of it
    xdg-utils                # opening web and mail addresses in the programs of the one who plays
    linux-perf               # profiling the benchmarks
)

install_missing_packages() {
    local installed missing=() sudo=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 cores
    shift
    cores=$(nproc)
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    # The load limit keeps several checkouts that build at once from starving each other.
    ninja -C "build/$preset" -j "$cores" -l "$((cores + 1))" -k 8 "$@" 2>&1 | show_progress
}

# A terminal gets one line that counts the steps; a log gets only the warnings and errors.
show_progress() {
    local line
    while IFS= read -r line; do
        if [[ $line =~ ^\[[0-9]+/[0-9]+\] ]]; then
            [[ -t 1 ]] && printf '\rBuilding %s\033[K' "${BASH_REMATCH[0]}"
        elif [[ $line != ninja:\ Entering* && $line != ninja:\ no\ work* && $line != --\ * && $line != *CCACHE_DIR=* ]]; then
            printf '%s\n' "$line"
        fi
    done
    [[ ! -t 1 ]] || printf '\r\033[K'
}
