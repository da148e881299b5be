# Shared by the commands: installs packages, builds, and starts Wine. It speaks on standard error only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${BRISEL_JOBS:-$(nproc)}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

build_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build ccache wine wine64
    nlohmann-json3-dev libboost1.81-dev libagg-dev libz-mingw-w64-dev
    fonts-wqy-microhei fonts-liberation2 fonts-wine)
test_packages=(googletest python3 ghostscript qpdf poppler-utils psutils xvfb xauth xdotool imagemagick)

install_packages() {
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER [CMAKE OPTION...]
build() {
    local folder=$1
    shift
    mkdir -p "$folder"
    (
        flock 9
        export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
        [[ -f $folder/build.ninja ]] ||
            cmake -S "$root" -B "$folder" -G Ninja --toolchain "$root/cmake/mingw.cmake" "$@"
        ninja -C "$folder" -j "$jobs" | { grep -vE '^(ninja: (Entering|no work)|\[0/.*Re-checking)' || true; }
    ) 9>"$folder/.build-lock" >&2
}

# Makes the prefix that the others are copies of; that takes a while, and a copy does not.
make_wine_template() {
    local template=$root/build/wine-template
    [[ ! -d $template ]] || return 0
    echo "Setting up Wine" >&2
    rm -rf "$template.new"
    (
        export WINEPREFIX=$template.new
        unset DISPLAY
        # Wine does not find its own font for the close and arrow buttons.
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
        in_wine wineboot --init
        iconv -f UTF-8 -t UTF-16 "$root/scripts/wine.reg" >"$WINEPREFIX/drive_c/brisel.reg"
        in_wine reg import 'c:\brisel.reg'
        "$wineserver" --wait
    ) </dev/null &>"$root/build/wine-setup.log"
    mv "$template.new" "$template"
}

# start_wine NAME: uses the prefix build/NAME, on the current display or on none.
start_wine() {
    export WINEPREFIX=$root/build/$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
    # Wine takes its code page from the locale's name, and the encoding of file names from its data.
    export LOCPATH=$root/build/locales:/usr/lib/locale
    mkdir -p "$root/build/locales"
    (
        flock 9
        [[ -e $root/build/locales/zh_CN.UTF-8 ]] || ln -s /usr/lib/locale/C.utf8 "$root/build/locales/zh_CN.UTF-8"
        if [[ ! -d $WINEPREFIX ]]; then
            make_wine_template 9>&-
            rm -rf "$WINEPREFIX.new"
            cp -al "$root/build/wine-template" "$WINEPREFIX.new"
            cp --remove-destination "$root"/build/wine-template/*.reg "$WINEPREFIX.new"
            mv "$WINEPREFIX.new" "$WINEPREFIX"
        fi
        # Wine's desktop stays with the display that it started on.
        if [[ $(cat "$WINEPREFIX/.display" 2>/dev/null) != "${DISPLAY:-}" ]]; then
            stop_wine
            echo "${DISPLAY:-}" >"$WINEPREFIX/.display"
        fi
        "$wineserver" -p28800 </dev/null &>/dev/null 9>&- || true
    ) 9>"$root/build/.wine-lock"
    # Wine's services and its desktop keep open the streams of whatever starts them, and the desktop ends with
    # its last user. This user starts them, and stays until the calling script ends.
    coproc desktop { in_wine cmd /c 'rundll32 & echo started & pause' 2>/dev/null; }
    read -r <&"${desktop[0]}"
}

# start_screen NAME: like start_wine, on a virtual display. That and the folder $scratch last as long as the script.
start_screen() {
    scratch=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 1400x900x24 3>"$scratch/display" &>/dev/null &
    xvfb=$!
    until [[ -s $scratch/display ]]; do sleep 0.1; done
    export DISPLAY=:$(<"$scratch/display")
    start_wine "$1"
    trap 'stop_wine; kill $xvfb; rm -rf "$scratch"' EXIT
}

stop_wine() {
    "$wineserver" --kill 2>/dev/null || true
    "$wineserver" --wait
}

# Runs a command whose Windows programs get code page 936. Addresses are not randomised, where that is allowed:
# one start in some thousands would find its heap where Wine must map the system's data, and die at once.
for_wine() {
    local steady=(setarch -R)
    "${steady[@]}" true 2>/dev/null || steady=()
    "${steady[@]}" env LC_ALL=zh_CN.UTF-8 "$@"
}

in_wine() {
    for_wine "$wine" "$@"
}
