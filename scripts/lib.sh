# Shared by the set-up scripts: installs what is missing and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build and the program need (qt6-wayland: to run on a
# Wayland desktop too; the Wayland and XCB headers and Qt's platform headers:
# for what the program asks of a compositor or a window manager beyond what
# Qt asks; Qt's lrelease for the translations, and Qt's own translations of
# the texts of its that the program shows), then what its tests need, the desktops they run under among
# them. dbus-x11 is there although the tests give every program a session
# bus of its own: with it, the test of an X session without a bus sees what
# most desktops' machines do (a bus started for the display), whichever
# machine it runs on.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-base-private-dev libwayland-dev wayland-protocols libxcb1-dev pkgconf
    fonts-dejavu-core fonts-liberation2 clang-format qt6-wayland
    qt6-l10n-tools qt6-translations-l10n)
TEST_PACKAGES=(xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick python3 python3-xlib
    strace
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
    desktop-file-utils appstream binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    qt6-wayland weston
    xfwm4 xfce4-panel mutter sway grim wtype python3-gi
    gnome-shell kwin-wayland kwin-x11 plasma-desktop xwayland qtwayland5 libkf5screen-bin
    libkf5globalaccel-bin kactivitymanagerd
    build-essential debhelper dpkg-dev lintian man-db git)

# What scripts/windows needs to build Qt and the program for Windows x64:
# mingw-w64 with posix threads, the host's Qt tools (moc, uic, rcc; the same
# version as the Qt it builds), dpkg-dev to unpack Debian's qt6-base source,
# wixl to build the Windows Installer package.
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    binutils-mingw-w64-x86-64 qt6-base-dev-tools dpkg-dev perl xz-utils
    debian-archive-keyring fonts-dejavu-core fonts-liberation2 wixl
    qt6-l10n-tools qt6-translations-l10n)
# And what its tests need beyond TEST_PACKAGES: Wine, and msitools to read
# the package's tables.
WINDOWS_TEST_PACKAGES=(wine64 msitools)

# What scripts/web needs to build Qt and the program for the browser:
# Debian's Emscripten, the host's Qt tools (the same version as the Qt it
# builds) and dpkg-dev to unpack Debian's qt6-base source.
WEB_PACKAGES=(cmake ninja-build emscripten qt6-base-dev-tools dpkg-dev perl xz-utils
    debian-archive-keyring fonts-dejavu-core fonts-liberation2 python3
    qt6-l10n-tools qt6-translations-l10n)
# And what its tests need beyond TEST_PACKAGES: a real browser.
WEB_TEST_PACKAGES=(chromium)

# What scripts/debian13 needs on this machine to make its Debian 13 roots
# (nothing of Debian 13 itself is installed here), and what the roots hold:
# the build root the packages the build, its tests and the Debian package
# need, as Debian 13 names them (Qt 6.8, Plasma 6 and GNOME 48); the fresh
# root only what starts the installed program on a private Xvfb in a session
# with a bus, so that the package's own dependencies come from the archive
# as it installs.
DEBIAN13_HOST_PACKAGES=(mmdebstrap debian-archive-keyring util-linux)
DEBIAN13_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-base-private-dev libwayland-dev wayland-protocols libxcb1-dev pkgconf
    fonts-dejavu-core fonts-liberation qt6-wayland
    xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick python3 python3-xlib strace
    dbus-daemon dbus-x11 at-spi2-core python3-pyatspi desktop-file-utils appstream
    weston xfwm4 xfce4-panel mutter sway grim wtype python3-gi
    gnome-shell kwin-wayland kwin-x11 plasma-desktop xwayland libkscreen-bin
    kglobalacceld kactivitymanagerd
    build-essential debhelper dpkg-dev lintian man-db git ca-certificates
    qt6-l10n-tools qt6-translations-l10n)
DEBIAN13_FRESH_PACKAGES=(xvfb python3 python3-xlib man-db dbus-daemon ca-certificates)

# What scripts/bench needs beyond the build.
BENCH_PACKAGES=(libbenchmark-dev libx11-dev xvfb openbox python3 python3-xlib)

# Installs the named packages that are not installed yet.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Run this script as root (or install them with: sudo apt-get install ${missing[*]})." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# ensure_node_modules FOLDER: the npm packages of FOLDER's package.json, at
# the exact versions its package-lock.json pins, in FOLDER/node_modules
# (axe-core, which the browser tests inject into the page). npm comes with
# Node.js; Debian's is installed where there is none.
ensure_node_modules() {
    command -v npm >/dev/null || ensure_packages npm
    (cd "$1" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# Where Qt built for another platform is kept, once per machine:
# $VANTREL_CACHE, or /var/cache/vantrel for root and ~/.cache/vantrel for
# everyone else.
qt_cache_dir() {
    local cache
    if [ -n "${VANTREL_CACHE:-}" ]; then
        cache="$VANTREL_CACHE"
    elif [ "$(id -u)" -eq 0 ]; then
        cache=/var/cache/vantrel
    else
        cache="${XDG_CACHE_HOME:-$HOME/.cache}/vantrel"
    fi
    mkdir -p "$cache"
    echo "$cache"
}

# fetch_qt_source INTO VERSION: Debian's qt6-base source of that version,
# unpacked into a folder in INTO with Debian's patches applied. A private apt
# configuration with deb-src lines for the machine's suite: the machine's own
# sources stay as they are.
fetch_qt_source() {
    local into="$1" version="$2"
    local apt codename
    apt="$(qt_cache_dir)/apt"
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    echo "Fetching Debian's qt6-base $version source"
    # Qt for Windows and Qt for the browser may be fetched at once.
    (
        flock 8
        mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
        cat >"$apt/sources.list.d/debian-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
        cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "root";
EOF
        APT_CONFIG="$apt/apt.conf" apt-get update -qq >/dev/null
        # apt checks the files against the signed index; dpkg-source unpacks
        # them and applies Debian's patches.
        if ! (cd "$into" && APT_CONFIG="$apt/apt.conf" \
            apt-get source -q "qt6-base=$version" >"$into/source.log" 2>&1); then
            tail -n 30 "$into/source.log" >&2
            exit 1
        fi
    ) 8>"$apt.lock"
}
